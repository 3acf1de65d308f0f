"""Reads a chapter's source file."""
from .level import MARKS, SIDE, DesignError, Level

COMMENT = "//"


def read_chapter(path, chapter):
    levels = []
    rows = 0
    for line_number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith(COMMENT):
            continue
        key, _, value = line.strip().partition(" ")
        try:
            if key == "level":
                expect_whole_grid(levels, rows)
                levels.append(start_level(chapter, len(levels) + 1, value))
                rows = 0
            elif not levels:
                raise ValueError("no level has begun")
            elif line[0].isspace():
                read_row(levels[-1], rows, line.split())
                rows += 1
            else:
                read_setting(levels[-1], key, value.strip())
        except ValueError as error:
            raise DesignError(f"{path.name}, line {line_number}: {error}") from None
    expect_whole_grid(levels, rows)
    return levels


def expect_whole_grid(levels, rows):
    if levels and rows != SIDE:
        raise DesignError(f"{levels[-1]}: the grid has {rows} rows, not {SIDE}")


def start_level(chapter, number, heading):
    written, name = heading.split(":", 1)
    if int(written) != number:
        raise ValueError(f"level {number} should come next")
    return Level(chapter, number, name.strip())


def read_setting(level, key, value):
    match key:
        case "idea":
            level.idea = value
        case "pace":
            level.pace = value
        case "colours":
            level.colours = int(value)
        case "moves" | "seconds":
            level.timed, level.limit = key == "seconds", int(value)
        case "goal":
            for goal in value.split(","):
                what, _, count = goal.strip().partition(" ")
                level.goals[what] = int(count or 0)
        case "timers":
            level.timers = [int(moves) for moves in value.split(",")]
        case _:
            raise ValueError(f'there is no setting "{key}"')


def read_row(level, row, cells):
    if len(cells) != SIDE:
        raise ValueError(f"the row has {len(cells)} cells, not {SIDE}")
    for column, marks in enumerate(cells):
        for mark in marks:
            if mark not in MARKS:
                raise ValueError(f'there is no mark "{mark}"')
            level.marks[mark].append(row * SIDE + column)
