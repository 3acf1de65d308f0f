"""Timelines of obstacles and portals."""
from random import Random

from kit.palette import CREAM, GOLD, MINT, SKY

from .debris import ICINGS
from .lights import PORTAL_STEPS
from .motion import (FADE_LATE, FADE_OUT, PIECE_SIZE, fan, flare, glitter, layer, light, scatter, swell,
                     thrown, timeline)

CELL = 50
ICE = ["ice0", "ice1", "ice2"]


def _dust(dice, count, end, size, reach, tint):
    return [layer("cloud", 1, end, flare(size), tint=tint,
                  **thrown(angle, 0.4 * reach, reach, -4)) for angle in fan(dice, count)]


def cream_hit(number):
    """A layer splatters off; the last one takes the whole block with it."""
    dice, last = Random(number), number == len(ICINGS)
    if last:
        body = [layer("cream5.png", 0, 8, swell(56, 68), height=swell(56, 38), y=swell(0, -8), opacity=FADE_LATE),
                *_dust(dice, 5, 26, 36, 26, CREAM.base)]
    else:
        body = [layer(f"icing_splat{number}", 0, 13, swell(30, 74), rotation=70 * number, opacity=[(0.4, 1), (1, 0)])]
    crumbs = [f"icing{number}", "cream", "biscuit" if last else f"icing{number}"]
    return timeline(*body, *scatter(dice, crumbs, 10 if last else 8, 2, 32, 19, 52, 32, near=16))


def ice_cracked():
    """The upper ice cracks and sheds chips."""
    dice = Random(6)
    return timeline(
        layer("ice_shang.png", 0, 10, CELL, opacity=[(0, 0.8), (1, 0)]),
        layer("cracks", 0, 20, [(0, 22, "out"), (0.2, 52)], opacity=FADE_LATE),
        *scatter(dice, ICE, 6, 3, 28, 17, 42, 24, near=16),
        light("glow", 0, 10, 70, SKY.base, opacity=FADE_OUT),
        *glitter(dice, 2, 3, 26, 30, 26))


def ice_shattered():
    """The lower ice bursts into splinters and frost."""
    dice = Random(7)
    return timeline(
        layer("ice_xia.png", 0, 5, swell(CELL, 56), opacity=FADE_LATE),
        layer("cracks", 0, 6, swell(40, 58), rotation=90, opacity=FADE_LATE),
        *scatter(dice, ICE, 8, 3, 32, 26, 50, 34, near=14),
        *glitter(dice, 3, 5, 36, 22, 36, picture="snowflake", drop=8),
        light("ring", 2, 16, swell(40, 92), SKY.base, opacity=FADE_OUT))


def lock_snapped():
    """The lock strains, rattles and flies apart in links and sparks."""
    dice = Random(8)
    return timeline(
        layer("lock.png", 0, 10, [(0, CELL), (0.6, 57), (1, 68)], opacity=FADE_LATE,
              rotation=[(0, 0), (0.2, -8), (0.4, 8), (0.6, -5), (1, 0)]),
        *scatter(dice, ["link"], 7, 6, 36, 14, 48, 42, near=16),
        layer("padlock", 6, 38, [(0, 30, "out"), (0.3, 40), (1, 34)], x=[(0, 0), (1, 22)], rotation=[(0, 0), (1, 110)],
              y=[(0, 0, "out"), (0.35, 26, "in"), (1, -50)], opacity=[(0.75, 1), (1, 0)]),
        light("spokes", 6, 20, swell(40, 104), GOLD.light, opacity=[(0.4, 1), (1, 0)]),
        light("sparkle", 4, 16, flare(76), GOLD.light, rotation=15))


def virus_burst():
    dice = Random(9)
    bubbles = [layer("goo_bubble", 5 + 3 * i, 26 + 4 * i, swell(6, 16 - 2 * i), x=swell(0.5 * x, x),
                     y=[(0, 0), (1, 30)],
                     opacity=FADE_LATE) for i, x in enumerate((-14, 16, 1))]
    return timeline(
        layer("goo_splat", 1, 18, [(0, 24, "out"), (0.4, 72), (1, 78)], y=[(0.4, 0, "in"), (1, -5)],
              opacity=[(0.45, 1), (1, 0)]),
        *scatter(dice, ["goo"], 8, 2, 30, 14, 48, 30), *bubbles,
        light("ring", 0, 12, swell(30, 84), opacity=[(0, 0.6), (1, 0)]))


def _acting(piece, end, poses, **tracks):
    """A piece in its own space, squashed and stretched on its base through (time, width, height) poses."""
    poses = [*poses, (1, PIECE_SIZE, PIECE_SIZE)]
    return layer(piece, 0, end, [(at, width, "inout") for at, width, _ in poses],
                 height=[(at, height, "inout") for at, _, height in poses], anchor=(0.5, 0.1), y=-0.4 * PIECE_SIZE,
                 **tracks)


def virus_spawned():
    """A puddle spreads, and the virus wobbles up out of it."""
    return timeline(
        layer("goo_splat", 0, 24, [(0, 40, "out"), (0.35, 125, "in"), (1, 70)],
              height=[(0, 20, "out"), (0.35, 60), (1, 30)],
              y=-30, opacity=FADE_LATE),
        _acting("eat.png", 32, [(0, 30, 12), (0.2, 96, 38), (0.45, 80, 124), (0.68, 114, 86), (0.85, 96, 105)]),
        *scatter(Random(10), ["goo", "goo_bubble"], 6, 9, 32, 24, 78, 36, near=36))


def virus_shot():
    """The shooter gulps, and spits goo out of its top."""
    spit = [layer("goo", 12, 30 + i % 3, [(0, 14, "out"), (0.3, 30 - abs(x) / 5, "in"), (1, 10)], opacity=FADE_LATE,
                  x=[(0, 0), (1, x)], y=[(0, 40, "out"), (0.55, 108 - abs(x) / 2, "in"), (1, 70 - abs(x) / 2)])
            for i, x in enumerate((-62, -28, 4, 34, 64))]
    return timeline(
        *spit, _acting("virus_shooter.png", 32, [(0, 100, 100), (0.28, 122, 72), (0.45, 82, 126), (0.68, 110, 90),
                                                 (0.85, 97, 103)]),
        layer("ring", 12, 26, swell(30, 120), height=swell(12, 44), y=swell(52, 70), opacity=FADE_OUT))


def box_jump():
    """Crouches, stretches and lands. The game carries it to the next cell from frame 10 to frame 24."""
    dust = [layer("cloud", 24, 34, flare(40), x=swell(34 * side, 66 * side), y=swell(-40, -32))
            for side in (-1, 1)]
    return timeline(
        _acting("moveable.png", 34, [(0, 100, 100), (0.25, 118, 76), (0.4, 86, 118), (0.66, 96, 106), (0.78, 116, 82)],
                rotation=[(0.28, 0, "inout"), (0.45, -6, "inout"), (0.6, 4, "inout"), (0.72, 0)]),
        *dust)


def portal():
    """A loop. A layer cannot turn inside a squashed ellipse, so the whirl is a flip book."""
    end = 4 * PORTAL_STEPS
    pages = [layer(f"portal{page % PORTAL_STEPS}", 2 * page, 2 * page + 2, 60) for page in range(end // 2)]
    # An entrance lies under its candy and half under the outline: the motes rise in the cell's free corners.
    motes = [light("sparkle", 18 * i, 18 * i + 36, flare(28, 0.4), MINT.base, x=x, y=[(0, 2), (1, 24)])
             for i, x in enumerate((-23, 23, -19))]
    motes.append(light("sparkle", 0, 24, flare(22, 0.4), MINT.base, x=20, y=[(0, 2), (1, 16)]))
    halo = light("glow", 0, end, 96, MINT.dark, height=56,
                 opacity=[(0, 0.6, "inout"), (0.5, 1, "inout"), (1, 0.6)])
    return timeline(halo, *pages, *motes)


TIMELINES = {
    **{f"play_effect_cake{number}": cream_hit(number) for number in range(1, len(ICINGS) + 1)},
    "play_effect_ice1": ice_cracked(),
    "play_effect_ice2": ice_shattered(),
    "play_effect_lock1": lock_snapped(),
    "play_effect_chocolate2": virus_burst(),
    "bingdu": virus_spawned(),
    "virus_shooter": virus_shot(),
    "zhuya": box_jump(),
    "play_effect_chuansongmen": portal(),
}
