#!/usr/bin/env python3
"""Synthesises the play screen's meter and mistake sounds into data/sounds as
Ogg Vorbis:

  SFX_GotApproval            a bright two-note chime: a new thumb
  SFX_TooManyThumbs          a softer, lower chime: a thumb over the top
  SFX_Mistake                a short falling "uh-oh" buzz
  SFX_TooManyMistakes        a longer falling buzzer: the last mistake
  SFX_ConveyerAlarm          a two-tone beep that loops without a seam
  SFX_NormalScoreAchieved    a rising fanfare: the goal
  SFX_ExpertScoreAchieved    a bigger, higher fanfare: the expert goal
  SFX_OvertimeQuotaAchieved  a till's bell and drawer: the quota
  SFX_GoalComplete           a shimmering chord that follows the above

Every random number comes from a fixed seed and oggenc gets a fixed stream
serial, so a rerun writes the same bytes. Needs numpy and oggenc
(vorbis-tools). Usage:
    tools/make-hud-sounds.py [data folder, default data]
"""

import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

RATE = 44100
OGG_SERIAL = 20261220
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


def buzz(f, seconds, glide):
    """A soft square-ish tone that slides by glide (fraction of f)."""
    harm = tuple((k, 1.0 / k) for k in (1, 3, 5, 7))
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    shape = np.minimum(t / 0.01, 1.0) * np.clip((seconds - t) / 0.05, 0.0, 1.0)
    return tone(f, seconds, harm, 0.005, 10.0, glide) * shape


def place(parts, seconds):
    """Mixes (start seconds, samples) pairs into one buffer."""
    out = np.zeros(int(seconds * RATE))
    for start, samples in parts:
        i = int(start * RATE)
        j = min(len(out), i + len(samples))
        out[i:j] += samples[:j - i]
    return out


def noise(seconds, seed, decay):
    rng = np.random.default_rng(seed)
    n = int(seconds * RATE)
    return rng.standard_normal(n) * env(n, 0.001, decay)


def normalise(samples, peak=0.8):
    top = np.max(np.abs(samples))
    return samples * (peak / top) if top > 0 else samples


def got_approval():
    return place([(0.0, bell(freq(79), 0.5, 0.25)), (0.09, bell(freq(84), 0.6, 0.3))], 0.75)


def too_many_thumbs():
    return 0.7 * place([(0.0, bell(freq(72), 0.4, 0.15)), (0.07, bell(freq(72), 0.45, 0.18))], 0.55)


def mistake():
    return place([(0.0, buzz(freq(64), 0.16, -0.03)), (0.18, buzz(freq(59), 0.26, -0.08))], 0.5)


def too_many_mistakes():
    return place([(0.0, buzz(freq(62), 0.2, 0.0)), (0.22, buzz(freq(58), 0.2, 0.0)),
                  (0.44, buzz(freq(55), 0.7, -0.12))], 1.2)


def conveyer_alarm():
    """Exactly one second: two beeps, silence at both ends, so it loops cleanly."""
    beep_a = tone(freq(81), 0.16, ((1, 1.0), (3, 0.2)), 0.005, 10.0)
    beep_b = tone(freq(76), 0.16, ((1, 1.0), (3, 0.2)), 0.005, 10.0)
    fade = np.clip(np.minimum(np.arange(len(beep_a)), len(beep_a) - np.arange(len(beep_a))) / 200.0, 0, 1)
    return 0.7 * place([(0.05, beep_a * fade), (0.30, beep_b * fade)], 1.0)


def fanfare(notes, step, tail, top):
    parts = [(i * step, tone(freq(m), step * 2.5, ((1, 1.0), (2, 0.45), (3, 0.25), (4, 0.1)), 0.006, 0.35))
             for i, m in enumerate(notes)]
    last = len(notes) * step
    parts += [(last, tone(freq(m), tail, ((1, 1.0), (2, 0.4), (3, 0.2)), 0.01, tail * 0.5)) for m in top]
    return place(parts, last + tail)


def normal_score():
    return fanfare([67, 72, 76], 0.09, 0.8, [79, 84])


def expert_score():
    return fanfare([72, 76, 79, 84, 88], 0.075, 1.0, [84, 88, 91, 96])


def overtime_quota():
    ding = bell(freq(88), 0.9, 0.35) + 0.6 * bell(freq(95), 0.9, 0.25)
    drawer = noise(0.25, 7, 0.05) * 0.25
    clunk = tone(90.0, 0.15, ((1, 1.0),), 0.002, 0.04)
    return place([(0.0, clunk * 0.6), (0.0, drawer), (0.05, ding)], 1.0)


def goal_complete():
    chord = sum(tone(freq(m), 1.4, ((1, 1.0), (2, 0.25)), 0.08, 0.6) for m in (60, 64, 67, 72))
    shimmer = sum(bell(freq(96 + k * 2), 1.2, 0.2) * 0.15 for k in range(3))
    return place([(0.0, chord), (0.05, shimmer)], 1.4)


SOUNDS = [
    ("SFX_GotApproval", got_approval),
    ("SFX_TooManyThumbs", too_many_thumbs),
    ("SFX_Mistake", mistake),
    ("SFX_TooManyMistakes", too_many_mistakes),
    ("SFX_ConveyerAlarm", conveyer_alarm),
    ("SFX_NormalScoreAchieved", normal_score),
    ("SFX_ExpertScoreAchieved", expert_score),
    ("SFX_OvertimeQuotaAchieved", overtime_quota),
    ("SFX_GoalComplete", goal_complete),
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
        peak = 0.55 if name == "SFX_ConveyerAlarm" else 0.8
        write_ogg(normalise(samples, peak), os.path.join(data, "sounds", name + ".ogg"))
        print("wrote %s (%.2f s)" % (name, len(samples) / RATE))


if __name__ == "__main__":
    main()
