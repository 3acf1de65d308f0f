"""The parts that dialogs are made of: an iced biscuit, its ribbon, and its wells."""
from kit import lettering, paint, shapes, svg
from kit.palette import BISCUIT, CHOCOLATE, CREAM, GOLD, WHITE, Shade

from .brush import dripping, sprinkles, stripes

TEXT = CHOCOLATE.base
UNLIT = Shade("#e6c79c", "#d9b283", "#c4976a", "#a8703f")


def icing(x, y, width, shade, depth=30):
    """Icing over the top of a biscuit, running `depth` down it and dripping from there."""
    left, right, top = x - 2, x + width + 2, y - 2
    hem = dripping([(right, y + depth), (left, y + depth)], width, depth * 0.66, 15)
    glaze = f"M{left} {y + depth}Q{left} {top} {x + 32} {top}H{right - 34}Q{right} {top} {right} {y + depth}{hem}Z"
    return paint.shadow(paint.jelly(glaze, shade, 5, 2), 3, 1.5, 0.25) + "".join(
        sprinkles(i, 1, (x + 22 + i * 19, y + 8, 6, depth - 12), 5, [CREAM if i % 2 else GOLD])
        for i in range(int(width - 32) // 19))


def biscuit(x, y, width, height, inside=""):
    """A waffle frame round a cream face, on which the drawing `inside` lies."""
    outer = shapes.box(x, y, width, height, 32)
    face = shapes.box(x + 14, y + 14, width - 28, height - 28, 21)
    grid = "".join(svg.path(outer, stripes(BISCUIT.dark, 10, angle, 0.18), opacity=0.55) for angle in (45, -45))
    return (paint.shadow(paint.jelly(outer, BISCUIT, 5, inside=grid), 3, 1.5)
            + paint.outlined(face, svg.radial(WHITE, CREAM.base, "#ffe6be", radius=0.75), BISCUIT.rim, 1.5)
            + svg.clip(face, svg.path(face, stripes(CREAM.dark, 30, 35), opacity=0.13), inside,
                       svg.blur(3, svg.line(face, BISCUIT.dark, 6), opacity=0.5)))


def ribbon(x, y, width, height, shade, arch=6):
    """A band with folded, forked tails, centred on (x, y); `width` includes the tails."""
    half, h = width / 2 - height * 0.55, height / 2
    drop = arch + height * 0.2
    tail = shapes.polygon([(half - 22, drop - h), (width / 2, drop - h + 3), (width / 2 - h * 0.6, drop + 2),
                           (width / 2 - 2, drop + h), (half - 22, drop + h - 2)], 3)
    back = (paint.outlined(tail, svg.linear(shade.base, shade.dark), shade.rim, 2)
            + svg.path(f"M{half} {arch + h - 2}L{half - 22} {drop + h - 2}V{h - 4}Z", shade.rim))

    def edge(at):
        return f"M{-half + 8} {at + arch * 0.9}Q0 {at - arch * 0.9} {half - 8} {at + arch * 0.9}"

    band = f"M{-half} {arch - h}Q0 {-arch - h} {half} {arch - h}V{arch + h}Q0 {h - arch} {-half} {arch + h}Z"
    stitches = svg.line(edge(5 - h) + edge(h - 5), shade.light, 1.2, stroke_dasharray="5 4", opacity=0.8)
    return svg.place(paint.shadow(back + svg.place(back, scale=(-1, 1)) + paint.jelly(band, shade, 4, 2) + stitches,
                                  2.5, 1.2, 0.3), x, y)


def heading(text, x, y, width, shade, height=50, size=32):
    size = lettering.fit(text, size, width - height * 1.1 - 20)
    return ribbon(x, y, width, height, shade) + lettering.title(text, x, y - 2, size, CREAM, shade.rim, arch=4)


def level_seal(x, y, shade):
    """The rosette that says "Level" above (x, y), where the game writes the number."""
    rosette = (paint.jelly(shapes.scalloped(0, 0, 44, 18), GOLD, 3, 2)
               + paint.jelly(shapes.oval(0, 0, 41), shade, 6, 1.5))
    return (ribbon(x, y - 4, 240, 38, shade)
            + "".join(star(x + side * 75, y - 2, 11) for side in (-1, 1))
            + paint.shadow(svg.place(rosette, x, y - 7, (1.1, 0.92)), 2.5, 1.2)
            + lettering.title("Level", x, y - 29, 19, CREAM, shade.rim))


def well(x, y, width, height, shade=UNLIT):
    """A hollow in the face, for a number or a picture."""
    d = shapes.box(x, y, width, height, 19)
    return (svg.place(svg.path(d, WHITE, opacity=0.8), 0, 1.8) + svg.path(d, svg.linear(shade.base, shade.light))
            + paint.edge_light(d, shade.rim, 0.5, 3, 1.5, 0.7))


def star(x, y, radius, angle=0, lit=True):
    d = shapes.star(0, 0, 44)
    if not lit:
        drawing = (paint.outlined(d, svg.linear(UNLIT.dark, UNLIT.light), UNLIT.rim, 1.5 + 24 / radius)
                   + paint.edge_light(d, UNLIT.rim, 1, 5, 2, 0.6))
    else:
        facets = "".join(svg.path(shapes.polygon([(0, 0), shapes.polar(0, 0, 50, a), shapes.polar(0, 0, 26, a + 36)]),
                                  GOLD.dark, opacity=0.3) for a in range(0, 360, 72))
        drawing = paint.jelly(d, GOLD, 6, 1.5 + 40 / radius, facets) + paint.glint(-9, -13, 7, 3.5, -50)
    return svg.place(drawing, x, y, radius / 44, angle)
