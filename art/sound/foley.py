"""Synthesised noises of things. Each has a peak of 1; lengths are in seconds, pitches in hertz."""
import numpy as np
from scipy import signal

from .studio import RATE, clock, faded, filtered, mix, samples


def _finished(sound):
    sound = faded(sound, 0.0007, 0.008)
    return sound / np.abs(sound).max()


def _noise(seconds, seed):
    return np.random.default_rng(seed).normal(size=samples(seconds))


def _decay(seconds):
    return np.exp(-5 * clock(seconds) / seconds)


def _phase(hertz):
    return 2 * np.pi * np.cumsum(hertz) / RATE


def _glide(seconds, start, end):
    return np.geomspace(start, end, samples(seconds))


def puff(seconds, low, high, seed=1):
    """A burst of noise in one band: a snap when short, a blast of air when long."""
    return _finished(filtered(_noise(seconds, seed), "bandpass", (low, high)) * _decay(seconds))


def bubble(seconds, start, end):
    """A bubble that bursts (rising) or a drop that lands (falling)."""
    phase = _phase(_glide(seconds, start, end))
    return _finished((np.sin(phase) + 0.25 * np.sin(2 * phase) * _decay(seconds)) * _decay(seconds))


def thump(seconds, start, end):
    """A drum-like body, overdriven so that small speakers carry it."""
    phase = _phase(end + (start - end) * _decay(seconds) ** 2)
    return _finished(np.tanh(3 * np.sin(phase) * _decay(seconds)))


def clink(seconds, pitch, partials=(1, 1.59, 2.32, 3.11)):
    """Struck glass or metal: partials out of tune with each other, the high ones dying first."""
    return _finished(sum(np.sin(2 * np.pi * pitch * ratio * clock(seconds)) * _decay(seconds) ** ratio / ratio
                         for ratio in partials))


def whoosh(seconds, start, end, crest=0.4, width=0.5, seed=2):
    """Air whose pitch glides, `width` octaves wide, loudest at `crest` of its length."""
    hertz, times, spectrum = signal.stft(_noise(seconds, seed), RATE, nperseg=512)
    centre = np.geomspace(start, end, len(times))
    spectrum *= np.exp(-(np.log2((hertz[:, None] + 1) / centre) / width) ** 2) / np.sqrt(centre)
    air = signal.istft(spectrum, RATE)[1][:samples(seconds)]
    return _finished(faded(air, crest * seconds, (1 - crest) * seconds))


def spring(seconds, start, end, wobble):
    """A rubbery twang that wobbles `wobble` times a second."""
    sway = np.sin(2 * np.pi * wobble * clock(seconds))
    phase = _phase(_glide(seconds, start, end) * (1 + 0.14 * sway))
    return _finished(np.sin(phase + (1.3 + 0.6 * sway) * np.sin(phase)) * _decay(seconds) ** 0.7)


def _scatter(seconds, count, seed, grain):
    """Many grains, dense and loud at first, then sparse and soft."""
    dice = np.random.default_rng(seed)
    moments = (np.arange(count) + dice.uniform(0, 0.9, count)) / count
    return _finished(mix(*[(seconds * moment ** 1.5, (1 - 0.8 * moment) * dice.uniform(0.5, 1), grain(dice))
                           for moment in moments]))


def crunch(seconds, low, high, count, seed=3):
    """Something brittle giving way."""
    def crack(dice):
        pitch = dice.uniform(low, high)
        return puff(dice.uniform(0.012, 0.035), 0.7 * pitch, 1.4 * pitch, dice.integers(1 << 30))
    return _scatter(seconds, count, seed, crack)


def tinkle(seconds, low, high, count, seed=4):
    """Splinters, or the links of a chain, coming down."""
    return _scatter(seconds, count, seed, lambda dice: clink(dice.uniform(0.06, 0.18), dice.uniform(low, high)))


def gurgle(seconds, low, high, count, seed=5):
    """Something wet."""
    def burst(dice):
        pitch = dice.uniform(low, high)
        return bubble(dice.uniform(0.04, 0.1), pitch, 2.2 * pitch)
    return _scatter(seconds, count, seed, burst)
