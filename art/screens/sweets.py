"""What grows and lies about on the islands. Each stands on (0, 0); trees are about 100 points tall."""
import math

from kit import paint, shapes, svg
from kit.palette import CHOCOLATE, GREEN, MINT, PINK, RED, WHITE, YELLOW, mix

from .brush import (ICING, SNOW, TOFFEE, WAFER, dripping, ground_shadow, puff, solid, sprinkles, stripes,
                    sugar, topping, waffle)


def swirl(x, y, radius, shade, second=WHITE):
    """A round boiled sweet with a spiral in it."""
    turns = [(radius * t / 36, t * 0.36) for t in range(40)]
    spiral = shapes.smooth([(x + r * math.cos(a), y + r * math.sin(a)) for r, a in turns], closed=False)
    return (solid(shapes.oval(x, y, radius), shade, radius * 0.2, svg.line(spiral, second, radius * 0.2))
            + paint.glint(x - radius * 0.42, y - radius * 0.55, radius * 0.28, radius * 0.12, opacity=0.8))


def lollipop(shade, second=WHITE):
    return ground_shadow(20) + solid(shapes.box(-3, -60, 6, 61, 3), ICING, 2) + swirl(0, -76, 27, shade, second)


def cane(shade=RED):
    d = "M-5 0V-66A21 21 0 0 1 37 -66V-60A5 5 0 0 1 27 -60V-66A11 11 0 0 0 5 -66V0Q0 3 -5 0Z"
    return (ground_shadow(14) + puff(svg.path(d, WHITE) + svg.path(d, stripes(shade.base, 13, 52)),
                                     shade._replace(light=WHITE), 3, 0.5))


def floss_tree(shade):
    trunk = "M-5 0Q-1 -25 -4 -55H4Q2 -25 6 0Q0 3 -5 0Z"
    tufts = ((-2, -88, 21), (21, -73, 19), (-23, -70, 19), (10, -58, 17), (-10, -60, 18))
    return (ground_shadow(30) + solid(trunk, ICING, 2, svg.path(trunk, stripes(shade.dark, 9, 55)))
            + "".join(solid(shapes.scalloped(x, y, r, 8, 0.7), shade, 6) for x, y, r in tufts)
            + sugar(3, 22, (-28, -96, 54, 42)))


def palm(shade=GREEN):
    """A palm with a trunk of stacked cones and jelly leaves."""
    cup = solid("M-5 0L-8 -17Q0 -21 8 -17L5 0Q0 3 -5 0Z", WAFER, 3)
    trunk = "".join(svg.place(cup, i * i * 0.55, -i * 14, 1 - i * 0.04, i * 4.5) for i in reversed(range(6)))
    leaf = (solid("M0 0C8 -22 42 -24 56 6L46 0L44 5L35 -3L31 3L23 -4Q10 -3 0 0Z", shade, 3.5)
            + svg.line("M4 -3Q28 -20 50 -1", shade.light, 1, opacity=0.7))
    crown = "".join(svg.place(leaf, 0, 0, (side * size, size), side * angle)
                    for angle, size in ((-52, 0.75), (-14, 0.95), (26, 0.85)) for side in (1, -1))
    nuts = "".join(solid(shapes.oval(x, y, 5.5), CHOCOLATE, 2) for x, y in ((-5, 4), (6, 5), (0, 9)))
    return ground_shadow(28) + trunk + svg.place(crown + nuts, 19, -86, 1, 8)


def pine(shade=MINT):
    """A fir of iced tiers."""
    tree = ground_shadow(30, opacity=0.2) + waffle(shapes.box(-5, -20, 10, 21, 3), 5, depth=2)
    for half, foot, top in ((33, -14, -62), (26, -38, -82), (18, -62, -104)):
        d = shapes.polygon([(0, top), (half + 4, foot), (0, foot + 6), (-half - 4, foot)], (6, 8, 20, 8))
        hem = [(half + 6, foot - 19), (-half - 6, foot - 19)]
        tree += solid(d, shade, 5, topping(f"M0 {top - 40}" + dripping(hem, half, 11, 7) + "Z", SNOW, 3))
    return tree


def gumdrop(shade):
    return (ground_shadow(27) + solid("M-21 -3C-21 -44 21 -44 21 -3Q21 3 0 3Q-21 3 -21 -3Z", shade, 6,
                                      sugar(5, 46, (-21, -36, 42, 38), 0.9))
            + paint.glint(-8, -24, 5, 2.6, -45, 0.7))


def cherry():
    return (svg.line("M0 -16Q1 -29 11 -33", GREEN.dark, 2.2) + solid(shapes.oval(0, -9, 11, 10), RED, 3.5)
            + paint.glint(-4, -13, 3.4, 2))


def strawberry():
    seeds = "".join(svg.ellipse(x, y, 1, 1.6, YELLOW.light)
                    for y, row in ((-33, (-4, 4)), (-25, (-9, 0, 9)), (-17, (-14, -5, 5, 14)), (-9, (-10, 0, 10)))
                    for x in row)
    leaves = svg.place(solid(shapes.star(0, 0, 30, 13, 7), GREEN, 4), 0, -1, (1, 0.36))
    return (ground_shadow(26) + leaves
            + solid("M0 -42C12 -42 24 -16 19 -6Q14 2 0 1Q-14 2 -19 -6C-24 -16 -12 -42 0 -42Z",
                                               RED, 5, seeds) + paint.glint(-8, -28, 6, 2.2, -60, 0.6))


def whip(shade=ICING):
    """A piped swirl of cream, 60 wide and 50 tall."""
    coils = ("M-30 -9C-32 -24 26 -30 30 -11C32 5 -28 6 -30 -9Z",
             "M-23 -22C-24 -35 18 -42 23 -27C24 -15 -20 -9 -23 -22Z",
             "M-14 -35C-14 -44 2 -44 1 -54C12 -51 17 -42 14 -36C10 -28 -12 -25 -14 -35Z")
    return "".join(topping(d, shade, 4) for d in coils)


def scoop(shade, radius=30):
    """A scoop of ice cream with a ruffled foot."""
    hem = dripping([(33, -5), (0, -1), (-33, -5)], 2, 8, 8)
    return svg.place(topping("M-33 -5Q-35 -11 -29 -13C-32 -56 32 -56 29 -13Q35 -11 33 -5" + hem + "Z", shade, 7)
                     + svg.line("M-24 -12q6 4 11 1M-4 -9q7 3 13 -1M15 -11q5 1 9 -2", shade.dark, 1.1, opacity=0.45),
                     scale=radius / 30)


def ice_pop(shade, tip):
    d = "M-19 -28V-78A19 19 0 0 1 19 -78V-28Q19 -23 14 -23H-14Q-19 -23 -19 -28Z"
    dip = topping("M-22 -100H22" + dripping([(22, -72), (-22, -72)], 4, 16, 7) + "Z", tip, 3)
    return (ground_shadow(18, opacity=0.2) + solid(shapes.box(-4.5, -30, 9, 31, 4), WAFER, 2)
            + solid(d, shade, 5, dip + sprinkles(2, 9, (-14, -92, 28, 18), 3.5))
            + svg.line("M-12 -52V-33", WHITE, 3, opacity=0.55))


def crystals(shade):
    """A clump of rock sugar, 60 tall."""
    shard = (svg.path("M-6 0L-10 -44L0 -60L10 -44L6 0Z", svg.linear(shade.light, shade.base))
             + svg.path("M2 0L3 -42L0 -60L10 -44L6 0Z", shade.dark, opacity=0.6)
             + svg.path("M-10 -44L0 -60L3 -42Z", WHITE, opacity=0.65)
             + svg.line("M-6 -38L-4 -12", WHITE, 1.2, opacity=0.6))
    return (paint.glow(0, -22, 46, shade.light, 0.4) + ground_shadow(24, opacity=0.25)
            + "".join(svg.place(shard, x, y, size, angle) for x, y, size, angle in
                      ((-6, 0, 0.72, -28), (7, 0, 0.8, 24), (0, 1, 1, -3), (9, 3, 0.42, 55), (-7, 3, 0.4, -52)))
            + paint.sparkle(-6, -47, 7))


def chocolate_bar(shade=CHOCOLATE):
    """Six squares, stuck upright in the ground."""
    square = (svg.path("M0 0H20L16 4H4V16L0 20Z", shade.light) + svg.path("M20 20H0L4 16H16V4L20 0Z", shade.dark)
              + svg.rect(4, 4, 12, 12, svg.linear(mix(shade.light, shade.base, 0.5), shade.base)))
    return (ground_shadow(32) + svg.rect(-22, -66, 49, 68, shade.rim, 3) + svg.rect(-23, -67, 45, 68, shade.base, 3)
            + "".join(svg.place(square, x, y) for x in (-21, 0) for y in (-65, -44, -23)))


def doughnut(shade):
    glaze = "M-33 -18C-33 -40 33 -40 33 -18" + dripping([(33, -18), (16, -9), (-16, -9), (-33, -18)], 8, 8, 8) + "Z"
    return (ground_shadow(42) + solid(shapes.oval(0, -15, 35, 19), WAFER, 5) + topping(glaze, shade, 4)
            + sprinkles(11, 16, (-25, -30, 50, 21), 3.2)
            + svg.ellipse(0, -22, 10, 4.5, svg.linear(WAFER.rim, WAFER.base)))


def toffee_apple():
    glaze = "M-34 -110H34" + dripping([(34, -84), (-34, -84)], 6, 22, 8) + "Z"
    apple = "M0 -97C16 -108 32 -94 29 -74C26 -54 12 -46 0 -50C-12 -46 -26 -54 -29 -74C-32 -94 -16 -108 0 -97Z"
    return (ground_shadow(22) + solid(shapes.box(-3.5, -55, 7, 56, 3), WAFER, 2)
            + svg.place(solid("M0 0Q4 -16 20 -13Q16 2 0 0Z", GREEN, 2), 0, -98)
            + solid(apple, RED, 6, topping(glaze, TOFFEE)) + paint.glint(-14, -90, 7, 3, opacity=0.8))


def flower(shade=PINK):
    return (svg.line("M0 0Q2 -6 0 -12", GREEN.dark, 1.6) + svg.ellipse(4, -4, 4, 1.7, GREEN.dark, -35)
            + svg.path(shapes.scalloped(0, -15, 4.6, 5, 0.5), svg.linear(shade.light, shade.base))
            + svg.circle(0, -15, 2.4, YELLOW.base))
