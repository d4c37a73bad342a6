"""The poses that every singer strikes, and the animation states made of them.

Lengths are sprite units, points are complex numbers with Y down, angles are degrees clockwise and the singer
looks to the right.
"""

import math
from dataclasses import dataclass, fields, replace


@dataclass(frozen=True)
class Pose:
    x: float = 0  # of the hips
    y: float = 0
    lean: float = 0
    stretch: float = 0  # below 0 a squash; the body keeps its area
    nod: float = 0  # the head's tilt on the body
    left_hand: complex = -0.55 + 0.72j  # from the shoulder, in arm lengths
    right_hand: complex = 0.72 + 0.2j
    left_foot: complex = 0j  # from where it stands
    right_foot: complex = 0j
    swing: float = 0  # -1 to 1: where loose parts are thrown
    energy: float = 0  # 0 to 1: how far parts flare, lift and swell
    voice: float = 1  # the mouth's size
    gaze: complex = 0.6 + 0j
    eyes: str = "open"
    mouth: str = "smile"
    hand: str = "fist"
    mood: str = "idle"  # what a drawing's data-when and data-unless ask about
    turn: int = 0  # steps of the parts that spin

    def toward(self, other, share):
        """The other pose's face on a body that has come `share` of the way; above 1 it overshoots."""
        moving = [field.name for field in fields(self) if field.type in (float, complex)]
        return replace(other, **{n: getattr(self, n) + (getattr(other, n) - getattr(self, n)) * share for n in moving})


REST = Pose()
LANES = {
    "left": Pose(
        x=-24, y=4, lean=-13, stretch=0.02, nod=-8, swing=1, energy=0.6,
        left_hand=-1.05 - 0.3j, right_hand=0.75 - 0.3j, hand="point", left_foot=-16, right_foot=4 - 14j,
        eyes="fierce", gaze=-1, mouth="ee", voice=1.05,
    ),
    "down": Pose(
        y=30, lean=2, stretch=-0.17, nod=4, energy=-0.4,
        left_hand=-0.85 + 0.45j, right_hand=0.85 + 0.25j, hand="open", left_foot=-24, right_foot=24,
        eyes="squeeze", gaze=1j, mouth="oo",
    ),
    "up": Pose(
        y=-22, lean=-2, stretch=0.11, nod=-7, energy=1,
        left_hand=-0.95 - 0.8j, right_hand=1 - 0.62j, hand="open", left_foot=6 - 4j, right_foot=-4 - 12j,
        eyes="happy", gaze=-1j, mouth="ah", voice=1.2,
    ),
    "right": Pose(
        x=24, y=5, lean=13, stretch=0.02, nod=8, swing=-1, energy=0.7,
        left_hand=-0.9 + 0.3j, right_hand=1.05 - 0.1j, left_foot=-22 - 26j, right_foot=18,
        gaze=1, mouth="oh", voice=1.15,
    ),
}
HEY = Pose(
    mood="hey", y=-16, lean=-6, stretch=0.05, nod=-8, swing=0.6, energy=1,
    left_hand=-0.95 - 0.8j, right_hand=1 - 0.4j, hand="point", right_foot=18 - 34j,
    eyes="wink", mouth="grin", voice=1.1,
)
FURY = Pose(
    mood="attack", x=14, y=8, lean=8, stretch=-0.04, nod=4, swing=-1, energy=1.2,
    left_hand=-0.9 - 0.5j, right_hand=1.2 - 0.3j, left_foot=-22, right_foot=22,
    eyes="fierce", gaze=1, mouth="ah", voice=1.35,
)
DODGE = Pose(
    mood="dodge", x=-36, y=14, lean=-19, stretch=-0.1, nod=-6, swing=1, energy=1,
    left_hand=-1 - 0.4j, right_hand=0.9 - 0.6j, hand="open", left_foot=-22, right_foot=-10j,
    eyes="wide", gaze=1, mouth="oo",
)
BOUNCE = 6  # pictures a beat


def _bounce(step, side=0):
    """Lands on the beat and floats up between two; loose parts follow a little later."""
    phase = step / BOUNCE
    low = (1 - math.sin(math.pi * phase)) ** 1.4 - 0.25
    late = math.cos(2 * math.pi * phase - 1.1)
    sway = side * math.cos(math.pi * phase)
    return replace(
        REST,
        x=9 * sway,
        y=13 * low,
        lean=2.5 * low + 6 * sway,
        stretch=-0.065 * low,
        nod=3.5 * late + 5 * sway,
        left_hand=REST.left_hand + late * (0.07 + 0.1j) + 0.25 * sway,
        right_hand=REST.right_hand + late * 0.2j + 0.25 * sway,
        swing=0.4 * late,
        energy=0.15 - 0.3 * late,
        turn=step,
    )


def _struck(name, pose, shares=(1.2, 0.9, 1.02)):
    return {f"{name}{index}": replace(REST.toward(pose, share), turn=2 * index) for index, share in enumerate(shares)}


def _missed(pose):
    limp = replace(REST.toward(pose, 0.7), left_hand=-0.9 - 0.3j, right_hand=0.6 + 0.7j, energy=-1)
    return replace(limp, eyes="dizzy", mouth="wobble", hand="open", mood="miss")


def pictures(mirrored):
    """Every picture that a state can ask for. A mirrored singer still leans towards its lane's side of the screen."""
    other_side = {"left": "right", "right": "left"} if mirrored else {}
    result = {f"idle{step}": _bounce(step) for step in range(BOUNCE)}
    result["blink"] = replace(_bounce(2), eyes="blink")
    for step in range(2 * BOUNCE):
        side, eyes = (1, "open") if step < BOUNCE else (-1, "happy")
        result[f"dance{step}"] = replace(_bounce(step % BOUNCE, side), eyes=eyes, turn=step)
    for lane in LANES:
        pose = replace(LANES[other_side.get(lane, lane)], mood=lane)
        result |= _struck(lane, pose)
        result |= _struck(f"{lane}Alt", replace(pose, eyes="wink", mouth="grin"), (1.2, 1))
        result |= _struck(f"{lane}Miss", _missed(pose), (1.25, 1))
    result |= _struck("hey", HEY, (1.2, 1)) | _struck("dodge", DODGE, (1.15, 1))
    return result | _struck("fury", FURY, (1.25, 0.7, 1))


def _once(name, order, length, then):
    return {"length": length, "next": then, "frames": [f"{name}{index}" for index in order]}


def _loop(frames, length):
    return {"length": round(length, 4), "loop": True, "frames": frames}


def layers(role, extras, tempo):
    """The controller's layers for a "player", an "opponent" or the "dj". The idle lasts one bar of four beats."""
    bar = 240 / tempo
    if role == "dj":
        dance = _loop([f"dance{step}" for step in range(2 * BOUNCE)] * 2, bar)
        return [{"default": "Idle", "states": {"Idle": dance, "hey": _once("hey", "011111", 0.6, "Idle")}}]

    prefix = "BF_NOTE_" if role == "player" else "Other_"
    idle = prefix + "Idle"
    beats = [f"idle{step}" for step in range(BOUNCE)] * 4
    beats[2 * BOUNCE + 2] = "blink"
    states = {idle: _loop(beats, bar), "hey": _once("hey", "011111", 0.6, idle)}
    alternate = {idle: states[idle]}
    for lane in LANES:
        state = prefix + lane.title()
        states[state] = _once(lane, "01222122", 0.42, idle)
        alternate[state] = _once(f"{lane}Alt", "011111", 0.42, idle)
        if role == "player":
            states[f"{state}_Miss"] = _once(f"{lane}Miss", "01011111", 0.45, idle)
    if role == "player":
        states |= {"BF_NOTE_Miss": states["BF_NOTE_Down_Miss"], "BF_dies": _loop(["downMiss0", "downMiss1"], 0.4)}
    special = {
        "dodge": _once("dodge", "011111", 0.55, idle),
        "attack": _once("fury", "1020202222", 0.6, idle),
        "mudaaa": _loop(["fury0", "fury1", "fury2", "fury1"], 0.24),
        "bwomp": _loop(["downMiss0"] + ["downMiss1"] * 3, 0.8),
    }
    states |= {name: special[name] for name in extras if name != "alternate"}
    second = [{"default": idle, "weight": 0, "states": alternate}] if "alternate" in extras else []
    return [{"default": idle, "states": states}, *second]
