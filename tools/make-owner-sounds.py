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
import subprocess
import sys
import tempfile
import wave

import numpy as np

RATE = 44100
OGG_SERIAL = 20261241
OGG_QUALITY = "3"


def freq(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def env(n, attack, decay):
    t = np.arange(n) / RATE
    return np.minimum(t / max(attack, 1e-6), 1.0) * np.exp(-t / decay)


def tone(f, seconds, harmonics=((1, 1.0), (2, 0.3), (3, 0.1)), attack=0.004, decay=0.25, glide=0.0,
         vibrato=0.0):
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    fs = f * (1.0 + glide * t / max(seconds, 1e-6)) * (1.0 + vibrato * np.sin(2 * np.pi * 6.0 * t))
    phase = 2 * np.pi * np.cumsum(fs) / RATE
    w = sum(a * np.sin(k * phase) for k, a in harmonics)
    return w * env(n, attack, decay)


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
        write_ogg(normalise(samples, 0.8), os.path.join(data, "sounds", name + ".ogg"))
        print("wrote %s (%.2f s)" % (name, len(samples) / RATE))


if __name__ == "__main__":
    main()
