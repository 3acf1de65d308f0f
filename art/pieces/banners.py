"""What is shown over the board for a moment: the goal plate, praise and notices."""
from kit import lettering, paint, shapes, svg
from kit.output import Picture
from kit.palette import BISCUIT, BLUE, CREAM, GOLD, GREEN, INK, PINK, PURPLE, RED, WHITE, mix

from .hud import ICINGS, sprinkles, star

PLATE_WIDTH, PLATE_HEIGHT = 400, 220
#: Where the level scene writes on the goal plate: a score goal, or else a row of icons with counts.
SCORE_X, SCORE_Y, ICONS_Y = 180, 0.55 * PLATE_HEIGHT, 0.77 * PLATE_HEIGHT


def _ribbon(x, y, width, height, shade):
    """A band with folded, notched ends, centred on (x, y). The ends add 0.55 of its height each."""
    w, h = width / 2, height / 2
    tail = shapes.polygon([(w - h, -h * 0.55), (w + h * 1.1, -h * 0.55), (w + h * 0.65, h * 0.35),
                           (w + h * 1.1, h * 1.25), (w - h, h * 1.25)], 3)
    end = paint.outlined(tail, svg.linear(mix(shade.base, shade.dark, 0.5), shade.dark), shade.rim, 2)
    end += svg.path(f"M{w - h} {h}H{w - 3}L{w - h} {h * 1.25}Z", shade.rim)
    band = paint.jelly(shapes.box(-w, -h, width, height, 9), shade, 4, 2)
    return paint.shadow(svg.place(end + svg.place(end, scale=(-1, 1)) + band, x, y), 2, 1.2)


def _stopwatch():
    ticks = "".join(svg.place(svg.line("M0 -12.5V-10.5", INK, 1.4), angle=a) for a in range(0, 360, 45))
    return (paint.jelly(shapes.box(-5, -27, 10, 9, 2.5), RED, 2, 1.8) + paint.jelly(shapes.oval(0, 0, 19), GOLD, 4, 2)
            + paint.outlined(shapes.oval(0, 0, 14), WHITE, GOLD.rim, 1)
            + svg.path("M0 0V-14A14 14 0 0 1 12.1 7Z", RED.light) + ticks + svg.line("M0 -9V0L7 4", INK, 2.4))


def _swap_token():
    arrow = shapes.polygon([(-9, -9), (2, -9), (2, -14), (13, -6.5), (2, 1), (2, -4), (-9, -4)], 1.2)
    arrows = "".join(svg.place(paint.outlined(arrow, WHITE, GOLD.rim, 1.4), angle=a) for a in (0, 180))
    return paint.jelly(shapes.oval(0, 0, 19), GOLD, 4, 2) + arrows


def _goal_plate(shade, motto, emblem):
    card = shapes.box(15, 39, 370, 167, 20)
    # A swag of icing, deep enough in the middle to lie behind a score goal.
    hem = [(15 + 370 * i / 22, 141 - 26 * ((i - 11) / 11) ** 4) for i in range(23)]
    icing = shapes.polygon([(0, 20), (0, 110), *hem, (PLATE_WIDTH, 110), (PLATE_WIDTH, 20)])
    glaze = (svg.path(icing, svg.linear(mix(shade.base, shade.light, 0.45), shade.base))
             + paint.edge_light(icing, shade.dark, 0, -8, 4, 0.6))
    pearls = "".join(paint.jelly(shapes.oval(x, y, 8.4, 6), CREAM._replace(rim=shade.dark), 2.5, 1) for x, y in hem)
    scattered = sprinkles([(34 + 17.5 * i, 116 + (6, -6, 1, -8, 8)[i % 5] - 14 * ((i - 9.5) / 9.5) ** 4)
                           for i in range(20)], shade)
    emblems = "".join(paint.shadow(svg.place(emblem, x, 38, angle=tilt), 2, 1) for x, tilt in ((36, -14), (364, 14)))
    return Picture(PLATE_WIDTH, PLATE_HEIGHT,
                   paint.shadow(paint.jelly(shapes.box(6, 30, 388, 184, 28), BISCUIT, 5), 2, 1.2)
                   + paint.outlined(card, svg.linear((0.6, CREAM.light), (1, CREAM.base)), BISCUIT.dark, 1.5)
                   + svg.clip(card, paint.shadow(glaze + pearls, 2, 1.2, 0.25), scattered) + emblems
                   + _ribbon(200, 28, 220, 48, shade) + lettering.title("Your goal", 200, 25, 35, rim=shade.rim)
                   + lettering.title(motto, 200, 78, 25, CREAM._replace(dark=CREAM.base), shade.rim))


def _score_goal():
    """Lies over the plate and over the number, which shows through a buckle. Stars take the icons' place."""
    width, height = PLATE_WIDTH, 164
    window = shapes.box(SCORE_X - 67, SCORE_Y - 19, 134, 37, 13)
    band = paint.jelly(shapes.box(12, SCORE_Y - 22, width - 24, 48, 9), PURPLE, 4, 2)
    belt = svg.masked(svg.rect(0, 0, width, PLATE_HEIGHT, WHITE) + svg.path(window, "#000"), paint.shadow(band, 2, 1.2))
    buckle = svg.line(window, GOLD.rim, 6) + svg.line(window, svg.linear(GOLD.light, GOLD.base), 3.4)
    words = "".join(lettering.title(word, x, SCORE_Y - 1, 27, CREAM, PURPLE.rim)
                    for word, x in (("Score", SCORE_X - 117), ("points!", SCORE_X + 131)))
    stars = "".join(svg.place(star(GOLD), width / 2 + 44 * side, ICONS_Y + 8, 1.6 - 0.35 * abs(side), 14 * side)
                    for side in (-1, 0, 1))
    return Picture(width, height, svg.place(belt + buckle + words + stars, 0, height / 2 - SCORE_Y))


def _praise(word, size, shade):
    width, height = round(lettering.width(word, size)) + 44, round(size * 1.25) + 8
    sparkles = "".join(paint.glow(x, y, radius, GOLD.light, 0.8) + paint.sparkle(x, y, radius)
                       for x, y, radius in ((13, 16, 12), (width - 14, 13, 10), (width - 9, height - 22, 7)))
    return Picture(width, height, lettering.title(word, width / 2, height / 2 - 5, size, shade, shade.rim, halo=WHITE,
                                                  arch=size * 0.13) + sparkles)


def _notice(text, shade, letters):
    size = lettering.fit(text, 36, 246)
    return Picture(340, 68, _ribbon(170, 29, 274, 52, shade) + lettering.title(text, 170, 27, size, letters, shade.rim))


def frames():
    return {
        "goalplate_m.png": _goal_plate(ICINGS["m"], "Make every move count!", _swap_token()),
        "goalplate_t.png": _goal_plate(ICINGS["t"], "Beat the clock!", _stopwatch()),
        "txt_getscores.png": _score_goal(),
        "nomorematch.png": _notice("No match. Shuffle!", BLUE, CREAM),
        "movebonus.png": _notice("Bonus time!", PURPLE, GOLD),
        "res_good.png": _praise("Good!", 58, GREEN),
        "res_perfect.png": _praise("Perfect!", 58, PINK),
        "res_excellent.png": _praise("Excellent!", 58, GOLD),
    }
