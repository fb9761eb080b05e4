"""The 52 faces. A card's id is 13 x suit + rank - 1, with ranks from 2 to 14."""

from motifs import PETAL, SUITS, flower, suit, suit_colour
from palette import (
    BRONZE, IVORY, LAPIS, LEAF, PALE, POMEGRANATE, SABLE, SAFFRON, TEAL, TURQUOISE, VIOLET,
)
from playing_card import BOX, BRASS, SAND, ace, blank, both_indices, index
from svg import around, circle, document, line, mirrored, path, place, rect, scattered, star

SKIN = "#F5C396"
EDGE = (SABLE, 1.5)
PANEL = ("M-36,-128H78Q88,-128 88,-118V16H48Q36,16 36,28V128"
         "H-78Q-88,128 -88,118V-16H-48Q-36,-16 -36,-28Z")

# The robe and its trim.
LIVERY = {
    "heart": (POMEGRANATE, TEAL),
    "spades": (LAPIS, POMEGRANATE),
    "diamonds": ("#E8701A", VIOLET),
    "clubs": (LEAF, LAPIS),
}


def pip_card(rank, name):
    medallion = (
        path(star(0, 0, 72, 16, 0.92), SAND, BRASS, 2)
        + circle(0, 0, 43, IVORY, BRASS, 1.5)
        + around(suit(name, 0, -54, 15, colour="#C98A2A"), rank)
        + suit(name, size=62)
    )
    return blank() + both_indices(str(rank), name) + place(medallion, 2, 18)


def head(lips=POMEGRANATE):
    return (
        path("M-19,-72C-19,-96 19,-96 19,-72C20,-52 10,-42 0,-42S-20,-52 -19,-72Z", SKIN, *EDGE)
        + mirrored(circle(8, -68, 2.6, SABLE) + line("M4,-74Q9,-77 13,-74", SABLE, 1.8))
        + line("M0,-67L2,-61H-1", "#C0804E", 1.6)
        + path("M-6,-54Q0,-46 6,-54Z", lips)
    )


def torso(robe):
    return path("M-54,0Q-56,-32 -20,-40H20Q56,-32 54,0Z", robe, *EDGE)


def hand(x, y):
    return circle(x, y, 6.5, SKIN, *EDGE)


def king(robe, trim):
    beard = "M-19,-64Q-10,-55 0,-59Q10,-55 19,-64Q24,-34 0,-18Q-24,-34 -19,-64Z"
    return (
        torso(robe)
        + path("M-12,-40H12L8,0H-8Z", trim)
        + mirrored(path("M12,-40H22L38,-34L22,0H8Z", SAFFRON, *EDGE)
                   + path(star(41, -12, 7), IVORY))
        + mirrored(scattered(circle(0, 0, 8, SABLE), ((20, -72), (23, -60), (23, -48))))
        + head()
        + path(beard, SABLE)
        + path("M-7,-51Q0,-44 7,-51Z", IVORY)
        + path("M-16,-92Q0,-122 16,-92Z", robe)
        + path("M-22,-82L-27,-109L-12,-97L0,-116L12,-97L27,-109L22,-82Z", SAFFRON, *EDGE)
        + rect(-23, -88, 46, 8, 3, trim, *EDGE)
        + circle(0, -118, 4, TURQUOISE, *EDGE)
        + path("M51,-40V-102L56,-116L61,-102V-40Z", "#E4ECF8", *EDGE)
        + line("M44,-39H68M56,-39V-14", BRONZE, 5)
        + hand(56, -27)
    )


def queen(robe, trim):
    tresses = "#5A2410"
    return (
        path("M0,-100C40,-100 30,-60 44,-26H-44C-30,-60 -40,-100 0,-100Z", IVORY, BRASS, 1.5)
        + torso(robe)
        + path("M-8,-48H8L18,-38Q0,-8 -18,-38Z", SKIN, *EDGE)
        + line("M-21,-37Q0,-2 21,-37", trim, 5)
        + scattered(circle(0, 0, 2.2, IVORY), ((-8, -36), (-4, -32), (0, -30), (4, -32), (8, -36)))
        + mirrored(path("M12,-86Q34,-76 27,-52Q36,-28 24,-12Q16,-34 17,-56Z", tresses))
        + mirrored(place(flower(PALE, trim, 6), 41, -14, 0.17))
        + head()
        + mirrored(path("M-1,-86Q6,-76 21,-72Q26,-96 -1,-96Z", tresses)
                   + line("M10,-69L14,-71", SABLE, 1.4))
        + mirrored(circle(12, -59, 3.4, "#F0605E", opacity=0.45) + circle(20, -55, 3, SAFFRON))
        + scattered(path(PETAL, SAFFRON, SABLE, 2.5),
                    [(0, -84, 0.72 - abs(a) / 300, a) for a in (-52, 52, -26, 26, 0)])
        + line("M-18,-87Q0,-96 18,-87", trim, 5)
        + circle(0, -103, 3.6, TURQUOISE, *EDGE)
        + line("M52,-22Q62,-44 58,-70", LEAF, 3)
        + place(path(PETAL, LEAF), 58, -42, 0.44, 50)
        + place(around(circle(0, -7, 7, "#F0445C", *EDGE), 5) + circle(0, 0, 5, SAFFRON), 58, -78)
        + hand(53, -26)
    )


def jack(robe, trim):
    return (
        torso(robe)
        + line("M-26,-35L22,-3", SAFFRON, 9)
        + path("M-18,-42L0,-36L18,-42L13,-26L0,-34L-13,-26Z", IVORY, *EDGE)
        + mirrored(line("M40,-27L38,-4M48,-17V-4", trim, 3))
        + mirrored(path("M14,-84Q32,-70 25,-52Q18,-48 14,-56Z", "#8A4A1C", *EDGE))
        + head("#B8503E")
        + mirrored(line("M1,-57Q7,-59 11,-55", "#5A2410", 2.2))
        + place(path(PETAL, TURQUOISE, SABLE, 2), 8, -92, 0.76, 40)
        + path("M-22,-82C-30,-116 22,-118 22,-82Z", trim, *EDGE)
        + path("M-24,-78Q0,-86 24,-78V-87Q0,-96 -24,-87Z", SAFFRON, *EDGE)
        + line("M57,-8V-100", BRONZE, 4)
        + path("M57,-122L64,-104L57,-96L50,-104Z", "#E4ECF8", *EDGE)
        + path("M59,-94H82L74,-86L82,-78H59Z", robe, *EDGE)
        + hand(57, -27)
    )


def court_card(letter, figure, name):
    half = place(figure(*LIVERY[name]), 6) + index(letter, name)
    return (
        blank()
        + path(PANEL, "#FCE9B8", BRASS, 2)
        + around(half, 2)
        + rect(-62, -5, 124, 10, 5, SAFFRON, *EDGE)
        + path(star(0, 0, 16), IVORY, *EDGE)
        + circle(0, 0, 7, suit_colour(name))
    )


def pictures():
    for order, name in enumerate(SUITS):
        cards = [pip_card(rank, name) for rank in range(2, 11)]
        cards += [court_card(*court, name) for court in (("J", jack), ("Q", queen), ("K", king))]
        for number, card in enumerate(cards + [ace(name)], 13 * order + 1):
            yield f"cards/face_{number}", document(card, BOX)
