#!/usr/bin/env python3
"""Synthesises the checkout's sounds into data/sounds as Ogg Vorbis:

  SFX_DropItemInCart            a soft wooden clunk as a good lands in the tray
  SFX_CartReady                 a bright two-note "ding-ding": the cart may go
  SFX_CartFull                  a rising major arpeggio with a bell on top
  SFX_CartFullSameColor         the arpeggio an octave up with a sparkling run
  SFX_RingUp                    the register: a key clack, the drawer and a bell
  SFX_RingUpFullCart            the register with coins pouring and a chord
  SFX_RingUpFullCartSameColor   the register, a longer coin shower and a fanfare

Every random number comes from a fixed seed and oggenc gets a fixed stream
serial, so a rerun writes the same bytes. The voices are the customer
sounds' (tools/make-customer-sounds.py). Needs numpy and oggenc
(vorbis-tools). Usage:
    tools/make-checkout-sounds.py [data folder, default data]
"""

import importlib.util
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import synth  # noqa: E402

# The customers' voices, so the checkout sounds like the same shop.
_spec = importlib.util.spec_from_file_location(
    "customer_sounds", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-customer-sounds.py"))
voice = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(voice)
envelope, tone, glide, noise, lowpass, mix, normalise = (voice.envelope, voice.tone, voice.glide, voice.noise,
                                                         voice.lowpass, voice.mix, voice.normalise)

RATE = synth.RATE
OGG_SERIAL = 20261214
OGG_QUALITY = "3"


def bell(freq, seconds, release=0.3):
    """A bell: a few inharmonic partials that die away at different rates."""
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    out = np.zeros(n)
    for ratio, amp, decay in ((1.0, 1.0, 1.0), (2.76, 0.4, 0.5), (5.4, 0.2, 0.3), (8.9, 0.08, 0.2)):
        out += amp * np.sin(2 * np.pi * freq * ratio * t) * np.exp(-t / (release * decay))
    a = int(0.002 * RATE)
    out[:a] *= np.linspace(0.0, 1.0, a)
    tail = min(n, int(0.005 * RATE))
    out[n - tail:] *= np.linspace(1.0, 0.0, tail)
    return out


def highpass(x, amount):
    return x - lowpass(x, amount)


def burst(seconds, rng, amount, release):
    return lowpass(noise(seconds, rng), amount) * envelope(int(seconds * RATE), 0.001, release)


def drop_item(rng):
    # A low knock with a short hollow body and a touch of rattle.
    knock = tone(glide(190, 120, 0.16), 0.16, 0.001, 0.05, (1.0, 0.5, 0.2))
    body = tone(340, 0.1, 0.001, 0.03, (1.0, 0.3)) * 0.4
    rattle = burst(0.05, rng, 0.35, 0.015) * 0.35
    return mix(0.2, (0.0, knock), (0.0, body), (0.01, rattle))


def cart_ready(rng):
    return mix(0.55, (0.0, bell(1319, 0.35, 0.18) * 0.8), (0.12, bell(1760, 0.42, 0.22)))


def arpeggio(root, notes, step, seconds):
    parts = []
    for i, semis in enumerate(notes):
        f = root * 2 ** (semis / 12.0)
        parts.append((i * step, tone(f, seconds, 0.003, seconds * 0.4, (1.0, 0.35, 0.12)) * 0.7))
    return parts


def cart_full(rng):
    parts = arpeggio(523.25, (0, 4, 7, 12), 0.07, 0.35)
    parts.append((0.3, bell(2093, 0.5, 0.25) * 0.6))
    return mix(0.85, *parts)


def cart_full_same_color(rng):
    parts = arpeggio(1046.5, (0, 4, 7, 12, 16), 0.06, 0.35)
    parts += [(0.32 + 0.035 * i, bell(2637 * 2 ** (i / 12.0), 0.2, 0.08) * 0.35) for i in range(0, 12, 2)]
    parts.append((0.0, tone(261.63, 0.6, 0.01, 0.25, (1.0, 0.4)) * 0.4))
    return mix(1.0, *parts)


def register(rng):
    """Key clack, the drawer sliding out and its stop."""
    clack = highpass(burst(0.03, rng, 0.8, 0.006), 0.3) * 0.8
    slide = lowpass(noise(0.16, rng), 0.15) * envelope(int(0.16 * RATE), 0.04, 0.06) * 0.5
    stop = tone(150, 0.08, 0.001, 0.02, (1.0, 0.6, 0.3)) * 0.7
    return mix(0.3, (0.0, clack), (0.05, slide), (0.2, stop))


def coins(rng, count, spread):
    parts = []
    for i in range(count):
        at = spread * i / count + rng.uniform(0.0, 0.02)
        f = rng.uniform(3200, 4800)
        parts.append((at, bell(f, 0.12, 0.04) * rng.uniform(0.15, 0.3)))
    return parts


def ring_up(rng):
    return mix(0.9, (0.0, register(rng)), (0.22, bell(2349, 0.6, 0.3)))


def ring_up_full(rng):
    chord = sum(tone(f, 0.7, 0.01, 0.3, (1.0, 0.25)) for f in (523.25, 659.25, 783.99)) * 0.3
    return mix(1.2, (0.0, register(rng)), (0.22, bell(2349, 0.6, 0.3)), (0.3, chord),
               *[(0.28 + at, s) for at, s in coins(rng, 10, 0.45)])


def ring_up_full_same_color(rng):
    fanfare = []
    for i, (semis, length) in enumerate(((0, 0.12), (4, 0.12), (7, 0.12), (12, 0.45))):
        f = 523.25 * 2 ** (semis / 12.0)
        fanfare.append((0.3 + 0.11 * i, tone(f, length + 0.2, 0.01, length, (1.0, 0.5, 0.3, 0.15)) * 0.45))
    return mix(1.5, (0.0, register(rng)), (0.22, bell(2349, 0.6, 0.3)), *fanfare,
               *[(0.28 + at, s) for at, s in coins(rng, 18, 0.8)])


SOUNDS = [
    ("SFX_DropItemInCart", drop_item), ("SFX_CartReady", cart_ready), ("SFX_CartFull", cart_full),
    ("SFX_CartFullSameColor", cart_full_same_color), ("SFX_RingUp", ring_up),
    ("SFX_RingUpFullCart", ring_up_full), ("SFX_RingUpFullCartSameColor", ring_up_full_same_color),
]


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    for index, (name, make) in enumerate(SOUNDS):
        rng = np.random.default_rng(2300 + index)
        synth.write_ogg(normalise(make(rng)), os.path.join(data, "sounds", name + ".ogg"), OGG_SERIAL, OGG_QUALITY)


if __name__ == "__main__":
    main()
