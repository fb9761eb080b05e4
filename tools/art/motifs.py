"""Ornaments that several families share. Each is about 100 across and centred, unless it says."""

from palette import BRONZE, GILT, IVORY, PALE, POMEGRANATE, SABLE, SAFFRON
from svg import around, circle, line, mirrored, path, place, radial, star

SUITS = ("heart", "spades", "diamonds", "clubs")
HEART = "M0,46C-14,28 -48,8 -48,-18C-48,-48 -10,-54 0,-24C10,-54 48,-48 48,-18C48,8 14,28 0,46Z"
_SUIT_OUTLINES = {
    "heart": HEART,
    "spades": "M0,-50C14,-30 46,-14 46,11C46,36 14,41 5,21Q7,40 19,48H-19Q-7,40 -5,21"
    "C-14,41 -46,36 -46,11C-46,-14 -14,-30 0,-50Z",
    "diamonds": "M0,-50Q16,-22 40,0Q16,22 0,50Q-16,22 -40,0Q-16,-22 0,-50Z",
    "clubs": "M-15,-8A23,23 0 1 1 15,-8A23,23 0 1 1 5,23Q7,40 19,48H-19Q-7,40 -5,23"
    "A23,23 0 1 1 -15,-8Z",
}
BOTEH = (
    "M0,48C-44,48 -46,-6 -8,-22C8,-29 10,-40 -4,-48C34,-52 42,-10 36,14C32,36 18,48 0,48Z"
)
PETAL = "M0,-50Q20,-28 0,0Q-20,-28 0,-50Z"
CRESCENT = "M14,-46A48,48 0 1 0 46,14A36,36 0 0 1 14,-46Z"


def suit_colour(name):
    return POMEGRANATE if name in ("heart", "diamonds") else SABLE


def suit(name, x=0, y=0, size=100, angle=0, colour=None):
    return place(path(_SUIT_OUTLINES[name], colour or suit_colour(name)), x, y, size / 100, angle)


def glow(x, y, radius, colour, strength):
    return circle(x, y, radius, radial((colour, strength), (colour, strength * 0.35), (colour, 0)))


def spark(x, y, radius, colour=IVORY):
    return path(star(x, y, radius, 4, 0.26), colour)


def tile_star(outer, inner, eye):
    return path(star(0, 0, 50), outer) + path(star(0, 0, 29), inner) + circle(0, 0, 11, eye)


def flower(petal, eye, count=8):
    return around(path(PETAL, petal), count) + circle(0, 0, 12, eye)


def boteh(fill, trim):
    heart = place(flower(trim, fill, 6), -1, 16, 0.42)
    return path(BOTEH, fill, trim, 5) + heart + circle(18, -16, 4, trim)


def cypress(colour):
    """Stands on the origin."""
    return line("M0,0V-12", colour, 4) + path(
        "M4,-100C-2,-80 16,-52 14,-24Q12,-7 0,-7Q-12,-7 -14,-24C-15,-54 -8,-82 4,-100Z", colour
    )


def pomegranate():
    return (
        path("M-9,-30L-15,-50L-5,-43L0,-53L5,-43L15,-50L9,-30Z", "#A81436")
        + circle(0, 7, 42, radial("#FF5A66", POMEGRANATE, "#A81436", radius=0.6))
        + line("M-27,0Q-24,-16 -10,-21", "#FFC9D3", 6)
    )


def lantern():
    """Hangs from the origin."""
    glass = radial("#FFFBE0", "#FFB52A")
    body = (
        circle(0, -22, 7, None, SAFFRON, 4)
        + path("M-26,14Q-22,-4 0,-16Q22,-4 26,14ZM-22,92H22L0,116Z", GILT, BRONZE, 2)
        + path("M-26,14H26L38,48L20,92H-20L-38,48Z", glass, BRONZE, 4)
        + mirrored(line("M10,14L15,48L8,92M0,48H38", BRONZE, 3))
    )
    return place(glow(0, 50, 86, SAFFRON, 0.9) + body + circle(0, 119, 4, PALE), 0, 28)
