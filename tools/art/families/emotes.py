"""The emotes, in catalog order. Every motion ends where it began, so that a clip can loop."""

from clips import Layer, clip, still
from expressions import (
    CROSS_BROWS, EYE_WHITES, EYES, FEATURE, GASP, GRIN, HAPPY_EYES, PALM, POINTER, PUPILS,
    SHUT_EYES, SMILE, SMIRK, SQUEEZED_EYES, TEETH, THUMB, WATER, WOBBLE, WORRIED_BROWS, drop, eye,
    head, stroke,
)
from families.icons import coin, crown, five_point_star, fuel, gem, trophy
from lettering import lettering
from motifs import HEART, PETAL, SUITS, glow, spark, suit, suit_colour
from palette import (
    BRONZE, GILT, GLAZE, INK, IVORY, LEAF, PALE, POMEGRANATE, RUBY, SAFFRON, TURQUOISE, WHITE, WINE,
)
from svg import (
    around, circle, ellipse, line, linear, mirrored, path, place, polar, rect, scattered, star,
    stretched,
)

BOX = (-100, -100, 200, 200)
DURATION = 1.8

BOB = (0, -7, 0, -7, 0)
SWAY = (0, -9, 9, -9, 0)
BEAT = (1, 1.18, 1, 1.18, 1, 1, 1)
TWINKLE = (1, 0.2, 1, 0.2, 1)
SHIVER = (0,) + (-3, 3) * 9 + (0,)


def heart(x, y, scale, angle=0):
    shine = line("M-34,-16Q-33,-31 -20,-31", "#FFC9D3", 7)
    return place(path(HEART, RUBY, WINE, 4) + shine, x, y, scale, angle)


def drifting(drawing, x, y):
    """Fades away along (x, y), then comes back where it was."""
    fade = {0.55: 1, 0.8: 0, 0.85: 0, 1: 1}
    return Layer(drawing, x={0: 0, 0.8: x, 0.85: 0}, y={0: 0, 0.8: y, 0.85: 0}, opacity=fade)


def glints(*spots):
    return Layer(scattered(spark(0, 0, 13, PALE), spots), opacity=TWINKLE)


def pair(drawing, x, y, **motion):
    """Two eyes that each turn and swell about their own centre."""
    return [Layer(place(drawing, side * x, y), pivot=(side * x, y), **motion) for side in (-1, 1)]


def smile():
    widening = Layer(SMILE, pivot=(0, 24), scale=(1, 1.25, 1.25, 1))
    return [Layer(head() + EYES, widening, rotation=(0, -10, 10, 0), y=BOB)]


def laughter():
    tears = Layer(mirrored(drop(60, 4, 1.1, -52)), scale=(1, 1.2) * 4 + (1,))
    face = head() + SQUEEZED_EYES + GRIN
    return [Layer(face, tears, rotation=(0, -16, 14, 0), y=(0, -8) * 6 + (0,))]


def wink():
    face = head() + eye(-22) + stroke("M34,-18L13,-9L35,-5M-34,-32Q-24,-40 -12,-33", 5.5) + SMIRK
    glint = Layer(spark(68, -48, 22, PALE), pivot=(68, -48), scale=(1, 0, 1.3, 1),
                  rotation=(0, -45, 45, 0))
    return [Layer(face, rotation=(0, -6, 15, 15, 0)), glint]


def smitten():
    eyes = pair(heart(0, 0, 0.42), 24, -13, scale=BEAT)
    return [Layer(head() + GRIN, *eyes, rotation=SWAY), drifting(heart(72, -58, 0.28, 18), 6, -22)]


def cool():
    lens = path("M4,-24H54Q54,8 30,8Q8,8 4,-24Z", INK, INK, 4) + line("M0,-21H62", INK, 6)
    shades = mirrored(lens) + line("M-42,-6L-32,-18M16,-6L26,-18", "#7FD4FF", 4)
    face = Layer(head() + EYES + SMIRK, Layer(shades, y=(0, -32, -32, 0, 0, 0)),
                 rotation=(0, 0, 0, -9, 0))
    return [face, glints((66, -50, 1.4))]


def tears():
    streams = mirrored(path("M17,-4H33Q40,30 38,56L22,62Q24,30 17,-4Z", WATER))
    face = head() + streams + SHUT_EYES + WORRIED_BROWS + place(GASP, 0, -2)
    splash = Layer(mirrored(drop(58, 62, 0.8, 140)), scale=(1, 1.2, 0.9, 1.2, 1), opacity=TWINKLE)
    return [Layer(face, y=(0, 5, -2) * 4 + (0,)), splash]


def furious():
    face = head(("#E02040", "#FF6A4A", "#FFA43A"), WINE) + EYES + CROSS_BROWS + TEETH
    puff = scattered(circle(0, 0, 11, IVORY),
                     ((62, -52, 0.6), (68, -64), (78, -60, 0.8), (76, -72, 0.9)))
    steam = Layer(mirrored(puff), scale=(1, 0.8, 1.1, 0.8, 1), opacity=TWINKLE)
    return [steam, Layer(face, x=SHIVER, scale=(1, 1.12, 1))]


def shocked():
    face = head(("#8FC8FF", "#FFD96A", "#F5961E")) + EYE_WHITES + PUPILS + WORRIED_BROWS
    jaw = Layer(GASP, pivot=(0, 20), scale=(1, 0.5, 1.25, 1.25, 1))
    alarm = Layer(lettering("!", 76, -56, 40, "#FF5A66", 12), pivot=(76, -36),
                  rotation=(0, 16, -12, 16, 0))
    return [Layer(face, jaw, y=(0, 8, -18, 0, 0, 0)), alarm]


def thinking():
    face = head() + EYE_WHITES + stroke("M-34,-36H-12M12,-40Q24,-48 36,-38M-6,28L20,24", 5)
    gaze = Layer(place(PUPILS, 4, -7), x=(0, -9, -9, 0, 0))
    finger = Layer(place(POINTER, -16, 62, 0.95, 55), x=(0, 6) * 3 + (0,))
    query = Layer(lettering("?", 72, -60, 38, TURQUOISE, 10), pivot=(72, -40),
                  rotation=(0, 18, -14, 0))
    return [Layer(face, gaze, finger, rotation=(0, -8, 0)), query]


def sleepy():
    snore = Layer(ellipse(0, 32, 9, 11, "#7A1428"), pivot=(0, 32), scale=(1, 1.5, 1))
    cap = path("M-62,-28C-56,-84 30,-90 52,-44Q0,-54 -62,-28Z", "#3F6FE0", INK, 3)
    cap += line("M-60,-28Q0,-56 50,-44", IVORY, 11) + circle(-66, -52, 11, IVORY)
    letters = (lettering("Z", 70, -34, 15, "#9FE8FF", 11)
               + lettering("Z", 78, -62, 22, "#9FE8FF", 11))
    return [Layer(head() + SHUT_EYES + cap, snore, rotation=(0, -13, 0), y=(0, 8, 0)),
            drifting(letters, 5, -18)]


def thumbs_up():
    thumb = Layer(place(THUMB, -54, 40, 1.15), pivot=(-64, 70), rotation=(0, -18, 8, -10, 0),
                  scale=BEAT)
    return [Layer(head() + HAPPY_EYES + GRIN, y=BOB), thumb]


def applause():
    palm = place(PALM, 24, 58, 0.9, -14)
    claps = (0, 14, -14) * 4 + (0,)
    right, left = Layer(palm, x=claps), Layer(stretched(palm, -1, 1), x=[-x for x in claps])
    face = place(head() + HAPPY_EYES + place(SMILE, 0, -8), 0, -18)
    return [Layer(face, y=BOB), left, right, glints((-74, 46), (74, 46))]


def hello():
    wave = Layer(place(PALM, 58, 22, 1.05, 10), pivot=(54, 56),
                 rotation=(0,) + (-24, 14) * 3 + (0,))
    return [Layer(place(head() + EYES + GRIN, -16), rotation=(0, -8, 0)), wave]


def kiss():
    face = head() + eye(-22) + stroke("M12,-10Q23,-20 34,-9M-2,18q22,4 4,12q20,8 -4,13", 5.5)
    return [Layer(face, rotation=(0, 10, -6, 0)), drifting(heart(52, 28, 0.46, 16), 20, -50)]


def cheeky():
    tongue = (path("M-15,24H15V46A15,15 0 0 1 -15,46Z", "#FF6680", WINE, 3)
              + line("M0,28V46", WINE, 2.5))
    face = head() + ellipse(22, -12, 15, 18, WHITE, FEATURE, 3) + circle(20, -10, 7, INK)
    face += stroke("M-34,-20L-13,-11L-34,-4")
    wag = Layer(tongue, pivot=(0, 24), rotation=(0,) + (-18, 18) * 3 + (0,))
    return [Layer(face, wag, Layer(stroke("M-30,18Q0,32 30,18", 8)), rotation=SWAY)]


def nervous():
    glance = Layer(PUPILS, x=(0, -7, -7, 7, 7, -7, 0))
    face = head() + EYE_WHITES + WORRIED_BROWS + TEETH
    return [Layer(face, glance, drifting(drop(52, -38, 1.25), 8, 34), x=[x / 2 for x in SHIVER])]


def dizzy():
    spiral = stroke("M0,0a3,3 0 0 1 6,0a7,7 0 0 1 -14,0a11,11 0 0 1 22,0a14,14 0 0 1 -22,11", 3.6)
    stars = Layer(around(place(five_point_star(), 0, -80, 0.26), 4, 45), rotation=(0, 360))
    eyes = pair(spiral, 23, -12, rotation=(0, 720))
    return [Layer(head(("#E4F59A", "#B6DC5A", "#7AB83A"), LEAF) + WOBBLE, *eyes, rotation=SWAY),
            stars]


def party():
    hat = (path("M-24,0L0,-50L24,0Q0,10 -24,0Z", GLAZE, INK, 3)
           + line("M-14,-16L16,-10M-7,-31L9,-28", POMEGRANATE, 5))
    hat = place(hat + circle(0, -50, 6, SAFFRON), -32, -46, 0.92, -32)
    horn = path("M2,27L66,18V48L2,35Z", RUBY, WINE, 3) + line("M26,25V37M46,23V42", PALE, 5)
    colours = (TURQUOISE, "#FF5A70", PALE, "#B08AF5")
    confetti = "".join(
        place(rect(-6, -3, 12, 7, 2, colours[i % 4]), *polar(0, 0, 78 + i % 2 * 8, 37 * i), 1,
              50 * i)
        for i in range(9)
    )
    toot = Layer(horn, pivot=(2, 31), scale=(1, 0.5, 1.25, 0.5, 1.25, 1))
    shower = Layer(confetti, scale=(1, 0.7, 1.08, 1), rotation=(0, -20, 14, 0))
    return [shower, Layer(head() + HAPPY_EYES + hat, toot, rotation=SWAY)]


def king():
    moustache = mirrored(path("M0,14Q18,6 30,18Q40,22 44,10Q46,38 20,32Q6,30 0,24Z", FEATURE))
    face = place(head() + SHUT_EYES + moustache + stroke("M-9,42Q0,47 9,42", 4), 0, 22)
    toss = Layer(place(crown(), 0, -52, 0.85), pivot=(0, -40), y=(0, -10, 0, 0, 0),
                 rotation=(0, -14, 10, 0, 0))
    return [Layer(face, toss, y=(0, 6, 0, 0)), glints((-66, -48), (68, -58, 1.2))]


def angel():
    wing = scattered(path(PETAL, WHITE, "#7FA8E8", 2), [(46, 36, 1.05, a) for a in (100, 72, 44)])
    wings = Layer(mirrored(wing), pivot=(0, 36), scale=(1, 0.86) * 3 + (1,))
    halo = Layer(ellipse(0, -70, 40, 11, None, "#8CF8E8", 8), y=(0, -7, 0, -7, 0))
    return [wings, Layer(place(head() + SHUT_EYES + SMILE, 0, 8, 0.94), halo, y=(0, -8, 0))]


def mischief():
    horns = mirrored(path("M24,-54Q48,-62 54,-84Q74,-54 52,-32Z", RUBY, WINE, 3))
    face = horns + head(("#D0A8FF", "#A870F0", "#7A44D0"), "#24196E") + EYES
    face += path("M-34,18Q0,32 36,12C26,54 -22,54 -34,18Z", WHITE, FEATURE, 4)
    brows = Layer(CROSS_BROWS, y=(0, -9, 0, -9, 0, 0))
    return [Layer(face, brows, y=(0, 0, 0) + (-4, 2) * 3 + (0,), rotation=(0, 9, 0))]


def jackpot():
    eyes = pair(place(gem(), scale=0.44), 25, -13, rotation=SWAY, scale=BEAT)
    rain = scattered(coin(), ((-78, -52, 0.26), (78, -30, 0.3), (-80, 30, 0.22), (60, -74, 0.22)))
    return [drifting(rain, 0, 44), Layer(head() + GRIN, *eyes, y=BOB)]


def starstruck():
    eyes = pair(path(star(0, 0, 24, 5, 0.52), GLAZE, INK, 3), 25, -14, rotation=(0, 72), scale=BEAT)
    return [Layer(head() + GRIN, *eyes, y=BOB), glints((-72, -56), (76, -48, 1.3), (72, 60, 0.8))]


def hush():
    face = (head() + EYES + mirrored(stroke("M12,-33Q24,-40 35,-32", 5))
            + ellipse(0, 30, 15, 8, "#7A1428"))
    finger = Layer(place(POINTER, 6, 52, 1.15), y=(0, 12, 0, 0, 0), rotation=(0, 10, 0, 0, 0))
    return [Layer(face, finger, scale=(1, 1, 1.12, 1.12, 1))]


def frozen():
    icicles = path("M-40,48L-32,82L-22,58L-10,90L0,62L14,84L22,58L32,76L40,48Z", "#E4F8FF",
                   "#3F8FF0", 2)
    face = (icicles + head(("#D9F6FF", "#7FD4FF", "#3F9FF0"), "#1750B4") + EYES + WORRIED_BROWS
            + TEETH)
    flakes = scattered(around(line("M0,0V-11", WHITE, 3.5), 6),
                       ((-76, -56), (74, -66, 1.2), (82, 8, 0.8)))
    return [Layer(face, x=SHIVER), drifting(flakes, -4, 36)]


def tea_time():
    tea = linear("#F58E12", "#A82A14")
    glass = path("M-36,-36Q-10,10 -30,50Q-30,68 0,68T30,50Q10,10 36,-36Z", "#DFF4FF", INK, 4)
    glass += (path("M-25,-20Q-8,14 -25,50Q-25,63 0,63T25,50Q8,14 25,-20Z", tea)
              + line("M-36,-36H36", SAFFRON, 7))
    glass += place(HAPPY_EYES + SMILE, 0, 36, 0.5).replace(FEATURE, IVORY)
    saucer = (ellipse(0, 70, 70, 15, GLAZE, INK, 4)
              + place(rect(-9, -9, 18, 18, 4, WHITE, INK, 3), 50, 60, 1, 14))
    steam = scattered(line("M0,0q-10,-9 0,-17t0,-17", IVORY, 5), ((-20, -48), (0, -52), (20, -48)))
    return [Layer(saucer), Layer(glass, pivot=(0, 66), rotation=(0, -6, 6, 0)),
            drifting(steam, 0, -11)]


def rose():
    stem = line("M0,-10Q-8,40 4,88", LEAF, 8)
    stem += scattered(path(PETAL, "#3CC86A", LEAF, 3), ((-2, 54, 1.05, 58), (-2, 68, 0.95, -62)))
    bloom = (around(circle(0, -24, 23, RUBY, WINE, 3), 6)
             + around(circle(0, -11, 15, "#FF6680", WINE, 3), 5))
    bloom += circle(0, 0, 11, POMEGRANATE, WINE, 3) + line("M-4,2q4,-9 8,-1", WINE, 2.5)
    opening = Layer(place(bloom, 0, -34), pivot=(0, -34), scale=(1, 0.6, 1.14, 1),
                    rotation=(0, -40, 10, 0))
    return [Layer(stem, opening, pivot=(4, 88), rotation=SWAY), glints((-68, -56), (68, -20))]


def heartbreak():
    crack = "L-9,-8L7,6L-6,22Z"
    outlines = {
        -1: "M0,46C-14,28 -48,8 -48,-18C-48,-48 -10,-54 0,-24" + crack,
        1: "M0,46C14,28 48,8 48,-18C48,-48 10,-54 0,-24" + crack,
    }
    return [
        Layer(
            place(place(path(outline, RUBY, WINE, 3), 0, -46), side * 2, 68, 1.4, side * 6),
            pivot=(0, 68),
            rotation=[side * angle for angle in (0, -6, -6, 8, 5, 0)],
            y=(0, 0, -6, 8, 8, 0),
        )
        for side, outline in outlines.items()
    ]


def on_fire():
    blaze = Layer(place(fuel(), 0, -2, 1.8), pivot=(0, 80), rotation=(0, -4, 4) * 3 + (0,),
                  scale=(1, 1.05) * 4 + (1,))
    face = Layer(place(head() + EYES + CROSS_BROWS + GRIN, 0, 30, 0.7), y=BOB)
    return [blaze, face, drifting(mirrored(spark(68, -34, 9, SAFFRON)), 0, -40)]


def champion():
    cup = Layer(place(trophy(), scale=1.45), pivot=(0, 60), y=(0, 8, -16, 0, 0), rotation=SWAY)
    burst = Layer(glow(0, 0, 98, PALE, 0.9) + around(line("M0,-80V-92", PALE, 5), 12),
                  rotation=(0, 60))
    return [burst, cup, glints((-28, -44, 1.3), (44, 30))]


def hurry_up():
    bell = place(path("M-24,0A24,22 0 0 1 24,0Z", GILT, BRONZE, 3), 38, -46, 1, 36)
    body = mirrored(bell + line("M32,56L46,76", SAFFRON, 9)) + circle(0, 10, 62, RUBY, WINE, 4)
    body += circle(0, 10, 48, IVORY) + place(around(line("M0,-42V-37", INK, 3), 12), 0, 10)
    minutes = Layer(line("M0,10V-22", POMEGRANATE, 6) + circle(0, 10, 6, INK), pivot=(0, 10),
                    rotation=(0, 720))
    ringing = Layer(mirrored(line("M70,-62Q84,-50 84,-32", PALE, 5)), opacity=(1, 0.2) * 5 + (1,))
    clock = Layer(body + line("M0,10L20,22", INK, 7), minutes, rotation=[2 * x for x in SHIVER])
    return [clock, ringing]


def four_aces():
    def card(name, angle):
        ink = suit_colour(name)
        face = rect(-36, -128, 72, 104, 9, IVORY, INK, 3) + lettering("A", -23, -111, 15, ink, 10)
        face += suit(name, -23, -92, 16) + suit(name, 4, -64, 38)
        return Layer(place(face, 0, 80, 1, angle), pivot=(0, 80),
                     rotation=(0, -angle, -angle, angle / 8, 0, 0))

    return ([card(*each) for each in zip(SUITS, (-27, -9, 9, 27))]
            + [glints((-60, -62), (62, -66, 1.3))])


def persian_cat():
    ear = (path("M20,-48L62,-76L66,-20Z", IVORY, "#8A7A9C", 4)
           + path("M38,-46L56,-60L58,-34Z", "#FFB0C0"))
    fur = path(star(0, 6, 74, 16, 0.88), linear(WHITE, "#E4DCEC"), "#8A7A9C", 4)
    muzzle = (line("M0,18V24Q8,34 17,26", INK, 3.5)
              + line("M36,18L82,10M36,26L80,32", "#8A7A9C", 2.5))
    face = mirrored(ear) + fur + mirrored(muzzle) + path("M-7,11H7L0,19Z", "#F5769A", "#F5769A", 4)
    iris = (circle(26, -6, 14, GLAZE, INK, 3) + ellipse(26, -6, 6, 10, INK)
            + circle(30, -11, 3.5, WHITE))
    eyes = Layer(mirrored(iris), opacity={0.4: 1, 0.44: 0, 0.66: 0, 0.7: 1})
    paw = ellipse(52, 66, 19, 17, WHITE, "#8A7A9C", 4) + circle(52, 70, 6, "#FFB0C0")
    paw += scattered(circle(0, 0, 3, "#FFB0C0"), ((43, 61), (52, 57), (61, 61)))
    lids = mirrored(line("M16,-4Q26,-16 36,-4", INK, 4))
    return [Layer(face + lids, eyes, rotation=(0, -12, 8, 0)), Layer(paw, y=(0, -16) * 3 + (0,))]


EMOTES = (
    smile, laughter, wink, smitten, cool, tears, furious, shocked, thinking, sleepy, thumbs_up,
    applause, hello, kiss, cheeky, nervous, dizzy, party, king, angel, mischief, jackpot,
    starstruck, hush, frozen, tea_time, rose, heartbreak, on_fire, champion, hurry_up, four_aces,
    persian_cat,
)


def _built():
    for number, emote in enumerate(EMOTES, 1):
        name, layers = f"emote{number}", emote()
        yield name, still(layers, BOX), *clip(f"emotes/{name}", layers, BOX, DURATION)


def pictures():
    for name, at_rest, _, layers in _built():
        yield f"items/{name}", at_rest
        yield from layers.items()


def clips():
    for name, _, file, _ in _built():
        yield f"emotes/{name}", file
