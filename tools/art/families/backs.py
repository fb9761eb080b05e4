"""The card backs, in catalog order."""

import random

from motifs import (
    CRESCENT, PETAL, SUITS, boteh, cypress, flower, glow, lantern, pomegranate, spark, suit,
    tile_star,
)
from palette import (
    BRONZE, DEEP_TEAL, GILT, INK, IVORY, LAPIS, LEAF, NIGHT, PALE, POMEGRANATE, SAFFRON, TEAL,
    TURQUOISE, VIOLET, WHITE, WINE,
)
from playing_card import BOX, blank
from svg import (
    arch, around, circle, disc_points, document, ellipse, line, linear, mirrored, path, place,
    polar, polygon, quartered, radial, rect, scattered, star, star_points, trimmed,
)


def inlay(shapes, *paint, **style):
    """Polygons cut off at the edge of the field."""
    return path("".join(trimmed(shape, -87, -127, 87, 127) for shape in shapes), *paint, **style)


def lattice(across, down, stagger=0.5):
    rows, columns = int(128 / down) + 1, int(88 / across) + 1
    return [
        ((column + stagger * (row % 2)) * across, row * down)
        for row in range(-rows, rows + 1)
        for column in range(-columns, columns + 1)
    ]


def sprigs(motif, across, down, scale):
    spots = [(x, y, scale) for x, y in lattice(across, down) if abs(x) < 68 and abs(y) < 110]
    return scattered(motif, spots)


def diamond(x, y, across, down):
    return [(x, y - down), (x + across, y), (x, y + down), (x - across, y)]


def corner_sparks(colour):
    return quartered(spark(64, 104, 13, colour) + circle(38, 114, 2.5, colour))


def lapis():
    spots = lattice(60, 60, 0)
    return (
        inlay([star_points(*spot, 30) for spot in spots], "#2C5AD6", SAFFRON, 2.5)
        + inlay([star_points(*spot, 13) for spot in spots], TURQUOISE)
        + path(star(0, 0, 56), NIGHT, SAFFRON, 5)
        + place(tile_star(GILT, POMEGRANATE, PALE), scale=0.74)
    )


def sunburst():
    petal = place(path(PETAL, IVORY, DEEP_TEAL, 2), 0, -30)
    corner = inlay([disc_points(88, 128, 56)], DEEP_TEAL, IVORY, 2)
    corner += inlay([star_points(88, 128, 42, 12)], TURQUOISE)
    return (
        quartered(corner + spark(0, 104, 14))
        + circle(0, 0, 76, DEEP_TEAL)
        + around(place(path(PETAL, TURQUOISE), 0, -30), 12, 15)
        + around(petal, 12)
        + path(star(0, 0, 38, 12), LAPIS, SAFFRON, 3)
        + circle(0, 0, 15, SAFFRON)
    )


def medallion():
    drawing = inlay([diamond(88, 128, 62, 84)], NIGHT, SAFFRON, 3) + path(star(70, 102, 10), IVORY)
    drawing = quartered(drawing)
    for size, colour in ((5, SAFFRON), (4.4, NIGHT), (3.2, IVORY), (2.2, POMEGRANATE)):
        steps = [(size * 3 * (i + 0.7), size * 4.2 * (5 - i)) for i in range(5)]
        drawing += "".join(rect(-x, -y, 2 * x, 2 * y, 0, colour) for x, y in steps)
    return drawing + place(tile_star(SAFFRON, NIGHT, IVORY), scale=0.4)


def saffron():
    drawing = ""
    for row in range(-6, 6):
        edge = [(-88 + 29.34 * i, 26 * row + 22 * (i % 2)) for i in range(7)]
        band = edge + [(x, y + 27) for x, y in reversed(edge)]
        drawing += inlay([band], (SAFFRON, "#D9600E", PALE, "#F5A21B")[row % 4])
    crocus = place(flower("#D9B3FF", SAFFRON, 6), scale=0.56)
    return drawing + path(polygon(diamond(0, 0, 46, 62)), "#5B2480", IVORY, 5) + crocus


def cypress_niche():
    boughs = ((-26, 12), (-4, 18), (18, 22), (40, 24), (62, 22))
    return (
        path(arch(-70, -116, 140, 230, 64) + "Z", "#F8EDC8", SAFFRON, 5)
        + place(cypress(LEAF), 0, 104, 2.05)
        + line("".join(f"M{-w},{y - 14}L0,{y}L{w},{y - 14}" for y, w in boughs), "#86DB96", 4)
        + mirrored(place(flower(POMEGRANATE, SAFFRON), 46, 92, 0.3) + spark(70, -110, 10, SAFFRON))
    )


def waves():
    rings = ((31, IVORY), (27, "#1750B4"), (19, "#7FD4FF"), (14, "#1750B4"), (6, IVORY))
    spots = lattice(58, 26)
    return "".join(
        inlay([disc_points(x, y, radius, 20) for x, y in spots if y == row], colour)
        for row in sorted({y for _, y in spots})
        for radius, colour in rings
    )


def marquetry():
    def side(x, y, turn):
        return [(x, y)] + [polar(x, y, 33.5, turn + 60 * i) for i in range(3)]

    return "".join(
        inlay([side(*spot, turn) for spot in lattice(58, 50.2)], wood, "#2A140E", 1.5)
        for turn, wood in ((-60, "#F6E2B4"), (60, "#5A2C16"), (180, "#C47F32"))
    )


def stained_glass():
    spots = lattice(58, 42)
    panes = "".join(
        inlay([diamond(*spot, 29, 42) for spot in spots[first::4]], colour, INK, 6)
        for first, colour in enumerate(("#F0345A", SAFFRON, "#22C58B", "#2F7BF5"))
    )
    glints = [[(x, y - 32), (x, y), (x - 21, y)] for x, y in spots]
    return panes + inlay(glints, WHITE, opacity=0.35)


def moonlight():
    craters = ((-16, -14, 11), (18, 12, 14), (-14, 24, 6), (16, -24, 5))
    return (
        circle(0, 0, 72, None, SAFFRON, 2)
        + around(circle(0, -61, 2.5, PALE), 24)
        + circle(0, 0, 48, linear("#FFFBE0", "#FFD56A"))
        + "".join(circle(*crater, "#EDBE5A") for crater in craters)
        + quartered(spark(0, 102, 17, PALE))
        + corner_sparks(IVORY)
    )


def paisley():
    dots = quartered(circle(66, 52, 4, PALE) + place(boteh(SAFFRON, WINE), 60, 98, 0.42, 180))
    return dots + place(boteh(TEAL, PALE), 0, 0, 1.6) + place(boteh(WINE, SAFFRON), 0, 20, 0.85)


def orchard():
    leaves = mirrored(place(path(PETAL, LEAF), 0, 46, 1.1, 68))
    return sprigs(leaves + pomegranate(), 58, 48, 0.44)


def peacock():
    eye = path("M0,-46C38,-16 34,26 0,30C-34,26 -38,-16 0,-46Z", "#22C58B", SAFFRON, 4)
    eye += (ellipse(0, 4, 16, 19, SAFFRON) + ellipse(0, 6, 11, 13, LAPIS)
            + circle(0, 9, 5, TURQUOISE))
    return sprigs(line("M0,20V46", SAFFRON, 3) + eye, 60, 50, 0.7)


def rose_garden():
    rose = around(circle(0, -26, 24, "#E2497A", "#A81446", 3), 6)
    rose += around(circle(0, -12, 15, "#FF8FAE", "#A81446", 3), 5) + circle(0, 0, 9, "#A81446")
    leaves = around(place(path(PETAL, LEAF), 0, -28), 6, 30)
    return scattered(leaves + rose, [(0, 0, 0.98)]) + quartered(place(leaves + rose, 54, 94, 0.38))


def kilim():
    drawing = ""
    for row, colour in enumerate((NIGHT, "#E8A33D", WINE, "#E8A33D", NIGHT)):
        y = 52 * (row - 2)
        drawing += rect(-88, y - 20, 176, 40, 0, colour)
        for size, thread in ((20, IVORY), (13, TEAL), (6, POMEGRANATE)):
            drawing += inlay([diamond(x, y, size, size * 0.9) for x in range(-88, 89, 44)], thread)
    return drawing


def goldfish():
    fish = (
        path("M-22,0Q-40,-4 -54,-24Q-46,0 -58,20Q-38,12 -22,4ZM-4,-14L-14,-32L16,-16Z", "#FFB52A")
        + path("M-28,2Q6,-36 44,2Q10,32 -28,2Z", linear("#FF8A3D", POMEGRANATE))
        + line("M16,-10Q10,1 16,12M2,-8Q-3,1 2,10", PALE, 2.5)
        + circle(28, -1, 3.5, INK)
    )
    ripples = "".join(circle(0, 0, radius, None, WHITE, 2, 0.4) for radius in (14, 30, 78))
    return ripples + around(place(fish, 4, -52, 1.15, 8), 2) + corner_sparks(IVORY)


def lanterns():
    hung = ((0, -34, 0.92), (-54, -92, 0.48), (54, -92, 0.48))
    cords = line("".join(f"M{x},-126V{y}" for x, y, _ in hung), SAFFRON, 2)
    return cords + scattered(lantern(), hung[1:]) + place(lantern(), *hung[0]) + mirrored(
        spark(62, 96, 12, PALE) + spark(66, 30, 7, PALE)
    )


def enamel():
    return (
        quartered(place(flower("#1750B4", IVORY), 62, 102, 0.4) + circle(22, 112, 5, "#1750B4"))
        + path(star(0, 0, 84, 16, 0.9), "#1750B4")
        + around(place(boteh(IVORY, "#5CB8F5"), 0, -54, 0.38), 8)
        + place(flower("#9FE8FF", SAFFRON, 12), scale=0.66)
    )


def desert():
    return (
        glow(0, -30, 86, PALE, 0.9)
        + circle(0, -30, 38, "#FFF6CC")
        + path("M-88,20Q-40,-14 10,22T88,10V128H-88Z", "#E8873A")
        + path("M-88,70Q0,60 40,36Q66,30 88,52V128H-88Z", "#B8502A")
        + path("M-88,84Q-40,70 0,96T88,96V128H-88Z", "#6E2A2A")
        + line("M-60,-92q8,-8 14,0q6,-8 14,0M30,-100q6,-6 11,0q5,-6 11,0", WINE, 3)
    )


def tulips():
    tulip = line("M0,0V48", LEAF, 5) + mirrored(place(path(PETAL, "#22A866"), 0, 48, 0.9, 38))
    tulip += path("M0,8C-30,8 -26,-26 -22,-42L-9,-27L0,-48L9,-27L22,-42C26,-26 30,8 0,8Z",
                  POMEGRANATE)
    return sprigs(tulip, 62, 49, 0.52)


def mirror_hall():
    def facet(x, y, turn):
        return [(x, y), polar(x, y, 31.2, turn - 45), polar(x, y, 31.2, turn + 45)]

    return "".join(
        inlay([facet(*spot, 90 * side) for spot in lattice(44, 44, 0)], glass, WHITE, 1)
        for side, glass in enumerate(("#F2F8FF", "#A9C4E8", "#6F8CC0", "#CFE2F8"))
    ) + place(tile_star(WHITE, "#3F6FE0", WHITE), scale=1.05)


def four_suits():
    ring = "".join(
        suit(name, *polar(0, 0, 46, 90 * i), 46, 90 * i + 180, (SAFFRON, IVORY)[i % 2])
        for i, name in enumerate(SUITS)
    )
    return path(star(0, 0, 86, 8, 0.86), WINE, SAFFRON, 3) + ring + corner_sparks(SAFFRON)


def summit():
    return (
        circle(44, -80, 20, "#FFF6CC")
        + path("M-88,62L-12,-48H10L88,60V128H-88Z", "#3F4FA8")
        + path("M-12,-48H10L42,-4L22,-14L12,10L-2,-12L-20,6L-24,-14L-44,-2Z", WHITE)
        + path("M-88,70Q-30,48 20,76T88,68V128H-88Z", LEAF)
        + scattered(flower("#FF5A66", INK, 5),
                    [(x, 104 + x % 7 * 2, 0.22) for x in range(-66, 70, 33)])
    )


def termeh():
    stripes = "".join(rect(x - 22, -128, 44, 256, 0, "#0C5A3C", SAFFRON, 2) for x in (-56, 56))
    spots = [(x, y, 0.36, 180 * (x == 0)) for x in (-56, 0, 56) for y in range(-100, 101, 40)]
    return stripes + scattered(boteh(SAFFRON, WINE), spots)


def astrolabe():
    return (
        circle(0, 0, 74, NIGHT, GILT, 12)
        + around(line("M0,-78V-71", BRONZE, 2), 36)
        + circle(0, -14, 42, None, SAFFRON, 5)
        + circle(0, 0, 54, None, SAFFRON, 1.5)
        + around(spark(0, -55, 7), 6, 30)
        + place(path(polygon(diamond(0, 0, 9, 70)), GILT, BRONZE, 2), angle=38)
        + circle(0, 0, 9, POMEGRANATE, PALE, 3)
        + quartered(circle(0, 95, 13, None, SAFFRON, 5))
        + corner_sparks(PALE)
    )


def simorgh():
    feathers = ((24, TURQUOISE), (48, SAFFRON), (72, "#FF8A3D"), (96, POMEGRANATE))
    wing = "".join(place(path(PETAL, c, INK, 1.2), 6, -10, 1.65 - a / 400, a) for a, c in feathers)
    plume = (line("M0,20C4,60 62,48 54,88", SAFFRON, 5)
             + place(boteh(TURQUOISE, PALE), 50, 100, 0.32))
    return (
        mirrored(wing + plume)
        + place(path(PETAL, POMEGRANATE, SAFFRON, 1.5), 0, 20, 1.9, 180)
        + path("M0,40C-28,4 -8,-20 -10,-50C-10,-72 14,-70 14,-58L28,-52L12,-47C8,-24 28,4 0,40Z",
               GILT)
        + scattered(path(PETAL, POMEGRANATE), [(-2, -64, 0.5, angle) for angle in (-60, -30, 0)])
        + circle(5, -57, 2.6, INK)
    )


def starry_night():
    chance = random.Random(7)
    sky = [(x + chance.randint(-8, 8), y + chance.randint(-8, 8)) for x, y in lattice(46, 36)]
    spots = [(x, y, chance.uniform(0.4, 1.1)) for x, y in sky if abs(x) < 76 and abs(y) < 116]
    stars = scattered(spark(0, 0, 9, PALE), [s for s in spots if s[0] ** 2 + s[1] ** 2 > 3800])
    return glow(0, 0, 86, "#7FD4FF", 0.5) + stars + place(path(CRESCENT, GILT), 2, 0, 1.05)


def royal():
    jewel = path(polygon(diamond(0, -62, 6, 10)), TURQUOISE)
    return (
        inlay([diamond(*spot, 22, 32) for spot in lattice(44, 32)], None, SAFFRON, 1.2, 0.7)
        + path(star(0, 0, 84, 16, 0.8), GILT, BRONZE, 2)
        + around(jewel, 8)
        + circle(0, 0, 48, INK, PALE, 3)
        + place(tile_star(GILT, POMEGRANATE, PALE), scale=0.82)
    )


# Pattern, field and border.
BACKS = (
    (lapis, LAPIS, SAFFRON),
    (sunburst, "#0A8C9A", DEEP_TEAL),
    (medallion, "#A81436", SAFFRON),
    (saffron, "#F5A21B", "#A5500A"),
    (cypress_niche, "#0C5A3C", SAFFRON),
    (waves, "#1C64C8", NIGHT),
    (marquetry, "#3A1E14", "#C98A3A"),
    (stained_glass, "#140F2E", INK),
    (moonlight, linear("#1A0F52", "#6A35B8"), SAFFRON),
    (paisley, "#7A1240", SAFFRON),
    (orchard, "#FCE9B8", POMEGRANATE),
    (peacock, "#083C5A", "#22C58B"),
    (rose_garden, "#FFD9E0", "#A81446"),
    (kilim, "#B8402A", WINE),
    (goldfish, radial("#4FE0E0", "#0A78B0", radius=0.7), DEEP_TEAL),
    (lanterns, linear(INK, "#4A1A6E"), "#C98A2A"),
    (enamel, "#E4F4FF", "#1750B4"),
    (desert, linear("#D6457A", "#FFB52A", "#FFB52A"), WINE),
    (tulips, "#DDF3C8", LEAF),
    (mirror_hall, "#A9C4E8", "#3F5A9C"),
    (four_suits, POMEGRANATE, WINE),
    (summit, linear("#3F8FF0", "#FFD9C0", "#FFD9C0"), LAPIS),
    (termeh, "#8E1433", SAFFRON),
    (astrolabe, "#0A4A6E", SAFFRON),
    (simorgh, radial(VIOLET, "#1A0F52", radius=0.7), TURQUOISE),
    (starry_night, linear(INK, LAPIS), "#7FD4FF"),
    (royal, "#17131F", GILT),
)


def pictures():
    for number, (pattern, field, border) in enumerate(BACKS, 1):
        back = rect(-88, -128, 176, 256, 6, field) + pattern()
        back += rect(-88, -128, 176, 256, 9, None, border, 7)
        yield f"items/backCard_{number}", document(blank() + back, BOX)
