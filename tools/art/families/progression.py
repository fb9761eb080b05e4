"""The pictures of the level, the statistics and the tile pass."""

from clips import Layer, clip, still
from motifs import glow, spark, suit
from palette import (
    BRONZE, GILT, GLAZE, INK, IVORY, PALE, POMEGRANATE, SAFFRON, TURQUOISE, VIOLET, WINE,
)
from svg import circle, document, ellipse, line, linear, mirrored, path, place, rect, star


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


def plane():
    """The tile pass's plane, seen from above and flying up the track."""
    wing = "M6,-6L50,8Q54,10 52,16L6,12Z"
    tail = "M4,30L24,38Q26,40 24,44L4,42Z"
    body = "M0,-50C10,-50 12,-34 12,-14L10,34Q8,46 0,48Q-8,46 -10,34L-12,-14C-12,-34 -10,-50 0,-50Z"
    return (
        place(mirrored(path(wing, INK) + path(tail, INK)) + path(body, INK), 0, 6, opacity=0.3)
        + mirrored(path(wing, linear(TURQUOISE, "#0E9CA6"), INK, 3))
        + mirrored(line("M28,4L28,13", PALE, 3))
        + mirrored(path(tail, GLAZE, INK, 3))
        + path(body, linear(IVORY, "#F7EACB"), INK, 3)
        + path("M0,-46C7,-46 9,-36 9,-26L-9,-26C-9,-36 -7,-46 0,-46Z", GILT, BRONZE, 2)
        + ellipse(0, -14, 5, 8, linear("#5585F2", "#142A78"), INK, 2)
        + path(star(0, 14, 7), POMEGRANATE, WINE, 1.5)
    )


BOX = (-60, -60, 120, 120)
# The box's lid lifts on its hinge at the back left, lets its light out and shuts again.
LIFT = {0: 0, 0.3: 1, 0.55: 1, 0.75: 0, 1: 0}


def box():
    """A reward of several payouts: a chest whose lid lifts now and then."""
    body = (
        rect(-44, -6, 88, 54, 8, linear("#8A5AE0", VIOLET, "#3E1F80"), INK, 3)
        + rect(-44, 6, 88, 10, 2, GILT, BRONZE, 2)
        + rect(-9, -6, 18, 54, 2, GILT, BRONZE, 2)
        + path(star(0, 26, 9), POMEGRANATE, WINE, 1.5)
    )
    lid = (
        path("M-48,-4V-20Q-48,-34 -34,-34H34Q48,-34 48,-20V-4Z",
             linear("#A57BF0", "#7A4AD0"), INK, 3)
        + rect(-11, -34, 22, 30, 2, GILT, BRONZE, 2)
        + circle(0, -4, 6, PALE, BRONZE, 2)
    )
    light = glow(0, -12, 46, SAFFRON, 0.8) + spark(-18, -30, 9, PALE) + spark(20, -40, 7, IVORY)
    return [
        Layer(light, opacity={at: share for at, share in LIFT.items()}),
        Layer(
            body,
            Layer(lid, pivot=(-48, -4), rotation={at: -16 * share for at, share in LIFT.items()},
                  y={at: -6 * share for at, share in LIFT.items()}),
            pivot=(0, 48),
            scale={at: 1 + 0.04 * share for at, share in LIFT.items()},
        ),
    ]


def _box():
    return still(box(), BOX), *clip("progression/box", box(), BOX, 2.4)


def pictures():
    yield "progression/plane", document(plane(), (-56, -56, 112, 112))
    at_rest, _, layers = _box()
    yield "progression/box", at_rest
    yield from layers.items()
    for draw in (level_star, cards):
        yield f"progression/{draw.__name__}", document(draw(), (-52, -52, 104, 104))


def clips():
    yield "progression/box", _box()[1]
