"""Writes the chart that the builder lays for every score at every difficulty into a folder: charts.py FOLDER."""
import sys
from pathlib import Path

from catalogue import write_json
from chart import DIFFICULTIES, Chart
from score import SCORES, Score


def main(folder):
    for path in sorted(SCORES.glob("*.score")):
        for difficulty in DIFFICULTIES:
            score = Score(path)
            score.fields["difficulty"] = [difficulty]
            write_json(Path(folder) / f"{score.name}{difficulty}.json", Chart(score).record())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
