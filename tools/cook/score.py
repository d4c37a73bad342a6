"""Reads a score: an ABC lead sheet whose %% lines say who plays what (docs/content.md)."""

import math
import re
import tempfile
from dataclasses import dataclass, field, replace
from pathlib import Path

import mido

from jobs import CookError, run_tool

BAR = 4  # beats; the game's bar clock knows no other metre
TURN = 2 * BAR  # how long each singer of "opp/bf" keeps the tune
PLAYERS = ("bf", "bf2")
OPPONENTS = ("opp", "opp2")
SINGERS = (*PLAYERS, *OPPONENTS, "shadow")

# General MIDI key, and decibels against the kick.
DRUMS = {
    "kick": (36, 0), "rim": (37, -6), "snare": (38, 0), "clap": (39, -2), "snap": (40, -1),
    "hat": (42, -12), "pedal": (44, -12), "open": (46, -10), "crash": (49, -4), "ride": (51, -11), "bell": (53, -11),
    "floor": (43, -1), "tom": (47, -2), "hitom": (50, -3), "tamb": (54, -10), "cowbell": (56, -9),
    "bongo": (60, -7), "conga": (63, -6), "tumba": (64, -5), "agogo": (67, -12), "shaker": (70, -13),
    "guiro": (73, -11), "clave": (75, -9), "block": (76, -8), "triangle": (81, -13),
}  # fmt: skip
ACCENTS = {"X": 1.15, "o": 0.62}
CHORD_KINDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "dim": (0, 3, 6), "aug": (0, 4, 8), "sus": (0, 5, 7), "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "m7b5": (0, 3, 6, 10),
    "dim7": (0, 3, 6, 9), "9": (0, 4, 7, 10, 14), "m9": (0, 3, 7, 10, 14),
}  # fmt: skip


@dataclass(frozen=True)
class Note:
    voice: str
    beat: float
    length: float  # beats
    pitch: int
    velocity: int = 100


@dataclass
class Voice:
    program: tuple = (0,)  # General MIDI, from 0; several sound together
    level: float = -26  # LUFS while it plays
    octave: float = 0  # moves the tunes that it plays
    low: float = 55  # the lowest key of its chords and roots
    pan: float = 0  # -1 to 1
    gate: float = 0.9  # the sounding share of each note
    reverb: float = 0.35
    echo: float = 0  # gain of a repeat three sixteenths later


USUAL_VOICES = {
    "drums": Voice(level=-21, reverb=0.12),
    "bass": Voice(level=-22, low=33, reverb=0),
    "pad": Voice(level=-28, gate=1, reverb=0.6),
    **{name: Voice(level=-17.5, pan=0.15, gate=0.86, reverb=0.25) for name in PLAYERS},
    **{name: Voice(level=-18, pan=-0.15, gate=0.86, reverb=0.25) for name in OPPONENTS},
}


@dataclass(frozen=True)
class Chord:
    root: int
    steps: tuple

    def voiced(self, low):
        return sorted(int(low + (self.root + step - low) % 12) for step in self.steps)

    def under(self, pitch):
        """The nearest note of the chord that lies at least a third below."""
        return self.voiced(pitch - 14)[-1]


@dataclass
class Part:
    notes: list
    bars: list  # each bar's chords, which share it evenly

    def chord_at(self, beat):
        chords = self.bars[int(beat // BAR) % len(self.bars)]
        return chords[int(beat % BAR / BAR * len(chords))]


@dataclass
class Score:
    title: str = ""
    bpm: float = 120
    swing: tuple = (1, 0.5)  # the beats that a pair of swung notes takes, and the first one's share
    loop: bool = False
    voices: dict = field(default_factory=dict)
    notes: list = field(default_factory=list)
    bars: int = 0

    def seconds(self, beat):
        pair, share = self.swing
        whole, rest = divmod(beat / pair, 1)
        swung = rest * 2 * share if rest < 0.5 else share + (rest - 0.5) * 2 * (1 - share)
        return (whole + swung) * pair * 60 / self.bpm

    def sung_by(self, voices):
        return sorted((note for note in self.notes if note.voice in voices), key=lambda note: note.beat)


def to_midi(source, abc):
    """abc2midi carries on past a wrong note or a short bar; here those are errors. Voices may differ in length."""
    with tempfile.TemporaryDirectory() as folder:
        text, midi = Path(folder, "tune.abc"), Path(folder, "tune.mid")
        text.write_text(abc)
        log = run_tool(source, "abc2midi", text, "-o", midi).decode(errors="replace")
        complaint = re.search(r"^(?:Error|Warning).*? : (?!Track \d+ is)(?:Track \d+ )?(.*)", log, re.MULTILINE)
        if complaint or not midi.exists():
            raise CookError(source, complaint[1] if complaint else "holds no tune")
        return mido.MidiFile(midi)


def read(path):
    reader = _Reader(path)
    text = path.read_text().replace("\\\n", " ")
    for line in text.splitlines():
        try:
            reader.take(line.strip())
        except (KeyError, ValueError, TypeError, IndexError) as error:
            raise CookError(path, f'"{line}"', f"cannot use {error}") from None
    return reader.score


class _Reader:
    def __init__(self, path):
        self.path = path
        self.score = Score()
        self.fields = {}
        self.parts = {}
        self.grooves = {}

    def take(self, line):
        if line.startswith("%%"):
            directive, *words = line[2:].split()
            actions = {"voice": self.voice, "groove": self.groove, "play": self.play, "swing": self.swing, "loop": self.loop}
            actions[directive](*words)
        elif re.match("[A-Z]:", line):
            self.header(line[0], line[2:].strip())
        elif line and not line.startswith("%"):
            name, tune = re.fullmatch(r"(?:\[P:(\w+)\])?(.*)", line).groups()
            if not name:
                raise ValueError("a tune without [P:name]")
            self.parts[name] = self.part(name, tune.strip(" |"))

    def header(self, letter, value):
        self.fields[letter] = value
        if letter == "T":
            self.score.title = value
        elif letter == "Q":
            self.score.bpm = float(value.removeprefix("1/4="))
        elif letter == "M" and value != "4/4":
            raise ValueError("any metre but 4/4")

    def loop(self):
        self.score.loop = True

    def swing(self, note_value, share):
        self.score.swing = (8 / int(note_value), float(share))

    def voice(self, name, program, *options):
        settings = {key: float(value) for key, value in (option.split("=") for option in options)}
        programs = tuple(map(int, program.split("+")))
        self.score.voices[name] = replace(USUAL_VOICES.get(name, Voice()), program=programs, **settings)

    def groove(self, name, *words):
        patterns = self.grooves.setdefault(name, {})
        for word in words:
            voice, _, pattern = word.partition("=")
            patterns |= {voice: pattern} if pattern else self.grooves[word]

    def part(self, name, tune):
        bars = []
        for bar in tune.split("|"):
            bars.append([_chord(symbol) for symbol in re.findall('"(.*?)"', bar)] or bars[-1][-1:])
        # Between two bars of rest, so that neither end passes for an upbeat.
        bare = re.sub('".*?"', "", tune)
        abc = f"X:1\nT:{name}\nM:4/4\nL:{self.fields['L']}\nK:{self.fields['K']}\nZ|{bare}|Z|\n"
        midi = to_midi(f"{self.path}: part {name}", abc)
        notes, sounding, tick = [], {}, 0
        for message in mido.merge_tracks(midi.tracks):
            tick += message.time
            beat = round(tick / midi.ticks_per_beat * 24) / 24 - BAR
            if message.type == "note_on":
                sounding[message.note] = beat
            elif message.type == "note_off":
                start = sounding.pop(message.note)
                notes.append(Note("", start, beat - start, message.note, 104 if start % 1 == 0 else 96))
        return Part(notes, bars)

    def play(self, groove, name, *words):
        part = self.parts[name]
        shift = sum(int(word) for word in words if word[0] in "+-")
        notes = []
        for voice, pattern in self.grooves[groove].items():
            notes += self.accompany(voice, pattern, part)
        for word in words:
            if word[0] not in "+-":
                notes += self.perform(word, part)
        start = self.score.bars * BAR
        for note in notes:
            pitch = note.pitch + (0 if note.voice == "drums" else shift)
            self.score.notes.append(replace(note, beat=start + note.beat, pitch=pitch))
        self.score.bars += len(part.bars)

    def perform(self, word, part):
        """`bf` takes the tune, `opp/bf` take turns, `opp~` harmonises, `bf=B` sets part B against it."""
        cast, _, other = word.partition("=")
        voices = cast.removesuffix("~").split("/")
        for note in (self.parts[other] if other else part).notes:
            voice = voices[int(note.beat // TURN) % len(voices)]
            if cast.endswith("~"):
                note = replace(note, pitch=part.chord_at(note.beat).under(note.pitch), velocity=78)
            yield replace(note, voice=voice, pitch=note.pitch + round(12 * self.score.voices[voice].octave))

    def accompany(self, voice, pattern, part):
        settings = self.score.voices["drums" if voice in DRUMS else voice]
        for beat, length, sign in _strokes(pattern, part):
            accent = ACCENTS.get(sign, 1)
            if voice in DRUMS:
                yield Note("drums", beat, length, DRUMS[voice][0], round(100 * accent))
            else:
                for pitch in _pitches(sign, part, beat, int(settings.low)):
                    yield Note(voice, beat, length, pitch, round((100 if beat % 1 == 0 else 92) * accent))


def _chord(symbol):
    letter, accidental, kind = re.match("(.?)([#b]?)(.*)", symbol).groups()
    root = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}[letter] + {"": 0, "#": 1, "b": -1}[accidental]
    return Chord(root, CHORD_KINDS[kind])


def _strokes(pattern, part):
    """[beat, length, sign] of each stroke. A bar's signs share it evenly; "=" repeats the bar before."""
    bars = []
    for bar in pattern.split("|"):
        bars.append(bars[-1] if bar == "=" else bar)
    strokes = []
    for number in range(len(part.bars)):
        signs = bars[number % len(bars)]
        step = BAR / len(signs)
        for index, sign in enumerate(signs):
            beat = number * BAR + index * BAR / len(signs)
            if sign == "-" and part.chord_at(beat) == part.chord_at(strokes[-1][0]):
                strokes[-1][1] += step
            elif sign != ".":
                strokes.append([beat, step, strokes[-1][2] if sign == "-" else sign])
    return strokes


def _pitches(sign, part, beat, low):
    chord = part.chord_at(beat)
    voiced = chord.voiced(low)
    root = low + (chord.root - low) % 12
    if sign in "xXo":
        return voiced
    if sign in "abcdef":
        octave, index = divmod("abcdef".index(sign), len(voiced))
        return [voiced[index] + 12 * octave]
    if sign == "<":
        return [low + (part.chord_at(math.floor(beat) + 1).root - low) % 12 - 1]
    third, fifth, seventh = (*chord.steps, 10)[1:4]
    steps = {"1": [0], "3": [third], "5": [fifth], "6": [9], "7": [seventh], "8": [12], "v": [fifth - 12], "p": [0, fifth, 12]}
    return [root + step for step in steps[sign]]
