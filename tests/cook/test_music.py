import json
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools/cook"))

import audio
import chart_files
import charts
import content
import numpy as np
import score as scores
from jobs import CookError

# Two seconds a bar: an intro of two, two for the opponent, two for the player.
TUNE = """X:1
T:Scales
M:4/4
L:1/8
Q:1/4=120
K:C
%%voice bf 80
%%voice opp 81 octave=-1
%%voice drums 0
%%voice bass 38
%%groove beat kick=x.x. bass=1-5.
[P:A] "C"C z E/F/ G c z z2 | "F"A4 "G"G z z2 |
%%play beat A
%%play beat A opp
%%play beat A bf
"""


class Scratch(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, name, text):
        (self.folder / name).write_text(text)
        return self.folder / name


class Scores(Scratch):
    def test_the_band_follows_the_chords_and_harmony_lies_in_them(self):
        score = scores.read(self.write("a.abc", TUNE + "%%play beat A bf opp~ +2"))
        self.assertEqual([note.pitch for note in score.sung_by(["bass"])][:4], [36, 43, 41, 50])
        self.assertEqual([note.pitch for note in score.sung_by(["bf"])][-2:], [71, 69])
        self.assertEqual([note.pitch for note in score.sung_by(["opp"])][-2:], [55, 52])

    def test_a_fault_names_the_file_and_the_place(self):
        for right, wrong, place in [("E/F/", "E/F", "part A"), ('"F"', '"Fx"', "Fx"), ("A opp", "B opp", "beat B"),
                                    ("bass=1-5.", "horn=x", "horn"), ("4/4", "3/4", "M:3/4")]:  # fmt: skip
            with self.subTest(wrong), self.assertRaisesRegex(CookError, "a.abc.*" + place):
                scores.read(self.write("a.abc", TUNE.replace(right, wrong)))

    def test_difficulties_keep_beats_then_eighths_then_all_and_lanes_follow_the_tune(self):
        score = scores.read(self.write("a.abc", TUNE))
        for difficulty, times in [("-easy", [8000, 8500, 9000, 10000, 11000]), ("", [8000, 8500, 8750, 9000, 10000, 11000]),
                                  ("-hard", [8000, 8500, 8625, 8750, 9000, 10000, 11000])]:  # fmt: skip
            mine = [step for step in charts.derive(score, "2d", difficulty) if step.mine]
            self.assertEqual([step.ms for step in mine], times)
            self.assertEqual([step.ms for step in mine if step.hold], [10000])
            self.assertEqual((mine[0].lane, mine[-3].lane), (0, 3))


class Rendering(Scratch):
    def render(self):
        self.source = self.write("score.abc", TUNE)
        audio.render_song(self.folder, self.source)
        return audio.decode(self.folder / "Voices.ogg"), audio.decode(self.folder / "Inst.ogg")

    def test_voices_and_drums_sound_within_5_ms_of_their_times(self):
        voices, inst = self.render()
        for track, ms in [(voices, 4000), (voices, 8000), (voices, 10000), (inst, 2000), (inst, 10000)]:
            around = np.abs(track[round((ms - 50) * audio.RATE / 1000) :][: audio.RATE // 10]).max(axis=1)
            self.assertAlmostEqual(np.argmax(around > around.max() / 5) * 1000 / audio.RATE, 50, delta=5)

    def test_unsung_notes_uneven_tracks_and_clipping_are_refused(self):
        voices, inst = self.render()
        score = scores.read(self.source)
        steps = charts.derive(score, "2d", "")
        chart_files.check_steps("song", score, steps, voices)
        hushed = voices * (np.arange(len(voices)) < 10 * audio.RATE)[:, None]
        stray = charts.Step("bf", 20.5, 60, 10250, 0)
        loud = np.full((9, 2), 0.6)
        for message, check, *args in [
            ("10000 ms .* not sung", chart_files.check_steps, score, steps, hushed),
            ("10250 ms .* not sung", chart_files.check_steps, score, [stray], voices),
            ("differ in length", audio.check_tracks, voices, inst[1:]),
            ("the instrumental clips", audio.check_tracks, voices, inst * 9),
            ("the mix clips", audio.check_tracks, loud, loud),
        ]:
            with self.subTest(message), self.assertRaisesRegex(CookError, message):
                check("song", *args)

    def test_a_loop_is_whole_bars_long(self):
        audio.render_sound(self.folder, self.write("loop.abc", TUNE + "%%loop"))
        self.assertEqual(len(audio.decode(self.folder / "sound.ogg")), 12 * audio.RATE)

    def test_events_go_where_the_songs_reader_looks(self):
        self.render()

        def cooked(song_id, tag, event):
            out = Path(tempfile.mkdtemp(dir=self.folder))
            events = self.write("source.json", json.dumps([event]))
            chart_files.write(out, self.source, self.folder / "Voices.ogg", (song_id, "s", tag, "2d"), events)
            return {path.stem: json.loads(path.read_text()) for path in out.iterdir()}

        flash, group = {"bar": 3, "name": "Flash", "values": [1]}, [[4000, [["Flash", "1", ""]]]]
        self.assertEqual(cooked(1096, "", flash)["events"]["song"]["events"], group)
        self.assertEqual(cooked(1144, "", flash)["s-easy"]["song"]["events"], group)
        inline = cooked(1174, "", flash)
        self.assertIn([4000, -1, "Flash", "1", ""], inline["s"]["song"]["notes"][2]["sectionNotes"])
        self.assertNotIn("events", inline)
        for song_id, tag, times in [(1063, "", (8000, 10000)), (1079, "garcello", (4500, 7000))]:
            record = cooked(song_id, tag, {"bar": 3, "bars": 1, "type": 2})["events"][0]
            self.assertEqual((record["startTime"], record["endTime"]), times)
        for wrong in [{"bar": 99, "name": "Late"}, {"bar": 3, "type": 2}]:
            self.assertRaisesRegex(CookError, "source.json", cooked, 1096, "", wrong)


def as_the_game_reads(song, sections):
    """The player's notes and the hazards among them, each as (ms, lane, hold)."""
    mine, hazards = set(), set()
    for section in sections:
        for ms, lane, hold, *kind in section["sectionNotes"]:
            players = {1034: lane > 3, 1055: lane < 4}.get(song.id, section["mustHitSection"] == (lane < 4))
            if lane > 3 and song.id in (1002, 1019, 1029, 1033, 1039, 1063):
                continue
            if players and kind != ["ShadowNote"]:
                mine.add((ms, lane % 4, hold))
            elif players or song.mode == "3d":
                hazards.add((ms, lane % 4, hold))
    return sorted(mine), sorted(hazards)


def runner_survives(mine, grey):
    """Searches every way of steering. A tick is 10 ms and a bit a tenth of a lane, which the runner crosses in one."""

    def around(lane, reach):
        return sum(1 << place for place in range(31) if abs(place - 10 * lane) <= reach)

    allowed = np.full(12000, 2**31 - 1)
    for ms, lane, _ in grey:
        allowed[int(ms - 170) // 10 : int(ms + 80) // 10 + 1] &= ~around(lane, 7)
    for ms, lane, hold in mine:
        allowed[int(ms - 110) // 10 : int(ms + hold if hold else ms - 80) // 10 + 1] &= around(lane, 2)
    reached = around(1.5, 1)
    for places in allowed.tolist():
        reached = (reached | reached << 1 | reached >> 1) & places
    return reached != 0


class Catalogue(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.songs = content.listed_songs(ROOT)
        cls.scores = {folder: scores.read(folder / "score.abc") for folder in {song.folder for song in cls.songs}}

    def sections(self, song, difficulty):
        score = self.scores[song.folder]
        return chart_files.sections(score, charts.derive(score, song.mode, difficulty), song.id, song.tag)

    def test_the_search_knows_a_trap(self):
        self.assertTrue(runner_survives([(5000, 0, 0), (6000, 2, 0)], [(5500, 1, 0)]))
        self.assertFalse(runner_survives([(5000, 0, 0), (5300, 2, 0)], [(5100, 1, 0)]))
        self.assertFalse(runner_survives([(5000, 0, 600)], [(5500, 0, 0)]))

    def test_one_finger_clears_every_chart(self):
        for song in self.songs:
            counts = []
            for difficulty, thinning in [("-easy", 350), ("", 250), ("-hard", 150)]:
                with self.subTest(song=song.name, mode=song.mode, difficulty=difficulty):
                    mine, hazards = as_the_game_reads(song, self.sections(song, difficulty))
                    counts.append(len(mine))
                    for (ms, _, hold), (next_ms, _, _) in zip(mine, mine[1:]):
                        self.assertGreaterEqual(next_ms - ms, thinning if song.mode == "3d" else 90)
                        self.assertTrue(hold == 0 or 150 < hold <= next_ms - ms - 150, ms)
                    self.assertEqual({lane for _, lane, _ in mine}, {0, 1, 2, 3})
                    if song.mode == "3d":
                        self.assertTrue(runner_survives(mine, hazards))
                    else:
                        self.assertFalse([a for a in mine for b in hazards if a[1] == b[1] and abs(a[0] - b[0]) < 350])
            self.assertTrue(30 < counts[0] < counts[1] < counts[2], (song.name, song.mode, counts))

    def test_songs_have_their_own_tempo_and_a_fitting_length(self):
        self.assertEqual(len({score.bpm for score in self.scores.values()}), len(self.scores))
        for folder, score in self.scores.items():
            least = 100 if folder.name == "nightshift" else 60
            self.assertTrue(least <= score.seconds(score.bars * scores.BAR) <= 110 - audio.TAIL, folder.name)

    def test_special_notes_reach_every_difficulty(self):
        songs = {song.id: song for song in self.songs if song.mode == "2d"}
        for difficulty in chart_files.SPEEDS:
            for song_id, mark in [(1144, "ShadowNote"), (1144, "GoldNote"), (1126, "GF Sing"), (1192, "GF Sing"),
                                  (1169, '"gfSection": true'), (1192, '"gfSection": true')]:  # fmt: skip
                self.assertIn(mark, json.dumps(self.sections(songs[song_id], difficulty)))
            self.assertTrue(any(len(section["sectionNotes"]) > 10 for section in self.sections(songs[1034], difficulty)))
