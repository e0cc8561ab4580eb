#!/usr/bin/env python3
"""Synthesises the sounds of the start-up screens and the main menu into
data/sounds as Ogg Vorbis:

  MUS_MenuMusic        the menu tune, a relaxed loop (bass, keys, a bell melody)
  SFX_MainMenuEnter    the jingle when the menu first opens
  SFX_ButtonRollover   a soft tick when the mouse reaches a button
  SFX_ButtonClick      the press of a button

The instruments, the score player and the Ogg writer are those of
tools/make-sounds.py, so the whole game sounds like one set. Deterministic.
Usage:
    tools/make-menu-sounds.py [data folder, default data]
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

MENU_TUNE = sounds.Tune(
    "MUS_MenuMusic", 96,
    "C Am Dm G7  C Am F G  Em Am Dm G  F G C C",
    ["E5:2 G5:2 C6:2 G5:2", "A5:3 G5:1 E5:4", "F5:2 A5:2 D5:2 F5:2", "G5:4 B4:2 D5:2",
     "E5:2 G5:2 C6:2 D6:2", "C6:3 A5:1 E5:4", "F5:2 E5:2 D5:2 C5:2", "D5:6 r:2",
     "B4:2 E5:2 G5:2 E5:2", "C5:2 E5:2 A5:4", "A5:2 F5:2 D5:2 F5:2", "G5:3 F5:1 D5:4",
     "A5:2 G5:2 F5:2 A5:2", "G5:2 F5:2 E5:2 D5:2", "C5:2 E5:2 G5:2 C6:2", "C6:4 r:4"],
    [(0, 3, 0), (3, 1, 7), (4, 3, 12), (7, 1, 7)], "pad",
    [(0, "k"), (4, "k"), (2, "s"), (6, "s")] + [(i, "h") for i in (0, 2, 4, 6)], sounds.bell, 41)


def place(length_seconds, notes, voice):
    """notes: (start seconds, midi, held seconds)."""
    out = np.zeros(int(length_seconds * RATE))
    for at, note, held in notes:
        piece = voice(sounds.freq(note), held)
        start = int(at * RATE)
        end = min(start + len(piece), len(out))
        out[start:end] += piece[:end - start]
    return out


def finish(mono, peak=0.8):
    mono = np.tanh(mono * 1.2)
    mono *= peak / np.max(np.abs(mono))
    return np.stack([mono, mono], axis=1)


def enter_jingle():
    """A rising arpeggio that lands on a bright chord: the store is open."""
    m = sounds.midi
    notes = [(0.00, m("C5"), 0.12), (0.10, m("E5"), 0.12), (0.20, m("G5"), 0.12), (0.30, m("C6"), 0.5),
             (0.30, m("E6"), 0.5), (0.30, m("G5"), 0.5)]
    melody = place(1.4, notes, sounds.bell)
    low = place(1.4, [(0.30, m("C3"), 0.5)], sounds.bass)
    return finish(melody + 0.6 * low)


def rollover():
    m = sounds.midi
    return finish(place(0.15, [(0.0, m("A6"), 0.02)], sounds.bell), peak=0.35)


def click():
    t = np.arange(int(0.12 * RATE)) / RATE
    body = np.sin(2 * np.pi * (900 * np.exp(-t / 0.02) + 300) * t) * np.exp(-t / 0.025)
    rng = np.random.default_rng(7)
    tick = rng.uniform(-1, 1, len(t)) * np.exp(-t / 0.004)
    return finish(0.8 * body + 0.3 * tick, peak=0.6)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    folder = os.path.join(data, "sounds")
    outputs = [("MUS_MenuMusic", MENU_TUNE.render()), ("SFX_MainMenuEnter", enter_jingle()),
               ("SFX_ButtonRollover", rollover()), ("SFX_ButtonClick", click())]
    for name, samples in outputs:
        path = os.path.join(folder, name + ".ogg")
        sounds.write_ogg(samples, path)
        print("wrote %s (%.1f s)" % (path, len(samples) / RATE))


if __name__ == "__main__":
    main()
