"""A level as its designer drew it. Cells are numbered 0 to 80 in reading order."""
from collections import defaultdict
from dataclasses import dataclass, field

SIDE = 9
CELLS = range(SIDE * SIDE)
COLOURS = ("red", "blue", "yellow", "purple", "green")
FRUITS = ("fruit0", "fruit1")
PACES = ("easy", "medium", "hard")

# The marks of a drawing; docs/levels.md has the legend.
HIDDEN = "."
CANDY = "o"
THIN_ICE = "~"
THICK_ICE = "="
CREAMS = "54321"  # by hits to clear, in the order of the game's groups
LOCK = "#"
VIRUS = "*"
BOX = "%"
SHOOTER = "@"
TIMER = "T"
FRUIT_EXIT = "v"
CLOSED_TOP = "^"
WALL_BELOW = "_"
WALL_RIGHT = "|"
ENTRANCES = "abcdefghi"  # each leads to its capital

ICE = THIN_ICE + THICK_ICE
BLOCKERS = CREAMS + LOCK + VIRUS + BOX + SHOOTER
PORTALS = ENTRANCES + ENTRANCES.upper()
MARKS = (HIDDEN + CANDY + ICE + BLOCKERS + TIMER + FRUIT_EXIT + CLOSED_TOP + WALL_BELOW + WALL_RIGHT
         + PORTALS)


class DesignError(Exception):
    pass


@dataclass
class Level:
    chapter: int
    number: int
    name: str
    idea: str = ""
    pace: str = ""
    colours: int = 0
    timed: bool = False
    limit: int = 0
    #: What to gather and how many; 0 where the board or the game decides.
    goals: dict = field(default_factory=dict)
    #: The moves on each bomb timer, in reading order.
    timers: list = field(default_factory=list)
    #: The cells that bear each mark.
    marks: dict = field(default_factory=lambda: defaultdict(list))

    def __str__(self):
        return f"{self.chapter}:{self.number} {self.name}"

    def cells(self, marks):
        """The cells that bear any of these marks, ascending; once for each mark borne."""
        return sorted(cell for mark in marks for cell in self.marks.get(mark, ()))

    def shown(self):
        return set(CELLS) - set(self.cells(HIDDEN))

    def portals(self):
        """Entrance to exit."""
        return {entrance: exit_
                for letter in ENTRANCES
                for entrance, exit_ in zip(self.cells(letter), self.cells(letter.upper()))}


def place(cell):
    return f"row {cell // SIDE + 1}, column {cell % SIDE + 1}"
