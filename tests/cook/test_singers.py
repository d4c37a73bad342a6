import json
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools/cook"))

import content
import pictures
import rigs
import singers
from jobs import CookError, Jobs
from PIL import Image

LANES = ("Left", "Down", "Up", "Right")


class Singers(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        cls.jobs = cls.enterClassContext(Jobs(cls.folder / "cache"))
        cls.songs = {song.id: song for song in content.listed_songs(ROOT) if song.mode == "2d"}
        cls.built_in = singers.Cast(cls.jobs, ROOT).add_built_in(content.listed_songs(ROOT))

    def cast(self, song_id):
        return singers.Cast(self.jobs, ROOT).add_song(self.songs[song_id])

    def states(self, cast, name):
        return json.loads(cast.sources[f"{name}.anim.json"].read_text())["layers"][0]["states"]

    def test_each_song_has_its_opponent_cover_and_icon_and_every_frame_is_drawn(self):
        for song in self.songs.values():
            with self.subTest(song.name):
                cast = self.cast(song.id)
                self.assertIn(f"{singers.COVERS}{song.scene}_{song.player2}.svg", self.built_in.sources)
                self.assertIn(f"{singers.ICONS}{song.player2}.svg", self.built_in.sources)
                states = self.states(cast, f"Singers/{song.player2}")
                self.assertEqual({states[f"Other_{lane}"]["next"] for lane in LANES}, {"Other_Idle"})
                for name in [name for name in cast.sources if name.endswith(".anim.json")]:
                    for state in self.states(cast, name.removesuffix(".anim.json")).values():
                        frames = {f"{frame}.svg" for frame in state["frames"]}
                        self.assertFalse(frames - cast.sources.keys() - self.built_in.sources.keys())

    def test_what_the_game_asks_for_by_name_exists(self):
        people = "Assets/Textures/People/scene18/desklamp/"
        for song_id, controller, state in (
            (1033, people + "desklampAfter_assets-Generated.controller", "Other_Idle"),
            (1033, people + "bfAfter_assets-Generated.controller", "BF_NOTE_Idle"),
            (1039, "Singers/dio", "mudaaa"),
            (1055, "Singers/bf", "BF_NOTE_Miss"),
            (1079, "Singers/MinusGarTrans_assets_sprite", "Other_Idle"),
            (1096, "Singers/impostor3_sprite", "bwomp"),
            (1096, "Singers/whitebf_sprite", "BF_NOTE_Up_Miss"),
            (1126, "Singers/gf", "Idle"),
            (1193, "Singers/bf", "dodge"),
            (1193, "Singers/magnet", "attack"),
        ):
            self.assertIn(state, self.states(self.cast(song_id), controller))
        shown = {"anniepl": "bf", "Flynn": "bf", "pomni1": "bf", "marioP": "bf", "white": "plug", "Banban-r": "safe"}
        for key, singer in shown.items():
            self.assertEqual(self.built_in.aliases[singers.ICONS + key], singers.ICONS + singer)

    def test_singers_lean_to_the_side_of_their_lane_whichever_way_they_face(self):
        for singer in ("bf", "dad"):
            weights = {}
            for lane in ("left", "right"):
                drawn = self.jobs.run(pictures.draw, self.built_in.sources[f"Singers/{singer}/{lane}2.svg"])
                left = json.loads(drawn["cells.json"].read_text())["cells"][0]["sprite"]["trim"][0]
                with Image.open(drawn["0.png"]) as image:
                    head = image.getchannel("A").crop((0, 0, image.width, image.height // 3)).getbbox()
                weights[lane] = left + (head[0] + head[2]) / 2 - rigs.WIDTH / 2
            self.assertLess(weights["left"], -30, singer)
            self.assertGreater(weights["right"], 30, singer)

    def test_the_idle_lasts_a_bar_of_the_song_and_a_faulty_cast_is_named(self):
        song = content.Song(1, "fixture", "scene2", "twin", "", "2d", self.folder / "fixture")
        (song.folder / "singers").mkdir(parents=True)
        (song.folder / "score.abc").write_text("X:1\nQ:1/4=160\n")
        cast = singers.Cast(self.jobs, ROOT).add_song(song)
        self.assertEqual(self.states(cast, "Singers/bf")["BF_NOTE_Idle"]["length"], 1.5)
        for text, fault in (
            ("{", "cast.json"),
            ('{"twin": {}}', "twin.svg is missing"),
            ('{"twin": {"drawing": "dad", "states": ["fly"]}}', "no state 'fly'"),
        ):
            (song.folder / "singers/cast.json").write_text(text)
            with self.subTest(text), self.assertRaisesRegex(CookError, fault):
                singers.Cast(self.jobs, ROOT).add_song(song)
