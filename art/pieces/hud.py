"""The title bar, an iced wafer with wells where the level scene puts its numbers, and its loose parts."""
import random

from kit import lettering, paint, shapes, svg
from kit.output import Picture
from kit.palette import BISCUIT, CANDY, CHOCOLATE, CREAM, GOLD, GREEN, ORANGE, PINK, SLATE, WHITE, Shade, mix

#: Move levels are iced pink and time levels blue, on the title bar and the goal plate alike.
ICINGS = {"m": PINK, "t": Shade("#d5f3ff", "#62c2f5", "#2f8ad9", "#1c4a94")}
#: The score bar ends under its last star, short of its picture's end, to leave room for the goals.
BAR_LENGTH = 118


def _wafer():
    grid = "".join(f"M{x} 70l40 40M{x} 70l-40 40" for x in range(-40, 530, 11))
    slab = "M-10 0H490V103H-10Z"
    return paint.shadow(paint.outlined(slab, svg.linear((0.8, BISCUIT.base), (1, BISCUIT.dark)), BISCUIT.rim, 2)
                        + svg.clip(slab, svg.place(svg.line(grid, BISCUIT.light, 1), 0, 1),
                                   svg.line(grid, BISCUIT.dark, 1.3)), 3, 2)


def sprinkles(spots, shade):
    """One sprinkle at each (x, y), on icing of that shade."""
    chance, colours = random.Random(5), (WHITE, GOLD.light, WHITE, CANDY[4].light)
    return paint.shadow("".join(svg.place(svg.line("M-2.5 0H2.5", colours[i % 4], 2.8), x, y,
                                          angle=chance.uniform(0, 180))
                                for i, (x, y) in enumerate(spots)), 1, 0.3, 0.6, shade.dark)


def _icing(shade):
    chance = random.Random(4)
    depths = [chance.uniform(110, 120) if i % 2 else chance.uniform(101, 103) for i in range(31)]
    d = shapes.drips(-16, -12, 512, depths)
    fill = svg.linear((0.1, mix(shade.base, shade.light, 0.45)), (0.7, shade.base),
                      (1, mix(shade.base, shade.dark, 0.4)))
    spots = ((9, 7), (40, 6), (92, 7), (128, 5), (160, 13), (190, 20), (206, 7), (298, 11), (322, 21), (348, 10),
             (436, 9), (464, 18), (14, 78), (30, 87), (120, 85), (450, 87), (470, 84))
    return (paint.shadow(paint.outlined(d, fill, shade.rim, 1.5), 2, 1, 0.35)
            + paint.edge_light(d, shade.dark, -1, -4, 1, 0.8) + paint.edge_light(d, WHITE, 0.6, -1.4, 0.4, 0.55, 2.4)
            + sprinkles(spots, shade))


def _well(d, fill, shade):
    """A hollow pressed into the icing."""
    return (svg.place(paint.outlined(d, WHITE, shade.light, 2), 0, 1.5) + paint.outlined(d, fill, shade.rim, 2)
            + paint.edge_light(d, shade.rim, 0.5, 3, 1.2, 0.35))


def _caption(text, x, y, shade):
    return lettering.title(text, x, y, 15, CREAM._replace(dark=CREAM.base), shade.rim, 2, tracking=0.6)


def _title_bar(shade, counter, badge_width, badge_height):
    """Four goals reach from x 141 to 367, so the badge is no larger than its number needs."""
    cream = svg.linear(CREAM.light, CREAM.base, mix(CREAM.base, CREAM.dark, 0.5))
    deep = svg.linear(mix(shade.rim, shade.dark, 0.25), shade.dark)

    def badge(inset):
        width, height = badge_width - 2 * inset, badge_height - 2 * inset
        return shapes.box(393 - width / 2, 53.5 - height / 2, width, height, 18 - inset)

    return Picture(480, 128, _wafer() + _icing(shade)
                   + _well(shapes.box(13, 14, 117, 28, 14), deep, shade)
                   + _well(shapes.box(13, 47, BAR_LENGTH, 14, 7), svg.linear(CHOCOLATE.dark, CHOCOLATE.base), shade)
                   + _well(shapes.box(138, 27, 289, 55, 14), cream, shade)
                   + paint.shadow(paint.jelly(badge(0), GOLD, 4, 2), 2, 1)
                   + paint.outlined(badge(2.5), deep, GOLD.rim, 0.8)
                   + _caption("Score", 76, 80, shade) + _caption("Goal", 252, 16, shade)
                   + _caption(counter, 393, 16, shade))


def title_bars():
    return {"title_top_m.png": _title_bar(ICINGS["m"], "Moves", 44, 42),
            "title_top_t.png": _title_bar(ICINGS["t"], "Time", 57, 38),
            "goal_score.png": _score_goal()}


def _score_goal():
    """The goal panel's icon of a level that asks only for points: a prize rosette, drawn at the size
    of a cell as the other goals' icons are. Not a star alone, which a yellow candy is."""
    tails = "".join(paint.jelly(shapes.polygon([(46 + 8 * side, 52), (46 + 26 * side, 56), (50 + 36 * side, 94),
                                                (50 + 21 * side, 87), (50 + 14 * side, 97)], (3, 1)), PINK, 3)
                    for side in (-1, 1))
    rosette = paint.jelly(shapes.scalloped(50, 42, 36, 16), GOLD, 5)
    face = shapes.oval(50, 42, 23)
    emblem = paint.outlined(shapes.star(50, 43, 13), svg.linear(WHITE, CREAM.base), GOLD.rim, 1.5)
    return Picture(100, 100, paint.shadow(tails + rosette + paint.outlined(face, svg.linear(GOLD.light, GOLD.base),
                                                                           GOLD.dark, 1.5) + emblem, 2, 1.5)
                   + paint.glint(35, 24, 7, 3.5))


def _pause_button():
    bars = "".join(paint.outlined(shapes.box(x, 14.5, 6, 17, 2.6), svg.linear(WHITE, CREAM.base), ORANGE.rim, 1.5)
                   for x in (15, 26))
    return Picture(48, 48, paint.shadow(paint.jelly(shapes.oval(23.5, 23, 19), ORANGE, 5, 2), 1.6, 0.7)
                   + paint.gloss(shapes.oval(22, 13, 11, 6), 0.6) + bars)


def _score_bar():
    bar = shapes.box(0.5, 0.5, BAR_LENGTH - 1, 13, 6.5)
    stripes = "".join(svg.path(f"M{x} 14l8 -14h6l-8 14Z", GREEN.light, opacity=0.5) for x in range(-6, 130, 13))
    return Picture(128, 14, svg.path(bar, svg.linear(GREEN.light, (0.45, GREEN.base), (1, GREEN.dark)))
                   + svg.clip(bar, stripes) + paint.gloss(shapes.box(4, 2, BAR_LENGTH - 8, 4.5, 2.2), 0.7))


def star(shade):
    """About (0, 0). Only a golden one shines."""
    shine = paint.glint(-2.7, -4, 2.7, 1.4, -50) if shade == GOLD else ""
    return paint.shadow(paint.jelly(shapes.star(0, 0, 14), shade, 3, 1.6), 1, 0.5) + shine


def _tick():
    stroke = "M7 16L13.5 22.5L25 8"
    return Picture(32, 32, svg.line(stroke, WHITE, 13) + svg.line(stroke, GREEN.rim, 10)
                   + svg.line(stroke, svg.linear(GREEN.light, GREEN.base, GREEN.base), 6))


def parts():
    return {"btn_game_pause.png": _pause_button(), "progmove.png": _score_bar(), "bingo.png": _tick(),
            "prog_star0.png": Picture(32, 32, svg.place(star(GOLD), 16, 16)),
            "prog_star0_off.png": Picture(32, 32, svg.place(star(SLATE), 16, 16))}
