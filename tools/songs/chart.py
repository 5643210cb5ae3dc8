"""Lays a score's melody out on the road."""
from dataclasses import dataclass, field

EMPTY, NORMAL, SLIDE_START, SLIDE_FISH, SLIDE_END, COLOURFUL, BIG = range(7)
STILL, SWINGING, INCLINED = 1, 2, 3
CIRCLE, COIN_BUTTON, MOVE_BUTTON = 1, 2, 3
LANE = 0.34  # how far a button moves a cushion for each lane
BUTTON_REACH, BUTTON_LANES, BUTTON_LIMIT = 3, 2, 1.5
SWING_ROOM = 0.34  # seconds kept free on both sides of a swinging cushion
SHORTEST_SLIDE = 0.7  # seconds


@dataclass
class Difficulty:
    slot: float  # seconds for one note slot of road
    gap: float  # least seconds between cushions
    reach: float  # furthest distance from the middle
    speed: float  # fastest sideways move, units a second
    clearance: float  # distance from the cat's path to a spike


DIFFICULTIES = {"Easy": Difficulty(0.40, 0.40, 1.3, 1.5, 1.9), "Medium": Difficulty(0.32, 0.28, 1.6, 2.8, 1.7),
                "Hard": Difficulty(0.26, 0.19, 1.9, 4.2, 1.5), "Extreme": Difficulty(0.21, 0.16, 2.0, 5.6, 1.4)}


@dataclass(eq=False)
class Tile:
    beat: float
    time: float
    end: float
    x: float  # where the cat meets it
    kind: int = NORMAL
    short: int = STILL
    special: int = 0
    is_centred: bool = False
    shift: float = 0  # how far a button moves it to get there
    extras: dict = field(default_factory=dict)

    @property
    def is_main(self):
        return self.kind not in (SLIDE_FISH, SLIDE_END)

    @property
    def is_plain(self):
        return (self.kind, self.short, self.special, self.shift) == (NORMAL, STILL, 0, 0)


def clamp(value, centre, radius):
    return max(centre - radius, min(centre + radius, value))


class Chart:
    def __init__(self, score):
        self.score, self.rules = score, DIFFICULTIES[score.get("difficulty")]
        self.tiles, self.spikes, self.zones = [], [], {"blank": [], "character": []}
        notes = self._playable_notes()
        for section in score.sections:
            self._lay(section, [note for note in notes if section.start <= note.beat < section.end])
        self.tiles[0].is_centred = True
        self.tiles[-1].kind = BIG
        self._limit_speed()
        self._fill_slides()
        for section in score.sections:
            self._decorate(section, [tile for tile in self.tiles if section.start <= tile.beat < section.end])

    def _playable_notes(self):
        """Thins the melody to the difficulty, keeping the notes on strong beats and the long ones."""
        score, kept = self.score, []

        def weight(note):
            return 2 * (note.beat % score.bar == 0) + (note.beat % 1 == 0) + (note.beat % 0.5 == 0) + note.length

        for note in [score.notes[0]] + sorted(score.notes[1:], key=weight, reverse=True):
            if all(abs(score.seconds(note.beat) - score.seconds(other.beat)) >= self.rules.gap for other in kept):
                kept.append(note)
        return sorted(kept, key=lambda note: note.beat)

    def _lay(self, section, notes):
        seconds, marks, phrase = self.score.seconds, section.marks, 4 * self.score.bar
        low, high = min(note.pitch for note in notes), max(note.pitch for note in notes)
        tiles = []
        for note, following in zip(notes, notes[1:] + [None]):
            x = self.rules.reach * (2 * note.pitch - low - high) / max(high - low, 7)
            tile = Tile(note.beat, seconds(note.beat), seconds(note.beat + min(note.length, 0.5)), x)
            tiles.append(tile)
            if note is notes[0] and "theme" in marks:
                tile.kind, tile.is_centred = COLOURFUL, True
            elif following is None:
                tile.special = CIRCLE
            elif note is not notes[0] and not marks & {"plain", "character"} and (end := self._slide_end(note, following)):
                tile.kind, tile.end = SLIDE_START, seconds(end)
                tiles.append(Tile(end, tile.end, tile.end, x * 0.6, SLIDE_END))
            elif (note.beat - section.start) // phrase != (following.beat - section.start) // phrase:
                tile.special = CIRCLE
        if "swing" in marks:
            for index in range(3, len(tiles) - 2, 5):
                before, tile, after = tiles[index - 1:index + 2]
                if tile.is_plain and min(tile.time - before.time, after.time - tile.time) >= SWING_ROOM:
                    tile.short, tile.extras["directionMoveHor"] = SWINGING, 1 if tile.x > 0 else -1
                    before.is_centred = tile.is_centred = after.is_centred = True
        for name in self.zones.keys() & marks:
            self._add_zone(name, tiles)
        self.tiles += tiles

    def _slide_end(self, note, following):
        """The beat on which a long note's slide ends, leaving time to jump on; None for a short note."""
        seconds = self.score.seconds
        if seconds(note.beat + note.length) - seconds(note.beat) < SHORTEST_SLIDE:
            return None
        end = note.beat + note.length - 0.5
        while seconds(following.beat) - seconds(end) < self.rules.gap:
            end -= 0.5
        return end if end - note.beat >= 1 else None

    def _add_zone(self, name, tiles):
        """The game centres a blank zone's first note and the jump pad that ends a character zone."""
        first = next(tile for tile in tiles[1:] if tile.is_plain)
        first.is_centred = True
        if name == "blank":
            first.kind = EMPTY  # its fish is invisible
        else:
            tiles[-2].is_centred = True
        self.zones[name].append((first, tiles[-1]))

    def _limit_speed(self):
        centred = [tile.time for tile in self.tiles if tile.is_centred]
        for previous, tile in zip([self.tiles[0]] + self.tiles, self.tiles):
            tile.x = clamp(tile.x, 0, self.rules.speed * min(abs(tile.time - time) for time in centred))
            tile.x = clamp(tile.x, previous.x, self.rules.speed * (tile.time - previous.time))

    def _fill_slides(self):
        for start, end in zip(self.tiles[:], self.tiles[1:]):
            if start.kind == SLIDE_START:
                for step in range(1, round((end.beat - start.beat) * 2)):
                    time = self.score.seconds(start.beat + step / 2)
                    x = start.x + (end.x - start.x) * (time - start.time) / (end.time - start.time)
                    self.tiles.append(Tile(start.beat + step / 2, time, time, x, SLIDE_FISH))
        self.tiles.sort(key=lambda tile: tile.time)

    def _decorate(self, section, tiles):
        if section.marks & {"coins", "shift"}:
            self._add_buttons(tiles, COIN_BUTTON if "coins" in section.marks else MOVE_BUTTON)
        if "banks" in section.marks:
            for tile in tiles:
                if tile.is_plain and abs(tile.x) >= self.rules.reach / 2:
                    tile.short = INCLINED
        if "spikes" in section.marks:
            for index in range(2, len(tiles) - 1, 3):
                near = tiles[index - 1:index + 2]
                path = [tile.x for tile in near]
                x = min(min(path) - self.rules.clearance, max(path) + self.rules.clearance, key=abs)
                if abs(x) <= 2.2 and all(tile.short != SWINGING and not tile.shift for tile in near):
                    self.spikes.append({"StartTime": round(tiles[index].time, 4), "PosX": round(x, 3)})

    def _add_buttons(self, tiles, button):
        """Moved cushions start off the melody's line, and the button brings them onto it."""
        free_from = 1
        for index in range(len(tiles) - BUTTON_REACH):
            tile, *ahead = run = tiles[index:index + BUTTON_REACH + 1]
            if index < free_from or not all(other.is_plain for other in run):
                continue
            if button == MOVE_BUTTON:
                direction = 1 if sum(other.x for other in ahead) > 0 else -1
                shift = direction * BUTTON_LANES * LANE
                if any(abs(other.x) > BUTTON_LIMIT or abs(other.x - shift) > 2 for other in ahead):
                    continue
                tile.extras.update(amountLane=BUTTON_LANES, directionMoveByButton=direction)
                for other in ahead:
                    other.shift = shift
            tile.special, tile.extras["amountAffectedNote"] = button, BUTTON_REACH
            free_from = index + 12

    def slide_beats(self):
        return [tile.beat for tile in self.tiles if not tile.is_main]

    def record(self):
        def zones(name):
            return [{"IndexNoteStart": self.tiles.index(first), "IndexNoteEnd": self.tiles.index(last)}
                    for first, last in self.zones[name]]

        events = [{"StartTime": round(tile.time, 4), "EndTime": round(tile.end, 4), "TileType": tile.kind,
                   "PosX": round(tile.x - tile.shift, 3), "IndexNote": index, "IsMainNote": tile.is_main,
                   "shortNoteType": 0 if SLIDE_START <= tile.kind <= SLIDE_END else tile.short,
                   "specialShortNoteType": tile.special, "hasCircleSfx": tile.special == CIRCLE, **tile.extras}
                  for index, tile in enumerate(self.tiles)]
        return {"SongName": self.score.name, "DurationNote": self.rules.slot, "TilePerSecond": round(1 / self.rules.slot, 3),
                "eventList": events, "obstacleList": self.spikes,
                "blankRoads": zones("blank"), "characterRoads": zones("character")}
