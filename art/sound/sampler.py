"""Plays notes on the General MIDI sound font through FluidSynth."""
import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from .studio import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RING_OUT = 1.5  # seconds rendered after the last note is let go

# General MIDI programs.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = range(8, 14)
GUITAR, UPRIGHT_BASS, PIZZICATO, HARP, TIMPANI, STRINGS = 24, 32, 45, 46, 47, 48
TRUMPET, TUBA, BRASS, BASSOON, CLARINET, FLUTE = 56, 58, 61, 70, 71, 73
KALIMBA, STEEL_DRUM, WOODBLOCK = 108, 114, 115
DRUMS = -1

# Keys of the drum kit.
KICK, RIM, SNARE, CRASH, TAMBOURINE, SPLASH = 36, 37, 38, 49, 54, 55
HIGH_BONGO, LOW_BONGO, MARACAS, TRIANGLE = 60, 61, 70, 81


class Note(NamedTuple):
    start: float  # seconds
    length: float
    key: int
    velocity: int = 100


def key_of(name):
    """MIDI key of a note name such as "C4", "Bb5" or "F#3"."""
    step = "C D EF G A B".index(name[0]) + name.count("#") - name.count("b")
    return 12 * (int(name[-1]) + 1) + step


def _variable_length(number):
    digits = [number & 127]
    while number := number >> 7:
        digits.insert(0, number & 127 | 128)
    return bytes(digits)


def _midi_file(program, notes):
    """One track at 500 ticks a beat, which at the default tempo makes a tick a millisecond."""
    channel = 9 if program == DRUMS else 0
    events = []
    for note in notes:
        events.append((round(note.start * 1000), bytes([0x90 | channel, note.key, note.velocity])))
        events.append((round((note.start + note.length) * 1000), bytes([0x80 | channel, note.key, 0])))
    events.sort()
    events.append((events[-1][0] + round(RING_OUT * 1000), b"\xff\x2f\x00"))
    track, now = bytes([0, 0xC0 | channel, max(program, 0)]), 0
    for tick, message in events:
        track += _variable_length(tick - now) + message
        now = tick
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def perform(program, notes):
    """The notes on one instrument: dry, mono, with a peak of 1."""
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        score.write_bytes(_midi_file(program, notes))
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", f"-r{RATE}", "-Traw", "-Ofloat",
                        "-o", "synth.dynamic-sample-loading=1", "-F", take, SOUND_FONT, score],
                       check=True, capture_output=True)
        sound = np.fromfile(take, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)
    return sound / np.abs(sound).max()


def run(program, names, step=0.0, hold=0.3):
    """Notes `step` seconds apart, each held for `hold`; a chord when `step` is 0."""
    return perform(program, [Note(i * step, hold, key_of(name)) for i, name in enumerate(names.split())])


def hit(drum):
    return perform(DRUMS, [Note(0, 0.5, drum)])
