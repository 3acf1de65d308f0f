"""Timelines of candies and specials."""
from random import Random

from kit.palette import CANDY, CANDY_NAMES, GOLD, ORANGE, PINK, PURPLE, mix

from .debris import SHARD_ANGLES, SHARD_OFFSET
from .motion import (FADE_IN_OUT, FADE_LATE, FADE_OUT, fan, flare, glitter, layer, light, scatter, spot, swell,
                     thrown, timeline)

BRIGHT = [mix(shade.base, shade.light, 0.35) for shade in CANDY]
BEAM_REACH = 450  # past the far end of the board from any cell
CHARGE_FRAMES = 43  # a colour bomb gathers itself this long before it fires


def candy_burst(colour):
    """The candy swells, then breaks into its own quarters in a splash of juice."""
    name, dice = CANDY_NAMES[colour], Random(colour)
    shards = [layer(f"shard_{name}{i}", 3, 24 + i, [(0, 50), (0.4, 46, "in"), (1, 16)], opacity=[(0.75, 1), (1, 0)],
                    rotation=swell(0, dice.uniform(70, 170) * (1 if angle < 180 else -1)),
                    **thrown(angle + dice.uniform(-15, 15), 1.3 * SHARD_OFFSET, dice.uniform(34, 44), 24))
              for i, angle in enumerate(SHARD_ANGLES)]
    return timeline(
        layer(f"candy{colour}.png", 0, 3, swell(57, 68)),
        layer(f"splash_{name}", 3, 20, swell(48, 104), opacity=[(0.45, 1), (1, 0)]),
        *shards,
        light("ring", 2, 15, swell(36, 84), BRIGHT[colour], opacity=FADE_OUT),
        light("glow", 0, 11, swell(56, 80), CANDY[colour].light, opacity=FADE_IN_OUT),
        *glitter(dice, 2, 5, 28, 32, 30))


def line_beam(colour):
    """Two comets race apart, a cell a frame, and leave a column of light that thins away."""
    dice, shade = Random(colour), CANDY[colour]
    comets = [light("comet", 0, 11, 58, shade.light, rotation=90 - 90 * way,
                    opacity=[(0, 0), (0.1, 1), (0.8, 1), (1, 0)],
                    y=[(0, 0), (1, way * BEAM_REACH)]) for way in (1, -1)]
    embers = []
    for step in range(-8, 9):
        start, side = 2 + abs(step), dice.uniform(14, 30) * (-1) ** step
        embers.append(light("sparkle", start, start + 21, flare(dice.uniform(30, 46)), shade.light,
                            x=swell(0, side), y=swell(47 * step, 52 * step)))
    return timeline(
        layer(f"beam_{CANDY_NAMES[colour]}", 0, 24, [(0, 30, "out"), (0.2, 62), (0.42, 54, "out"), (1, 6)],
              height=[(0, 40), (0.45, 2.1 * BEAM_REACH)], opacity=FADE_LATE),
        light("glow", 0, 16, swell(80, 130), BRIGHT[colour], opacity=FADE_OUT),
        light("ring", 0, 16, swell(30, 120), shade.light, opacity=FADE_OUT),
        *comets, *embers)


def bomb_blast():
    """Covers three by three cells: a bang, a ring of icing-sugar smoke and a hail of sprinkles."""
    dice = Random(1)
    smoke = [layer("cloud", 3, 28 + dice.randrange(7), [(0, 30, "out"), (0.3, dice.uniform(48, 62), "inout"), (1, 4)],
                   tint=(None, PINK.light, ORANGE.light)[i % 3], rotation=swell(0, dice.uniform(-50, 50)),
                   opacity=[(0.8, 1), (1, 0)], **thrown(angle, 24, 72, -8)) for i, angle in enumerate(fan(dice, 9))]
    return timeline(
        *smoke,
        layer("bang", 0, 15, [(0, 50, "out"), (0.35, 165), (1, 185)], rotation=swell(-10, 8),
              opacity=[(0.45, 1), (1, 0)]),
        *scatter(dice, ["sprinkle"], 12, 3, 36, 11, 105, 28, BRIGHT, near=25),
        *scatter(dice, ["star"], 4, 3, 34, 22, 95, 24, near=25),
        light("ring", 1, 19, swell(50, 215), GOLD.light, opacity=FADE_OUT),
        light("glow", 0, 16, swell(110, 190), ORANGE.base, opacity=FADE_OUT))


def special_made():
    """Light rushes in, and the new special comes out of a star of rays."""
    dice = Random(2)
    return timeline(
        light("ring", 0, 10, [(0, 140, "in"), (1, 36)], GOLD.base, opacity=[(0, 0), (0.4, 1)]),
        light("spokes", 0, 10, [(0, 160, "in"), (1, 40)], GOLD.light, opacity=[(0, 0), (0.3, 1)],
              rotation=[(0, 0), (1, 40)]),
        light("rays", 7, 30, swell(80, 175), GOLD.light, rotation=[(0, 0), (1, 45)], opacity=FADE_IN_OUT),
        light("sparkle", 6, 22, flare(130), rotation=swell(-25, 0)),
        *glitter(dice, 6, 10, 34, 30, 66, picture="twinkle"))


def colour_bomb_charge():
    """Streaks of all five colours are sucked into a tightening whirl, which then lets go."""
    dice, full = Random(3), CHARGE_FRAMES
    streaks = []
    for i in range(15):
        angle, start = 137.5 * i, 2 * i
        inwards = {axis: [(0, far, "in"), (1, 0.15 * far)] for axis, far in spot(dice.uniform(85, 110), angle).items()}
        streaks.append(layer("streak", start, start + 15, [(0, 28), (1, 14)], tint=BRIGHT[i % 5], rotation=angle + 180,
                             opacity=[(0, 0), (0.3, 1), (0.9, 1), (1, 0)], **inwards))
    return timeline(
        # The candies round it go dark, or its colours would be lost among theirs.
        layer("halo", 0, full + 12, 280, tint=mix(PURPLE.rim, "#000000", 0.55),
              opacity=[(0, 0, "out"), (0.2, 0.8), (0.8, 0.8), (1, 0)]),
        layer("rainbow", 0, full, [(0, 70, "out"), (0.22, 135, "in"), (1, 50)], rotation=[(0, 0), (0.4, 170), (1, 640)],
              opacity=[(0, 0), (0.12, 1)]),
        *streaks,
        layer("rainbow", full, full + 15, swell(50, 190), rotation=swell(640, 790), opacity=FADE_OUT),
        light("rays", 6, full + 15, [(0, 50), (0.7, 130, "out"), (1, 220)], GOLD.base, rotation=[(0, 0), (1, -100)],
              opacity=[(0, 0), (0.72, 0.7), (1, 0)]),
        light("glow", 0, full + 13, [(0, 110), (0.77, 170), (1, 110)], PINK.base,
              opacity=[(0, 0.1), (0.77, 0.5), (1, 0)]),
        light("ring", full, full + 15, swell(50, 210), opacity=FADE_OUT))


def colour_bomb_flash():
    """Marks the colour bomb's start, and at half size each candy it strikes."""
    return timeline(
        light("ring", 0, 18, swell(40, 165), PINK.light, opacity=FADE_OUT),
        light("spokes", 0, 18, swell(70, 190), GOLD.light, opacity=[(0.4, 1), (1, 0)]),
        light("sparkle", 0, 16, flare(140, 0.2), GOLD.base, rotation=swell(20, 45)),
        *glitter(Random(4), 5, 2, 28, 56, 80, BRIGHT))


def colour_bomb_idle():
    """A loop in the piece's own space: a spark of each colour circles it, and glints take turns."""
    glints = [light("sparkle", 60 * i, 60 * i + 36, flare(size, 0.4), x=x, y=y, rotation=[(0, -25), (1, 25)])
              for i, (x, y, size) in enumerate(((-20, 10, 70), (22, -18, 50), (17, 38, 60), (-18, -26, 46)))]
    # An anchor below the picture makes it circle when it turns.
    sparks = [light("sparkle", 0, 240, 40, tint, anchor=(0.5, -0.65), y=-3, rotation=[(0, 72 * i), (1, 72 * i + 360)])
              for i, tint in enumerate(BRIGHT)]
    return timeline(*sparks, *glints)


TIMELINES = {
    **{f"play_effect_yuansuxiaochu_{name}": candy_burst(colour) for colour, name in enumerate(CANDY_NAMES)},
    **{f"play_effect_shubaozha_{name}": line_beam(colour) for colour, name in enumerate(CANDY_NAMES)},
    "play_effect_baozha_3X3": bomb_blast(),
    "play_effect_hecheng": special_made(),
    "play_effect_same_01": colour_bomb_charge(),
    "play_effect_same_02": colour_bomb_flash(),
    "play_effect_same_daiji": colour_bomb_idle(),
}
