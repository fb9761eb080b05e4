#!/usr/bin/env python3
"""Draws assets/art. Each module of families/ yields its pictures as (key, SVG document)."""

import importlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ART = HERE.parents[1] / "assets" / "art"


def main():
    sys.dont_write_bytecode = True
    for source in sorted((HERE / "families").glob("*.py")):
        for key, svg in importlib.import_module(f"families.{source.stem}").pictures():
            target = ART / f"{key}.svg"
            target.parent.mkdir(parents=True, exist_ok=True)
            if not target.exists() or target.read_text() != svg:
                target.write_text(svg)


if __name__ == "__main__":
    main()
