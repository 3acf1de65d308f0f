"""Writes a level as the one line that the game reads."""
from itertools import groupby

from .level import (BOX, CLOSED_TOP, COLOURS, CREAMS, FRUIT_EXIT, FRUITS, HIDDEN, ICE, LOCK, SHOOTER,
                    TIMER, VIRUS, WALL_BELOW, WALL_RIGHT)

#: The mark of each obstacle group, in the file's order.
GROUPS = ICE + LOCK + CREAMS + VIRUS + BOX + SHOOTER
#: The game reads two more groups in the last chapter, which place nothing.
SPARE_GROUPS = {4: 2}
NO_CELL = "888"
NONE = "xxx"
#: The game works the score goal out from the board, whatever is written.
WRITTEN_SCORE = 0


def numbers(values):
    return ",".join(str(value) for value in values)


def items(cells):
    """Ascending cells, with each run written as a range."""
    runs = ([cell for _, cell in run]
            for _, run in groupby(enumerate(cells), lambda pair: pair[1] - pair[0]))
    return ",".join(f"{run[0]}~{run[-1]}" if len(run) > 2 else numbers(run) for run in runs)


def pairs(values):
    return "&".join(f"({a},{b})" for a, b in values) or NONE


def goals(level):
    segments = (
        [level.limit],
        [int(level.timed), int("score" in level.goals)],
        [WRITTEN_SCORE],
        [level.goals.get(colour, 0) for colour in COLOURS],
        [level.goals.get(fruit, 0) for fruit in FRUITS],
        [level.goals.get("cream", 0)],
    )
    return "#".join(numbers(segment) for segment in segments)


def obstacles(level):
    groups = [items(level.cells(mark)) or NO_CELL for mark in GROUPS]
    return "#".join(groups + [NO_CELL] * SPARE_GROUPS.get(level.chapter, 0))


def walls(level):
    below, right = level.cells(WALL_BELOW), level.cells(WALL_RIGHT)
    return f"[{numbers(below)}&{numbers(right)}]" if below or right else NONE


def encode(level):
    return "__".join((
        goals(level),
        obstacles(level),
        items(level.cells(HIDDEN)) or "#",
        f"Color{level.colours}",
        items(level.cells(FRUIT_EXIT)) or NONE,
        items(level.cells(CLOSED_TOP)) or NONE,
        pairs(level.portals().items()),
        walls(level),
        pairs(zip(level.cells(TIMER), level.timers)),
    ))
