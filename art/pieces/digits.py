"""The digit sets and the bitmap fonts. All ten digits of a set share one size, so numbers do not jitter."""
from kit import lettering, output, paint, svg
from kit.palette import CANDY, CREAM, INK, WHITE, Shade

DIGITS = "0123456789"
SNOW = Shade(WHITE, WHITE, CREAM.dark, INK)
HONEY = Shade("#fffde0", "#ffe04a", "#ffa51f", INK)


def _digit(digit, width, height, shade, rim, outline):
    """One digit, as large as fits the picture together with its outline and raised edge."""
    lift = height * 0.045
    room_x, room_y = width - 2 * outline - 1, height - 2 * outline - lift - 1
    left, bottom, right, top = lettering.bounds(digit)
    size = room_y / (top - bottom)
    squeeze = min(1, room_x / ((right - left) * size))
    d = lettering.outline_of(digit, -(left + right) / 2 * size, ((top + bottom) - lettering.CAP_HEIGHT) / 2 * size,
                             size, anchor="start")
    slab = svg.path(d, rim, stroke=rim, stroke_width=2 * outline)
    face = svg.path(d, svg.linear((0.1, shade.light), (0.55, shade.base), (1, shade.dark)))
    shine = paint.edge_light(d, WHITE, size * 0.015, size * 0.045, size * 0.008, 0.8)
    return output.Picture(width, height, svg.place(svg.place(slab, 0, lift) + slab + face + shine,
                                                   width / 2, (height - lift) / 2, (squeeze, 1)))


def _set(name, *style):
    return {name.format(digit): _digit(digit, *style) for digit in DIGITS}


def frames():
    sets = _set("num_bomb{}.png", 20, 32, SNOW, INK, 1.2) | _set("mt{}.png", 28, 36, HONEY, INK, 3)
    for colour, shade in enumerate(CANDY):
        bright = Shade(WHITE, shade.light, shade.base, shade.rim)
        sets |= _set(f"boom{colour}_0{{}}.png", 26, 32, bright, shade.rim, 3)
    return sets


def save_fonts(assets):
    output.save_font(assets, "number/num0.fnt", _set("{}", 32, 42, HONEY, INK, 3.4), -3)
    output.save_font(assets, "number/num1.fnt", _set("{}", 20, 28, SNOW, INK, 2.3), -2.5, image_name="num1.png")
    output.save_font(assets, "number/num2.fnt", _set("{}", 13, 18, SNOW, INK, 1.8), -2.5)
    output.save_font(assets, "number/num3.fnt", _set("{}", 23, 30, SNOW, INK, 2.6), -2.5)
