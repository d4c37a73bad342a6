"""Runs the cook's work in parallel and remembers every result under a digest of what went into it."""

import ast
import fcntl
import functools
import hashlib
import multiprocessing
import subprocess
import tempfile
from concurrent.futures import Future, ProcessPoolExecutor
from pathlib import Path

TOOL = Path(__file__).resolve().parent


class CookError(Exception):
    """A fault in the content, raised as CookError(file, what is wrong)."""

    def __str__(self):
        return ": ".join(map(str, self.args))


def run_tool(source, *command, stdin=None):
    """Runs a program on behalf of the file `source` and returns its output."""
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if done.returncode != 0:
        raise CookError(source, f"{command[0]} failed", (done.stderr or done.stdout).decode(errors="replace").strip())
    return done.stdout


def files_under(folder):
    """Every file below the folder, by its relative name."""
    return {path.relative_to(folder).as_posix(): path for path in sorted(folder.rglob("*")) if path.is_file()}


class Jobs:
    """A job is a module-level function `job(out, *args)` that writes files into the empty folder `out`.

    It runs in another process, and only when no cook has yet run the same code on the same arguments. These are
    paths (which count by name and content), plain values, and lists, tuples and dicts of them; a job reads no other
    file. Any thread may submit, and several cooks may share one cache.
    """

    def __init__(self, cache):
        self.cache = Path(cache).resolve()
        self.cache.mkdir(parents=True, exist_ok=True)
        self._pool = ProcessPoolExecutor(mp_context=multiprocessing.get_context("forkserver"))

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._pool.shutdown()

    def submit(self, job, *args):
        """A future of the job's files, as {relative name: path in the cache}."""
        key = repr((_code_digest(job.__module__), job.__name__, self._describe(args)))
        folder = self.cache / hashlib.sha256(key.encode()).hexdigest()[:32]
        if not folder.is_dir():
            return self._pool.submit(_work, folder, job, args)
        known = Future()
        known.set_result(files_under(folder))
        return known

    def run(self, job, *args):
        return self.submit(job, *args).result()

    def _describe(self, value):
        if isinstance(value, Path):
            if value.is_relative_to(self.cache):
                return value.relative_to(self.cache).as_posix()
            return value.name, hashlib.sha256(value.read_bytes()).hexdigest()
        if isinstance(value, dict):
            return {key: self._describe(item) for key, item in value.items()}
        if isinstance(value, (list, tuple)):
            return [self._describe(item) for item in value]
        return value


def _work(folder, job, args):
    with open(folder.with_suffix(".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not folder.is_dir():
            with tempfile.TemporaryDirectory(dir=folder.parent) as scratch:
                out = Path(scratch, "out")
                out.mkdir()
                job(out, *args)
                out.rename(folder)
    return files_under(folder)


@functools.cache
def _code_digest(module):
    """Covers a module of the cook and those it imports, so that editing one recooks only what it makes."""
    source = TOOL / f"{module}.py"
    if not source.exists() or module == __name__:
        return ""
    text = source.read_text()
    imported = []
    for node in ast.parse(text).body:
        if isinstance(node, ast.Import):
            imported += [alias.name for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            imported.append(node.module)
    return hashlib.sha256("".join([text, *map(_code_digest, imported)]).encode()).hexdigest()
