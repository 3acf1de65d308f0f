"""Pictures of light. The white ones take their colour from a layer's tint."""
import math

from kit import paint, shapes, svg
from kit.palette import CANDY, CANDY_NAMES, GOLD, MINT, PURPLE, WHITE

from .canvas import around, centred

PORTAL_STEPS = 18


def _haloed(drawing, reach, colour=WHITE):
    return svg.blur(reach, drawing.replace(WHITE, colour)) + drawing


def _tear(length, width):
    """Path data: a round head at the origin, and a tail hanging down."""
    r = width / 2
    return f"M{-r} 0A{r} {r} 0 0 1 {r} 0Q{r * 0.7} {length * 0.4} 0 {length}Q{-r * 0.7} {length * 0.4} {-r} 0Z"


def _streak(length, width, colour=WHITE):
    return svg.path(_tear(length, width), svg.linear((0, colour, 1), (0.35, colour, 0.8), (1, colour, 0)))


def _flash():
    """A glare: four needles of light on a soft core."""
    fade = svg.radial((0, WHITE, 1), (0.4, WHITE, 0.95), (1, WHITE, 0.25))
    needles = svg.path("M0 -47C2 -9 9 -2 47 0C9 2 2 9 0 47C-2 9 -9 2 -47 0C-9 -2 -2 -9 0 -47Z", fade)
    return paint.glow(0, 0, 40, WHITE, 0.75) + needles + svg.place(needles, scale=0.48, angle=45, opacity=0.7)


def _shockwave():
    return svg.circle(0, 0, 63, svg.radial((0.55, WHITE, 0), (0.8, WHITE, 0.22), (0.9, WHITE, 0.7), (0.93, WHITE, 1),
                                           (0.96, WHITE, 0.9), (1, WHITE, 0)))


def _halo():
    """A broad soft ring with a clear middle."""
    return svg.circle(0, 0, 32, svg.radial((0.16, WHITE, 0), (0.3, WHITE, 1), (0.6, WHITE, 0.85), (1, WHITE, 0)))


def _rays():
    fade = svg.radial((0, WHITE, 1), (0.35, WHITE, 0.75), (1, WHITE, 0), centre=(0, 0), radius=70, absolute=True)
    return svg.blur(0.5, around(8, svg.path("M0 0L-9 -70H9Z", fade)) + around(8, svg.path("M0 0L-2.5 -58H2.5Z", fade),
                                                                              22.5))


def _bang():
    """The jagged flash of an explosion, hot in the middle."""
    reaches = (60, 31, 48, 29, 62, 33, 45, 28, 58, 32, 50, 30, 61, 29, 46, 32, 56, 30, 49, 31)
    d = shapes.polygon([shapes.polar(0, 0, reach, 18 * i) for i, reach in enumerate(reaches)], (3, 7))
    return (svg.path(d, svg.radial((0.4, "#ffc933"), (1, "#ff5f3c")))
            + svg.place(svg.path(d, svg.radial((0.4, "#fff6b0"), (1, "#ffd426"))), scale=0.76)
            + svg.blur(1.5, svg.place(svg.path(d, WHITE), scale=0.5, angle=14)))


def _rainbow():
    """A whirl of one comet for each candy colour."""
    tail = "M0 -58C-30 -58 -54 -36 -57 -6C-48 -30 -26 -46 0 -45A6.5 6.5 0 0 0 0 -58Z"
    whirl = ""
    for i, shade in enumerate(CANDY):
        fill = svg.linear((0, shade.base, 0.1), (0.55, shade.base, 1), (1, shade.light, 1), start=(0, 0.8), end=(1, 0))
        comet = svg.blur(2, svg.path(tail, fill)) + svg.path(tail, fill) + svg.circle(0, -51.5, 3.6, WHITE)
        whirl += svg.place(comet, angle=72 * i)
    return whirl


def _beam(shade):
    """A short piece of column, to be stretched."""
    half = [(0, shade.base, 0), (0.16, shade.base, 0.45), (0.27, shade.base, 0.95), (0.38, shade.light, 1),
            (0.44, WHITE, 1)]
    across = svg.linear(*half, *[(1 - at, colour, alpha) for at, colour, alpha in reversed(half)], end=(1, 0))
    ends = svg.linear((0, WHITE, 0), (0.07, WHITE, 1), (0.93, WHITE, 1), (1, WHITE, 0))
    return svg.masked(svg.rect(-24, -32, 48, 64, ends), svg.rect(-24, -32, 48, 64, across))


def _comet():
    wings = svg.path("M0 -16C10 -12 17 4 18 34C12 14 7 6 0 2C-7 6 -12 14 -18 34C-17 4 -10 -12 0 -16Z",
                     svg.linear((0, WHITE, 1), (1, WHITE, 0.1)))
    return svg.place(_haloed(_streak(78, 16) + wings, 2.2), 0, -28)


def _chrysanthemum():
    """One shell of a firework: sparks at the ends of their trails."""
    spark = _streak(34, 4.6) + svg.circle(0, 0, 2.8, WHITE)
    return _haloed(around(14, svg.place(spark, 0, -74)) + around(14, svg.place(spark, 0, -57, 0.75), 360 / 28), 1.6)


def _portal(step):
    """A whirlpool seen from low down. Its three arms make a third of a turn over all the steps."""
    def arm(lead):
        return [shapes.polar(0, 0, 2 + 1.9 * i, lead * math.sin(i * math.pi / 12) - 17 * i) for i in range(13)]

    arms = around(3, svg.path(shapes.smooth(arm(26) + arm(-14)[-2:0:-1]), WHITE), 120 * step / PORTAL_STEPS)
    pool = (svg.circle(0, 0, 25, svg.radial((0, PURPLE.rim), (0.4, "#2f6fe0"), (1, "#25d8e0")))
            + svg.masked(arms, svg.circle(0, 0, 25, svg.radial((0, PURPLE.light), (0.6, MINT.base), (1, WHITE)))))
    rim = shapes.oval(0, 0, 25, 9.5)
    return (svg.place(pool, scale=(1, 0.38)) + svg.line(rim, MINT.rim, 4.6)
            + svg.line(rim, svg.linear(MINT.light, MINT.base), 2.8))


def twinkle():
    """A sparkle with a golden edge, which shows on pale pictures too."""
    return centred(40, 40, paint.glow(0, 0, 17, GOLD.base, 0.8) + paint.sparkle(0, 0, 19.5, GOLD.base)
                   + svg.place(paint.sparkle(0, 0, 10, GOLD.light), angle=45) + paint.sparkle(0, 0, 15))


FRAMES = {
    "glow": centred(48, 48, paint.glow(0, 0, 24)),
    "halo": centred(64, 64, _halo()),
    "ring": centred(128, 128, _shockwave(), 0.85),
    "rays": centred(144, 144, _rays(), 0.8),
    "bang": centred(128, 128, _bang(), 0.85),
    "rainbow": centred(128, 128, _rainbow(), 0.85),
    "sparkle": centred(96, 96, _flash(), 0.75),
    "twinkle": twinkle(),
    "streak": centred(12, 48, svg.place(_haloed(_streak(40, 5), 1.2), 0, -17)),
    "spokes": centred(96, 96, around(5, svg.place(_streak(22, 4), 0, -45))
                      + around(5, svg.place(_streak(14, 3), 0, -37), 36), 0.8),
    "comet": centred(48, 104, _comet(), 0.7),
    "firework": centred(164, 164, _chrysanthemum()),
    **{f"beam_{name}": centred(48, 64, _beam(shade), 0.5) for name, shade in zip(CANDY_NAMES, CANDY)},
    **{f"portal{step}": centred(56, 24, _portal(step)) for step in range(PORTAL_STEPS)},
}
