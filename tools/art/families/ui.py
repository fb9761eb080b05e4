"""The backdrop and ornaments of the menus."""

from palette import BRONZE, GILT, INK, PALE, POMEGRANATE
from svg import circle, document, line, path, radial, rect, star


def ground():
    night = radial("#2246B4", "#11226A", INK, centre=(540, 760), radius=1300)
    # A line of its own for each star: drawn as one line, the lattice took the painter several
    # times as long, and the loading screen's first frame waits for it. Where two stars touch,
    # their tips now overlap, a few levels brighter.
    lattice = "".join(
        line(star(x, y, 90) + star(x, y, 46), "#8FB4FF", 3, opacity=0.08)
        for x in range(0, 1081, 180)
        for y in range(60, 2041, 180)
    )
    return rect(0, 0, 1080, 1920, 0, night) + lattice


def rosette():
    return (
        path(star(0, 0, 46), GILT, BRONZE, 3)
        + path(star(0, 0, 26), POMEGRANATE)
        + circle(0, 0, 8, PALE)
    )


def pictures():
    yield "ui/ground", document(ground(), (0, 0, 1080, 1920))
    yield "ui/rosette", document(rosette(), (-50, -50, 100, 100))
