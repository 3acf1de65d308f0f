"""What is shown over the board for a moment: the goal plate, praise and notices."""
from kit import lettering, paint, shapes, svg
from kit.output import Picture
from kit.palette import BISCUIT, BLUE, CREAM, GOLD, GREEN, INK, PINK, PURPLE, RED, WHITE, mix

from .hud import ICINGS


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
    """The level scene fills the lower half: a line of text at y 101, or icons with counts at y 142."""
    card = shapes.box(15, 33, 370, 136, 20)
    frill = "M15 126" + "a9.25 6 0 0 1 18.5 0" * 20 + "V174H15Z"
    doily = svg.clip(card, svg.path(frill, svg.linear(shade.light, mix(shade.light, shade.base, 0.35))))
    emblems = "".join(paint.shadow(svg.place(emblem, x, 33, angle=tilt), 2, 1) for x, tilt in ((36, -14), (364, 14)))
    return Picture(400, 184, paint.shadow(paint.jelly(shapes.box(6, 24, 388, 153, 28), BISCUIT, 5), 2, 1.2)
                   + paint.outlined(card, svg.linear(CREAM.light, CREAM.base), BISCUIT.dark, 1.5)
                   + paint.edge_light(card, CREAM.dark, 0, 4, 2) + doily + emblems
                   + _ribbon(200, 26, 210, 44, shade) + lettering.title("Your goal", 200, 23, 31, rim=shade.rim)
                   + lettering.plain(motto, 200, 69, 20, shade.dark))


def _score_goal():
    """Leaves room for the number, which the level scene centres 10 left of the middle."""
    words = lettering.plain("Score", 86, 19, 28, anchor="end") + lettering.plain("points", 208, 19, 28, anchor="start")
    return Picture(330, 40, words)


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
