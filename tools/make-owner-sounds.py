#!/usr/bin/env python3
"""Synthesises the store owner's warning sounds into data/sounds as Ogg Vorbis:

  SFX_BoffoGenericWarning      a cheery "ahem!" horn, two quick notes: the
                               owner speaks up in his bubble
  SFX_BoffoShiftEndingWarning  a brisk hand bell ringing three times: the
                               shift is about to end

A fixed Ogg serial, so a rerun writes the same bytes. Needs numpy and oggenc
(vorbis-tools). Usage:
    tools/make-owner-sounds.py [data folder, default data]
"""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import synth  # noqa: E402
from synth import freq, normalise, place, tone, write_ogg  # noqa: E402

RATE = synth.RATE
OGG_SERIAL = 20261241
OGG_QUALITY = "3"


def horn(f, seconds, glide):
    """A round brass-like note with a soft end."""
    harm = ((1, 1.0), (2, 0.55), (3, 0.35), (4, 0.18), (5, 0.08))
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    shape = np.clip((seconds - t) / 0.06, 0.0, 1.0)
    return tone(f, seconds, harm, 0.02, 10.0, glide, 0.004) * shape


def generic_warning():
    return place([(0.0, horn(freq(67), 0.14, 0.01)), (0.16, horn(freq(72), 0.3, -0.02))], 0.55)


def hand_bell(f, seconds):
    return tone(f, seconds, ((1, 1.0), (2.4, 0.5), (4.1, 0.25), (6.3, 0.1)), 0.002, 0.22)


def shift_ending_warning():
    parts = []
    for k in range(3):
        parts.append((k * 0.22, hand_bell(freq(86), 0.5)))
        parts.append((k * 0.22 + 0.11, hand_bell(freq(83), 0.5) * 0.8))
    return place(parts, 1.3)


SOUNDS = [
    ("SFX_BoffoGenericWarning", generic_warning),
    ("SFX_BoffoShiftEndingWarning", shift_ending_warning),
]


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    for name, make in SOUNDS:
        samples = make()
        write_ogg(normalise(samples, 0.8), os.path.join(data, "sounds", name + ".ogg"), OGG_SERIAL, OGG_QUALITY)
        print("wrote %s (%.2f s)" % (name, len(samples) / RATE))


if __name__ == "__main__":
    main()
