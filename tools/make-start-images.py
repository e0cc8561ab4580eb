#!/usr/bin/env python3
"""Draws the start-up images of data/images: the custom cursor "CursorArrow"
and the window icon "WindowIcon<size>" (64, 48, 32 and 16 pixels).

Everything is drawn from shapes in this file and written as RGBA PNG with
zlib; the output is the same on every run. Usage:
    tools/make-start-images.py [output folder, default data/images]
"""

import os
import struct
import sys
import zlib


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples, top row first."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
           chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(png)


def inside_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


# The arrow's outline in pixels; its point (the hot spot) is at (0, 0).
ARROW = [(0, 0), (0, 21), (5, 16.5), (8.5, 24.5), (11.5, 23.2), (8, 15.2), (14.5, 15.2)]


def cursor_arrow(size=32):
    def covered(px, py):
        return inside_polygon(px + 0.5, py + 0.5, ARROW)

    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            if not covered(x, y):
                row.append((0, 0, 0, 0))
                continue
            edge = any(not covered(x + dx, y + dy) or x + dx < 0 or y + dy < 0
                       for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)))
            row.append((16, 16, 24, 255) if edge else (255, 255, 255, 255))
        pixels.append(row)
    return pixels


def icon(size):
    """A rounded tile with a shopping cart, drawn in a 64-unit square and
    sampled 4 x 4 times per pixel."""
    scale = 64.0 / size
    samples = 4

    def rounded_square(x, y):
        r = 12.0
        cx = min(max(x, r + 2), 62 - r)
        cy = min(max(y, r + 2), 62 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and 2 <= x <= 62 and 2 <= y <= 62

    def basket(x, y):
        # A trapezoid wider at the top.
        if not 20 <= y <= 38:
            return False
        t = (y - 20) / 18.0
        return 14 + 4 * t <= x <= 52 - 4 * t

    def handle(x, y):
        return (8 <= x <= 16 and 14 <= y <= 18) or (14 <= x <= 18 and 14 <= y <= 24)

    def wheel(x, y):
        return (x - 24) ** 2 + (y - 46) ** 2 <= 16 or (x - 44) ** 2 + (y - 46) ** 2 <= 16

    def color_at(x, y):
        if not rounded_square(x, y):
            return None
        if basket(x, y) or handle(x, y) or wheel(x, y):
            # Basket slats: darker lines across the white basket.
            if basket(x, y) and int(y) % 6 == 2:
                return (200, 214, 220)
            return (255, 255, 255)
        shade = y / 64.0
        return (int(32 + 20 * shade), int(150 - 50 * shade), int(140 - 40 * shade))

    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = a = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * scale
                    y = (py + (sy + 0.5) / samples) * scale
                    c = color_at(x, y)
                    if c:
                        r += c[0]
                        g += c[1]
                        b += c[2]
                        a += 1
            if a:
                row.append((r // a, g // a, b // a, 255 * a // (samples * samples)))
            else:
                row.append((0, 0, 0, 0))
        pixels.append(row)
    return pixels


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "images")
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "CursorArrow.png"), 32, 32, cursor_arrow())
    for size in (64, 48, 32, 16):
        write_png(os.path.join(folder, "WindowIcon%d.png" % size), size, size, icon(size))


if __name__ == "__main__":
    main()
