"""The five candies and their special forms, each about 92 points across and centred on (0, 0).

    svg.place(candies.candy(0), x, y, scale=0.4)

A colour is the game's number: 0 red heart, 1 blue drop, 2 yellow star, 3 purple moon, 4 green clover.
"""
from . import paint, shapes, svg
from .palette import CANDY, GOLD, CHOCOLATE, WHITE, mix

#: Candies are shown at about half size, so their rim is heavier than the palette's outline.
RIM = 3

HEART = ("M0 -25C7 -41 42 -44 42 -12C42 10 21 28 6 38Q0 42 -6 38C-21 28 -42 10 -42 -12"
         "C-42 -44 -7 -41 0 -25Z")
DROP = "M-4 -42Q1 -47 5 -41C15 -26 35 -12 35 10C35 30 19 42 0 42C-19 42 -35 30 -35 10C-35 -12 -15 -27 -4 -42Z"
STAR = shapes.star(0, 3, 52, 27, rounding=(16, 5))
MOON = ("M3 -41C12 -42 13 -36 9 -30C-3 -9 11 13 32 4C40 1 43 6 41 13C35 31 19 41 0 41"
        "C-23 41 -41 23 -41 0C-41 -22 -22 -40 3 -41Z")
CLOVER = ("M0 -31C9 -47 40 -43 40 -19C40 -10 36 -4 30 0C46 9 43 40 19 40C10 40 4 36 0 31"
          "C-9 47 -40 43 -40 19C-40 10 -36 4 -30 0C-46 -9 -43 -40 -19 -40C-10 -40 -4 -36 0 -31Z")
SILHOUETTES = (HEART, DROP, STAR, MOON, CLOVER)


def body(colour, inside=""):
    """A candy without its shadow; the drawing `inside` is set into its surface."""
    return paint.jelly(SILHOUETTES[colour], CANDY[colour], 9, RIM, inside) + paint.glint(-17, -12, 9, 5)


def candy(colour):
    return paint.shadow(body(colour), 2.5, 1.2)


def line_special(colour, upright=False):
    """The candy that clears its row, or its column when `upright`."""
    stripes = "".join(svg.rect(-50, y - 4, 100, 8, WHITE) for y in (-18, 0, 18))
    return paint.shadow(body(colour, svg.place(stripes, angle=90 * upright)), 2.5, 1.2)


def bomb(colour):
    """The swollen candy that is about to burst."""
    return paint.jelly(shapes.oval(0, 0, 44), CANDY[colour]) + svg.place(body(colour), scale=0.7)


def colour_bomb():
    """The crowned ball of all five colours."""
    return paint.jelly(shapes.oval(0, 0, 44), GOLD)
