"""Synthesis, mixing and encoding. Sound is a NumPy array of stereo frames."""
import re
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

RATE = 44100
LOUDNESS = -15.0  # LUFS
SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
STEM_LEVELS = dict(lead=0, colour=-5.5, comp=-7, pad=-11, bass=-6, drums=-6)  # LU against the lead
RAW = ["-f", "f32le", "-ar", str(RATE), "-ac", "2"]
DRUM_CHANNEL = 9


def run(command, sound=None):
    data = None if sound is None else sound.astype("<f4").tobytes()
    return subprocess.run([str(word) for word in command], input=data, capture_output=True, check=True)


def frames(data):
    return np.frombuffer(data, "<f4").reshape(-1, 2)


def variable_length(number):
    groups = [number & 127]
    while number := number >> 7:
        groups.insert(0, number & 127 | 128)
    return bytes(groups)


def midi_file(players, length):
    """One tick is a millisecond: 500 ticks to a beat at MIDI's default tempo."""
    events = []
    for index, player in enumerate(players):
        channel = DRUM_CHANNEL if player.stem == "drums" else index
        setup = ([0xC0 | channel, player.program], [0xB0 | channel, 10, player.pan], [0xB0 | channel, 91, player.reverb])
        events += [(0, message) for message in setup]
        for start, end, pitch, velocity in player.notes:
            events += [(start, [0x90 | channel, pitch, velocity]), (end, [0x80 | channel, pitch, 0])]
    track, now = bytearray(), 0
    for seconds, message in sorted(events + [(length + 1, [0xFF, 0x2F, 0])], key=lambda event: event[0]):
        tick = round(seconds * 1000)
        track += variable_length(tick - now) + bytes(message)
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def synthesise(players, length):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "in.mid"), Path(folder, "out.raw")
        midi.write_bytes(midi_file(players, length))
        run(["fluidsynth", "-niq", "-C0", "-g", 0.5, "-r", RATE, "-o", "synth.dynamic-sample-loading=1",
             "-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.level=0.6", "-o", "synth.reverb.width=1",
             "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi])
        return frames(raw.read_bytes())[:round(length * RATE)]


def loudness(sound):
    report = run(["ffmpeg", "-nostats", *RAW, "-i", "-", "-af", "ebur128=framelog=verbose", "-f", "null", "-"], sound)
    return float(re.findall(r"I:\s+(\S+) LUFS", report.stderr.decode())[-1])


def at_loudness(sound, target):
    return sound * 10 ** ((target - loudness(sound)) / 20)


def faded(sound, seconds):
    return sound * np.minimum(1, np.arange(len(sound))[::-1] / (seconds * RATE))[:, None]


def mix(arrangement):
    """Each stem is levelled by measurement, so the balance holds whichever instruments a score names."""
    total = 0
    for stem, level in STEM_LEVELS.items():
        sound = synthesise([player for player in arrangement.players if player.stem == stem], arrangement.length)
        drive = arrangement.score.style.drive if stem in ("bass", "drums") else 0
        total = total + at_loudness(sound, LOUDNESS + level + drive)
    limiter = "alimiter=limit=0.75:level=false:latency=true"
    limited = run(["ffmpeg", *RAW, "-i", "-", "-af", limiter, *RAW, "-"], at_loudness(total, LOUDNESS))
    return faded(frames(limited.stdout), 1.5)


def encode(sound, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    samples = (np.clip(sound, -1, 1) * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", "-Q", "-r", "-q", "3", "--serial", "1", "-o", str(path), "-"], input=samples, check=True)


def decode(path):
    return frames(run(["ffmpeg", "-i", path, *RAW, "-"]).stdout)
