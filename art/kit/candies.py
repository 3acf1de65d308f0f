"""The five candies and their special forms, each about 92 points across and centred on (0, 0).

    svg.place(candies.candy(0), x, y, scale=0.4)

A colour is the game's number: 0 red heart, 1 blue drop, 2 yellow star, 3 purple moon, 4 green clover.
"""
from . import paint, shapes, svg
from .palette import BISCUIT, CANDY, CREAM, GOLD, INK, PINK, WHITE, mix

#: Candies are shown at about half size, so their rim is heavier than the palette's outline.
RIM = 3

HEART = ("M0 -25C7 -42 43 -44 43 -11C43 12 22 29 6 38Q0 41.5 -6 38C-22 29 -43 12 -43 -11"
         "C-43 -44 -7 -42 0 -25Z")
DROP = "M-4 -42Q1 -47 5 -41C15 -26 36 -13 36 9C36 29 20 42 0 42C-20 42 -36 29 -36 9C-36 -13 -15 -28 -4 -42Z"
STAR = shapes.star(0, 3, 54, 27.5, rounding=(17, 5))
MOON = ("M3 -41C13 -42 14 -36 10 -30C-2 -10 11 11 31 4C40 1 43 6 41 13C35 31 19 41 0 41"
        "C-23 41 -41 23 -41 0C-41 -22 -22 -40 3 -41Z")
CLOVER = ("M0 -28C7 -47 40 -45 40 -20C40 -10 35 -3 28 0C47 7 45 40 20 40C10 40 3 35 0 28"
          "C-7 47 -40 45 -40 20C-40 10 -35 3 -28 0C-47 -7 -45 -40 -20 -40C-10 -40 -3 -35 0 -28Z")
SILHOUETTES = (HEART, DROP, STAR, MOON, CLOVER)


def _star_facets(shade):
    """Five ridges, each with a lit and a shaded slope."""
    drawing = ""
    for i in range(10):
        corners = [shapes.polar(0, 3, 56 if k % 2 == 0 else 28.5, k * 36) for k in (i, i + 1)]
        lit = (-0.45, 0.5, -0.6, 0.15, -0.7, -0.1, -0.35, -0.45, 0.35, 0.6)[i]
        drawing += svg.path(shapes.polygon([(0, 3), *corners]), shade.light if lit > 0 else shade.dark,
                            opacity=abs(lit))
    return svg.blur(0.6, drawing)


def _clover_veins(shade):
    veins = "M0 -28V28M-28 0H28"
    return (svg.blur(2.2, svg.line(veins, shade.dark, 6), opacity=0.8)
            + svg.line(veins, mix(shade.dark, shade.rim, 0.3), 1.8, opacity=0.7))


def _glow(colour, *spots):
    """Light that has passed through the candy and gathers low inside it."""
    return "".join(paint.glow(x, y, radius, CANDY[colour].light, 0.85) for x, y, radius in spots)


_INSIDES = (
    _glow(0, (4, 14, 22)),
    _glow(1, (6, 21, 25)),
    _star_facets(CANDY[2]),
    _glow(3, (2, 24, 22)),
    _glow(4, (-17, -15, 15), (21, -15, 15), (-17, 22, 15), (21, 22, 15)) + _clover_veins(CANDY[4]),
)
_HIGHLIGHTS = (
    paint.gloss("M-35 -9C-37 -29 -15 -34 -8 -20C-12 -12 -26 -13 -30 -4Q-34 -1 -35 -9Z")
    + paint.gloss("M9 -21C14 -31 30 -31 33 -18C26 -21 17 -16 9 -21Z", 0.6) + paint.glint(-24, -21, 6.5, 3.6),
    paint.gloss("M-1 -32C-9 -21 -28 -11 -28 8Q-26 15 -21 9C-17 -3 -2 -6 2 -22Q3 -32 -1 -32Z")
    + paint.glint(-15, -9, 8, 3.6, -52) + paint.glint(20, 22, 5, 2.2, -52, 0.7),
    paint.glint(-6, -19, 9, 3, -62) + paint.glint(-24, -9, 6, 2.3, -8, 0.85),
    paint.gloss("M0 -34C-20 -32 -35 -17 -33 4Q-30 11 -26 3C-22 -10 -8 -12 0 -30Z")
    + paint.glint(-19, -19, 8, 3.8, -48) + paint.glint(27, 16, 5, 2.2, -30, 0.7),
    "".join(paint.gloss(shapes.oval(x, y, 11, 8), strength)
            for x, y, strength in ((-20, -25, 0.85), (18, -25, 0.7), (-21, 13, 0.55), (18, 13, 0.45)))
    + paint.glint(-24, -26, 6, 3.4),
)


def _grounded(drawing):
    return paint.shadow(drawing, 2.6, 1.1, 0.5, "#1c0a26")


def body(colour):
    """A candy without its shadow."""
    return paint.jelly(SILHOUETTES[colour], CANDY[colour], 10, RIM, _INSIDES[colour]) + _HIGHLIGHTS[colour]


def candy(colour):
    return _grounded(body(colour))


def line_special(colour, upright=False):
    """The candy that clears its row, or its column when `upright`: it wears a sugar arrow."""
    shade, angle = CANDY[colour], 90 * upright
    half = [(27, -5.5), (25, -18), (47.5, 0), (25, 18), (27, 5.5)]
    arrow = shapes.polygon(half + [(-x, -y) for x, y in half], (1.5, 5, 5, 5, 1.5))
    sugar = paint.outlined(arrow, svg.linear((0.45, WHITE), (0.8, shade.light)), shade.rim, 2.6)
    aura = svg.blur(2, svg.path(SILHOUETTES[colour], WHITE, stroke=shade.light, stroke_width=14))
    return (svg.place(aura + body(colour), scale=0.9)
            + paint.shadow(svg.place(sugar, angle=angle), 1.5, 0.8, 0.4, shade.rim))


def bomb(colour):
    """The swollen candy: blown up into a ball, splitting from its white-hot core, its fuse alight."""
    shade = CANDY[colour]
    crack = "M0 -20L4 -28L-2 -33L2 -43"
    cracks = "".join(svg.place(svg.line(crack, shade.rim, 5, opacity=0.45) + svg.line(crack, "#fffbe0", 2.4),
                               angle=angle) for angle in (10, 82, 140, 205, 262))
    core = (paint.glow(0, 0, 38, shade.light)
            + svg.place(paint.outlined(SILHOUETTES[colour], svg.linear((0.4, WHITE), (1, shade.light)), shade.dark, 5),
                        scale=0.52))
    ball = (paint.jelly(shapes.oval(0, 0, 40), shade, 11, RIM) + svg.clip(shapes.oval(0, 0, 40), cracks) + core
            + paint.glint(-22, -24, 8, 3.6, -42))
    neck = svg.place(paint.jelly(shapes.box(-10, -47, 20, 14, 4), GOLD, 3, 2.5), angle=42)
    fuse = "M28 -32Q32 -38 37 -37"
    flame = svg.radial(WHITE, GOLD.light, GOLD.base)
    spark = (paint.glow(37, -37, 12, GOLD.base)
             + paint.outlined(shapes.star(37, -37, 11, 5, 7, 1), flame, GOLD.dark, 1.2))
    return _grounded(svg.place(neck + ball, -2, 2.5) + svg.line(fuse, BISCUIT.rim, 5)) + spark


def _crown():
    tips = ((-25, -19), (0, -26), (25, -19))
    outline = shapes.polygon([(-20, 6), tips[0], (-10, -8), tips[1], (10, -8), tips[2], (20, 6)], 2)
    pearls = "".join(paint.jelly(shapes.oval(x, y + 1, 3.8), CREAM._replace(rim=GOLD.rim), 1.5, 2) for x, y in tips)
    return (paint.jelly(outline, GOLD, 4, 2.6) + paint.jelly(shapes.box(-22, 1, 44, 8, 4), GOLD, 2.5, 2.2) + pearls
            + paint.jelly(shapes.oval(0, -5, 4, 4.8), PINK, 2, 1.4))


def colour_bomb():
    """The crowned ball, swirled from all five colours."""
    ball = shapes.oval(0, 0, 38)

    def spiral(start):
        return [shapes.polar(0, 0, 1.3 * step, start + 7 * step) for step in range(31)]

    swirl = ""
    for i, shade in enumerate(CANDY[k] for k in (3, 1, 4, 2, 0)):
        arm = spiral(72 * i) + [shapes.polar(0, 0, 50, 72 * i + 246)] + spiral(72 * i + 72)[:0:-1]
        fill = svg.radial(shade.light, (0.35, shade.base), (1, shade.base), centre=(0, 0), radius=40, absolute=True)
        swirl += svg.path(shapes.polygon(arm), fill)
    swirl += "".join(svg.line(shapes.smooth(spiral(72 * i), closed=False), WHITE, 1.5) for i in range(5))
    globe = (paint.outlined(ball, WHITE, INK, RIM) + svg.clip(ball, swirl)
             + paint.edge_light(ball, INK, -3, -8, 4, 0.5) + paint.edge_light(ball, WHITE, -1, -3, 1, 0.5, 2)
             + paint.gloss(shapes.oval(-6, -16, 25, 17), 0.4) + paint.glint(-23, -13, 7, 3.2, -58))
    crown = paint.shadow(svg.place(_crown(), 3, -23.5, 0.84, 8), 2, 1.2)
    return (_grounded(svg.place(globe, 0, 5) + crown)
            + paint.sparkle(39, -20, 9) + paint.sparkle(-38, -27, 7) + paint.sparkle(38, 37, 6))
