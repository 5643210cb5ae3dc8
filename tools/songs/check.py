"""Measures a song's finished files: timing, loudness, peaks and whether a thumb can play it."""
import json

import numpy as np

import audio
import chart

WINDOW, HOP, LAG = 1024, 128, 3
ONSET_TOLERANCE = 0.020  # seconds
LONGEST_WAIT = 2.0  # seconds between main notes
SWING = 1.0  # furthest that a swinging cushion strays
BUTTON_TIME = 0.5  # seconds that a moved cushion travels


def onsets(sound):
    """Times at which the spectrum rises more steeply than at any other within 45 ms, and well above its usual rate."""
    mono = np.pad(sound.mean(axis=1), (WINDOW + LAG * HOP, 0))
    windows = np.lib.stride_tricks.sliding_window_view(mono, WINDOW)[::HOP]
    spectra = np.concatenate([np.log1p(3 * np.abs(np.fft.rfft(block * np.hanning(WINDOW))[:, 4:200]))
                              for block in np.array_split(windows, 16)])
    rise = np.maximum(spectra[LAG:] - spectra[:-LAG], 0).sum(axis=1)
    highest = np.lib.stride_tricks.sliding_window_view(np.pad(rise, 15), 31).max(axis=1)
    peaks = np.flatnonzero((rise == highest) & (rise > 1.5 * np.median(rise)))
    return (peaks * HOP - WINDOW / 2) / audio.RATE


def met_positions(events):
    """Where each note is when the cat reaches it, after the buttons have done their work."""
    positions = [event["PosX"] for event in events]
    for index, button in enumerate(events):
        if button["specialShortNoteType"] == chart.MOVE_BUTTON:
            for moved in range(index + 1, index + 1 + button["amountAffectedNote"]):
                done = min(1, (events[moved]["StartTime"] - button["StartTime"]) / BUTTON_TIME)
                positions[moved] += done * button["amountLane"] * chart.LANE * button["directionMoveByButton"]
    return np.array(positions)


def chart_faults(record, rules):
    events = record["eventList"]
    times, path = np.array([event["StartTime"] for event in events]), met_positions(events)
    stray = SWING * np.array([event["shortNoteType"] == chart.SWINGING for event in events])
    steps = np.abs(np.diff(path)) + stray[1:] + stray[:-1]
    # A cushion that a button is still moving may lie up to a lane and a half off the line.
    is_moved = path != [event["PosX"] for event in events]
    slack = 0.01 + 1.5 * chart.LANE * (is_moved[1:] | is_moved[:-1])
    rests = np.diff([event["StartTime"] for event in events if event["IsMainNote"]])
    zone_ends = [index for zone in record["blankRoads"] + record["characterRoads"] for index in zone.values()]
    demands = {
        "the first note is not at the start": times[0] == 0,
        "a step is too fast": all(steps <= rules.speed * np.diff(times) + slack),
        "a wait is too long": max(rests) <= LONGEST_WAIT,
        "zones are out of order": zone_ends == sorted(set(zone_ends)),
        "a zone is not bounded by main notes": all(events[index]["IsMainNote"] for index in zone_ends),
        "a spike is in the way": all(abs(np.interp(spike["StartTime"], times, path) - spike["PosX"]) > rules.clearance - 0.01
                                     for spike in record["obstacleList"]),
    }
    return [fault for fault, holds in demands.items() if not holds]


def check(score):
    """Prints the song's figures and returns whether all of them are in bounds."""
    record = json.loads((score.folder / f"{score.name}.json").read_text())
    sound = audio.decode(score.folder / f"{score.name}.ogg")
    heard, times = onsets(sound), [event["StartTime"] for event in record["eventList"]]
    errors = np.array([np.abs(heard - time).min() for time in times])
    length, loudness, peak = len(sound) / audio.RATE, audio.loudness(sound), 20 * np.log10(np.abs(sound).max())
    demands = {
        f"{(errors > ONSET_TOLERANCE).sum()} notes miss their onset": errors.max() <= ONSET_TOLERANCE,
        "too loud or too quiet": abs(loudness - audio.LOUDNESS) <= 1,
        "too near clipping": peak <= -0.5,
        "too long or too short": score.is_tutorial or 60 <= length <= 120,
    }
    faults = [fault for fault, holds in demands.items() if not holds]
    faults += chart_faults(record, chart.DIFFICULTIES[score.get("difficulty")])
    print(f"{score.name:22} {length:4.0f} s {len(times):4} notes {len(heard):4} onsets, worst {errors.max() * 1000:3.0f} ms "
          f"{loudness:6.1f} LUFS, peak {peak:4.1f} dB  {'; '.join(faults) or 'ok'}", flush=True)
    return not faults
