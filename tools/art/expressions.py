"""The heads, features and hands that emotes are made of. A head has radius 64, about the origin."""

from palette import BRONZE, INK, IVORY, WHITE
from svg import circle, ellipse, line, linear, mirrored, path, place, rect

FEATURE = "#5A2A04"
WATER = linear("#C8F4FF", "#2FA8F5")
SUNNY = ("#FFEB8A", "#FFC53D", "#F5961E")


def head(colours=SUNNY, edge=BRONZE):
    return (
        circle(0, 0, 64, linear(*colours), edge, 4)
        + line("M-46,-26Q-36,-48 -14,-53", WHITE, 6, opacity=0.6)
        + mirrored(ellipse(42, 14, 11, 7, "#F0504E", opacity=0.35))
    )


def stroke(outline, width=6):
    return line(outline, FEATURE, width)


def eye(x, y=-10):
    return ellipse(x, y, 7.5, 11, FEATURE) + circle(x + 2, y - 4, 3, WHITE)


def drop(x, y, scale=1, angle=0):
    water = path("M0,-16C14,2 12,14 0,14S-14,2 0,-16Z", WATER, "#1264B4", 2)
    return place(water, x, y, scale, angle)


def hand(shapes):
    """White, with one outline round all of its strokes, which are (outline, width)."""
    return "".join(
        line(outline, colour, width + extra)
        for colour, extra in ((INK, 6), (IVORY, 0))
        for outline, width in shapes
    )


EYES = eye(-22) + eye(22)
HAPPY_EYES = mirrored(stroke("M11,-8Q22,-26 33,-8"))
SHUT_EYES = mirrored(stroke("M11,-10Q22,2 34,-10"))
SQUEEZED_EYES = mirrored(stroke("M34,-24L14,-14L34,-6"))
EYE_WHITES = mirrored(ellipse(22, -12, 15, 18, WHITE, FEATURE, 3))
PUPILS = mirrored(circle(21, -11, 6.5, INK))
WORRIED_BROWS = mirrored(stroke("M12,-40Q24,-32 38,-31", 5))
CROSS_BROWS = mirrored(stroke("M9,-19L38,-33", 8))

SMILE = stroke("M-27,20Q0,48 27,20")
SMIRK = stroke("M-18,32Q10,42 29,19")
WOBBLE = stroke("M-26,32q6.5,-10 13,0t13,0t13,0t13,0", 5)
GRIN = (
    path("M-34,14H34C32,60 -32,60 -34,14Z", "#7A1428", FEATURE, 3)
    + path("M-31,16H31L28,25H-28Z", WHITE)
    + path("M-17,42Q0,28 17,42Q0,53 -17,42Z", "#FF7078")
)
GASP = ellipse(0, 34, 13, 17, "#7A1428", FEATURE, 3)
TEETH = (rect(-29, 20, 58, 23, 10, WHITE, FEATURE, 4)
         + stroke("M-14,21V42M0,21V42M14,21V42M-28,31H28", 2))

PALM = hand([("M0,8v4", 38), ("M-14,4L-17,-22M-4,0L-5,-30M6,0L8,-28M14,6L20,-17M-12,18L-30,4", 10)])
THUMB = hand([("M-8,4V14", 34), ("M-14,0Q-4,-14 -6,-32", 14),
              ("M0,-6H20M0,5H22M0,16H20M-4,26H15", 11)])
THUMB += line("M8,-0.5H26M8,10.5H26M8,21H22", INK, 2)
POINTER = hand([("M3,14h2", 32), ("M-6,8V-28", 11)]) + line("M3,0V9M12,1V9", INK, 2)
