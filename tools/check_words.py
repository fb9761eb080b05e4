#!/usr/bin/env python3
"""Fails when a file or a path of the tree names an outside product, service or maker that Zidu does
not use, or a word of an engine that it is not built on. Our own backend, room server, sandbox store,
test ads and save file stand where such names once stood, and the names would mislead.

The words are kept as digests, so that this file names none of them either. A stored key that still
carries one (a save file's key, a title data key, a product id that purchases hold) is allowed in the
files that read or write it, each listed below with the digest of its whole token."""

import hashlib
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]

# The first 16 hexadecimal digits of the SHA-256 of each word, lower case, by its length. Words of
# four letters or fewer are matched as whole words of an identifier; longer ones anywhere in one.
WORDS = {
    2: {"0dd654989d6ccf1e"},
    3: {"ea10df0dfdb39ab0", "de02099182c88975", "eca0e4b1b25ec836"},
    4: {"b389db1475dc52e4"},
    5: {"7b3dc8f6fd6ad3b3", "c8243ac15c86e875", "f0dd190c13c467ed", "1ad57467bd4d45b2"},
    6: {"3676a21349b76d62", "db44daf2e965f230", "e58257cb249906d2", "41d19d55d7da2dc9",
        "39e2cdfb43e5f19f", "9baa5e6ee20a86a7"},
    7: {"ac71e4119252258f", "caea0bea89c422ba"},
    8: {"618b8c8de24c7b03", "214cae017c0835a4", "61caf6e86dc16387"},
    10: {"6dc91c97cb7a6d61", "2b24639ee0961fd9", "5b63efa0bcc29d00", "f92da4f954c7e9e2"},
    11: {"a70703e6bdca2632", "77922707145cef3f", "6629ea642ce44c96", "c8eca56886a18697",
         "98007be0e16c5e30"},
    13: {"08d59d1de04b8ae0"},
    14: {"f4d68f8714510f91", "4e835b722d8e74af"},
    16: {"e44a5bda0d900a5c"},
}
SHORT = max(length for length in WORDS if length <= 4)

# Stored keys that keep their spelling: the digest of the whole token, lower case.
STORED = {
    # The save file's keys, its copy on the backend, and the kinds of persistence that the
    # economy's configuration names.
    "6f973b7806a3a72d", "1ea19b913b778a9d", "cf90d6f74d54ad8c", "5d8b36a4f9eb4369",
    "4471f5bf35963eb0",
    # Configuration assets, under the names that an --assets folder overrides, and keys in them.
    "338a7ca23eabd7f3", "23acbcaed3596325", "0d5db555dcd3b430", "09547d3053202ed9",
    "5f96768b1a63b91b",
    # A title data key.
    "59b46014778be0ad",
    # Product ids that purchases and receipts hold.
    "0f1be6f0c6ceb0b5", "2c7a2c2887a8bad1", "5ec99662772c8137", "3d3fa9421c68f73f",
    # The player id field of the legacy backend's calls, which its adapter and fake speak.
    "073d6cb045b3aab8",
}
# Stored keys that are a bare word of the list, allowed only in the files that read or write them:
# the session's key in the player's credentials, the save file's extension, the store that the
# house ads' configuration names, and the rating form's stored outcome.
SESSION, SAVE_FILE, STORE, RATED = ("3676a21349b76d62", "ea10df0dfdb39ab0", "e58257cb249906d2",
                                    "f92da4f954c7e9e2")
IN_FILES = {
    "src/backend/backend_credentials.h": {SESSION},
    "tests/backend/sign_in_test.cpp": {SESSION},
    "README.md": {SAVE_FILE},
    "src/economy/save/save_service.h": {SAVE_FILE},
    "src/backend/save_copy/save_copy_persistence.h": {SAVE_FILE},
    "tests/economy/economy_test.cpp": {SAVE_FILE},
    "tests/monetisation/store/store_online_test.cpp": {SAVE_FILE},
    "tools/screens/visits/menus.cpp": {SAVE_FILE},
    "assets/config/HouseAds.json": {STORE},
    "src/services/market/market_intent.h": {STORE},
    "tests/monetisation/ads/house_ad_service_test.cpp": {STORE},
    "src/services/rating/zidu_rate_us_script.cpp": {RATED},
    "tests/services/rating_test.cpp": {RATED},
}

SCANNED = ["src", "tests", "tools", "bench", "docs", "assets", "scripts", ".ci", "cmake",
           "packaging", "README.md", "CMakeLists.txt", "CMakePresets.json", ".clang-tidy"]
SUBWORD = re.compile(r"[A-Z]+[0-9]*(?=[A-Z][a-z])|[A-Z]?[a-z]+[0-9]*|[A-Z]+[0-9]*|[0-9]+")


def digest(text):
    return hashlib.sha256(text.encode()).hexdigest()[:16]


def names_a_word(token):
    joined = "".join(ch for ch in token.lower() if ch.isalnum())
    for length, digests in WORDS.items():
        if length <= SHORT:
            continue
        for start in range(len(joined) - length + 1):
            if digest(joined[start:start + length]) in digests:
                return True
    parts = [part.lower() for part in SUBWORD.findall(token)]
    candidates = parts + [a + b for a, b in zip(parts, parts[1:])]
    return any(len(c) <= SHORT and digest(c) in WORDS.get(len(c), ()) for c in candidates)


def main():
    listed = subprocess.run(["git", "ls-files", "--", *SCANNED], cwd=ROOT, check=True,
                            capture_output=True, text=True).stdout.split()
    me = Path(__file__).resolve().relative_to(ROOT).as_posix()
    verdicts = {}
    failures = []
    for path in listed:
        if path == me:
            continue
        allowed = STORED | IN_FILES.get(path, set())
        for token in set(re.findall(r"\w+", path)):
            if verdicts.setdefault(token, names_a_word(token)) and digest(token.lower()) not in allowed:
                failures.append(f"{path}: its path")
        try:
            text = (ROOT / path).read_text(encoding="utf-8")
        except (UnicodeDecodeError, FileNotFoundError):
            continue
        for number, line in enumerate(text.splitlines(), 1):
            for token in re.findall(r"\w+", line):
                if token not in verdicts:
                    verdicts[token] = names_a_word(token)
                if verdicts[token] and digest(token.lower()) not in allowed:
                    failures.append(f"{path}:{number}: {line.strip()[:100]}")
                    break
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        print(f"{len(failures)} lines name an outside product or engine; say what it is in Zidu",
              file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
