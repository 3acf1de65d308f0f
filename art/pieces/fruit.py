"""The two fruits that have to be brought down the board. Centred on (0, 0)."""
from kit import paint, shapes, svg
from kit.palette import CREAM, GOLD, GREEN, INK, ORANGE, Shade

FLESH = Shade("#ffc2bd", "#ff6478", "#e62e5c", INK)
RIND = Shade("#8be05a", "#2fa53f", "#177035", "#10421f")


def watermelon():
    def half_disc(radius):
        return f"M{-radius} 0H{radius}A{radius} {radius} 0 0 1 {-radius} 0Z"

    whole = "M-43 0H43Q48 0 48 5C46 33 25 50 0 50C-25 50 -46 33 -48 5Q-48 0 -43 0Z"
    stripes = "".join(svg.place(svg.line("M0 38V54", RIND.rim, 4, opacity=0.45), angle=a) for a in range(-75, 76, 25))
    seed = svg.path("M0 -5Q6 4 0 5Q-6 4 0 -5Z", INK) + paint.glint(-0.8, 1, 1.6, 0.7, -70, 0.7)
    seeds = "".join(svg.place(seed, *shapes.polar(0, 2, distance, 180 + angle), angle=angle)
                    for distance, angle in ((25, -62), (25, -22), (25, 22), (25, 62), (12, 0)))
    piece = (paint.jelly(whole, RIND, 4, 3, stripes) + svg.path(half_disc(41), svg.linear(CREAM.base, GREEN.light))
             + paint.jelly(half_disc(36.5), FLESH, 6, 0) + seeds + paint.glint(-20, 6, 9, 2, 0, 0.8))
    return paint.shadow(svg.place(svg.place(piece, scale=(0.95, 1.17)), -6.5, -19, 0.97, -26), 2.5, 1.1, 0.5)


def pineapple():
    leaf = "M0 4C-11 -6 -8 -20 0 -30C8 -20 11 -6 0 4Z"
    leaves = "".join(svg.place(paint.jelly(leaf, GREEN if front else RIND, 3, 2.6), 0, -17, size, angle)
                     for angle, size, front in ((-68, 0.95, False), (68, 0.95, False), (0, 1.05, False),
                                                (-32, 0.98, True), (32, 0.98, True)))
    lattice = "".join(f"M{x - 40} -30l80 80M{x + 40} -30l-80 80" for x in range(-60, 61, 20))
    eyes = "".join(svg.line(f"M{x - 2.5} {y + 1}l2.5 -3l2.5 3", ORANGE.rim, 1.6, opacity=0.7)
                   for y in range(-10, 41, 10) for x in range(-40 + y % 20, 41, 20))
    skin = svg.place(svg.line(lattice, GOLD.light, 2), 0, 1.8) + svg.line(lattice, ORANGE.dark, 2.4) + eyes
    shade = Shade(GOLD.light, "#ffb728", ORANGE.dark, ORANGE.rim)
    shape = "M0 -20C20 -20 30 -4 30 14C30 34 18 44 0 44C-18 44 -30 34 -30 14C-30 -4 -20 -20 0 -20Z"
    whole = leaves + paint.jelly(shape, shade, 8, 3, skin) + paint.glint(-16, -4, 8, 3.2, -55, 0.85)
    return paint.shadow(svg.place(whole, -0.5, -0.5, (1.12, 0.97), 16), 2.5, 1.1, 0.5)
