#!/usr/bin/env python3
"""Synthesises the sounds of the customers and of handling goods into
data/sounds as Ogg Vorbis:

  SFX_ItemRotate              a quick swish and click as a good turns
  SFX_CustomerImpatient       a grumbling "hmm-mm", falling
  SFX_CustomerPanic           a fast, rising, worried warble
  SFX_CustomerHappy           a bright rising three-note chime
  SFX_CustomerEatsSweet       three soft crunches
  SFX_CustomerEatsSuperSweet  crunches under a sparkling glissando
  SFX_RequestPopup            a bubbly pop
  SFX_RequestFade             a soft falling whistle
  SFX_RequestFulfilled        a cash-register ding with a chord
  SFX_CustomerEnter           a friendly door chime
  SFX_CustomerLeave           a sad falling two-note horn

Every random number comes from a fixed seed and oggenc gets a fixed stream
serial, so a rerun writes the same bytes. Needs numpy and oggenc
(vorbis-tools). Usage:
    tools/make-customer-sounds.py [data folder, default data]
"""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import synth  # noqa: E402
from synth import write_ogg  # noqa: E402

RATE = synth.RATE
OGG_SERIAL = 20260222
OGG_QUALITY = "3"


def timeline(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def envelope(n, attack, release):
    """Linear attack, exponential fall over the rest."""
    env = np.ones(n)
    a = max(1, int(attack * RATE))
    env[:a] = np.linspace(0.0, 1.0, a)
    t = np.arange(n - a) / RATE
    env[a:] = np.exp(-t / max(release, 1e-3))
    # Fade the last 5 ms so nothing clicks.
    tail = min(n, int(0.005 * RATE))
    env[n - tail:] *= np.linspace(1.0, 0.0, tail)
    return env


def tone(freq, seconds, attack=0.005, release=0.15, harmonics=(1.0, 0.3, 0.1)):
    """A tone whose frequency may be an array (a glide)."""
    n = int(seconds * RATE)
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    phase = 2 * np.pi * np.cumsum(f) / RATE
    out = sum(a * np.sin(phase * (k + 1)) for k, a in enumerate(harmonics))
    return out * envelope(n, attack, release)


def glide(f0, f1, seconds, shape=1.0):
    t = np.linspace(0.0, 1.0, int(seconds * RATE)) ** shape
    return f0 * (f1 / f0) ** t


def noise(seconds, rng):
    return rng.uniform(-1.0, 1.0, int(seconds * RATE))


def lowpass(x, amount):
    """One-pole low-pass; amount in (0, 1), smaller is darker."""
    y = np.empty_like(x)
    acc = 0.0
    for i, v in enumerate(x):
        acc += amount * (v - acc)
        y[i] = acc
    return y


def mix(length, *parts):
    out = np.zeros(int(length * RATE))
    for at, samples in parts:
        start = int(at * RATE)
        end = min(len(out), start + len(samples))
        out[start:end] += samples[:end - start]
    return out


def normalise(x, peak=0.8):
    m = np.max(np.abs(x))
    return x * (peak / m) if m > 0 else x


def item_rotate(rng):
    swish = lowpass(noise(0.09, rng), 0.25) * envelope(int(0.09 * RATE), 0.03, 0.03)
    click = tone(2200, 0.03, 0.001, 0.008, (1.0, 0.2))
    return mix(0.12, (0.0, swish * 0.8), (0.07, click * 0.6))


def impatient(rng):
    voice = (1.0, 0.5, 0.35, 0.2, 0.1)
    a = tone(glide(220, 200, 0.22), 0.22, 0.02, 0.2, voice)
    b = tone(glide(200, 165, 0.3), 0.3, 0.02, 0.18, voice)
    return lowpass(mix(0.6, (0.0, a), (0.25, b)), 0.3)


def panic(rng):
    n = 0.55
    t = timeline(n)
    f = glide(420, 700, n) * (1 + 0.06 * np.sin(2 * np.pi * 14 * t))
    warble = tone(f, n, 0.01, 0.4, (1.0, 0.4, 0.2))
    return mix(n, (0.0, warble))


def happy(rng):
    notes = (784, 988, 1175)
    return mix(0.6, *[(i * 0.08, tone(f, 0.35, 0.003, 0.12, (1.0, 0.25, 0.08))) for i, f in enumerate(notes)])


def crunch(rng):
    n = 0.07
    return lowpass(noise(n, rng), 0.5) * envelope(int(n * RATE), 0.002, 0.02)


def eats_sweet(rng):
    return mix(0.45, (0.0, crunch(rng)), (0.13, crunch(rng) * 0.8), (0.27, crunch(rng) * 0.9))


def eats_super_sweet(rng):
    sparkle = mix(0.7, *[(i * 0.05, tone(1200 * 2 ** (i / 6), 0.2, 0.002, 0.07, (1.0, 0.15)) * 0.4)
                         for i in range(8)])
    return sparkle + mix(0.7, (0.0, eats_sweet(rng)))


def popup(rng):
    return tone(glide(300, 900, 0.09, 0.6), 0.09, 0.002, 0.05, (1.0, 0.3))


def fade(rng):
    return tone(glide(900, 500, 0.35), 0.35, 0.03, 0.2, (1.0, 0.1)) * 0.5


def fulfilled(rng):
    ding = tone(1568, 0.6, 0.001, 0.25, (1.0, 0.5, 0.25, 0.1))
    chord = sum(tone(f, 0.5, 0.005, 0.2, (1.0, 0.2)) for f in (523, 659, 784)) * 0.35
    drawer = lowpass(noise(0.05, rng), 0.4) * envelope(int(0.05 * RATE), 0.001, 0.015)
    return mix(0.8, (0.0, drawer * 0.5), (0.03, ding), (0.12, chord))


def enter(rng):
    return mix(0.7, (0.0, tone(880, 0.5, 0.002, 0.2, (1.0, 0.4, 0.1))),
               (0.15, tone(659, 0.5, 0.002, 0.22, (1.0, 0.4, 0.1))))


def leave(rng):
    horn = (1.0, 0.6, 0.4, 0.25, 0.15)
    return lowpass(mix(0.8, (0.0, tone(392, 0.3, 0.02, 0.25, horn)),
                       (0.3, tone(glide(330, 300, 0.45), 0.45, 0.02, 0.3, horn))), 0.35)


SOUNDS = [
    ("SFX_ItemRotate", item_rotate), ("SFX_CustomerImpatient", impatient), ("SFX_CustomerPanic", panic),
    ("SFX_CustomerHappy", happy), ("SFX_CustomerEatsSweet", eats_sweet),
    ("SFX_CustomerEatsSuperSweet", eats_super_sweet), ("SFX_RequestPopup", popup),
    ("SFX_RequestFade", fade), ("SFX_RequestFulfilled", fulfilled), ("SFX_CustomerEnter", enter),
    ("SFX_CustomerLeave", leave),
]


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    for index, (name, make) in enumerate(SOUNDS):
        rng = np.random.default_rng(2200 + index)
        write_ogg(normalise(make(rng)), os.path.join(data, "sounds", name + ".ogg"), OGG_SERIAL, OGG_QUALITY)


if __name__ == "__main__":
    main()
