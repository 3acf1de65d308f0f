"""Sky, water and land, for a scene that is 480 by 800 points."""
from kit import paint, shapes, svg
from kit.palette import WHITE, Shade, mix

from .brush import dripping, soft, solid, spots, sugar, topping

WIDTH, HEIGHT = 480, 800


def sky(horizon, *colours):
    return svg.rect(0, 0, WIDTH, HEIGHT, svg.linear(*colours, end=(0, horizon), absolute=True))


def cloud(x, y, scale, under="#c9dcf8", top=WHITE, opacity=1):
    shade = Shade(top, mix(top, under, 0.12), under, under)
    back = shapes.oval(-10, -26, 29, 26) + shapes.oval(26, -18, 22, 19) + shapes.oval(-42, -12, 20, 16)
    front = (shapes.box(-78, -13, 156, 19, 10) + shapes.oval(-22, -9, 22, 15) + shapes.oval(10, -10, 20, 16)
             + shapes.oval(46, -9, 19, 13))
    return svg.place(soft(0.5, solid(back, shade, 8) + solid(front, shade, 6)), x, y, scale, opacity=opacity)


def stars(seed, count, depth):
    return sugar(seed, count, (0, 0, WIDTH, depth), 0.9) + "".join(
        paint.sparkle(x, y, 3 + 4 * t, opacity=0.85) for x, y, t in spots(seed + 1, count // 7, 0, 0, WIDTH, depth))


def sea(top, bottom, *colours, glint=WHITE):
    """Water whose wavelets grow as they come nearer."""
    water = svg.rect(0, top, WIDTH, HEIGHT - top, svg.linear(*colours, start=(0, top), end=(0, bottom), absolute=True))
    for x, y, t in spots(top, int((bottom - top) * 0.26), -10, top + 3, WIDTH + 20, bottom - top):
        size = (0.3 + min(1, (y - top) / 280)) * (0.6 + t * 0.6)
        water += svg.place(svg.path("M-18 0Q-7 0 0 -4Q7 0 18 0Q8 2.5 0 -1Q-8 2.5 -18 0Z", glint), x, y, size,
                           opacity=0.2 + t * 0.35)
    return water + svg.rect(0, top - 14, WIDTH, 34, svg.linear((0, glint, 0), (0.41, glint, 0.55), (1, glint, 0)))


def ridge(*heights):
    """Everything below a smooth line through heights that are spread evenly across the scene."""
    step = (WIDTH + 60) / (len(heights) - 1)
    return shapes.smooth([(i * step - 30, y) for i, y in enumerate(heights)], closed=False) + "V860H-30Z"


def hill(heights, shade, inside="", depth=170):
    d, top = ridge(*heights), min(heights)
    fill = svg.linear((0, mix(shade.light, shade.base, 0.3)), (0.4, shade.base), (1, mix(shade.base, shade.dark, 0.8)),
                      start=(0, top), end=(0, top + depth), absolute=True)
    return (soft(7, svg.path(d, shade.rim), 0.25) + svg.path(d, fill)
            + svg.clip(d, soft(2, svg.line(d, shade.light, 7), 0.85), inside))


def tufts(seed, count, box, colour):
    return "".join(svg.place(svg.path("M-5 0L-7 -6L-2 -2L0 -9L2 -2L7 -6L5 0Z", colour), x, y, 0.5 + t * 0.5,
                             opacity=0.5)
                   for x, y, t in spots(seed, count, *box))


def stream(course, shade, bank, inside=""):
    """A river or road along (x, y, half width) points, between banks of the colour `bank`."""
    left, right = ([(x + side * half, y) for x, y, half in course] for side in (-1, 1))
    d = shapes.smooth(left, closed=False) + "L" + shapes.smooth(right[::-1], closed=False)[1:] + "Z"
    currents = "".join(soft(blur, svg.line(shapes.smooth([(x + side * half, y) for x, y, half in course], closed=False),
                                           colour, width), 0.6)
                       for side, colour, width,
                       blur in ((-0.45, shade.light, 12, 5), (-0.5, WHITE, 2.5, 1.2), (0, shade.dark, 8, 3),
                                                         (0.25, shade.light, 4, 2), (0.6, shade.dark, 10, 4)))
    currents += "".join(svg.ellipse(x + (t - 0.5) * half, y + dy, half * 0.2, half * 0.05, "none", stroke=shade.light,
                                    stroke_width=1.4, opacity=0.7)
                        for x, y, half in course for _, dy, t in spots(y, 2, 0, -22, 0, 44))
    return (svg.line(d, bank, 6) + svg.path(d, svg.linear(mix(shade.light, shade.base, 0.5), shade.base))
            + svg.clip(d, inside or currents, soft(3, svg.line(d, shade.dark, 7), 0.55)))


def cliff(half, height, layers, top, seed=1, sag=None, drip=None):
    """A round slab of layer cake, its foot centred on (0, 0), under a thick topping."""
    sag = sag or half * 0.2
    wall = f"M{-half} {-height}Q{-half + 4} {-height / 2} {-half - 2} 0A{half + 2} {sag} 0 0 0 {half + 2} 0Q{half - 4} {-height / 2} {half} {-height}Z"
    bands = ""
    for i, colour in enumerate(layers[1:], 1):
        y = -height * (1 - i / len(layers))
        bands += svg.path(f"M{-half - 3} {y}A{half + 3} {sag} 0 0 0 {half + 3} {y}V{sag}H{-half - 3}Z", colour)
    crumbs = sugar(seed, int(half * (height + sag) / 45), (-half, -height, 2 * half, height + sag), 1.1, "#7a3a2255")
    turning = svg.linear((0, WHITE, 0.22), (0.3, WHITE, 0), (0.55, "#3a1230", 0), (1, "#3a1230", 0.42), end=(1, 0))
    lip = half + 4
    hem = [(lip * t, -height + 5 + sag * (1 - t * t) ** 0.5) for t in (1, 0.9, 0.7, 0.4, 0, -0.4, -0.7, -0.9, -1)]
    cap = (f"M{-lip} {-height}A{lip} {sag} 0 0 1 {lip} {-height}"
           + dripping(hem, seed, drip or min(24, height * 0.36), 11) + "Z")
    return (svg.path(wall, layers[0]) + svg.clip(wall, bands, crumbs) + svg.path(wall, turning) + topping(cap, top, 4)
            + soft(2, svg.ellipse(-2, -height - 1, half - 5, sag - 3, top.light), 0.45))


def surf(rx, ry, colour=WHITE, shallows="#b8fff0"):
    """The shallows and foam round an island's foot."""
    return (svg.ellipse(0, 0, rx + 18, ry + 14, svg.radial((0.75, shallows, 0.8), (1, shallows, 0)))
            + svg.line(shapes.oval(0, 0, rx + 10, ry + 7), colour, 1.6, stroke_dasharray="42 12 14 16", opacity=0.75)
            + svg.place(svg.path(shapes.scalloped(0, 0, rx, 30, 0.7), colour), scale=(1, ry / rx), opacity=0.9))


def mist(colour, opacity):
    """Quietens the middle of a scene, where the board and the level icons lie."""
    return svg.rect(0, 120, WIDTH, 560,
                    svg.linear((0, colour, 0), (0.3, colour, opacity), (0.7, colour, opacity), (1, colour, 0)))


def vignette(colour, opacity=0.3):
    return svg.rect(0, 0, WIDTH, HEIGHT, svg.radial((0.6, colour, 0), (1, colour, opacity), radius=0.75))
