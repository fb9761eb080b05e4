"""What lies on the table beside the cards, and the ornaments of the result."""

import random

from palette import GILT, INK, IVORY, NIGHT, PALE, SAFFRON, TURQUOISE
from svg import (
    around,
    circle,
    document,
    line,
    linear,
    mirrored,
    path,
    place,
    polar,
    polygon,
    radial,
    rect,
    star,
)

CARD_SURROUND = (-40, -40, 280, 360)
FESTIVE = (SAFFRON, TURQUOISE, "#FF5A72", IVORY)


def card_outline(grow, *paint, **style):
    return rect(-grow, -grow, 200 + 2 * grow, 280 + 2 * grow, 18 + grow, *paint, **style)


def card_glow(colour):
    """Rings stand in for a blur, and leave the card itself uncovered."""
    rings = "".join(
        card_outline(grow, None, colour, 2, opacity=0.62 * (1 - grow / 30) ** 2)
        for grow in range(3, 29, 2)
    )
    return rings + card_outline(0, None, colour, 7)


def card_shadow():
    return "".join(card_outline(grow, INK, opacity=0.06) for grow in range(-12, 20, 4))


def sparkle(x, y, radius):
    return path(star(x, y, radius, tips=4, waist=0.24), "#FFFFFF")


def own_place():
    dashes = rect(4, 4, 172, 244, 18, None, PALE, 5, opacity=0.75)
    return rect(4, 4, 172, 244, 18, IVORY, opacity=0.08) + dashes.replace(
        "<rect", '<rect stroke-dasharray="16 15"'
    )


def halo():
    glow = radial((SAFFRON, 1), (SAFFRON, 1), (SAFFRON, 1), (SAFFRON, 0.75), (SAFFRON, 0))
    return circle(0, 0, 130, glow) + path(star(0, 0, 112, tips=16, waist=0.8), PALE, SAFFRON, 3)


def empty_seat():
    shoulders = "M-68,66Q-60,22 0,22Q60,22 68,66Q40,95 0,95Q-40,95 -68,66Z"
    return circle(0, 0, 100, NIGHT, GILT, 8) + circle(0, -24, 36, GILT) + path(shoulders, GILT)


def search_ring():
    return "".join(
        circle(*polar(0, 0, 124, 24 * step), 3 + 0.7 * step, TURQUOISE, opacity=(step + 1) / 12)
        for step in range(12)
    )


def ribbon(light, dark, fold):
    tail = "M400,70L515,96L474,166L510,250L340,226L350,150Z"
    band = "M-430,52Q0,-32 430,52L430,216Q0,132 -430,216Z"
    hem = "M-430,70Q0,-14 430,70M-430,198Q0,114 430,198"
    return (
        mirrored(path(tail, dark, INK, 5) + path("M430,216L340,226L344,198Z", fold, INK, 4))
        + place(path(band, INK, opacity=0.3), y=12)
        + path(band, linear(light, dark), INK, 5)
        + line(hem, SAFFRON, 4)
        + mirrored(path(star(352, 120, 26), GILT))
    )


def laurel():
    leaf = path("M0,0Q-24,-30 0,-66Q24,-30 0,0Z", linear("#6BF2E0", "#0E9CA6"), "#075C6C", 3)
    branch = line("M190,180Q282,60 242,-110", "#0E9CA6", 6) + place(leaf, 242, -108, 1, -12)
    for x, y, lean in ((208, 154, 30), (234, 102, 20), (251, 46, 10), (256, -10, 0),
                       (252, -62, -8)):
        branch += place(leaf, x, y, 1, lean + 36) + place(leaf, x, y, 0.9, lean - 40)
    return mirrored(branch)


def sunburst():
    fade = radial((PALE, 0.6), ("#8FD4FF", 0.24), ("#8FD4FF", 0), centre=(0, 0), radius=700)
    rays = "".join(
        polygon([(0, 0), polar(0, 0, 700, angle - 4.5), polar(0, 0, 700, angle + 4.5)])
        for angle in range(0, 360, 18)
    )
    return path(rays, fade) + circle(0, 0, 400, radial((PALE, 0.6), (PALE, 0.14), (PALE, 0)))


def confetti():
    chance = random.Random(7)
    drawing = ""
    for index in range(64):
        # The middle is left to the cup.
        x = 540 + chance.choice((-1, 1)) * chance.uniform(190, 520)
        colour = FESTIVE[index % len(FESTIVE)]
        piece = (
            rect(-10, -6, 20, 12, 2, colour),
            path(star(0, 0, 11), colour),
            line("M-16,0Q-8,-14 0,0T16,0", colour, 5),
        )[index % 3]
        drawing += place(piece, x, chance.uniform(20, 430), 1, chance.uniform(0, 360))
    return drawing


def firework():
    long = line("M0,-70V-150", SAFFRON, 7) + circle(0, -168, 7, IVORY)
    short = line("M0,-44V-100", "#FF5A72", 6) + circle(0, -120, 6, TURQUOISE)
    return around(long, 12) + around(short, 12, start=15)


def rule():
    return mirrored(line("M200,0H500", SAFFRON, 3, opacity=0.6) + path(star(170, 0, 14), SAFFRON))


def square(radius):
    return -radius, -radius, 2 * radius, 2 * radius


def pictures():
    for name, drawing, box in (
        ("card_shadow", card_shadow(), CARD_SURROUND),
        ("card_shade", card_outline(0, "#202E9C", opacity=0.35), CARD_SURROUND),
        ("card_picked", card_glow(TURQUOISE), CARD_SURROUND),
        ("card_winning", card_glow(SAFFRON) + sparkle(198, 2, 34), CARD_SURROUND),
        ("place", own_place(), (0, 0, 180, 252)),
        ("halo", halo(), square(130)),
        ("empty_seat", empty_seat(), square(150)),
        ("search_ring", search_ring(), square(150)),
        ("ribbon_red", ribbon("#F2455F", "#B5163A", "#5C0A22"), (-520, 0, 1040, 280)),
        ("ribbon_blue", ribbon("#4A66C8", "#24358C", NIGHT), (-520, 0, 1040, 280)),
        ("laurel", laurel(), (-310, -190, 620, 380)),
        ("sunburst", sunburst(), square(700)),
        ("confetti", confetti(), (0, 0, 1080, 660)),
        ("firework", firework(), square(180)),
        ("rule", rule(), (-504, -20, 1008, 40)),
    ):
        yield f"table/{name}", document(drawing, box)
