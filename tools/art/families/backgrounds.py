"""The table backgrounds: a floor, a carpet border and the felt, in the 1080 x 1920 frame."""

import math
from typing import NamedTuple

from motifs import CRESCENT, PETAL, boteh, flower, pomegranate, spark, tile_star
from palette import (
    BLACK, GILT, INK, IVORY, LAPIS, LEAF, NIGHT, PALE, POMEGRANATE, SAFFRON, TEAL, TURQUOISE, WHITE,
    WINE,
)
from svg import (
    around, circle, document, line, path, place, polar, quartered, radial, rect, scattered, star,
)

CENTRE = (540, 937)
HALF_WIDTH, HALF_HEIGHT, CORNER = 510, 545, 220


class Table(NamedTuple):
    floor: tuple
    tile: str  # the outline that repeats over the floor, 180 across
    carpet: str
    ornament: str  # repeats along the carpet, 100 across
    bead: str
    felt: tuple
    emblem: str  # the outline in the middle of the felt


def band(inset, *paint, **style):
    x, y = HALF_WIDTH - inset, HALF_HEIGHT - inset
    return rect(-x, -y, 2 * x, 2 * y, CORNER - inset, *paint, **style)


def quarter_round(inset, count):
    """Spots along a quarter of the border, from the middle of its top to the middle of its side."""
    across, down, radius = HALF_WIDTH - CORNER, HALF_HEIGHT - CORNER, CORNER - inset
    bend = math.pi * radius / 2
    for step in range(count):
        run = (across + bend + down) * (step + 0.5) / count
        angle = 90 * min(max((run - across) / bend, 0), 1)
        x, y = polar(min(run, across), -down + max(run - across - bend, 0), radius, angle)
        yield x, y, 1, angle


def rosette(tips, waist):
    return star(0, 0, 330, tips, waist) + star(0, 0, 250, tips, waist, 180 / tips) + star(0, 0, 110)


def rings(*radii):
    return "".join(f"M{-r},0a{r},{r} 0 0 0 {2 * r},0a{r},{r} 0 0 0 {-2 * r},0" for r in radii)


def scene(table):
    row = scattered(line(table.tile, WHITE, 3, opacity=0.075),
                    [(x, 0) for x in range(0, 1081, 180)])
    floor = rect(0, 0, 1080, 1920, 0, radial(*table.floor, centre=(540, 900), radius=1300))
    floor += scattered(row, [(0, y) for y in range(60, 2041, 180)])
    spots = list(quarter_round(45, 21))
    border = (
        scattered(place(table.ornament, scale=0.42), spots[1::2])
        + scattered(path("M0,-15L9,0L0,15L-9,0Z", table.bead), spots[::2])
        + "".join(
            path("".join(star(round(x), round(y), 3, 2, 1)
                         for x, y, *_ in quarter_round(inset, 50)), IVORY)
            for inset in (12, 79)
        )
    )
    carpet = (
        place(band(-10, BLACK, opacity=0.35), 0, 28)
        + place(band(0, "#5A2A04"), 0, 16)
        + band(3, NIGHT, GILT, 6)
        + band(45, None, SAFFRON, 58)
        + band(45, None, table.carpet, 53)
        + quartered(border)
        + band(86, radial(*table.felt, radius=0.68), SAFFRON, 3)
        + band(95, None, BLACK, 16, 0.15)
        + table.emblem
    )
    return floor + place(carpet, *CENTRE)


def etched(outline):
    return line(outline, WHITE, 3, opacity=0.11)


def wreath(outline, count, reach, scale):
    return around(place(line(outline, WHITE, 3 / scale, opacity=0.11), 0, -reach, scale), count)


SCALES = "M-90,0a45,45 0 0 0 90,0a45,45 0 0 0 90,0M-45,90a45,45 0 0 0 90,0a45,45 0 0 0 90,0"
WAVES = "".join(f"M-90,{y}q45,-36 90,0t90,0" for y in (-60, 0, 60))
BRICKS = "M-90,-45H90M-90,45H90M0,-45V45M90,45V135"
PLANKS = "M-90,-90V90M-30,-90V90M30,-90V90M-90,0h60M30,50h60"
DIAMONDS = star(0, 0, 90, 2, 1) + star(0, 0, 44, 2, 1)
ZIGZAG = "".join(f"M-90,{y}l45,-40l45,40l45,-40l45,40" for y in (-45, 45))

TABLES = (
    Table(
        ("#2246B4", "#11226A", INK), star(0, 0, 90) + star(0, 0, 46),
        "#8E1433", tile_star("#E9B04A", NIGHT, IVORY), "#1FB5B0",
        ("#14907F", "#0B6664", "#06424C"), etched(rosette(8, 0.765) + star(0, 0, 360, 16, 0.92)),
    ),
    Table(
        ("#8A4A24", "#4A2412", "#1C0C06"), PLANKS,
        "#12305E", boteh(SAFFRON, WINE), IVORY,
        ("#B02444", "#82142F", "#4E0A20"), etched(rosette(16, 0.86)),
    ),
    Table(
        ("#1C7A4A", "#0C4630", "#041C14"), SCALES,
        "#F8EDC8", flower("#E2497A", SAFFRON), LEAF,
        ("#3C9A48", "#22703A", "#104626"), wreath(PETAL, 12, 90, 5) + etched(rings(90, 350)),
    ),
    Table(
        ("#0E9CA6", "#07566A", "#032030"), star(0, 0, 90, 12, 0.72) + rings(30),
        "#E4F4FF", tile_star("#1750B4", TURQUOISE, IVORY), LAPIS,
        ("#2C5AD6", "#1A3896", "#0D1F66"), etched(rosette(12, 0.72)),
    ),
    Table(
        ("#D9863A", "#8A4022", "#381410"), ZIGZAG,
        "#5A1E1A", path(star(0, 0, 52, 4, 0.5), IVORY) + path(star(0, 0, 22, 2, 1), TEAL),
        "#F5A21B",
        ("#B87838", "#94562A", "#62321A"),
        etched("".join(star(0, 0, r, 2, 1) for r in (110, 230, 350))),
    ),
    Table(
        ("#4A2A9C", "#24125E", "#0A0524"), star(-40, -30, 22, 4, 0.26) + star(50, 56, 12, 4, 0.26),
        "#1A0F52", path(CRESCENT, PALE) + spark(16, -10, 20), "#B08AF5",
        ("#6A40BC", "#472890", "#281460"),
        etched(rings(120, 300, 340)) + wreath(star(0, 0, 50, 4, 0.3), 12, 214, 0.8),
    ),
    Table(
        ("#1C78C8", "#0C3E82", "#04183C"), WAVES,
        "#075C6C", circle(0, 0, 38, radial(WHITE, "#C4DEFF"), SAFFRON, 8), TURQUOISE,
        ("#189CBC", "#0E7098", "#08466C"), etched(rings(60, 130, 200, 270, 340)),
    ),
    Table(
        ("#8E1433", "#4A0820", "#1A030C"), DIAMONDS,
        "#FCE0A0", pomegranate(), LEAF,
        ("#1E5C48", "#124034", "#08241F"), etched(rosette(10, 0.62) + rings(340)),
    ),
    Table(
        ("#7C94C0", "#3C4E80", "#141C3C"), BRICKS,
        "#2A4A8C", around(line("M0,0V-46M-14,-38L0,-24L14,-38", WHITE, 8), 6), "#9FE8FF",
        ("#5A7CA8", "#3E5A88", "#263A62"),
        wreath("M0,50V-50M-22,-36L0,-14L22,-36M-26,-4L0,22L26,-4", 6, 170, 3.4),
    ),
    Table(
        ("#4A3A1C", "#221A10", "#080604"), star(0, 0, 90, 4, 0.5) + star(90, 90, 30),
        "#17131F", flower(GILT, POMEGRANATE, 12), SAFFRON,
        ("#3A3A48", "#262632", "#14141C"), line(rosette(16, 0.8), SAFFRON, 3, opacity=0.22),
    ),
)


def pictures():
    for number, table in enumerate(TABLES):
        yield f"items/background_{number}", document(scene(table), (0, 0, 1080, 1920))
