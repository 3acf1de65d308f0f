"""The softer finishes of scenery: no outlines, and filters that cost only the area they cover."""
import math
import random

from kit import shapes, svg
from kit.palette import BLUE, GREEN, INK, PINK, PURPLE, RED, WHITE, YELLOW, Shade, mix, rgb

SWEET = (RED, YELLOW, BLUE, PINK, GREEN, PURPLE)
WAFER = Shade("#ffe9b8", "#f3c27a", "#d08f48", "#96592a")
ICING = Shade("#ffffff", "#fffaf0", "#f0cfc8", "#c08f8f")
SNOW = Shade("#ffffff", "#f6fbff", "#b4ccf2", "#7f96d0")
SAND = Shade("#fffbe0", "#ffe7a8", "#efb872", "#c98e54")
GRASS = Shade("#dcf98a", "#8fdc4e", "#45ad4c", "#257a48")
TOFFEE = Shade("#ffe27a", "#ffa526", "#e8601a", "#9a3412")
BRITTLE = Shade("#b8646a", "#74364e", "#4a2044", "#2c1234")


def _filtered(steps, drawing, margin=0.3, **attributes):
    url = svg.define("filter", steps, x=-margin, y=-margin, width=1 + 2 * margin, height=1 + 2 * margin,
                     color_interpolation_filters="sRGB")
    return svg.group(drawing, filter=url, **attributes)


def puff(drawing, shade, depth=6, strength=0.75):
    """Rounds a flat drawing: its top left edge catches the light, and its bottom right turns away."""
    def edge(colour, opacity, shift, blur, onto, result):
        return (svg.tag("feGaussianBlur", **{"in": "SourceAlpha"}, stdDeviation=blur)
                + svg.tag("feOffset", dx=shift * 0.8, dy=shift, result="moved")
                + svg.tag("feFlood", flood_color=colour, flood_opacity=opacity)
                + '<feComposite in2="moved" operator="out"/>'
                + svg.tag("feComposite", in2=onto, operator="atop", result=result))

    return _filtered(edge(shade.dark, strength, -depth, depth * 0.55, "SourceGraphic", "shaded")
                     + edge(shade.light, 0.9, depth * 0.4, depth * 0.22, "shaded", "lit"), drawing)


def solid(d, shade, depth=6, inside=""):
    """Shape `d` as a soft solid, with the drawing `inside` on its surface."""
    fill = svg.linear(mix(shade.light, shade.base, 0.55), shade.base, mix(shade.base, shade.dark, 0.35))
    return puff(svg.path(d, fill) + (svg.clip(d, inside) if inside else ""), shade, depth)


def soft(amount, drawing, opacity=1):
    return _filtered(svg.tag("feGaussianBlur", stdDeviation=amount), drawing, 0.6, opacity=opacity)


def haze(drawing, colour, amount):
    """The drawing seen through coloured air."""
    rows = [[(1 - amount) * (i == row) for i in range(4)] + [amount * channel / 255]
            for row, channel in enumerate(rgb(colour))] + [[0, 0, 0, 1, 0]]
    values = " ".join(f"{value:.3f}" for row in rows for value in row)
    return _filtered(svg.tag("feColorMatrix", values=values), drawing, 0.05)


def ground_shadow(rx, x=0, y=0, opacity=0.35):
    return svg.ellipse(x + rx * 0.2, y, rx, rx * 0.26, svg.radial((0.4, INK, opacity), (1, INK, 0)))


def stripes(colour, step, angle=0, share=0.5):
    """A fill of upright stripes, turned by `angle`."""
    return svg.define("pattern", svg.rect(0, 0, step * share, step, colour), width=step, height=step,
                      patternUnits="userSpaceOnUse", patternTransform=f"rotate({angle})")


def waffle(d, step=8, shade=WAFER, depth=5):
    """Shape `d` in crisp, cross-hatched wafer."""
    grid = "".join(svg.path(d, stripes(shade.dark, step, angle, 0.2), opacity=0.7) for angle in (40, -40))
    return solid(d, shade, depth, grid)


def spots(seed, count, x, y, width, height):
    """`count` places (x, y, a number from 0 to 1) strewn over a box, the same for the same seed."""
    dice = random.Random(seed)
    return [(x + dice.random() * width, y + dice.random() * height, dice.random()) for _ in range(count)]


def sprinkles(seed, count, box, size=5, shades=SWEET):
    grains = ""
    for i, (x, y, turn) in enumerate(spots(seed, count, *box)):
        shade = shades[i % len(shades)]
        grain = (svg.line("M-.5 .1H.5", shade.dark, 0.46) + svg.line("M-.5 0H.5", shade.base, 0.4)
                 + svg.line("M-.4 -.06H.2", shade.light, 0.13))
        grains += svg.place(grain, x, y, size, turn * 140 - 70)
    return grains


def sugar(seed, count, box, size=1, colour=WHITE):
    return "".join(svg.circle(x, y, size * (0.5 + t * 0.7), colour, opacity=0.35 + t * 0.5)
                   for x, y, t in spots(seed, count, *box))


def dripping(line, seed, length, step=14):
    """Path data that goes on along the polyline `line`, hanging tongues up to `length` from it."""
    dice, points = random.Random(seed), []
    for a, b in zip(line, line[1:]):
        count = max(1, round(math.dist(a, b) / step))
        points += [(a[0] + (b[0] - a[0]) * i / count, a[1] + (b[1] - a[1]) * i / count) for i in range(count)]
    points.append(line[-1])
    hung = [(x, y + length * (dice.uniform(0.45, 1) if i % 2 and i < len(points) - 1 else dice.uniform(0, 0.2)))
            for i, (x, y) in enumerate(points)]
    d = f"L{hung[0][0]:.1f} {hung[0][1]:.1f}"
    for (x0, y0), (x1, y1) in zip(hung, hung[1:]):
        reach = (x1 - x0) * 0.85
        d += f"C{x0 + reach:.1f} {y0:.1f} {x1 - reach:.1f} {y1:.1f} {x1:.1f} {y1:.1f}"
    return d


def topping(d, shade, depth=4):
    """Shape `d` as a sauce that lies on, and shades, whatever is under it."""
    return svg.place(svg.path(d, INK), 0, depth * 0.6, opacity=0.18) + solid(d, shade, depth)


def rays(x, y, radius, count, colour=WHITE, opacity=0.3):
    half = 90 / count
    d = "".join(shapes.polygon([(x, y), *(shapes.polar(x, y, radius, i * 360 / count + side)
                                          for side in (-half, half))]) for i in range(count))
    return svg.path(d, svg.radial((0, colour, opacity), (1, colour, 0), centre=(x, y), radius=radius,
                                  absolute=True))


def stand(*props):
    """Places (drawing, x, y, scale[, angle]) entries, the farthest (smallest y) first."""
    return "".join(svg.place(*prop) for prop in sorted(props, key=lambda prop: prop[2]))
