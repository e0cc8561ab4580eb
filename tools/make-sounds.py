#!/usr/bin/env python3
"""Synthesises the game's sounds and music into data/sounds as Ogg Vorbis.

Music: "MUS_Game_Theme_<k>", looping play-screen tunes. Each is written from a
small score below (chords per bar, a melody, a bass pattern, a drum pattern),
played by simple instruments made of sines and shaped noise, and folded so
that the ringing tail of the last bar continues into the first one: the file
loops without a seam.

Every random number comes from a fixed seed and oggenc gets a fixed stream
serial, so a rerun writes the same bytes. Needs numpy and oggenc
(vorbis-tools). Usage:
    tools/make-sounds.py [data folder, default data]
"""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import synth  # noqa: E402
from synth import freq  # noqa: E402

RATE = synth.RATE
OGG_SERIAL = 20260101
OGG_QUALITY = "2"

NOTE_NAMES = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
              "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}


def midi(name):
    """"C5" -> 72."""
    pitch, octave = name[:-1], int(name[-1])
    return 12 * (octave + 1) + NOTE_NAMES[pitch]


CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10)}


def chord(name):
    """"Am" -> (root midi in octave 3, intervals)."""
    root = name[:2] if len(name) > 1 and name[1] in "#b" else name[:1]
    return 48 + NOTE_NAMES[root], CHORD_SHAPES[name[len(root):]]


# ------------------------------------------------------------ voices --

def envelope(n, attack, decay, sustain, release_from, release):
    """Attack-decay-sustain envelope of n samples whose release starts at
    sample release_from."""
    t = np.arange(n) / RATE
    env = np.where(t < attack, t / max(attack, 1e-6), sustain + (1 - sustain) * np.exp(-(t - attack) / decay))
    end = release_from / RATE
    fade = np.clip(1.0 - (t - end) / release, 0.0, 1.0)
    return env * np.where(t > end, fade, 1.0)


def tone(f, seconds, harmonics, attack, decay, sustain, release, vibrato=0.0):
    held = int(seconds * RATE)
    n = held + int(release * RATE)
    t = np.arange(n) / RATE
    wobble = 1.0 + vibrato * np.sin(2 * np.pi * 5.5 * t) * np.clip((t - 0.12) / 0.2, 0, 1)
    phase = 2 * np.pi * np.cumsum(f * wobble) / RATE
    wave_ = sum(a * np.sin(k * phase) for k, a in harmonics)
    return wave_ * envelope(n, attack, decay, sustain, held, release)


def lead(f, seconds):
    return 0.30 * tone(f, seconds, ((1, 1.0), (2, 0.35), (3, 0.18), (4, 0.06)), 0.008, 0.25, 0.45, 0.08,
                       vibrato=0.004)


def bell(f, seconds):
    return 0.26 * tone(f, seconds, ((1, 1.0), (2, 0.5), (3, 0.12), (5, 0.05)), 0.003, 0.18, 0.15, 0.12)


def bass(f, seconds):
    return 0.42 * tone(f, seconds, ((1, 1.0), (2, 0.45), (3, 0.22), (4, 0.10), (5, 0.05)), 0.005, 0.18,
                       0.55, 0.05)


def keys(f, seconds):
    return 0.09 * tone(f, seconds, ((1, 1.0), (2, 0.3), (3, 0.08)), 0.006, 0.12, 0.30, 0.06)


def pad(f, seconds):
    return 0.055 * tone(f, seconds, ((1, 1.0), (2, 0.2), (3, 0.1)), 0.25, 1.0, 0.8, 0.35, vibrato=0.002)


class Drums:
    def __init__(self, seed):
        rng = np.random.default_rng(seed)
        self.noise = rng.uniform(-1.0, 1.0, RATE)

    def kick(self):
        n = int(0.35 * RATE)
        t = np.arange(n) / RATE
        f = 48 + 110 * np.exp(-t / 0.035)
        return 0.75 * np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t / 0.12)

    def snare(self):
        n = int(0.25 * RATE)
        t = np.arange(n) / RATE
        hiss = np.diff(self.noise[:n + 1]) * 0.5
        body = np.sin(2 * np.pi * 190 * t) * np.exp(-t / 0.04)
        return 0.28 * (hiss * np.exp(-t / 0.07) + 0.6 * body)

    def hat(self, open_=False):
        n = int((0.25 if open_ else 0.06) * RATE)
        t = np.arange(n) / RATE
        hiss = np.diff(self.noise[5000:5000 + n + 1])
        return 0.07 * hiss * np.exp(-t / (0.09 if open_ else 0.015))


# ------------------------------------------------------------- score --

def parse_line(text):
    """"E5:2 G5:2 r:4" -> [(midi or None, eighths)]."""
    out = []
    for token in text.split():
        name, length = token.split(":")
        out.append((None if name == "r" else midi(name), float(length)))
    return out


class Tune:
    def __init__(self, name, bpm, chords, melody, bass_pattern, comp, drums, lead_voice, seed):
        self.name = name
        self.bpm = bpm
        self.chords = chords.split()
        self.melody = [parse_line(bar) for bar in melody]
        self.bass_pattern = bass_pattern  # [(eighth, length, step)] step: semitones from the root, "3" the chord's third
        self.comp = comp                  # "offbeat", "pad" or "stabs"
        self.drums = drums                # [(eighth, "k"/"s"/"h"/"o")] per bar
        self.lead_voice = lead_voice
        self.seed = seed
        assert len(self.chords) == len(self.melody)
        for k, bar in enumerate(self.melody):
            assert sum(length for _, length in bar) == 8, (name, k)

    def render(self):
        eighth = 60.0 / self.bpm / 2.0
        bars = len(self.chords)
        loop = int(round(bars * 8 * eighth * RATE))
        tail = 2 * RATE
        left = np.zeros(loop + tail)
        right = np.zeros(loop + tail)

        def put(samples, at_seconds, pan=0.0):
            start = int(round(at_seconds * RATE))
            end = min(start + len(samples), len(left))
            piece = samples[:end - start]
            left[start:end] += piece * (1.0 - pan) * 0.5 * 2 ** 0.5
            right[start:end] += piece * (1.0 + pan) * 0.5 * 2 ** 0.5

        drums = Drums(self.seed)
        kit = {"k": (drums.kick(), 0.0), "s": (drums.snare(), -0.1), "h": (drums.hat(), 0.3),
               "o": (drums.hat(True), 0.3)}
        for bar in range(bars):
            bar_start = bar * 8 * eighth
            root, shape = chord(self.chords[bar])
            # Melody.
            position = 0.0
            for note, length in self.melody[bar]:
                if note is not None:
                    put(self.lead_voice(freq(note), length * eighth * 0.92), bar_start + position * eighth, 0.15)
                position += length
            # Bass, an octave under the chord's root.
            for at, length, step in self.bass_pattern:
                step = shape[1] if step == "3" else step
                put(bass(freq(root - 12 + step), length * eighth * 0.85), bar_start + at * eighth)
            # Accompaniment.
            voicing = [root + 12 + i for i in shape[:3]]
            if self.comp == "pad":
                for m in voicing:
                    put(pad(freq(m), 8 * eighth * 0.95), bar_start, -0.3)
            else:
                hits = (1, 3, 5, 7) if self.comp == "offbeat" else (0, 3, 6)
                for at in hits:
                    for m in voicing:
                        put(keys(freq(m), eighth * (0.8 if self.comp == "offbeat" else 1.4)),
                            bar_start + at * eighth, -0.35)
            for at, kind in self.drums:
                sample, pan = kit[kind]
                put(sample, bar_start + at * eighth, pan)
        # Fold the tail over the start: the loop point is seamless.
        left[:tail] += left[loop:]
        right[:tail] += right[loop:]
        stereo = np.stack([left[:loop], right[:loop]], axis=1)
        # A soft limiter keeps the peaks round, then a fixed headroom.
        stereo = np.tanh(stereo * 1.1)
        stereo *= 0.89 / np.max(np.abs(stereo))
        return stereo


STRAIGHT = [(0, "k"), (4, "k"), (2, "s"), (6, "s")] + [(i, "h") for i in range(8)]
RELAXED = [(0, "k"), (5, "k"), (2, "s"), (6, "s")] + [(i, "h") for i in (0, 2, 4, 6)] + [(7, "h")]
DRIVING = [(0, "k"), (2, "k"), (4, "k"), (6, "k"), (2, "s"), (6, "s")] + \
    [(i, "h") for i in (0, 2, 4, 6)] + [(i, "o") for i in (1, 3, 5, 7)]

TUNES = [
    Tune("MUS_Game_Theme_0", 120,
         "C Am F G  F G Em Am  C Am F G  F G C C",
         ["E5:2 G5:2 E5:1 D5:1 C5:2", "A4:2 C5:2 E5:3 r:1", "F5:2 E5:1 D5:1 C5:2 A4:2", "B4:2 D5:2 G5:4",
          "A5:3 G5:1 F5:2 E5:2", "D5:2 E5:1 F5:1 G5:4", "E5:2 G5:2 B5:2 G5:2", "A5:4 r:2 E5:2",
          "E5:2 G5:2 E5:1 D5:1 C5:2", "A4:2 C5:2 E5:3 r:1", "F5:2 E5:1 D5:1 C5:2 A4:2", "B4:2 D5:2 G5:4",
          "A5:2 G5:2 F5:2 A5:2", "G5:2 F5:1 E5:1 D5:2 B4:2", "C5:2 E5:2 G5:2 E5:2", "C5:4 r:2 D5:2"],
         [(0, 2, 0), (2, 1, 0), (3, 1, 7), (4, 2, 12), (6, 2, 7)], "offbeat", STRAIGHT, lead, 11),
    Tune("MUS_Game_Theme_1", 104,
         "F Dm Gm C7  F Dm Bb C  Bb C Am Dm  Gm C7 F F",
         ["C5:3 A4:1 F4:2 A4:2", "D5:3 C5:1 A4:4", "Bb4:2 D5:2 G5:2 F5:1 D5:1", "E5:4 C5:4",
          "C5:3 A4:1 F4:2 A4:2", "D5:3 E5:1 F5:4", "D5:2 F5:2 Bb5:2 A5:1 G5:1", "G5:6 r:2",
          "F5:2 D5:2 Bb4:2 D5:2", "E5:2 G5:2 C6:4", "C6:2 A5:2 E5:2 C5:2", "D5:6 F5:2",
          "G5:2 F5:2 D5:2 Bb4:2", "C5:2 E5:2 G5:2 Bb5:2", "A5:3 G5:1 F5:4", "r:4 A4:2 Bb4:2"],
         [(0, 2, 0), (2, 2, "3"), (4, 2, 7), (6, 2, 12)], "pad", RELAXED, bell, 23),
    Tune("MUS_Game_Theme_2", 138,
         "G D Em C  G D C D  Em C G D  C D G G",
         ["D5:1 D5:1 G5:2 B5:2 A5:1 G5:1", "F#5:2 A5:2 D5:4", "E5:1 E5:1 G5:2 B5:2 A5:1 G5:1",
          "E5:2 G5:2 C5:4", "D5:1 D5:1 G5:2 B5:2 D6:2", "C6:2 B5:1 A5:1 F#5:4", "G5:2 E5:2 C5:2 E5:2",
          "D5:4 F#5:2 A5:2", "B5:3 A5:1 G5:2 E5:2", "G5:3 E5:1 C5:4", "D5:2 G5:2 B5:2 G5:2",
          "A5:4 F#5:4", "E5:2 G5:2 C6:2 B5:2", "A5:2 F#5:2 D5:2 A5:2", "G5:4 B5:2 D6:2", "G5:4 r:4"],
         [(i, 1, (0, 0, 12, 0, 7, 0, 12, 7)[i]) for i in range(8)], "stabs", DRIVING, lead, 37),
    # A bright, bouncy tune in D and a warm one in A minor with sevenths, so
    # that the stores' long shifts hear five tunes, not three.
    Tune("MUS_Game_Theme_3", 112,
         "D Bm G A  D Bm Em A  G A F#m Bm  G A D D",
         ["F#5:2 A5:2 D6:2 A5:2", "B5:3 A5:1 F#5:4", "G5:2 B5:2 D6:3 B5:1", "A5:2 E5:2 C#5:4",
          "D5:2 F#5:2 A5:2 F#5:2", "D6:3 C#6:1 B5:4", "G5:2 E5:2 B4:2 E5:2", "C#5:4 E5:2 A5:2",
          "B5:2 A5:2 G5:2 D5:2", "C#5:2 E5:2 A5:4", "A5:2 F#5:2 C#5:2 F#5:2", "D5:6 F#5:2",
          "G5:2 B5:2 D6:2 B5:2", "A5:3 G5:1 E5:2 C#5:2", "D5:4 F#5:2 A5:2", "D6:4 r:4"],
         [(0, 3, 0), (3, 1, 7), (4, 2, 0), (6, 2, "3")], "offbeat", RELAXED, bell, 41),
    Tune("MUS_Game_Theme_4", 96,
         "Am7 Dm7 G7 C  F Dm7 E7 Am  Am7 Dm7 G7 C  F E7 Am Am",
         ["E5:3 C5:1 A4:2 C5:2", "F5:3 E5:1 D5:2 A4:2", "B4:2 D5:2 F5:2 G5:2", "E5:6 r:2",
          "A5:3 G5:1 F5:2 C5:2", "D5:2 F5:2 A5:2 C6:2", "B5:3 G#5:1 E5:2 D5:2", "C5:4 B4:2 A4:2",
          "A4:2 C5:2 E5:2 G5:2", "F5:3 E5:1 D5:4", "D5:2 G5:2 B5:2 G5:2", "C6:4 G5:2 E5:2",
          "F5:2 A5:2 C6:2 A5:2", "G#5:3 B5:1 E5:4", "A5:3 G5:1 E5:2 C5:2", "A4:4 r:4"],
         [(0, 2, 0), (2, 2, 7), (4, 2, 12), (6, 2, "3")], "pad", STRAIGHT, lead, 53),
]


# ------------------------------------------------------------ output --

def write_ogg(samples, path):
    synth.write_ogg(samples, path, OGG_SERIAL, OGG_QUALITY)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    for tune in TUNES:
        path = os.path.join(data, "sounds", tune.name + ".ogg")
        samples = tune.render()
        write_ogg(samples, path)
        print("wrote %s (%.1f s)" % (path, len(samples) / RATE))


if __name__ == "__main__":
    main()
