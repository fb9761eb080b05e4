"""Icons of one colour, which the widgets tint."""

from palette import IVORY
from svg import around, circle, document, ellipse, line, mirrored, path, place, rect

GLYPHS = {
    "back": line("M14,-32L-18,0L14,32", IVORY, 16),
    "bot": rect(-33, -19, 66, 56, 17, None, IVORY, 9)
    + line("M0,-20V-36M-11,20Q0,26 11,20", IVORY, 7)
    + circle(0, -40, 8, IVORY)
    + mirrored(rect(40, -3, 9, 24, 4, IVORY) + circle(14, 2, 7.5, IVORY)),
    # The dots wind against the bubble, which makes them holes.
    "chat": path(
        "M-24,-36H24Q44,-36 44,-16V4Q44,24 24,24H-2L-26,43V24Q-44,22 -44,4V-16Q-44,-36 -24,-36Z"
        + "".join(f"M{x},-6a7,7 0 0 0 14,0a7,7 0 0 0 -14,0Z" for x in (-29, -7, 15)),
        IVORY,
    ),
    "check": line("M-30,2L-10,23L31,-22", IVORY, 16),
    # Two sheets, the front one over the back one.
    "copy": rect(-36, -42, 52, 62, 10, None, IVORY, 8) + rect(-14, -18, 52, 62, 10, None, IVORY, 8),
    "clock": circle(0, 0, 39, None, IVORY, 10) + line("M0,-21V2L16,12", IVORY, 10),
    # Down into the tray: a new build to fetch.
    "download": line("M0,-42V14M-24,-10L0,14L24,-10", IVORY, 11)
    + line("M-38,16V34H38V16", IVORY, 10),
    "globe": circle(0, 0, 42, None, IVORY, 8)
    + ellipse(0, 0, 18, 42, None, IVORY, 7)
    + line("M-38,-14H38M-38,14H38", IVORY, 7),
    "info": circle(0, 0, 41, None, IVORY, 9)
    + circle(0, -19, 7, IVORY)
    + line("M0,-1V22", IVORY, 12),
    "leave": line("M4,-36H36V36H4M12,0H-36M-17,-20L-37,0L-17,20", IVORY, 11),
    "lock": line("M-19,-8V-20A19,19 0 0 1 19,-20V-8", IVORY, 11)
    + path(
        "M-24,-10H24Q34,-10 34,0V34Q34,44 24,44H-24Q-34,44 -34,34V0Q-34,-10 -24,-10Z"
        "M-4,18L-6,31H6L4,18A9,9 0 1 0 -4,18Z",
        IVORY,
    ),
    "pencil": place(
        path("M-10,-22H10V26L0,46L-10,26ZM-10,-46H10V-35H-10Z", IVORY, IVORY, 6), angle=45
    ),
    "plus": line("M-29,0H29M0,-29V29", IVORY, 17),
    # Round once more, to begin again.
    "restart": line("M18,-27A36,36 0 1 0 36,2", IVORY, 10)
    + path("M34,-18L15,-14L28,-36Z", IVORY, IVORY, 5),
    "wifi_off": line("M-42,-12Q-20,-32 6,-29M28,-22L42,-12M-27,6Q-18,-3 -6,-5M20,1L27,6", IVORY, 9)
    + line("M-30,36L32,-40", IVORY, 9)
    + circle(3, 29, 9, IVORY),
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
