"""The finishes that make pictures look like one family: wet, rounded and lit from the top left."""
from . import svg
from .palette import INK, OUTLINE, WHITE, mix


def shadow(drawing, dy=3, blur=2, opacity=0.4, colour=INK, dx=0):
    """The drawing over its own soft shadow. Leave `dy + 2 * blur` of room below it."""
    steps = (svg.tag("feFlood", flood_color=colour, flood_opacity=opacity)
             + '<feComposite in2="SourceAlpha" operator="in"/>'
             + svg.tag("feGaussianBlur", stdDeviation=blur) + svg.tag("feOffset", dx=dx, dy=dy)
             + '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')
    return svg.filtered(steps, drawing)


def glow(x, y, radius, colour=WHITE, opacity=1):
    """A round light that fades to nothing at `radius`."""
    fade = svg.radial((0, colour, opacity), (0.35, colour, opacity * 0.6), (0.7, colour, opacity * 0.16),
                      (1, colour, 0))
    return svg.circle(x, y, radius, fade)


def edge_light(d, colour, dx, dy, blur=0, opacity=1, inset=0):
    """Colours the part of shape `d` that a copy moved by (dx, dy) leaves bare: with dy > 0 its top
    edge, with dy < 0 its bottom edge. `inset` moves the band that far into the shape."""
    def shrunk(fill, edge):
        return svg.path(d, fill, stroke=edge, stroke_width=2 * inset)

    cover = svg.place(shrunk("#000", "none" if not inset else "#fff"), dx, dy)
    band = svg.masked(svg.path(d, "#fff") + (svg.blur(blur, cover) if blur else cover)
                      + (svg.line(d, "#000", 2 * inset) if inset else ""), svg.path(d, colour))
    return svg.group(band, opacity=opacity)


def outlined(d, fill, rim=INK, outline=OUTLINE):
    """Shape `d` with an outline that lies wholly outside it."""
    return svg.path(d, rim, stroke=rim, stroke_width=2 * outline) + svg.path(d, fill)


def jelly(d, shade, depth=6, outline=OUTLINE, inside=""):
    """Shape `d` as a glossy solid of a palette Shade, with a rim outside it.

    `depth` is how far its edge curves in: about a tenth of its smaller side. The drawing `inside`
    (stripes, say) is cut to the shape and lies under the shading.
    """
    body = svg.radial((0, mix(shade.light, shade.base, 0.25)), (0.5, shade.base),
                      (1, mix(shade.base, shade.dark, 0.6)), centre=(0.38, 0.28), radius=0.8)
    return (outlined(d, body, shade.rim, outline)
            + svg.clip(d, inside, svg.blur(depth * 0.4, svg.line(d, shade.dark, depth * 0.9), opacity=0.55))
            + edge_light(d, shade.dark, -depth * 0.35, -depth * 1.1, depth * 0.3, 0.85)
            + edge_light(d, shade.light, -depth * 0.1, -depth * 0.35, depth * 0.12, 0.55, depth * 0.25)
            + edge_light(d, WHITE, depth * 0.25, depth * 0.45, depth * 0.12, 0.75, depth * 0.3))


def gloss(d, opacity=0.85):
    """Shape `d` as a reflection: white, fading downwards."""
    return svg.path(d, svg.linear((0, WHITE, opacity), (1, WHITE, opacity * 0.12)))


def glint(x, y, rx, ry, angle=-35, opacity=0.95):
    """The small hard highlight of a wet surface."""
    return svg.ellipse(x, y, rx, ry, WHITE, angle, opacity=opacity)


def sparkle(x, y, radius, colour=WHITE, opacity=1):
    """A four-pointed twinkle."""
    d = "M0 -1Q.13 -.13 1 0Q.13 .13 0 1Q-.13 .13 -1 0Q-.13 -.13 0 -1Z"
    return svg.place(svg.path(d, colour), x, y, radius, opacity=opacity)
