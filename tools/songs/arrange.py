"""Turns a score into the notes that each player of the band plays."""
import re
from dataclasses import dataclass, field

from styles import DRUMS, INSTRUMENTS

RING_OUT = 3.0  # seconds after the closing chord
FORCE = {"intro": 0.82, "verse": 0.9, "bridge": 0.8, "chorus": 1.0}
DRUM_VELOCITY = {"X": 112, "x": 88, "o": 56}
SLOW_DRUMS = {DRUMS["sleigh"]: 0.025, DRUMS["shaker"]: 0.02}  # seconds early, as they take that long to speak
SLOW_DOUBLE = 0.015
HIGH_VOICES = ("flute", "violin", "oboe")  # other doubles would be shrill at the tune's own pitch
FILL = (38, 38, 50, 48, 47, 45, 43, 41)  # snare, then down the toms


@dataclass
class Player:
    stem: str
    program: int
    pan: int
    reverb: int
    notes: list = field(default_factory=list)  # start, end (seconds), pitch, velocity


def strokes(pattern):
    return [(hit.start() / 4, len(hit.group()) / 4, hit.group()[0]) for hit in re.finditer(r"[^.-]-*", pattern)]


class Arrangement:
    def __init__(self, score, slide_beats):
        self.score, style = score, score.style
        self.lead = Player("lead", INSTRUMENTS[score.get("lead")], 64, 45)
        self.shimmer = Player("lead", INSTRUMENTS["marimba"], 78, 60)
        self.double = Player("colour", INSTRUMENTS[score.get("double")], 50, 70)
        self.counter = Player("colour", INSTRUMENTS[score.get("counter", "celesta")], 96, 80)
        self.comp = Player("comp", INSTRUMENTS[style.comp[0]], 40, 45)
        self.pad = Player("pad", INSTRUMENTS[style.pad], 82, 90)
        self.bass = Player("bass", INSTRUMENTS[style.bass[0]], 64, 5)
        self.drums = Player("drums", style.kit, 64, 25)
        self.players = [self.lead, self.shimmer, self.double, self.counter, self.comp, self.pad, self.bass, self.drums]
        self._melody()
        self._shimmer(slide_beats)
        for section in score.sections:
            self._pad(section)
            for bar in range(int(section.start), int(section.end), score.bar):
                self._harmony(section, bar)
                self._drums(section, bar)
        self.length = score.seconds(self._ending()) + RING_OUT

    def _add(self, player, beat, length, pitch, velocity):
        early = SLOW_DRUMS.get(pitch, 0) if player is self.drums else SLOW_DOUBLE * (player is self.double)
        start, end = self.score.seconds(beat) - early, self.score.seconds(beat + length) - early - 0.02
        player.notes.append((max(0, start), end, pitch, min(127, round(velocity))))

    def _melody(self):
        for note in self.score.notes:
            section = self.score.section_at(note.beat)
            velocity = (112 if note.beat % 2 == 0 else 104) * FORCE[section.role] ** 0.5
            self._add(self.lead, note.beat, note.length * 0.92, note.pitch, velocity)
            if section.role == "chorus" or "double" in section.marks:
                octave = 0 if section.role == "chorus" and self.score.get("double") in HIGH_VOICES else -12
                self._add(self.double, note.beat, note.length * 0.9, note.pitch + octave, velocity * 0.85)

    def _shimmer(self, slide_beats):
        """Every fish along a slide is heard as a tone of the chord."""
        for index, beat in enumerate(slide_beats):
            tones = self.score.chord_at(beat).tones(76)
            self._add(self.shimmer, beat, 0.5, tones[index % len(tones)], 100)

    def _pad(self, section):
        if section.role == "verse" and "double" not in section.marks:
            return
        changes = sorted({section.start} | {c.beat for c in self.score.chords if section.start < c.beat < section.end})
        for start, end in zip(changes, changes[1:] + [section.end]):
            for pitch in self.score.chord_at(start).tones(57):
                self._add(self.pad, start, end - start, pitch, 84 * FORCE[section.role])

    def _harmony(self, section, bar):
        score, force = self.score, FORCE[section.role]
        is_calm = section.role in ("intro", "bridge")
        for offset, length, sign in strokes("0-1-2-3-2-1-2-1-"[:score.bar * 4] if is_calm else score.style.comp[1]):
            tones = score.chord_at(bar + offset).tones(53)
            for pitch in tones if sign == "x" else [(tones + [tones[0] + 12])[int(sign)]]:
                self._add(self.comp, bar + offset, length, pitch, force * (90 if offset % 1 == 0 else 78))
        held = "1-------1-------" if score.bar == 4 else "1-----------"
        for offset, length, sign in strokes(held if is_calm else score.style.bass[1]):
            chord = score.chord_at(bar + offset)
            step = {"1": 0, "3": chord.intervals[1], "5": chord.intervals[2], "8": 12}[sign]
            pitch = 33 + (chord.root - 33) % 12 + (0 if chord.beat == bar + offset else step)
            self._add(self.bass, bar + offset, length, pitch, force * 104)
        if section.role == "chorus":
            for step in range(score.bar):  # a falling line between the beats
                beat = bar + step + 0.5
                tones = score.chord_at(beat).tones(79)
                self._add(self.counter, beat, 0.5, tones[(2, 1, 0, 1)[step]], 66)

    def _drums(self, section, bar):
        style, force = self.score.style, FORCE[section.role]
        patterns = style.drums | (style.lift if section.role == "chorus" else {})
        if section.role in ("intro", "bridge"):
            patterns = {name: pattern for name, pattern in patterns.items() if name not in ("snare", "clap")}
        fill_start = style.beats
        if bar + style.beats == section.end:
            fill_start -= 2 if self.score.section_at(section.end).role == "chorus" else 1
        for name, pattern in patterns.items():
            for offset, length, sign in strokes(pattern):
                if offset < fill_start or name == "kick":
                    self._add(self.drums, bar + offset, length, DRUMS[name], DRUM_VELOCITY[sign] * force)
        for step in range(0, (style.beats - fill_start) * 4, 2 if style.swing else 1):
            self._add(self.drums, bar + fill_start + step / 4, 0.25, FILL[step], (70 + 4 * step) * force)
        since_start = (bar - section.start) / style.beats
        if (section.role == "chorus" and since_start % 4 == 0) or (section.role == "verse" and since_start == 0):
            self._add(self.drums, bar, 2, DRUMS["crash"], 92 * force ** 3)

    def _ending(self):
        """A run up the home chord and a last tutti, whose beat is returned."""
        score = self.score
        home, last = score.chords[-1], score.end + score.bar
        run = home.tones(64)[:3] + home.tones(76)[:3] + home.tones(88)[:2]
        for step in range(score.bar * 2):
            self._add(self.lead, score.end + step / 2, 0.5, run[step], 84 + 3 * step)
            self._add(self.drums, score.end + step / 2, 0.5, DRUMS["snare"], 50 + 6 * step)
        for beat in (score.end, last):
            for pitch in home.tones(55):
                self._add(self.comp, beat, score.bar, pitch, 96)
                self._add(self.pad, beat, score.bar, pitch, 84)
            self._add(self.bass, beat, score.bar, 33 + (home.root - 33) % 12, 108)
            self._add(self.drums, beat, 2, DRUMS["kick"], 112)
        self._add(self.drums, last, 2, DRUMS["crash"], 100)
        self._add(self.lead, last, score.bar, 72 + home.root % 12, 108)
        self._add(self.double, last, score.bar, 60 + home.root % 12, 100)
        return last
