#!/usr/bin/env python3
"""Writes the game's Flash movies of data/movies: each is a header (plain "FWS"
or zlib-compressed "CWS"), a SetBackgroundColor tag, one ShowFrame tag per
frame and the End tag. The game's movie player shows the background colour
for frame count / frame rate seconds.

The output is the same on every run. Usage:
    tools/make-movies.py [output folder, default data/movies]
"""

import os
import struct
import sys
import zlib

# name, seconds, frames per second, background colour (R, G, B), compressed
MOVIES = [
    ("IntroMovie", 4, 12, (0x1F, 0x3A, 0x5F), True),
    ("EmployeeBasicsMovie", 6, 12, (0x2E, 0x5E, 0x3A), False),
]

SCENE_WIDTH = 800
SCENE_HEIGHT = 600
TWIPS_PER_PIXEL = 20
SWF_VERSION = 6

TAG_END = 0
TAG_SHOW_FRAME = 1
TAG_SET_BACKGROUND_COLOR = 9


def signed_bits(value):
    """The bits a signed field needs for value."""
    bits = 1
    while not -(1 << (bits - 1)) <= value < (1 << (bits - 1)):
        bits += 1
    return bits


def rect(x_min, x_max, y_min, y_max):
    """A RECT record: 5 bits of field width, four signed fields, padded to a byte."""
    values = (x_min, x_max, y_min, y_max)
    width = max(signed_bits(v) for v in values)
    bits = format(width, "05b")
    for v in values:
        bits += format(v & ((1 << width) - 1), "0{}b".format(width))
    bits += "0" * (-len(bits) % 8)
    return bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))


def tag(code, body=b""):
    if len(body) < 0x3F:
        return struct.pack("<H", code << 6 | len(body)) + body
    return struct.pack("<HI", code << 6 | 0x3F, len(body)) + body


def movie(seconds, fps, colour, compressed):
    frames = seconds * fps
    body = rect(0, SCENE_WIDTH * TWIPS_PER_PIXEL, 0, SCENE_HEIGHT * TWIPS_PER_PIXEL)
    body += struct.pack("<HH", fps * 256, frames)  # the rate is 8.8 fixed point
    body += tag(TAG_SET_BACKGROUND_COLOR, bytes(colour))
    body += tag(TAG_SHOW_FRAME) * frames
    body += tag(TAG_END)
    length = 8 + len(body)
    if compressed:
        return b"CWS" + bytes([SWF_VERSION]) + struct.pack("<I", length) + zlib.compress(body, 9)
    return b"FWS" + bytes([SWF_VERSION]) + struct.pack("<I", length) + body


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "movies")
    os.makedirs(folder, exist_ok=True)
    for name, seconds, fps, colour, compressed in MOVIES:
        path = os.path.normpath(os.path.join(folder, name + ".swf"))
        with open(path, "wb") as out:
            out.write(movie(seconds, fps, colour, compressed))
        print("wrote", path)


if __name__ == "__main__":
    main()
