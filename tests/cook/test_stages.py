import json
import re
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools/cook"))

import stages
from content import Song
from jobs import CookError, files_under

FILES = {
    "built-in/Base.json": {"children": [{"name": "Mask"}, {"name": "ot", "DadFSM": {}}]},
    "archive/scene_foe.json": {
        "include": "Base",
        "set": {"ot": {"Animator": {"controller": "foe"}, "DadFSM": {"OtherEnemys": ["Singers/new_sprite", "Singers/old_assets_sprite"]}}},
        "children": [{"name": "Canvas", "children": [{"name": "logo"}]}],
    },
    "archive/foe.anim.json": {"layers": [{"states": {"hey": {}}}]},
}


def named(name, *values):
    return {"name": name, "values": values}


class Events(unittest.TestCase):
    def test_an_event_may_name_only_what_the_stage_has(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, document in FILES.items():
            (folder / name).parent.mkdir(exist_ok=True)
            (folder / name).write_text(json.dumps(document))
        cases = [
            (1200, "2d", named("flash"), None),
            (1200, "2d", named("Flash"), "no event"),
            (1200, "2d", named("Lyrics", "la"), '"Word"'),
            (1200, "3d", named("Lyrics", "la"), None),
            (1200, "2d", named("Image Flash", "logo", 1), None),
            (1200, "2d", named("Image Flash", "Mask", 1), '"Canvas/Mask"'),
            (1200, "2d", named("Play Animation", "hey", "dad"), None),
            (1200, "3d", named("Play Animation", "bow", "dad"), '"ot:bow"'),
            (1200, "2d", named("Play Animation", "hey", "bf"), '"bf:hey"'),
            (1200, "2d", named("Play Animation", "hey", "Bf"), "no event"),
            (1200, "2d", named("Change Character", 1, "new"), None),
            (1200, "2d", named("Change Character", 1, "old"), '"ot=old"'),
            (1200, "2d", named("Triggers oh", 11), '"Mask1"'),
            (1063, "2d", {"type": 1, "playerEnemy": "old"}, None),
            (1063, "3d", {"type": 1, "playerEnemy": "new"}, '"ot=new"'),
            (1063, "2d", {"type": 7, "assetsName": "train"}, '"train"'),
            (1063, "2d", {"type": 5}, "no event"),
            (1033, "2d", {"type": 3, "playerEnemy": "old", "playerBF": "bf"}, "scene/foe/old_assets"),
        ]
        for song_id, mode, event, fault in cases:
            with self.subTest(event=event, mode=mode):
                song = Song(song_id, "song", "scene", "foe", "", mode, folder)
                stage = stages.Stage(song, files_under(folder / "archive"), folder / "built-in")
                if fault:
                    self.assertRaisesRegex(CookError, f"events.json.*{fault}", stages.check_events, "events.json", [event], stage)
                else:
                    stages.check_events("events.json", [event], stage)

    def test_the_cook_knows_the_same_events_as_the_game(self):
        table = (ROOT / "src/stage/duel/StoryEvents.cpp").read_text().partition("Event kEvents[]")[2]
        self.assertEqual(set(re.findall(r'^    \{"([^"]+)",', table, re.MULTILINE)), set(stages.EVENTS_2D))
