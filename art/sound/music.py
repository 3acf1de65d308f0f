"""Arranges the score for the band and mixes it into a loop."""
from collections import defaultdict

import numpy as np

from . import sampler, score
from .sampler import Note, key_of
from .studio import CEILING, amplitude, filtered, loudness, reverb, samples

BEAT = 60 / score.BEATS_PER_MINUTE
LEVEL = -19  # dB over the whole loop

# player: (program, dB in the mix, pan, share of reverb)
BAND = {
    "marimba": (sampler.MARIMBA, 0, 0.1, 0.3),
    "steel drum": (sampler.STEEL_DRUM, -1.5, 0.1, 0.3),
    "flute": (sampler.FLUTE, 0, 0.1, 0.4),
    "pizzicato": (sampler.PIZZICATO, -1, -0.15, 0.35),
    "celesta": (sampler.CELESTA, -6, 0.4, 0.45),
    "clarinet": (sampler.CLARINET, -6, -0.35, 0.3),
    "guitar": (sampler.GUITAR, -6, -0.4, 0.2),
    "harp": (sampler.HARP, -6, -0.4, 0.4),
    "strings": (sampler.STRINGS, -11, 0.35, 0.5),
    "bass": (sampler.UPRIGHT_BASS, -3.5, 0, 0.03),
    "shaker": (sampler.DRUMS, -20, 0.5, 0.15),
    "kit": (sampler.DRUMS, -10, 0, 0.15),
    "bongos": (sampler.DRUMS, -13, -0.3, 0.2),
}

# Figures are one bar of (quaver, length in quavers, what to play, velocity).
# A chord figure plays places in the chord (see score.CHORDS), a drum figure keys of the kit.
VOICING = (2, 3, 4)
CHORD_FIGURES = {
    "bass": ("bass", [(0, 2.5, [0], 104), (3, 0.8, [0], 76), (4, 1.8, [1], 96), (6, 1.6, [0], 86)]),
    "strum": ("guitar", [(0, 1.5, VOICING, 66), (2, 0.7, VOICING, 92), (3, 1.5, VOICING[::-1], 70),
                         (5, 0.7, VOICING[::-1], 68), (6, 0.8, VOICING, 90)]),
    "chop": ("guitar", [(2, 0.5, VOICING, 82), (6, 0.5, VOICING, 82)]),
    "ripple": ("harp", [(i, 1.9, [place], 84 - 3 * i) for i, place in enumerate((2, 3, 4, 3, 2, 4, 3, 4))]),
    "pad": ("strings", [(0, 3.9, VOICING, 70), (4, 3.9, VOICING, 64)]),
}
DRUM_FIGURES = {
    "shaker": ("shaker", [(i, 0.5, [sampler.MARACAS], (84, 58, 100, 62)[i % 4]) for i in range(8)]),
    "beat": ("kit", [(0, 1, [sampler.KICK], 92), (2, 1, [sampler.RIM], 86), (4, 1, [sampler.KICK], 80),
                     (6, 1, [sampler.RIM], 90)]),
    "bongos": ("bongos", [(1, 1, [sampler.HIGH_BONGO], 66), (3, 1, [sampler.HIGH_BONGO], 92),
                          (6, 1, [sampler.LOW_BONGO], 84), (7, 1, [sampler.LOW_BONGO], 96)]),
}
STRUM_GAP = 0.011  # seconds from one string to the next


def _seconds(quaver):
    beat, within = divmod(quaver, 2)
    return BEAT * (beat + np.interp(within, (0, 1, 2), (0, score.SWING, 1)))


def _line(text):
    """Yields (quaver, length, keys, velocity), a little stronger on the beat."""
    marks = text.replace("|", " ").split()
    for quaver, mark in enumerate(marks):
        if mark not in "-.":
            held = next(n for n, later in enumerate(marks[quaver + 1:] + ["."]) if later != "-")
            yield quaver, held + 0.9, [key_of(mark)], 86 if quaver % 2 else 98


def _backing(name, bars):
    """Yields the same for a figure repeated over `bars`, each a list of chord names."""
    for number, chords in enumerate(bars):
        for quaver, length, keys, velocity in (CHORD_FIGURES | DRUM_FIGURES)[name][1]:
            if name in CHORD_FIGURES:
                chord = score.CHORDS[chords[quaver * len(chords) // 8]].split()
                if name == "bass" and len(chords) > 1:
                    keys = [0]  # a short chord needs its root
                keys = [key_of(chord[place]) for place in keys]
            yield 8 * number + quaver, length, keys, velocity


def _arranged():
    """Each player's notes, and the length of the loop in seconds."""
    parts, opening, dice = defaultdict(list), 0, np.random.default_rng(1)
    for section in score.FORM:
        bars = [bar.split() for bar in section.chords.split("|")]
        voices = [(player, _line(text)) for player, text in section.lines.items()]
        voices += [((CHORD_FIGURES | DRUM_FIGURES)[name][0], _backing(name, bars)) for name in section.backing]
        for player, events in voices:
            for quaver, length, keys, velocity in events:
                start, end = _seconds(opening + quaver), _seconds(opening + quaver + length)
                for order, key in enumerate(keys):
                    late = order * STRUM_GAP + dice.uniform(0, 0.006)
                    parts[player].append(Note(start + late, end - start - late, key, velocity + dice.integers(-5, 6)))
        opening += 8 * len(bars)
    return parts, _seconds(opening)


def _folded(sound, length):
    """What rings on past the end is laid over the start, so that the loop has no seam."""
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def loop():
    """The whole piece, one column per channel."""
    parts, seconds = _arranged()
    length = samples(seconds)
    dry, send = np.zeros((2, length)), np.zeros(length)
    for player, notes in parts.items():
        program, level, pan, room = BAND[player]
        take = _folded(filtered(sampler.perform(program, notes), "highpass", 45), length)
        take *= amplitude(level - loudness(take, window=4))
        angle = (pan + 1) * np.pi / 4
        dry += np.outer((np.cos(angle), np.sin(angle)), take)
        send += room * take
    stereo = dry + [0.7 * _folded(reverb(send, 1.5, seed), length) for seed in (1, 2)]
    stereo *= amplitude(LEVEL) / stereo.std()
    return (CEILING * np.tanh(stereo / CEILING)).T
