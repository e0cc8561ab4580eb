#!/usr/bin/env python3
"""Synthesises the sounds of the goodie boxes and the storage shelf into
data/sounds as Ogg Vorbis:

  SFX_UpgradeStart           coins dropping into a box, then a rising whoosh
  SFX_UpgradeComplete        a bright four-note arpeggio under a sparkle
  SFX_CartUpgradeComplete    a ratchet crank and a happy major chord
  SFX_DropItemInStorage      a soft wooden knock on the shelf
  SFX_PickUpItemFromStorage  a light lift: a short rising pluck

The tone helpers are the customer sounds' (tools/make-customer-sounds.py),
so the game's effects share one voice. Every random number comes from a
fixed seed and oggenc gets a fixed stream serial, so a rerun writes the same
bytes. Needs numpy and oggenc (vorbis-tools). Usage:
    tools/make-goodie-sounds.py [data folder, default data]
"""

import importlib.util
import os
import sys

import numpy as np

_spec = importlib.util.spec_from_file_location(
    "customer_sounds", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-customer-sounds.py"))
voice = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(voice)

RATE = voice.RATE
tone, glide, noise, lowpass, mix, envelope = (voice.tone, voice.glide, voice.noise, voice.lowpass, voice.mix,
                                              voice.envelope)
BELL = (1.0, 0.5, 0.25, 0.1)


def coin(at_freq):
    return tone(at_freq, 0.18, 0.001, 0.06, (1.0, 0.0, 0.45, 0.0, 0.2))


def upgrade_start(rng):
    whoosh_n = int(0.35 * RATE)
    whoosh = lowpass(noise(0.35, rng), 0.12) * envelope(whoosh_n, 0.2, 0.08)
    rise = tone(glide(300, 900, 0.35, 0.8), 0.35, 0.15, 0.12, (1.0, 0.2))
    return mix(0.6, (0.0, coin(1760) * 0.6), (0.07, coin(2093) * 0.55), (0.14, coin(2349) * 0.5),
               (0.18, whoosh * 0.5), (0.18, rise * 0.35))


def upgrade_complete(rng):
    notes = (523.25, 659.25, 783.99, 1046.5)
    parts = [(0.07 * k, tone(f, 0.45, 0.003, 0.22, BELL) * (0.7 + 0.1 * k)) for k, f in enumerate(notes)]
    sparkle = lowpass(noise(0.4, rng), 0.9) * envelope(int(0.4 * RATE), 0.01, 0.1)
    sparkle *= np.sin(2 * np.pi * 6000 * np.arange(len(sparkle)) / RATE)
    return mix(0.8, *parts, (0.25, sparkle * 0.15))


def cart_upgrade_complete(rng):
    clicks = [(0.045 * k, tone(1400 + 80 * k, 0.03, 0.001, 0.008, (1.0, 0.3)) * 0.45) for k in range(5)]
    chord = [(0.26, tone(f, 0.6, 0.01, 0.3, (1.0, 0.45, 0.2, 0.1)) * 0.5) for f in (392.0, 493.88, 587.33, 783.99)]
    return mix(0.95, *clicks, *chord, (0.26, tone(196.0, 0.5, 0.01, 0.25, (1.0, 0.3)) * 0.4))


def drop_in_storage(rng):
    knock = tone(glide(240, 170, 0.12), 0.12, 0.001, 0.04, (1.0, 0.5, 0.2))
    tap = lowpass(noise(0.04, rng), 0.35) * envelope(int(0.04 * RATE), 0.001, 0.01)
    return mix(0.18, (0.0, knock * 0.9), (0.0, tap * 0.5))


def pick_up_from_storage(rng):
    pluck = tone(glide(500, 900, 0.14, 0.7), 0.14, 0.002, 0.05, (1.0, 0.35, 0.1))
    swish = lowpass(noise(0.08, rng), 0.3) * envelope(int(0.08 * RATE), 0.03, 0.02)
    return mix(0.18, (0.0, swish * 0.4), (0.02, pluck * 0.8))


SOUNDS = [
    ("SFX_UpgradeStart", upgrade_start), ("SFX_UpgradeComplete", upgrade_complete),
    ("SFX_CartUpgradeComplete", cart_upgrade_complete), ("SFX_DropItemInStorage", drop_in_storage),
    ("SFX_PickUpItemFromStorage", pick_up_from_storage),
]


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    for index, (name, make) in enumerate(SOUNDS):
        rng = np.random.default_rng(2500 + index)
        voice.write_ogg(voice.normalise(make(rng)), os.path.join(data, "sounds", name + ".ogg"), voice.OGG_SERIAL,
                        voice.OGG_QUALITY)


if __name__ == "__main__":
    main()
