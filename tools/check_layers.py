#!/usr/bin/env python3
"""Fails when a file of src/ includes or imports a layer above its own."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1] / "src"
LAYERS = "protocol platform shell economy services progression rooms table bots match app".split()
MAY_USE = {layer: LAYERS[: rank + 1] for rank, layer in enumerate(LAYERS)}
MAY_USE["server"] = ["protocol", "server"]
USE = re.compile(r'#include "(\w+|\.\.)/|import Zidu\.(\w+)')


def violations():
    for file in sorted(SOURCES.glob("*/**/*")):
        if file.suffix not in (".h", ".cpp", ".qml"):
            continue
        layer = file.relative_to(SOURCES).parts[0]
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            use = USE.match(line)
            if use and (used := use[use.lastindex].lower()) not in MAY_USE[layer]:
                yield f"{file.relative_to(SOURCES.parent)}:{number}: {layer} may not use {used}"


if __name__ == "__main__":
    sys.exit("\n".join(violations()) or 0)
