"""Timelines of the dialogs and menus. They play over pale pictures, where added light would not show."""
from random import Random

from kit.palette import GOLD, PINK, SKY

from .blasts import BRIGHT
from .motion import FADE_LATE, FADE_OUT, fan, flare, glitter, layer, light, scatter, swell, thrown, timeline


def firework():
    """Three shells open one inside another, sink, and crackle out."""
    dice = Random(1)

    def shell(start, end, size, tint, turn):
        return layer("firework", start, end, [(0, 0.15 * size, "out"), (0.5, 0.9 * size), (1, size)], tint=tint,
                     rotation=turn, y=[(0, 0, "in"), (1, -22)], opacity=[(0.5, 1), (1, 0)])

    stars = [layer("star", 1, 56 + dice.randrange(12), [(0, 10, "out"), (0.25, 30, "in"), (1, 6)], opacity=FADE_LATE,
                   rotation=[(0, 0), (1, dice.uniform(-260, 260))], **thrown(angle, 10, dice.uniform(140, 175), 50))
             for angle in fan(dice, 9)]
    return timeline(
        shell(0, 50, 340, PINK.base, 0), shell(2, 54, 270, GOLD.base, 6.4), shell(5, 56, 170, SKY.base, 0), *stars,
        *glitter(dice, 16, 20, 72, 34, 165, picture="twinkle", drop=30),
        light("firework", 0, 25, swell(51, 306), y=[(0, 0, "in"), (1, -5.5)], opacity=FADE_OUT),
        light("glow", 0, 20, swell(120, 260), GOLD.light, opacity=FADE_OUT),
        light("sparkle", 0, 14, flare(190, 0.2)))


def gift_opened():
    """The lid flies off, and the prize appears through a puff in a shower of confetti."""
    dice = Random(2)
    puffs = [layer("cloud", 0, 22 + dice.randrange(8), [(0, 72, "out"), (0.3, 84, "in"), (1, 26)],
                   tint=(None, PINK.light)[i % 2], opacity=[(0.4, 1), (1, 0)], **thrown(angle, 34, 112))
             for i, angle in enumerate(fan(dice, 8))]
    return timeline(
        layer("rays", 0, 50, swell(160, 400), tint=GOLD.base, rotation=[(0, 0), (1, 50)],
              opacity=[(0.15, 0.8, "out"), (1, 0)]),
        *puffs,
        layer("gift_lid", 0, 32, [(0, 155), (1, 120)], x=[(0, 0), (1, 90)],
              y=[(0, 40, "out"), (0.8, 200, "in"), (1, 192)],
              rotation=[(0, 0), (1, 65)], opacity=FADE_LATE),
        *scatter(dice, ["streamer", "sprinkle"], 30, 1, 66, 20, 185, 80, BRIGHT, near=30, least=0.3),
        *scatter(dice, ["star"], 7, 1, 58, 34, 160, 60, near=30, least=0.5),
        *glitter(dice, 9, 12, 70, 38, 110, picture="twinkle"),
        light("ring", 0, 22, swell(90, 340), GOLD.light, opacity=FADE_OUT))


def map_opened():
    """A ripple spreads round the island, and a garland of twinkles climbs over it."""
    dice = Random(3)
    ripples = [layer("ring", start, start + 50, swell(170, 430), height=swell(70, 190), y=-50, tint=GOLD.light,
                     opacity=[(0, 0), (0.2, 0.7), (1, 0)]) for start in (0, 18)]
    garland = []
    for i in range(22):
        x, y = 160 * (-1) ** i * dice.uniform(0.15, 1), -90 + 9 * i
        garland.append(layer("star" if i % 4 == 3 else "twinkle", 3 * i, 3 * i + 40, flare(dice.uniform(24, 42)), x=x,
                             y=[(0, y), (1, y + 36)], rotation=[(0, -30), (1, 50)]))
    return timeline(*ripples, *garland, light("glow", 0, 60, 320, GOLD.light, opacity=flare(0.35)))


TIMELINES = {"win_effect_yanhua": firework(), "play_effect_lihe": gift_opened(), "play_effect_ui_ditu": map_opened()}
