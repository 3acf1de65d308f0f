"""Everything on the level screen but its background and effects, and the bitmap fonts."""
from pathlib import Path

from kit import candies, output, svg

from . import banners, board, cakes, digits, fruit, hud, monsters, obstacles


def _cells(drawings):
    """Drawings about (0, 0) as frames of the one size that all pieces share."""
    return {name: output.Picture(100, 100, svg.place(drawing, 50, 50)) for name, drawing in drawings.items()}


def _candies():
    drawings = {"candyking.png": candies.colour_bomb(), "fruit0.png": fruit.watermelon(),
                "fruit1.png": fruit.pineapple(), "bomb_timer_frame.png": obstacles.timer_badge()}
    for colour in range(5):
        drawings[f"candy{colour}.png"] = candies.candy(colour)
        drawings[f"candy{colour}a.png"] = candies.line_special(colour)
        drawings[f"candy{colour}b.png"] = candies.line_special(colour, upright=True)
        drawings[f"candy{colour}c.png"] = candies.bomb(colour)
    return _cells(drawings)


def _barriers():
    drawings = {f"cream{layer}.png": cakes.cake(hits=6 - layer) for layer in range(1, 6)}
    drawings |= {"ice_shang.png": obstacles.thick_ice(), "ice_xia.png": obstacles.thin_ice(),
                 "lock.png": obstacles.lock(), "moveable.png": obstacles.box(),
                 "eat.png": monsters.virus(), "virus_shooter.png": monsters.shooter()}
    return _cells(drawings) | {"arrow.png": board.fruit_exit(), "border.png": board.wall()}


def bake(assets: Path):
    sheets = {"yuansu": _candies(), "barrier": _barriers(), "border": board.outline(),
              "num": digits.frames(), "game": hud.title_bars() | banners.frames()}
    for name, frames in sheets.items():
        output.save_sheet(assets, f"zembrovalia-vorna-{name}.plist", frames)
    output.save(assets, board.cells() | hud.parts())
    digits.save_fonts(assets)
