"""The sound tools' shared pieces: pitch, envelopes, simple voices, mixing and
the Ogg Vorbis writer. Every sound script imports this, so one fix reaches
every sound and a rerun still writes the same bytes (fixed seeds, fixed
stream serials)."""

import os
import subprocess
import tempfile
import wave

import numpy as np

RATE = 44100


def freq(m):
    """Frequency of MIDI note m."""
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def env(n, attack, decay):
    """A linear attack, then an exponential decay."""
    t = np.arange(n) / RATE
    return np.minimum(t / max(attack, 1e-6), 1.0) * np.exp(-t / decay)


def tone(f, seconds, harmonics=((1, 1.0), (2, 0.3), (3, 0.1)), attack=0.004, decay=0.25, glide=0.0,
         vibrato=0.0):
    """Additive tone; glide slides the pitch by that fraction over its length."""
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    fs = f * (1.0 + glide * t / max(seconds, 1e-6)) * (1.0 + vibrato * np.sin(2 * np.pi * 6.0 * t))
    phase = 2 * np.pi * np.cumsum(fs) / RATE
    w = sum(a * np.sin(k * phase) for k, a in harmonics)
    return w * env(n, attack, decay)


def bell(f, seconds, decay=0.5):
    return tone(f, seconds, ((1, 1.0), (2.76, 0.4), (5.4, 0.15), (2, 0.25)), 0.002, decay)


def noise(seconds, seed, decay):
    """A burst of white noise that dies away."""
    rng = np.random.default_rng(seed)
    n = int(seconds * RATE)
    return rng.standard_normal(n) * env(n, 0.001, decay)


def place(parts, seconds):
    """Mixes (start seconds, samples) pairs into one buffer of that length."""
    out = np.zeros(int(seconds * RATE))
    for start, samples in parts:
        i = int(start * RATE)
        j = min(len(out), i + len(samples))
        out[i:j] += samples[:j - i]
    return out


def normalise(samples, peak=0.8):
    top = np.max(np.abs(samples))
    return samples * (peak / top) if top > 0 else samples


def write_ogg(samples, path, serial, quality):
    """Writes mono (n) or stereo (n x 2) samples in [-1, 1] as Ogg Vorbis. The
    fixed stream serial keeps the file's bytes the same from run to run."""
    pcm = np.clip(np.round(samples * 32767.0), -32768, 32767).astype("<i2")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        wav_path = os.path.join(folder, "in.wav")
        with wave.open(wav_path, "wb") as out:
            out.setnchannels(pcm.shape[1] if pcm.ndim == 2 else 1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(pcm.tobytes())
        subprocess.run(["oggenc", "--quiet", "--serial", str(serial), "-q", quality, "-o", path, wav_path],
                       check=True)
