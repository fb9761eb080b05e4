"""A few instruments. A sound is a list of samples; times are seconds and pitches hertz."""

import functools
import math
import random

RATE = 24000

# Cents above D. Shur's second degree, Ek, lies about a quarter tone below E.
DEGREES = {"D": 0, "Ek": 145, "F": 294, "G": 498, "A": 702, "Bb": 792, "C": 996}


def pitch(note):
    """`note` is a degree and its octave, which begins on D: "Ek4"."""
    return 293.66 * 2 ** (int(note[-1]) - 4 + DEGREES[note[:-1]] / 1200)


def mix(events, loop=None):
    """Sums (time, sound, gain) events. In a loop of that length, what rings past the end wraps."""
    placed = [(round(time * RATE), sound, gain) for time, sound, gain in events]
    count = round(loop * RATE) if loop else max(start + len(sound) for start, sound, _ in placed)
    out = [0.0] * count
    for start, sound, gain in placed:
        for index, sample in enumerate(sound, start):
            out[index % count] += sample * gain
    return out


def tone(frequency, decay, glide=0.0, attack=0.002):
    """A sine that dies away, beginning `glide` above its pitch."""
    out, phase = [], 0.0
    for index in range(int(decay * 6 * RATE)):
        time = index / RATE
        phase += math.tau * frequency * (1 + glide * math.exp(-time / 0.025)) / RATE
        out.append(math.sin(phase) * math.exp(-time / decay) * min(1, time / attack))
    return out


def rustle(seconds, first, last, peak=0.05):
    """Noise in a band that slides from `first` to `last`, loudest at `peak` of its length."""
    out, low, band, count = [], 0.0, 0.0, int(seconds * RATE)
    for index in range(count):
        along = index / count
        tuning = 2 * math.sin(math.pi * (first + (last - first) * along) / RATE)
        low += tuning * band
        band += tuning * (random.uniform(-1, 1) - low - 0.8 * band)
        out.append(band * (along / peak if along < peak else ((1 - along) / (1 - peak)) ** 3))
    return out


@functools.cache
def santur(note, ring=0.55):
    """A course of strings, never quite in tune with each other, under a light hammer."""
    events = [(0, rustle(0.012, 2600, 1800), 0.25)]
    for partial in range(1, 10):
        frequency = pitch(note) * partial * (1 + 0.0002 * partial**2)
        gain = abs(math.sin(partial * math.pi / 7.3)) / partial**1.25
        if frequency < RATE * 0.4:
            for detune, share in ((0.9988, 0.5), (1, 1), (1.0015, 0.4)):
                events.append((0, tone(frequency * detune, ring / partial**0.55), gain * share))
    return mix(events)


@functools.cache
def bell(frequency, ring=0.14):
    partials = ((1, 1), (2.76, 0.35), (5.4, 0.1))
    return mix(
        (0, tone(frequency * ratio, ring / ratio**0.5), gain)
        for ratio, gain in partials
        if frequency * ratio < RATE * 0.45
    )


def tom():
    """The tombak's deep stroke, in the middle of the skin."""
    return mix([(0, tone(98, 0.12, 0.45), 1), (0, tone(171, 0.05), 0.4),
                (0, rustle(0.03, 500, 300), 0.4)])


def bak():
    """Its bright stroke, on the rim."""
    return mix([(0, tone(520, 0.016, 0.2), 0.5), (0, rustle(0.05, 2200, 1400), 0.6)])


def hall(sound, loop=None):
    """The sound with the echoes of a tiled room."""
    soft = [(a + b + c) / 3 for a, b, c in zip(sound, sound[1:] + sound[:1], sound[2:] + sound[:2])]
    delays = (0.031, 0.047, 0.073, 0.109, 0.151, 0.199, 0.263, 0.337)
    echoes = [(delay, soft, 0.2 * (-0.8) ** order) for order, delay in enumerate(delays)]
    return mix([(0, sound, 1)] + echoes, loop)
