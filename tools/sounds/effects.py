"""The sounds of the controls, the cards and the rewards, in the key of the menu's tune."""

from functools import partial
from random import expovariate, uniform

from synth import bak, bell, hall, mix, pitch, rustle, santur, tom, tone


def run(notes, gap, start=0):
    return [(start + step * gap, santur(note, 0.25), 1) for step, note in enumerate(notes.split())]


def chimes(notes, gap, start=0):
    return [(start + step * gap, bell(pitch(note)), 0.6) for step, note in enumerate(notes.split())]


def knock(frequency):
    return mix([(0, tone(frequency, 0.018, 0.3), 1), (0, tone(frequency * 2.7, 0.007), 0.3)])


def drop_card(colour):
    slap = rustle(0.06, 2000 * colour, 900, 0.03)
    thud = tone(150 * colour, 0.018, 0.5)
    return mix([(0, rustle(0.04, 2400, 3000, 0.8), 0.2), (0.03, slap, 1), (0.03, thud, 0.5)])


def lift_card(colour):
    return rustle(0.11, 1500 * colour, 3100 * colour, 0.45)


def deal_card(colour):
    return mix([(0, rustle(0.08, 3000 * colour, 1800, 0.3), 1), (0.05, knock(240 * colour), 0.2)])


def shuffle():
    riffle = [(0.6 * (card / 34) ** 0.8, rustle(0.02, 3000, 2200), uniform(0.4, 1))
              for card in range(34)]
    bridge = (0.62, rustle(0.3, 2800, 1300, 0.3), 0.6)
    return mix(riffle + [bridge, (0.95, knock(190), 0.5), (1.08, knock(180), 0.35)])


def searching():
    beats = [(0, tom(), 0.8), (0.52, bak(), 0.4), (0.78, tom(), 0.4), (1.3, bak(), 0.4)]
    bars = [(bar * 1.56 + time, *stroke) for bar in range(2) for time, *stroke in beats]
    return mix(bars + [(0, santur("D4"), 0.4), (1.56, santur("G4"), 0.3)], loop=3.12)


def time_low():
    """Begins softly, since the game restarts it in every frame of its first half second."""
    ticks = [(0.12 + tick / 2, knock(660 if tick % 2 else 880), 0.5 + tick / 20)
             for tick in range(10)]
    return mix(ticks)


def applause():
    claps = []
    for _ in range(16):
        hands, time, end = uniform(900, 2400), uniform(0, 0.3), uniform(1.6, 2.8)
        while time < end:
            claps.append((time, rustle(0.05, hands, hands * 0.8, 0.02),
                          uniform(0.5, 1) * (1 - time / 3)))
            time += uniform(0.16, 0.25)
    return hall(mix(claps))


def firework(colour):
    burst = [(0, tone(70 * colour, 0.11, 1.2), 1), (0, rustle(0.6, 900 * colour, 200, 0.01), 1.6)]
    sparks = [min(0.9, expovariate(4)) for _ in range(45)]
    return hall(mix(burst
                    + [(0.2 + time, rustle(0.008, 3400, 3000), 0.5 - time / 2) for time in sparks]))


def buy():
    return mix((coin * 0.055 + uniform(0, 0.02), bell(uniform(1900, 2900), 0.06), 1 - coin / 9)
               for coin in range(6))


EFFECTS = {
    "button": lambda: mix([(0, knock(440), 1), (0, bell(pitch("D5"), 0.035), 0.3)]),
    "checkbox": lambda: mix([(0, knock(700), 0.7), (0.045, bell(pitch("A5"), 0.04), 0.6)]),
    "swipe": lambda: rustle(0.2, 700, 2600, 0.4),
    "searching": searching,
    "match_found": lambda: hall(mix(run("D4 G4 A4 D5", 0.09) + run("A4 D5", 0, 0.45)
                                    + [(0.45, tom(), 1)])),
    "shuffle": shuffle,
    "time_low": time_low,
    "time_out": lambda: mix(run("F4 Ek4 D4", 0.11) + [(0.22, tom(), 1)]),
    "clear_cards": lambda: mix((card * 0.06, rustle(0.3, 2400, 900, 0.3), 1) for card in range(4)),
    "take_trick": lambda: mix([(0, rustle(0.26, 1000, 2800, 0.55), 1), (0.2, knock(220), 0.35)]),
    "applause": applause,
    "small_reward": lambda: hall(mix(chimes("A5 D6", 0.08))),
    "big_reward": lambda: hall(mix(run("F4 A4 C4 F5", 0.08) + chimes("A5 C5 F6 A6", 0.07, 0.3))),
    "buy": buy,
}
for family in (drop_card, lift_card, deal_card, firework):
    for number, shade in enumerate((0.88, 1, 1.12), 1):
        EFFECTS[f"{family.__name__}_{number}"] = partial(family, shade)
