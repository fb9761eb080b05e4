"""The pictures of the level and the statistics."""

from motifs import suit
from palette import BRONZE, GILT, INK, IVORY, PALE
from svg import circle, document, path, place, rect, star


def level_star():
    return (
        path(star(0, 2, 49), INK, INK, 4)
        + path(star(0, 0, 48), GILT, BRONZE, 3)
        + circle(0, 0, 31, PALE, opacity=0.55)
    )


def cards():
    def card(name, x, angle):
        return place(rect(-27, -38, 54, 76, 8, IVORY, INK, 3) + suit(name, size=34), x, 0, angle=angle)

    return card("spades", -15, -14) + card("heart", 15, 12)


def pictures():
    for draw in (level_star, cards):
        yield f"progression/{draw.__name__}", document(draw(), (-52, -52, 104, 104))
