"""What lies under or over a candy: ice, locks, boxes and the bomb timer. Centred on (0, 0)."""
from kit import paint, shapes, svg
from kit.palette import BISCUIT, CHOCOLATE, CREAM, GOLD, INK, RED, SKY, SLATE, WHITE, Shade, mix

STEEL = Shade(WHITE, "#d5d6ea", SLATE.dark, "#2c2545")


def _sheen(opacity):
    return svg.path("M-50 8L8 -50H28L-50 28ZM-50 36L36 -50H42L-50 42Z", WHITE, opacity=opacity)


def _snowflake():
    arm = svg.line("M0 0V-25M-7 -20L0 -13L7 -20", WHITE, 4.5)
    return paint.shadow("".join(svg.place(arm, angle=angle) for angle in range(0, 360, 60)), 1.5, 0.8, 0.6, SKY.rim)


def thin_ice():
    """Also a goal icon, at a quarter of its size on cream: hence the dark rim."""
    pane = shapes.box(-45, -45, 90, 90, 10)
    cracks = "M47 18L33 24L30 36L18 47M33 24L22 19M30 36L40 41M-47 -20L-36 -27L-33 -38L-24 -47M-36 -27L-26 -24"
    return (svg.line(pane, SKY.rim, 8)
            + svg.path(pane, svg.linear("#86dcf8", "#3f9fe2", end=(1, 1)), opacity=0.9)
            + svg.clip(pane, _sheen(0.35), svg.line(cracks, WHITE, 2.2, opacity=0.85), _snowflake())
            + paint.edge_light(pane, SKY.rim, -2.5, -4, 1, 0.45) + paint.edge_light(pane, WHITE, 3, 4, 1, 0.8)
            + svg.line(pane, SKY.light, 1.6, opacity=0.85))


def thick_ice():
    block = shapes.box(-48, -48, 96, 96, 9)
    face = shapes.polygon([(-28, -37), (28, -37), (37, -28), (37, 26), (28, 35), (-28, 35), (-37, 26), (-37, -28)], 2)
    bevels = "".join(svg.place(svg.path("M-50 -50H50L0 0Z", colour), angle=angle)
                     for angle, colour in ((0, WHITE), (90, "#a5dcf7"), (180, "#7cc0ee"), (270, "#e2f7ff")))
    corners = "".join(svg.place(svg.path("M-50 -50H-32L-28 -37L-20 -20L-37 -28L-50 -32Z", colour), angle=angle)
                      for angle, colour in ((0, WHITE), (90, "#d6f3ff"), (180, "#b4e2fa"), (270, "#c4ebfc")))
    snow = shapes.drips(-50, -50, 100, (21, 14, 19, 11, 14, 11, 20, 13, 24))
    return (paint.outlined(block, WHITE, SKY.rim, 1.8)
            + svg.clip(block, bevels, corners, svg.path(face, svg.linear("#bfeafc", "#effcff", end=(1, 1))),
                       svg.clip(face, _sheen(0.6)), svg.line(face, WHITE, 1.6),
                       paint.shadow(svg.path(snow, WHITE), 2, 0.6, 0.7, SKY.dark))
            + paint.sparkle(37, 36, 9) + paint.sparkle(-39, 30, 6))


def _chain():
    ring = shapes.box(-9, -5.5, 18, 11, 5.5)
    link = svg.line(ring, STEEL.rim, 7) + svg.line(ring, svg.linear(STEEL.light, STEEL.base, SLATE.base), 3.6)
    bar = paint.outlined(shapes.box(-8, -2, 16, 4, 2), svg.linear(STEEL.light, SLATE.base), STEEL.rim, 1.7)
    return ("".join(svg.place(link, x) for x in (-50, -25, 0, 25, 50))
            + "".join(svg.place(bar, x) for x in (-37.5, -12.5, 12.5, 37.5)))


def lock():
    """Two chains and a padlock, small enough to leave the candy's colour and shape plain."""
    shackle = "M-7 0V-8A7 7 0 0 1 7 -8V0"
    padlock = (svg.line(shackle, STEEL.rim, 8) + svg.line(shackle, STEEL.base, 4)
               + paint.jelly(shapes.box(-13, -4, 26, 22, 6), GOLD, 3.5, 2.4)
               + svg.circle(0, 4.5, 3.2, INK) + svg.line("M0 5V11.5", INK, 2.8))
    chains = svg.place(_chain(), scale=0.94, angle=45) + svg.place(_chain(), scale=0.94, angle=-45)
    return paint.shadow(chains + svg.place(padlock, 0, 2, 0.85), 1.8, 0.8, 0.45)


def box():
    """A wafer crate with a window, through which its candy shows."""
    crate, window = shapes.box(-46, -46, 92, 92, 10), shapes.box(-34, -34, 68, 68, 25)
    grid = "".join(f"M{x - 50} -50l100 100M{x + 50} -50l-100 100" for x in range(-96, 97, 12))
    waffle = svg.place(svg.line(grid, BISCUIT.light, 1.6), 0, 1.5) + svg.line(grid, BISCUIT.dark, 2)
    studs = "".join(paint.jelly(shapes.oval(x, y, 4), CHOCOLATE, 2.5, 1.2) for x in (-37, 37) for y in (-37, 37))
    walls = svg.masked(svg.rect(-50, -50, 100, 100, WHITE) + svg.path(window, "#000"),
                       paint.jelly(crate, BISCUIT, 5, 2.8, waffle))
    glass = svg.path(window, WHITE, opacity=0.1) + paint.edge_light(window, INK, 2, 5, 2, 0.4)
    glass += svg.clip(window, svg.place(_sheen(0.25), -4, -4))
    bezel = svg.linear(mix(CHOCOLATE.light, WHITE, 0.3), CHOCOLATE.base, end=(0.6, 1))
    return glass + walls + studs + svg.line(window, CHOCOLATE.rim, 5.5) + svg.line(window, bezel, 2.8)


def timer_badge():
    """An alarm clock whose dial, at (25, 25), holds the moves left."""
    bells = "".join(paint.jelly(shapes.oval(*shapes.polar(25, 25, 24, angle), 7), GOLD, 2.5, 2) for angle in (-38, 38))
    return (bells + paint.jelly(shapes.oval(25, 25, 22), RED._replace(rim=CREAM.light), 4, 2)
            + svg.circle(25, 25, 18.5, svg.radial("#5c2450", "#260c22")))
