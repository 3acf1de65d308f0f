"""The cream obstacle: a square cake with one layer, and one rosette on top, for each hit it has left."""
from kit import paint, shapes, svg
from kit.palette import BISCUIT, CHOCOLATE, CREAM, GREEN, MINT, PINK, RED, WHITE, Shade, mix

CARAMEL = Shade("#ffd98f", "#eda03f", "#c46c1e", BISCUIT.rim)
#: By hits left: the icing, and where the rosettes stand on it (like the pips of a die).
TOPS = {
    1: (CREAM, [(0, 0)]),
    2: (MINT, [(-0.78, -0.6), (0.78, 0.6)]),
    3: (PINK, [(-1, -0.9), (0, 0), (1, 0.9)]),
    4: (CARAMEL, [(-0.8, -1), (0.8, -1), (-0.8, 1), (0.8, 1)]),
    5: (CHOCOLATE, [(-1.05, -1), (1.05, -1), (0, 0), (-1.05, 1), (1.05, 1)]),
}


def _rosette(rim):
    """A strawberry on a piped rosette of cream, about 26 wide."""
    frill = shapes.scalloped(0, 0, 11, 8)
    folds = "".join(svg.place(svg.line("M0 -4Q5 -6 4.2 -10.2", mix(CREAM.dark, CREAM.rim, 0.3), 1), angle=angle)
                    for angle in range(0, 360, 45))
    cream = (svg.place(svg.path(frill, rim, opacity=0.3), 1, 4.5) + paint.outlined(frill, WHITE, rim, 1.1)
             + svg.place(paint.outlined(frill, CREAM.dark, rim, 1.1), 0, 2)
             + svg.path(frill, svg.radial((0.55, WHITE), (1, CREAM.base))) + folds)
    return svg.place(cream, 0, 2, (1, 0.76)) + svg.place(_strawberry(), 0, -1.5, angle=14)


def _strawberry():
    flesh = svg.radial(RED.light, RED.base, RED.dark, centre=(0.35, 0.3), radius=0.75)
    seeds = "".join(svg.ellipse(x, y, 0.5, 0.75, CREAM.base)
                    for x, y in ((-3.4, -1), (0, -0.4), (3.4, -1), (-1.6, 2.6), (1.6, 2.6)))
    leaves = shapes.polygon([(0, -9), (1.4, -6.6), (5, -6), (2, -4.6), (0, -2.6), (-2, -4.6),
                             (-5, -6), (-1.4, -6.6)], 0.6)
    return (paint.outlined("M0 -5.5C9 -8 7 4 0 6.5C-7 4 -9 -8 0 -5.5Z", flesh, RED.rim, 0.8) + seeds
            + paint.outlined(leaves, GREEN.base, GREEN.rim, 0.7))


def cake(hits):
    icing, pips = TOPS[hits]
    top = -41 - hits
    side = 13 + 4.6 * hits
    edge = 45 - side
    block = shapes.box(-45, top, 90, 45 - top, 13)

    sponge = BISCUIT if hits < 5 else CHOCOLATE
    step = (side - 5) / hits
    layers = svg.rect(-46, edge - 14, 92, side + 15, svg.linear(sponge.base, sponge.dark))
    for i in range(1, hits):
        y = edge + 4 + i * step
        layers += svg.line(f"M-47 {y - 9}Q-45 {y} -32 {y}H32Q45 {y} 47 {y - 9}", CREAM.base, 2.6)
    layers += svg.rect(-46, top, 92, 92, svg.linear((0, WHITE, 0.2), (0.3, WHITE, 0), (0.75, sponge.rim, 0),
                                                    (1, sponge.rim, 0.45), end=(1, 0)))

    glaze = shapes.drips(-48, top - 4, 96, [edge - top + 4 + d for d in (-6, 5, -1, 8, -1, 4, -1, 7, -6)])
    lid = shapes.box(-45, top, 90, edge - top - 2, 13)
    topping = (svg.place(svg.path(glaze, sponge.rim), 0, 2, opacity=0.45)
               + svg.path(glaze, mix(icing.base, icing.dark, 0.55))
               + paint.jelly(lid, icing._replace(dark=mix(icing.base, icing.dark, 0.6)), 6, 0))

    middle, reach = (top + edge) / 2 - 2, (edge - top) / 2 - 15.5
    rosette, size = _rosette(icing.rim), (2.1, 1.4, 1.12, 1.05, 0.95)[hits - 1]
    rosettes = "".join(svg.place(rosette, x * 25, middle + y * reach, size) for x, y in pips)
    return paint.outlined(block, sponge.base, sponge.rim, 2.8) + svg.clip(block, layers, topping) + rosettes
