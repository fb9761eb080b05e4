#!/usr/bin/env python3
"""Runs qmllint over src/. The argument is the build folder."""

import json
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from check_layers import LAYERS

ROOT = Path(__file__).resolve().parents[1]
QMLLINT = "/usr/lib/qt6/bin/qmllint"


def base_classes(build):
    return {
        type["className"]: type["superClasses"][0]["name"]
        for file in build.glob("src/*/meta_types/*_metatypes.json")
        for header in json.loads(file.read_text() or "[]")
        for type in header["classes"]
        if type.get("superClasses")
    }


def mend(module, bases):
    """Qt 6.4 loses track of a class that is named without its namespace, as all of ours are."""

    def qualified(match):
        return f'{match[1]}"zidu::{match[2]}"' if match[2] in bases else match[0]

    def with_base(match):
        base = bases.get(match[1], "")
        return f'{match[0]}; prototype: "{base}"' if base in bases else match[0]

    for file in module.glob("*.qmltypes"):
        text = re.sub(r'name: "zidu::(\w+)"', with_base, file.read_text())
        file.write_text(re.sub(r'(type: )"(\w+)"', qualified, text))
    below = LAYERS[LAYERS.index("platform") : LAYERS.index(module.name.lower())]
    with open(module / "qmldir", "a") as qmldir:
        qmldir.writelines(f"depends Zidu.{layer.title()}\n" for layer in below)


def complaints(report):
    for file in report["files"]:
        path = Path(file["filename"])
        text = path.read_text(encoding="utf-8")
        for warning in file["warnings"]:
            message = warning["message"]
            subject = text[warning.get("charOffset", 0) :][: warning.get("length", 0)]
            # A delegate may use the ids of the file that declares it.
            if message == "Unqualified access" and re.search(rf"\bid: {subject}\b", text):
                continue
            if warning["type"] != "info":
                yield f"{path.relative_to(ROOT)}:{warning.get('line')}: {message} ({subject})"


def main():
    build = Path(sys.argv[1])
    bases = base_classes(build)
    with tempfile.TemporaryDirectory() as modules:
        shutil.copytree(build / "qml", modules, dirs_exist_ok=True)
        for module in Path(modules).glob("Zidu/*"):
            mend(module, bases)
        report = Path(modules) / "report.json"
        subprocess.run([QMLLINT, "-I", modules, "--json", report,
                        *sorted(ROOT.glob("src/**/*.qml"))])
        return "\n".join(complaints(json.loads(report.read_text()))) or 0


if __name__ == "__main__":
    sys.exit(main())
