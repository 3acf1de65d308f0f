"""The gift box: a skeleton that rattles, hops, and lets its candies peep out from under the lid."""
import json

from kit import candies, output, paint, shapes, svg
from kit.palette import GOLD, INK, PINK, WHITE

from . import lights
from .canvas import centred

PAPER, RIBBON = PINK, GOLD
FRAMES = 150
#: Keeps the bow below the dialog's rosette at the top of the hop.
SCALE = 0.84


def _wrapped(width, height, band, shadow=""):
    """A block of spotted paper with the ribbon down its middle."""
    spots = "".join(svg.circle(24 * column + 12 * (row % 2), 20 * row, 4.4, WHITE, opacity=0.8)
                    for row in range(-2, 3) for column in range(-4, 4))
    satin = svg.linear(RIBBON.dark, RIBBON.light, RIBBON.base, RIBBON.base, RIBBON.dark, end=(1, 0))
    ribbon = svg.rect(-band / 2, -height, band, 2 * height, satin, stroke=RIBBON.rim, stroke_width=1.6)
    return paint.jelly(shapes.box(-width / 2, -height / 2, width, height, 9), PAPER, 6, inside=spots + ribbon + shadow)


def _loop(side):
    """Half of the bow, growing out of the origin."""
    def turned(points):
        return shapes.smooth([(side * x, y) for x, y in points])

    return (paint.jelly(turned([(0, 0), (10, -22), (32, -37), (50, -26), (47, -4), (24, 4)]), RIBBON, 5)
            + svg.path(turned([(8, -2), (22, -12), (37, -13), (35, -5), (22, -1)]),
                       svg.linear(RIBBON.rim, RIBBON.dark)))


BODY = _wrapped(128, 88, 28, svg.blur(3, svg.rect(-70, -50, 140, 20, PAPER.rim), opacity=0.5))
LID = _wrapped(146, 32, 32)
KNOT = paint.jelly(shapes.box(-12, -11, 24, 22, 9), RIBBON, 3.5) + paint.glint(-4, -4, 4, 2.2)


def loose_lid():
    """The lid with its bow as one picture, for when it flies off."""
    return centred(168, 84, svg.place(LID, 0, 21) + svg.place(_loop(-1) + _loop(1) + KNOT, 0, 1))


PICTURES = {
    "shadow": centred(180, 36, svg.blur(4, svg.ellipse(0, 0, 76, 8, INK), opacity=0.4)),
    "body": centred(136, 96, BODY),
    "lid": centred(154, 40, LID),
    "left": centred(112, 84, _loop(-1)),
    "right": centred(112, 84, _loop(1)),
    "knot": centred(32, 30, KNOT),
    "shine": centred(64, 64, paint.glow(0, 0, 32, GOLD.light)),
    "twinkle": lights.twinkle(),
    **{f"candy{colour}": centred(48, 48, svg.place(candies.body(colour), scale=0.46)) for colour in (1, 2, 4)},
}

TWINKLES = ((-84, 104, 8), (88, 64, 34), (70, 146, 72), (-78, 150, 84), (-90, 42, 116))  # x, y, first frame
PEEPERS = ((1, -38, -16), (4, 38, 16), (2, 0, 0))  # colour, x, tilt

BONES = [
    {"name": "root"},
    {"name": "ground", "parent": "root"},
    {"name": "box", "parent": "root"},
    {"name": "shine", "parent": "box", "y": 100},
    *[{"name": f"candy{colour}", "parent": "box", "x": x, "y": 58} for colour, x, _ in PEEPERS],
    {"name": "lid", "parent": "box", "y": 92},
    {"name": "bow", "parent": "lid", "y": 20},
    {"name": "left", "parent": "bow"},
    {"name": "right", "parent": "bow"},
    *[{"name": f"twinkle{i}", "x": x, "y": y} for i, (x, y, _) in enumerate(TWINKLES)],
]

PARTS = [
    {"bone": "ground", "frame": "gift_shadow.png"},
    {"bone": "shine", "frame": "gift_shine.png", "scaleX": 3.4, "scaleY": 1.9},
    *[{"bone": f"candy{colour}", "frame": f"gift_candy{colour}.png"} for colour, _, _ in PEEPERS],
    {"bone": "box", "frame": "gift_body.png", "y": 45},
    {"bone": "lid", "frame": "gift_lid.png"},
    {"bone": "left", "frame": "gift_left.png"},
    {"bone": "right", "frame": "gift_right.png"},
    {"bone": "bow", "frame": "gift_knot.png"},
    *[{"bone": f"twinkle{i}", "frame": "gift_twinkle.png"} for i in range(len(TWINKLES))],
]


def _eased(*keys):
    return [[frame, value, "inout"] for frame, value in keys]


def _tracks():
    rattle = ((8, 0), (14, -5), (21, 5), (28, -4), (35, 3), (42, 0))
    flap = ((12, 0), (19, 9), (26, -9), (33, 7), (46, 0), (58, 8), (68, -16), (84, 12), (100, 4), (108, -16),
            (118, 8), (130, 0))
    shadow = _eased((60, 1), (76, 0.78), (92, 1.05), (104, 1))
    tracks = {
        "root": {"scaleX": SCALE, "scaleY": SCALE},
        "ground": {"scaleX": shadow, "opacity": _eased((60, 1), (76, 0.6), (92, 1))},
        "box": {"rotation": _eased(*rattle), "y": [[60, 0, "out"], [76, 8, "in"], [92, 0]],
                "scaleX": _eased((44, 1), (57, 1.12), (66, 0.92), (88, 1), (96, 1.1), (108, 0.97), (120, 1)),
                "scaleY": _eased((44, 1), (57, 0.84), (66, 1.1), (88, 1), (96, 0.88), (108, 1.04), (120, 1))},
        "lid": {"y": [[61, 0, "out"], [84, 30, "in"], [104, 0, "out"], [109, 5, "in"], [114, 0]],
                "rotation": _eased(*[(frame + 3, -turn / 2) for frame, turn in rattle], (62, 0), (78, -6), (94, 5),
                                   (104, 0))},
        "shine": {"opacity": _eased((60, 0), (76, 1), (104, 0))},
        "left": {"rotation": _eased(*flap)},
        "right": {"rotation": _eased(*[(frame + 2, -turn) for frame, turn in flap])},
    }
    for order, (colour, _, tilt) in enumerate(PEEPERS):
        tracks[f"candy{colour}"] = {"y": [[62 + order, 0, "out"], [82 + order, 38, "in"], [100 + order, 0]],
                                    "rotation": _eased((62, 0), (82, tilt), (102, 0))}
    for i, (_, _, start) in enumerate(TWINKLES):
        size = _eased((start, 0), (start + 12, 0.85), (start + 32, 0))
        tracks[f"twinkle{i}"] = {"scaleX": size, "scaleY": size, "rotation": [[start, -30], [start + 32, 30]]}
    return tracks


def save(assets):
    output.save_sheet(assets, "lihe.atlas", {f"gift_{name}.png": picture for name, picture in PICTURES.items()})
    skeleton = {"bones": BONES, "parts": PARTS, "animations": {"animation3_2": {"frames": FRAMES, "bones": _tracks()}}}
    (assets / "lihe.json").write_text(json.dumps(skeleton) + "\n")
