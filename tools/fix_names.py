#!/usr/bin/env python3
"""Renames the classes, functions and fields whose case breaks the naming rules of .clang-tidy,
with clang-tidy's own fixes over whole identifiers: every use that the compiler sees is renamed
together with the declaration, or none is.

A name is left as it is, and listed, when a rename could not reach all of its uses: one that QML or a
Q_PROPERTY spells too, one that a macro turns into text (a JSON reader that maps a field by its
name, so that the name is a stored key), one used inside a macro that clang-tidy will not rewrite,
one that a folder given with --keep uses. Such a name keeps its spelling under an
exception of .clang-tidy, or waits until that folder is free.

    scripts/build && tools/fix_names.py [-j N] [--keep FOLDER]... [--as OLD=NEW]... [FILE.cpp]...

Without files it checks every .cpp of src/, tests/, tools/ and bench/. Then build, format and
test: a use inside a template that is never instantiated is not seen, and shows as a build error."""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import yaml

ROOT = Path(__file__).resolve().parents[1]
FOLDERS = ("src", "tests", "tools", "bench")
HEADERS = "^" + re.escape(str(ROOT)) + "/(" + "|".join(FOLDERS) + ")/.*\\.h$"
MESSAGE = re.compile(r"invalid case style for ([a-z ]+) '([^']+)'")
# Macros that turn a name into text: the JSON key of a field, the name of a QML property.
SPELLING = re.compile(rb"\b(NLOHMANN_DEFINE_\w+|NLOHMANN_JSON_SERIALIZE_ENUM|ZIDU_PROPERTY|Q_PROPERTY|Q_ENUM|Q_FLAG)\s*\(")


def tidy(build, out, path):
    fixes = Path(out) / (path.replace("/", "_") + ".yaml")
    subprocess.run(
        ["clang-tidy-16", "--quiet", "--checks=-*,readability-identifier-naming",
         "--warnings-as-errors=", "--header-filter=" + HEADERS, "-p", build,
         "--export-fixes=" + str(fixes), path],
        cwd=ROOT, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return fixes


def collect(paths):
    """Each name by its declaration: the kind, the new spelling, every replacement, and whether
    some file saw a use that clang-tidy would not rewrite."""
    names = {}
    for fixes in paths:
        if not fixes.exists():
            continue
        for diagnostic in (yaml.safe_load(fixes.read_text()) or {}).get("Diagnostics") or []:
            message = diagnostic["DiagnosticMessage"]
            found = MESSAGE.search(message["Message"])
            if not found:
                continue
            key = (message["FilePath"], message["FileOffset"], found[2])
            name = names.setdefault(key, {"kind": found[1], "edits": set(), "whole": True})
            edits = message.get("Replacements") or []
            name["whole"] &= bool(edits)
            for edit in edits:
                name["edits"].add((edit["FilePath"], edit["Offset"], edit["Length"],
                                   edit["ReplacementText"]))
    return names


def entities(names):
    """Joins the names that share a replacement: one class or function seen first at its forward
    declaration by some files and at its definition by others. Each is renamed whole or not at all."""
    parent = {key: key for key in names}

    def root(key):
        while parent[key] != key:
            parent[key] = parent[parent[key]]
            key = parent[key]
        return key

    first = {}
    for key, name in names.items():
        for edit in name["edits"]:
            other = first.setdefault(edit[:2], key)
            parent[root(key)] = root(other)
    groups = defaultdict(list)
    for key in names:
        groups[root(key)].append(key)
    return list(groups.values())


def words(suffix, lines=lambda text: [text]):
    found = set()
    for folder in FOLDERS:
        for path in (ROOT / folder).rglob("*" + suffix):
            for line in lines(path.read_text(errors="replace")):
                found |= set(re.findall(r"\w+", line))
    return found


def outside_words():
    """The names that the compiler does not see used: QML reaches a class by its type name and a
    method by its name, and a Q_PROPERTY names its field or its reader and writer."""
    properties = words(".h", lambda text: (line for line in text.splitlines() if "Q_PROPERTY(" in line))
    return {"member": properties, "other": properties | words(".qml")}


def spelled_spans(path):
    """The byte ranges of the arguments of the macros that spell names as text, in one file."""
    data = Path(path).read_bytes()
    spans = []
    for call in SPELLING.finditer(data):
        depth, end = 0, call.end() - 1
        for end in range(call.end() - 1, len(data)):
            depth += {ord("("): 1, ord(")"): -1}.get(data[end], 0)
            if depth == 0:
                break
        spans.append((call.end(), end))
    return spans


def why_kept(key, name, words, keep, spans):
    if not name["whole"]:
        return "a use inside a macro"
    for path, offset, length, _ in name["edits"]:
        if path not in spans:
            spans[path] = spelled_spans(path) if Path(path).is_file() else []
        if any(start <= offset < end for start, end in spans[path]):
            return "spelled as text by a macro in " + os.path.relpath(path, ROOT)
        # A member pointer passed as a template argument is reported at the parameter's use.
        if Path(path).read_bytes()[offset:offset + length] != key[2].encode():
            return "a use elsewhere than its spelling in " + os.path.relpath(path, ROOT)
    if key[2] in words["member" if name["kind"].endswith("member") else "other"]:
        return "spelled in QML or a Q_PROPERTY"
    for path, *_ in name["edits"]:
        relative = os.path.relpath(path, ROOT)
        if relative.startswith("..") or relative.split("/")[0] not in FOLDERS:
            return "used outside the tree: " + path
        if any(relative == folder or relative.startswith(folder.rstrip("/") + "/")
               for folder in keep):
            return "used in " + relative
    return None


def apply(edits):
    by_file = defaultdict(set)
    for path, offset, length, text in edits:
        by_file[path].add((offset, length, text))
    for path, file_edits in by_file.items():
        data = Path(path).read_bytes()
        end = len(data) + 1
        for offset, length, text in sorted(file_edits, reverse=True):
            if offset + length > end:
                sys.exit(f"overlapping renames in {path} at byte {offset}")
            data = data[:offset] + text.encode() + data[offset + length:]
            end = offset
        Path(path).write_bytes(data)
    return len(by_file)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("-j", "--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--keep", action="append", default=[],
                        help="a folder whose files stay as they are, such as one being edited")
    parser.add_argument("--as", dest="spellings", action="append", default=[], metavar="OLD=NEW",
                        help="a name's new spelling where clang-tidy's would mislead or collide")
    parser.add_argument("files", nargs="*")
    options = parser.parse_args()
    build = str(ROOT / "build" / os.environ.get("ZIDU_PRESET", "release"))
    files = options.files or sorted(
        str(path.relative_to(ROOT)) for folder in FOLDERS for path in (ROOT / folder).rglob("*.cpp"))

    with tempfile.TemporaryDirectory() as out:
        with ThreadPoolExecutor(options.jobs) as pool:
            names = collect(pool.map(lambda path: tidy(build, out, path), files))

    spellings = dict(spelling.split("=", 1) for spelling in options.spellings)
    words = outside_words()
    edits, kept, renamed, spans = set(), [], 0, {}
    for group in sorted(entities(names)):
        key = group[0]
        reasons = (why_kept(each, names[each], words, options.keep, spans) for each in group)
        reason = next((reason for reason in reasons if reason), None)
        if reason:
            kept.append(f"{os.path.relpath(key[0], ROOT)}: {names[key]['kind']} {key[2]}: {reason}")
            continue
        renamed += 1
        for each in group:
            new = spellings.get(each[2])
            edits |= {edit[:3] + (new or edit[3],) for edit in names[each]["edits"]}
    changed = apply(edits)
    print("\n".join(kept))
    print(f"{renamed} names renamed in {changed} files; {len(kept)} kept")


if __name__ == "__main__":
    main()
