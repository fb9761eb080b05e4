"""The blank card, 200 x 280 about its centre, and what every face has on it."""

from lettering import lettering
from motifs import suit, suit_colour
from palette import BLACK
from svg import around, circle, linear, path, place, rect, star

BOX = (-108, -148, 216, 296)
SAND = "#FBE6B0"
BRASS = "#DDAA48"


def blank():
    return (
        rect(-106, -141, 212, 288, 23, BLACK, opacity=0.12)
        + rect(-103, -141, 206, 285, 20, BLACK, opacity=0.18)
        + rect(-100, -140, 200, 280, 18, linear("#FFFEF8", "#F7EACB"), "#B9A57C", 1.5)
    )


def index(rank, name):
    """Stays within the 62 units that show in a full hand."""
    ink = suit_colour(name)
    if rank == "10":
        letters = lettering("1", -82, -104, 39, ink, 8.5) + lettering("0", -56, -104, 39, ink, 8.5)
    else:
        letters = lettering(rank, -69, -104, 42, ink)
    return letters + suit(name, -69, -50, 46)


def both_indices(rank, name):
    return index(rank, name) + place(place(index(rank, name), -28, -39, 0.72), angle=180)


def ace(name):
    medallion = (
        path(star(0, 0, 68), SAND, BRASS, 2)
        + path(star(0, 0, 59), None, BRASS, 1)
        + around(circle(0, -61, 2.6, suit_colour(name)), 8, 22.5)
    )
    return blank() + both_indices("A", name) + place(medallion + suit(name, size=76), 0, 14)
