"""The menu's tune: santur and tombak in dastgah Shur, in six-eight."""

import random

from synth import bak, hall, mix, santur, tom

EIGHTH = 0.26
BAR = 6 * EIGHTH

# A bar is its bass note and six eighths: "-" lets a note ring and "~" rolls on it. The tune opens
# around the tonic, climbs to the fourth and the octave, and comes down again.
TUNE = """
    D3  C3  D4  Ek4 F4  ~   Ek4 | D3  D4  ~   ~   -   C3  D4
    C2  Ek4 F4  G4  F4  Ek4 F4  | D3  D4  ~   ~   -   -   -
    D3  F4  -   F4  G4  ~   F4  | G2  G4  A4  G4  F4  ~   Ek4
    C2  F4  Ek4 D4  Ek4 -   C3  | D3  D4  ~   ~   -   -   -
    G2  G4  -   G4  A4  Bb4 A4  | G2  G4  ~   ~   -   F4  G4
    F3  A4  Bb4 C4  Bb4 A4  Bb4 | G2  G4  ~   ~   -   -   -
    F3  C4  -   C4  D5  ~   C4  | G2  Bb4 C4  Bb4 A4  ~   G4
    F3  A4  Bb4 A4  G4  -   F4  | G2  G4  ~   ~   -   -   -
    G2  Bb4 A4  G4  A4  G4  F4  | C2  G4  F4  Ek4 F4  Ek4 D4
    C2  Ek4 -   F4  G4  ~   F4  | C2  Ek4 ~   ~   -   -   -
    D3  F4  G4  F4  Ek4 F4  Ek4 | G2  D4  Ek4 D4  C3  ~   ~
    C2  D4  Ek4 F4  Ek4 -   C3  | D3  D4  ~   ~   -   -   -
"""


def melody(eighths):
    note = None
    for beat, sign in enumerate(eighths):
        if sign == "~":
            for stroke in range(3):
                yield (beat + stroke / 3) * EIGHTH, santur(note, 0.25), random.uniform(0.2, 0.32)
        elif sign != "-":
            note = sign
            accent = 0.85 if beat % 3 == 0 else 0.6
            yield beat * EIGHTH + random.uniform(0, 0.008), santur(note), accent


def accompaniment(bass, closes_phrase):
    yield 0, santur(bass, 0.8), 0.5
    yield 3 * EIGHTH, santur(bass, 0.8), 0.25
    yield 0, tom(), 0.6
    yield 3 * EIGHTH, tom(), 0.3
    for beat in (1.5, 2, 4, 4.5, 5, 5.25, 5.5, 5.75) if closes_phrase else (1.5, 2, 4, 5):
        yield beat * EIGHTH, bak(), 0.3 if beat in (2, 4) else 0.15


def menu_music():
    bars = [bar.split() for row in TUNE.strip().splitlines() for bar in row.split("|")]
    events = [
        (number * BAR + time, sound, gain)
        for number, (bass, *eighths) in enumerate(bars)
        for time, sound, gain in (*melody(eighths), *accompaniment(bass, number % 4 == 3))
    ]
    length = len(bars) * BAR
    return hall(mix(events, length), length)
