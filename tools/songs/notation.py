"""Reads the part of ABC notation that the scores use. Times are in beats; a plain letter is half a beat."""
import re
from dataclasses import dataclass
from fractions import Fraction

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
             "maj7": (0, 4, 7, 11), "6": (0, 4, 7, 9), "dim": (0, 3, 6)}
TOKEN = re.compile(r'\s*(?:"([^"]+)"|([_=^]?)([A-Ga-gz])([,\']*)(\d*)(/?)(-?))\s*')


@dataclass
class Note:
    beat: float
    length: float
    pitch: int


@dataclass
class Chord:
    beat: float
    root: int
    intervals: tuple

    def tones(self, lowest):
        """The chord in close position from the pitch `lowest` upwards, so that voices move little."""
        return sorted(lowest + (self.root + step - lowest) % 12 for step in self.intervals)


@dataclass
class Tune:
    notes: list
    chords: list
    bars: int


def read_chord(symbol, beat):
    letter, sign, quality = re.fullmatch(r"([A-G])([#b]?)(.*)", symbol).groups()
    return Chord(beat, (STEPS[letter] + {"#": 1, "b": -1, "": 0}[sign]) % 12, QUALITIES[quality])


def key_signature(sharps):
    return dict.fromkeys("FCGDAEB"[:sharps], 1) if sharps >= 0 else dict.fromkeys("BEADGCF"[:-sharps], -1)


def read_tune(text, beats_per_bar, sharps):
    """A short first bar is an upbeat: its notes get negative times."""
    notes, chords, beat, upbeat, tied = [], [], 0, 0, False
    for number, bar in enumerate(text.split("|")):
        if TOKEN.sub("", bar):
            raise ValueError(f"cannot read the bar '{bar}'")
        start, accidentals = beat, {}
        for symbol, sign, letter, octaves, count, half, tie in TOKEN.findall(bar):
            if symbol:
                chords.append(read_chord(symbol, float(beat)))
                continue
            length = Fraction(int(count or 1), 4 if half else 2)
            if tied:
                notes[-1].length += float(length)
            elif letter != "z":
                natural = 60 + STEPS[letter.upper()] + 12 * (letter.islower() + octaves.count("'") - octaves.count(","))
                if sign:
                    accidentals[natural] = "_=^".index(sign) - 1
                shift = accidentals.get(natural, key_signature(sharps).get(letter.upper(), 0))
                notes.append(Note(float(beat), float(length), natural + shift))
            tied = bool(tie)
            beat += length
        if number == 0 and beat < beats_per_bar:
            upbeat = float(beat)
        elif beat - start != beats_per_bar:
            raise ValueError(f"the bar '{bar}' has {float(beat - start)} beats, not {beats_per_bar}")
    for item in notes + chords:
        item.beat -= upbeat
    return Tune(notes, chords, round((beat - upbeat) / beats_per_bar))
