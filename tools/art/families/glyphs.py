"""Icons of one colour, which the widgets tint."""

from palette import IVORY
from svg import around, circle, document, ellipse, line, mirrored, path, rect

GLYPHS = {
    "close": line("M-26,-26L26,26M26,-26L-26,26", IVORY, 16),
    "gear": around(rect(-10, -46, 20, 22, 5, IVORY), 8) + circle(0, 0, 24, None, IVORY, 19),
    "music": line("M-12,26V-28L34,-38V16", IVORY, 9)
    + line("M-12,-20L34,-30", IVORY, 12)
    + ellipse(-25, 28, 17, 14, IVORY)
    + ellipse(21, 18, 17, 14, IVORY),
    "sound": path("M-42,-14H-24L0,-36V36L-24,14H-42Z", IVORY, IVORY, 6)
    + line("M17,-16Q28,0 17,16M31,-30Q52,0 31,30", IVORY, 8),
    "vibration": rect(-20, -38, 40, 76, 9, None, IVORY, 8)
    + mirrored(line("M36,-24L44,-12L36,0L44,12L36,24", IVORY, 6)),
}


def pictures():
    for name, drawing in GLYPHS.items():
        yield f"icons/{name}", document(drawing, (-50, -50, 100, 100))
