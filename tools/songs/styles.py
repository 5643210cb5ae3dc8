"""Accompaniment styles. A pattern is one bar, a character to a sixteenth note; `-` holds and `.` rests.

Drums: `X` accent, `x` plain, `o` ghost. Bass: `1` root, `3` third, `5` fifth, `8` octave.
Comping: `x` the whole chord, a digit one of its tones counted from below.
"""
from dataclasses import dataclass

# General MIDI programs and drum keys.
INSTRUMENTS = dict(piano=0, bright_piano=1, electric_piano=4, harpsichord=6, celesta=8, glockenspiel=9, music_box=10,
                   vibraphone=11, marimba=12, xylophone=13, organ=17, accordion=21, nylon_guitar=24, steel_guitar=25,
                   clean_guitar=27, rock_guitar=29, upright_bass=32, finger_bass=33, pick_bass=34, synth_bass=38,
                   violin=40, pizzicato=45, harp=46, strings=48, synth_strings=50, choir=52, trumpet=56, tuba=58,
                   horn=60, brass=61, oboe=68, clarinet=71, flute=73, square=80, saw=81, warm_pad=89, poly_synth=90,
                   banjo=105, kalimba=108, steel_drum=114)
DRUMS = dict(kick=36, rim=37, snare=38, clap=39, hat=42, pedal=44, open_hat=46, crash=49, ride=51, tambourine=54,
             cowbell=56, conga=63, low_conga=64, shaker=70, clave=75, triangle=81, sleigh=83)
STANDARD_KIT, POWER_KIT, MACHINE_KIT, JAZZ_KIT = 0, 16, 25, 32


@dataclass
class Style:
    bass: tuple  # instrument, pattern
    comp: tuple  # instrument, pattern
    pad: str
    drums: dict
    lift: dict  # drums that join in a chorus
    kit: int = STANDARD_KIT
    beats: int = 4
    swing: float = 0  # beats by which an off-beat comes late
    drive: float = 0  # decibels added to bass and drums


STYLES = {
    "pop": Style(("finger_bass", "1-----1-1---5-8-"), ("piano", "x--x--x-x---x-x-"), "strings",
                 dict(kick="X.....x.X.......", snare="....X.......X...", hat="x.o.x.o.x.o.x.o."),
                 dict(tambourine="..x...x...x...x.", clap="....x.......x...")),
    "lullaby": Style(("upright_bass", "1-----1-5-------"), ("nylon_guitar", "0-1-2-3-2-1-2-1-"), "strings",
                     dict(kick="x.....o.x.......", rim="....x.......x...", shaker="x.o.x.o.x.o.x.o."),
                     dict(tambourine="....x.......x..."), drive=-2),
    "sleigh": Style(("upright_bass", "1--.....5--....."), ("piano", "....x-......x-x."), "strings",
                    dict(kick="X.......x.......", snare="....x.......x...", sleigh="X.x.X.x.X.x.X.x."),
                    dict(clap="....x.......x...", ride="x...x...x...x...")),
    "galop": Style(("tuba", "1-..5-..1-..5-.."), ("pizzicato", "..x...x...x...x."), "strings",
                   dict(kick="X...x...X...x...", snare="..x...x...x...xo"),
                   dict(tambourine="..x...x...x...x.", triangle="x.......x.......")),
    "waltz": Style(("upright_bass", "1-------..5-"), ("pizzicato", "....x-..x-.."), "strings",
                   dict(kick="x...........", rim="....x...x...", shaker="x.o.x.o.x.o."),
                   dict(triangle="x...........", tambourine="....x...x..."), beats=3, drive=-2),
    "ballad": Style(("finger_bass", "1-------5---"), ("harp", "0-1-2-3-2-1-"), "choir",
                    dict(kick="x.........o.", low_conga="x.....o.....", shaker="x.o.x.o.x.o."),
                    dict(tambourine="....x...x.o."), beats=3, drive=-2),
    "swing": Style(("upright_bass", "1---3---5---3---"), ("piano", "x-....x-....x..."), "organ",
                   dict(kick="x.......o.......", ride="x...x.o.x...x.o.", pedal="....x.......x..."),
                   dict(snare="....x.......x.o."), JAZZ_KIT, swing=1 / 6),
    "country": Style(("upright_bass", "1--.....5--....."), ("steel_guitar", "0-2-x-1-0-2-x-x-"), "accordion",
                     dict(kick="X.......X.......", snare="o.o.X.o.o.o.X.o."), dict(clap="....x.......x...")),
    "latin": Style(("finger_bass", "1-----5-----1---"), ("nylon_guitar", "x-.x-.x-..x-x-x."), "brass",
                   dict(kick="X.....x.....x...", clave="x..x..x...x.x...", conga="....x.......o.x.", shaker="x.oox.oox.oox.oo"),
                   dict(cowbell="x...x...x...x...", low_conga="......x.......xx")),
    "rock": Style(("pick_bass", "1-1-1-1-1-1-5-1-"), ("clean_guitar", "x-..x-x-..x-x-.."), "organ",
                  dict(kick="X.....x.X.x.....", snare="....X.......X...", hat="x.x.x.x.x.x.x.x."),
                  dict(ride="x...x...x...x..."), POWER_KIT, drive=1),
    "house": Style(("synth_bass", "..1-..1-..1-..8-"), ("bright_piano", "x-.x-.x-..x-.x-."), "synth_strings",
                   dict(kick="X...X...X...X...", clap="....X.......X...", hat="o.xoo.xoo.xoo.xo"),
                   dict(open_hat="..x...x...x...x."), MACHINE_KIT, drive=2),
    "baile": Style(("synth_bass", "1--1--1-..1-5--."), ("poly_synth", "...x..x....x..x."), "warm_pad",
                   dict(kick="X..x....X.x.....", clap="x..X..X...X.X...", low_conga="......x.....x.x.", hat="x.o.x.o.x.o.x.o."),
                   dict(cowbell="x..x..x...x.x...", shaker="xoxoxoxoxoxoxoxo"), MACHINE_KIT, drive=2),
    "dembow": Style(("synth_bass", "1-----1-5-----1-"), ("nylon_guitar", "...x-.x-...x-.x-"), "warm_pad",
                    dict(kick="X...X...X...X...", snare="...x..X....x..X.", shaker="x.o.x.o.x.o.x.o."),
                    dict(conga="..x....o..x..x.o", open_hat="..x...x...x...x."), MACHINE_KIT, drive=2),
    "trance": Style(("synth_bass", "1.8.1.8.1.8.1.8."), ("poly_synth", "0.2.3.2.0.2.3.1."), "choir",
                    dict(kick="X...X...X...X...", snare="....X.......X...", hat="..x...x...x...xo"),
                    dict(clap="....x.......x...", ride="x.o.x.o.x.o.x.o."), MACHINE_KIT, drive=2),
}
