"""Writes a song's charts and stage events in the dialect, and to the place, that the game reads for that song."""

import json

import numpy as np

import audio
import charts
import score as scores
from jobs import CookError

SPEEDS = {"-easy": 1.0, "": 1.3, "-hard": 1.9}
DENSE = 10  # a section with more elements than this moves the camera, for the fixed-sides readers
PLAYER_SIDE = {1034: 4, 1055: 0}  # the songs whose reader fixes the player's first lane
RECORD_LIST_SONGS = {1033, 1063, 1066, 1067, 1074, 1075, 1076, 1079, 1082, 1083, 1084}
CHART_EVENT_SONGS = {1144, 1161, 1162, 1163, 1165, 1191, 1192, 1193}
FIRST_INLINE_SONG = 1172
LAST_ONE_SIDED_SONG = 1082
COUNTDOWN = 4000  # ms; numbered records count from its start
RECORD_SHIFTS = {"garcello": (3500, 3000)}  # ms that the reader adds to a record's start and end


def write(out, source, voices, song, events_file):
    """Job: the three charts and, where the reader wants it, "events.json". `song` is (id, name, tag, mode)."""
    song_id, name, tag, mode = song
    score = scores.read(source)
    sound = audio.decode(voices)
    place = _event_place(song_id, mode)
    events = _timed_events(events_file, score, "type" if place == "records" else "name") if events_file else []
    for difficulty, speed in SPEEDS.items():
        steps = charts.derive(score, mode, difficulty)
        check_steps(source, score, steps, sound)
        chart = {"song": score.title, "bpm": score.bpm, "speed": speed, "notes": sections(score, steps, song_id, tag)}
        if place == "chart":
            chart["events"] = _groups(events)
        elif place == "inline":
            for event in events:
                bar = min(int(event["ms"] / 1000 / score.seconds(scores.BAR)), score.bars - 1)
                chart["notes"][bar]["sectionNotes"].insert(0, [event["ms"], -1, *_triple(event)])
        _dump(out / f"{name}{difficulty}.json", {"song": chart})
    if place == "records":
        _dump(out / "events.json", [_record(event, tag) for event in events])
    elif place == "asset" and events:
        _dump(out / "events.json", {"song": {"events": _groups(events)}})


def check_steps(source, score, steps, voices):
    if not any(step.mine for step in steps):
        raise CookError(source, "the player never sings")
    if min(step.bar for step in steps) < 2:
        raise CookError(source, "the intro is shorter than two bars")
    sung = {round(score.seconds(note.beat) * 1000, 2) for note in score.sung_by(scores.SINGERS)}
    audible = np.abs(voices).max() / 30
    for step in steps:
        start = round(step.ms / 1000 * audio.RATE)
        if step.ms not in sung or np.abs(voices[start : start + audio.RATE // 20]).max(initial=0) <= audible:
            raise CookError(source, f"the note at {step.ms:.0f} ms (bar {step.bar + 1}) is not sung")


def sections(score, steps, song_id, tag):
    """One section a bar: the game finds a section by the number of the bar being played."""
    result = []
    for bar in range(score.bars):
        here = [step for step in steps if step.bar == bar]
        mine = [step for step in here if step.mine]
        theirs = [step for step in here if not step.mine]
        section = {"mustHitSection": any(step.kind != "ShadowNote" for step in mine)}
        if song_id in PLAYER_SIDE:
            side = PLAYER_SIDE[song_id]
            notes = _elements(mine, side) + _elements(theirs, 4 - side)
            # These readers count a repeated player note but skip it, so a thinned run still reads as dense.
            if mine and sum(note.beat // scores.BAR == bar for note in score.sung_by(scores.SINGERS)) > DENSE:
                notes = notes[:1] * (DENSE + 1 - len(notes)) + notes
        elif song_id <= LAST_ONE_SIDED_SONG and tag != "garcello":
            notes = _elements(mine or theirs, 0)
        else:
            side = 0 if section["mustHitSection"] else 4
            notes = sorted(_elements(mine, side) + _elements(theirs, 4 - side))
            # The flag would hand the player's notes to the second singer too.
            section["gfSection"] = not mine and any(step.voice == "opp2" for step in theirs)
        result.append(section | {"sectionNotes": notes})
    return result


def _elements(steps, first_lane):
    return [[step.ms, first_lane + step.lane, step.hold, *([step.kind] if step.kind else [])] for step in steps]


def _event_place(song_id, mode):
    if song_id in RECORD_LIST_SONGS:
        return "records"
    if song_id in CHART_EVENT_SONGS:
        return "chart"
    return "inline" if song_id >= FIRST_INLINE_SONG and mode == "2d" else "asset"


def _timed_events(path, score, needed):
    """One event for each of its times, in order, with "ms" and "endMs" worked out from "bar" and "bars"."""
    bar_ms = score.seconds(scores.BAR) * 1000
    events = []
    for event in json.loads(path.read_text()):
        if ("bar" in event) == ("ms" in event) or needed not in event:
            raise CookError(path, json.dumps(event), f'needs "{needed}" and either "bar" or "ms"')
        times = np.atleast_1d(event["ms"]) if "ms" in event else (np.atleast_1d(event["bar"]) - 1) * bar_ms
        for ms in times.tolist():
            if not 0 <= ms <= score.bars * bar_ms:
                raise CookError(path, json.dumps(event), f"lies outside the song's {score.bars} bars")
            end = {"endMs": ms + event["bars"] * bar_ms} if "bars" in event else {}
            events.append(event | {"ms": round(ms, 2)} | end)
    return sorted(events, key=lambda event: event["ms"])


def _triple(event):
    return [event["name"], *map(str, [*event.get("values", []), "", ""][:2])]


def _groups(events):
    return [[event["ms"], [_triple(event)]] for event in events]


def _record(event, tag):
    start_shift, end_shift = RECORD_SHIFTS.get(tag, (0, 0))
    return {
        "startTime": round(event["ms"] + COUNTDOWN - start_shift, 2),
        "endTime": round(event["endMs"] + COUNTDOWN - end_shift, 2) if "endMs" in event else "",
        "eventType": event["type"],
        **{key: event.get(key, "") for key in ("playerEnemy", "playerBF", "assetsName")},
    }


def _dump(path, document):
    path.write_text(json.dumps(document, separators=(",", ":")))
