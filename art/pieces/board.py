"""The board itself: its cells, its outline, the walls between cells and the fruit exit."""
from kit import paint, shapes, svg
from kit.output import Picture
from kit.palette import BISCUIT, CREAM, GOLD, GREEN, RED, WHITE

THICKNESS = 6
OUTER_CORNER = 42
#: A corner's arms must reach the middle of the largest cell (25.2), where the straight pieces
#: begin, and stop short of the next corner's curve on the smallest (35.4).
ARM = 26


def cells():
    def cell(top, bottom):
        return Picture(48, 48, svg.rect(0, 0, 48, 48, svg.linear(top, bottom), opacity=0.88))

    return {"cube1.png": cell("#3f3f7a", "#383870"), "cube2.png": cell("#2c2a5c", "#272553")}


def _moulding(d):
    """The frame along the centre line `d`. It does not change along its length, so that pieces
    can be stretched and overlap."""
    return (svg.line(d, BISCUIT.rim, THICKNESS) + svg.line(d, GOLD.dark, 4)
            + svg.place(svg.line(d, GOLD.base, 3), -0.5, -0.5) + svg.place(svg.line(d, GOLD.light, 1), -0.75, -0.75))


def _corner(size, reach, radius, right, down, backing=0):
    """A bend in one corner of a picture, cut off `reach` from that corner."""
    def x(distance):
        return size - distance if right else distance

    def y(distance):
        return size - distance if down else distance

    def square(side):
        return f"M{x(0)} {y(0)}H{x(side)}V{y(side)}H{x(0)}Z"

    middle = THICKNESS / 2
    bend = (f"M{x(middle)} {y(size + 9)}V{y(middle + radius)}"
            f"A{radius} {radius} 0 0 {int(right == down)} {x(middle + radius)} {y(middle)}H{x(size + 9)}")
    return Picture(size, size, svg.path(square(backing), BISCUIT.rim) + svg.clip(square(reach), _moulding(bend)))


def outline():
    level, upright = Picture(16, THICKNESS, _moulding("M-9 3H25")), Picture(THICKNESS, 16, _moulding("M3 -9V25"))
    frames = {"x_border_heng_shang.png": level, "x_border_heng_xia.png": level,
              "x_border_shu_zuo.png": upright, "x_border_shu_you.png": upright}
    for side in ("left", "right"):
        for end in ("up", "down"):
            where = side == "right", end == "down"
            frames[f"x_border_{side}_{end}.png"] = _corner(OUTER_CORNER, THICKNESS + ARM, 8, *where)
            frames[f"x_border_{side}_{end}_x.png"] = _corner(ARM, ARM, 5, *where, backing=THICKNESS)
    return frames


def wall():
    """A stick of peppermint rock."""
    stripes = "".join(svg.path(f"M0 {y}l16 -10v9l-16 10Z", RED.base) for y in range(4, 110, 18))
    stick = shapes.box(3, 2.5, 12, 95, 6)
    return Picture(18, 100, paint.jelly(stick, CREAM._replace(rim=RED.rim), 2.5, 2, stripes)
                   + svg.line("M7 9V91", WHITE, 1.8, opacity=0.6))


def fruit_exit():
    arrow = shapes.polygon([(22, 6), (42, 6), (42, 20), (61, 20), (32, 50), (3, 20), (22, 20)], (4, 4, 1, 7, 6, 7, 1))
    return Picture(64, 56, paint.outlined(arrow, WHITE, WHITE, 5.5) + paint.jelly(arrow, GREEN, 5, 2.6))
