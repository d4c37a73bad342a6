"""Checks that a song's events name only what its stage has. The game passes over a missing piece without a word."""

import json
import re

from jobs import CookError

# What an event needs of the stage, as a list: "PATH" is a child, "PATH:STATE" a state of its controller, "ot=LOOK" an
# entry of that singer's swap table and "ot#N" a backdrop of its machine, by name or number. {0} and {1} are the values.
# Where the needs depend on the values, each key is a pattern for the first, or for "FIRST/SECOND".
NOTHING = ("Reactor Beep", "Screen Shake", "Add Camera Zoom", "Extra Cam Zoom", "Set Cam Zoom", "Cam lock in Who",
           "Cam lock in Voting Time", "HUD Fade", "HideUI", "Ocultar HUD", "DefeatEnd", "Finale End", "tuesdayblast")
ONLY_MASK = ("flash", "Flash Camera", "Flashes Camera", "Black flash", "Light", "BlackMaskScene", "Victory Darkness",
             "roadend", "Triggers Thalassophobia")
EVENTS_2D = dict.fromkeys(NOTHING, "") | dict.fromkeys(ONLY_MASK, "Mask") | {
    "Change Character": {"0|BF": "bf={1}", "1|[dD]ad": "ot={1}", "2|GF|gf": "gf={1}"},
    "Play Animation": {".*/(BF|bf)": "bf:{0}", ".*/[dD]ad": "ot:{0}", ".*/(2|GF|gf)": "gf:{0}", ".*/(3|Both)": ""},
    "Hide Hud": "Mask, Mask2",
    "Game Flash": "Canvas",
    "Image Flash": "Canvas/{0}",
    "Blammed Lights": "Mask, bg",
    "bye gf": "gf",
    "Lyrics": "Word",
    "Second Lyric Line": "Word2",
    "Clear Lyrics": "Word",
    "Fade Lyrics": "Word",
    "subtitules2": "Word",
    "Toogus Sax": "Toogus Sax",
    "Lights out": "Mask, bf=whitebf, ot=whitegreen",
    "Lights on": "Mask, bf=bfCar, ot=impostor3",
    "Lights on Ending": "Mask, bf=bf_mira_vent, ot=impostor3, gf=stereo_taken, ot:bwomp",
    "scream danger": "Mask, Mask1, bg",
    "unscream danger": "Mask, Mask1, bg",
    "Opponent Two": "ot1",
    "Both Opponents": "ot1",
    "Double Kill Events": {"darken": "Mask1, bg, ot1", "airship": "bg, ot1#1", "brighten": "Mask1, bg, ot1#0",
                           "gonnakill": "Mask, Mask1, Mask2, bg, bf=BF_Defeat_Nomal", "kill": ""},
    "Defeat Fade": "bg",
    "Defeat Retro": {"0": "bg", "1": "bg, ot=black, bf=BF_Defeat_Scared"},
    "pink toggle": "Mask, Canvas",
    "pink Black": "bg2, bg3",
    "pink End": "Mask1",
    "Finale Flashback Change": {"moog": "bg3, ot#0", "toog": "bg3, ot#1", "doog": "bg3, ot#2", "flash": "Mask, bg3"},
    "Finale Drop": {"0": "bg5", "1": ""},
    "Lights Down O2": "Mask, ot=meangus",
    "WTF O2": "Canvas/WTF, Canvas/bg",
    "WTFEND": "Canvas/WTF",
    "Turbulence Ending": "ot",
    "Show Victory Guy": {"jelqRight/show": "jelq, war", "jelqLeft/show": "jelq, jor", "jelq.*": "jelq", "war.*": "war", "jor": "jor"},
    "charles": "ot",
    "Ellie Drop": "ot1:Enter",
    "Ellie Boom": "Mask, Mask1:Enter",
    "Armed End": "gf, bf",
    "Identity Crisis line": "text1",
    "Identity Crisis Events": {"0": "bgblue", "1": "bgred", "2": "bgblack", "3": "bglou"},
    "Who Buzz": {"": "Mask", "[12]": "Mask{0}"},
    "DodgeEvent": {r"1|1\.5": "Mask, Canvas/space:dodge, bf:dodge, ot:attack"},
    "change_stage": {"memory": "Mask1, bg"},
    "bgremove": "Mask1, bg",
    "hudblack": "bg",
    "hudwhile": "bg",
    "badapplelol": "Mask2, bg",
    "badapplelolcc": {"a|b": "Mask1", "c": "Mask, Mask1"},
    "Schut Gun": {".*/": "ot:Shoot, bf:taunts", ".*/(fork|goblin|piss|cheese)": "ot:Shoot, bf:taunts, {1}"},
    "Stage Event": {"ending": "Mask1:boom, bsche"},
    "Cam Zoom Interval": {"4|0": "Mask, Mask1, Mask2"},
    "Triggers Alone": {"6": "ot=Beta_Luigi", "7|10": "ot1", "20": "Mask, ot=Beta_Luigi_Sit", "0": "Mask, Mask2"},
    "Triggers oh": {"1|10": "Mask2", "2": "Mask", "11": "Mask1", "3": "Mask3, Mask4", "4|5": "Canvas/anim", "12": "Canvas/Mask44"},
    "Triggers I Hate You": {"0": "Mask2", "1": "Mask3", "2": "Mask:start", "3": "Mask4:start", "5": "bf:Spin, Mask5",
                            "6": "ot:Luigi Falling", "10": ""},
    "Triggers Apparition": {"0|2|5": "ot", "1": "Mask, ot:Green Eye Loop"},
    "Triggers Dark Forest": {"3": "Mask, Mask1/Rain"},
    "BalckRain": "Mask, Mask1/Rain",
    "ChangeScene2": "Mask1, Mask2",
    "ChangeScene3": "Mask2, Mask3, ot=Coronation_Peach_GLITCH",
}
# A song's two modes share their events, and the road ignores most of them.
EVENTS_3D = dict.fromkeys(EVENTS_2D, "") | {
    "Change Character": {"1|[dD]ad": "ot={1}", ".*": ""},
    "Play Animation": {".*/([dD]ad|3)": "ot:{0}", ".*/Both": "ot:{0}, ot1:{0}", ".*": ""},
    "Lights out": "ot=whitegreen",
    "Lights on": "ot=impostor3",
    "Lights on Ending": "ot=impostor3, ot:bwomp",
    "Opponent Two": "ot1",
    "Both Opponents": "ot1",
    "Defeat Retro": {"1": "ot=black", ".*": ""},
    "Lights Down O2": "ot=meangus",
}
# Numbered records: {0} is "playerEnemy", {1} "playerBF" and {2} "assetsName". "@NAME" is an asset of the archive.
RECORDS_2D = {1: "ot={0}, bf={1}", 2: "Mask", 3: "ot={0}", 4: "", 6: "bg, ot#{2}", 7: "{2}", 8: "bf:{2}", 9: "ot:{2}",
              10: "", 11: "{1}", 12: ""}
RECORDS_3D = dict.fromkeys(RECORDS_2D, "") | {1: "ot={0}", 3: "ot={0}", 9: "ot:{2}"}
LOOK_SWAP_SONG = 1033
AFTER_LOOK = "@Assets/Textures/People/{scene}/{player2}/{%d}_assets-Generated.controller.anim.json"
LOOK_SWAP_RECORDS = {2: "vignette", 3: f"Mask, {AFTER_LOOK % 0}, {AFTER_LOOK % 1}"}

SWAP_TABLES = {"bf": ("bf", "PlayerFSM", "SelfContro"), "ot": ("ot", "DadFSM", "OtherEnemys"), "gf": ("ot", "DadFSM", "GFcontro")}
NO_LOOK = ("", "nobody", "nobf")
FIRST_SHORT_SUFFIX_SONG = 1085


class Stage:
    """A song's stage template with its includes expanded, as the game does it."""

    def __init__(self, song, sources, built_in):
        self.song, self.sources, self.built_in = song, sources, built_in
        self.root = self._expand(self._load(f"{song.scene}_{song.player2}.json"))

    def has(self, need):
        path, kind, name = re.fullmatch(r"([^@:=#]*)([@:=#]?)(.*)", need).groups()
        if kind == "@":
            return name in self.sources
        if kind == "=":
            return name in NO_LOOK or name in self._looks(path)
        piece = _find(self.root, path)
        if piece is None or not kind:
            return piece is not None
        if kind == "#":
            backdrops = piece.get("DadFSM", {}).get("BgGround", [])
            return int(name) < len(backdrops) if name.isdigit() else name in [path.rpartition("/")[2] for path in backdrops]
        controller = piece.get("Animator", {}).get("controller")
        return bool(controller) and any(name in layer["states"] for layer in self._load(f"{controller}.anim.json")["layers"])

    def _looks(self, singer):
        holder, machine, table = SWAP_TABLES[singer]
        suffix = 7 if singer == "gf" or self.song.id >= FIRST_SHORT_SUFFIX_SONG else 14
        return [path.rpartition("/")[2][:-suffix] for path in (_find(self.root, holder) or {}).get(machine, {}).get(table, [])]

    def _load(self, name):
        path = self.sources.get(name, self.built_in / name)
        try:
            return json.loads(path.read_text())
        except (OSError, ValueError) as error:
            raise CookError(self.song.folder, f'the stage needs "{name}"', error) from None

    def _expand(self, source):
        return self._merge(self._expand(self._load(source["include"] + ".json")) if "include" in source else {}, source)

    def _merge(self, piece, over):
        for key, value in over.items():
            if key == "children":
                piece[key] = piece.get(key, []) + [self._expand(child) for child in value]
            elif key not in ("include", "set"):
                piece[key] = (piece.get(key) or {}) | value if isinstance(value, dict) else value or {}
        for path, value in over.get("set", {}).items():
            target = _find(piece, path)
            if target is None:
                raise CookError(self.song.folder, f'the stage sets "{path}", which it lacks')
            self._merge(target, value)
        return piece


def check_events(path, events, stage):
    for event in events:
        needs = _needs(event, stage.song)
        if needs is None:
            raise CookError(path, json.dumps(event), "is no event that the game knows")
        for need in filter(None, needs.split(", ")):
            if not stage.has(need):
                raise CookError(path, json.dumps(event), f'needs "{need}", which the {stage.song.mode.upper()} stage lacks')


def _needs(event, song):
    if "type" in event:
        table = RECORDS_3D if song.mode == "3d" else LOOK_SWAP_RECORDS if song.id == LOOK_SWAP_SONG else RECORDS_2D
        values = [event.get(key, "") for key in ("playerEnemy", "playerBF", "assetsName")]
        needs = table.get(event["type"])
    else:
        values = [*event.get("values", []), "", ""]
        needs = (EVENTS_3D if song.mode == "3d" else EVENTS_2D).get(event.get("name"))
    if isinstance(needs, dict):
        given = f"{values[0]}/{values[1]}"
        needs = next((row for pattern, row in needs.items() if re.fullmatch(f"({pattern})(/.*)?", given)), None)
    return needs and needs.format(*values, **vars(song))


def _find(piece, path):
    for name in path.split("/"):
        piece = next((child for child in (piece or {}).get("children", []) if child.get("name") == name), None)
    return piece
