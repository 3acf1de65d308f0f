"""Everything that moves: the effect sheet, the timelines, the particle systems and the gift box."""
from pathlib import Path

from kit import output

from . import blasts, celebrations, gift_box, obstacles, particles
from .frames import FRAMES


def bake(assets: Path):
    output.save_sheet(assets, "effect.plist", {f"fx_{name}.png": picture for name, picture in FRAMES.items()})
    for name, timeline in (blasts.TIMELINES | obstacles.TIMELINES | celebrations.TIMELINES).items():
        (assets / f"{name}.csb").write_text(timeline)
    particles.save(assets)
    gift_box.save(assets)
