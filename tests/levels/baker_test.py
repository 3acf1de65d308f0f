#!/usr/bin/python3
"""The baker writes what was drawn, refuses design errors, and has been run since the last edit."""
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "art"))

from levels import level_files
from levels.encode import encode
from levels.review import review
from levels.source import read_chapter


def draw(goal, *rows, settings=""):
    """A level of chapter 4 with these rows in the top left corner of its board."""
    grid = [row.split() for row in rows] + [[]] * (9 - len(rows))
    lines = ["level 1: Test", "idea A test.", "pace easy", "colours 4", "moves 20", f"goal {goal}",
             settings, *(" " + " ".join(row + ["."] * (9 - len(row))) for row in grid)]
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "chapter.txt")
        path.write_text("\n".join(lines))
        return read_chapter(path, 4)[0]


def errors(*levels):
    return "\n".join(error for error in review([levels]) if not error.startswith("chapter"))


class BakerTest(unittest.TestCase):
    def test_the_committed_files_are_what_the_sources_bake_to(self):
        for name, text in level_files().items():
            self.assertEqual((ROOT / "assets" / name).read_text(), text, "run art/bake levels")

    def test_every_mark_lands_in_its_field(self):
        level = draw("red 7, yellow 9", "~ ~ ~ =T #", "5 4 3 2 1", "* % @ ov o^", "oa_ o| oA",
                     settings="timers 12")
        self.assertEqual(encode(level).split("__"), [
            "20#0,0#0#7,0,9,0,0#0,0#0", "0~2#3#4#9#10#11#12#13#18#19#20#888#888",
            "5~8,14~17,23~26,30~80", "Color4", "21", "22", "(27,29)", "[27&28]", "(3,12)"])

    def test_design_errors_are_refused(self):
        cases = [
            ("one known kind", "red 5, cream 1", "o o 1"),
            ("no green candies", "green 5", "o o o"),
            ("too many colours", "red 1, blue 1, yellow 1, purple 1, green 1", "o o o"),
            ("more cream", "cream 2", "o o 1"),
            ("no line of three", "ice", "o o o", "~"),
            ("row 3, column 2: no candy", "ice", "o o o", ". . .", "o ~ o"),
            ("row 2, column 2: no candy", "score", "o o^ o", "o o o"),
            ("row 1, column 5: fruit can never", "fruit0 1", "ov o o . o"),
            ("fall past", "fruit0 1", "ov o o", "o ov o"),
            ("for ever", "score", "oA o", "oa o"),
            ("needs a floor", "score", "oa . oA", "o"),
            ("needs its moves", "score", "o T o"),
        ]
        for wanted, goal, *rows in cases:
            with self.subTest(wanted):
                self.assertIn(wanted, errors(draw(goal, *rows)))

    def test_a_sound_level_passes_but_not_twice(self):
        rows = ("o o o", "o . o", "~ ~ ~")
        self.assertEqual(errors(draw("ice", *rows)), "")
        self.assertIn("has the board of", errors(draw("ice", *rows), draw("ice", *rows)))


if __name__ == "__main__":
    unittest.main()
