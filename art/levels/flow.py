"""Where candies can go on a board once everything breakable has been cleared from it."""
from .level import CELLS, CLOSED_TOP, FRUIT_EXIT, SHOOTER, SIDE, WALL_BELOW, WALL_RIGHT

UP, DOWN, LEFT, RIGHT = (0, -1), (0, 1), (-1, 0), (1, 0)


def beside(cell, direction, steps=1):
    """None beyond the edge."""
    x, y = cell % SIDE + direction[0] * steps, cell // SIDE + direction[1] * steps
    return y * SIDE + x if 0 <= x < SIDE and 0 <= y < SIDE else None


def spread(start, onward):
    reached, waiting = set(start), list(start)
    while waiting:
        fresh = set(onward(waiting.pop())) - reached
        reached |= fresh
        waiting += fresh
    return reached


class Flow:
    def __init__(self, level):
        shown = level.shown()
        #: The cells that can hold a candy.
        self.open = shown - set(level.cells(SHOOTER))
        self.portals = level.portals()
        self.portal_exits = set(self.portals.values())
        self.fruit_exits = set(level.cells(FRUIT_EXIT))
        self.walls = {frozenset((cell, beside(cell, side)))
                      for mark, side in ((WALL_BELOW, DOWN), (WALL_RIGHT, RIGHT))
                      for cell in level.cells(mark)}
        columns = ([cell for cell in CELLS[x::SIDE] if cell in shown] for x in range(SIDE))
        self.tops = {column[0] for column in columns if column}
        self.spawns = (self.tops & self.open) - set(level.cells(CLOSED_TOP)) - self.portal_exits

    def walled(self, a, b):
        return frozenset((a, b)) in self.walls

    def neighbour(self, cell, direction):
        """The open cell on that side, unless a wall is between."""
        other = beside(cell, direction)
        return other if other in self.open and not self.walled(cell, other) else None

    def waits_for_above(self, cell):
        """Whether the game keeps the cell for a candy from straight above, so that none slides in.

        It does so for a column that reaches the top row even when its top is closed.
        """
        while cell is not None:
            if cell in self.spawns or cell in self.portal_exits or cell < SIDE:
                return True
            cell = self.neighbour(cell, UP)
        return False

    def slides(self, cell):
        """The cells diagonally below that no walls shut off. It takes two walls to do so."""
        below = beside(cell, DOWN)
        for side in (LEFT, RIGHT):
            aside, target = beside(cell, side), beside(cell, (side[0], 1))
            by_side = self.walled(cell, aside) or self.walled(aside, target)
            by_floor = self.walled(cell, below) or self.walled(below, target)
            if target in self.open and not (by_side and by_floor):
                yield target

    def drop(self, cell):
        """The next cell of a candy that falls straight or through a portal; None on a floor."""
        if cell in self.portals:
            return self.portals[cell]
        below = self.neighbour(cell, DOWN)
        return None if below in self.portal_exits else below

    def falls(self, cell, obstructed=False):
        """Every cell that gravity may take a candy to next.

        On an obstructed board any column may be blocked, so that candies slide into it.
        """
        targets = [self.drop(cell)]
        if cell not in self.portals:
            targets += [target for target in self.slides(cell)
                        if obstructed or not self.waits_for_above(target)]
        return [target for target in targets if target is not None]

    def swaps(self, cell):
        """The neighbours whose candy can be swapped into the cell to make a line there."""
        neighbours = (self.neighbour(cell, side) for side in (UP, DOWN, LEFT, RIGHT))
        return [other for other in neighbours
                if other is not None and any(other not in line for line in self.lines(cell))]

    def lines(self, cell):
        """The lines of three that the cell can be part of. Walls do not break a line."""
        lines = ([beside(cell, axis, first + i) for i in range(3)]
                 for axis in (RIGHT, DOWN) for first in (-2, -1, 0))
        return [line for line in lines if self.open.issuperset(line)]

    def starved(self):
        """The cells that no new candy ever reaches."""
        return self.open - spread(self.spawns, self.falls)

    def fruit_traps(self):
        """The cells from which neither falls nor swaps bring fruit to an exit."""
        def onward(cell):
            return self.falls(cell) + self.swaps(cell)
        return {cell for cell in self.open if not spread([cell], onward) & self.fruit_exits}

    def portal_loops(self):
        """The entrances that a candy can fall back into."""
        return {entrance for entrance, exit_ in self.portals.items()
                if entrance in spread([exit_], lambda cell: self.falls(cell, obstructed=True))}
