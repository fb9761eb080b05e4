"""The game's name in both scripts, and the application's icon."""

from motifs import glow, suit, tile_star
from palette import DEEP_TEAL, GILT, GLAZE, INK, IVORY, NIGHT, PALE, POMEGRANATE, TURQUOISE
from playing_card import blank
from svg import circle, document, linear, path, place, radial, rect, star

BOX = (-400, -300, 800, 360)
LIP = "#A5500A"
SHINE = linear("#FFF6CC", "#FFD24A", "#F59414")

Z = "M14,-236H206V-190L92,-56H150Q186,-56 214,-88L200,0H0V-46L114,-180H62Q28,-180 2,-150Z"
IDU = (
    "M226,-142L300,-166V-30Q300,-14 314,-12V0H226V-12Q240,-14 240,-30V-112Q240,-128 226,-130Z"
    "M428,-226L504,-250V-30Q504,-14 518,-12V0H448V-18Q430,5 398,5C354,5 328,-30 328,-78"
    "C328,-132 360,-164 404,-164Q428,-164 444,-150V-196Q444,-212 428,-214Z"
    "M414,-134C404,-116 382,-114 382,-88V-34H446V-88C446,-114 424,-116 414,-134Z"
    "M530,-142L604,-166V-66Q604,-44 626,-44Q650,-44 650,-70V-112Q650,-128 638,-130V-142L710,-166"
    "V-30Q710,-14 724,-12V0H654V-20Q634,5 600,5Q544,5 544,-58V-112Q544,-128 530,-130Z"
)
ZE = ("M650,-186Q694,-146 690,-96C686,-32 630,8 566,4"
      "L548,-22C600,-36 640,-62 640,-92Q638,-114 614,-134Z")
YE_DAL = (
    "M530,-212Q556,-172 550,-132Q544,-82 484,-82H446Q408,-82 390,-108Q368,-78 306,-78"
    "Q236,-78 232,-116Q232,-136 246,-156Q256,-134 304,-134Q340,-134 362,-146Q354,-186 320,-222"
    "L360,-268Q398,-226 412,-170Q420,-138 452,-138H482Q506,-138 504,-150Q500,-166 490,-180Z"
)
VAV = (
    "M134,-222C182,-222 204,-164 202,-112C198,-40 140,8 54,4L30,-24C86,-32 134,-52 148,-84"
    "C104,-76 66,-92 66,-136C66,-182 98,-222 134,-222Z"
    "M132,-174C114,-174 104,-136 124,-131Q138,-128 153,-132Q150,-174 132,-174Z"
)


def gilded(letters, dots=(), gaps=""):
    """Raised gold letters on an outlined plate, which also fills `gaps`. The dots are tiles."""
    plate = letters + gaps + "".join(star(*dot) for dot in dots)
    layers = ((22, INK, 58, 0.4), (12, TURQUOISE, 52, None), (0, TURQUOISE, 52, None))
    layers += ((12, NIGHT, 40, None), (0, NIGHT, 40, None))
    drawing = "".join(
        place(path(plate, NIGHT, edge, width, opacity), 0, drop)
        for drop, edge, width, opacity in layers
    )
    drawing += "".join(place(path(letters, LIP, LIP, 6), 0, drop) for drop in (14, 9, 4))
    drawing += path(letters, SHINE, PALE, 4)
    for x, y, radius in dots:
        drawing += (path(star(x, y + 8, radius), DEEP_TEAL)
                    + path(star(x, y, radius), GLAZE, IVORY, 3))
        drawing += circle(x, y, radius / 3, POMEGRANATE)
    return drawing


def app_icon():
    cards = "".join(
        place(blank() + suit(name, side * 30, -78, 72), side * 88, -46, 1.05, side * 17)
        for side, name in ((-1, "spades"), (1, "heart"))
    )
    return (
        rect(-248, -248, 496, 496, 108, radial("#2C58D0", "#11226A", radius=0.7), GILT, 14)
        + glow(0, 0, 240, "#8CF8E8", 0.6)
        + cards
        + place(gilded(Z), -112, 166, 1.05)
        + place(tile_star(GLAZE, IVORY, POMEGRANATE), 0, -184, 0.7)
    )


def pictures():
    latin = gilded(Z + IDU, [(270, -218, 40)], "M60,-140H680V-20H60ZM414,-130V-30")
    yield "ui/logo", document(place(latin, -362), BOX)
    dots = [(622, -240, 32), (424, -24, 29), (486, -24, 29)]
    yield "ui/logo_fa", document(place(gilded(ZE + YE_DAL + VAV, dots), -360), BOX)
    yield "ui/app_icon", document(app_icon(), (-256, -256, 512, 512))
