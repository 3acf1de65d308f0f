"""The dialogs' panels. The game sets numbers and buttons on them at fixed fractions of their size."""
from kit import candies, lettering, paint, shapes, svg
from kit.output import Picture
from kit.palette import BLUE, CHOCOLATE, CREAM, GOLD, GREEN, INK, MINT, ORANGE, PINK, PURPLE, RED, SKY, WHITE

from . import cupcake, panel, symbols
from .brush import rays

WIDTH = 344
MIDDLE = WIDTH / 2
OFFER_HEIGHT = 280


def _level_panel(width, height, bottom, icing, shade, inside=""):
    number_y = height * 0.155
    return (panel.biscuit(6, number_y - 16, width - 12, bottom - number_y + 16, inside)
            + panel.icing(6, number_y - 16, width - 12, icing) + panel.level_seal(width / 2, number_y, shade))


def _burst(x, y, radius, colour=GOLD.base):
    return rays(x, y, radius, 14, colour, 0.75) + paint.glow(x, y, radius * 0.6, WHITE, 0.9)


def _twinkles(*places):
    return "".join(paint.sparkle(x, y, radius, GOLD.base) for x, y, radius in places)


def _result_rows(left, right, score_y, best_y):
    rows = ""
    for word, y, icon in (("Score", score_y, svg.place(candies.candy(0), scale=0.3)),
                          ("Best", best_y, panel.star(0, 1, 16))):
        rows += (panel.well(left, y - 19, right - left, 38) + svg.place(icon, left + 24, y)
                 + lettering.title(word, left + 48, y - 1, 26, CREAM, CHOCOLATE.dark, anchor="start"))
    return rows


def win():
    width, height = 380, 428
    return Picture(width, height, _level_panel(width, height, 418, PINK, RED, _burst(width / 2, 160, 200))
                   + _twinkles((54, 140, 10), (72, 186, 6), (326, 136, 7), (314, 182, 11))
                   + lettering.title("Sweet victory!", width / 2, 226, 40, GOLD, GOLD.rim, halo=WHITE)
                   + _result_rows(29, 351, height * 0.67, height * 0.78))


def win_title():
    height = 260
    return Picture(330, height, _burst(165, 120, 120) + panel.heading("Sweet victory!", 165, 32, 324, RED, 50, 36)
                   + _result_rows(1, 329, height * 0.735, height * 0.9))


def fail():
    height = 350
    return Picture(WIDTH, height,
                   _level_panel(WIDTH, height, 318, SKY, PURPLE, paint.glow(MIDDLE, 210, 130, SKY.base, 0.7))
                   + lettering.title("Level failed", MIDDLE, 123, 34, CREAM, PURPLE.dark)
                   + svg.place(cupcake.sad(), MIDDLE, 264, 0.78))


def fail_title():
    return Picture(310, 76, panel.heading("Level failed", 155, 28, 304, PURPLE, 48, 36))


def gift():
    height = 436
    stand = (paint.shadow(paint.jelly(shapes.oval(MIDDLE, 290, 108, 14), SKY, 4, 2), 3, 2, 0.25)
             + svg.ellipse(MIDDLE, 288, 92, 9, SKY.light, opacity=0.8))
    return Picture(WIDTH, height, _level_panel(WIDTH, height, 394, MINT, BLUE, _burst(MIDDLE, 218, 190))
                   + _twinkles((58, 150, 11), (44, 214, 7), (292, 138, 8), (308, 238, 10)) + stand
                   + lettering.plain("A gift of special candies!", MIDDLE, 328, 22, panel.TEXT))


def wrapped_gift():
    """The still box that is shown when no advertisement is ready."""
    loop = (paint.jelly("M0 0C10 -40 52 -40 46 -14C42 0 16 2 0 0Z", GOLD, 4, 2)
            + svg.path("M10 -5C18 -22 36 -24 33 -14Q28 -6 10 -5Z", GOLD.rim, opacity=0.6))
    band = svg.rect(62, 0, 26, 150, svg.linear(GOLD.light, GOLD.base, GOLD.dark, end=(1, 0)))
    dots = "".join(svg.circle(x, y, 5, WHITE, opacity=0.8)
                   for x, y in ((34, 92), (50, 110), (33, 126), (116, 92), (101, 110), (117, 126)))
    return Picture(150, 150,
                   paint.shadow(paint.jelly(shapes.box(21, 64, 108, 76, 11), PINK, 6, inside=dots + band), 3, 2)
                   + paint.shadow(paint.jelly(shapes.box(12, 44, 126, 30, 9), PINK, 4, inside=band), 3, 1.5)
                   + svg.place(loop, 75, 43) + svg.place(loop, 75, 43, (-1, 1))
                   + paint.jelly(shapes.box(64, 29, 22, 19, 8), GOLD, 3, 2))


def _stopwatch():
    marks = "".join(svg.place(svg.line("M0 -27v4", BLUE.dark, 2.4), angle=a) for a in range(0, 360, 30))
    return (paint.jelly(shapes.box(-11, -54, 22, 14, 5), GOLD, 2, 2) + paint.jelly(shapes.oval(0, 0, 42), BLUE, 5)
            + paint.outlined(shapes.oval(0, 0, 31), CREAM.base, BLUE.rim, 1.5)
            + svg.path("M0 0V-31A31 31 0 0 1 31 0Z", GREEN.light)
            + marks + svg.line("M0 -20V0H19", INK, 4) + svg.circle(0, 0, 4.5, RED.base))


def _swap():
    return (svg.place(candies.candy(1), 22, 16, 0.62, 10) + svg.place(candies.candy(0), -22, -12, 0.62, -10)
            + "".join(symbols.emboss(symbols.ARROW, GREEN.rim, x, y, 0.62, angle, svg.linear(GREEN.light, GREEN.base))
                      for x, y, angle in ((26, -30, 40), (-26, 34, 220))))


def _offer(text, icing, shade):
    return (panel.biscuit(6, 14, WIDTH - 12, OFFER_HEIGHT - 22, _burst(MIDDLE, 116, 160))
            + panel.icing(6, 14, WIDTH - 12, icing, 24) + panel.heading(text, MIDDLE, 26, 262, shade, 42, 28))


def _reward(amount, unit, x, y):
    return (lettering.title(amount, x, y, 62, GREEN, GREEN.rim, 4, WHITE)
            + lettering.title(unit, x, y + 40, 27, CREAM, GREEN.rim))


def video(icon, amount, unit):
    return Picture(WIDTH, OFFER_HEIGHT, _offer("Keep playing?", SKY, BLUE) + svg.place(icon, 108, 114, 0.85)
                   + _reward(amount, unit, 232, 97)
                   + lettering.plain("Watch a video to play on", MIDDLE, 171, 21, panel.TEXT)
                   + svg.place(_stopwatch(), 45, OFFER_HEIGHT * 0.73 + 1, 0.34))


def rate():
    return Picture(WIDTH, OFFER_HEIGHT, _offer("Having fun?", PINK, PURPLE) + svg.place(cupcake.happy(), 104, 186, 0.7)
                   + _reward("+5", "moves", 238, 112) + panel.star(168, 88, 12, -12) + panel.star(298, 150, 11, 14)
                   + lettering.plain("Rate the game to play on", MIDDLE, 212, 21, panel.TEXT))


def _countdown_bar():
    d = shapes.box(2, 2, 216, 16, 8)
    twist = "".join(svg.line(f"M{x} 22l14 -24", WHITE, 7, opacity=0.45) for x in range(0, 220, 20))
    return Picture(220, 20, paint.jelly(d, ORANGE, 2.5, 1.2, twist))


def pictures():
    return {
        "dialog_win.png": win(), "txt_win.png": win_title(), "dialog_fail.png": fail(), "txt_failed.png": fail_title(),
        "bg_gift.png": gift(), "gift_no.png": wrapped_gift(), "dialog_rate.png": rate(),
        "dialog_video_m.png": video(_swap(), "+5", "moves"),
            "dialog_video_t.png": video(_stopwatch(), "+15", "seconds"),
        "prog0.png": Picture(230, 32, panel.well(1, 1, 228, 28, CHOCOLATE)), "prog1.png": _countdown_bar(),
        "red.png": Picture(128, 128, ""),  # the gift box's tap area, never drawn
    }


def _paused():
    return Picture(480, 172, panel.biscuit(5, 24, 470, 141) + panel.icing(5, 24, 470, PINK, 26)
                   + panel.heading("Paused", 240, 29, 250, PURPLE, 50, 36))


def _stars(earned):
    places = ((36, 46, 35, -14), (100, 44, 45, 0), (164, 46, 35, 14))
    return Picture(200, 80, "".join(panel.star(*place, lit=i < earned) for i, place in enumerate(places)))


def frames():
    return {"bg_paused.png": _paused(), **{f"win_star{earned}.png": _stars(earned) for earned in range(4)}}
