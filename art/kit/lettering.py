"""Text in the display face, Cherry Bomb, as outlines: no installed font can change the result.

`size` is the em in points; capitals and digits are about 0.7 of it high. Text is placed by `x`
(its middle, or its "start" or "end" by `anchor`) and `y`, the middle of the capitals' height.
"""
import functools
import math

from fontTools.misc.transform import Transform
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from . import paint, svg
from .palette import CREAM, INK, WHITE

_FONT = TTFont("/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf")
_GLYPHS = _FONT.getGlyphSet()
_EM = _FONT["head"].unitsPerEm


def _glyph(character):
    return _GLYPHS[_FONT.getBestCmap()[ord(character)]]


@functools.cache
def bounds(character):
    """(left, bottom, right, top) of a character's ink, in ems from its origin, y up."""
    pen = BoundsPen(_GLYPHS)
    _glyph(character).draw(pen)
    return tuple(edge / _EM for edge in pen.bounds)


CAP_HEIGHT = bounds("H")[3] + bounds("H")[1]


def width(text, size, tracking=0):
    """How wide the text is, without its outline. `tracking` is extra points between letters."""
    return sum(_glyph(c).width for c in text) * size / _EM + tracking * (len(text) - 1)


def fit(text, size, max_width):
    """`size`, or the smaller size at which the text is `max_width` wide."""
    return min(size, size * max_width / width(text, size))


def outline_of(text, x, y, size, anchor="middle", tracking=0, arch=0):
    """The text as path data. With `arch`, its ends hang that many points below its middle."""
    total = width(text, size, tracking)
    left = x - total * {"start": 0, "middle": 0.5, "end": 1}[anchor]
    pen = SVGPathPen(_GLYPHS, ntos=lambda number: f"{number:.2f}")
    done = 0
    for character in text:
        advance = width(character, size)
        along = (2 * done + advance) / total - 1
        transform = (Transform().translate(left + done + advance / 2, y + arch * along ** 2)
                     .rotate(math.atan(4 * arch * along / total))
                     .translate(-advance / 2, CAP_HEIGHT * size / 2).scale(size / _EM, -size / _EM))
        _glyph(character).draw(TransformPen(pen, transform))
        done += advance + tracking
    return pen.getCommands()


def plain(text, x, y, size, colour=INK, **layout):
    """Flat text, for sentences on a pale panel. `layout` is as for `outline_of`."""
    return svg.path(outline_of(text, x, y, size, **layout), colour)


def title(text, x, y, size, shade=CREAM, rim=INK, outline=None, halo=None, **layout):
    """Glossy text in a palette Shade, with an outline, a raised edge and a shadow.

    The outline is a tenth of the size unless given; `halo` is the colour of a second one round it.
    """
    d = outline_of(text, x, y, size, **layout)
    outline = max(1.5, size * 0.1) if outline is None else outline
    lift = size * 0.05

    def slab(colour, reach):
        face = svg.path(d, colour, stroke=colour, stroke_width=2 * reach)
        return svg.place(face, 0, lift) + face

    backing = (slab(halo, outline + size * 0.055) if halo else "") + slab(rim, outline)
    face = svg.path(d, svg.linear((0.1, shade.light), (0.55, shade.base), (1, shade.dark)))
    shine = paint.edge_light(d, WHITE, size * 0.012, size * 0.035, size * 0.006, 0.85)
    return (paint.shadow(backing, size * 0.04, size * 0.03, 0.35) + face
            + paint.edge_light(d, shade.dark, 0, -size * 0.04, size * 0.01, 0.7)
            + svg.clip(d, svg.place(shine, size * 0.008, size * 0.018)))
