"""The five lessons of the tutorial. Each card shows the swap that lies on the board below it."""
from kit import candies, lettering, paint, shapes, svg
from kit.output import Picture
from kit.palette import BLUE, CREAM, GOLD, GREEN, ORANGE, PURPLE, RED, WHITE

from . import panel, symbols, terrain

WIDTH, HEIGHT = 400, 200
#: The game shrinks the cards, to 0.65 on a small phone. Any larger, and they would leave the screen.
ENLARGED = 1.3
#: Where the game puts each card's middle, as a share of the screen's width, and the scale it shows
#: it at on a normal phone. A card placed off the middle gets a clear margin that brings it back.
CARD_X = {1: 0.5, 2: 0.455, 3: 0.55, 4: 0.5, 5: 0.455}
SHOWN_AT = 0.8
BOARD_X, BOARD_Y, BOARD_HEIGHT = 132, 99, 92
RED_HEART, YELLOW_STAR, GREEN_CLOVER = 0, 2, 4
HEADINGS = {">": 0, "^": -90, "<": 180}


def _diagram(rows, pieces):
    """`rows` has "o" for a candy, "." for a free cell, and "^", "<" or ">" for the candy to be moved."""
    cell = min(BOARD_HEIGHT / len(rows), 204 / len(rows[0]))
    tiles = sweets = arrow = ""
    for j, row in enumerate(rows):
        for i, mark in enumerate(row):
            cx, cy = BOARD_X + (i - (len(row) - 1) / 2) * cell, BOARD_Y + (j - (len(rows) - 1) / 2) * cell
            if mark != " ":
                tiles += svg.rect(cx - cell / 2 + 1, cy - cell / 2 + 1, cell - 2, cell - 2,
                                  WHITE if mark == "." else PURPLE.rim, 8, opacity=0.9 if mark == "." else 0.22,
                                  stroke=PURPLE.dark if mark == "." else None, stroke_dasharray="4 4", stroke_width=1.5)
            if mark not in " .":
                sweets += svg.place(pieces[mark in HEADINGS], cx, cy, cell / 104)
            if mark in HEADINGS:
                ax, ay = shapes.polar(cx, cy, cell * (0.72 if "." in "".join(rows) else 0.5), HEADINGS[mark] + 90)
                arrow = symbols.emboss(symbols.ARROW, BLUE.rim, ax, ay, min(0.62, cell / 70), HEADINGS[mark],
                                       svg.linear(WHITE, BLUE.light))
    return tiles + sweets + arrow


def _card(heading, shade, rows, pieces, result, advice):
    equals = shapes.box(-13, -11, 26, 8, 4) + shapes.box(-13, 3, 26, 8, 4)
    text = lettering.plain(advice, WIDTH / 2, 161, lettering.fit(advice, 24, 344), panel.TEXT)
    card = (panel.biscuit(5, 12, WIDTH - 10, HEIGHT - 19)
            + panel.heading(heading, WIDTH / 2, 24, 372, shade, 38, 26) + _diagram(rows, pieces)
            + symbols.emboss(equals, ORANGE.rim, 260, BOARD_Y, 0.85, face=svg.linear(GOLD.light, GOLD.base))
            + paint.glow(328, BOARD_Y, 54, GOLD.base, 0.8) + svg.place(result, 328, BOARD_Y, 0.8) + text)
    return svg.place(card, scale=ENLARGED)


def _centred(card, level):
    """The card on a canvas whose margin on one side makes up for where the game puts it."""
    margin = round(2 * (0.5 - CARD_X[level]) * terrain.WIDTH / SHOWN_AT)
    return Picture(round(WIDTH * ENLARGED) + abs(margin), round(HEIGHT * ENLARGED),
                   svg.place(card, max(margin, 0)))


def _pop(colour):
    burst = paint.jelly(shapes.star(0, 0, 48, 30, 9), GOLD, 4, 2)
    crumbs = "".join(svg.place(candies.candy(colour), *shapes.polar(0, 0, 44, angle), 0.24, angle)
                     for angle in (-50, 60, 175))
    return burst + crumbs + lettering.title("Pop!", 0, -2, 28, CREAM, RED.rim)


def _beams():
    beam = paint.jelly(shapes.polygon([(0, -52), (13, -30), (6, -30), (6, 30), (13, 30), (0, 52), (-13, 30), (-6, 30),
                                       (-6, -30), (-13, -30)], 2), GOLD, 2, 1.5)
    return beam + svg.place(beam, angle=90) + "".join(
        svg.place(candies.line_special(GREEN_CLOVER, upright), x, y, 0.36)
        for x, y, upright in ((-27, -25, True), (27, -25, False), (-27, 27, False), (27, 27, True)))


def pictures():
    def same(colour):
        return (candies.candy(colour),) * 2

    cards = (
        _card("Line up three to pop them", GREEN, ("o.o", " ^ "), same(GREEN_CLOVER), _pop(GREEN_CLOVER),
              "Drag a candy to swap it!"),
        _card("Four make a line candy", RED, ("oo.o", "  ^ "), same(RED_HEART),
              candies.line_special(RED_HEART, upright=True),
              "Match it to clear a whole line!"),
        _card("An L makes a bomb", ORANGE, ("oo.<", "  o ", "  o "), same(YELLOW_STAR), candies.bomb(YELLOW_STAR),
              "Match it to blast all around it!"),
        _card("Five make a colour bomb", BLUE, ("oo.oo", "  ^  "), same(YELLOW_STAR), candies.colour_bomb(),
              "Swap it to clear a whole colour!"),
        _card("Two specials combine", PURPLE, (">o",),
              (candies.line_special(GREEN_CLOVER, upright=True), candies.colour_bomb()), _beams(),
              "Swap them for a bigger blast!"),
    )
    return {f"guide{level}.png": _centred(card, level) for level, card in enumerate(cards, 1)}
