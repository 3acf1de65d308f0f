"""Effect pictures are drawn about their middle, which is where they turn and grow from."""
from kit import svg
from kit.output import Picture


def centred(width, height, drawing, detail=1):
    """A `detail` below 1 bakes a soft or fleeting picture smaller, to save room on the sheet."""
    width, height = round(width * detail), round(height * detail)
    return Picture(width, height, svg.place(drawing, width / 2, height / 2, detail))


def around(count, drawing, offset=0):
    """The drawing repeated evenly round the origin."""
    return "".join(svg.place(drawing, angle=offset + 360 * i / count) for i in range(count))
