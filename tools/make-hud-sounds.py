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
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import synth  # noqa: E402
from synth import bell, freq, noise, normalise, place, tone, write_ogg  # noqa: E402

RATE = synth.RATE
OGG_SERIAL = 20261220
OGG_QUALITY = "3"


def buzz(f, seconds, glide):
    """A soft square-ish tone that slides by glide (fraction of f)."""
    harm = tuple((k, 1.0 / k) for k in (1, 3, 5, 7))
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    shape = np.minimum(t / 0.01, 1.0) * np.clip((seconds - t) / 0.05, 0.0, 1.0)
    return tone(f, seconds, harm, 0.005, 10.0, glide) * shape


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


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    for name, make in SOUNDS:
        samples = make()
        peak = 0.55 if name == "SFX_ConveyerAlarm" else 0.8
        write_ogg(normalise(samples, peak), os.path.join(data, "sounds", name + ".ogg"), OGG_SERIAL, OGG_QUALITY)
        print("wrote %s (%.2f s)" % (name, len(samples) / RATE))


if __name__ == "__main__":
    main()
