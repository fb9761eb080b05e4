#!/usr/bin/env python3
"""Draws assets/art and assets/clips.

Each module of families/ yields its `pictures()` as (key, SVG document), and may yield `clips()`
as (key, JSON document).
"""

import importlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parents[1] / "assets"


def write(name, text):
    target = ASSETS / name
    target.parent.mkdir(parents=True, exist_ok=True)
    if not target.exists() or target.read_text() != text:
        target.write_text(text)


def main():
    sys.dont_write_bytecode = True
    for source in sorted((HERE / "families").glob("*.py")):
        family = importlib.import_module(f"families.{source.stem}")
        for key, svg in family.pictures():
            write(f"art/{key}.svg", svg)
        for key, clip in getattr(family, "clips", list)():
            write(f"clips/{key}.json", clip)


if __name__ == "__main__":
    main()
