"""The main menu's arch, and the lights and borders that dress other screens."""

import math

from motifs import SUITS, cypress, glow, lantern, spark, tile_star
from palette import BLACK, BRONZE, GILT, IVORY, LAPIS, PALE, POMEGRANATE, SAFFRON, TURQUOISE, WHITE
from playing_card import ace
from svg import (
    arch, circle, document, line, linear, mirrored, path, place, polar, polygon, radial, rect,
    scattered, stamp, star,
)

HALF_WIDTH, APEX, RISE, FOOT = 464, 66, 330, 860


def along_arch(pitch):
    """Evenly spaced points down the left side of the arch."""
    controls = (0, 0), (-0.4, 0.4), (-1, 0.36), (-1, 1)
    track = []
    for step in range(801):
        t = step / 800
        weights = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3
        x, y = (sum(w * point[axis] for w, point in zip(weights, controls)) for axis in (0, 1))
        track.append((x * HALF_WIDTH, APEX + y * RISE))
    track += [(-HALF_WIDTH, y) for y in range(APEX + RISE, FOOT)]
    run = 0
    for before, point in zip(track, track[1:]):
        run += math.dist(before, point)
        if run >= pitch:
            run -= pitch
            yield point


def garden():
    dome = "M196,700V660C160,620 214,596 232,560C250,596 304,620 268,660V700Z"
    return mirrored(
        path("M-1,860V720Q260,660 450,750V860Z", "#1668A8")
        + path(dome + "M150,740V690H312V740Z", "#1668A8")
        + place(cypress("#123380"), 346, 810, 1.7)
        + place(cypress("#0E2468"), 400, 810, 2.5)
        + rect(-1, 796, 451, 64, 0, "#0E2468")
    )


def menu_hero():
    outline = arch(-HALF_WIDTH, APEX, 2 * HALF_WIDTH, FOOT - APEX, RISE)
    spots = list(along_arch(33))
    tiles = scattered(place(tile_star(TURQUOISE, IVORY, LAPIS), scale=0.4), spots[1::2])
    tiles += scattered(path(star(0, 0, 8, 2, 1), SAFFRON), spots[::2])
    night = ((0, 160, 1.6), (110, 196, 0.9), (394, 410, 1.2), (344, 500, 0.8), (300, 250, 0.7))
    aces = "".join(
        place(ace(name), *polar(0, 954, 560, angle), 1.14, angle)
        for name, angle in zip(SUITS, (-22.5, -7.5, 7.5, 22.5))
    )
    return (
        path(outline, linear("#0A1446", "#1C44B0", "#2CC4C8"))
        + glow(0, 450, 400, "#8CF8E8", 0.5)
        + garden()
        + line(outline, BLACK, 84, opacity=0.22)
        + line(outline, GILT, 62)
        + line(outline, "#0A6478", 50)
        + mirrored(stamp(tiles + scattered(spark(0, 0, 10, PALE), night)))
        + path(star(0, APEX + 6, 42), GILT, BRONZE, 3)
        + path(star(0, APEX + 6, 23), POMEGRANATE)
        + mirrored(line("M456,0V40", "#C98A2A", 3) + place(lantern(), 456, 36, 0.86))
        + aces
    )


def frieze():
    beads = [(x, 16) for x in range(15, 1080, 30)]
    return (
        rect(0, 0, 1080, 32, 0, "#0B5F76")
        + path("".join(star(*bead, 8, 2, 1) for bead in beads[::2]), IVORY)
        + path("".join(star(*bead, 10, 2, 1) for bead in beads[1::2]), TURQUOISE)
        + rect(0, 0, 1080, 5, 0, SAFFRON)
        + rect(0, 27, 1080, 5, 0, "#E88A12")
    )


def rays():
    beams = "".join(
        polygon([(0, 0), polar(0, 0, 500, angle - 4.5), polar(0, 0, 500, angle + 4.5)])
        for angle in range(0, 360, 18)
    )
    light = radial(("#C8FFF4", 0.7), ("#4FD8FF", 0.24), ("#4FD8FF", 0), centre=(0, 0), radius=498)
    return path(beams, light)


def pictures():
    centred = (-50, -50, 100, 100)
    yield "ui/menu_hero", document(menu_hero(), (-540, 0, 1080, FOOT))
    yield "ui/frieze", document(frieze(), (0, 0, 1080, 32))
    yield "ui/rays", document(rays(), (-500, -500, 1000, 1000))
    yield "ui/glow", document(glow(0, 0, 50, "#FFF3C0", 0.95), centred)
    yield "ui/spark", document(spark(0, 0, 49) + circle(0, 0, 7, WHITE), centred)
