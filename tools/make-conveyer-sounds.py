#!/usr/bin/env python3
"""Synthesises the belt's sound effects into data/sounds as Ogg Vorbis:

  SFX_DropItemOnBelt      a good set down on the belt: a soft rubbery thump
  SFX_PickUpItemFromBelt  a good lifted off the belt: a light rising pluck
  SFX_DropItemInTrash     a good falling into the trash: a tumble and a clatter
  SFX_ConveyerStart       the belt's motor spinning up
  SFX_ConveyerStop        the motor winding down, ending in a clunk

(The trash alarm the level loops comes with the HUD's sounds.)

Every random number comes from a fixed seed and oggenc gets a fixed stream
serial, so a rerun writes the same bytes. Needs numpy and oggenc
(vorbis-tools). Usage:
    tools/make-conveyer-sounds.py [data folder, default data]
"""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import synth  # noqa: E402
from synth import write_ogg  # noqa: E402

RATE = synth.RATE
OGG_SERIAL = 20261221
OGG_QUALITY = "2"


def seconds(n):
    return np.arange(int(n * RATE)) / RATE


def fade(samples, attack=0.004, release=0.02):
    n = len(samples)
    env = np.ones(n)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    env[:a] = np.linspace(0.0, 1.0, a)
    env[-r:] *= np.linspace(1.0, 0.0, r)
    return samples * env


def noise(rng, n, smooth):
    """White noise softened by a running mean of `smooth` samples."""
    white = rng.standard_normal(n + smooth)
    kernel = np.ones(smooth) / smooth
    return np.convolve(white, kernel, mode="valid")[:n] * np.sqrt(smooth)


def sweep(f0, f1, length):
    t = seconds(length)
    f = f0 * (f1 / f0) ** (t / length)
    return np.sin(2 * np.pi * np.cumsum(f) / RATE)


def normalise(samples, peak):
    return samples / max(1e-9, np.max(np.abs(samples))) * peak


def drop_on_belt(rng):
    t = seconds(0.22)
    body = np.sin(2 * np.pi * (150 - 60 * t / 0.22) * t) * np.exp(-t * 24)
    slap = noise(rng, len(t), 6) * np.exp(-t * 90) * 0.5
    return fade(normalise(body + slap, 0.8))


def pick_up(rng):
    t = seconds(0.16)
    pluck = sweep(520, 900, 0.16) * np.exp(-t * 22)
    air = noise(rng, len(t), 3) * np.exp(-t * 40) * 0.15
    return fade(normalise(pluck + air, 0.6))


def drop_in_trash(rng):
    t = seconds(0.75)
    fall = sweep(700, 180, 0.75) * np.exp(-t * 5) * 0.35
    out = fall
    # A few knocks as the good tumbles into the bin.
    for start, pitch, strength in ((0.28, 210, 1.0), (0.40, 260, 0.6), (0.49, 190, 0.45), (0.56, 240, 0.3)):
        knock = np.zeros(len(t))
        s = int(start * RATE)
        k = seconds(0.12)
        hit = (np.sin(2 * np.pi * pitch * k) + 0.6 * np.sin(2 * np.pi * pitch * 2.7 * k)) * np.exp(-k * 45)
        hit += noise(rng, len(k), 4) * np.exp(-k * 80) * 0.5
        knock[s:s + len(k)] = hit[:len(t) - s] * strength
        out = out + knock
    return fade(normalise(out, 0.8), release=0.08)


def motor(rng, length, f_from, f_to):
    t = seconds(length)
    f = f_from + (f_to - f_from) * (t / length) ** 0.6
    phase = 2 * np.pi * np.cumsum(f) / RATE
    hum = np.sin(phase) + 0.5 * np.sin(2 * phase) + 0.25 * np.sign(np.sin(3 * phase)) * 0.4
    whirr = noise(rng, len(t), 12) * 0.25
    return hum + whirr, t


def conveyer_start(rng):
    sound, t = motor(rng, 0.6, 40, 120)
    env = np.minimum(1.0, t / 0.25) * np.where(t > 0.45, np.exp(-(t - 0.45) * 12), 1.0)
    return fade(normalise(sound * env, 0.55), release=0.05)


def conveyer_stop(rng):
    sound, t = motor(rng, 0.55, 120, 30)
    env = np.exp(-t * 4.5)
    t2 = seconds(0.12)
    clunk = (np.sin(2 * np.pi * 90 * t2) + noise(rng, len(t2), 5) * 0.4) * np.exp(-t2 * 35)
    out = np.concatenate([sound * env, np.zeros(len(t2))])
    out[len(out) - len(t2) - int(0.1 * RATE):len(out) - int(0.1 * RATE)] += clunk * 0.9
    return fade(normalise(out, 0.55), release=0.04)


SOUNDS = [
    ("SFX_DropItemOnBelt", drop_on_belt),
    ("SFX_PickUpItemFromBelt", pick_up),
    ("SFX_DropItemInTrash", drop_in_trash),
    ("SFX_ConveyerStart", conveyer_start),
    ("SFX_ConveyerStop", conveyer_stop),
]


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    for number, (name, make) in enumerate(SOUNDS):
        rng = np.random.default_rng(2100 + number)
        path = os.path.join(data, "sounds", name + ".ogg")
        samples = make(rng)
        write_ogg(samples, path, OGG_SERIAL, OGG_QUALITY)
        print("wrote %s (%.2f s)" % (path, len(samples) / RATE))


if __name__ == "__main__":
    main()
