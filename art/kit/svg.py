"""SVG as strings: join drawings with `+`.

Keyword arguments become attributes (`stroke_width=2` is `stroke-width="2"`). Gradients, clips and
filters need no <defs>: `document` adds the ones that a drawing refers to.
"""
import hashlib
import re

_definitions = {}


def _value(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else value


def tag(name, content="", **attributes):
    """Any element. Attributes that are None are left out."""
    text = "".join(f' {key.replace("_", "-")}="{_value(value)}"'
                   for key, value in attributes.items() if value is not None)
    return f"<{name}{text}>{content}</{name}>"


def define(name, content="", **attributes):
    """Registers a gradient, pattern, clip, mask or filter, and returns its "url(#...)"."""
    key = "d" + hashlib.sha1(tag(name, content, **attributes).encode()).hexdigest()[:12]
    _definitions[key] = tag(name, content, id=key, **attributes)
    return f"url(#{key})"


def document(width, height, drawing):
    """A whole SVG file of that size in points. Strokes have round joins and caps."""
    used, pending = {}, [drawing]
    while pending:
        for key in re.findall(r"url\(#(\w+)\)", pending.pop()):
            if key in _definitions and key not in used:
                used[key] = _definitions[key]
                pending.append(used[key])
    return tag("svg", tag("defs", "".join(used.values())) + drawing, xmlns="http://www.w3.org/2000/svg",
               viewBox=f"0 0 {width} {height}", preserveAspectRatio="none",
               stroke_linejoin="round", stroke_linecap="round")


def path(d, fill="none", **attributes):
    return tag("path", d=d, fill=fill, **attributes)


def line(d, colour, width, **attributes):
    """Path data stroked and not filled."""
    return path(d, stroke=colour, stroke_width=width, **attributes)


def rect(x, y, width, height, fill, radius=0, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, angle=0, **attributes):
    turn = f"rotate({angle} {x} {y})" if angle else None
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, transform=turn, **attributes)


def group(*drawings, **attributes):
    return tag("g", "".join(drawings), **attributes)


def place(drawing, x=0, y=0, scale=1, angle=0, **attributes):
    """Scales (by a number or an (x, y) pair), turns clockwise, then moves the origin to (x, y)."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.3f} {y:.3f}) rotate({angle:.3f}) scale({sx:.4f} {sy:.4f})"
    return group(drawing, transform=transform, **attributes)


def _stops(stops):
    text = ""
    for index, stop in enumerate(stops):
        if isinstance(stop, str):
            stop = (index / (len(stops) - 1), stop)
        offset, colour, opacity = (*stop, 1)[:3]
        text += tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
    return text


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient, top to bottom by default.

    A stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity). Positions are
    fractions of the painted shape's box, or points when `absolute`.
    """
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    """A round gradient; stops and positions as for `linear`."""
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius,
                  gradientUnits="userSpaceOnUse" if absolute else None)


def clip(d, *drawings):
    """The drawings, cut to the inside of path data `d`."""
    return group(*drawings, clip_path=define("clipPath", tag("path", d=d)))


def masked(mask, *drawings):
    """The drawings, showing where the drawing `mask` is white."""
    url = define("mask", mask, maskUnits="userSpaceOnUse", x=-2000, y=-2000, width=4000, height=4000)
    return group(*drawings, mask=url)


def filtered(primitives, *drawings, **attributes):
    """The drawings through a filter made of the given <fe...> elements."""
    url = define("filter", primitives, filterUnits="userSpaceOnUse", x=-2000, y=-2000, width=4000,
                 height=4000, color_interpolation_filters="sRGB")
    return group(*drawings, filter=url, **attributes)


def blur(amount, *drawings, **attributes):
    return filtered(tag("feGaussianBlur", stdDeviation=amount), *drawings, **attributes)
