#!/usr/bin/env python3
"""Fails when a file of src/ uses a layer above its own: by an include, a QML import, the path of a
scene, or a library that its folder links."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1] / "src"
# The client's layers in the order in which the build adds them, so that the two cannot drift.
CLIENT = re.search(r"foreach\(layer ([\w ]+)\)", (SOURCES / "CMakeLists.txt").read_text())
LAYERS = ["protocol", *CLIENT[1].split()]
MAY_USE = {layer: LAYERS[: rank + 1] for rank, layer in enumerate(LAYERS)}
MAY_USE["server"] = ["protocol", "server"]

# Each catches the name of the folder used; "..", a climb out of the folder, is never allowed.
SCENE = r'(?:"|qml/)Zidu/(\w+)\b'  # a scene, by its path in a module
CPP = [r'^\s*#\s*include\s*["<](\w+|\.\.)/', SCENE]
QML = [r"^\s*import\s+Zidu\.(\w+)", r'^\s*import\s+"(\.\.)/', SCENE]
CMAKE = [r"\bzidu_(\w+)\b"]  # a library that a folder links
# Comments, in C++, QML and CMake.
COMMENT = re.compile(r"^\s*(//|/?\*|#(?!\s*include))")


def uses(file):
    if file.name == "CMakeLists.txt":
        return CMAKE
    return {".h": CPP, ".cpp": CPP, ".qml": QML}.get(file.suffix, [])


def violations():
    for file in sorted(SOURCES.glob("*/**/*")):
        patterns = [re.compile(pattern) for pattern in uses(file)]
        if not patterns:
            continue
        where = file.relative_to(SOURCES.parent)
        layer = file.relative_to(SOURCES).parts[0]
        if layer not in MAY_USE:
            yield f"{where}: src/{layer} is in no layer"
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            if COMMENT.match(line):
                continue
            for pattern in patterns:
                for use in pattern.finditer(line):
                    used = use[1].lower()
                    if (used in MAY_USE or used == "..") and used not in MAY_USE[layer]:
                        yield f"{where}:{number}: {layer} may not use {used}"


if __name__ == "__main__":
    sys.exit("\n".join(violations()) or 0)
