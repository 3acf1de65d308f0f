"""The signs on buttons, as path data about 36 points across and centred on (0, 0)."""
from kit import shapes, svg
from kit.palette import CREAM, WHITE

PLAY = shapes.polygon([(-12, -19), (20, 0), (-12, 19)], 7)
CROSS = shapes.polygon([(0, -6), (11, -17), (17, -11), (6, 0), (17, 11), (11, 17), (0, 6), (-11, 17), (-17, 11),
                        (-6, 0), (-17, -11), (-11, -17)], (1, 4, 4))
NOTES = ("M-9 -13L16 -19V9H11V-9L-4 -5.5V13H-9Z" + shapes.oval(-11.5, 13, 7.5, 6) + shapes.oval(8.5, 9, 7.5, 6))
SPEAKER = (shapes.polygon([(-19, -7), (-11, -7), (2, -19), (2, 19), (-11, 7), (-19, 7)], 3)
           + "M6 -6a2 2 0 0 1 3 -2.5Q15 0 9 8.5a2 2 0 0 1 -3 -2.5Q10 0 6 -6Z"
           + "M12 -13a2 2 0 0 1 3 -2.5Q27 0 15 15.5a2 2 0 0 1 -3 -2.5Q22 0 12 -13Z")
STAR = shapes.star(0, 1, 23)
GRID = "".join(shapes.box(x, y, 14, 14, 4) for x in (-16, 2) for y in (-16, 2))
PODIUM = "".join(shapes.box(x, top, 10, 16 - top, 3) for x, top in ((-18, -4), (-5, -18), (8, 2)))
FILM = shapes.box(-19, -14, 27, 28, 6) + shapes.polygon([(6, -2), (20, -13), (20, 13), (6, 2)], 2)
ARROW = shapes.polygon([(-17, -7), (0, -7), (0, -18), (20, 0), (0, 18), (0, 7), (-17, 7)], 3)


def emboss(d, rim, x=0, y=0, scale=1, angle=0, face=None):
    """A sign in raised icing, to match the lettering."""
    edge = svg.path(d, rim, stroke=rim, stroke_width=5 / scale ** 0.5)
    fill = face or svg.linear(WHITE, CREAM.base, CREAM.dark)
    return (svg.place(edge, x, y + 1.6, scale, angle) + svg.place(edge + svg.path(d, fill), x, y, scale, angle))
