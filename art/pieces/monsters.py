"""The virus, a hungry blob of bitter chocolate, and the pot that spits it out. Centred on (0, 0)."""
from kit import paint, shapes, svg
from kit.palette import CREAM, GOLD, PINK, WHITE, Shade

GOO = Shade("#e0a37c", "#8c4c33", "#54261e", "#210b0e")
POT = Shade("#a6f5e4", "#27a9a6", "#14637a", "#0c2f45")
MOUTH = "#2b0716"


def _eye(x, y, radius, look):
    ball = shapes.oval(x, y, radius, radius * 1.1)
    return (paint.outlined(ball, svg.linear((0.5, WHITE), (1, CREAM.dark)), GOO.rim, 2)
            + svg.circle(x + look, y + 2, radius * 0.52, MOUTH)
            + svg.circle(x + look - radius * 0.2, y + 2 - radius * 0.2, radius * 0.19, WHITE))


def virus():
    blob = ("M0 -39C28 -39 41 -25 41 0C41 14 40 22 44 29C50 40 38 46 30 42"
            "C24 39 22 46 12 46C4 46 3 42 -3 42C-9 42 -10 46 -18 46C-26 46 -26 40 -32 42C-42 45 -50 38 -44 28"
            "C-40 21 -41 12 -41 0C-41 -25 -28 -39 0 -39Z")
    bubbles = "".join(svg.circle(x, y, r, GOO.light, opacity=0.5)
                      for x, y, r in ((-34, 30, 4), (34, 31, 3), (33, 6, 2.5)))
    bands = svg.line("M20 -39Q31 -37 34 -25M30 -44Q39 -42 42 -33", PINK.base, 4)
    horn = paint.jelly("M19 -31Q33 -35 38 -46Q48 -32 34 -16Z", CREAM._replace(rim=GOO.rim), 2.5, 2.6, bands)
    mouth = "M-27 8Q0 15 27 8C27 26 14 34 0 34C-14 34 -27 26 -27 8Z"
    teeth = "".join(svg.path(shapes.polygon([(x - 6.5, 6), (x + 6.5, 6), (x, 24 - abs(x) * 0.15)], 3), WHITE)
                    for x in (-16, 16))
    return (horn + svg.place(horn, scale=(-1, 1)) + paint.jelly(blob, GOO, 9, 3, bubbles)
            + paint.glint(-15, -31, 7, 2.4, -16, 0.8)
            + paint.outlined(mouth, MOUTH, GOO.rim, 2)
            + svg.clip(mouth, svg.ellipse(2, 33, 15, 10, svg.linear(PINK.base, PINK.dark)), teeth)
            + _eye(-15, -8, 12, 2.5) + _eye(15, -8, 12, -2.5)
            + svg.line("M-27 -22L-6 -17M27 -22L6 -17", GOO.rim, 6))


def shooter():
    handles = "".join(svg.line(shapes.oval(x, 2, 7, 9), colour, width)
                      for x in (-38, 38) for colour, width in ((GOLD.rim, 7.5), (GOLD.base, 3.6)))
    feet = "".join(paint.jelly(shapes.box(x - 9, 32, 18, 14, 6), GOLD, 3, 2.4) for x in (-22, 22))
    belly = "M-30 -22H30C46 -4 48 42 0 42C-48 42 -46 -4 -30 -22Z"
    brew = shapes.smooth([(-31, -24), (-29, -36), (-16, -37), (-6, -46), (8, -44), (16, -36), (29, -35), (31, -24)])
    spill = "M-30 -29H-6C-6 -20 -12 -22 -13 -17C-14 -12 -19 -13 -20 -18C-22 -22 -23 -20 -24 -13C-25 -7 -32 -8 -31 -15Z"
    spout = paint.jelly(shapes.oval(0, 26, 11, 9.5), GOLD, 3, 2.2) + svg.ellipse(0, 26, 6, 5, MOUTH)
    cheeks = "".join(paint.glow(x, 21, 10, PINK.base, 0.9) for x in (-25, 25))
    return (handles + feet + paint.jelly(belly, POT, 9, 3, cheeks) + paint.jelly(brew, GOO, 5, 2.6)
            + paint.jelly(shapes.box(-39, -28, 78, 12, 6), GOLD, 3, 2.6) + paint.jelly(spill, GOO, 3, 1.2)
            + paint.glint(-4, -40, 4, 2, -25, 0.8)
            + _eye(-14, 4, 9.5, 2) + _eye(14, 4, 9.5, -2) + svg.line("M-25 -9L-6 -3M25 -9L6 -3", POT.rim, 5) + spout)
