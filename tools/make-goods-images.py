#!/usr/bin/env python3
"""Draws the goods into data/images/Goods:

  <Dept>/<Dept><Colour><Shape>.png   each colour and shape a department sells
                                     (not Wild), in the department's motif
  Wild/GoodsWild<Shape>.png          the Wild look of all 28 shapes
  Specials/Goods<Special>.png        sweets, returns, wrapping paper (20 x 40),
                                     super sweets, cart wrapper (40 x 40)

A good is its shape's cells (20 x 20 px each, the unturned mask) joined into
one block with the soft outline; empty cells stay transparent. The game turns
the image about its centre, so the light is a round sheen per cell that looks
the same in every quarter turn, and the seams between cells show the shape.
Deterministic. Usage:
    tools/make-goods-images.py [data folder, default data]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cairo  # noqa: E402

import art  # noqa: E402
from art import lighter, darker, mix  # noqa: E402

CELL = art.CELL

# The shape table of the game (names and masks, '*' filled).
SHAPES = [
    ("1x1", "*"), ("1x2", "*\n*"), ("1x3", "*\n*\n*"), ("1x4", "*\n*\n*\n*"),
    ("2x2", "**\n**"), ("2x3", "**\n**\n**"), ("2x4", "**\n**\n**\n**"),
    ("3x3", "***\n***\n***"), ("3x4", "***\n***\n***\n***"), ("4x4", "****\n****\n****\n****"),
    ("BackwardsL", ".*\n.*\n**"), ("BackwardsLBig", ".*\n.*\n.*\n**"), ("C", "**\n*.\n**"),
    ("Corner", "**\n*."), ("CornerBig", "***\n*..\n*.."), ("Cross", ".*.\n***\n.*."),
    ("Diagonal", "**.\n***\n.**"), ("L", "*.\n*.\n**"), ("LBig", "*.\n*.\n*.\n**"),
    ("S", ".**\n**."), ("T", ".*.\n***"), ("TBig", ".*.\n.*.\n***"), ("ThumbL", "**\n**\n*."),
    ("ThumbLBig", "***\n***\n*.."), ("ThumbR", "**\n**\n.*"), ("ThumbRBig", "***\n***\n..*"),
    ("W", "*..\n**.\n.**"), ("Z", "**.\n.**"),
]
COLOURS = ["Blue", "Red", "Green", "Yellow", "Purple"]
DEPARTMENTS = ["Fashion", "Toys", "Housewares", "Garden", "Luxury"]

# What each department sells (Fashion, Toys, Housewares, Garden, Luxury), as
# the level files check it.
ALLOWED_COLOURS = {
    "Blue": "11111", "Red": "11111", "Green": "11111", "Yellow": "01111", "Purple": "00011",
}
ALLOWED_SHAPES = {
    "1x1": "11111", "1x2": "11111", "1x3": "11111", "1x4": "11111", "2x2": "11111",
    "2x3": "11111", "2x4": "01111", "3x3": "10100", "3x4": "11101", "4x4": "01011",
    "BackwardsL": "11111", "BackwardsLBig": "10011", "C": "11001", "Corner": "11111",
    "CornerBig": "01011", "Cross": "11100", "Diagonal": "10000", "L": "11011", "LBig": "10110",
    "S": "11111", "T": "10100", "TBig": "11011", "ThumbL": "11111", "ThumbLBig": "11100",
    "ThumbR": "11111", "ThumbRBig": "10111", "W": "10000", "Z": "11111",
}

SPECIAL_SIZES = {"Sweets": (1, 2), "Returns": (1, 2), "WrappingPaper": (1, 2),
                 "SuperSweets": (2, 2), "CartWrapper": (2, 2)}


def sells(department, colour, shape):
    d = DEPARTMENTS.index(department)
    return ALLOWED_COLOURS[colour][d] == "1" and ALLOWED_SHAPES[shape][d] == "1"


def cells_of(mask):
    rows = mask.split("\n")
    return [[c == "*" for c in row] for row in rows]


# ------------------------------------------------------------- the block --

def filled(grid, x, y):
    return 0 <= y < len(grid) and 0 <= x < len(grid[0]) and grid[y][x]


def cell_path(ctx, grid, x, y, inset, radius):
    """The cell's part of the block: inset from each side that borders an
    empty cell, rounded at the corners where both sides do."""
    left = x * CELL + (inset if not filled(grid, x - 1, y) else 0)
    right = (x + 1) * CELL - (inset if not filled(grid, x + 1, y) else 0)
    top = y * CELL + (inset if not filled(grid, x, y - 1) else 0)
    bottom = (y + 1) * CELL - (inset if not filled(grid, x, y + 1) else 0)
    corners = {
        "tl": not filled(grid, x - 1, y) and not filled(grid, x, y - 1),
        "tr": not filled(grid, x + 1, y) and not filled(grid, x, y - 1),
        "br": not filled(grid, x + 1, y) and not filled(grid, x, y + 1),
        "bl": not filled(grid, x - 1, y) and not filled(grid, x, y + 1),
    }
    ctx.new_sub_path()
    r = radius if corners["tl"] else 0
    ctx.move_to(left, top + r)
    if r:
        ctx.arc(left + r, top + r, r, math.pi, 1.5 * math.pi)
    r = radius if corners["tr"] else 0
    ctx.line_to(right - r, top)
    if r:
        ctx.arc(right - r, top + r, r, 1.5 * math.pi, 2 * math.pi)
    r = radius if corners["br"] else 0
    ctx.line_to(right, bottom - r)
    if r:
        ctx.arc(right - r, bottom - r, r, 0, 0.5 * math.pi)
    r = radius if corners["bl"] else 0
    ctx.line_to(left + r, bottom)
    if r:
        ctx.arc(left + r, bottom - r, r, 0.5 * math.pi, math.pi)
    ctx.close_path()


def block_path(ctx, grid, inset, radius):
    for y, row in enumerate(grid):
        for x, on in enumerate(row):
            if on:
                cell_path(ctx, grid, x, y, inset, radius)


def concave_corners(grid):
    """(corner x, corner y, dx, dy) where two filled sides meet around an
    empty diagonal cell: the inner face must step back there."""
    found = []
    for y, row in enumerate(grid):
        for x, on in enumerate(row):
            if not on:
                continue
            for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                if filled(grid, x + dx, y) and filled(grid, x, y + dy) and not filled(grid, x + dx, y + dy):
                    cx = (x + (1 if dx > 0 else 0)) * CELL
                    cy = (y + (1 if dy > 0 else 0)) * CELL
                    found.append((cx, cy, dx, dy))
    return found


def draw_block(ctx, grid, face, motif=None, wild=False):
    """The outline layer, the face, a round sheen per cell, the seams and the motif."""
    # Outline: the whole block 1 px in from the image edge.
    block_path(ctx, grid, 1.0, 5.0)
    art.fill_path(ctx, art.OUTLINE, preserve=False)
    # Face: 3 px in, so the outline shows 2 px wide.
    ctx.save()
    block_path(ctx, grid, 3.0, 3.5)
    ctx.clip()
    _paint_face(ctx, grid, face, wild)
    for cx, cy, dx, dy in concave_corners(grid):
        x0 = cx if dx > 0 else cx - 3
        y0 = cy if dy > 0 else cy - 3
        ctx.rectangle(x0, y0, 3, 3)
        art.fill_path(ctx, art.OUTLINE, preserve=False)
    _seams(ctx, grid, face)
    if motif:
        for y, row in enumerate(grid):
            for x, on in enumerate(row):
                if on:
                    motif(ctx, x * CELL + CELL / 2.0, y * CELL + CELL / 2.0, face)
    ctx.restore()


def _paint_face(ctx, grid, face, wild):
    ctx.set_source_rgb(*face)
    ctx.paint()
    if wild:
        # Rainbow stripes across the white, the same slant in every cell.
        h = len(grid) * CELL
        w = len(grid[0]) * CELL
        band = 5.0
        ctx.save()
        for i, k in enumerate(range(-h, w + h, int(band * 2))):
            colour = art.RAINBOW[(i) % len(art.RAINBOW)]
            ctx.set_source_rgba(*colour, 0.7)
            ctx.move_to(k, 0)
            ctx.line_to(k + band, 0)
            ctx.line_to(k + band + h, h)
            ctx.line_to(k + h, h)
            ctx.close_path()
            ctx.fill()
        ctx.restore()
    # A round sheen in each cell: light in the middle, a little darker at the rim.
    for y, row in enumerate(grid):
        for x, on in enumerate(row):
            if not on:
                continue
            cx, cy = x * CELL + CELL / 2.0, y * CELL + CELL / 2.0
            glow = cairo.RadialGradient(cx, cy, 1.0, cx, cy, CELL * 0.72)
            glow.add_color_stop_rgba(0.0, 1, 1, 1, 0.30)
            glow.add_color_stop_rgba(0.55, 1, 1, 1, 0.0)
            glow.add_color_stop_rgba(1.0, 0, 0, 0, 0.22)
            ctx.rectangle(x * CELL, y * CELL, CELL, CELL)
            ctx.set_source(glow)
            ctx.fill()


def _seams(ctx, grid, face):
    ctx.save()
    ctx.set_line_width(1.0)
    ctx.set_source_rgba(*darker(face, 0.45), 0.55)
    for y, row in enumerate(grid):
        for x, on in enumerate(row):
            if on and filled(grid, x + 1, y):
                ctx.move_to((x + 1) * CELL, y * CELL + 3)
                ctx.line_to((x + 1) * CELL, (y + 1) * CELL - 3)
            if on and filled(grid, x, y + 1):
                ctx.move_to(x * CELL + 3, (y + 1) * CELL)
                ctx.line_to((x + 1) * CELL - 3, (y + 1) * CELL)
    ctx.stroke()
    ctx.restore()


# -------------------------------------------------------------- motifs --
# Each draws a small white emblem (about 10 px) centred at (cx, cy).

def _emblem(ctx, face):
    ctx.set_source_rgba(1, 1, 1, 0.88)
    ctx.fill_preserve()
    ctx.set_source_rgba(*darker(face, 0.5), 0.6)
    ctx.set_line_width(0.8)
    ctx.stroke()


def motif_heart(ctx, cx, cy, face):       # Fashion
    art.heart_path(ctx, cx, cy + 0.5, 4.6)
    _emblem(ctx, face)


def motif_star(ctx, cx, cy, face):        # Toys
    art.star_path(ctx, cx, cy + 0.5, 5.6, 2.5)
    _emblem(ctx, face)


def motif_cup(ctx, cx, cy, face):         # Housewares: a mug with a handle
    ctx.new_sub_path()
    ctx.move_to(cx - 4.5, cy - 4)
    ctx.line_to(cx + 2.5, cy - 4)
    ctx.line_to(cx + 2.0, cy + 4)
    ctx.line_to(cx - 4.0, cy + 4)
    ctx.close_path()
    ctx.new_sub_path()
    ctx.arc(cx + 3.0, cy - 0.2, 2.6, -math.pi / 2, math.pi / 2)
    ctx.arc_negative(cx + 3.0, cy - 0.2, 1.3, math.pi / 2, -math.pi / 2)
    ctx.close_path()
    _emblem(ctx, face)


def motif_leaf(ctx, cx, cy, face):        # Garden
    ctx.new_sub_path()
    ctx.move_to(cx - 4.5, cy + 4.5)
    ctx.curve_to(cx - 5, cy - 3, cx + 1, cy - 5.5, cx + 5, cy - 5)
    ctx.curve_to(cx + 5.5, cy + 1, cx + 2, cy + 5, cx - 4.5, cy + 4.5)
    ctx.close_path()
    _emblem(ctx, face)
    ctx.move_to(cx - 3.5, cy + 3.5)
    ctx.line_to(cx + 3, cy - 3)
    ctx.set_source_rgba(*darker(face, 0.3), 0.7)
    ctx.set_line_width(0.8)
    ctx.stroke()


def motif_gem(ctx, cx, cy, face):         # Luxury: a cut diamond
    ctx.new_sub_path()
    ctx.move_to(cx - 5, cy - 1.5)
    ctx.line_to(cx - 2.5, cy - 4.5)
    ctx.line_to(cx + 2.5, cy - 4.5)
    ctx.line_to(cx + 5, cy - 1.5)
    ctx.line_to(cx, cy + 5)
    ctx.close_path()
    _emblem(ctx, face)
    ctx.move_to(cx - 5, cy - 1.5)
    ctx.line_to(cx + 5, cy - 1.5)
    ctx.move_to(cx - 1.5, cy - 1.5)
    ctx.line_to(cx, cy + 5)
    ctx.line_to(cx + 1.5, cy - 1.5)
    ctx.set_source_rgba(*darker(face, 0.3), 0.6)
    ctx.set_line_width(0.7)
    ctx.stroke()


def motif_sparkle(ctx, cx, cy, face):     # Wild
    art.star_path(ctx, cx, cy, 6.0, 1.8, points=4, angle=0)
    ctx.set_source_rgba(1, 1, 1, 1.0)
    ctx.fill_preserve()
    ctx.set_source_rgba(*art.OUTLINE, 0.8)
    ctx.set_line_width(1.0)
    ctx.stroke()


MOTIFS = {"Fashion": motif_heart, "Toys": motif_star, "Housewares": motif_cup,
          "Garden": motif_leaf, "Luxury": motif_gem}


def good(mask, face, motif, wild=False):
    grid = cells_of(mask)
    surface, ctx = art.canvas(len(grid[0]) * CELL, len(grid) * CELL)
    draw_block(ctx, grid, face, motif, wild)
    return surface


# ------------------------------------------------------------ specials --

def special_sweets():
    """A wrapped candy standing up: twisted ends, a striped middle."""
    surface, ctx = art.canvas(20, 40)
    pink = art.hex_color("#F46FA4")
    for y0, flip in ((2, 1), (38, -1)):
        ctx.new_sub_path()
        ctx.move_to(10, y0 + 9 * flip)
        ctx.line_to(3, y0)
        ctx.line_to(17, y0)
        ctx.close_path()
        art.fill_path(ctx, lighter(pink, 0.35))
        art.outline_path(ctx, width=1.5)
    art.rounded_rect(ctx, 2.5, 9, 15, 22, 7)
    art.fill_path(ctx, pink)
    ctx.save()
    ctx.clip_preserve()
    ctx.new_path()
    for k in range(-20, 40, 6):
        ctx.move_to(0, k)
        ctx.line_to(20, k + 12)
    ctx.set_source_rgba(1, 1, 1, 0.75)
    ctx.set_line_width(2.2)
    ctx.stroke()
    ctx.restore()
    art.rounded_rect(ctx, 2.5, 9, 15, 22, 7)
    art.shade_path(ctx, 2.5, 9, 15, 22)
    art.outline_path(ctx)
    art.sparkle(ctx, 7, 14, 2.5)
    return surface


def special_returns():
    """A cardboard box standing up with a curved back arrow."""
    surface, ctx = art.canvas(20, 40)
    card = art.hex_color("#C8955A")
    art.rounded_rect(ctx, 2, 2, 16, 36, 3)
    art.fill_path(ctx, card)
    art.shade_path(ctx, 2, 2, 16, 36)
    art.outline_path(ctx)
    ctx.rectangle(8.5, 3, 3, 34)
    ctx.set_source_rgba(*darker(card, 0.2), 0.7)
    ctx.fill()
    # The arrow: a hook turning back on itself, in red.
    red = art.RED
    ctx.set_line_width(3.0)
    ctx.arc(10, 22, 5.0, -math.pi * 0.5, math.pi * 0.75)
    ctx.set_source_rgb(*art.WHITE)
    ctx.set_line_width(4.6)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*red)
    ctx.set_line_width(2.6)
    ctx.stroke()
    ctx.move_to(10, 13.0)
    ctx.line_to(14.5, 17.0)
    ctx.line_to(8.0, 19.5)
    ctx.close_path()
    ctx.set_source_rgb(*red)
    ctx.fill_preserve()
    art.outline_path(ctx, art.WHITE, 1.0)
    return surface


def _rainbow_band(ctx, x, y, w, h, band=4.0, alpha=1.0, slant=True):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    for i, k in enumerate(range(int(-h - w), int(w + h), int(band))):
        ctx.set_source_rgba(*art.RAINBOW[i % len(art.RAINBOW)], alpha)
        ctx.move_to(x + k, y)
        ctx.line_to(x + k + band, y)
        ctx.line_to(x + k + band + (h if slant else 0), y + h)
        ctx.line_to(x + k + (h if slant else 0), y + h)
        ctx.close_path()
        ctx.fill()
    ctx.restore()


def special_wrapping_paper():
    """A roll of rainbow gift paper standing up, its end showing."""
    surface, ctx = art.canvas(20, 40)
    art.rounded_rect(ctx, 2.5, 4, 15, 33, 3)
    art.fill_path(ctx, art.WHITE, preserve=False)
    _rainbow_band(ctx, 2.5, 4, 15, 33, band=5.0, alpha=0.8)
    art.rounded_rect(ctx, 2.5, 4, 15, 33, 3)
    art.shade_path(ctx, 2.5, 4, 15, 33)
    art.outline_path(ctx)
    # The roll's end: an ellipse with the cardboard core.
    ctx.save()
    ctx.translate(10, 5)
    ctx.scale(7.5, 3.0)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    art.fill_path(ctx, lighter(art.YELLOW, 0.5))
    art.outline_path(ctx, width=1.5)
    ctx.save()
    ctx.translate(10, 5)
    ctx.scale(3.0, 1.2)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    art.fill_path(ctx, art.hex_color("#B07A45"), preserve=False)
    art.sparkle(ctx, 6, 14, 2.6)
    return surface


def special_super_sweets():
    """A big round lollipop with a rainbow swirl."""
    surface, ctx = art.canvas(40, 40)
    ctx.rectangle(18.5, 24, 3, 15)
    art.fill_path(ctx, art.PANEL_CREAM)
    art.outline_path(ctx, width=1.5)
    art.circle_path(ctx, 20, 17, 15)
    art.fill_path(ctx, art.WHITE)
    ctx.save()
    ctx.clip()
    for i in range(12):
        a0 = i * math.pi / 6
        ctx.move_to(20, 17)
        for t in range(0, 21):
            r = 16 * t / 20.0
            a = a0 + t * 0.22
            ctx.line_to(20 + r * math.cos(a), 17 + r * math.sin(a))
        for t in range(20, -1, -1):
            r = 16 * t / 20.0
            a = a0 + math.pi / 6 + t * 0.22
            ctx.line_to(20 + r * math.cos(a), 17 + r * math.sin(a))
        ctx.close_path()
        if i % 2 == 0:
            ctx.set_source_rgb(*art.RAINBOW[(i // 2) % len(art.RAINBOW)])
            ctx.fill()
        else:
            ctx.new_path()
    ctx.restore()
    art.circle_path(ctx, 20, 17, 15)
    art.shade_path(ctx, 5, 2, 30, 30)
    art.outline_path(ctx)
    art.sparkle(ctx, 13, 10, 4)
    return surface


def special_cart_wrapper():
    """A big rainbow bow: two loops, two tails and a knot."""
    surface, ctx = art.canvas(40, 40)

    def loop(side):
        ctx.new_sub_path()
        ctx.move_to(20, 19)
        ctx.curve_to(20 + side * 6, 3, 20 + side * 21, 4, 20 + side * 17, 17)
        ctx.curve_to(20 + side * 15, 24, 20 + side * 8, 23, 20, 19)
        ctx.close_path()

    def tail(side):
        ctx.new_sub_path()
        ctx.move_to(20, 20)
        ctx.line_to(20 + side * 13, 37)
        ctx.line_to(20 + side * 8, 35)
        ctx.line_to(20 + side * 7, 38)
        ctx.line_to(20 - side * 1, 22)
        ctx.close_path()

    for shape in (lambda: tail(-1), lambda: tail(1), lambda: loop(-1), lambda: loop(1)):
        shape()
        art.fill_path(ctx, art.WHITE, preserve=False)
        ctx.save()
        shape()
        ctx.clip()
        _rainbow_band(ctx, 0, 0, 40, 40, band=5.0, alpha=0.85)
        ctx.restore()
        shape()
        art.shade_path(ctx, 0, 0, 40, 40, 0.8)
        art.outline_path(ctx)
    art.rounded_rect(ctx, 15.5, 14.5, 9, 10, 3)
    art.fill_path(ctx, art.ACCENT)
    art.shade_path(ctx, 15.5, 14.5, 9, 10)
    art.outline_path(ctx)
    art.sparkle(ctx, 10, 10, 3)
    return surface


SPECIALS = {"Sweets": special_sweets, "Returns": special_returns, "WrappingPaper": special_wrapping_paper,
            "SuperSweets": special_super_sweets, "CartWrapper": special_cart_wrapper}


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    out = os.path.join(data, "images", "Goods")
    for department in DEPARTMENTS:
        for colour in COLOURS:
            for shape, mask in SHAPES:
                if sells(department, colour, shape):
                    art.save(good(mask, art.GOODS[colour], MOTIFS[department]),
                             os.path.join(out, department, department + colour + shape + ".png"))
    for shape, mask in SHAPES:
        art.save(good(mask, art.WILD, motif_sparkle, wild=True),
                 os.path.join(out, "Wild", "GoodsWild" + shape + ".png"))
    for name, draw in SPECIALS.items():
        surface = draw()
        w, h = SPECIAL_SIZES[name]
        assert (surface.get_width(), surface.get_height()) == (w * CELL, h * CELL), name
        art.save(surface, os.path.join(out, "Specials", "Goods" + name + ".png"))


if __name__ == "__main__":
    main()
