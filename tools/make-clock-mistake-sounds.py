#!/usr/bin/env python3
"""Synthesises the shift clock's and the mistake eraser's sounds into
data/sounds as Ogg Vorbis:

  SFX_ClockTick       a wooden tick-tock: the clock's hand moved on a step
  SFX_ClockOver       a double bell ring: the shift's time is over
  SFX_ClockStopper    a rising sparkle over a low hum: the clock stands still
  SFX_MistakeEraser   a rubbery scrubbing: an X is rubbed out

Fixed seeds and a fixed oggenc stream serial, so a rerun writes the same
bytes. Needs numpy and oggenc (vorbis-tools). Usage:
    tools/make-clock-mistake-sounds.py [data folder, default data]
"""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import synth  # noqa: E402
from synth import bell, freq, noise, normalise, place, tone, write_ogg  # noqa: E402

RATE = synth.RATE
OGG_SERIAL = 20261224
OGG_QUALITY = "3"


def woodblock(f, seed):
    body = tone(f, 0.08, ((1, 1.0), (2.3, 0.5), (4.1, 0.2)), 0.001, 0.018)
    return body + noise(0.08, seed, 0.004) * 0.3


def clock_tick():
    return place([(0.0, woodblock(1800.0, 1)), (0.16, woodblock(1350.0, 2) * 0.8)], 0.3)


def clock_over():
    ring = bell(freq(84), 0.7, 0.3) + 0.5 * bell(freq(91), 0.7, 0.2)
    return place([(0.0, ring), (0.22, ring), (0.44, ring * 0.8)], 1.4)


def clock_stopper():
    hum = tone(freq(48), 1.2, ((1, 1.0), (2, 0.5), (3, 0.2)), 0.1, 0.6)
    sparkle = [(0.05 + k * 0.07, bell(freq(84 + 2 * k), 0.5, 0.15) * 0.35) for k in range(8)]
    swell = tone(freq(72), 1.0, ((1, 1.0), (1.5, 0.4)), 0.3, 0.5, glide=0.5) * 0.4
    return place([(0.0, hum * 0.6), (0.0, swell)] + sparkle, 1.3)


def mistake_eraser():
    rng = np.random.default_rng(24)
    n = int(1.25 * RATE)
    t = np.arange(n) / RATE
    raw = rng.standard_normal(n)
    # a soft band of noise: a running mean of the white noise
    kernel = np.ones(24) / 24.0
    soft = np.convolve(raw, kernel, mode="same")
    strokes = 0.5 + 0.5 * np.sin(2 * np.pi * 5.0 * t - np.pi / 2)
    shape = np.clip(t / 0.02, 0, 1) * np.clip((1.25 - t) / 0.1, 0, 1)
    squeak = tone(freq(86), 1.25, ((1, 1.0), (2, 0.2)), 0.01, 10.0) * 0.04 * strokes
    return soft * strokes * shape + squeak


SOUNDS = [
    ("SFX_ClockTick", clock_tick),
    ("SFX_ClockOver", clock_over),
    ("SFX_ClockStopper", clock_stopper),
    ("SFX_MistakeEraser", mistake_eraser),
]


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    for name, make in SOUNDS:
        samples = make()
        write_ogg(normalise(samples, 0.7 if name == "SFX_ClockTick" else 0.8),
                  os.path.join(data, "sounds", name + ".ogg"), OGG_SERIAL, OGG_QUALITY)
        print("wrote %s (%.2f s)" % (name, len(samples) / RATE))


if __name__ == "__main__":
    main()
