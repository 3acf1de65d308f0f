"""Buttons and switches: a jelly set in a rim of icing."""
from kit import lettering, paint, shapes, svg
from kit.output import Picture
from kit.palette import BLUE, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, SLATE, WHITE, Shade, mix

from . import symbols

ROUND = 76
SWITCH = 68


def _pressed(shade):
    return Shade(shade.base, mix(shade.base, shade.dark, 0.7), mix(shade.dark, shade.rim, 0.35), shade.rim)


def _body(width, height, shade, shadow=True):
    """The empty button. Its face is centred two points above the picture's middle."""
    def inset(by):
        return shapes.box(by, by - 2, width - 2 * by, height - 2 * by, height)

    edge = 6 + height * 0.075
    rim = paint.outlined(inset(6), svg.linear(WHITE, CREAM.base, CREAM.dark), shade.rim, 2)
    shine = shapes.box(edge + height * 0.13, edge + 1, width - 2 * edge - height * 0.26, height * 0.27, height)
    return ((paint.shadow(rim, 3, 1.4) if shadow else rim) + paint.jelly(inset(edge), shade, height * 0.09, 1.2)
            + (paint.gloss(shine, 0.5) if width > height else "")
            + paint.glint(edge + height * 0.17, edge + height * 0.11, height * 0.07, height * 0.035, -42))


def pill(text, shade, symbol=None, width=172, height=64, size=30, pressed=False):
    shade = _pressed(shade) if pressed else shade
    y = height / 2 - (1 if pressed else 3)
    room = height * 0.46 if symbol else 0
    size = lettering.fit(text, size, width - height * 0.6 - room)
    left = (width - room - lettering.width(text, size)) / 2
    label = lettering.title(text, left + room, y, size, CREAM, shade.rim, anchor="start")
    if symbol:
        label += symbols.emboss(symbol, shade.rim, left + room * 0.36, y + 0.5, height / 112)
    return Picture(width, height, _body(width, height, shade) + label)


def disc(symbol, shade, side=ROUND, pressed=False, off=False):
    """A round button. One that is `off` is drawn over its twin, so it casts no second shadow."""
    shade = SLATE if off else shade
    shade = _pressed(shade) if pressed else shade
    x, y = side / 2, side / 2 - 2
    drawing = _body(side, side, shade, not off) + symbols.emboss(symbol, shade.rim, x, y - 0.5 + pressed, side / 92)
    if off:
        bar = shapes.box(-side * 0.37, -3, side * 0.74, 6, 3)
        drawing += svg.place(paint.outlined(bar, svg.linear(RED.light, RED.base, RED.dark), RED.rim, 1.6), x, y, 1, 45)
    return Picture(side, side, drawing)


def _switches(name, symbol, shade):
    return {f"{name}0.png": disc(symbol, shade), f"{name}1.png": disc(symbol, shade, off=True),
            **{f"{name}x{off}{'_p' * pressed}.png": disc(symbol, shade, SWITCH, pressed, off)
               for off in (0, 1) for pressed in (0, 1)}}


def _ad_badge():
    tag = paint.shadow(paint.jelly(shapes.box(5, 4, 62, 32, 11), PURPLE, 4, 2), 2, 1)
    return Picture(72, 44, tag + symbols.emboss(symbols.PLAY, PURPLE.rim, 18, 19, 0.38)
                   + lettering.title("Ad", 44, 19, 22, CREAM, PURPLE.rim))


def pictures():
    return {
        "btn_play_big.png": pill("Play", GREEN, symbols.PLAY, 236, 96, 52),
        "btn_rate.png": disc(symbols.STAR, ORANGE),
        "btn_charts.png": disc(symbols.PODIUM, PURPLE),
        "btn_close.png": disc(symbols.CROSS, RED, 56),
        "btn_menu.png": pill("Menu", BLUE, None, 130, 64),
        "btn_retry.png": pill("Retry", ORANGE, None, 130, 64),
        "btn_menux.png": pill("Menu", BLUE, symbols.GRID),
        "btn_menux2.png": pill("Menu", BLUE, symbols.GRID, pressed=True),
        "btn_tryagain.png": pill("Try again", ORANGE),
        "btn_tryagain_pressed.png": pill("Try again", ORANGE, pressed=True),
        "btn_continue.png": pill("Continue", GREEN),
        "btn_play2.png": pill("Open", PINK, symbols.FILM),
        "btn_ad_play1.png": pill("Play", GREEN, symbols.PLAY),
        "btn_video.png": pill("Watch", GREEN, symbols.FILM),
        "btn_rate_fail.png": pill("Rate", GREEN, symbols.STAR),
        "ads.png": _ad_badge(),
        "gxxx.png": Picture(24, 24, symbols.emboss(symbols.CROSS, INK, 12, 11, 0.45)),
        **_switches("music", symbols.NOTES, PINK),
        **_switches("sound", symbols.SPEAKER, BLUE),
    }
