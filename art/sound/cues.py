"""The sound effects. Everything pitched is in F, the key of the music."""
from typing import Callable, NamedTuple

from .foley import bubble, clink, crunch, gurgle, puff, spring, thump, tinkle, whoosh
from .sampler import (BASSOON, BRASS, CELESTA, CLARINET, CRASH, FLUTE, GLOCKENSPIEL, HARP, KALIMBA, MARIMBA,
                      MUSIC_BOX, PIZZICATO, SNARE, SPLASH, STEEL_DRUM, STRINGS, TIMPANI, TRUMPET, TUBA,
                      VIBRAPHONE, WOODBLOCK, XYLOPHONE, hit, run)


class Cue(NamedTuple):
    seconds: float
    level: float  # dB of the file's loudest moment; high for the cues that the game plays at a low gain
    room: float  # share of reverb
    layers: Callable  # gives (start in seconds, gain, sound) for each layer


INTERFACE = {
    "button": Cue(0.18, -23, 0.08, lambda: [
        (0, 1, bubble(0.07, 420, 1100)), (0, 0.3, puff(0.012, 1500, 5000)), (0.01, 0.6, run(MARIMBA, "C6"))]),
    "boxmove": Cue(0.5, -20, 0.12, lambda: [
        (0, 1, whoosh(0.3, 350, 2200, 0.55)), (0.23, 0.5, run(MARIMBA, "F4 C5", 0.05))]),
    "unswap": Cue(0.38, -22, 0.1, lambda: [
        (0, 1, run(MARIMBA, "Db5 A4", 0.11)), (0.11, 0.4, spring(0.22, 250, 200, 22))]),
    "nomorematch": Cue(1.1, -10, 0.15, lambda: [
        (0, 1, run(CLARINET, "C5 A4 Bb4 G4", 0.13, 0.11)), (0, 0.6, run(PIZZICATO, "F3 C3", 0.26)),
        (0.5, 0.5, crunch(0.4, 1500, 4000, 12)), (0.56, 0.7, run(VIBRAPHONE, "E5 Bb5", 0.04))]),
    "gift": Cue(1.0, -21, 0.25, lambda: [
        (0, 1, thump(0.14, 380, 110)), (0, 0.8, puff(0.09, 700, 5000)),
        (0.05, 0.55, run(GLOCKENSPIEL, "C6 F6 A6 C7", 0.045)), (0.2, 0.4, crunch(0.6, 3000, 7000, 26))]),
}

JINGLES = {
    "great": Cue(1.1, -16, 0.25, lambda: [
        (0, 1, run(STEEL_DRUM, "C5 F5 G5 A5", 0.07, 0.12)), (0.3, 1, run(STEEL_DRUM, "F5 A5 C6", 0, 0.5)),
        (0.3, 0.45, run(GLOCKENSPIEL, "C7 F7", 0.08)), (0, 0.2, whoosh(0.4, 1500, 7000, 0.7))]),
    "fruit_arrive": Cue(0.75, -21, 0.2, lambda: [
        (0, 0.8, bubble(0.1, 800, 260)), (0.04, 1, run(KALIMBA, "A5 C6 F6", 0.075)),
        (0.19, 0.4, run(GLOCKENSPIEL, "F6"))]),
    "movebonus": Cue(1.6, -14, 0.25, lambda: [
        (0, 0.8, run(XYLOPHONE, "C5 E5 G5 D5 F5 A5 E5 G5 Bb5", 0.065)), (0, 0.3, run(PIZZICATO, "C3 D3 E3", 0.195)),
        (0.6, 1, run(BRASS, "F3 C4 A4 F5", 0, 0.5)), (0.6, 0.4, hit(SPLASH)), (0.6, 0.5, run(GLOCKENSPIEL, "C7"))]),
    "win": Cue(2.8, -17, 0.28, lambda: [
        (0, 0.8, run(TRUMPET, "A4 C5 F5 D5 F5 Bb5", 0.13, 0.11)), (0.78, 0.8, run(TRUMPET, "G5 E5 G5", 0.13, 0.11)),
        (0, 0.5, run(BRASS, "F3 A3 C4", 0, 0.3)), (0.39, 0.5, run(BRASS, "F3 Bb3 D4", 0, 0.3)),
        (0.78, 0.5, run(BRASS, "G3 Bb3 E4", 0, 0.3)), (0, 0.5, run(TUBA, "F2 Bb2 C3 F2", 0.39, 0.3)),
        (0.91, 0.2, hit(SNARE)), (1.04, 0.3, hit(SNARE)), (1.17, 0.35, hit(CRASH)),
        (1.17, 1, run(BRASS, "F3 C4 A4 F5", 0, 0.9)), (1.17, 0.7, run(TRUMPET, "A5", 0, 0.9)),
        (1.17, 0.5, run(TIMPANI, "F2")), (1.25, 0.45, run(GLOCKENSPIEL, "F6 A6 C7 F7", 0.09))]),
    "fail": Cue(2.3, -20, 0.22, lambda: [
        (0, 0.8, run(CLARINET, "C5 Ab4 Bb4 G4", 0.24, 0.21)), (0.96, 0.8, run(CLARINET, "F4", 0, 0.75)),
        (0, 0.6, run(BASSOON, "Db3 C3 F2", 0.48, 0.42)), (0.96, 0.5, run(HARP, "F3 Ab3 C4 G4", 0.07, 0.9)),
        (1.55, 0.3, bubble(0.16, 520, 170))]),
}

CANDIES = {
    "commonboom": Cue(0.35, -21, 0.12, lambda: [
        (0, 1, gurgle(0.08, 450, 750, 3)), (0, 0.55, crunch(0.11, 2000, 5500, 7)),
        (0.01, 0.5, run(MARIMBA, "F5 C6", 0.045))]),
    "commonboomX": Cue(0.45, -16, 0.15, lambda: [
        (0, 1, gurgle(0.16, 550, 1000, 6, 8)), (0, 0.6, crunch(0.18, 2500, 6000, 12, 9)),
        (0.01, 0.6, run(XYLOPHONE, "A5 C6 F6", 0.045))]),
    "changefour": Cue(0.65, -21, 0.2, lambda: [
        (0, 1, run(VIBRAPHONE, "F5 G5 A5 C6", 0.05)), (0, 0.35, whoosh(0.25, 900, 4500, 0.7))]),
    "changefive": Cue(0.9, -20, 0.25, lambda: [
        (0, 1, run(MUSIC_BOX, "F5 A5 C6 E6 G6", 0.06)), (0, 0.5, run(HARP, "F3 C4 A4", 0.06)),
        (0.24, 0.25, tinkle(0.35, 3500, 5500, 7))]),
    "hengshu": Cue(0.65, -15, 0.15, lambda: [
        (0, 1, whoosh(0.45, 5000, 700, 0.12)), (0, 0.45, spring(0.3, 1500, 330, 45)),
        (0.02, 0.45, run(XYLOPHONE, "F6 D6 C6 A5 G5 F5", 0.03)), (0.03, 0.4, crunch(0.3, 2000, 5000, 12))]),
    "bomb_blast": Cue(0.85, -11, 0.2, lambda: [
        (0, 1, thump(0.45, 240, 62)), (0, 0.9, puff(0.5, 180, 1800)), (0, 0.6, puff(0.06, 1500, 7000)),
        (0, 0.5, run(TIMPANI, "F3")), (0.08, 0.35, crunch(0.5, 1500, 5000, 24))]),
    "thunder": Cue(1.5, -18, 0.35, lambda: [
        (0, 1, crunch(0.22, 900, 5000, 34)), (0.03, 1, puff(1.4, 70, 420)),
        (0.25, 0.5, crunch(0.9, 120, 500, 60)), (0.04, 0.5, thump(0.7, 130, 55))]),
    "chuansong": Cue(0.32, -7.3, 0.15, lambda: [
        (0, 1, spring(0.28, 700, 2300, 28)), (0, 0.6, whoosh(0.26, 1200, 4500)),
        (0.08, 0.5, run(CELESTA, "A6"))]),
}

COLOUR_BOMB = {
    "king": Cue(1.1, -20, 0.3, lambda: [
        (0, 0.9, run(HARP, "F4 A4 C5 F5 A5", 0.035, 0.6)), (0.17, 0.7, run(TRUMPET, "C5 F5", 0.12, 0.2)),
        (0.29, 0.5, run(GLOCKENSPIEL, "F7"))]),
    "kingstart": Cue(1.4, -19, 0.3, lambda: [
        (0, 0.9, run(HARP, "C4 D4 F4 G4 A4 C5 D5 F5 G5 A5 C6 D6", 0.055)), (0, 0.5, whoosh(0.8, 400, 6000, 0.85)),
        (0, 0.4, run(STRINGS, "F4 C5 G5", 0, 0.7)), (0, 0.4, thump(0.2, 260, 90)),
        (0.68, 0.7, run(CELESTA, "F6 A6 C7", 0.02, 0.5))]),
    "kingcommon": Cue(0.3, -21, 0.15, lambda: [
        (0, 0.8, run(CELESTA, "C7")), (0, 0.8, bubble(0.06, 800, 2000)), (0, 0.4, crunch(0.06, 3500, 7000, 4))]),
    "kingboom": Cue(0.6, -11, 0.2, lambda: [
        (0, 0.7, bubble(0.12, 300, 1000)), (0.01, 1, run(CELESTA, "F5 C6 F6 A6", 0.035)),
        (0, 0.3, whoosh(0.3, 2000, 7000, 0.25))]),
    "kingplus": Cue(1.8, -17, 0.3, lambda: [
        (0, 0.6, whoosh(0.35, 300, 4000, 0.9)), (0.3, 1, thump(0.6, 200, 55)), (0.3, 0.5, hit(CRASH)),
        (0.3, 0.8, run(BRASS, "F3 C4 G4 A4", 0, 0.5)), (0.4, 0.5, run(GLOCKENSPIEL, "F7 D7 C7 A6 G6 F6", 0.08))]),
}

OBSTACLES = {
    "cream1": Cue(0.3, -7.3, 0.05, lambda: [
        (0, 1, crunch(0.2, 900, 2800, 22)), (0, 0.5, bubble(0.13, 620, 260)), (0, 0.3, puff(0.2, 600, 2200))]),
    "cream3": Cue(0.28, -7.3, 0.05, lambda: [
        (0, 1, crunch(0.19, 1600, 4200, 26, 11)), (0, 0.6, gurgle(0.1, 600, 1000, 3))]),
    "iceboom1": Cue(0.35, -10, 0.12, lambda: [
        (0, 1, crunch(0.12, 2200, 6500, 9, 12)), (0, 0.6, clink(0.3, 1760)), (0.05, 0.4, clink(0.2, 2350))]),
    "iceboom2": Cue(0.55, -8.5, 0.15, lambda: [
        (0, 0.7, puff(0.1, 2000, 7000)), (0, 1, tinkle(0.36, 1900, 4200, 24)), (0, 0.5, crunch(0.2, 2500, 6000, 14))]),
    "lockboom": Cue(0.45, -10, 0.12, lambda: [
        (0, 1, puff(0.03, 1200, 6000)), (0, 0.9, clink(0.32, 830, (1, 1.47, 2.09, 2.76, 4.1))),
        (0, 0.5, thump(0.08, 420, 190)), (0.07, 0.6, tinkle(0.22, 1500, 2900, 8, 13))]),
    "lock_throw": Cue(0.5, -12, 0.1, lambda: [
        (0, 0.8, run(WOODBLOCK, "C5")), (0.02, 1, whoosh(0.42, 2600, 600, 0.25, 0.35)),
        (0.03, 0.35, tinkle(0.2, 1200, 2200, 5, 14))]),
    "brickthrow": Cue(0.5, -22, 0.1, lambda: [
        (0, 0.7, whoosh(0.22, 500, 1600, 0.6)), (0.18, 1, run(WOODBLOCK, "F4 C4", 0.08)),
        (0.18, 0.6, crunch(0.2, 500, 1800, 10))]),
    "moveable": Cue(0.58, -19, 0.1, lambda: [
        (0, 0.4, bubble(0.12, 380, 220)), (0.14, 1, spring(0.3, 230, 560, 19)),
        (0.4, 0.8, run(WOODBLOCK, "A4")), (0.4, 0.5, thump(0.08, 260, 130))]),
    "virus": Cue(0.45, -10, 0.08, lambda: [
        (0, 1, gurgle(0.24, 260, 700, 10)), (0, 0.7, whoosh(0.18, 2800, 500, 0.1)),
        (0.03, 0.55, spring(0.3, 950, 300, 30))]),
    "virus_new": Cue(0.6, -19, 0.1, lambda: [
        (0, 1, gurgle(0.35, 170, 420, 9, 15)), (0.05, 0.6, spring(0.35, 130, 290, 13)),
        (0.2, 0.55, run(BASSOON, "B2 C3", 0.1, 0.09)), (0.3, 0.2, run(FLUTE, "F#5", 0, 0.08))]),
}

CUES = INTERFACE | JINGLES | CANDIES | COLOUR_BOMB | OBSTACLES
