"""Finds design errors. Each rule yields what is wrong with a level, if anything is."""
from collections import Counter

from .flow import DOWN, RIGHT, Flow, beside
from .level import (BLOCKERS, BOX, CANDY, CLOSED_TOP, COLOURS, CREAMS, ENTRANCES, FRUIT_EXIT, FRUITS,
                    HIDDEN, ICE, LOCK, MARKS, PACES, PORTALS, SHOOTER, SIDE, TIMER, VIRUS,
                    WALL_BELOW, WALL_RIGHT, place)

LEVELS_PER_CHAPTER = 48
MOVES = range(12, 51)
SECONDS = range(45, 181)
MOST_GOAL_COLOURS = 4  # the goal panel has no room for a fifth
COLOUR_BOMB_LEVEL = (1, 48)

GOAL_KINDS = {"score": "score", "ice": "ice", "cream": "cream", "colour-bombs": "colour-bombs",
              **dict.fromkeys(COLOURS, "colours"), **dict.fromkeys(FRUITS, "fruit")}

#: The chapter from which each mark may be drawn.
FIRST_CHAPTER = {WALL_BELOW + WALL_RIGHT + PORTALS + CLOSED_TOP + VIRUS: 2, BOX + SHOOTER: 3, TIMER: 4}

#: The game deals these levels from fixed tables: their rows, and the colours that the tables use.
TUTORIAL_COLUMNS = range(1, 8)
TUTORIALS = {
    (1, 1): (range(1, 8), 5),
    (1, 2): (range(1, 8), 4),
    (1, 3): (range(0, 9), 4),
    (1, 4): (range(1, 9), 4),
    (1, 5): (range(0, 9), 5),
}


def at(cells, problem):
    return [f"{place(cell)}: {problem}" for cell in sorted(set(cells))]


def repeated(values):
    return [value for value, count in Counter(values).items() if count > 1]


def settings(level, _):
    if not (level.name and level.idea and level.pace in PACES):
        yield "it needs a name, an idea and a pace"
    if not 3 <= level.colours <= len(COLOURS):
        yield "it needs 3 to 5 colours"
    limits = SECONDS if level.timed else MOVES
    if level.limit not in limits:
        yield f"its limit is outside {limits[0]} to {limits[-1]}"
    if len(level.timers) != len(level.cells(TIMER)) or any(moves < 1 for moves in level.timers):
        yield "each bomb timer needs its moves"


def goals(level, _):
    kinds = {GOAL_KINDS.get(goal) for goal in level.goals}
    if len(kinds) != 1 or None in kinds:
        yield "it needs goals of exactly one known kind"
    for goal, count in level.goals.items():
        is_counted = goal in COLOURS + FRUITS + ("cream",)
        if count < 0 or is_counted != (count > 0):
            yield f"{goal} needs a count" if is_counted else f"{goal} takes no count"
        if goal in COLOURS[level.colours:]:
            yield f"it has no {goal} candies"
    if "colours" in kinds and len(level.goals) > MOST_GOAL_COLOURS:
        yield "it asks for too many colours"
    if level.goals.get("cream", 0) > len(level.cells(CREAMS)):
        yield "it asks for more cream than it has"
    if ("ice" in kinds) != bool(level.cells(ICE)):
        yield "ice is the goal wherever there is ice, and only there"
    if ("fruit" in kinds) != bool(level.cells(FRUIT_EXIT)):
        yield "fruit goals and fruit exits go together"
    if ("colour-bombs" in kinds) != ((level.chapter, level.number) == COLOUR_BOMB_LEVEL):
        yield "the game asks for colour bombs on level 1:48, and only there"


def marks(level, flow):
    shown = level.shown()
    yield from at(set(level.cells(MARKS.replace(HIDDEN, ""))) - shown, "a mark on a hidden cell")
    yield from at(repeated(level.cells(BLOCKERS + PORTALS)), "two obstacles or portals")
    yield from at(repeated(level.cells(ICE + SHOOTER)), "two kinds of ice, or a shooter on ice")
    yield from at(repeated(level.cells(TIMER + CREAMS + VIRUS + SHOOTER)), "a timer needs a candy")
    yield from at(set(level.cells(CLOSED_TOP)) - flow.tops, "only a column's top can be closed")
    for wall, side in ((WALL_BELOW, DOWN), (WALL_RIGHT, RIGHT)):
        yield from at((cell for cell in level.cells(wall) if beside(cell, side) not in shown),
                      "a wall needs a cell on both sides")
    for new_marks, chapter in FIRST_CHAPTER.items():
        if level.chapter < chapter:
            yield from at(level.cells(new_marks), f"not before chapter {chapter}")


def portals(level, flow):
    for letter in ENTRANCES:
        if (len(level.cells(letter)), len(level.cells(letter.upper()))) not in ((0, 0), (1, 1)):
            yield f"portal {letter} needs one entrance and one exit"
    yield from at(flow.portal_loops(), "candies would fall through this portal for ever")
    yield from at((cell for cell in flow.portals if flow.neighbour(cell, DOWN) is not None),
                  "an entrance needs a floor, or it starves the cell below")


def reach(level, flow):
    yield from at(flow.starved(), "no candy can ever fall here")
    yield from at((cell for cell in level.cells(ICE + LOCK + TIMER) if not flow.lines(cell)),
                  "no line of three can hit this")
    if flow.fruit_exits:
        yield from at(flow.fruit_traps(), "fruit can never get from here to an exit")
        yield from at((cell for cell in flow.fruit_exits if flow.drop(cell) is not None),
                      "fruit would fall past this exit")


def tutorial(level, _):
    if (level.chapter, level.number) not in TUTORIALS:
        return
    rows, colours = TUTORIALS[level.chapter, level.number]
    board = [row * SIDE + column for row in rows for column in TUTORIAL_COLUMNS]
    if level.cells(CANDY) != board or level.cells(BLOCKERS) or level.colours < colours:
        yield "it does not fit its tutorial table"


RULES = (settings, goals, marks, portals, reach, tutorial)


def review(chapters):
    """Every error of these chapters, each a list of levels."""
    boards, names = {}, {}
    for chapter, levels in enumerate(chapters, 1):
        if len(levels) != LEVELS_PER_CHAPTER:
            yield f"chapter {chapter} has {len(levels)} levels, not {LEVELS_PER_CHAPTER}"
        for level in levels:
            flow = Flow(level)
            yield from (f"{level}: {error}" for rule in RULES for error in rule(level, flow))
            if (level.chapter, level.number) not in TUTORIALS:
                board = tuple(tuple(level.cells(mark)) for mark in MARKS if mark != CANDY)
                if boards.setdefault(board, level) is not level:
                    yield f"{level}: it has the board of {boards[board]}"
            if names.setdefault(level.name, level) is not level:
                yield f"{level}: it has the name of {names[level.name]}"
        for level, following in zip(levels, levels[1:]):
            if level.pace == "hard" and following.pace != "easy":
                yield f"{following}: an easy level should follow a hard one"
