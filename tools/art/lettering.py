"""The few letters and digits that pictures need, as pen strokes 40 high about the origin."""

from svg import line, place

_STROKES = {
    "0": "M0,-20C16,-20 16,20 0,20C-16,20 -16,-20 0,-20Z",
    "1": "M-8,-12L2,-20V20",
    "2": "M-12,-14C-4,-25 14,-21 11,-7Q9,2 -12,20H13",
    "3": "M-11,-16C4,-27 23,-7 -3,-1C26,1 10,28 -12,17",
    "4": "M7,20V-20L-14,10H15",
    "5": "M10,-20H-8L-10,-3C20,-10 19,29 -11,18",
    "6": "M9,-20C-18,-22 -17,20 0,20C24,20 11,-20 -12,3",
    "7": "M-13,-20H13L-4,20",
    "8": "M0,-2C-18,-8 -11,-20 0,-20S18,-8 0,-2C-20,5 -13,20 0,20S20,5 0,-2Z",
    "9": "M-9,20C18,22 17,-20 0,-20C-24,-20 -11,20 12,-3",
    "A": "M-15,20L0,-20L15,20M-10,9H10",
    "J": "M8,-20V8C8,24 -12,23 -12,10",
    "K": "M-11,-20V20M12,-20L-10,3M-2,-4L14,20",
    "P": "M-10,20V-20C20,-23 20,6 -10,4",
    "Q": "M0,-20C20,-20 20,18 0,18C-20,18 -20,-20 0,-20ZM3,9L15,23",
    "X": "M-12,-20L12,20M12,-20L-12,20",
    "Z": "M-13,-20H13L-13,20H13",
    "?": "M-11,-14C-2,-27 23,-15 4,-3Q-1,0 -1,6M-1,20v.1",
    "!": "M0,-20V5M0,20v.1",
}


def lettering(text, x, y, height, colour, weight=9, pitch=34):
    first = -pitch * (len(text) - 1) / 2
    letters = "".join(
        place(line(_STROKES[letter], colour, weight), first + pitch * index)
        for index, letter in enumerate(text)
    )
    return place(letters, x, y, height / 40)
