import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/cook"))

import films
from jobs import Jobs
from PIL import Image, ImageSequence

PARTS = '<svg><defs><rect id="box" width="10" height="10" fill="#FF0000"/></defs></svg>'
FILM = """<svg>
  <view id="move.gif" viewBox="0 0 40 10" data-seconds="0.24"/>
  <use href="parts.svg#box"><animateTransform type="translate" values="0 0; 30 0" dur="0.24"/></use>
</svg>"""


class Films(unittest.TestCase):
    def test_a_view_becomes_a_gif_in_which_a_borrowed_part_moves(self):
        with tempfile.TemporaryDirectory() as folder, Jobs(Path(folder, "cache")) as jobs:
            Path(folder, "parts.svg").write_text(PARTS)
            Path(folder, "a.film.svg").write_text(FILM)
            cooked = films.cook(jobs, {"a.film.svg": Path(folder, "a.film.svg")})
            with Image.open(cooked["a/move.gif"]) as gif:
                lefts = [frame.convert("RGB").getbbox()[0] for frame in ImageSequence.Iterator(gif)]
        self.assertEqual(lefts, [0, 10, 20])
