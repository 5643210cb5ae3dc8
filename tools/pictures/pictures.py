"""Plays the game through the driver and writes the README's pictures to docs/pictures."""
import json
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PICTURES = ROOT / "docs" / "pictures"
FILM_RATE = 20
FILM_SECONDS = 4


class Game:
    def __init__(self, folder):
        settings = Path(folder, "no-ads.json")
        settings.write_text(json.dumps({"Ads": {"Outcome": "no_fill"}, "RemoteConfig": {"BannerPosition": "0"}}))
        command = [ROOT / "tools" / "drive", "--data-dir", folder, "--settings", settings]
        self.driver = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def tell(self, command):
        print(command, file=self.driver.stdin, flush=True)
        line = self.driver.stdout.readline()
        if not line:
            raise SystemExit(f"{command}: the driver stopped")
        answer = json.loads(line)
        if not answer["ok"]:
            raise SystemExit(f"{command}: {answer['error']}")
        return answer

    def reach(self, handler):
        """Waits for the button, closing any popup that stands in its way."""
        for _ in range(400):
            self.tell("step 0.5")
            buttons = {button["name"]: button for button in self.tell("state")["buttons"]}
            if handler in buttons:
                return buttons[handler]
            if closer := buttons.get("OnButtonClosePopUp") or buttons.get("OnButtonClose"):
                self.tell("tap {x} {y}".format(**closer))
        raise SystemExit(f"{handler} never came within reach")

    def press(self, handler):
        self.tell("tap {x} {y}".format(**self.reach(handler)))

    def shoot(self, name, after):
        self.tell(f"step {after}")
        self.tell(f"screenshot {PICTURES / name}")

    def film(self, name, folder):
        for frame in range(FILM_RATE * FILM_SECONDS):
            self.tell(f"step {1 / FILM_RATE}")
            self.tell(f"screenshot {folder}/{frame:03}.png")
        to_gif = "scale=270:-1:flags=lanczos,split[a][b];[a]palettegen[colours];[b][colours]paletteuse=dither=none"
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-framerate", str(FILM_RATE), "-i", f"{folder}/%03d.png",
                        "-filter_complex", to_gif, PICTURES / name], check=True)


def main():
    PICTURES.mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        game = Game(folder)
        game.press("OnButtonStartGame")
        game.tell("steer on")
        game.press("OnButtonSong")
        game.tell("steer off")
        game.shoot("songs.png", after=3)

        game.tell("play 3")
        game.press("OnButtonShop")
        game.shoot("shop.png", after=1.5)

        game.press("OnButtonStartGame")
        game.tell("steer on")
        game.tell("step 22")
        game.film("run.gif", folder)
        game.reach("OnButtonNextSong")
        game.shoot("result.png", after=3)
        game.tell("quit")


main()
