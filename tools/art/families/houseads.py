"""Posters of our other games for the house ads, 400 x 600, with x from -200 to 200."""

from motifs import CRESCENT, boteh, cypress, flower, glow, lantern, pomegranate, spark, tile_star
from palette import (
    BRONZE, DEEP_TEAL, GILT, GLAZE, INK, IVORY, LAPIS, LEAF, NIGHT, PALE, POMEGRANATE, RUBY,
    SAFFRON, TEAL, TURQUOISE, VIOLET, WHITE, WINE,
)
from svg import circle, document, line, linear, path, place, rect, scattered, star

SAND, CLAY = "#F5D9A0", "#A85A32"


def backdrop(*colours):
    return rect(-200, 0, 400, 600, 0, linear(*colours))


def stars(colour=PALE):
    spots = ((-150, 60), (-80, 120, 0.6), (30, 50, 0.8), (120, 100, 0.5), (160, 200, 0.7),
             (-170, 240, 0.5))
    return scattered(spark(0, 0, 10, colour), spots)


def dunes(colour, top):
    return path(f"M-200,{top}Q-80,{top - 60} 40,{top}T200,{top - 20}V600H-200Z", colour)


def anar_pop():
    fruits = ((-100, 380, 0.9), (0, 300, 1.3), (110, 400, 1.0), (-40, 470, 0.8), (70, 500, 0.7))
    seeds = scattered(circle(0, 0, 9, "#FF8590"), ((-140, 200), (140, 230), (-60, 150), (90, 160)))
    return backdrop("#FFE6C7", "#F7A08A") + seeds + scattered(pomegranate(), fruits)


def badbadak():
    kite = path("M0,-90L60,0L0,110L-60,0Z", RUBY, IVORY, 5) + line("M0,-90V110M-60,0H60", IVORY, 3)
    tail = line("M0,110Q-40,180 10,240T-20,360", WINE, 4)
    bows = scattered(path("M-12,-8L12,8M-12,8L12,-8", SAFFRON), ((2, 180), (-8, 260), (-16, 330)))
    return (backdrop("#7FD3F7", "#E6F7FF") + place(kite + tail + bows, 20, 150, 1.1, 12)
            + dunes(LEAF, 560))


def caravansary():
    camel = path("M-60,0Q-50,-40 -20,-40Q0,-80 20,-40Q40,-60 50,-30L70,-50L80,-40L60,0V40H50V5"
                 "H-40V40H-50Z", CLAY)
    return (backdrop(NIGHT, VIOLET, "#F59414") + stars() + glow(100, 200, 120, PALE, 0.6)
            + circle(100, 200, 40, PALE) + dunes(SAND, 470) + scattered(camel, (
                (-80, 470, 0.9), (40, 500, 0.7))))


def setareh_sail():
    boat = (path("M-90,0H90L60,40H-60Z", BRONZE) + path("M0,-200V0", INK)
            + path("M6,-190Q90,-100 6,-10Z", IVORY) + path("M-6,-170Q-70,-90 -6,-20Z", PALE))
    waves = scattered(line("M-40,0Q-20,-12 0,0T40,0", WHITE, 4, opacity=0.7),
                      ((-120, 500), (60, 530), (140, 480), (-40, 560)))
    return (backdrop(INK, LAPIS, TEAL) + stars() + place(path(star(0, 0, 40), SAFFRON), -110, 110)
            + rect(-200, 460, 400, 140, 0, GLAZE) + place(boat, 0, 460) + waves)


def chaikhaneh():
    glass = (path("M-40,-120Q-30,-40 -36,0H36Q30,-40 40,-120Z", "#C8461E", PALE, 5)
             + line("M-60,6H60", IVORY, 8))
    steam = scattered(line("M0,0Q-20,-40 0,-80T0,-160", IVORY, 5, opacity=0.6),
                      ((-20, 240), (20, 220)))
    return (backdrop(WINE, "#A8324A") + scattered(boteh(SAFFRON, PALE), ((-140, 100, 0.6),
            (140, 520, 0.6))) + place(glass, 0, 400, 1.4) + steam)


def kavir_rally():
    car = (path("M-90,0V-30L-50,-40L-20,-70H40L70,-40L100,-30V0Z", POMEGRANATE, INK, 4)
           + circle(-50, 0, 22, INK) + circle(60, 0, 22, INK))
    dust = scattered(circle(0, 0, 26, SAND, opacity=0.7), ((-150, 440), (-180, 420), (-130, 410)))
    return (backdrop("#FFB35C", "#FFE6A8") + circle(90, 160, 70, "#FFF1C2") + dunes(SAND, 380)
            + dunes(CLAY, 520) + dust + place(car, 20, 460))


def bazaar_blocks():
    colours = (TURQUOISE, SAFFRON, POMEGRANATE, VIOLET, LEAF, TEAL)
    tiles = "".join(rect(-150 + 75 * (i % 4), 200 + 75 * (i // 4), 70, 70, 12, colours[i % 6],
                         IVORY, 3) for i in range(16))
    return backdrop(DEEP_TEAL, INK) + tiles + place(tile_star(GILT, LAPIS, PALE), 0, 110, 1.2)


def golzar_words():
    garden = scattered(flower(POMEGRANATE, SAFFRON), ((-120, 420, 0.7), (0, 380, 0.9),
                                                      (120, 440, 0.6)))
    letters = "".join(rect(-150 + 80 * i, 150, 66, 66, 10, IVORY, BRONZE, 3) for i in range(4))
    return (backdrop("#BFF0D4", LEAF) + letters + garden
            + scattered(cypress(DEEP_TEAL), ((-170, 600, 1.6), (170, 600, 1.6))))


def mahtab_chess():
    squares = "".join(rect(-160 + 40 * (i % 8), 300 + 40 * (i // 8), 40, 40, 0,
                           IVORY if (i + i // 8) % 2 == 0 else LAPIS) for i in range(48))
    king = (path("M-30,0H30L20,-20L24,-90H-24L-20,-20Z", INK, PALE, 4)
            + path("M-6,-120H6V-108H18V-96H6V-90H-6V-96H-18V-108H-6Z", PALE))
    return (backdrop(INK, NIGHT) + stars() + place(path(CRESCENT, PALE), 110, 110, 0.9)
            + squares + place(king, 0, 300, 1.3))


def fanus_puzzle():
    return (backdrop(NIGHT, VIOLET) + stars(SAFFRON)
            + scattered(lantern(), ((-110, 40, 0.9), (0, 0, 1.4), (110, 60, 0.8)))
            + scattered(path(star(0, 0, 26, 6, 0.55), GILT), ((-120, 480), (0, 520), (120, 470))))


GAMES = (anar_pop, badbadak, caravansary, setareh_sail, chaikhaneh, kavir_rally, bazaar_blocks,
         golzar_words, mahtab_chess, fanus_puzzle)


def pictures():
    for draw in GAMES:
        yield f"houseads/{draw.__name__}", document(draw(), (-200, 0, 400, 600))
