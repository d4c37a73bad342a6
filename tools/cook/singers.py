"""Which singers an asset source holds, from the "cast.json" of resources/Singers and of each song's singers folder."""

import json
import re

import poses
import rigs
from jobs import CookError

FOLDER = "Singers"
ICONS = "GameBgUI/icon/icon-"
COVERS = "SpriteAtlas/SongAtlas/home_ui_cover_"
USUAL_TEMPO = 120
FAR_RESOLUTION = 0.6  # pixels a unit; at the end of the road an opponent is small


class Cast:
    """Gathers `sources` and sheet `aliases` for one asset source, to be cooked with its other drawings."""

    def __init__(self, jobs, root):
        self.jobs, self.home = jobs, root / "resources" / FOLDER
        self.sources, self.aliases = {}, {}

    def add_built_in(self, songs):
        """The built-in singers, with the icons and covers of all."""
        for look in self._looks(self.home):
            self._add_flip_book(look, _tempo(next(song for song in songs if song.built_in)))
        looks = {look["name"]: look for folder in {self.home, *map(_folder, songs)} for look in self._looks(folder)}
        for name, look in looks.items():
            self.sources[f"{ICONS}{name}.svg"] = self._draw(rigs.icon, look)["icon.svg"]
            self.aliases |= {ICONS + key: ICONS + name for key in look.get("icons", [])}
        for song in songs:
            if song.player2 in looks:
                cover = self._draw(rigs.cover, looks[song.player2])["cover.svg"]
                self.sources[f"{COVERS}{song.scene}_{song.player2}.svg"] = cover
        return self

    def add_song(self, song):
        """The song's own singers, and controllers that make the built-in ones dance at its tempo."""
        tempo = _tempo(song)
        for look in self._looks(self.home):
            self._add_controllers(look, tempo, [f"{FOLDER}/{look['name']}"])
        for look in self._looks(_folder(song)):
            if song.mode == "2d":
                self._add_flip_book(look, tempo)
            elif look["role"] == "opponent":
                self._add_flip_book(look | {"resolution": FAR_RESOLUTION}, tempo)
        return self

    def _looks(self, folder):
        cast = folder / "cast.json"
        if not cast.exists():
            return []
        try:
            entries = json.loads(cast.read_text())
        except ValueError as error:
            raise CookError(cast, error) from None
        looks = [{"name": name, "role": "opponent", "drawing": name} | entry for name, entry in entries.items()]
        for look in looks:
            places = [place / f"{look['drawing']}.svg" for place in (folder, self.home)]
            look["drawing"] = next(filter(lambda path: path.exists(), places), None)
            if not look["drawing"]:
                raise CookError(cast, f"{places[0].name} is missing")
        return looks

    def _draw(self, job, look, *args):
        dress = {key: look[key] for key in ("name", "role", "colors", "wash", "resolution") if key in look}
        return self.jobs.run(job, look["drawing"], self.home / "rig.svg", dress, *args)

    def _add_flip_book(self, look, tempo):
        own = f"{FOLDER}/{look['name']}"
        shown = self._add_controllers(look, tempo, [own, *look.get("controllers", [])])
        frames = self._draw(rigs.flip_book, look, sorted(shown))
        self.sources |= {f"{own}/{file}": path for file, path in frames.items()}
        self.aliases |= {name: f"{own}/idle0" for name in look.get("sheets", [])}

    def _add_controllers(self, look, tempo, names):
        """Returns the pictures that they show."""
        try:
            layers = poses.layers(look["role"], look.get("states", []), tempo)
        except KeyError as state:
            raise CookError(look["drawing"], f"the rig has no state {state}") from None
        file = self.jobs.run(controller, layers, f"{FOLDER}/{look['name']}/")["anim.json"]
        self.sources |= {f"{name}.anim.json": file for name in names}
        return {frame for layer in layers for state in layer["states"].values() for frame in state["frames"]}


def controller(out, layers, prefix):
    """Job: "anim.json", whose frames are the sprites that begin with `prefix`."""
    for layer in layers:
        layer["states"] = {
            name: state | {"frames": [prefix + frame for frame in state["frames"]]}
            for name, state in layer["states"].items()
        }
    (out / "anim.json").write_text(json.dumps({"layers": layers}))


def _folder(song):
    return song.folder / "singers"


def _tempo(song):
    score = song.folder / "score.abc"
    found = score.exists() and re.search(r"^Q:\s*1/4=([\d.]+)", score.read_text(), re.MULTILINE)
    return float(found[1]) if found else USUAL_TEMPO
