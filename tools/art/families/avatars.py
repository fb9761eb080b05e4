"""Avatars of radius 100 and the frames that go round them. The first three avatars are men."""

from motifs import PETAL, flower, pomegranate, spark
from palette import (
    BLACK, BRONZE, DEEP_TEAL, GILT, GLAZE, IVORY, LAPIS, LEAF, PALE, POMEGRANATE, RUBY, SAFFRON,
    TEAL, TURQUOISE, VIOLET, WHITE, WINE,
)
from svg import (
    around, circle, document, ellipse, line, linear, mirrored, path, place, polar, scattered, star,
)

BOX = (-150, -150, 300, 300)
DARK = "#21182A"
FAIR, OLIVE, TAN = ("#F7C9A0", "#E0A578"), ("#EDB78A", "#D49868"), ("#DDA06E", "#C08050")
LASHES = mirrored(line("M22,-6L28,-9", DARK, 2.6))


def portrait(sky, cloth, complexion, behind="", collar=None, hair="", over="", brows=DARK):
    skin, shade = complexion
    neck = path("M-17,30H17V58Q0,78 -17,58Z", shade) + line("M-21,57Q0,86 21,57", SAFFRON, 6)
    return (
        circle(0, 0, 100, linear(*sky))
        + behind
        + path("M-66,75Q-50,56 -18,54H18Q50,56 66,75A100,100 0 0 1 -66,75Z", cloth)
        + (collar or neck + mirrored(circle(45, 2, 10, shade)))
        + path("M-44,-14C-44,-70 44,-70 44,-14C46,28 24,50 0,50C-24,50 -46,28 -44,-14Z", skin)
        + mirrored(ellipse(28, 15, 9, 6, "#F0605E", opacity=0.35))
        + hair
        + mirrored(ellipse(18, -3, 5.6, 7, DARK) + line("M9,-18Q18,-24 28,-18", brows, 4.2))
        + scattered(circle(0, 0, 2, WHITE), ((20, -6), (-16, -6)))
        + line("M-5,13Q0,17 5,13", "#B06E40", 3)
        + path("M-15,25Q0,29 15,25Q12,41 0,41Q-12,41 -15,25Z", "#A81E3A")
        + path("M-12,26.5Q0,30 12,26.5L10,32Q0,35 -10,32Z", WHITE)
        + over
    )


def kaveh():
    beard = "M-45,-6Q-38,20 -20,17Q0,8 20,17Q38,20 45,-6Q52,58 0,66Q-52,58 -45,-6Z"
    cap = (
        path("M-49,-38C-50,-98 50,-98 49,-38Z", POMEGRANATE)
        + path("M-51,-34Q0,-46 51,-34V-49Q0,-61 -51,-49Z", SAFFRON)
        + path("".join(star(x, -47.5 + x * x / 430, 5, 2, 1) for x in range(-40, 41, 16)), LAPIS)
    )
    hair = path(beard + "M-45,-4L-49,-40H49L45,-4L38,-32H-38Z", DARK)
    return portrait(("#FFF3DC", "#FFB9A0"), LAPIS, TAN, hair=hair + cap)


def bahram():
    silver = "#F1F0F4"
    hair = mirrored(path("M44,-4Q62,-30 44,-50Q36,-58 26,-56Q40,-36 38,-14Z", silver))
    hair += path("M-34,-48Q-26,-76 8,-70Q34,-70 36,-46Q4,-58 -34,-48Z", silver)
    glasses = circle(19, -3, 14, None, "#5A3A1E", 3.4) + line("M0,-5H4", "#5A3A1E", 3.4)
    moustache = path("M0,17Q14,12 24,21Q30,24 35,18Q32,34 16,30Q6,29 0,24Z", silver, "#B5AEB8", 1.2)
    over = mirrored(glasses + moustache)
    return portrait(("#C4DEFF", "#5C96F0"), "#2A7A4C", FAIR, hair=hair, over=over, brows="#A8A4B0")


def arash():
    curls = [polar(0, -22, 44, angle) for angle in range(-90, 91, 30)] + [(-14, -52), (16, -54)]
    hair = scattered(circle(0, 0, 17, "#3A2018"), curls)
    hair += line("M-45,-28Q0,-50 45,-28M48,-27Q66,-22 70,-4M48,-27Q58,-12 56,2", POMEGRANATE, 8)
    return portrait(("#C8FFE8", "#22B58B"), "#E8873A", OLIVE, hair=hair, brows="#3A2018")


def shirin():
    black = "#2E1A2C"
    mane = path("M0,-78C62,-78 62,-20 66,12Q82,50 56,72H-56Q-82,50 -66,12C-62,-20 -62,-78 0,-78Z",
                black)
    parting = path("M-1,-50Q-14,-22 -48,-12Q-58,-70 1,-68Z", black)
    hair = mirrored(parting + path(star(48, 22, 9, 4, 0.6), SAFFRON))
    hair += (line("M-48,-40Q0,-76 48,-40", SAFFRON, 6)
             + path(star(0, -57, 11), TURQUOISE, SAFFRON, 2.5))
    return portrait(("#FFE08A", "#F5A02A"), TEAL, FAIR, mane, hair=hair, over=LASHES)


def mina():
    scarf = (
        path("M0,-80C74,-78 72,20 46,52Q30,84 -34,88Q-58,74 -46,52C-72,20 -74,-78 0,-80Z",
             "#E8385A")
        + line("M44,52Q10,82 -40,62", SAFFRON, 5)
        + scattered(circle(0, 0, 3.4, PALE), [polar(0, -14, 55, a) for a in range(-120, 121, 20)])
    )
    fringe = path("M-45,-10C-50,-74 50,-74 45,-10Q30,-22 18,-42Q-6,-20 -45,-10Z", "#3A2018")
    return portrait(("#DCC8FF", "#9470E8"), "#C81E48", OLIVE, collar=scarf, hair=fringe,
                    over=LASHES)


def golnar():
    auburn = "#7A3218"
    braid = scattered(circle(0, 0, 12, auburn, "#5A2010", 2), [(50, y) for y in range(62, 10, -15)])
    hair = path("M-50,4C-70,-92 70,-92 50,4Q42,-24 -14,-42Q-36,-30 -50,4Z", auburn)
    wreath = [(*polar(0, -10, 58, angle), 0.27) for angle in (-56, -28, 0, 28, 56)]
    over = mirrored(braid) + scattered(flower(IVORY, SAFFRON, 7), wreath) + LASHES
    return portrait(("#FFD9E0", "#F5769A"), VIOLET, TAN, hair=hair, over=over, brows=auburn)


def ring(face, edge):
    """Covers the rim of the avatar."""
    return circle(0, 0, 107, None, edge, 24) + circle(0, 0, 107, None, face, 17)


def studs(colour, count=8):
    return around(path(star(0, -107, 6, 2, 1), colour), count, 180 / count)


def hollow(outline):
    return outline + "M-100,0a100,100 0 0 0 200,0a100,100 0 0 0 -200,0Z"


def turquoise_frame():
    return circle(0, 7, 110, None, BLACK, 20, 0.3) + ring(GLAZE, DEEP_TEAL) + studs(IVORY)


def star_frame():
    points = path(hollow(star(0, 0, 146, 8, 0.8)), GILT, BRONZE, 4)
    return (points + around(circle(0, -128, 5, POMEGRANATE), 8) + ring(GLAZE, DEEP_TEAL)
            + studs(IVORY))


def pomegranate_frame():
    sprig = mirrored(place(path(PETAL, "#22A866", LEAF, 3), 4, -118, 0.8, 92))
    return (ring(RUBY, WINE) + around(sprig + place(pomegranate(), 0, -121, 0.46), 6)
            + studs(PALE, 6))


def laurel_frame():
    leaf = path(PETAL, linear("#B6F59A", "#22A866"), LEAF, 3)
    spots = [
        (*polar(0, 0, 113, angle), 0.8, angle - 90 + splay)
        for angle in range(36, 171, 19)
        for splay in (42, -6)
    ]
    blossom = place(flower(IVORY, SAFFRON), 0, 114, 0.5)
    return ring(GILT, BRONZE) + mirrored(scattered(leaf, spots)) + blossom


def peacock_frame():
    feather = path("M0,-148Q30,-126 16,-104H-16Q-30,-126 0,-148Z", TEAL, SAFFRON, 3)
    feather += circle(0, -128, 9, SAFFRON) + circle(0, -127, 6, LAPIS)
    return around(feather, 16) + ring(linear("#B08AF5", VIOLET), "#24196E") + studs(PALE, 16)


def royal_frame():
    crown = path("M-38,-98L-50,-136L-22,-120L0,-146L22,-120L50,-136L38,-98Q0,-110 -38,-98Z", GILT,
                 BRONZE, 4)
    wing = scattered(path(PETAL, GILT, BRONZE, 2.5),
                     [(90, 62, 1.9 - a / 80, a) for a in (22, 44, 70)])
    return (
        mirrored(wing)
        + ring(GILT, BRONZE)
        + around(circle(0, 107, 7, RUBY, WINE, 2), 9)
        + crown
        + path(star(0, -119, 9), POMEGRANATE)
        + mirrored(spark(98, -98, 16))
    )


AVATARS = (kaveh, bahram, arash, shirin, mina, golnar)
FRAMES = (turquoise_frame, star_frame, pomegranate_frame, laurel_frame, peacock_frame, royal_frame)


def pictures():
    for kind, drawings in (("avatar", AVATARS), ("frame", FRAMES)):
        for number, draw in enumerate(drawings, 1):
            yield f"items/{kind}_{number}", document(draw(), BOX)
