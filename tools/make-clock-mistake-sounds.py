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
import subprocess
import sys
import tempfile
import wave

import numpy as np

RATE = 44100
OGG_SERIAL = 20261224
OGG_QUALITY = "3"


def freq(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def env(n, attack, decay):
    t = np.arange(n) / RATE
    return np.minimum(t / max(attack, 1e-6), 1.0) * np.exp(-t / decay)


def tone(f, seconds, harmonics=((1, 1.0), (2, 0.3), (3, 0.1)), attack=0.004, decay=0.25, glide=0.0):
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    fs = f * (1.0 + glide * t / max(seconds, 1e-6))
    phase = 2 * np.pi * np.cumsum(fs) / RATE
    w = sum(a * np.sin(k * phase) for k, a in harmonics)
    return w * env(n, attack, decay)


def bell(f, seconds, decay=0.5):
    return tone(f, seconds, ((1, 1.0), (2.76, 0.4), (5.4, 0.15), (2, 0.25)), 0.002, decay)


def noise(seconds, seed, decay):
    rng = np.random.default_rng(seed)
    n = int(seconds * RATE)
    return rng.standard_normal(n) * env(n, 0.001, decay)


def place(parts, seconds):
    out = np.zeros(int(seconds * RATE))
    for start, samples in parts:
        i = int(start * RATE)
        j = min(len(out), i + len(samples))
        out[i:j] += samples[:j - i]
    return out


def normalise(samples, peak=0.8):
    top = np.max(np.abs(samples))
    return samples * (peak / top) if top > 0 else samples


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


def write_ogg(samples, path):
    pcm = np.clip(np.round(samples * 32767.0), -32768, 32767).astype("<i2")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        wav_path = os.path.join(folder, "in.wav")
        with wave.open(wav_path, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(pcm.tobytes())
        subprocess.run(["oggenc", "--quiet", "--serial", str(OGG_SERIAL), "-q", OGG_QUALITY, "-o", path,
                        wav_path], check=True)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    for name, make in SOUNDS:
        samples = make()
        write_ogg(normalise(samples, 0.7 if name == "SFX_ClockTick" else 0.8),
                  os.path.join(data, "sounds", name + ".ogg"))
        print("wrote %s (%.2f s)" % (name, len(samples) / RATE))


if __name__ == "__main__":
    main()
