"""The game's colours. Light falls from the top left."""
from typing import NamedTuple


class Shade(NamedTuple):
    """One material, from its lit side to its outline."""
    light: str
    base: str
    dark: str
    rim: str


RED = Shade("#ff9a94", "#f5283f", "#b50d35", "#6e0a28")
BLUE = Shade("#a5ecff", "#22a7f7", "#1162d6", "#123483")
YELLOW = Shade("#fffab8", "#ffd426", "#f79410", "#96480a")
PURPLE = Shade("#e9adff", "#a844ee", "#6a1fc0", "#3c1173")
GREEN = Shade("#d2fb84", "#5fcf2a", "#229632", "#14562a")

#: Indexed by the game's colour number.
CANDY = (RED, BLUE, YELLOW, PURPLE, GREEN)
CANDY_NAMES = ("red", "blue", "yellow", "purple", "green")

CREAM = Shade("#ffffff", "#fff4dc", "#f3d5a6", "#a8703f")
BISCUIT = Shade("#ffe2a6", "#f0b866", "#cf8638", "#7d431c")
CHOCOLATE = Shade("#b4754a", "#7e4527", "#552816", "#32150d")
GOLD = Shade("#fff6b0", "#ffc933", "#e68a12", "#87430b")
ORANGE = Shade("#ffd48a", "#ff9424", "#e65c12", "#87300b")
PINK = Shade("#ffd3e6", "#ff7db3", "#e2408a", "#8c1c55")
MINT = Shade("#dcfff0", "#72e6bd", "#2cb596", "#14655c")
SKY = Shade("#f0fcff", "#a6e2fb", "#5fb4ea", "#2c66ab")
SLATE = Shade("#e9e6f5", "#aaa4c4", "#736c96", "#3d3659")

WHITE = "#ffffff"
#: Outlines of lettering and of whatever has no rim colour of its own; also every shadow.
INK = "#47193a"
#: Outline weight, in points on the screen.
OUTLINE = 2.5


def rgb(colour):
    """'#ff8000' as (255, 128, 0)."""
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def mix(start, end, amount):
    """The colour `amount` (0 to 1) of the way from `start` to `end`."""
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in zip(rgb(start), rgb(end)))
