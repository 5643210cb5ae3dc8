"""Builds songs from their scores, and measures what was built."""
import argparse
import sys

import audio
from arrange import Arrangement
from catalogue import write_catalogues, write_json
from chart import Chart
from check import check
from effects import build_effects
from score import Score


def build(score):
    chart = Chart(score)
    write_json(score.folder / f"{score.name}.json", chart.record())
    audio.encode(audio.mix(Arrangement(score, chart.slide_beats())), score.folder / f"{score.name}.ogg")


def main():
    parser = argparse.ArgumentParser(prog="build-song", description=__doc__)
    parser.add_argument("scores", nargs="*", metavar="SCORE")
    parser.add_argument("--check", action="store_true", help="only measure the files that are there")
    parser.add_argument("--effects", action="store_true", help="also render the sound effects")
    arguments = parser.parse_args()
    is_sound = True
    for score in map(Score, arguments.scores):
        if not arguments.check:
            build(score)
        is_sound &= check(score)
    if arguments.effects:
        build_effects()
    if not arguments.check:
        write_catalogues()
    return 0 if is_sound else 1


if __name__ == "__main__":
    sys.exit(main())
