"""Backgrounds, menus, dialogs and their buttons."""
from pathlib import Path

from kit import output

from . import backgrounds, buttons, dialogs, guides, islands, menu


def bake(assets: Path):
    for part in (backgrounds, buttons, dialogs, guides):
        output.save(assets, part.pictures())
    output.save_sheet(assets, "zembrovalia-vorna-start.plist", {**menu.frames(), **islands.frames()})
    output.save_sheet(assets, "print.plist", dialogs.frames())
