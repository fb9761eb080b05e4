#!/usr/bin/env python3
"""Fails when a file of src/ or tools/ uses a layer above its own: by an include, a QML import, the
path of a scene, or a library that its folder links."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
SOURCES = ROOT / "src"
TOOLS = ROOT / "tools"
# The client's layers in the order in which the build adds them, so that the two cannot drift.
CLIENT = re.search(r"foreach\(layer ([\w ]+)\)", (SOURCES / "CMakeLists.txt").read_text())
LAYERS = ["protocol", *CLIENT[1].split()]
MAY_USE = {layer: LAYERS[: rank + 1] for rank, layer in enumerate(LAYERS)}

# The server's folders use one another as the libraries of its CMakeLists.txt link them: the room
# service and the store know no other folder, the backend knows the store, the cluster the rooms
# and the store. Its own files and net/ put them all together.
SERVER = {
    "server/store": [],
    "server/rooms": [],
    "server/backend": ["server/store"],
    "server/cluster": ["server/rooms", "server/store"],
}
# The headers that know no folder of the server, which every folder of it may use.
SERVER_SHARED = {
    "net/link.h",
    "net/allowance.h",
    "net/server_log.h",
    "net/network_thread.h",
    "cluster/database_clock.h",
}
MAY_USE["server/shared"] = ["server/shared"]
for folder, below in SERVER.items():
    MAY_USE[folder] = ["protocol", folder, *below, "server/shared"]
MAY_USE["server"] = ["protocol", "server", "server/net", *SERVER, "server/shared"]
MAY_USE["server/net"] = MAY_USE["server"]

# The tools are programs on top of the game and of the tests' harness, and none uses another. The
# referee judges the game's code, so it knows only the wire and the platform beneath the game.
MAY_USE["sim/referee"] = ["protocol", "platform", "sim/referee"]
MAY_USE["sim"] = [*LAYERS, "support", "sim", "sim/referee"]
MAY_USE["screens"] = [*LAYERS, "support", "screens"]
MAY_USE["catalog_image"] = [*LAYERS, "catalog_image"]
# The headers of the tests' harness, which the tools include; the tests themselves are not checked.
MAY_USE["support"] = []

# Each catches the path used; "..", a climb out of the folder, is never allowed.
SCENE = r'(?:"|qml/)Zidu/(\w+)\b'  # a scene, by its path in a module
CPP = [r'^\s*#\s*include\s*["<]((?:\w+/)+\w+\.\w+|\.\.)', SCENE]
QML = [r"^\s*import\s+Zidu\.(\w+)", r'^\s*import\s+"(\.\.)/', SCENE]
CMAKE = [r"\bzidu_(\w+)\b"]  # a library that a folder links
# Comments, in C++, QML and CMake.
COMMENT = re.compile(r"^\s*(//|/?\*|#(?!\s*include))")
# The longest known folder first, so that server/rooms/... is the server's rooms, not the server.
FOLDERS = sorted(MAY_USE, key=len, reverse=True)


def layer_of(path):
    """The layer of a path below src/ or tools/, or of a path as included; None for another's."""
    if path == "..":
        return path
    if path.startswith("server/") and path.removeprefix("server/") in SERVER_SHARED:
        return "server/shared"
    lowered = path.lower()
    return next((f for f in FOLDERS if lowered == f or lowered.startswith(f + "/")), None)


def uses(file):
    if file.name == "CMakeLists.txt":
        return CMAKE
    return {".h": CPP, ".cpp": CPP, ".qml": QML}.get(file.suffix, [])


def violations():
    for root in SOURCES, TOOLS:
        for file in sorted(root.glob("*/**/*")):
            patterns = [re.compile(pattern) for pattern in uses(file)]
            if not patterns:
                continue
            where = file.relative_to(ROOT)
            path = file.relative_to(root)
            layer = layer_of(path.as_posix())
            # A folder of the server's that is not named above is in none of its layers.
            if layer is None or layer == "server" and len(path.parts) > 2:
                yield f"{where}: {where.parent} is in no layer"
                continue
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                if COMMENT.match(line):
                    continue
                for pattern in patterns:
                    for use in pattern.finditer(line):
                        used = layer_of(use[1])
                        if used is not None and used not in MAY_USE[layer]:
                            yield f"{where}:{number}: {layer} may not use {used}"


if __name__ == "__main__":
    sys.exit("\n".join(violations()) or 0)
