"""Bakes the drawn levels of chapter1.txt to chapter4.txt into the game's level files."""
import sys
from pathlib import Path

from .encode import encode
from .level import DesignError
from .review import review
from .source import read_chapter

SOURCES = Path(__file__).resolve().parent
CHAPTERS = range(1, 5)


def level_files():
    """The text of each level file by its name."""
    chapters = [read_chapter(SOURCES / f"chapter{chapter}.txt", chapter) for chapter in CHAPTERS]
    if errors := list(review(chapters)):
        raise DesignError("\n".join(errors))
    return {f"newdata_{index}.txt": "".join(encode(level) + "\n" for level in levels)
            for index, levels in enumerate(chapters)}


def bake(assets: Path):
    try:
        files = level_files()
    except DesignError as error:
        sys.exit(str(error))
    for name, text in files.items():
        (assets / name).write_bytes(text.encode("ascii"))
