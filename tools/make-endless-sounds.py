#!/usr/bin/env python3
"""Synthesises the break room's sounds into data/sounds as Ogg Vorbis, with
the instruments and the Ogg writer of tools/make-sounds.py:

  SFX_BreakStart    the back room's door chime
  SFX_BreakOver     the call back to work

Fixed seeds and a fixed Ogg serial: a rerun writes the same bytes. Usage:
    tools/make-endless-sounds.py [data folder, default data]
"""

import importlib.util
import os
import sys

import numpy as np

_spec = importlib.util.spec_from_file_location(
    "make_sounds", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-sounds.py"))
sounds = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(sounds)

RATE = sounds.RATE
freq, midi = sounds.freq, sounds.midi


def mix(parts, seconds):
    """[(samples, start seconds, gain)] summed into a mono buffer, normalised."""
    out = np.zeros(int(seconds * RATE))
    for samples, at, gain in parts:
        start = int(at * RATE)
        end = min(start + len(samples), len(out))
        out[start:end] += gain * samples[:end - start]
    peak = np.max(np.abs(out))
    return out * (0.85 / peak) if peak > 0 else out


def chime(notes, step, voice, tail):
    parts = [(voice(freq(midi(n)), step * 1.6), i * step, 1.0) for i, n in enumerate(notes)]
    return mix(parts, len(notes) * step + tail)


def break_start():
    return chime(["E5", "C5", "G5", "C6"], 0.18, sounds.bell, 0.9)


def break_over():
    parts = [(sounds.lead(freq(midi(n)), 0.12), i * 0.13, 1.0) for i, n in enumerate(["G4", "C5", "E5", "G5"])]
    parts += [(sounds.keys(freq(midi(n)), 0.5), 0.52, 2.0) for n in ("C5", "E5", "G5", "C6")]
    return mix(parts, 1.3)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    effects = {
        "SFX_BreakStart": break_start,
        "SFX_BreakOver": break_over,
    }
    for name, make in effects.items():
        path = os.path.join(data, "sounds", name + ".ogg")
        sounds.write_ogg(make(), path)
        print("wrote " + path)


if __name__ == "__main__":
    main()
