"""The cupcake who keeps the player company in dialogs. It stands on (0, 0), 130 wide and 160 tall."""
from kit import paint, shapes, svg
from kit.palette import BISCUIT, BLUE, GREEN, INK, MINT, PINK, RED, SKY, WHITE

from .brush import ground_shadow, sprinkles

COILS = ("M-56 -76C-62 -104 50 -114 56 -80C60 -58 -52 -54 -56 -76Z",
         "M-42 -100C-46 -122 34 -132 42 -107C46 -88 -38 -80 -42 -100Z",
         "M-24 -120C-24 -134 0 -134 0 -148C18 -144 28 -132 24 -122C18 -110 -22 -106 -24 -120Z")


def _mirrored(drawing):
    return drawing + svg.place(drawing, scale=(-1, 1))


def _cherry(x, y, angle):
    return svg.place(svg.line("M0 -8Q1 -20 10 -23", GREEN.rim, 2.6) + paint.jelly(shapes.oval(0, 0, 11, 10), RED, 3, 2)
                     + paint.glint(-4, -4, 3, 1.8), x, y, 1, angle)


def _body(arm):
    case = "M-48 -70L-38 -8Q0 4 38 -8L48 -70Z"
    pleats = "".join(svg.line(f"M{x * 1.25} -70L{x} 2", MINT.dark, 2, opacity=0.25) for x in range(-30, 31, 12))
    limbs = (svg.line(arm, BISCUIT.rim, 13) + svg.line(arm, BISCUIT.base, 9)
             + paint.jelly(shapes.oval(21, -2, 14, 7), BISCUIT, 2.5, 2))
    return (ground_shadow(66, -10, 3) + _mirrored(limbs) + paint.jelly(case, MINT, 6, inside=pleats)
            + "".join(paint.jelly(d, PINK, 5, 2) for d in COILS)
            + "".join(sprinkles(i, 1, (x, y, 1, 1), 5, [(BLUE, BISCUIT, MINT)[i % 3]]) for i, (x, y) in
                      enumerate(((-40, -76), (-14, -72), (12, -78), (38, -82), (-22, -98), (4, -101), (26, -108),
                                 (4, -126))))
            + _mirrored(svg.ellipse(30, -27, 7, 4.5, PINK.base, opacity=0.8)))


def _eyes():
    return "".join(svg.ellipse(x, -39, 7, 8.5, INK) + svg.circle(x - 2, -42, 3, WHITE)
                   + svg.circle(x + 2.5, -35, 1.4, WHITE)
                   for x in (-18, 18))


def happy():
    mouth = "M-10 -29Q0 -26 10 -29Q9 -14 0 -14Q-9 -14 -10 -29Z"
    return (_body("M42 -40Q60 -44 68 -62") + _cherry(4, -146, 8) + _eyes() + svg.path(mouth, INK)
            + svg.clip(mouth, svg.ellipse(0, -15, 7, 5, RED.light)))


def sad():
    """It has dropped its cherry."""
    tear = svg.place(paint.outlined("M0 -8Q9 5 0 6Q-9 5 0 -8Z", svg.linear(WHITE, SKY.dark), SKY.rim, 1), -25, -25)
    return (_body("M42 -44Q54 -36 53 -20") + _eyes() + _mirrored(svg.line("M11 -54Q18 -49 27 -49", INK, 2.4))
            + svg.line("M-8 -19Q0 -28 8 -19", INK, 3) + tear + ground_shadow(18, 82, 4) + _cherry(84, -6, 50))
