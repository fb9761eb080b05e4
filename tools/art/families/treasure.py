"""Boosters, and the heaps of coins and gems that the shop sells."""

from families.icons import coin, gem, trophy, xp
from lettering import lettering
from motifs import glow, spark
from palette import BRONZE, GILT, GLAZE, INK, IVORY, PALE, RUBY, SAFFRON, VIOLET, WINE
from svg import (
    circle, document, ellipse, line, linear, mirrored, path, place, polar, rect, scattered, star,
)

BOX = (-100, -100, 200, 200)


def double():
    pill = rect(-38, -23, 76, 46, 23, RUBY, IVORY, 4)
    return pill + lettering("X", -14, 4, 15, IVORY, 14) + lettering("2", 12, 0, 25, IVORY, 10)


def shield():
    face = path("M0,-40Q14,-30 31,-30V-6Q31,18 0,30Q-31,18 -31,-6V-30Q-14,-30 0,-40Z", RUBY, IVORY, 4)
    return face + line("M-13,-5L-3,6L14,-15", IVORY, 7)


def booster(kind, badge):
    """Experience is doubled; trophies are kept safe."""
    return (
        glow(0, -4, 96, "#BFE4FF", 0.6)
        + place(kind(), 0, -12, 1.45)
        + place(double() if kind is xp else shield(), 54, 66)
        + place(badge, -58, 60)
        + spark(70, -68, 17)
    )


def stopwatch(hours=None):
    dial = line("M0,-30V-38M-7,-39H7", SAFFRON, 7) + circle(0, 0, 30, IVORY, GILT, 7)
    if hours is None:
        return dial + line("M0,-17V0L12,8", INK, 6)
    x, y = polar(0, 0, 26, 60 * hours)
    run = path(f"M0,0V-26A26,26 0 {int(hours > 3)} 1 {x:.1f},{y:.1f}Z", "#8CF8E8")
    # The share of the dial says how long it lasts, in any language.
    hand = line(f"M0,0L{x * 0.85:.1f},{y * 0.85:.1f}", INK, 6) + circle(0, 0, 5, INK)
    return dial + run + hand


def heap(piece, rows, foot, scale):
    spots = [
        ((column - (count - 1) / 2) * scale * 72, foot - level * scale * 46, scale,
         (column * 37 + level * 19) % 30 - 15)
        for level, count in reversed(list(enumerate(rows)))
        for column in range(count)
    ]
    return scattered(piece, spots)


def pouch(piece, cloth):
    return (
        heap(piece, (3, 2), -40, 0.42)
        + path("M-30,-14L-50,-38Q0,-24 50,-38L30,-14C92,30 70,80 0,80S-92,30 -30,-14Z", cloth, INK,
               3)
        + line("M-32,-13Q0,-4 32,-13M20,-9L34,14", SAFFRON, 7)
        + place(piece, 0, 38, 0.52)
    )


def bowl(piece):
    return (
        heap(piece, (4, 3, 2, 1), 4, 0.48)
        + path("M-34,82L-22,62H22L34,82ZM-82,10H82C76,84 -76,84 -82,10Z", GLAZE, INK, 3)
        + rect(-86, 4, 172, 13, 6, GILT, BRONZE, 3)
        + path("".join(star(x, 40 - abs(x) / 8, 12) for x in (-44, 0, 44)), IVORY)
    )


def chest(piece, wood):
    return (
        path("M-72,10L-66,-56Q0,-84 66,-56L72,10Z", "#3A1420", GILT, 7)
        + heap(piece, (4, 3, 2), 2, 0.46)
        + rect(-76, 10, 152, 68, 9, wood, GILT, 7)
        + mirrored(rect(42, 10, 12, 68, 0, GILT))
        + path(star(0, 36, 21), GILT, BRONZE, 3)
        + line("M0,31V42", WINE, 7)
    )


def hoards(piece, cloth):
    spill = mirrored(scattered(piece, ((78, 58, 0.38, 14), (56, 78, 0.38, -10))))
    return (
        heap(piece, (2,), 24, 0.86),
        heap(piece, (3, 2, 1), 44, 0.68),
        pouch(piece, cloth),
        bowl(piece),
        chest(piece, linear("#A85A28", "#6E3214")),
        glow(0, -10, 90, PALE, 0.9) + chest(piece, cloth) + heap(piece, (5, 4, 3, 2, 1), 0, 0.42)
        + spill,
    )


def pictures():
    rise = line("M-16,2L0,-14L16,2M-16,22L0,6L16,22", "#7CF59A", 10)
    yield "items/booster_Xp", document(booster(xp, rise), BOX)
    yield "items/booster_Trophy", document(booster(trophy, rise), BOX)
    yield "items/booster_TrophyPerTime", document(booster(trophy, stopwatch()), BOX)
    for hours in (1, 2, 4):
        for kind in (xp, trophy):
            key = f"items/{kind.__name__}BoosterFor{hours}hour"
            yield key, document(booster(kind, stopwatch(hours)), BOX)
    for name, piece, cloth in (("coins", coin(), RUBY), ("gems", gem(), linear("#9470E8", VIOLET))):
        for size, hoard in enumerate(hoards(piece, cloth), 1):
            shadow = ellipse(0, 80, 76, 12, INK, opacity=0.35)
            glints = spark(-66, -52, 9 + size) + spark(72, -34, 6 + size)
            yield f"shop/{name}_{size}", document(shadow + hoard + glints, BOX)
    # Either may be what is missing.
    pair = place(coin(), -44, 6, 1.0) + place(gem(), 46, 8, 1.05)
    shadow = ellipse(0, 72, 92, 13, INK, opacity=0.35)
    yield "shop/coin_and_gem", document(shadow + pair + spark(-84, -52, 12) + spark(88, -44, 9), BOX)
