"""What is cooked from what: the built-in resources, each song's archives and the static site."""

import json
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import audio
import chart_files
import films
import output
import pictures
import singers
import stages
from jobs import CookError, files_under

SONG_LISTS = {"3d": "GameData/SongList.json", "2d": "GameData/SongList2D.json"}
ARCHIVE_FOLDERS = {"3d": "ZAV/ZAV3D/ZAV3D_v1.0.4_Resource", "2d": "ZAVS/ZAV3/2D"}
FONT = Path("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf")
ALIASES = "aliases.json"
TUTORIAL_ID = "1001"
BUILT_IN_SCENE = "scene1"


@dataclass
class Song:
    """One entry of one mode's song list."""

    id: int
    name: str
    scene: str
    player2: str
    tag: str
    mode: str
    folder: Path

    @property
    def built_in(self):
        return self.mode == "3d" and self.scene == BUILT_IN_SCENE

    @property
    def events_file(self):
        paths = (self.folder / name for name in (f"events{self.mode}.json", "events.json"))
        return next((path for path in paths if path.exists()), None)


def read_json(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError) as error:
        raise CookError(path, error) from None


def listed_songs(root):
    return [
        Song(int(row["id"]), row["song"], row["scene"], row["player2"], row["tag"], mode, root / "songs" / row["song"])
        for mode, song_list in SONG_LISTS.items()
        for row in read_json(root / "resources" / song_list)
        if row["id"] != TUTORIAL_ID
    ]


def cook_source(jobs, sources, cast):
    """Cooks one asset source, the built-in resources or an archive: {name: source} to {name: cooked file}."""
    sources = films.cook(jobs, sources)
    for name, path in sources.items():
        if name.endswith(".json"):
            read_json(path)
    sounds = {name: jobs.submit(audio.render_sound, path) for name, path in sources.items() if name.endswith(".abc")}
    aliases = read_json(sources[ALIASES]) if ALIASES in sources else {}
    rest = {name: path for name, path in sources.items() if name not in sounds and name != ALIASES}
    cooked = pictures.cook(jobs, rest | cast.sources, cast.aliases | aliases)
    return cooked | {name.removesuffix(".abc") + ".ogg": sound.result()["sound.ogg"] for name, sound in sounds.items()}


def built_in_resources(jobs, root):
    sources = files_under(root / "resources")
    sources = {name: path for name, path in sources.items() if not name.startswith(f"{singers.FOLDER}/")}
    sources[f"Fonts/{FONT.name}"] = FONT
    cast = singers.Cast(jobs, root).add_built_in(listed_songs(root))
    return {f"resources/{name}": path for name, path in cook_source(jobs, sources, cast).items()}


def static_site(jobs, root):
    return {f"site/{name}": path for name, path in films.cook(jobs, files_under(root / "site")).items()}


def archive(jobs, song, name, entries):
    return {f"site/{ARCHIVE_FOLDERS[song.mode]}/{name}": jobs.run(output.write_archive, entries)["archive"]}


def stage_archive(jobs, song):
    template = song.folder / f"stage{song.mode}.json"
    if song.built_in or not template.exists():
        return {}
    name = f"{song.scene}_{song.player2}"
    sources = {**files_under(song.folder / "stage"), f"{name}.json": template}
    root = song.folder.parents[1]
    cast = singers.Cast(jobs, root).add_song(song)
    stage = stages.Stage(song, sources | cast.sources, root / "resources")
    if song.events_file:
        stages.check_events(song.events_file, read_json(song.events_file), stage)
    return archive(jobs, song, name, cook_source(jobs, sources, cast))


def music_archive(jobs, song):
    score = song.folder / "score.abc"
    if not score.exists():
        raise CookError(score, "is missing")
    events = song.events_file
    if events:
        read_json(events)
    tracks = jobs.run(audio.render_song, score)
    files = tracks | jobs.run(chart_files.write, score, tracks["Voices.ogg"], (song.id, song.name, song.tag, song.mode), events)
    # The built-in song plays from the resources in both modes, but 2D still downloads its archives.
    if song.built_in:
        return {f"resources/Songs/{song.name}/{name}": path for name, path in files.items()}
    return archive(jobs, song, f"{song.scene}_{song.name}_music", files)


def cook(jobs, root, build):
    """Brings build/resources and build/site up to date and returns the faults found. A fault stops only its own step."""
    steps = [(built_in_resources, root), (static_site, root)]
    steps += [(step, song) for song in listed_songs(root) for step in (music_archive, stage_archive)]
    files, faults = {}, []
    with ThreadPoolExecutor(len(steps)) as threads:
        for result in [threads.submit(step, jobs, subject) for step, subject in steps]:
            try:
                files |= result.result()
            except CookError as fault:
                faults.append(str(fault))
    output.install(files, build)
    if not faults:
        for tree in ("resources", "site"):
            output.remove_stale(files, build, tree)
    return sorted(set(faults))
