#!/usr/bin/env python3
"""Writes assets/sounds. Each clip peaks alike; assets/config/SoundGroups.json sets its volume."""

import random
import struct
import sys
import wave
from pathlib import Path

sys.dont_write_bytecode = True

from effects import EFFECTS
from music import menu_music
from synth import RATE

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
PEAK = 0.9 * 32767


def write(name, sound):
    gain = PEAK / max(map(abs, sound))
    with wave.open(str(SOUNDS / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(sound)}h",
                                     *(round(sample * gain) for sample in sound)))


def main():
    SOUNDS.mkdir(exist_ok=True)
    for name, make in {"menu_music": menu_music, **EFFECTS}.items():
        random.seed(name)
        write(name, make())


if __name__ == "__main__":
    main()
