"""A score file, laid out on one time line."""
from dataclasses import dataclass, replace
from pathlib import Path

from notation import read_tune
from styles import STYLES

ROOT = Path(__file__).resolve().parents[2]
SCORES = Path(__file__).resolve().parent / "scores"
ROLES = ("intro", "verse", "bridge", "chorus")
MARKS = {"plain", "theme", "blank", "character", "coins", "shift", "swing", "banks", "spikes", "double", "up"}
LEAD_CENTRE = 74  # the tune is moved by octaves to lie around this pitch


@dataclass
class Section:
    start: float
    end: float
    role: str
    marks: set


def read_fields(path):
    """`name: value` lines; a repeated name collects its values, and `like` borrows from another score."""
    fields = {}
    for line in path.read_text().splitlines():
        if line.strip() and not line.startswith("%"):
            name, value = line.split(":", 1)
            fields.setdefault(name.strip(), []).append(value.strip())
    if "like" in fields:
        return read_fields(path.with_stem(fields["like"][0])) | fields
    return fields


class Score:
    def __init__(self, path):
        self.name = Path(path).stem
        self.fields = read_fields(Path(path))
        self.id = int(self.get("id"))
        self.tempo = float(self.get("tempo"))
        self.style = STYLES[self.get("style")]
        self.bar = self.style.beats
        self.is_tutorial = self.get("kind", "") == "tutorial"
        self.is_packaged = self.is_tutorial or self.get("kind", "") == "packaged"
        self.folder = ROOT / ("assets" if self.is_packaged else "storage") / "Music"
        self.notes, self.chords, self.sections, self.end = [], [], [], 0
        for line in self.fields["play"]:
            self._play(*line.split())
        mean = sum(note.pitch for note in self.notes) / len(self.notes)
        for note in self.notes:
            note.pitch += 12 * round((LEAD_CENTRE - mean) / 12)

    def get(self, name, default=None):
        if name not in self.fields and default is None:
            raise ValueError(f"{self.name} has no '{name}'")
        return self.fields.get(name, [default])[0]

    def _play(self, tune_name, role, *marks):
        if role not in ROLES or not MARKS.issuperset(marks):
            raise ValueError(f"{self.name}: unknown role or mark in {role} {marks}")
        tune = read_tune("|".join(self.fields[tune_name]), self.bar, int(self.get("sharps", "0")))
        start, lift = self.end, 2 if "up" in marks else 0
        entry = start + tune.notes[0].beat
        self.notes = [replace(n, length=min(n.length, entry - n.beat)) for n in self.notes if n.beat < entry]
        self.notes += [replace(n, beat=start + n.beat, pitch=n.pitch + lift) for n in tune.notes]
        self.chords += [replace(c, beat=start + c.beat, root=c.root + lift) for c in tune.chords]
        self.end = start + tune.bars * self.bar
        self.sections.append(Section(start, self.end, role, set(marks)))

    def seconds(self, beat):
        whole, part = divmod(beat, 1)
        return (whole + part + self.style.swing * 2 * min(part, 1 - part)) * 60 / self.tempo

    def chord_at(self, beat):
        return next(chord for chord in reversed(self.chords) if chord.beat <= beat)

    def section_at(self, beat):
        return next(section for section in reversed(self.sections) if section.start <= beat)
