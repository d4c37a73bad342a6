"""Cooks resources/, songs/ and site/ into the game's built-in resources and its static site."""

import argparse
import sys
from pathlib import Path

import content
from jobs import TOOL, CookError, Jobs


def main():
    parser = argparse.ArgumentParser(prog="cook", description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="gets resources/ and site/")
    parser.add_argument("--cache", type=Path, help="results of earlier cooks (default: OUT/cook-cache)")
    options = parser.parse_args()
    root = TOOL.parents[1]
    if options.out.resolve() == root:
        parser.error("--out would overwrite the sources")
    try:
        with Jobs(options.cache or options.out / "cook-cache") as jobs:
            faults = content.cook(jobs, root, options.out)
    except CookError as fault:
        faults = [fault]
    for fault in faults:
        print(f"cook: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
