"""Mixing, reverb, mastering and encoding. A sound is a numpy array of samples."""
import subprocess

import numpy as np
from scipy import signal

RATE = 44100
CEILING = 0.68  # leaves room for the encoder's overshoot


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def amplitude(decibels):
    return 10 ** (decibels / 20)


def filtered(sound, kind, hertz):
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), sound)


def faded(sound, fade_in, fade_out):
    time = np.arange(len(sound)) / RATE
    ramp = np.minimum(time / fade_in, time[::-1] / fade_out).clip(0, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def mix(*layers):
    """Sums layers given as (start in seconds, gain, sound)."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        total[samples(start):][:len(sound)] += gain * sound
    return total


def reverb(sound, seconds, seed=0):
    """The echo alone of a soft room that falls by 60 dB in `seconds`."""
    room = np.random.default_rng(seed).normal(size=samples(seconds)) * amplitude(-60 * clock(seconds) / seconds)
    room = faded(filtered(room, "bandpass", (250, 5500)), 0.025, 0.05)
    return signal.fftconvolve(sound, room / np.linalg.norm(room))


def loudness(sound, window=0.1):
    """Level in dB of the loudest `window` seconds."""
    energy = np.cumsum(np.pad(sound, (1, samples(window))) ** 2)
    return 10 * np.log10((energy[samples(window):] - energy[:-samples(window)]).max() / samples(window))


def mastered(sound, seconds, level):
    """Cut to length and brought to `level` dB; peaks are rounded off, so a high level makes it dense."""
    sound = filtered(sound, "highpass", 55)[:samples(seconds)]
    drive = amplitude(level - loudness(sound))
    for _ in range(12):
        shaped = filtered(CEILING * np.tanh(sound * drive / CEILING), "lowpass", 10000)
        shaped = faded(filtered(shaped, "highpass", 25), 0.002, 0.4 * seconds)
        drive *= amplitude(level - loudness(shaped))
    return np.pad(shaped, (samples(0.006), 0))  # the encoder smears an attack backwards


def write_ogg(path, sound, quality):
    """`sound` is mono, or has one column per channel. The fixed serial keeps the bytes the same."""
    channels = 1 if sound.ndim == 1 else sound.shape[1]
    pcm = np.round(sound.clip(-1, 1) * 32767).astype("<i2")
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}",
                    f"--quality={quality}", "--serial=1", f"--output={path}", "-"],
                   input=pcm.tobytes(), check=True)
