"""The places where matches are played, 400 x 300, with x from -200 to 200 and the ground at 240."""

from motifs import CRESCENT, PETAL, cypress, flower, glow, lantern, spark
from palette import (
    DEEP_TEAL, GILT, GLAZE, INK, IVORY, LAPIS, LEAF, NIGHT, PALE, POMEGRANATE, SAFFRON, TEAL,
    TURQUOISE, WHITE, WINE,
)
from svg import arch, circle, document, line, linear, mirrored, path, place, rect, scattered, star

BRICK, SAND, CLAY = "#D9A05A", "#F5D9A0", "#A85A32"
LIT = linear(PALE, "#F59414")


def sky(*colours):
    return rect(-200, 0, 400, 300, 0, linear(*colours))


def sun(x, y, colour="#FFF6CC"):
    return glow(x, y, min(y, 200 - abs(x)), colour, 0.8) + circle(x, y, 22, colour)


def night():
    stars = ((-160, 34), (-96, 62, 0.6), (-56, 24, 0.7), (70, 30, 0.6), (176, 88, 0.7))
    return scattered(spark(0, 0, 8, PALE), stars) + place(path(CRESCENT, PALE), 140, 44, 0.4)


def clouds(*spots):
    return scattered(path("M-36,0a12,12 0 0 1 14,-16a20,20 0 0 1 38,-2a14,14 0 0 1 22,18Z", WHITE,
                          opacity=0.8), spots)


def ground(*colours, top=240):
    return rect(-200, top, 400, 300 - top, 0, linear(*colours))


def arcade(xs, y, width, height, fill):
    return path("".join(arch(x - width / 2, y, width, height, width / 2) for x in xs), fill)


def ripples(colour, *spots):
    return scattered(line("M-18,0H18M-6,7H26", colour, 2.5, opacity=0.6), spots)


def pool():
    return path("M-40,242H40L90,300H-90Z", GLAZE, IVORY, 4) + ripples(WHITE, (-16, 262), (14, 282))


def tea_house():
    pot = (
        mirrored(line("M30,166Q54,168 42,196", SAFFRON, 5))
        + path("M-26,150H26C52,190 20,214 10,224L26,242H-26L-10,224C-20,214 -52,190 -26,150Z", GILT,
               CLAY, 2)
        + line("M14,134Q30,132 34,120M-16,124Q-34,130 -16,142", IVORY, 5)
        + circle(0, 132, 19, IVORY)
        + circle(0, 112, 4, POMEGRANATE)
        + scattered(flower(POMEGRANATE, SAFFRON), ((0, 132, 0.2), (0, 184, 0.3)))
    )
    glass = (path("M-12,206Q-3,224 -10,238H10Q3,224 12,206Z", "#C8461E", PALE, 2)
             + line("M-19,240H19", IVORY, 4))
    window = (path(arch(-44, 70, 88, 120, 44) + "Z", LAPIS, SAFFRON, 4)
              + path(star(0, 134, 30), TURQUOISE, IVORY, 3))
    return (
        sky("#5A2412", "#B8682E")
        + path(arch(-72, 24, 144, 220, 64), DEEP_TEAL, BRICK, 7)
        + glow(0, 160, 110, PALE, 0.6)
        + mirrored(place(window, 140) + place(lantern(), 88, 8, 0.36))
        + ground("#A81436", WINE)
        + scattered(path(star(0, 0, 14), SAFFRON), [(x, 274) for x in range(-176, 200, 44)])
        + pot
        + mirrored(place(glass, 78))
    )


def shiraz():
    return (
        sky("#7A4FC8", "#FF8FA6", "#FFD9A0", "#FFD9A0")
        + sun(-124, 96)
        + ground("#2A8A4C", LEAF)
        + mirrored(scattered(cypress("#0C5A3C"), ((122, 246, 1.3), (168, 250, 1.7))))
        + scattered(rect(-4, 128, 8, 100, 0, IVORY, CLAY, 1.5),
                    [(x, 0) for x in (-58, -22, 22, 58)])
        + path("M-62,116C-58,66 -14,64 0,44C14,64 58,66 62,116Z", GLAZE)
        + line("M0,32V116M0,48Q-34,76 -32,116M0,48Q34,76 32,116", DEEP_TEAL, 2)
        + rect(-74, 114, 148, 17, 3, LAPIS, SAFFRON, 3)
        + path("M-72,224H72V233H86V243H-86V233H-72Z", SAND)
        + pool()
        + mirrored(scattered(flower("#FF7F9B", PALE, 6),
                             ((116, 276, 0.24), (148, 266, 0.2), (176, 284, 0.26))))
    )


def yazd():
    tower = (rect(-19, 0, 38, 150, 0, BRICK) + rect(8, 0, 11, 150, 0, CLAY)
             + rect(-23, -6, 46, 8, 1, SAND))
    tower += line("M-11,12V50M0,12V50M12,12V50", "#5A2412", 5) + line("M-25,62H25", "#5A2412", 2.5)
    return (
        sky("#E2497A", "#FFB52A", "#FFE27A")
        + sun(40, 74)
        + path("M-200,190Q-110,140 -20,186T200,170V300H-200Z", "#E8873A")
        + scattered(tower, ((-124, 96), (-48, 62, 1.15), (134, 104, 0.9)))
        + path("M0,200C4,150 40,140 52,128C64,140 100,150 104,200Z", SAND)
        + rect(-200, 196, 400, 60, 0, "#C47F42")
        + arcade(range(-168, 200, 56), 208, 28, 44, "#5A2412")
        + ground("#E8B46A", CLAY, top=250)
    )


def caspian():
    house = (rect(-26, -30, 52, 30, 0, SAND) + path("M-36,-28L0,-60L36,-28Z", POMEGRANATE)
             + arcade((-12, 12), -22, 12, 16, DEEP_TEAL))
    boat = (path("M-44,0H48Q36,20 20,20H-24Q-38,18 -44,0Z", CLAY)
            + path("M2,-6V-92Q44,-50 42,-6ZM-4,-6V-74L-36,-6Z", IVORY))
    return (
        sky("#4FA8F5", "#D9F6FF", "#D9F6FF")
        + clouds((120, 52), (10, 40, 0.7))
        + path("M-200,80Q-140,40 -70,110Q0,90 80,190H-200Z", "#4FAE8A")
        + ground("#2FC6D8", "#1264B4", top=180)
        + path("M-200,130Q-90,130 -30,216Q-110,250 -200,246Z", "#2A8A4C")
        + scattered(house, ((-150, 170, 0.8), (-98, 216)))
        + scattered(cypress("#0C5A3C"), ((-180, 236, 0.7), (-156, 238, 0.5)))
        + place(boat, 100, 222)
        + ripples(WHITE, (90, 254), (-20, 268), (160, 280), (-130, 282), (20, 204))
    )


def khaju_bridge():
    piers = range(-175, 200, 50)
    return (
        sky(NIGHT, "#3F4FC8", "#E27AA0")
        + night()
        + rect(-200, 132, 400, 96, 0, "#B8783A")
        + arcade(range(-187, 200, 25), 142, 15, 26, LIT)
        + rect(-38, 104, 76, 70, 0, BRICK, SAND, 3)
        + arcade((0,), 114, 40, 56, LIT)
        + line("M-200,174H200M-200,132H-40M40,132H200", SAND, 4)
        + arcade(piers, 184, 34, 44, LIT)
        + ground(LAPIS, INK, top=226)
        + scattered(rect(-16, 228, 32, 56, 0, linear((SAFFRON, 0.6), (SAFFRON, 0))),
                    [(x, 0) for x in piers])
        + ripples(PALE, (-120, 250), (-20, 270), (70, 246), (150, 276))
    )


def damavand():
    poppies = [(x, 266 + x * 7 % 25, 0.2 + x % 3 / 30) for x in range(-184, 200, 31)]
    return (
        sky("#2F7BF5", "#BFE4FF", "#FFE8D0")
        + sun(130, 66)
        + path("M-200,230Q-80,160 -16,54H14Q80,160 200,230V260H-200Z", "#5A64B8")
        + path("M14,54Q80,160 200,230V260H40L4,110Z", "#424A9A")
        + path("M-16,54H14Q36,90 64,122L38,112L30,142L8,116L-10,146L-26,114L-68,126Q-38,90 -16,54Z",
               WHITE)
        + clouds((-120, 150, 1.2), (110, 172), (-130, 60, 0.7))
        + path("M-200,222Q-90,200 0,230T200,220V300H-200Z", linear("#6AC85A", LEAF))
        + scattered(flower("#F0344A", INK, 7), poppies)
    )


def tehran():
    skyline = "".join(f"M{x},244V{200 - x * 13 % 37}h30V244Z" for x in range(-200, 180, 34))
    tower = path("M-1,64H40L36,100Q44,196 116,244H52Q30,170 -1,142Z", linear(WHITE, SAND))
    tower += (line("M10,76V126Q44,170 70,242M24,76Q24,176 94,242", TEAL, 2)
              + rect(-1, 58, 44, 9, 0, SAND))
    return (
        sky("#24196E", "#A83A9C", "#FF9A5A", "#FF9A5A")
        + night()
        + path("M-200,170L-140,122L-90,156L0,110L110,160L160,130L200,160V250H-200Z", "#6A358C")
        + line("M-150,220V70", "#2B1A66", 4)
        + path("M-164,104H-136L-144,120H-156Z" + skyline, "#2B1A66")
        + ground("#1C6A4A", "#0C3A30")
        + mirrored(tower)
        + pool()
    )


def isfahan():
    minaret = (rect(60, 58, 13, 184, 0, TURQUOISE) + rect(55, 76, 23, 9, 2, SAFFRON)
               + path("M58,58Q66,34 75,58Z", GILT))
    minaret += line("".join(f"M61,{y}l11,8" for y in range(96, 230, 16)), LAPIS, 3)
    return (
        sky(INK, LAPIS, "#2CC4C8")
        + night()
        + path("M-42,130C-72,74 -16,66 0,32C16,66 72,74 42,130Z", GLAZE)
        + path(star(0, 88, 13) + star(-30, 102, 8) + star(30, 102, 8) + star(0, 28, 6), PALE)
        + rect(-200, 184, 400, 60, 0, BRICK)
        + mirrored(arcade((102, 140, 178), 196, 24, 44, LIT) + minaret)
        + rect(-58, 126, 116, 118, 0, "#1750B4", SAFFRON, 3)
        + path(arch(-38, 142, 76, 100, 40), NIGHT, TURQUOISE, 5)
        + arcade((0,), 190, 34, 52, LIT)
        + ground("#123380", INK)
        + pool()
    )


def persepolis():
    column = (rect(-9, 0, 18, 140, 0, SAND) + line("M-3,4V136M4,4V136", BRICK, 2)
              + rect(-15, 132, 30, 10, 3, BRICK))
    capital = mirrored(path("M-1,2V-12H12Q16,-26 28,-20L32,-8L22,-6V2Z", SAND))
    gate = path("M-50,226V92H50V226H22V132H-22V226Z", BRICK) + path("M-58,76H58L50,94H-50Z", SAND)
    gate += (scattered(path(PETAL, SAFFRON), [(0, 112, 0.7, angle) for angle in (-90, 90)])
             + circle(0, 112, 7, GILT))
    return (
        sky("#5B2480", "#E2504A", "#FFC53D", "#FFC53D")
        + path("M-200,180L-130,146L-60,190H60L140,140L200,176V240H-200Z", "#A8403A")
        + sun(0, 180)
        + scattered(column + capital, ((-100, 84), (100, 84), (-158, 112, 0.8)))
        + place(column, 158, 126, 0.7)
        + gate
        + ground(BRICK, CLAY, top=224)
        + line("".join(f"M{-50 - 14 * i},{232 + 15 * i}h{100 + 28 * i}" for i in range(5)), SAND, 6)
        + mirrored(scattered(flower(SAND, CLAY, 12), ((128, 252, 0.28), (170, 252, 0.28))))
    )


MAPS = (tea_house, shiraz, yazd, caspian, khaju_bridge, damavand, tehran, isfahan, persepolis)


def pictures():
    for number, draw in enumerate(MAPS):
        yield f"maps/{number}", document(draw(), (-200, 0, 400, 300))
