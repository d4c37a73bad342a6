import json
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/cook"))

import content
from jobs import Jobs, files_under
from test_music import TUNE

MUSIC_3D = "site/ZAV/ZAV3D/ZAV3D_v1.0.4_Resource/scene2_two_music"
MUSIC_2D = "site/ZAVS/ZAV3/2D/scene1_one_music"


class Driver(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        rows = [{"id": str(1001 + n), "song": name, "scene": f"scene{n}", "player2": "foe", "tag": ""} for n, name in [(1, "one"), (2, "two")]]
        self.write("resources/GameData/SongList.json", json.dumps(rows))
        self.write("resources/GameData/SongList2D.json", json.dumps(rows[:1]))
        self.write("songs/one/score.abc", TUNE)
        self.write("songs/two/score.abc", TUNE)
        self.write("site/old/notice.txt", "hello")

    def write(self, name, text):
        (self.root / name).parent.mkdir(parents=True, exist_ok=True)
        (self.root / name).write_text(text)

    def cook(self, build="build"):
        with Jobs(self.root / f"{build}-cache") as jobs:
            self.faults = content.cook(jobs, self.root, self.root / build)
        return {name: path.read_bytes() for name, path in files_under(self.root / build).items()}

    def test_two_cold_cooks_give_the_same_bytes_at_the_games_paths(self):
        files = self.cook()
        self.assertEqual(self.faults, [])
        self.assertTrue(files == self.cook("again"))
        self.assertLessEqual({MUSIC_2D, "resources/Songs/one/one-easy.json", "resources/Songs/one/Inst.ogg"}, set(files))
        with zipfile.ZipFile(self.root / "build" / MUSIC_3D) as archive:
            self.assertEqual(archive.namelist(), ["Inst.ogg", "Voices.ogg", "two-easy.json", "two-hard.json", "two.json"])

    def test_a_changed_song_recooks_alone_and_stale_files_go(self):
        before, results = self.cook(), set(self.root.glob("build-cache/*/"))
        self.write("songs/two/score.abc", TUNE.replace("=120", "=130"))
        (self.root / "site/old/notice.txt").unlink()
        after = self.cook()
        self.assertEqual({name for name in before if before[name] != after.get(name)}, {MUSIC_3D, "site/old/notice.txt"})
        self.assertFalse((self.root / "build/site/old").exists())
        self.assertEqual(len(set(self.root.glob("build-cache/*/")) - results), 3)  # tracks, charts, archive

    def test_every_fault_is_reported_by_file_and_the_last_good_output_stays(self):
        before = self.cook()
        self.write("songs/two/score.abc", TUNE.replace("A4", "A5"))
        self.write("resources/Broken.json", "{")
        self.assertTrue(self.cook() == before)
        self.assertEqual(len(self.faults), 2)
        self.assertRegex("\n".join(self.faults), r"resources/Broken.json.*\n.*songs/two/score.abc")

    def test_a_song_whose_events_need_what_its_stage_lacks_is_refused(self):
        self.write("songs/one/stage2d.json", "{}")
        self.write("songs/one/events.json", '[{"bar": 2, "name": "flash"}]')
        self.cook()
        self.assertRegex("".join(self.faults), r'songs/one/events.json.*needs "Mask"')
