"""Puts cooked files where the game and the server read them."""

import filecmp
import os
import shutil
import zipfile

from jobs import files_under

ALREADY_COMPRESSED = (".ogg", ".ogv", ".png", ".jpg")


def write_archive(out, entries):
    """Job: "archive", a zip file whose bytes depend on nothing but the entries, so a download can always resume."""
    with zipfile.ZipFile(out / "archive", "w") as archive:
        for name, path in sorted(entries.items()):
            method = zipfile.ZIP_STORED if name.endswith(ALREADY_COMPRESSED) else zipfile.ZIP_DEFLATED
            archive.writestr(zipfile.ZipInfo(name), path.read_bytes(), method)


def install(files, folder):
    """Copies what differs. A running game sees each file whole, old or new."""
    for name, source in files.items():
        target = folder / name
        if target.is_file() and filecmp.cmp(source, target):
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        draft = target.with_name(f".{target.name}.{os.getpid()}")
        shutil.copy2(source, draft)
        draft.replace(target)


def remove_stale(files, build, tree):
    folder = build / tree
    for name, path in files_under(folder).items():
        if f"{tree}/{name}" not in files:
            path.unlink()
    for path in sorted(folder.rglob("*"), reverse=True):
        if path.is_dir() and not any(path.iterdir()):
            path.rmdir()
