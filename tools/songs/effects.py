"""Renders the sound effects that effects.txt describes."""
from pathlib import Path

import numpy as np

import audio
from arrange import Player
from notation import read_tune
from score import ROOT
from styles import INSTRUMENTS, STANDARD_KIT

CLAP = 39


def applause(length):
    """Several pairs of hands, each at its own pace, dying away."""
    random = np.random.default_rng(1)
    times = np.sort(random.uniform(0, length * 0.8, 46))
    notes = [(time, time + 0.05, CLAP, int(random.uniform(70, 115) * (1 - 0.7 * time / length))) for time in times]
    return Player("drums", STANDARD_KIT, 64, 90, notes)


def phrase(instrument, step, text):
    notes = read_tune(text, beats_per_bar=64, sharps=0).notes
    first = notes[0].beat
    return Player("lead", INSTRUMENTS[instrument], 64, 35,
                  [((n.beat - first) * 2 * step, (n.beat - first + n.length) * 2 * step, n.pitch, 100) for n in notes])


def build_effects():
    for line in Path(__file__).with_name("effects.txt").read_text().splitlines():
        if line.strip() and not line.startswith("%"):
            path, length, peak, step, *voices = line.split()
            players = [applause(float(length)) if voice == "applause" else phrase(voice.split(":")[0], float(step), voice.split(":")[1])
                       for voice in voices]
            sound = audio.faded(audio.synthesise(players, float(length)), float(length) / 2)
            audio.encode(sound * 10 ** (float(peak) / 20) / np.abs(sound).max(), ROOT / "assets" / f"{path}.ogg")
