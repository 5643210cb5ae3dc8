"""Writes the song catalogues, the data version and the list of covers from the scores."""
import json

from chart import DIFFICULTIES
from score import ROOT, SCORES, Score

VERSION = 1  # raise it to make installed games fetch the catalogue again
TAGS = dict(Vocals=1, Instrumentals=2, Hot=3, New=4, EDM=5, Pop=6, Rock=7, HipHop=8, Classical=9, Dance=10, Country=11,
            RnB=12, Folk=13, Jazz=14, Blue=15, Latin=16, NewRelease=50, Christmas=51, Halloween=52)
SPECIAL_THEMES = ("None", "Montagem", "Nobatidao", "Passo", "MenteMa")
PRICE_ADS, PRICE_FREE = {"Type": 1, "Value": 1}, {"Type": 4, "Value": 0}


def write_json(path, record):
    """Each element of a list gets one line."""
    def text(value):
        if isinstance(value, list) and value:
            return "[\n" + ",\n".join("    " + json.dumps(item, ensure_ascii=False) for item in value) + "\n  ]"
        return json.dumps(value)

    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("{\n" + ",\n".join(f'  "{key}": {text(value)}' for key, value in record.items()) + "\n}\n")


def cover_paths(folder):
    names = sorted((path.stem for path in (ROOT / "assets" / folder).glob("*.svg")), key=lambda name: int(name.split("_")[0]))
    return [f"{folder}/{name}" for name in names]


def entry(score, covers):
    """A song without a cover of its own gets position 0, which stands for the default cover."""
    cover = next((index for index, path in enumerate(covers) if path.endswith(f"/{score.id}_{score.name}")), 0)
    return {"Difficult": list(DIFFICULTIES).index(score.get("difficulty")),
            "ThemeSpecial": SPECIAL_THEMES.index(score.get("special", "None")),
            "ID": score.id, "Name": score.get("title"), "SongNameDownload": score.name, "Author": score.get("author"),
            "Price": PRICE_FREE if score.is_packaged else PRICE_ADS,
            "Tags": [TAGS[tag] for tag in score.get("tags").split()],
            "BackgroundID": cover, "IsLocal": score.is_packaged, "ThemesID": int(score.get("themes", "2"))}


def write_catalogues():
    covers = cover_paths("Textures/SongCoverCustom")
    write_json(ROOT / "assets/Database/SongCoverPathCache.json",
               {"normalPaths": cover_paths("Textures/SongCoverNormal"), "customPaths": covers})
    scores = sorted(map(Score, SCORES.glob("*.score")), key=lambda score: score.id)
    songs = [entry(score, covers) for score in scores if not score.is_tutorial]
    gentlest_first = sorted(songs, key=lambda song: song["Difficult"])
    for folder in (ROOT / "assets", ROOT / "storage"):
        write_json(folder / "GameConfigVersion.json", {"Version": VERSION, "VersionSongServes": VERSION})
        for name, listed in (("ListSongServers", songs), ("ListSongServersNew", gentlest_first)):
            write_json(folder / f"{name}.json", {"Version": VERSION, "MinVersionSupport": 0, "ListSong": listed})
