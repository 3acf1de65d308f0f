"""Pictures of what flies about when something breaks."""
import random

from kit import candies, paint, shapes, svg
from kit.palette import (BISCUIT, CANDY, CANDY_NAMES, CHOCOLATE, CREAM, GOLD, INK, MINT, ORANGE, PINK, SKY, SLATE,
                         WHITE, Shade)

from .canvas import around, centred

GOO = CHOCOLATE
#: The icing of the cream obstacle, from the thickest to the last.
ICINGS = (CHOCOLATE, ORANGE, PINK, MINT, CREAM)
#: Takes its colour from a layer's tint.
PLAIN = Shade(WHITE, "#f4f4f4", "#c4c4c4", "#8a8a8a")
#: Where each of a candy's quarters lies in the whole candy, in degrees from straight up.
SHARD_ANGLES = (50, 140, 230, 320)
SHARD_OFFSET = 10
#: Where each candy breaks; the moon is hollow in the middle.
BREAK_POINTS = ((0, 0), (0, 2), (0, 1), (-6, 6), (0, 0))


def _shard(colour, angle):
    """A quarter of a candy at its size on the board, broken off along two zigzag cracks."""
    def crack(direction):
        return [shapes.polar(0, 0, reach, direction + bend) for reach, bend in ((7, 14), (13, -7), (20, 4), (40, 0))]

    wedge = shapes.polygon([(0, 0), *crack(angle - 45), shapes.polar(0, 0, 50, angle), *crack(angle + 45)[::-1]])
    shade = CANDY[colour]
    edge = svg.line(wedge, shade.light, 4.5) + svg.line(wedge, shade.rim, 1.8)
    x, y = BREAK_POINTS[colour]
    body, outline = (svg.place(drawing, -x, -y, 0.5)
                     for drawing in (candies.body(colour), svg.path(candies.SILHOUETTES[colour], WHITE)))
    piece = svg.clip(wedge, body, svg.masked(outline, edge))
    return svg.place(piece, *shapes.polar(0, 0, -SHARD_OFFSET, angle))


def _blob(reaches):
    return shapes.smooth([shapes.polar(0, 0, reach, 360 * i / len(reaches)) for i, reach in enumerate(reaches)])


def _splash(shade):
    """A crown of juice thrown outwards, open in the middle."""
    dice = random.Random(shade.base)
    drops = ""
    for i in range(9):
        drop = svg.path("M-3.4 0A3.4 3.4 0 0 1 3.4 0Q2.6 5 0 12Q-2.6 5 -3.4 0Z",
                        svg.linear(shade.light, shade.base, shade.base))
        drop += svg.circle(-0.9, -0.8, 1.1, WHITE)
        angle = 40 * i + dice.uniform(-9, 9)
        drops += svg.place(drop, *shapes.polar(0, 0, dice.uniform(27, 35), angle), dice.uniform(0.8, 1.25), angle)
        drops += svg.circle(*shapes.polar(0, 0, dice.uniform(20, 28), angle + 20), dice.uniform(1, 1.9), shade.light)
    return drops


def _splat(shade):
    """A blot whose arms end in round drops."""
    points = []
    for i, reach in enumerate((28, 22, 29, 20, 27, 24, 21)):
        arm = ((-26, 13), (-11, 0.66 * reach), (-10, 0.9 * reach), (0, reach), (10, 0.9 * reach), (11, 0.66 * reach))
        points += [shapes.polar(0, 0, distance, 360 * i / 7 + turn) for turn, distance in arm]
    return paint.jelly(shapes.smooth(points), shade, 3, 1.2) + paint.glint(-5, -5, 4, 2, opacity=0.7)


def _cloud():
    lobes = ((-12, -9, 13), (6, -13, 14), (17, 1, 12), (-17, 7, 11), (9, 13, 12), (-5, 14, 11), (0, 0, 14))
    fill = svg.radial((0, WHITE), (0.6, WHITE), (1, "#e6dbe8"), centre=(0.38, 0.3), radius=0.72)
    return svg.blur(0.5, *[svg.circle(x, y, radius, fill) for x, y, radius in lobes])


def _ice(corners):
    d = shapes.polygon(corners, 1)
    facet = svg.path(shapes.polygon([corners[0], (1, 1), corners[-1]]), WHITE, opacity=0.85)
    shade = svg.path(shapes.polygon([corners[1], (1, 1), corners[2]]), SKY.dark, opacity=0.6)
    return paint.outlined(d, svg.linear(SKY.light, SKY.base), SKY.dark, 1) + facet + shade + svg.line(d, WHITE, 0.6)


def _cracks():
    d = ("M1 -1L-5 -8L-4 -15L-11 -23M-5 -8L-14 -9L-23 -15M1 -1L9 -7L12 -16L20 -22M9 -7L17 -4L24 -6"
         "M1 -1L8 7L16 9L22 19M8 7L5 16L8 24M1 -1L-7 6L-9 14L-18 22M-7 6L-16 3L-24 7")
    return svg.line(d, SKY.rim, 3.2, opacity=0.6) + svg.line(d, WHITE, 1.6)


def _snowflake():
    arms = around(6, svg.line("M0 0V-10M-3 -8L0 -5.5L3 -8", WHITE, 1.5))
    return paint.glow(0, 0, 12, SKY.base, 0.7) + arms


def _crumb(shade):
    d = shapes.polygon([(-9, -6), (-1, -9), (3, -5), (9, -6), (8, 4), (2, 9), (-8, 6)], 2)
    pores = "".join(svg.circle(x, y, 1.1, shade.dark) for x, y in ((-4, -1), (2, 3), (4, -2), (-2, 4)))
    return paint.jelly(d, shade, 2.5, 1.2, pores)


def _dollop(shade):
    d = "M1 -11C2 -6 10 -4 10 3C10 8 5 10 0 10C-5 10 -10 8 -10 3C-10 -3 -2 -5 1 -11Z"
    return paint.jelly(d, shade, 2.5, 1.2, svg.line("M-7 1Q0 5 6 -2", shade.dark, 1.2))


def _link():
    """A chain link that has been forced open."""
    d = "M5 -3V-5A5 5 0 0 0 -5 -5V5A5 5 0 0 0 4.6 6.5"
    return svg.line(d, SLATE.rim, 5.6) + svg.line(d, svg.linear(SLATE.light, SLATE.base),
                                                  3.2) + svg.line("M-5.3 2V-5", WHITE, 1)


def _padlock():
    """The lock's padlock, sprung open."""
    shackle = "M7 0V-12A7 7 0 0 1 21 -12V-9"
    return (svg.line(shackle, SLATE.rim, 7.5) + svg.line(shackle, SLATE.light, 4)
            + paint.jelly(shapes.box(-13, -2, 26, 22, 6), GOLD, 3.5, 2.2)
            + svg.circle(0, 6.5, 3.2, INK) + svg.line("M0 7V13.5", INK, 2.8))


def _bubble(shade):
    film = svg.radial((0.3, shade.light, 0.35), (0.85, shade.base, 0.85), (1, shade.dark, 1))
    return svg.circle(0, 0, 10, film, stroke=shade.rim, stroke_width=1.2) + paint.glint(-3.5, -4, 3.4, 2)


def _streamer():
    d = "M-2 -15C10 -12 8 -4 0 -4C-6 -4 -5 -9 0 -6C10 1 6 7 0 7C-6 7 -5 2 0 5C4 8 4 12 0 15"
    return svg.line(d, PLAIN.dark, 3.6) + svg.line(d, WHITE, 2.2)


FRAMES = {
    **{f"shard_{name}{i}": centred(40, 40, _shard(colour, angle))
       for colour, name in enumerate(CANDY_NAMES) for i, angle in enumerate(SHARD_ANGLES)},
    **{f"splash_{name}": centred(80, 80, _splash(shade), 0.8) for name, shade in zip(CANDY_NAMES, CANDY)},
    "cloud": centred(64, 60, _cloud()),
    "star": centred(40, 40, paint.jelly(shapes.star(0, 1, 19), GOLD, 3.5, 1.4) + paint.glint(-4, -4, 3.2, 1.8)),
    "sprinkle": centred(10, 20, paint.jelly(shapes.box(-3, -8, 6, 16, 3), PLAIN, 1.5, 0.7)),
    "streamer": centred(20, 36, _streamer()),
    "ice0": centred(28, 28, _ice([(-2, -12), (10, 5), (1, 11), (-9, 4)])),
    "ice1": centred(28, 28, _ice([(3, -12), (7, 11), (-4, 8), (-6, -2)])),
    "ice2": centred(28, 28, _ice([(8, -9), (11, 4), (-3, 10), (-11, -6)])),
    "cracks": centred(52, 52, _cracks()),
    "snowflake": centred(24, 24, _snowflake()),
    **{f"icing_splat{i}": centred(64, 64, _splat(shade), 0.8) for i, shade in enumerate(ICINGS[:-1], 1)},
    **{f"icing{i}": centred(24, 24, _crumb(shade)) for i, shade in enumerate(ICINGS, 1)},
    "cream": centred(24, 26, _dollop(CREAM)),
    "biscuit": centred(24, 24, _crumb(BISCUIT)),
    "padlock": centred(52, 48, _padlock(), 0.7),
    "link": centred(18, 28, _link()),
    "goo_splat": centred(64, 64, _splat(GOO)),
    "goo": centred(20, 20, paint.jelly(_blob((8, 7, 8, 6.5, 8, 7.5)), GOO, 2.2, 1.2) + paint.glint(-2.5, -3, 2.2, 1.3)),
    "goo_bubble": centred(24, 24, _bubble(GOO)),
}
