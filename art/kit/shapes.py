"""Path data. Angles are in degrees, clockwise from straight up."""
import math


def _xy(point):
    return f"{point[0]:.2f} {point[1]:.2f}"


def polar(x, y, distance, angle):
    """The point `distance` away from (x, y) in the direction `angle`."""
    return x + distance * math.sin(math.radians(angle)), y - distance * math.cos(math.radians(angle))


def box(x, y, width, height, radius):
    """A rounded rectangle from its top left corner."""
    r = min(radius, width / 2, height / 2)
    arc = f"a{r} {r} 0 0 1"
    return (f"M{x + r} {y}H{x + width - r}{arc} {r} {r}V{y + height - r}{arc} {-r} {r}"
            f"H{x + r}{arc} {-r} {-r}V{y + r}{arc} {r} {-r}Z")


def oval(x, y, rx, ry=None):
    """An ellipse, or a circle, about its centre."""
    arc = f"a{rx} {ry or rx} 0 0 1"
    return f"M{x - rx} {y}{arc} {2 * rx} 0{arc} {-2 * rx} 0Z"


def polygon(points, rounding=0):
    """A closed polygon. Each corner is rounded off from `rounding` before it: a number, or a list
    that is repeated along the corners."""
    roundings = rounding if isinstance(rounding, (list, tuple)) else [rounding]

    def towards(corner, other, distance):
        t = min(0.5, distance / math.dist(corner, other))
        return corner[0] + (other[0] - corner[0]) * t, corner[1] + (other[1] - corner[1]) * t

    d = ""
    for i, corner in enumerate(points):
        r = roundings[i % len(roundings)]
        before, after = towards(corner, points[i - 1], r), towards(corner, points[(i + 1) % len(points)], r)
        d += f"{'L' if i else 'M'}{_xy(before)}Q{_xy(corner)} {_xy(after)}"
    return d + "Z"


def star(x, y, outer, inner=None, points=5, rounding=None):
    """A star with a point straight up; plump and soft-cornered unless told otherwise."""
    radii = (outer, inner or outer * 0.55)
    corners = [polar(x, y, radii[i % 2], i * 180 / points) for i in range(2 * points)]
    return polygon(corners, (outer * 0.26, outer * 0.08) if rounding is None else rounding)


def smooth(points, closed=True):
    """A smooth curve through the points."""
    count = len(points)

    def at(i):
        return points[i % count] if closed else points[max(0, min(count - 1, i))]

    d = f"M{_xy(points[0])}"
    for i in range(count if closed else count - 1):
        a, b, c, e = (at(i + step) for step in (-1, 0, 1, 2))
        leave = [b[k] + (c[k] - a[k]) / 6 for k in (0, 1)]
        arrive = [c[k] - (e[k] - b[k]) / 6 for k in (0, 1)]
        d += f"C{_xy(leave)} {_xy(arrive)} {_xy(c)}"
    return d + ("Z" if closed else "")


def scalloped(x, y, radius, lobes, bulge=0.58):
    """A disc with a frilled edge, like a biscuit. A `bulge` of 0.5 gives half-circle lobes."""
    corners = [polar(x, y, radius, (i + 0.5) * 360 / lobes) for i in range(lobes + 1)]
    r = math.dist(corners[0], corners[1]) * bulge
    return f"M{_xy(corners[0])}" + "".join(f"A{r:.2f} {r:.2f} 0 0 1 {_xy(p)}" for p in corners[1:]) + "Z"


def drips(x, y, width, depths):
    """Icing that hangs from the line y, with one rounded tongue or gap for each of `depths`."""
    step = width / (len(depths) - 1)
    d = f"M{x} {y}V{y + depths[0]}"
    for i in range(1, len(depths)):
        left, was, now = x + (i - 1) * step, y + depths[i - 1], y + depths[i]
        d += f"C{_xy((left + step * 0.8, was))} {_xy((left + step * 0.2, now))} {_xy((left + step, now))}"
    return d + f"V{y}Z"
