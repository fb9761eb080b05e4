"""What shows the player where to tap."""

from palette import INK, IVORY, TURQUOISE
from svg import document, linear, path, rect


def finger():
    hand = (
        "M-18,6V-38a8,8 0 0 1 16,0V-12a7,7 0 0 1 14,2a7,7 0 0 1 13,3a6.5,6.5 0 0 1 12,4"
        "V14Q37,28 28,36H-10Q-22,26 -35,6Q-30,-6 -18,6Z"
    )
    cuff = rect(-14, 34, 46, 13, 5, TURQUOISE, INK, 4)
    return path(hand, linear(IVORY, "#F7D9A8"), INK, 4) + cuff


def pictures():
    yield "ui/finger", document(finger(), (-52, -52, 104, 104))
