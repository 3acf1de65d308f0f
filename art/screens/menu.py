"""The logo, and the furniture of the chapter map and the level chooser."""
from kit import candies, lettering, paint, shapes, svg
from kit.output import Picture
from kit.palette import (BISCUIT, BLUE, CHOCOLATE, CREAM, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, SLATE, WHITE,
                         YELLOW)

from . import panel, sweets

CHAPTERS = (("Sugarplum Shore", PINK), ("Cocoa Falls", CHOCOLATE), ("Sorbet Peaks", BLUE),
            ("Ember Toffee Isle", ORANGE))
LOCKED = 4


def logo():
    name, width = "Zembrovalia", 456
    shades = (RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK)
    sizes = [104] + [lettering.fit(name[1:], 90, 338)] * (len(name) - 1)
    advances = [lettering.width(letter, size) + 1 for letter, size in zip(name, sizes)]
    icing = chocolate = letters = ""
    for i, (letter, size) in enumerate(zip(name, sizes)):
        x = (width - sum(advances)) / 2 + sum(advances[:i]) + advances[i] / 2
        along = (x - width / 2) / 200
        pose = (x, 74 + 16 * along ** 2 - (8 if i == 0 else 2 * (i % 2)), (1, 1 if i == 0 else 1.2), along * 8)
        d, shade = lettering.outline_of(letter, 0, 0, size), shades[i % len(shades)]
        chocolate += svg.place(svg.path(d, INK, stroke=INK, stroke_width=24), *pose)
        icing += svg.place(svg.path(d, CREAM.base, stroke=CREAM.base, stroke_width=18), *pose)
        letters += svg.place(paint.jelly(d, shade, size * 0.045, 2.4), *pose)
    garnish = "".join(svg.place(*entry) for entry in (
        (sweets.swirl(0, 0, 24, RED), 150, 44, 0.8), (candies.candy(2), 232, 26, 0.52, 8),
                                                      (candies.candy(4), 274, 38, 0.44, 20),
        (candies.candy(1), 112, 44, 0.4, -20), (candies.candy(0), 308, 46, 0.34, 22)))
    return Picture(width, 140, garnish + svg.place(chocolate, 0, 3) + chocolate + icing + letters
                   + paint.sparkle(40, 50, 12) + paint.sparkle(262, 72, 7))


def chapter_title(name, shade):
    """A ribbon that hangs from the top of the screen."""
    cords = "".join(svg.line(f"M{x} -4V24", RED.rim, 6) + svg.line(f"M{x} -4V24", WHITE, 3.4)
                    + svg.line(f"M{x} -4V24", RED.base, 3.4, stroke_dasharray="3 3", stroke_linecap="butt")
                    for x in (56, 208))
    return Picture(264, 68, cords + panel.heading(name, 132, 30, 260, shade, 38, 27))


def _padlock(shade):
    """72 wide and 90 tall, centred on (0, 0)."""
    shackle = "M-25 -6V-19A25 25 0 0 1 25 -19V-6H14V-19A14 14 0 0 0 -14 -19V-6Z"
    keyhole = shapes.oval(0, 10, 7.5) + "M-3 12H3L5.5 29H-5.5Z"
    return (paint.jelly(shackle, SLATE._replace(base=SLATE.light), 3)
            + paint.jelly(shapes.box(-34, -10, 68, 52, 14), shade, 6)
            + svg.place(svg.path(keyhole, shade.light), 0, 1.5) + svg.path(keyhole, shade.rim)
            + paint.glint(-21, 0, 6, 3))


def level_icon(state):
    """A jam biscuit over its stars. The game writes the number at 0.66 of the height."""
    locked = state == LOCKED
    dough, jam = (CREAM, SLATE) if locked else (BISCUIT, PINK if state else GREEN)
    icon = (paint.shadow(paint.jelly(shapes.scalloped(46, 45.5, 38.5, 14), dough, 3, 2), 3, 1.5)
            + paint.jelly(shapes.oval(46, 44, 32.5), jam, 5, 1.5) + paint.glint(27, 26, 6, 3, -48))
    if locked:
        return Picture(92, 112, icon + svg.place(_padlock(GOLD), 46, 43, 0.48))
    return Picture(92, 112, icon + "".join(panel.star(x, y, radius, angle, i < state) for i, (x, y, radius, angle) in
                                           enumerate(((17, 80, 16.5, 14), (46, 87, 19, 0), (75, 80, 16.5, -14)))))


def page_dot(current):
    dot = paint.jelly(shapes.oval(15, 14, 11), RED, 3, 1.5,
                      svg.line(shapes.oval(15, 14, 8), WHITE, 9, stroke_dasharray="4.2 4.2", stroke_linecap="butt"))
    return Picture(30, 30,
                   paint.shadow(dot if current else paint.jelly(shapes.oval(15, 14, 7.5), CREAM, 2, 1.5), 1.2, 0.7))


def frames():
    return {"logo_all.png": logo(),
            "level_lock.png": Picture(84, 104, paint.shadow(svg.place(_padlock(GOLD), 42, 50), 3, 2)),
            "page_dot0.png": page_dot(True), "page_dot1.png": page_dot(False),
            **{f"title_chp{i}.png": chapter_title(*chapter) for i, chapter in enumerate(CHAPTERS)},
            **{f"res_icon{state}.png": level_icon(state) for state in range(LOCKED + 1)}}
