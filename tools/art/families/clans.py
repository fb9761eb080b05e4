"""The clan badges: the Clan tab's gilt shield, each with its own field and emblem.

A clan stores its badge as the position in this list, so badges are only ever appended.
"""

from motifs import CRESCENT, boteh, cypress, flower, pomegranate, suit, tile_star
from palette import BRONZE, DEEP_TEAL, GILT, INK, IVORY, PALE, POMEGRANATE, SAFFRON, WINE
from svg import circle, document, linear, path, place, star

SHIELD = "M0,-48Q20,-34 41,-35Q46,26 0,49Q-46,26 -41,-35Q-20,-34 0,-48Z"


def shield(top, bottom, emblem):
    # The field sits inside the rim at 0.78, raised a little so that the rim looks even.
    field = place(path(SHIELD, linear(top, bottom)), 0, -1, 0.78)
    gloss = place(path("M0,-48Q20,-34 41,-35Q42,-14 40,-4Q0,-16 -40,-4Q-42,-14 -41,-35"
                       "Q-20,-34 0,-48Z", "#fff", opacity=0.14), 0, -1, 0.78)
    return path(SHIELD, GILT, INK, 4) + field + gloss + emblem


def star_eye():
    return path(star(0, -2, 21), IVORY) + circle(0, -2, 7, POMEGRANATE)


def crescent():
    return place(path(CRESCENT, PALE), -2, -2, 0.42) + path(star(10, -10, 7, 5, 0.5), PALE)


BADGES = (
    ("#F0445C", "#A81436", star_eye()),
    ("#3FE0D0", DEEP_TEAL, place(tile_star(SAFFRON, "#0E9CA6", IVORY), 0, -2, 0.46)),
    ("#4C7CEB", "#162F86", crescent()),
    ("#8A5CE0", "#3A1C7A", place(flower(PALE, POMEGRANATE), 0, -2, 0.44)),
    ("#2FB36E", "#0B5A3A", place(cypress(PALE), 0, 22, 0.44)),
    ("#FFD46A", "#E07F10", place(pomegranate(), 0, 0, 0.42)),
    ("#E0486A", WINE, place(boteh(PALE, BRONZE), 0, -2, 0.42)),
    ("#2A3C8C", INK, suit("spades", 0, -2, 40, colour=SAFFRON) + circle(0, -2, 3, IVORY)),
)


def pictures():
    for index, (top, bottom, emblem) in enumerate(BADGES):
        yield f"clans/badge_{index}", document(shield(top, bottom, emblem), (-52, -52, 104, 104))
