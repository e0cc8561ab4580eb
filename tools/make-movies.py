#!/usr/bin/env python3
"""Writes the game's movies (data/movies/*.swf) with a small SWF writer of its
own: pictures drawn with pycairo (DefineBitsLossless2 under a bitmap-filled
rectangle), vector shapes (solid and gradient rectangles, circles of curved
edges), keyframed tweens expanded into PlaceObject2 moves, edit texts bound to
"_root", and music synthesised with numpy under each movie (DefineSound,
uncompressed 16-bit PCM). Every movie ends with a Stop on its last frame.

The colours are the palette of the game's art (goods, outlines, panels and the
department themes). The output is the same on every run. Needs python3-cairo
and python3-numpy (Debian's python: run it as /usr/bin/python3 when another
python comes first on the path). Usage:
    tools/make-movies.py [output folder, default data/movies]
    tools/make-movies.py --fuzz-seeds fuzz/corpus/fuzz_swf_movie
"""

import math
import os
import struct
import sys
import zlib

import cairo
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import characters  # noqa: E402

WIDTH, HEIGHT = 800, 600
TWIPS = 20
FPS = 20
SWF_VERSION = 8
SOUND_RATE = 11025  # rate code 1

# The palette.
BLUE, RED, GREEN, YELLOW, PURPLE = "#3A7BD5", "#E0413A", "#3DB04B", "#F2C12E", "#8E5CC7"
OUTLINE, CREAM, TEXT, ACCENT = "#3B2A20", "#FFF6E5", "#2B2B2B", "#F28C28"
DEPARTMENTS = {
    "Fashion": ("#E86AA8", CREAM),
    "Toys": ("#5BC0EB", "#FFE066"),
    "Housewares": ("#2A9D8F", "#EBD9B4"),
    "Garden": ("#6AB04C", "#D9824B"),
    "Luxury": ("#4B2E83", "#D4AF37"),
}


def rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def argb(colour, alpha=255):
    r, g, b = (round(c * 255) for c in rgb(colour))
    return alpha << 24 | r << 16 | g << 8 | b


# ---------------------------------------------------------------- SWF records

class Bits:
    def __init__(self):
        self.bits = []

    def put(self, value, count):
        for i in range(count - 1, -1, -1):
            self.bits.append((value >> i) & 1)

    def put_signed(self, value, count):
        self.put(value & ((1 << count) - 1), count)

    def bytes(self):
        bits = self.bits + [0] * (-len(self.bits) % 8)
        return bytes(int("".join(map(str, bits[i:i + 8])), 2) for i in range(0, len(bits), 8))


def signed_bits(*values):
    bits = 1
    while not all(-(1 << (bits - 1)) <= v < (1 << (bits - 1)) for v in values):
        bits += 1
    return bits


def rect(x0, x1, y0, y1):
    b = Bits()
    n = signed_bits(x0, x1, y0, y1)
    b.put(n, 5)
    for v in (x0, x1, y0, y1):
        b.put_signed(v, n)
    return b.bytes()


def matrix(a=1.0, b=0.0, c=0.0, d=1.0, tx=0, ty=0):
    bits = Bits()
    fixed = [round(v * 65536) for v in (a, d, b, c)]
    if (a, d) != (1.0, 1.0):
        n = signed_bits(fixed[0], fixed[1])
        bits.put(1, 1)
        bits.put(n, 5)
        bits.put_signed(fixed[0], n)
        bits.put_signed(fixed[1], n)
    else:
        bits.put(0, 1)
    if (b, c) != (0.0, 0.0):
        n = signed_bits(fixed[2], fixed[3])
        bits.put(1, 1)
        bits.put(n, 5)
        bits.put_signed(fixed[2], n)
        bits.put_signed(fixed[3], n)
    else:
        bits.put(0, 1)
    tx, ty = round(tx), round(ty)
    n = signed_bits(tx, ty)
    bits.put(n, 5)
    bits.put_signed(tx, n)
    bits.put_signed(ty, n)
    return bits.bytes()


def alpha_transform(alpha):
    """CXFORMWITHALPHA multiplying alpha by alpha (0..1)."""
    b = Bits()
    b.put(0, 1)
    b.put(1, 1)
    b.put(10, 4)
    for v in (256, 256, 256, round(alpha * 256)):
        b.put_signed(v, 10)
    return b.bytes()


def rgba(colour, alpha=255):
    return bytes(round(c * 255) for c in rgb(colour)) + bytes([alpha])


def tag(code, body=b""):
    if len(body) < 0x3F:
        return struct.pack("<H", code << 6 | len(body)) + body
    return struct.pack("<HI", code << 6 | 0x3F, len(body)) + body


def shape_records(fill_bits, line_bits, start, edges, fill1=1, line=0):
    """A style change to start with fill 1 (and a line), then edges: ("L", dx,
    dy) or ("Q", cdx, cdy, adx, ady) in twips, then the end record."""
    b = Bits()
    b.put(fill_bits, 4)
    b.put(line_bits, 4)
    b.put(0, 1)
    b.put(0b00101 | (0b01000 if line else 0), 5)
    n = signed_bits(*start)
    b.put(n, 5)
    b.put_signed(start[0], n)
    b.put_signed(start[1], n)
    b.put(fill1, fill_bits)
    if line:
        b.put(line, line_bits)
    for edge in edges:
        if edge[0] == "L":
            dx, dy = round(edge[1]), round(edge[2])
            n = max(signed_bits(dx, dy), 2)
            b.put(1, 1)
            b.put(1, 1)
            b.put(n - 2, 4)
            b.put(1, 1)
            b.put_signed(dx, n)
            b.put_signed(dy, n)
        else:
            values = [round(v) for v in edge[1:]]
            n = max(signed_bits(*values), 2)
            b.put(1, 1)
            b.put(0, 1)
            b.put(n - 2, 4)
            for v in values:
                b.put_signed(v, n)
    b.put(0, 6)
    return b.bytes()


def rect_edges(w, h):
    return [("L", w, 0), ("L", 0, h), ("L", -w, 0), ("L", 0, -h)]


def circle_edges(r):
    """Eight quadratic arcs, clockwise on the screen, from (r, 0)."""
    edges = []
    step = math.pi / 4
    k = r / math.cos(step / 2)
    x, y = r, 0.0
    for i in range(8):
        mid = step * (i + 0.5)
        end = step * (i + 1)
        cx, cy = k * math.cos(mid), k * math.sin(mid)
        ex, ey = r * math.cos(end), r * math.sin(end)
        cdx, cdy = round(cx - x), round(cy - y)
        adx, ady = round(ex - cx), round(ey - cy)
        edges.append(("Q", cdx, cdy, adx, ady))
        x, y = x + cdx + adx, y + cdy + ady
    return edges


# ---------------------------------------------------------------- the movie

class MovieWriter:
    """Characters, then objects with keyframed tracks, then the frames."""

    def __init__(self, seconds, background):
        self.frames = round(seconds * FPS)
        self.background = background
        self.definitions = []
        self.next_id = 1
        self.tracks = []  # (depth, character, keys, start, end)
        self.sounds = []  # (frame, sound id)
        self.next_depth = 1

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    # Characters -------------------------------------------------------

    def picture(self, surface):
        """A picture drawn with cairo, centred on its object's position."""
        w, h = surface.get_width(), surface.get_height()
        surface.flush()
        data = np.frombuffer(surface.get_data(), dtype=np.uint8).reshape(h, surface.get_stride())
        pixels = data[:, :w * 4].reshape(h, w, 4)
        argb_bytes = pixels[:, :, [3, 2, 1, 0]].tobytes()  # cairo: B G R A in memory
        bitmap = self.new_id()
        self.definitions.append(tag(36, struct.pack("<HBHH", bitmap, 5, w, h) + zlib.compress(argb_bytes, 9)))
        shape = self.new_id()
        x0, y0 = -w * TWIPS // 2, -h * TWIPS // 2
        fill = b"\x41" + struct.pack("<H", bitmap) + matrix(TWIPS, 0, 0, TWIPS, x0, y0)
        body = struct.pack("<H", shape) + rect(x0, x0 + w * TWIPS, y0, y0 + h * TWIPS)
        body += b"\x01" + fill + b"\x00"
        body += shape_records(1, 0, (x0, y0), rect_edges(w * TWIPS, h * TWIPS))
        self.definitions.append(tag(32, body))
        return shape

    def box(self, w, h, colour, alpha=255, top=None, outline=None):
        """A vector rectangle centred on its position: a solid fill, or a
        vertical gradient from top to colour; an optional 2-pixel outline."""
        shape = self.new_id()
        W, H = w * TWIPS, h * TWIPS
        if top:
            # The gradient square (32768 twips) turned upright and scaled to the box.
            s = H / 32768.0
            fill = b"\x10" + matrix(0, s, -s, 0, 0, 0) + b"\x02" + b"\x00" + rgba(top, alpha) + b"\xff" + \
                rgba(colour, alpha)
        else:
            fill = b"\x00" + rgba(colour, alpha)
        lines = b"\x00"
        if outline:
            lines = b"\x01" + struct.pack("<H", 2 * TWIPS) + rgba(outline)
        body = struct.pack("<H", shape) + rect(-W // 2 - 40, W // 2 + 40, -H // 2 - 40, H // 2 + 40)
        body += b"\x01" + fill + lines
        body += shape_records(1, 1 if outline else 0, (-W // 2, -H // 2), rect_edges(W, H), 1, 1 if outline else 0)
        self.definitions.append(tag(32, body))
        return shape

    def disc(self, radius, colour, centre_colour=None):
        """A circle of curved edges: solid, or a radial gradient from centre_colour."""
        shape = self.new_id()
        R = radius * TWIPS
        if centre_colour:
            s = 2 * R / 32768.0
            fill = b"\x12" + matrix(s, 0, 0, s) + b"\x02" + b"\x00" + rgba(centre_colour) + b"\xff" + rgba(colour)
        else:
            fill = b"\x00" + rgba(colour)
        body = struct.pack("<H", shape) + rect(-R - 20, R + 20, -R - 20, R + 20)
        body += b"\x01" + fill + b"\x00"
        body += shape_records(1, 0, (R, 0), circle_edges(R))
        self.definitions.append(tag(32, body))
        return shape

    def root_text(self, w, h, size, colour, align=2):
        """An edit text bound to "_root", centred on its position."""
        text = self.new_id()
        W, H = w * TWIPS, h * TWIPS
        body = struct.pack("<H", text) + rect(-W // 2, W // 2, -H // 2, H // 2)
        body += bytes([0x04 | 0x01 | 0x08, 0x20 | 0x10])  # colour, font, read-only; layout, no select
        body += struct.pack("<HH", 1, size * TWIPS) + rgba(colour)
        body += struct.pack("<BHHHh", align, 0, 0, 0, 0)
        body += b"_root\x00"
        self.definitions.append(tag(37, body))
        return text

    def sound(self, samples, at_frame=0):
        sound = self.new_id()
        pcm = np.clip(samples * 32767, -32767, 32767).astype("<i2").tobytes()
        head = 3 << 4 | 1 << 2 | 1 << 1  # little-endian PCM, 11 kHz, 16-bit, mono
        self.definitions.append(tag(14, struct.pack("<HBI", sound, head, len(samples)) + pcm))
        self.sounds.append((at_frame, sound))

    # Objects ----------------------------------------------------------

    def show(self, character, keys, start=None, end=None):
        """Places character on a depth of its own (later calls draw on top).
        keys: [(seconds, x, y, scale, degrees, alpha)] with linear tweens,
        eased when a key's tuple carries a seventh item "ease". Shown from
        start (default the first key) until end (default: to the end)."""
        depth = self.next_depth
        self.next_depth += 1
        keys = sorted(keys, key=lambda k: k[0])
        first = round((keys[0][0] if start is None else start) * FPS)
        last = self.frames - 1 if end is None else min(self.frames - 1, round(end * FPS))
        self.tracks.append((depth, character, keys, first, last))
        return depth

    @staticmethod
    def state(keys, t):
        if t <= keys[0][0]:
            return keys[0][1:6]
        for a, b in zip(keys, keys[1:]):
            if a[0] <= t <= b[0]:
                f = (t - a[0]) / (b[0] - a[0]) if b[0] > a[0] else 1.0
                if len(b) > 6 and b[6] == "ease":
                    f = f * f * (3 - 2 * f)
                return tuple(av + (bv - av) * f for av, bv in zip(a[1:6], b[1:6]))
        return keys[-1][1:6]

    def write(self, path, stop=True, compressed=True, extra=b""):
        frames = [[] for _ in range(self.frames)]
        for frame, sound in self.sounds:
            frames[frame].append(tag(15, struct.pack("<HB", sound, 0)))
        for depth, character, keys, first, last in self.tracks:
            previous = None
            for f in range(first, last + 1):
                x, y, scale, degrees, alpha = self.state(keys, f / FPS)
                r = math.radians(degrees)
                m = matrix(scale * math.cos(r), scale * math.sin(r), -scale * math.sin(r), scale * math.cos(r),
                           x * TWIPS, y * TWIPS)
                cx = alpha_transform(alpha) if alpha < 0.999 else alpha_transform(1.0)
                current = (m, cx)
                if f == first:
                    frames[f].append(tag(26, bytes([0x02 | 0x04 | 0x08]) + struct.pack("<HH", depth, character) + m +
                                         cx))
                elif current != previous:
                    frames[f].append(tag(26, bytes([0x01 | 0x04 | 0x08]) + struct.pack("<H", depth) + m + cx))
                previous = current
            if last + 1 < self.frames:
                frames[last + 1].append(tag(28, struct.pack("<H", depth)))
        if stop:
            frames[-1].append(tag(12, b"\x07\x00"))

        body = rect(0, WIDTH * TWIPS, 0, HEIGHT * TWIPS) + struct.pack("<HH", FPS * 256, self.frames)
        body += tag(9, bytes(round(c * 255) for c in rgb(self.background)))
        body += b"".join(self.definitions) + extra
        for frame in frames:
            body += b"".join(frame) + tag(1)
        body += tag(0)
        length = 8 + len(body)
        with open(path, "wb") as out:
            if compressed:
                out.write(b"CWS" + bytes([SWF_VERSION]) + struct.pack("<I", length) + zlib.compress(body, 9))
            else:
                out.write(b"FWS" + bytes([SWF_VERSION]) + struct.pack("<I", length) + body)


# ---------------------------------------------------------------- drawing

def surface(w, h):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    return s, cairo.Context(s)


def rounded(cr, x, y, w, h, r):
    cr.new_sub_path()
    cr.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    cr.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    cr.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    cr.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    cr.close_path()


def fill_outlined(cr, colour, outline=OUTLINE, width=2.0):
    cr.set_source_rgb(*rgb(colour))
    cr.fill_preserve()
    cr.set_source_rgb(*rgb(outline))
    cr.set_line_width(width)
    cr.stroke()


def shaded(cr, x, y, w, h):
    """The light from the top left: a soft highlight over the current shape."""
    g = cairo.LinearGradient(x, y, x + w, y + h)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.25)
    g.add_color_stop_rgba(0.5, 1, 1, 1, 0)
    g.add_color_stop_rgba(1, 0, 0, 0, 0.2)
    cr.set_source(g)
    cr.fill_preserve()


def text(cr, words, x, y, size, colour=TEXT, bold=True, align="centre", room=None):
    """One line of words; room is the width it has in its panel, and a line
    wider than that stops the tool rather than run past the panel's edge."""
    cr.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL,
                        cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    cr.set_font_size(size)
    extents = cr.text_extents(words)
    if room is not None and max(extents.x_advance, extents.x_bearing + extents.width) > room:
        raise SystemExit("make-movies.py: %r is %d pixels wide at size %d, its panel has room for %d"
                         % (words, math.ceil(extents.x_advance), size, room))
    if align == "centre":
        x -= extents.x_advance / 2
    cr.move_to(x, y)
    cr.set_source_rgb(*rgb(colour))
    cr.show_text(words)


def good(cells, colour, stripes=False):
    """A good of cells (list of (col, row)), 20 pixels a cell, with outline and shading."""
    cols = max(c for c, _ in cells) + 1
    rows = max(r for _, r in cells) + 1
    s, cr = surface(cols * 20 + 4, rows * 20 + 4)
    for c, r in cells:
        x, y = 2 + c * 20, 2 + r * 20
        rounded(cr, x + 1, y + 1, 18, 18, 4)
        cr.set_source_rgb(*rgb(colour))
        cr.fill_preserve()
        shaded(cr, x, y, 20, 20)
        cr.set_source_rgb(*rgb(OUTLINE))
        cr.set_line_width(2)
        cr.stroke()
    return s


def hand():
    s, cr = surface(48, 56)
    cr.translate(6, 4)
    # A pointing hand: the finger up, the palm below.
    rounded(cr, 10, 0, 10, 28, 5)
    fill_outlined(cr, "#FFD9B8")
    rounded(cr, 2, 20, 32, 26, 9)
    fill_outlined(cr, "#FFD9B8")
    for i in range(3):
        cr.move_to(14 + i * 7, 24)
        cr.line_to(14 + i * 7, 32)
    cr.set_source_rgb(*rgb(OUTLINE))
    cr.set_line_width(1.5)
    cr.stroke()
    return s


def cart(colour=BLUE, filled=()):
    """A cart with a tray of 4 x 3 cells; filled: ((col, row), colour) cells."""
    s, cr = surface(140, 130)
    rounded(cr, 10, 10, 116, 76, 8)
    fill_outlined(cr, "#C9D3DD")
    for c in range(4):
        for r in range(3):
            cr.rectangle(22 + c * 24, 18 + r * 22, 20, 20)
    cr.set_source_rgba(*rgb(OUTLINE), 0.35)
    cr.set_line_width(1)
    cr.stroke()
    for (c, r), cell_colour in filled:
        rounded(cr, 22 + c * 24, 18 + r * 22, 20, 20, 4)
        fill_outlined(cr, cell_colour)
    cr.move_to(10, 86)
    cr.line_to(126, 86)
    cr.line_to(120, 100)
    cr.line_to(20, 100)
    cr.close_path()
    fill_outlined(cr, colour)
    for x in (34, 106):
        cr.arc(x, 114, 10, 0, 2 * math.pi)
        fill_outlined(cr, "#555555")
    return s


def customer(name, s=0.8, index=7):
    """A customer type as the floor draws it, holding the cart's handle."""
    picture, cr = surface(round(84 * s), round(124 * s))
    characters.customer(cr, name, 0, 0, s, index)
    return picture


def owner(mood="happy", s=0.5):
    """The store owner's head and shoulders, as on every screen."""
    picture, cr = surface(round(250 * s), round(250 * s))
    characters.owner(cr, 125 * s, 80 * s, s, mood)
    return picture


def cashier(arms="wave", s=0.7, **face):
    """The player's cashier standing, as on every screen."""
    picture, cr = surface(round(170 * s), round(200 * s))
    characters.cashier_figure(cr, 85 * s, 48 * s, s, arms=arms, **face)
    return picture


def helper(s=1.2, light=False):
    """The shopping helper on his wheels."""
    picture, cr = surface(round(48 * s), round(84 * s))
    characters.helper(cr, 24 * s, 82 * s, s, light=light)
    return picture


def dollar():
    s, cr = surface(44, 24)
    rounded(cr, 2, 2, 40, 20, 4)
    fill_outlined(cr, "#8BD17C", "#2F6B2A")
    cr.arc(22, 12, 7, 0, 2 * math.pi)
    fill_outlined(cr, "#C8EDC0", "#2F6B2A", 1.5)
    text(cr, "$", 22, 17, 12, "#2F6B2A")
    return s


def meter(level):
    s, cr = surface(60, 240)
    rounded(cr, 4, 4, 52, 232, 12)
    fill_outlined(cr, CREAM)
    h = 212 * level
    if h > 0:
        rounded(cr, 12, 228 - h, 36, h, 8)
        cr.set_source_rgb(*rgb(GREEN))
        cr.fill_preserve()
        shaded(cr, 12, 228 - h, 36, h)
        cr.new_path()
    text(cr, "$", 30, 32, 22, GREEN)
    return s


def button(words, colour=ACCENT):
    s, cr = surface(170, 56)
    rounded(cr, 4, 4, 162, 48, 14)
    cr.set_source_rgb(*rgb(colour))
    cr.fill_preserve()
    shaded(cr, 4, 4, 162, 48)
    cr.set_source_rgb(*rgb(OUTLINE))
    cr.set_line_width(2.5)
    cr.stroke()
    text(cr, words, 85, 37, 22, "#FFFFFF", room=142)
    return s


def plant():
    s, cr = surface(110, 150)
    cr.move_to(30, 100)
    cr.line_to(80, 100)
    cr.line_to(72, 144)
    cr.line_to(38, 144)
    cr.close_path()
    fill_outlined(cr, "#D9824B")
    for angle, length in ((-60, 60), (-90, 80), (-120, 60), (-75, 70), (-105, 70)):
        a = math.radians(angle)
        cr.save()
        cr.translate(55, 100)
        cr.rotate(a)
        cr.scale(length / 2, 11)
        cr.arc(1, 0, 1, 0, 2 * math.pi)
        cr.restore()
        fill_outlined(cr, "#6AB04C")
    return s


def star(colour=YELLOW, size=70):
    s, cr = surface(size, size)
    c = size / 2
    for i in range(10):
        r = (c - 4) if i % 2 == 0 else (c - 4) * 0.45
        a = -math.pi / 2 + i * math.pi / 5
        (cr.move_to if i == 0 else cr.line_to)(c + r * math.cos(a), c + r * math.sin(a))
    cr.close_path()
    fill_outlined(cr, colour)
    return s


def caption(words, width=620):
    s, cr = surface(width, 56)
    rounded(cr, 3, 3, width - 6, 50, 16)
    cr.set_source_rgba(*rgb(CREAM), 0.96)
    cr.fill_preserve()
    cr.set_source_rgb(*rgb(OUTLINE))
    cr.set_line_width(2.5)
    cr.stroke()
    text(cr, words, width / 2, 36, 22, room=width - 40)
    return s


def title(words, size, colour, shadow=OUTLINE, width=760, height=None):
    height = height or int(size * 1.6)
    s, cr = surface(width, height)
    # The shadow sits 3 pixels right of the words: 10 pixels clear on each side.
    text(cr, words, width / 2 + 3, size * 1.15 + 3, size, shadow, room=width - 23)
    text(cr, words, width / 2, size * 1.15, size, colour)
    return s


def store_floor(wall="#F4E3C8", floor="#D7BFA0", stripe=None):
    """The checkout: wall, floor, the belt across the middle and the register."""
    s, cr = surface(WIDTH, HEIGHT)
    g = cairo.LinearGradient(0, 0, 0, 330)
    g.add_color_stop_rgb(0, *rgb(wall))
    g.add_color_stop_rgb(1, *[c * 0.9 for c in rgb(wall)])
    cr.set_source(g)
    cr.rectangle(0, 0, WIDTH, 330)
    cr.fill()
    if stripe:
        for x in range(0, WIDTH, 80):
            cr.rectangle(x, 0, 40, 330)
        cr.set_source_rgba(*rgb(stripe), 0.18)
        cr.fill()
    cr.set_source_rgb(*rgb(floor))
    cr.rectangle(0, 330, WIDTH, 270)
    cr.fill()
    for y in range(360, HEIGHT, 60):
        for x in range((y // 60 % 2) * 60, WIDTH, 120):
            cr.rectangle(x, y, 60, 30)
    cr.set_source_rgba(0, 0, 0, 0.05)
    cr.fill()
    # Shelves on the wall.
    for x in (40, 560):
        rounded(cr, x, 60, 200, 150, 8)
        fill_outlined(cr, "#B98B5E")
        for y in (105, 160):
            cr.rectangle(x + 8, y, 184, 6)
            cr.set_source_rgb(*rgb(OUTLINE))
            cr.fill()
        for i, colour in enumerate((BLUE, RED, GREEN, YELLOW, PURPLE, RED, BLUE)):
            rounded(cr, x + 14 + i * 26, 80, 20, 24, 4)
            fill_outlined(cr, colour, width=1.5)
            rounded(cr, x + 20 + i * 24, 135, 18, 24, 4)
            fill_outlined(cr, [GREEN, PURPLE, YELLOW, BLUE, RED, GREEN, YELLOW][i], width=1.5)
    # The belt.
    rounded(cr, -10, 250, WIDTH + 20, 70, 10)
    fill_outlined(cr, "#5B5F6B", width=3)
    for x in range(0, WIDTH, 40):
        cr.move_to(x, 256)
        cr.line_to(x, 314)
    cr.set_source_rgba(1, 1, 1, 0.12)
    cr.set_line_width(3)
    cr.stroke()
    return s


def card(colour, light, words, lines, badge=None):
    """A story card: a panel in the department's colours with a heading and lines."""
    s, cr = surface(600, 360)
    rounded(cr, 6, 6, 588, 348, 24)
    cr.set_source_rgb(*rgb(CREAM))
    cr.fill_preserve()
    cr.set_source_rgb(*rgb(OUTLINE))
    cr.set_line_width(3)
    cr.stroke()
    rounded(cr, 20, 20, 560, 80, 18)
    cr.set_source_rgb(*rgb(colour))
    cr.fill_preserve()
    shaded(cr, 20, 20, 560, 80)
    cr.new_path()
    text(cr, words, 300, 74, 34, "#FFFFFF", room=520)
    for i, line in enumerate(lines):
        text(cr, line, 300, 160 + i * 44, 24, TEXT, bold=False, room=540)
    for i in range(7):
        cr.arc(80 + i * 73, 320, 9, 0, 2 * math.pi)
        cr.set_source_rgb(*rgb(light if i % 2 else colour))
        cr.fill()
    return s


def backdrop(colour, light):
    s, cr = surface(WIDTH, HEIGHT)
    g = cairo.LinearGradient(0, 0, WIDTH, HEIGHT)
    g.add_color_stop_rgb(0, *[min(1, c * 1.15) for c in rgb(colour)])
    g.add_color_stop_rgb(1, *[c * 0.8 for c in rgb(colour)])
    cr.set_source(g)
    cr.paint()
    for i in range(14):
        cr.arc((i * 131) % WIDTH, (i * 197) % HEIGHT, 30 + (i * 17) % 50, 0, 2 * math.pi)
        cr.set_source_rgba(*rgb(light), 0.18)
        cr.fill()
    return s


# ---------------------------------------------------------------- music

NOTES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency(semitone):
    return 440.0 * 2 ** ((semitone - 9) / 12.0)  # semitone 0 is middle C


def mix(out, start, wave):
    """Adds wave into out from sample start, cut at out's end."""
    if start >= len(out):
        return
    wave = wave[:len(out) - start]
    out[start:start + len(wave)] += wave


def voice(freq, seconds, kind):
    t = np.arange(int(seconds * SOUND_RATE)) / SOUND_RATE
    if kind == "bass":
        wave = 2 * np.abs(2 * ((t * freq) % 1) - 1) - 1  # triangle
        env = np.minimum(1, t * 60) * np.exp(-t * 3)
    elif kind == "lead":
        wave = np.sign(np.sin(2 * np.pi * freq * t)) * 0.5 + np.sin(2 * np.pi * freq * t) * 0.5
        env = np.minimum(1, t * 80) * np.exp(-t * 4)
    else:  # pad
        wave = np.sin(2 * np.pi * freq * t) + 0.3 * np.sin(4 * np.pi * freq * t)
        env = np.minimum(1, t * 8) * np.minimum(1, (seconds - t) * 8)
    return wave * env


def tune(seconds, key, tempo, seed, brightness=1.0):
    """A tune of the length: a chord progression on a pad, a walking bass, a
    melody from the chords' notes, a soft hi-hat; fades out at the end."""
    rng = np.random.RandomState(seed)
    n = int(seconds * SOUND_RATE)
    out = np.zeros(n + SOUND_RATE)
    beat = 60.0 / tempo
    progression = [(0, 4, 7), (9, 12, 16), (5, 9, 12), (7, 11, 14)]  # I vi IV V
    scale = [0, 2, 4, 5, 7, 9, 11, 12]
    bars = int(seconds / (4 * beat)) + 1
    for bar in range(bars):
        chord = progression[bar % 4]
        start = bar * 4 * beat
        for note in chord:
            s = int(start * SOUND_RATE)
            v = voice(frequency(key + note), 4 * beat, "pad") * 0.08
            mix(out, s, v)
        for b in range(4):
            s = int((start + b * beat) * SOUND_RATE)
            root = key + chord[0] - 24 + (7 if b % 2 else 0)
            v = voice(frequency(root), beat * 0.9, "bass") * 0.22
            mix(out, s, v)
            hat = rng.uniform(-1, 1, int(0.03 * SOUND_RATE)) * np.exp(-np.arange(int(0.03 * SOUND_RATE)) / 60)
            h = int((start + b * beat + beat / 2) * SOUND_RATE)
            mix(out, h, hat * 0.04)
        step = beat / 2
        for i in range(8):
            if rng.uniform() < 0.25:
                continue
            s = int((start + i * step) * SOUND_RATE)
            pitch = key + 12 + (chord[rng.randint(3)] if i % 2 == 0 else scale[rng.randint(8)])
            v = voice(frequency(pitch), step * 1.6, "lead") * 0.12 * brightness
            mix(out, s, v)
    out = out[:n]
    fade = np.minimum(1, (n - np.arange(n)) / (SOUND_RATE * 1.0))
    out *= fade
    peak = np.max(np.abs(out)) or 1
    return out / peak * 0.6


def chime(seconds=0.6, key=12):
    """A bright arpeggio for a reward."""
    out = np.zeros(int(seconds * SOUND_RATE))
    for i, step in enumerate((0, 4, 7, 12)):
        s = int(i * 0.07 * SOUND_RATE)
        v = voice(frequency(key + step + 12), seconds - i * 0.07, "lead") * 0.3
        mix(out, s, v)
    return out


# ---------------------------------------------------------------- the movies

def commercial(path):
    m = MovieWriter(10, "#FFF6E5")
    m.sound(tune(10, 0, 132, 1))
    m.show(m.picture(store_floor()), [(0, 400, 300, 1, 0, 1)])
    # The doors open: two panels slide apart.
    door = m.box(200, 330, "#7FB6E0", top="#CFE7F7", outline=OUTLINE)
    m.show(door, [(0, 300, 165, 1, 0, 1), (1.5, 300, 165, 1, 0, 1), (2.5, 100, 165, 1, 0, 1, "ease")], end=2.6)
    m.show(door, [(0, 500, 165, 1, 0, 1), (1.5, 500, 165, 1, 0, 1), (2.5, 700, 165, 1, 0, 1, "ease")], end=2.6)
    sign = m.picture(button("OPEN", GREEN))
    m.show(sign, [(0.3, 400, 120, 0.2, -20, 0), (1.0, 400, 120, 1.1, 5, 1, "ease"), (1.3, 400, 120, 1, 0, 1),
                  (2.4, 400, 120, 1, 0, 1), (2.8, 400, 60, 1, 0, 0)], end=2.8)
    # Customers stream in with their carts.
    shirts = (RED, BLUE, GREEN, PURPLE, YELLOW, ACCENT)
    shoppers = ("SoccerMom1", "SalaryMan", "TeenGirl", "OverweightDad", "ImpatientOldLady", "BackstreetBoy")
    for i, shirt in enumerate(shirts):
        t0 = 2.4 + i * 0.55
        y = 420 + (i % 3) * 40
        c = m.picture(customer(shoppers[i]))
        k = m.picture(cart(shirts[(i + 2) % 6]))
        m.show(k, [(t0, -120, y + 20, 0.7, 0, 1), (t0 + 3.2, 220 + i * 90, y + 20, 0.7, 0, 1, "ease")])
        m.show(c, [(t0, -180, y, 0.9, -4, 1), (t0 + 0.4, -150, y - 4, 0.9, 4, 1),
                   (t0 + 3.2, 160 + i * 90, y, 0.9, 0, 1, "ease")])
    # The helper rolls in behind them, and the owner welcomes everyone.
    m.show(m.picture(helper(1.0, light=True)), [(4.6, -40, 470, 1, 0, 1), (7.4, 90, 470, 1, 0, 1, "ease")])
    m.show(m.picture(owner("grin", 0.56)), [(5.2, 690, 700, 1, 0, 1), (6.0, 690, 520, 1, 0, 1, "ease")])
    m.show(m.disc(120, YELLOW, "#FFFFFF"), [(5.8, 400, 200, 0, 0, 0), (6.4, 400, 200, 2.4, 0, 0.5, "ease")])
    m.show(m.picture(title("Quillbeck", 96, ACCENT)),
           [(5.8, 400, 190, 0.2, -8, 0), (6.5, 400, 190, 1.15, 3, 1, "ease"), (6.8, 400, 190, 1, 0, 1)])
    m.show(m.picture(caption("Fit the goods, fill the carts, grow your store!", 640)),
           [(7.0, 400, 640, 1, 0, 1), (7.6, 400, 560, 1, 0, 1, "ease")])
    m.write(path)


def employee_basics(path):
    seconds = 42
    m = MovieWriter(seconds, "#FFF6E5")
    m.sound(tune(seconds, 5, 112, 7, 0.8))
    m.sound(chime(), at_frame=round(32.3 * FPS))
    m.sound(chime(0.8, 17), at_frame=round(38.2 * FPS))
    m.show(m.picture(store_floor(stripe=BLUE)), [(0, 400, 300, 1, 0, 1)])

    # Captions, one per lesson.
    lessons = [
        (0.0, 5.0, "Welcome to your first shift!"),
        (5.0, 12.0, "Goods ride in on the belt."),
        (12.0, 19.0, "Drag a good off the belt."),
        (19.0, 25.0, "Turn it so it fits the cart."),
        (25.0, 31.0, "Drop it into a customer's cart."),
        (31.0, 36.5, "Ring up a full cart: cash flies to your meter!"),
        (36.5, 42.0, "Spend your earnings on goodies for the store."),
    ]
    for t0, t1, words in lessons:
        m.show(m.picture(caption(words, 660)),
               [(t0, 400, 640, 1, 0, 1), (t0 + 0.4, 400, 562, 1, 0, 1, "ease"), (t1 - 0.3, 400, 562, 1, 0, 1),
                (t1, 400, 562, 1, 0, 0)], end=t1)
    m.show(m.picture(title("Employee Basics", 64, ACCENT)),
           [(0.2, 400, 150, 0.3, 0, 0), (0.9, 400, 150, 1.05, 0, 1, "ease"), (1.2, 400, 150, 1, 0, 1),
            (4.5, 400, 150, 1, 0, 1), (5.0, 400, 110, 1, 0, 0)], end=5.0)

    # The cart and the meter wait on the floor.
    cart_empty = m.picture(cart(BLUE, [((0, 2), RED), ((1, 2), RED), ((2, 2), GREEN), ((3, 2), GREEN),
                                       ((0, 1), YELLOW), ((1, 1), YELLOW)]))
    cart_full = m.picture(cart(BLUE, [((0, 2), RED), ((1, 2), RED), ((2, 2), GREEN), ((3, 2), GREEN),
                                      ((0, 1), YELLOW), ((1, 1), YELLOW), ((2, 1), BLUE), ((3, 1), BLUE),
                                      ((2, 0), BLUE), ((3, 0), PURPLE), ((0, 0), PURPLE), ((1, 0), PURPLE)]))
    shopper = m.picture(customer("SoccerMom2", 0.9))
    # The cashier at her till on the left, cheering when the cart is rung up.
    m.show(m.picture(cashier("down", 0.7)), [(0.0, 70, 440, 1, 0, 1)], end=31.5)
    m.show(m.picture(cashier("up", 0.7, mouth="wide")), [(31.5, 70, 440, 1, 0, 1)], start=31.5)
    m.show(shopper, [(5.0, -60, 420, 1, 0, 1), (7.0, 330, 420, 1, 0, 1, "ease"), (31.6, 330, 420, 1, 0, 1),
                     (33.5, 900, 420, 1, 0, 1, "ease")], end=33.5)
    m.show(cart_empty, [(5.0, -160, 460, 1, 0, 1), (7.0, 440, 460, 1, 0, 1, "ease")], end=29.0)
    m.show(cart_full, [(29.0, 440, 460, 1, 0, 1), (31.6, 440, 460, 1, 0, 1), (33.5, 1000, 460, 1, 0, 1, "ease")],
           start=29.0, end=33.5)
    for level, t0, t1 in ((0.15, 5.0, 32.6), (0.45, 32.6, 33.2), (0.75, 33.2, 38.0), (0.3, 38.0, None)):
        m.show(m.picture(meter(level)), [(t0, 740, 400, 1, 0, 1)], end=t1)

    # Goods ride the belt from the left.
    goods = [([(0, 0), (1, 0), (0, 1)], RED), ([(0, 0), (1, 0), (2, 0)], GREEN), ([(0, 0), (0, 1)], YELLOW),
             ([(0, 0), (1, 0), (1, 1)], PURPLE)]
    for i, (cells, colour) in enumerate(goods):
        picture = m.picture(good(cells, colour))
        t0 = 5.2 + i * 1.3
        m.show(picture, [(t0, -40, 285, 1, 0, 1), (t0 + 10, -40 + 70 * 10, 285, 1, 0, 1)], end=t0 + 10)
    # The good the hand takes: an L of three blue cells.
    lesson = m.picture(good([(0, 0), (1, 0), (1, 1)], BLUE))
    belt = [(9.0, -40, 285, 1, 0, 1), (13.0, 240, 285, 1, 0, 1)]
    m.show(lesson, belt + [
        (14.0, 240, 285, 1.1, 0, 1), (16.5, 330, 190, 1.1, 0, 1, "ease"),    # dragged up
        (19.5, 330, 190, 1.1, 0, 1), (20.5, 330, 190, 1.1, 90, 1, "ease"),   # turned
        (22.0, 330, 190, 1.1, 90, 1), (23.0, 330, 190, 1.1, 180, 1, "ease"),
        (26.0, 330, 190, 1.1, 180, 1), (28.6, 486, 446, 1.0, 180, 1, "ease"),  # dropped in the cart
    ], end=29.0)
    pointer = m.picture(hand())
    m.show(pointer, [(11.0, 420, 520, 1, 0, 0), (12.0, 420, 520, 1, 0, 1), (13.0, 252, 300, 1, 0, 1, "ease"),
                     (14.0, 252, 300, 0.9, 0, 1), (16.5, 342, 205, 0.9, 0, 1, "ease"),
                     (19.5, 342, 205, 0.9, 0, 1), (20.0, 342, 205, 0.8, 0, 1), (20.3, 342, 205, 0.9, 0, 1),
                     (22.0, 342, 205, 0.9, 0, 1), (22.3, 342, 205, 0.8, 0, 1), (22.6, 342, 205, 0.9, 0, 1),
                     (26.0, 342, 205, 0.9, 0, 1), (28.6, 498, 461, 0.9, 0, 1, "ease"),
                     (29.2, 498, 461, 1, 0, 1), (30.5, 618, 530, 1, 0, 1, "ease"),
                     (31.0, 618, 530, 0.85, 0, 1), (31.3, 618, 530, 1, 0, 1), (32.0, 700, 600, 1, 0, 0)], end=32.0)
    # A turn arrow while it turns.
    m.show(m.disc(46, ACCENT, "#FFE0B0"), [(19.5, 330, 190, 0.2, 0, 0), (20.0, 330, 190, 1, 0, 0.35, "ease"),
                                          (22.8, 330, 190, 1, 0, 0.35), (23.3, 330, 190, 0.2, 0, 0)],
           end=23.3)

    # Ring up, then the dollars fly to the meter.
    ring = m.picture(button("Ring Up", GREEN))
    m.show(ring, [(29.0, 620, 640, 1, 0, 1), (29.6, 620, 530, 1, 0, 1, "ease"), (31.0, 620, 530, 1, 0, 1),
                  (31.15, 620, 530, 0.9, 0, 1), (31.4, 620, 530, 1, 0, 1), (32.0, 620, 640, 1, 0, 1)], end=32.0)
    bill = m.picture(dollar())
    for i in range(7):
        t0 = 31.5 + i * 0.18
        m.show(bill, [(t0, 460, 430, 0.6, 0, 1), (t0 + 0.5, 560 + i * 8, 250 - i * 12, 1.1, 180, 1, "ease"),
                      (t0 + 1.0, 740, 360, 0.5, 360, 0.2)], end=t0 + 1.0)

    # A goodie is bought: the meter pays, the plant appears, approval.
    m.show(m.picture(button("Buy", ACCENT)), [(36.5, 740, 660, 1, 0, 1), (37.0, 740, 560, 1, 0, 1, "ease"),
                                              (37.8, 740, 560, 1, 0, 1), (37.9, 740, 560, 0.9, 0, 1),
                                              (38.1, 740, 560, 1, 0, 1), (38.6, 740, 660, 1, 0, 1)], end=38.6)
    m.show(m.disc(70, YELLOW, "#FFFFFF"), [(38.1, 150, 440, 0.1, 0, 0), (38.6, 150, 440, 1.6, 0, 0.6, "ease"),
                                          (39.6, 150, 440, 2.0, 0, 0)], end=39.6)
    m.show(m.picture(plant()), [(38.1, 150, 440, 0.1, 0, 0), (38.7, 150, 440, 1.15, 0, 1, "ease"),
                                (39.0, 150, 440, 1, 0, 1)])
    m.show(m.picture(star()), [(38.6, 230, 360, 0.2, 0, 0), (39.1, 230, 360, 1.2, 180, 1, "ease"),
                               (39.4, 230, 360, 1, 200, 1)])
    m.show(m.picture(title("Approved!", 44, GREEN, width=320)),
           [(38.8, 260, 300, 0.3, 0, 0), (39.3, 260, 300, 1, -6, 1, "ease")])
    m.write(path)


STORIES = {
    "Prologue": ("#F28C28", "#FFE066", "Now Hiring!",
                 ["Quillbeck's store needs a new cashier.",
                  "Your first till is on the ground floor.",
                  "Serve them all and work your way up!"], None),
    "Epilogue": ("#3DB04B", "#FFE066", "Every Floor Shines",
                 ["Five departments run like clockwork.",
                  "The shoppers sing your praises.",
                  "Thank you for working at Quillbeck's!"], None),
    "ExpertEpilogue": ("#D4AF37", "#4B2E83", "Employee of the Year",
                       ["Super goals in every department!",
                        "Your portrait now hangs by the doors.",
                        "A true checkout legend."], None),
}
for _dept, (_colour, _light) in DEPARTMENTS.items():
    STORIES[_dept + "Intro"] = (_colour, _light, "Welcome to " + _dept + "!",
                                ["A new counter, new goods on the belt.",
                                 "Fit them in the carts with care.",
                                 "The shoppers are already waiting!"], "intro")
    STORIES[_dept + "Outro"] = (_colour, _light, _dept + " Is Humming",
                                ["Every cart rung up, every shelf full.",
                                 "The floor manager has noticed you.",
                                 "Onward to the next challenge!"], "outro")


def story(path, name, index):
    colour, light, heading, lines, kind = STORIES[name]
    seconds = 11
    m = MovieWriter(seconds, colour)
    m.sound(tune(seconds, [0, 2, 5, 7, 9, 4][index % 6], 100 + (index * 7) % 30, 100 + index, 0.9))
    m.show(m.picture(backdrop(colour, light)), [(0, 400, 300, 1, 0, 1)])
    # Goods drift across the back, in the department's light colour.
    for i in range(5):
        g = m.picture(good([(0, 0), (1, 0), (0, 1)][: 2 + i % 2], [BLUE, RED, GREEN, YELLOW, PURPLE][i]))
        y = 80 + i * 110
        m.show(g, [(0, -60 - i * 90, y, 1.3, i * 40, 0.8), (seconds, 880 + i * 30, y - 30, 1.3, i * 40 + 200, 0.8)])
    # The card: heading first, then a line at a time.
    panel = m.picture(card(colour, light, heading, []))
    m.show(panel, [(0.2, 400, 700, 1, 0, 1), (1.0, 400, 290, 1, 0, 1, "ease")])
    for i, line in enumerate(lines):
        t0 = 1.5 + i * 2.0
        words = m.picture(title(line, 24, TEXT, shadow=CREAM, width=560, height=40))
        m.show(words, [(t0, 400, 270 + i * 44, 1, 0, 0), (t0 + 0.6, 400, 262 + i * 44, 1, 0, 1, "ease")])
    if kind == "intro":
        # The level this department starts with, as the game hands it over.
        m.show(m.root_text(520, 40, 26, colour), [(7.5, 400, 392, 1, 0, 1)])
    # The owner, the cashier and the helper, as the game shows them.
    pleased = kind == "outro" or name.endswith("Epilogue")
    m.show(m.picture(owner("delighted" if pleased else "grin")),
           [(0.6, 96, 760, 1, 0, 1), (1.4, 96, 540, 1, 0, 1, "ease")])
    m.show(m.picture(cashier("up" if pleased else "wave", mouth="wide" if pleased else "smile")),
           [(0.9, 706, 760, 1, 0, 1), (1.7, 706, 530, 1, 0, 1, "ease")])
    m.show(m.picture(helper(1.0, light=True)),
           [(2.0, -40, 566, 1, 0, 1), (4.5, 610, 566, 1, 0, 1, "ease")])
    # The badge lands on the card's corner, clear of the longest headings.
    badge = m.picture(star(light, 90))
    m.show(badge, [(8.0, 700, 112, 0.1, 0, 0), (8.6, 700, 112, 1.2, 200, 1, "ease"), (9.0, 700, 112, 1, 216, 1)])
    m.write(path)


def fuzz_seeds(folder):
    """Small plain movies for the movie reader's fuzz target: every tag kind."""
    os.makedirs(folder, exist_ok=True)
    m = MovieWriter(0.5, CREAM)
    small, cr = surface(6, 4)
    cr.set_source_rgb(*rgb(RED))
    cr.paint()
    m.show(m.picture(small), [(0, 10, 10, 1, 0, 1), (0.4, 30, 20, 2, 90, 0.5)])
    m.show(m.box(8, 8, BLUE, top=GREEN, outline=OUTLINE), [(0, 40, 40, 1, 0, 1)])
    m.show(m.disc(5, YELLOW, CREAM), [(0, 60, 40, 1, 0, 1)], end=0.2)
    m.show(m.root_text(60, 12, 10, TEXT), [(0, 40, 20, 1, 0, 1)])
    m.sound(np.sin(np.arange(64) / 3.0) * 0.5)
    m.write(os.path.join(folder, "shapes.swf"), compressed=False)

    m = MovieWriter(0.3, CREAM)
    inner = m.box(4, 4, PURPLE)
    sprite = m.new_id()
    inner_tags = tag(26, bytes([0x06]) + struct.pack("<HH", 1, inner) + matrix(tx=40)) + tag(1) + \
        tag(28, struct.pack("<H", 1)) + tag(12, b"\x81\x02\x00\x00\x00\x06\x07\x00") + tag(1) + tag(0)
    m.write(os.path.join(folder, "sprite.swf"), compressed=False,
            extra=tag(39, struct.pack("<HH", sprite, 2) + inner_tags) +
            tag(4, struct.pack("<HH", sprite, 2) + matrix(tx=100, ty=100)))


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--fuzz-seeds":
        fuzz_seeds(sys.argv[2])
        return
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "movies")
    os.makedirs(folder, exist_ok=True)
    commercial(os.path.join(folder, "Commercial.swf"))
    employee_basics(os.path.join(folder, "employee_basics_01.swf"))
    for index, name in enumerate(STORIES):
        story(os.path.join(folder, name + ".swf"), name, index)
    for name in ["Commercial", "employee_basics_01"] + list(STORIES):
        path = os.path.normpath(os.path.join(folder, name + ".swf"))
        print("wrote", path, os.path.getsize(path), "bytes")


if __name__ == "__main__":
    main()
