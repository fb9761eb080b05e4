"""The coloured icons and the suits."""

from lettering import lettering
from motifs import SUITS, suit
from palette import (
    BRONZE, DEEP_TEAL, GILT, GLAZE, INK, IVORY, LAPIS, PALE, POMEGRANATE, RUBY, SAFFRON,
    TURQUOISE, WINE,
)
from svg import arch, circle, document, line, linear, mirrored, path, rect, star

CORAL = "#F0445C"


def coin():
    return (
        circle(0, 3, 46, BRONZE)
        + circle(0, -2, 45.5, GILT, BRONZE, 3)
        + circle(0, -2, 34, linear("#E08410", "#FFB52A"))
        + path(star(0, 0, 26), "#B8650A")
        + path(star(0, -3, 26), PALE)
        + circle(0, -3, 8, "#F0A01E")
    )


def gem():
    facets = {
        "M-27,-38L-19,-11H-47Z": "#FF8FA6",
        "M-27,-38H0L-19,-11Z": "#FFD6DE",
        "M0,-38L19,-11H-19Z": "#FF7F9B",
        "M0,-38H27L19,-11Z": "#FFB0C0",
        "M-19,-11H19L0,44Z": "#F8517A",
        "M19,-11H47L0,44Z": "#AE1546",
    }
    outline = "M-27,-38H27L47,-11L0,44L-47,-11Z"
    cut = "".join(path(*facet) for facet in facets.items())
    return path(outline, WINE, WINE, 7) + path(outline, "#E2305E") + cut


def xp():
    return (
        path(star(0, 3, 48), DEEP_TEAL)
        + path(star(0, -1, 48), GLAZE, DEEP_TEAL, 3)
        + circle(0, -1, 30, "#086C7E")
        + lettering("XP", 0, -1, 22, IVORY, 11, 37)
    )


def trophy():
    handle = "M28,-32H44Q46,-2 20,4"
    shine = linear(PALE, SAFFRON, "#E07F10", towards=(1, 0))
    return (
        mirrored(line(handle, BRONZE, 12) + line(handle, SAFFRON, 6))
        + path("M-7,10H7Q8,28 19,34H-19Q-8,28 -7,10Z", "#F0A01E", BRONZE, 2.5)
        + path("M-32,-42H32Q34,12 0,18Q-34,12 -32,-42Z", shine, BRONZE, 2.5)
        + rect(-36, -48, 72, 10, 5, PALE, BRONZE, 2.5)
        + rect(-27, 33, 54, 15, 5, GILT, BRONZE, 2.5)
        + path(star(0, -15, 16), POMEGRANATE)
        + circle(0, -15, 5, PALE)
    )


def fuel():
    flame = "M4,-48C6,-24 36,-14 36,14A36,34 0 0 1 -36,14Q-36,-6 -22,-20L-15,-8Q-18,-34 4,-48Z"
    core = "M2,-6C6,8 18,12 18,25A18,16 0 0 1 -18,25Q-16,8 2,-6Z"
    return path(flame, linear("#FFB52A", CORAL), WINE, 3) + path(core, linear(IVORY, SAFFRON))


def crown():
    pearls = ((-42, -22), (0, -36), (42, -22))
    return (
        path("M-34,28L-42,-20L-19,-2L0,-34L19,-2L42,-20L34,28Z", GILT, BRONZE, 4)
        + "".join(circle(x, y, 7, PALE, BRONZE, 3) for x, y in pearls)
        + rect(-38, 23, 76, 14, 6, SAFFRON, BRONZE, 4)
        + path("M0,-8L9,5L0,18L-9,5Z", POMEGRANATE)
    )


def gift():
    return (
        rect(-38, -8, 76, 56, 7, linear("#C01A40", CORAL), WINE, 3)
        + mirrored(path("M0,-26C10,-62 48,-50 30,-28Z", GILT, BRONZE, 3))
        + rect(-45, -28, 90, 24, 7, "#FF6672", WINE, 3)
        + rect(-9, -28, 18, 76, 2, GILT, BRONZE, 2.5)
    )


def shop():
    stripes = [f"M{-35 + 14 * i},-40h14L{-28.5 + 19 * i},-6a9.5,11 0 0 1 -19,0Z" for i in range(5)]
    return (
        rect(-38, -10, 76, 54, 5, IVORY, INK, 4)
        + path(arch(-26, 12, 26, 30, 14), LAPIS)
        + rect(8, 16, 21, 16, 3, TURQUOISE)
        + path("".join(stripes), INK, INK, 7)
        + "".join(path(stripe, (CORAL, IVORY)[i % 2]) for i, stripe in enumerate(stripes))
    )


def home():
    return (
        rect(18, -44, 15, 30, 3, SAFFRON, INK, 4)
        + path("M-35,44V-6L0,-34L35,-6V44Z", IVORY, INK, 4)
        + path("M0,-48L49,-4L40,7L0,-27L-40,7L-49,-4Z", GLAZE, INK, 4)
        + path(arch(-15, 6, 30, 36, 17), LAPIS)
        + path(star(0, -8, 8), POMEGRANATE)
    )


def stats():
    bars = ((-46, 10, TURQUOISE), (-15, -14, SAFFRON), (16, -42, CORAL))
    columns = "".join(rect(x, top, 30, 44 - top, 5, fill, INK, 4) for x, top, fill in bars)
    return columns + path(star(-29, -26, 18, 5, 0.52), GILT, INK, 3)


def podium():
    # The winner's step in the middle, its star above; the sides step down.
    steps = ((-48, 6, TURQUOISE), (-16, -16, SAFFRON), (16, 14, CORAL))
    blocks = "".join(rect(x, top, 32, 44 - top, 4, fill, INK, 4) for x, top, fill in steps)
    return blocks + path(star(0, -34, 15, 5, 0.52), GILT, INK, 3) + rect(-4, -6, 8, 20, 3, IVORY)


def shield_outline(half, top, bottom):
    """A heater shield `half` wide each side, from `top` to its point at `bottom`."""
    shoulder = top + (bottom - top) * 0.12
    waist = top + (bottom - top) * 0.5
    return (
        f"M0,{top}C{half * 0.35},{shoulder} {half * 0.75},{shoulder} {half},{shoulder}"
        f"V{waist}C{half},{bottom - 24} {half * 0.5},{bottom - 8} 0,{bottom}"
        f"C{-half * 0.5},{bottom - 8} {-half},{bottom - 24} {-half},{waist}"
        f"V{shoulder}C{-half * 0.75},{shoulder} {-half * 0.35},{shoulder} 0,{top}Z"
    )


def clan():
    # The Clan tab's mark: a gilt-rimmed red shield with a star on it.
    return (
        path(shield_outline(41, -44, 50), INK)
        + path(shield_outline(40, -47, 46), GILT, BRONZE, 4)
        + path(shield_outline(31, -37, 35), RUBY)
        + path(star(0, -3, 21), GILT, BRONZE, 2.5)
        + circle(0, -3, 7.5, POMEGRANATE)
    )


def five_point_star():
    return path(star(0, 4, 50, 5, 0.54), GILT, BRONZE, 4) + path(star(0, 3, 27, 5, 0.54), PALE)


def ad():
    return (
        line("M-16,-44L0,-28L16,-44", IVORY, 6)
        + rect(-45, -28, 90, 70, 15, IVORY, INK, 4)
        + rect(-36, -19, 72, 52, 8, RUBY)
        + path("M-8,-6L14,7L-8,20Z", IVORY, IVORY, 5)
    )


def pictures():
    for draw in (coin, gem, xp, trophy, fuel, crown, gift, shop, home, stats, podium, ad, clan):
        yield f"icons/{draw.__name__}", document(draw(), (-52, -52, 104, 104))
    yield "icons/star", document(five_point_star(), (-52, -52, 104, 104))
    for name in SUITS:
        yield f"suits/{name}", document(suit(name), (-52, -52, 104, 104))
