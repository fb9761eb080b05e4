"""The backdrop and ornaments of the menus."""

from palette import BRONZE, GILT, INK, PALE, POMEGRANATE
from svg import circle, document, line, path, radial, rect, star


def ground():
    night = radial("#2246B4", "#11226A", INK, centre=(540, 760), radius=1300)
    lattice = "".join(
        star(x, y, radius)
        for x in range(0, 1081, 180)
        for y in range(60, 2041, 180)
        for radius in (90, 46)
    )
    return rect(0, 0, 1080, 1920, 0, night) + line(lattice, "#8FB4FF", 3, opacity=0.08)


def rosette():
    return (
        path(star(0, 0, 46), GILT, BRONZE, 3)
        + path(star(0, 0, 26), POMEGRANATE)
        + circle(0, 0, 8, PALE)
    )


def pictures():
    yield "ui/ground", document(ground(), (0, 0, 1080, 1920))
    yield "ui/rosette", document(rosette(), (-50, -50, 100, 100))
