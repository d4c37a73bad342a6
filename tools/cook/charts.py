"""Derives a chart's notes from the singers' lines, such that one finger can clear it."""

import math
from dataclasses import dataclass

from score import BAR, OPPONENTS, PLAYERS

LANES = range(4)
PHRASE = 4 * BAR
HOLD_BEATS = 1.5  # a sung note this long becomes a hold
SHORTEST_HOLD = 200  # ms
# A block is touched from 150 ms before its time and a grey one burns until 60 ms after; the rest is time to steer.
ROAD_MARGIN = 480  # ms
# A shadow note in the hit zone blocks its lane's queue.
SHADOW_MARGIN = 400  # ms


@dataclass(frozen=True)
class Rules:
    beats: float  # least distance between notes
    gap: float  # the same in ms; in 3D no less than the game's own thinning, which then drops nothing
    opponent_gap: float  # ms; in 3D the road is wholly clear for a moment between grey blocks
    release: float  # ms from a hold's end to the next note
    lane_time: float  # ms that each lane crossed beyond the first needs


RULES = {
    ("2d", "-easy"): Rules(1, 450, 450, 300, 200),
    ("2d", ""): Rules(0.5, 195, 195, 200, 120),
    ("2d", "-hard"): Rules(0, 0, 0, 160, 90),
    ("3d", "-easy"): Rules(1, 490, 700, 350, 600),
    ("3d", ""): Rules(0.5, 251, 480, 300, 350),
    ("3d", "-hard"): Rules(0, 151, 340, 270, 280),
}


@dataclass
class Step:
    """A note of a chart."""

    voice: str
    beat: float
    pitch: int
    ms: float
    hold: float
    lane: int = 0
    kind: str = ""

    @property
    def bar(self):
        return int(self.beat // BAR)

    @property
    def mine(self):
        return self.voice not in OPPONENTS


def derive(score, mode, difficulty):
    rules = RULES[mode, difficulty]
    mine = _line(score, PLAYERS, rules, rules.gap)
    theirs = _line(score, OPPONENTS, rules, rules.opponent_gap)
    if mode == "3d":
        return mine + _out_of_the_way(theirs, mine, ROAD_MARGIN)
    beats = {voice: {note.beat for note in score.sung_by([voice])} for voice in ("gold", *OPPONENTS)}
    for step in mine:
        step.kind = "GF Sing" if step.voice == "bf2" else "GoldNote" if step.beat in beats["gold"] else ""
    for step in theirs:
        step.kind = "GF Sing" if all(step.beat in beats[voice] for voice in OPPONENTS) else ""
    shadows = _line(score, ["shadow"], rules, rules.gap)
    for step in shadows:
        step.kind, step.hold = "ShadowNote", 0
    return mine + theirs + _out_of_the_way(shadows, mine, SHADOW_MARGIN)


def _line(score, voices, rules, gap):
    """Thins one side's notes: the strongest claim their place first, the others fill in where there is room."""
    steps = []
    for note in sorted(score.sung_by(voices), key=_weakness):
        ms = round(score.seconds(note.beat) * 1000, 2)
        if all(ms != kept.ms and abs(ms - kept.ms) >= gap and abs(note.beat - kept.beat) >= rules.beats for kept in steps):
            hold = score.seconds(note.beat + note.length - 0.25) * 1000 - ms if note.length >= HOLD_BEATS else 0
            steps.append(Step(note.voice, note.beat, note.pitch, ms, hold))
    steps.sort(key=lambda step: step.ms)
    for step, next_ms in zip(steps, [step.ms for step in steps[1:]] + [math.inf]):
        hold = math.floor(min(step.hold, next_ms - step.ms - rules.release))
        step.hold = hold if hold >= SHORTEST_HOLD else 0
    _choose_lanes(steps, rules)
    return steps


def _weakness(note):
    metre = next((rank for rank, unit in enumerate((4, 2, 1, 0.5)) if note.beat % unit == 0), 4)
    return note.length < HOLD_BEATS, metre, -note.velocity


def _choose_lanes(steps, rules):
    """The cheapest way through the lanes: low notes left, high notes right, moving as the tune moves."""
    routes = [(0, [])]
    for before, step in zip([None, *steps], steps):
        phrase = [other.pitch for other in steps if other.beat // PHRASE == step.beat // PHRASE]
        height = sum((pitch < step.pitch) + (pitch == step.pitch) / 2 for pitch in phrase) / len(phrase)
        routes = [
            min(
                (cost + abs(lane + 0.5 - 4 * height) + (_move_cost(before, step, lane - way[-1], rules) if way else 0), way + [lane])
                for cost, way in routes
            )
            for lane in LANES
        ]
    for step, lane in zip(steps, min(routes)[1]):
        step.lane = lane


def _move_cost(before, step, move, rules):
    if abs(move) > 1 + (step.ms - before.ms - before.hold) / rules.lane_time:
        return math.inf
    rise = step.pitch - before.pitch
    if step.beat - before.beat > BAR or rise * move > 0 or rise == move == 0:
        return 0
    return 3 if rise * move < 0 else 2


def _out_of_the_way(hazards, mine, margin):
    """Moves each hazard off the lanes that the player uses or crosses around its time, or else leaves it out."""
    placed = []
    for hazard in hazards:
        used = [step.lane for step in mine if step.ms - margin < hazard.ms < step.ms + step.hold + margin]
        free = [lane for lane in LANES if not used or not min(used) <= lane <= max(used)]
        if free:
            hazard.lane = min(free, key=lambda lane: abs(lane - hazard.lane))
            placed.append(hazard)
    return placed
