#!/usr/bin/env python3
"""Synthesises the dialog and level-result sounds into data/sounds as Ogg Vorbis:

  SFX_MiniMenuDown   a dialog drops in: a falling swish and a soft landing knock
  SFX_MiniMenuUp     a dialog slides away: a rising swish
  SFX_LevelIntro     a level opens: a bright four-note call
  SFX_LevelOutro     a level is won: a short cheerful fanfare
  SFX_LevelLose      a level is lost: a drooping three-note sigh

Every random number comes from a fixed seed and oggenc gets a fixed stream
serial, so a rerun writes the same bytes. Needs numpy and oggenc
(vorbis-tools). Usage:
    tools/make-dialog-sounds.py [data folder, default data]
"""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import synth  # noqa: E402
from synth import freq, write_ogg  # noqa: E402

RATE = synth.RATE
OGG_SERIAL = 20261227
OGG_QUALITY = "3"


def envelope(n, attack, decay, sustain, release_from, release):
    t = np.arange(n) / RATE
    env = np.where(t < attack, t / max(attack, 1e-6), sustain + (1 - sustain) * np.exp(-(t - attack) / decay))
    end = release_from / RATE
    fade = np.clip(1.0 - (t - end) / release, 0.0, 1.0)
    return env * np.where(t > end, fade, 1.0)


def tone(f, seconds, harmonics, attack, decay, sustain, release, vibrato=0.0, slide=0.0):
    held = int(seconds * RATE)
    n = held + int(release * RATE)
    t = np.arange(n) / RATE
    wobble = 1.0 + vibrato * np.sin(2 * np.pi * 5.5 * t) * np.clip((t - 0.1) / 0.2, 0, 1)
    bend = 2.0 ** (slide * np.clip(t / max(seconds, 1e-6), 0, 1) / 12.0)
    phase = 2 * np.pi * np.cumsum(f * wobble * bend) / RATE
    wave_ = sum(a * np.sin(k * phase) for k, a in harmonics)
    return wave_ * envelope(n, attack, decay, sustain, held, release)


def bell(f, seconds):
    return 0.28 * tone(f, seconds, ((1, 1.0), (2, 0.5), (3, 0.12), (5, 0.05)), 0.003, 0.18, 0.15, 0.15)


def brass(f, seconds, slide=0.0):
    return 0.24 * tone(f, seconds, ((1, 1.0), (2, 0.6), (3, 0.35), (4, 0.2), (5, 0.1)), 0.03, 0.3, 0.7, 0.12,
                       vibrato=0.006, slide=slide)


def pluck(f, seconds):
    return 0.22 * tone(f, seconds, ((1, 1.0), (2, 0.3), (3, 0.1)), 0.002, 0.09, 0.0, 0.05)


def mix(out, start, sound):
    i = int(start * RATE)
    end = min(len(out), i + len(sound))
    out[i:end] += sound[: end - i]


def swish(seconds, f_from, f_to, seed):
    """Band-passed noise whose centre glides from f_from to f_to."""
    rng = np.random.default_rng(seed)
    n = int(seconds * RATE)
    noise = rng.standard_normal(n)
    t = np.arange(n) / RATE
    centre = f_from * (f_to / f_from) ** (t / seconds)
    # A moving two-pole resonator.
    out = np.zeros(n)
    y1 = y2 = 0.0
    r = 0.985
    for i in range(n):
        c = 2 * r * np.cos(2 * np.pi * centre[i] / RATE)
        y = noise[i] + c * y1 - r * r * y2
        out[i] = y
        y2, y1 = y1, y
    out /= np.max(np.abs(out)) + 1e-9
    shape = np.sin(np.pi * np.clip(t / seconds, 0, 1)) ** 1.5
    return 0.35 * out * shape


def knock(f, seconds=0.12):
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    return 0.5 * np.sin(2 * np.pi * f * t * (1 - 0.3 * t / seconds)) * np.exp(-t * 38)


def finish(samples):
    peak = np.max(np.abs(samples))
    if peak > 0.9:
        samples = samples * (0.9 / peak)
    fade = min(len(samples), int(0.02 * RATE))
    samples[-fade:] *= np.linspace(1, 0, fade)
    return samples


def mini_menu_down():
    out = np.zeros(int(0.55 * RATE))
    mix(out, 0.0, swish(0.36, 2400, 500, 11))
    mix(out, 0.33, knock(150))
    mix(out, 0.33, 0.4 * bell(freq(79), 0.05))
    return finish(out)


def mini_menu_up():
    out = np.zeros(int(0.45 * RATE))
    mix(out, 0.0, swish(0.4, 500, 2800, 12))
    return finish(out)


def level_intro():
    out = np.zeros(int(1.6 * RATE))
    for i, m in enumerate((72, 76, 79, 84)):
        mix(out, i * 0.13, bell(freq(m), 0.12 if i < 3 else 0.6))
        mix(out, i * 0.13, 0.5 * pluck(freq(m - 12), 0.1))
    mix(out, 0.39, 0.6 * bell(freq(88), 0.5))
    return finish(out)


def level_outro():
    out = np.zeros(int(2.4 * RATE))
    notes = [(0.0, 67, 0.12), (0.15, 72, 0.12), (0.3, 76, 0.12), (0.45, 79, 0.3), (0.8, 76, 0.12), (0.95, 79, 0.9)]
    for start, m, length in notes:
        mix(out, start, brass(freq(m), length))
        mix(out, start, 0.35 * bell(freq(m + 12), length))
    for start, m in ((0.0, 48), (0.45, 55), (0.95, 48)):
        mix(out, start, 0.8 * pluck(freq(m), 0.3))
    mix(out, 0.95, 0.7 * brass(freq(72), 0.9))
    mix(out, 0.95, 0.6 * brass(freq(64), 0.9))
    return finish(out)


def level_lose():
    out = np.zeros(int(2.2 * RATE))
    mix(out, 0.0, brass(freq(67), 0.32))
    mix(out, 0.4, brass(freq(66), 0.32))
    mix(out, 0.8, brass(freq(65), 0.9, slide=-2.0))
    for start, m in ((0.0, 43), (0.4, 42), (0.8, 41)):
        mix(out, start, 0.8 * pluck(freq(m), 0.35))
    return finish(out)


SOUNDS = {
    "SFX_MiniMenuDown": mini_menu_down,
    "SFX_MiniMenuUp": mini_menu_up,
    "SFX_LevelIntro": level_intro,
    "SFX_LevelOutro": level_outro,
    "SFX_LevelLose": level_lose,
}


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    for name, make in SOUNDS.items():
        write_ogg(make(), os.path.join(data, "sounds", name + ".ogg"), OGG_SERIAL, OGG_QUALITY)


if __name__ == "__main__":
    main()
