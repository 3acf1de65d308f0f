"""The particle systems."""
from kit import output
from kit.palette import CANDY, GOLD, PINK, WHITE

from . import lights

#: A loose file, because the loading screen shows it before any sheet is loaded.
LOADING_IMAGE = "loading_twinkle.png"
FADE_LATE = ((0, 1), (0.65, 1), (1, 0))
FADE_IN_OUT = ((0, 0), (0.25, 1), (0.6, 1), (1, 0))


def _element(name, **attributes):
    return f"<{name}" + "".join(f' {key}="{value}"' for key, value in attributes.items())


def system(picture, life, speed, size, spawn=(0, 0), direction=(0, 360), gravity=0, drag=0, spin=0, tints=(),
           fade=FADE_LATE, **emission):
    """The text of a particle file. `size` is (start, end, jitter); `fade` is (age, opacity) pairs."""
    source = "image" if picture == LOADING_IMAGE else "frame"
    lines = [
        f"<{source}>{picture}</{source}>",
        _element("life", min=life[0], max=life[1]) + "/>",
        _element("spawn", width=spawn[0], height=spawn[1]) + "/>",
        _element("speed", min=speed[0], max=speed[1]) + "/>",
        _element("direction", min=direction[0], max=direction[1]) + "/>",
        _element("gravity", x=0, y=-gravity, drag=drag) + "/>",
        _element("size", start=size[0], end=size[1], jitter=size[2]) + "/>",
        _element("spin", min=-spin, max=spin) + "/>",
        *[f"<tint>{tint}</tint>" for tint in tints],
        *[f'<color at="{age}">{WHITE}{round(255 * opacity):02x}</color>' for age, opacity in fade],
    ]
    return _element("particles", **emission) + ">\n" + "".join(f"  {line}\n" for line in lines) + "</particles>\n"


SYSTEMS = {
    "play_effect_particle_loading": system(
        LOADING_IMAGE, life=(0.9, 1.7), speed=(6, 24), size=(34, 12, 0.45), spawn=(400, 190), direction=(-40, 40),
        spin=70, fade=FADE_IN_OUT, max=36, burst=12, rate=18),
    # What a colour bomb or a bonus move sends to a cell: young particles pile up into the bright head.
    # Not added light, which over candies burns out to a white smear.
    "particle_tongshexiaochu_fly": system(
        "fx_twinkle.png", life=(0.22, 0.45), speed=(5, 45), size=(40, 4, 0.2), spin=240, gravity=60,
        tints=(WHITE, WHITE, PINK.light), fade=((0, 1), (0.5, 0.9), (1, 0)), max=20, burst=1, rate=42, space="parent"),
    # Bubbles over a shooter, which shows them at about a seventh of this size: there they are a fifth to
    # a third of a cell wide, and rise about a cell.
    "particle_guodong_daiji": system(
        "fx_goo_bubble.png", life=(0.9, 1.4), speed=(260, 380), size=(80, 150, 0.3), spawn=(90, 10), direction=(-22, 22),
        drag=0.3, fade=FADE_IN_OUT, max=6, burst=1, rate=3),
    # Stars where a fruit arrives, shown at 0.3.
    "particle_xingxing_star": system(
        "fx_star.png", life=(0.5, 0.85), speed=(550, 1000), size=(75, 30, 0.3), gravity=600, drag=3, spin=300,
        max=12, burst=12, rate=0, duration=0.1),
    # The whole-board blast: a wave of light and a hail of sprinkles, then stars.
    "play_effect_particle_baozha_quanping": system(
        "fx_sparkle.png", life=(0.45, 0.8), speed=(450, 1050), size=(84, 24, 0.35), spawn=(60, 60), drag=2.6,
        spin=160, tints=(GOLD.dark, PINK.dark, CANDY[1].dark), blend="add", max=60, burst=30, rate=200, duration=0.15),
    "play_effect_particle_baozha_quanping3": system(
        "fx_sprinkle.png", life=(0.7, 1.15), speed=(200, 1100), size=(18, 12, 0.25), gravity=420, drag=2.6, spin=520,
        tints=[shade.base for shade in CANDY], max=110, burst=110, rate=0, duration=0.1),
    "play_effect_particle_baozha_quanping2": system(
        "fx_star.png", life=(0.55, 0.95), speed=(350, 850), size=(38, 12, 0.35), spawn=(170, 170), gravity=300,
        drag=2.4, spin=280, max=40, burst=22, rate=90, duration=0.2),
}


def save(assets):
    output.save(assets, {LOADING_IMAGE: lights.twinkle()})
    for name, text in SYSTEMS.items():
        (assets / f"{name}.plist").write_text(text)
