import itertools
import json
import random
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/cook"))

import pictures
from jobs import CookError, Jobs
from PIL import Image


def drawing(body, width=100, height=100, root=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {root}>{body}</svg>'


class Pictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        cls.jobs = cls.enterClassContext(Jobs(cls.folder / "cache"))

    def cook(self, drawings, aliases=None):
        sources = {}
        for name, text in drawings.items():
            sources[name] = self.folder / name.replace("/", "-")
            sources[name].write_text(text)
        self.files = pictures.cook(self.jobs, sources, aliases)
        self.index = json.loads(self.files["sprites.json"].read_text())
        return self.index["sprites"]

    def pixel(self, name, x, y):
        sprite = self.index["sprites"][name]
        with Image.open(self.files[sprite["page"]]) as page:
            return page.getpixel((sprite["rect"][0] + x, sprite["rect"][1] + y))

    def test_a_sprite_is_trimmed_and_its_colour_bleeds_into_the_transparent_edge(self):
        box = '<rect x="20" y="40" width="30" height="10" fill="var(--gold)"/>'
        sprite = self.cook({"UI/a.svg": drawing(box, root='data-resolution="2" data-pivot="0.5 0"')})["UI/a"]
        self.assertEqual([sprite[key] for key in ("size", "trim", "pivot")], [[100, 100], [19.5, 39.5, 31, 11], [0.5, 0]])
        self.assertEqual(self.pixel("UI/a", 1, 1), (0xFF, 0xC9, 0x3C, 255))
        *color, alpha = self.pixel("UI/a", 0, 10)
        self.assertEqual(alpha, 0)
        for channel, gold in zip(color, (0xFF, 0xC9, 0x3C)):
            self.assertAlmostEqual(channel, gold, delta=5)

    def test_sheets_are_cut_into_cells_whose_padding_hides_their_neighbours(self):
        halves = '<rect width="50" height="100" fill="red"/><rect x="50" width="50" height="100" fill="blue"/>'
        self.cook({"s.svg": drawing(halves, root='data-sheet="2"')}, {"twin": "s", "one": "s/1"})
        self.assertEqual(self.index["sheets"], {"s": ["s/0", "s/1"], "twin": ["s/0", "s/1"], "one": ["s/1"]})
        for x, y in ((-2, -2), (76, 151)):
            self.assertEqual(self.pixel("s/0", x, y), (255, 0, 0, 255))
            self.assertEqual(self.pixel("s/1", x, y), (0, 0, 255, 255))

    def test_nine_slices_backdrops_and_repeating_textures_stay_whole(self):
        dot = '<circle cx="50" cy="50" r="9"/>'
        sprites = self.cook(
            {
                "slice.svg": drawing(dot, root='data-border="1 2 3 4"'),
                "tile.svg": drawing(dot, root='data-page="own"'),
                "bg.svg": drawing('<rect width="720" height="1280" fill="teal"/>', 720, 1280),
            }
        )
        self.assertEqual((sprites["slice"]["border"], sprites["slice"]["rect"][2:]), ([1, 2, 3, 4], [150, 150]))
        self.assertEqual(sprites["tile"]["rect"], [0, 0, 150, 150])
        self.assertTrue(sprites["bg"]["page"].endswith(".jpg"))
        self.assertEqual(len({sprite["page"] for sprite in sprites.values()}), 3)

    def test_a_solid_shape_is_outlined_and_darker_at_its_lower_right(self):
        solid = '<rect class="solid" width="100" height="100" fill="var(--skin)"/>'
        self.cook({"a.svg": drawing(solid, root='style="--skin: #80C0F0" data-resolution="1"')})
        self.assertEqual(self.pixel("a", 50, 50), (0x80, 0xC0, 0xF0, 255))
        self.assertEqual(self.pixel("a", 1, 50), (0x0B, 0x08, 0x18, 255))
        self.assertLess(self.pixel("a", 92, 50)[1], 0xA0)

    def test_a_faulty_drawing_is_named(self):
        for text in ("<svg", "<svg/>", drawing("", root='data-border="1"'), drawing('<g fill="var(--nope)"/>')):
            with self.subTest(text), self.assertRaisesRegex(CookError, "bad.svg"):
                self.cook({"bad.svg": text})

    def test_arranged_rectangles_stay_on_their_pages_and_apart(self):
        chance = random.Random(1)
        sizes = {name: (chance.randint(1, 700), chance.randint(1, 700)) for name in range(120)}
        pages = pictures.arrange(sizes)
        self.assertCountEqual([name for page in pages for name in page], sizes)
        for page in pages:
            boxes = [(x, y, x + sizes[name][0], y + sizes[name][1]) for name, (x, y) in page.items()]
            self.assertLessEqual(max(map(max, boxes)), pictures.PAGE_SIZE)
            for a, b in itertools.combinations(boxes, 2):
                self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1])
