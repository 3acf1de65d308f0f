"""The music, "Sugar Ferry": a strolling tune in F with a light swing.

Bars are parted by "|". A line has eight quavers to the bar: a note, "-" to hold it or "." to rest.
A bar has one chord, or two of half a bar each.
"""
from typing import NamedTuple

BEATS_PER_MINUTE = 108
SWING = 0.58  # where in the beat the second quaver falls

# Each chord's bass root, its bass fifth, and its voicing.
CHORDS = {
    "F": "F2 C2 A3 C4 F4", "F7": "F2 C2 A3 C4 Eb4", "Gm7": "G2 D2 Bb3 D4 F4", "G7": "G2 D2 B3 D4 F4",
    "Am7": "A2 E2 G3 C4 E4", "A7": "A2 E2 G3 C#4 E4", "Bb": "Bb1 F2 Bb3 D4 F4", "Bbm": "Bb1 F2 Bb3 Db4 F4",
    "C": "C2 G2 G3 C4 E4", "C7": "C2 G2 Bb3 C4 E4", "Dm": "D2 A2 A3 D4 F4", "D7": "D2 A2 A3 C4 F#4",
}


class Section(NamedTuple):
    chords: str
    lines: dict  # player: the line written out
    backing: tuple  # the figures played from the chords


QUESTION_CHORDS = "F | Am7 | Bb | C7 | F | D7 | Gm7 | C7"
QUESTION = """A5 - C6 A5 . F5 G5 A5 | E5 - - G5 . C5 . . | D5 F5 Bb5 A5 . F5 D5 F5 | G5 - - E5 C5 - . . |
              A5 - C6 A5 . F5 G5 A5 | D6 - - C6 . A5 F#5 A5 | Bb5 - G5 D5 . F5 A5 G5 | E5 - G5 - . C5 E5 G5"""

ANSWER_CHORDS = "F | F7 | Bb | Bbm | F | D7 | Gm7 C7 | F"
ANSWER = """A5 - C6 A5 . F5 G5 A5 | Eb6 - - C6 . A5 . . | D6 C6 Bb5 F5 . D5 F5 Bb5 | Db6 - - Bb5 G5 - . . |
            A5 C6 . A5 F5 - E5 F5 | F#5 A5 . D6 C6 - A5 . | Bb5 - D5 F5 E5 - A5 G5 | F5 - - - . . . ."""
UNDER_ANSWER = """C5 - - - A4 - - - | . . F4 G4 A4 - C5 - | Bb4 - - - F4 - - - | . . F4 G4 Bb4 - Db5 - |
                  C5 - - - A4 - - - | A4 - - - F#4 - - - | G4 - Bb4 - G4 - Bb4 - | A4 - - - . C5 A4 F4"""

OPEN_SEA_CHORDS = "Bb | C | Am7 | Dm | Gm7 | A7 | Dm G7 | C A7"
OPEN_SEA = """F5 - - - - D5 F5 A5 | G5 - - - E5 - C5 - | E5 - - - - C5 E5 G5 | F5 - - - D5 - A4 - |
              Bb4 - D5 - F5 - A5 G5 | E5 - - C#5 - - E5 G5 | F5 - A5 - B5 - - G5 | C6 - - - A5 - - ."""

TIPTOE_CHORDS = "Dm | A7 | Dm | F7 | Bb | F | G7 | C7"
TIPTOE = """D4 . F4 . A4 G#4 A4 . | G4 . E4 . . . . . | D4 . F4 . A4 . D5 . | C5 . A4 . . . . . |
            Bb4 . F4 . D4 F4 Bb4 . | A4 . F4 . . . . . | G4 . B4 . D5 . F5 . | E5 . C5 . G4 . . ."""
TIPTOE_ECHO = """. . . . . . . . | . . . A5 C#6 E6 A6 . | . . . . . . . . | . . . C6 Eb6 F6 A6 . |
                 . . . . . . . . | . . . A5 C6 F6 A6 . | . . . . . . . . | . . . . . C6 E6 G6"""

FORM = (
    Section(QUESTION_CHORDS, {"marimba": QUESTION}, ("bass", "strum", "shaker")),
    Section(ANSWER_CHORDS, {"marimba": ANSWER, "clarinet": UNDER_ANSWER}, ("bass", "strum", "shaker", "beat")),
    Section(OPEN_SEA_CHORDS, {"flute": OPEN_SEA}, ("bass", "ripple", "pad", "shaker")),
    Section(TIPTOE_CHORDS, {"pizzicato": TIPTOE, "celesta": TIPTOE_ECHO}, ("bass", "chop", "bongos")),
    Section(QUESTION_CHORDS, {"steel drum": QUESTION}, ("bass", "strum", "shaker", "beat", "bongos")),
    Section(ANSWER_CHORDS, {"marimba": ANSWER, "celesta": ANSWER, "clarinet": UNDER_ANSWER},
            ("bass", "strum", "pad", "shaker", "beat", "bongos")),
)
