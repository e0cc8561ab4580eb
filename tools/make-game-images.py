#!/usr/bin/env python3
"""Draws the play screen's images into data/images:

  Departments/<Dept>Background.png   the store floor of each department (800 x 600)
  Game/PauseButton<State>.png        the round pause button, four states (40 x 40)
  Game/EndlessBackgroundOverlay.png  the band behind the endless shift clock (400 x 64)
  Game/NoCustomersOverlay*.png       the store-closing overlay, career and endless (800 x 600)

The floors leave the HUD's places plain: the left column (dollar meter,
store owner, approval and mistake meters), the pause button's corner, and
the line of customers along the top; the nameplates at the top right sit on
a two-band sign (dark text on the cream band at y 20, light text on the
coloured band at y 34). Deterministic. Usage:
    tools/make-game-images.py [data folder, default data]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cairo  # noqa: E402

import art  # noqa: E402
from art import lighter, darker, mix  # noqa: E402

WALL_BOTTOM = 104       # the skirting's lower edge
HUD_COLUMN = 128        # the left column kept plain for the HUD
PLATE = (699, 6, 98, 50)  # nameplate: x, y, w, h; bands split at y 32
PLATE_SPLIT = 32


# ---------------------------------------------------------------- wall --

def wallpaper(ctx, t):
    art.vertical_gradient(ctx, 0, 0, 800, WALL_BOTTOM, lighter(t.wall, 0.25), t.wall)
    ctx.save()
    ctx.rectangle(0, 0, 800, WALL_BOTTOM)
    ctx.clip()
    s = t.wall_stripe
    if t.wall_pattern == "stripes":
        art.stripes(ctx, 0, 0, 800, WALL_BOTTOM, 24, 10, s + (0.55,))
    elif t.wall_pattern == "dots":
        ctx.set_source_rgba(*t.second, 0.55)
        for row, y in enumerate(range(10, WALL_BOTTOM, 20)):
            for x in range(10 + (row % 2) * 12, 800, 24):
                art.circle_path(ctx, x, y, 3.2)
        ctx.fill()
    elif t.wall_pattern == "tiles":
        ctx.set_source_rgba(*lighter(t.wall, 0.5), 0.8)
        for y in range(0, WALL_BOTTOM, 16):
            for x in range((y // 16 % 2) * 16, 800, 32):
                art.rounded_rect(ctx, x + 1, y + 1, 30, 14, 3)
        ctx.fill()
    elif t.wall_pattern == "lattice":
        ctx.set_source_rgba(*lighter(t.second, 0.35), 0.6)
        ctx.set_line_width(3)
        for k in range(-10, 60):
            ctx.move_to(k * 22, 0)
            ctx.line_to(k * 22 + WALL_BOTTOM, WALL_BOTTOM)
            ctx.move_to(k * 22, 0)
            ctx.line_to(k * 22 - WALL_BOTTOM, WALL_BOTTOM)
        ctx.stroke()
    elif t.wall_pattern == "damask":
        ctx.set_source_rgba(*t.second, 0.35)
        for row, y in enumerate(range(14, WALL_BOTTOM, 28)):
            for x in range(14 + (row % 2) * 20, 800, 40):
                ctx.move_to(x, y - 7)
                ctx.line_to(x + 5, y)
                ctx.line_to(x, y + 7)
                ctx.line_to(x - 5, y)
                ctx.close_path()
        ctx.fill()
    ctx.restore()
    # Crown moulding and skirting.
    art.vertical_gradient(ctx, 0, 0, 800, 5, t.trim, darker(t.trim, 0.1))
    art.vertical_gradient(ctx, 0, WALL_BOTTOM - 12, 800, 12, lighter(t.trim, 0.15), darker(t.trim, 0.1))
    ctx.rectangle(0, WALL_BOTTOM - 12, 800, 1.5)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.fill()
    # The floor's contact shadow under the skirting.
    art.vertical_gradient(ctx, 0, WALL_BOTTOM, 800, 8, (0, 0, 0, 0.18), (0, 0, 0, 0))


def shelf_board(ctx, x, y, w, t):
    art.drop_shadow(ctx, lambda c: c.rectangle(x, y, w, 6), 0, 3, (0, 0, 0, 0.15))
    art.rounded_rect(ctx, x, y, w, 6, 2)
    art.fill_path(ctx, lighter(t.trim, 0.35))
    art.shade_path(ctx, x, y, w, 6)
    art.outline_path(ctx, art.OUTLINE, 1.5)


# Shelf goods, each drawn standing on the board at baseline y.
def item_box(ctx, x, y, color, w=18, h=16):
    art.panel(ctx, x, y - h, w, h, color, radius=3, line_width=1.5, shadow=False)
    ctx.rectangle(x + w * 0.42, y - h + 1, w * 0.16, h - 2)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.fill()
    return w


def item_ball(ctx, x, y, color, r=8):
    art.disc(ctx, x + r, y - r, r, color, line_width=1.5, shadow=False)
    ctx.set_source_rgba(1, 1, 1, 0.7)
    ctx.set_line_width(2)
    ctx.arc(x + r, y - r, r * 0.6, math.pi * 0.9, math.pi * 1.6)
    ctx.stroke()
    return 2 * r


def item_shirt(ctx, x, y, color, w=20, h=12):
    art.panel(ctx, x, y - h, w, h, color, radius=3, line_width=1.5, shadow=False)
    ctx.move_to(x + w * 0.35, y - h)
    ctx.line_to(x + w * 0.5, y - h + 5)
    ctx.line_to(x + w * 0.65, y - h)
    ctx.set_source_rgba(*art.OUTLINE, 0.8)
    ctx.set_line_width(1.2)
    ctx.stroke()
    return w


def item_bag(ctx, x, y, color, w=18, h=14):
    ctx.save()
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.set_line_width(1.5)
    ctx.arc(x + w / 2, y - h, w * 0.28, math.pi, 2 * math.pi)
    ctx.stroke()
    ctx.restore()
    ctx.move_to(x + 2, y - h)
    ctx.line_to(x + w - 2, y - h)
    ctx.line_to(x + w, y)
    ctx.line_to(x, y)
    ctx.close_path()
    art.fill_path(ctx, color)
    art.shade_path(ctx, x, y - h, w, h)
    art.outline_path(ctx, art.OUTLINE, 1.5)
    return w


def item_pot(ctx, x, y, color, w=20, h=14):
    ctx.move_to(x, y - h)
    ctx.line_to(x + w, y - h)
    ctx.line_to(x + w - 3, y)
    ctx.line_to(x + 3, y)
    ctx.close_path()
    art.fill_path(ctx, color)
    art.shade_path(ctx, x, y - h, w, h)
    art.outline_path(ctx, art.OUTLINE, 1.5)
    art.rounded_rect(ctx, x + 3, y - h - 4, w - 6, 4, 2)
    art.fill_path(ctx, darker(color, 0.2))
    art.outline_path(ctx, art.OUTLINE, 1.2)
    art.disc(ctx, x + w / 2, y - h - 5, 2.2, darker(color, 0.2), line_width=1.0, shadow=False)
    return w


def item_plant(ctx, x, y, color, w=20, h=10):
    leaf = art.hex_color("#4E9A3A")
    for dx, dy, a in ((-5, -14, -0.6), (5, -14, 0.6), (0, -18, 0.0)):
        ctx.save()
        ctx.translate(x + w / 2 + dx * 0.6, y - h + dy * 0.6)
        ctx.rotate(a)
        ctx.scale(1, 2.0)
        art.circle_path(ctx, 0, 0, 4)
        ctx.restore()
        art.fill_path(ctx, leaf)
        art.outline_path(ctx, art.OUTLINE, 1.2)
    ctx.move_to(x + 1, y - h)
    ctx.line_to(x + w - 1, y - h)
    ctx.line_to(x + w - 4, y)
    ctx.line_to(x + 4, y)
    ctx.close_path()
    art.fill_path(ctx, color)
    art.shade_path(ctx, x, y - h, w, h)
    art.outline_path(ctx, art.OUTLINE, 1.5)
    return w


def item_bottle(ctx, x, y, color, w=12, h=18):
    ctx.move_to(x + w * 0.35, y - h)
    ctx.line_to(x + w * 0.65, y - h)
    ctx.line_to(x + w * 0.65, y - h * 0.7)
    ctx.curve_to(x + w, y - h * 0.6, x + w, y - h * 0.5, x + w, y - 2)
    ctx.line_to(x + w - 2, y)
    ctx.line_to(x + 2, y)
    ctx.line_to(x, y - 2)
    ctx.curve_to(x, y - h * 0.5, x, y - h * 0.6, x + w * 0.35, y - h * 0.7)
    ctx.close_path()
    art.fill_path(ctx, color)
    art.shade_path(ctx, x, y - h, w, h)
    art.outline_path(ctx, art.OUTLINE, 1.5)
    art.rounded_rect(ctx, x + w * 0.28, y - h - 4, w * 0.44, 5, 1.5)
    art.fill_path(ctx, art.hex_color("#D4AF37"))
    art.outline_path(ctx, art.OUTLINE, 1.0)
    return w


def item_gem(ctx, x, y, color, w=18, h=14):
    art.panel(ctx, x, y - h * 0.6, w, h * 0.6, darker(color, 0.1), radius=2, line_width=1.5, shadow=False)
    art.panel(ctx, x - 1, y - h, w + 2, h * 0.45, color, radius=3, line_width=1.5, shadow=False)
    art.sparkle(ctx, x + w * 0.7, y - h * 0.8, 3.5)
    return w


ITEMS = {"box": item_box, "ball": item_ball, "shirt": item_shirt, "bag": item_bag, "pot": item_pot,
         "plant": item_plant, "bottle": item_bottle, "gem": item_gem}

SHELF_GOODS = {
    "Fashion": [("shirt", "#E86AA8"), ("shirt", "#FFFFFF"), ("bag", "#3A7BD5"), ("shirt", "#F2C12E"),
                ("bag", "#E0413A"), ("box", "#FFF6E5"), ("shirt", "#8E5CC7"), ("bag", "#E86AA8")],
    "Toys": [("ball", "#E0413A"), ("box", "#F2C12E"), ("box", "#3A7BD5"), ("ball", "#3DB04B"),
             ("box", "#E0413A"), ("ball", "#F28C28"), ("box", "#5BC0EB"), ("ball", "#8E5CC7")],
    "Housewares": [("pot", "#2A9D8F"), ("box", "#E9D8B4"), ("pot", "#E0413A"), ("pot", "#F2C12E"),
                   ("box", "#3A7BD5"), ("pot", "#FFF6E5"), ("box", "#2A9D8F"), ("pot", "#F28C28")],
    "Garden": [("plant", "#D9824B"), ("plant", "#F2C12E"), ("box", "#6AB04C"), ("plant", "#D9824B"),
               ("plant", "#3A7BD5"), ("box", "#D9824B"), ("plant", "#E86AA8"), ("plant", "#D9824B")],
    "Luxury": [("bottle", "#E86AA8"), ("gem", "#4B2E83"), ("bottle", "#5BC0EB"), ("gem", "#E0413A"),
               ("bottle", "#D4AF37"), ("gem", "#3DB04B"), ("bottle", "#8E5CC7"), ("gem", "#3A7BD5")],
}


def shelves(ctx, t, x0, x1):
    goods = SHELF_GOODS[t.name]
    for row, board_y in enumerate((44, 80)):
        shelf_board(ctx, x0, board_y, x1 - x0, t)
        x = x0 + 8 + row * 14
        k = row * 3
        while x < x1 - 30:
            kind, color = goods[k % len(goods)]
            w = ITEMS[kind](ctx, x, board_y, art.hex_color(color))
            x += w + 7 + (k * 5) % 9
            k += 1
    # Brackets under the boards.
    for bx in range(x0 + 20, x1, 120):
        for board_y in (44, 80):
            ctx.move_to(bx, board_y + 6)
            ctx.line_to(bx, board_y + 12)
            ctx.line_to(bx + 6, board_y + 6)
            ctx.close_path()
            art.fill_path(ctx, t.trim)
            art.outline_path(ctx, art.OUTLINE, 1.2)


# ---------------------------------------------------------- emblems --

def emblem(ctx, t, cx, cy, r):
    """The department's round sign on the wall."""
    art.disc(ctx, cx, cy, r, art.PANEL_CREAM)
    ctx.set_line_width(3)
    art.circle_path(ctx, cx, cy, r - 5)
    ctx.set_source_rgb(*t.main)
    ctx.stroke()
    icon = {"Fashion": icon_dress, "Toys": icon_teddy, "Housewares": icon_teapot,
            "Garden": icon_flower, "Luxury": icon_diamond}[t.name]
    icon(ctx, t, cx, cy, r * 0.62)


def icon_dress(ctx, t, cx, cy, s):
    ctx.move_to(cx - s * 0.25, cy - s * 0.85)
    ctx.line_to(cx + s * 0.25, cy - s * 0.85)
    ctx.line_to(cx + s * 0.35, cy - s * 0.15)
    ctx.line_to(cx + s * 0.8, cy + s * 0.85)
    ctx.line_to(cx - s * 0.8, cy + s * 0.85)
    ctx.line_to(cx - s * 0.35, cy - s * 0.15)
    ctx.close_path()
    art.fill_path(ctx, t.main)
    art.shade_path(ctx, cx - s, cy - s, 2 * s, 2 * s)
    art.outline_path(ctx, art.OUTLINE, 1.8)
    ctx.rectangle(cx - s * 0.36, cy - s * 0.2, s * 0.72, s * 0.16)
    art.fill_path(ctx, art.PANEL_CREAM, preserve=False)
    art.heart_path(ctx, cx, cy + s * 0.35, s * 0.22)
    art.fill_path(ctx, art.PANEL_CREAM, preserve=False)


def icon_teddy(ctx, t, cx, cy, s):
    brown = art.hex_color("#C88A4E")
    for ex in (-0.5, 0.5):
        art.disc(ctx, cx + ex * s, cy - s * 0.55, s * 0.28, brown, line_width=1.8, shadow=False)
    art.disc(ctx, cx, cy - s * 0.1, s * 0.6, brown, line_width=1.8, shadow=False)
    art.disc(ctx, cx, cy + s * 0.1, s * 0.25, art.hex_color("#F1D3A8"), line_width=1.2, shadow=False)
    ctx.set_source_rgb(*art.OUTLINE)
    for ex in (-0.22, 0.22):
        art.circle_path(ctx, cx + ex * s, cy - s * 0.25, s * 0.07)
    art.circle_path(ctx, cx, cy + s * 0.03, s * 0.07)
    ctx.fill()
    art.rounded_rect(ctx, cx - s * 0.35, cy + s * 0.5, s * 0.7, s * 0.3, s * 0.12)
    art.fill_path(ctx, t.second)
    art.outline_path(ctx, art.OUTLINE, 1.5)


def icon_teapot(ctx, t, cx, cy, s):
    ctx.set_line_width(3)
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.arc(cx + s * 0.7, cy + s * 0.05, s * 0.28, -math.pi / 2, math.pi / 2)
    ctx.stroke()
    ctx.move_to(cx - s * 0.6, cy)
    ctx.line_to(cx - s * 0.95, cy - s * 0.35)
    ctx.line_to(cx - s * 0.85, cy - s * 0.4)
    ctx.line_to(cx - s * 0.5, cy - s * 0.15)
    ctx.close_path()
    art.fill_path(ctx, t.main)
    art.outline_path(ctx, art.OUTLINE, 1.5)
    ctx.save()
    ctx.translate(cx, cy + s * 0.1)
    ctx.scale(1.0, 0.8)
    art.circle_path(ctx, 0, 0, s * 0.7)
    ctx.restore()
    art.fill_path(ctx, t.main)
    art.shade_path(ctx, cx - s * 0.7, cy - s * 0.5, s * 1.4, s * 1.2)
    art.outline_path(ctx, art.OUTLINE, 1.8)
    art.rounded_rect(ctx, cx - s * 0.4, cy - s * 0.55, s * 0.8, s * 0.18, s * 0.08)
    art.fill_path(ctx, t.second)
    art.outline_path(ctx, art.OUTLINE, 1.5)
    art.disc(ctx, cx, cy - s * 0.65, s * 0.12, t.second, line_width=1.2, shadow=False)


def icon_flower(ctx, t, cx, cy, s):
    ctx.set_line_width(3)
    ctx.set_source_rgb(*darker(t.main, 0.2))
    ctx.move_to(cx, cy)
    ctx.line_to(cx, cy + s * 0.95)
    ctx.stroke()
    for k in range(6):
        a = k * math.pi / 3
        art.disc(ctx, cx + math.cos(a) * s * 0.42, cy - s * 0.2 + math.sin(a) * s * 0.42, s * 0.3,
                 t.second, line_width=1.5, shadow=False, strength=0.6)
    art.disc(ctx, cx, cy - s * 0.2, s * 0.26, art.YELLOW, line_width=1.5, shadow=False)


def icon_diamond(ctx, t, cx, cy, s):
    top = cy - s * 0.45
    ctx.move_to(cx - s * 0.5, top)
    ctx.line_to(cx + s * 0.5, top)
    ctx.line_to(cx + s * 0.85, cy - s * 0.1)
    ctx.line_to(cx, cy + s * 0.8)
    ctx.line_to(cx - s * 0.85, cy - s * 0.1)
    ctx.close_path()
    art.fill_path(ctx, lighter(t.main, 0.3))
    art.shade_path(ctx, cx - s, top, 2 * s, s * 1.3)
    art.outline_path(ctx, art.OUTLINE, 1.8)
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.set_line_width(1.2)
    ctx.move_to(cx - s * 0.85, cy - s * 0.1)
    ctx.line_to(cx + s * 0.85, cy - s * 0.1)
    ctx.move_to(cx - s * 0.2, top)
    ctx.line_to(cx - s * 0.35, cy - s * 0.1)
    ctx.line_to(cx, cy + s * 0.8)
    ctx.line_to(cx + s * 0.35, cy - s * 0.1)
    ctx.line_to(cx + s * 0.2, top)
    ctx.stroke()
    art.sparkle(ctx, cx + s * 0.6, top - s * 0.1, s * 0.3, art.hex_color("#D4AF37"), 1.0)


# ---------------------------------------------------------- floor --

def floor(ctx, t):
    tile = 40
    for row, y in enumerate(range(WALL_BOTTOM, 600, tile)):
        for col, x in enumerate(range(0, 800, tile)):
            ctx.rectangle(x, y, tile, tile)
            ctx.set_source_rgb(*(t.floor_a if (row + col) % 2 == 0 else t.floor_b))
            ctx.fill()
    # Grout.
    ctx.set_source_rgba(*art.OUTLINE, 0.08)
    for y in range(WALL_BOTTOM, 600, tile):
        ctx.rectangle(0, y, 800, 1)
    for x in range(0, 800, tile):
        ctx.rectangle(x, WALL_BOTTOM, 1, 600 - WALL_BOTTOM)
    ctx.fill()
    # The light falls from the top left across the whole floor.
    light = cairo.RadialGradient(120, WALL_BOTTOM, 40, 160, WALL_BOTTOM + 60, 760)
    light.add_color_stop_rgba(0, 1, 1, 1, 0.22)
    light.add_color_stop_rgba(0.6, 1, 1, 1, 0.0)
    light.add_color_stop_rgba(1, 0, 0, 0, 0.10)
    ctx.rectangle(0, WALL_BOTTOM, 800, 600 - WALL_BOTTOM)
    ctx.set_source(light)
    ctx.fill()


def motif(ctx, t, x, y, s):
    if t.name == "Fashion":
        art.heart_path(ctx, x, y, s * 0.6)
    elif t.name == "Toys":
        art.star_path(ctx, x, y, s, s * 0.45)
    elif t.name == "Housewares":
        ctx.move_to(x, y - s)
        ctx.line_to(x + s, y)
        ctx.line_to(x, y + s)
        ctx.line_to(x - s, y)
        ctx.close_path()
    elif t.name == "Garden":
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(-0.6)
        ctx.scale(0.5, 1.0)
        art.circle_path(ctx, 0, 0, s)
        ctx.restore()
    else:
        art.star_path(ctx, x, y, s, s * 0.3, points=4, angle=0)


def rug(ctx, t):
    x, y, w, h = 150, 132, 636, 452
    art.drop_shadow(ctx, lambda c: art.rounded_rect(c, x, y, w, h, 26), 0, 3, (0, 0, 0, 0.10))
    art.rounded_rect(ctx, x, y, w, h, 26)
    art.fill_path(ctx, lighter(t.main, 0.72))
    art.shade_path(ctx, x, y, w, h, 0.5)
    ctx.new_path()
    # Border band in the second colour.
    art.rounded_rect(ctx, x + 10, y + 10, w - 20, h - 20, 18)
    ctx.set_line_width(6)
    ctx.set_source_rgba(*lighter(t.second, 0.2), 0.9)
    ctx.stroke()
    art.rounded_rect(ctx, x + 20, y + 20, w - 40, h - 40, 12)
    ctx.set_line_width(1.5)
    ctx.set_source_rgba(*t.main, 0.35)
    ctx.stroke()
    # A faint repeated motif inside.
    ctx.save()
    art.rounded_rect(ctx, x + 24, y + 24, w - 48, h - 48, 10)
    ctx.clip()
    for row, my in enumerate(range(y + 50, y + h, 48)):
        for mx in range(x + 50 + (row % 2) * 24, x + w, 48):
            motif(ctx, t, mx, my, 7)
    ctx.set_source_rgba(*t.main, 0.16)
    ctx.fill()
    ctx.restore()
    art.rounded_rect(ctx, x, y, w, h, 26)
    art.outline_path(ctx, mix(t.main, art.OUTLINE, 0.5), 2)


# ------------------------------------------------------------ props --

def prop(ctx, t, cx, base):
    """A department piece standing in the floor's bottom-right corner."""
    art.drop_shadow(ctx, lambda c: (c.save(), c.translate(cx, base - 2), c.scale(1, 0.3),
                                    art.circle_path(c, 0, 0, 30), c.restore()), 0, 0, (0, 0, 0, 0.18))
    if t.name == "Fashion":
        ctx.set_source_rgb(*art.OUTLINE)
        ctx.set_line_width(3)
        ctx.move_to(cx, base - 4)
        ctx.line_to(cx, base - 40)
        ctx.stroke()
        art.rounded_rect(ctx, cx - 16, base - 6, 32, 5, 2)
        art.fill_path(ctx, t.trim)
        art.outline_path(ctx, art.OUTLINE, 1.5)
        ctx.move_to(cx - 16, base - 92)
        ctx.curve_to(cx - 26, base - 80, cx - 14, base - 62, cx - 20, base - 40)
        ctx.line_to(cx + 20, base - 40)
        ctx.curve_to(cx + 14, base - 62, cx + 26, base - 80, cx + 16, base - 92)
        ctx.close_path()
        art.fill_path(ctx, t.main)
        art.shade_path(ctx, cx - 26, base - 92, 52, 52)
        art.outline_path(ctx, art.OUTLINE)
        ctx.move_to(cx - 19, base - 58)
        ctx.line_to(cx + 19, base - 58)
        ctx.set_source_rgba(*art.PANEL_CREAM, 0.9)
        ctx.set_line_width(3)
        ctx.stroke()
        art.rounded_rect(ctx, cx - 5, base - 100, 10, 9, 3)
        art.fill_path(ctx, t.trim)
        art.outline_path(ctx, art.OUTLINE, 1.5)
    elif t.name == "Toys":
        for bx, by, color in ((-26, 0, art.RED), (0, 0, art.BLUE), (-13, -24, art.YELLOW)):
            art.panel(ctx, cx + bx, base - 24 + by, 24, 24, color, radius=4, shadow=False)
            art.star_path(ctx, cx + bx + 12, base - 12 + by, 6, 2.6)
            art.fill_path(ctx, art.WHITE, preserve=False)
        art.disc(ctx, cx + 28, base - 12, 12, art.GREEN)
        ctx.set_source_rgba(1, 1, 1, 0.8)
        ctx.set_line_width(2.5)
        ctx.arc(cx + 28, base - 12, 8, math.pi * 0.9, math.pi * 1.7)
        ctx.stroke()
    else:
        pot = {"Housewares": t.main, "Garden": t.second, "Luxury": t.second}[t.name]
        leaf = {"Housewares": art.hex_color("#3E9A4E"), "Garden": t.main,
                "Luxury": art.hex_color("#2F7A55")}[t.name]
        for k in range(7):
            a = -math.pi / 2 + (k - 3) * 0.38
            ctx.save()
            ctx.translate(cx + math.cos(a) * 26, base - 44 + math.sin(a) * 30)
            ctx.rotate(a + math.pi / 2)
            ctx.scale(0.45, 1.0)
            art.circle_path(ctx, 0, 0, 18)
            ctx.restore()
            art.fill_path(ctx, lighter(leaf, 0.1 * (k % 2)))
            art.shade_path(ctx, cx - 40, base - 90, 80, 60, 0.7)
            art.outline_path(ctx, art.OUTLINE, 1.5)
        ctx.move_to(cx - 22, base - 36)
        ctx.line_to(cx + 22, base - 36)
        ctx.line_to(cx + 16, base - 2)
        ctx.line_to(cx - 16, base - 2)
        ctx.close_path()
        art.fill_path(ctx, pot)
        art.shade_path(ctx, cx - 22, base - 36, 44, 34)
        art.outline_path(ctx, art.OUTLINE)
        art.rounded_rect(ctx, cx - 25, base - 40, 50, 8, 3)
        art.fill_path(ctx, darker(pot, 0.12))
        art.outline_path(ctx, art.OUTLINE)


# ---------------------------------------------------------- nameplate --

def nameplate(ctx, t):
    x, y, w, h = PLATE
    for hx in (x + 16, x + w - 16):
        ctx.set_source_rgb(*art.OUTLINE)
        ctx.set_line_width(1.5)
        ctx.move_to(hx, 0)
        ctx.line_to(hx, y + 2)
        ctx.stroke()
    art.drop_shadow(ctx, lambda c: art.rounded_rect(c, x, y, w, h, 8))
    art.rounded_rect(ctx, x, y, w, h, 8)
    ctx.save()
    ctx.clip()
    ctx.rectangle(x, y, w, PLATE_SPLIT - y)
    ctx.set_source_rgb(*art.PANEL_CREAM)
    ctx.fill()
    ctx.rectangle(x, PLATE_SPLIT, w, y + h - PLATE_SPLIT)
    ctx.set_source_rgb(*t.deep)
    ctx.fill()
    ctx.rectangle(x, PLATE_SPLIT - 1, w, 2)
    ctx.set_source_rgb(*t.second if t.name != "Fashion" else t.main)
    ctx.fill()
    ctx.restore()
    art.rounded_rect(ctx, x, y, w, h, 8)
    art.shade_path(ctx, x, y, w, h, 0.8)
    art.outline_path(ctx, art.OUTLINE)
    for hx in (x + 16, x + w - 16):
        art.disc(ctx, hx, y + 5, 2.2, art.hex_color("#D4AF37"), line_width=1.0, shadow=False)


def background(t):
    surface, ctx = art.canvas(800, 600)
    floor(ctx, t)
    rug(ctx, t)
    prop(ctx, t, 750 if t.name != "Toys" else 744, 594)
    wallpaper(ctx, t)
    shelves(ctx, t, 262, 688)
    emblem(ctx, t, 166, 50, 34)
    nameplate(ctx, t)
    return surface


# ------------------------------------------------------ pause button --

def pause_button(state):
    surface, ctx = art.canvas(40, 40)
    base = {"Normal": art.ACCENT, "Hover": lighter(art.ACCENT, 0.2), "Pressed": darker(art.ACCENT, 0.12),
            "Disabled": art.hex_color("#B8B2A8")}[state]
    offset = 1 if state == "Pressed" else 0
    cx, cy, r = 19.5 + offset, 19 + offset, 16.5
    art.disc(ctx, cx, cy, r, base, shadow=state != "Pressed", strength=0.6 if state == "Pressed" else 1.0)
    art.circle_path(ctx, cx, cy, r - 3.5)
    ctx.set_source_rgba(1, 1, 1, 0.35 if state != "Disabled" else 0.2)
    ctx.set_line_width(1.5)
    ctx.stroke()
    bars = art.WHITE if state != "Disabled" else art.hex_color("#EEEAE4")
    for bx in (cx - 6.5, cx + 1.5):
        art.rounded_rect(ctx, bx, cy - 7.5, 5, 15, 1.8)
        art.fill_path(ctx, bars)
        art.outline_path(ctx, art.OUTLINE, 1.2)
    if state == "Hover":
        art.sparkle(ctx, cx + 10, cy - 10, 4)
    return surface


# -------------------------------------------------- endless overlay --

def endless_overlay():
    surface, ctx = art.canvas(400, 64)
    # A banner across the top with the clock's socket in the middle.
    ribbon = art.hex_color("#F28C28")
    for side in (-1, 1):
        ctx.save()
        if side > 0:
            ctx.translate(400, 0)
            ctx.scale(-1, 1)
        ctx.move_to(4, 6)
        ctx.line_to(40, 6)
        ctx.line_to(40, 38)
        ctx.line_to(4, 38)
        ctx.line_to(14, 22)
        ctx.close_path()
        art.fill_path(ctx, darker(ribbon, 0.2))
        art.outline_path(ctx, art.OUTLINE)
        ctx.restore()
    art.panel(ctx, 24, 2, 352, 40, art.PANEL_CREAM, radius=10)
    art.stripes(ctx, 30, 8, 340, 28, 14, 7, ribbon + (0.18,))
    art.rounded_rect(ctx, 24, 2, 352, 40, 10)
    art.outline_path(ctx, art.OUTLINE)
    for sx in (60, 110, 290, 340):
        art.star_path(ctx, sx, 22, 7, 3)
        art.fill_path(ctx, art.YELLOW)
        art.outline_path(ctx, art.OUTLINE, 1.2)
    art.disc(ctx, 200, 31, 31, ribbon)
    art.disc(ctx, 200, 31, 25, art.PANEL_CREAM, shadow=False, strength=0.5)
    return surface


# ------------------------------------------------ no-customers overlay --

def closing_overlay(endless):
    surface, ctx = art.canvas(800, 600)
    # Dim the floor a little, more towards the edges.
    dim = cairo.RadialGradient(440, 330, 120, 440, 330, 560)
    dim.add_color_stop_rgba(0, 0.10, 0.07, 0.15, 0.18)
    dim.add_color_stop_rgba(1, 0.10, 0.07, 0.15, 0.42)
    ctx.set_source(dim)
    ctx.paint()
    # A sign hangs where the line of customers stood; in an endless shift it
    # hangs lower, clear of the shift clock.
    cx = 470
    top = 40 if endless else 0
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.set_line_width(2)
    ctx.move_to(cx - 60, top)
    ctx.line_to(cx - 40, top + 22)
    ctx.move_to(cx + 60, top)
    ctx.line_to(cx + 40, top + 22)
    ctx.stroke()
    w, h = 180, 64
    y = top + 20
    color = art.hex_color("#E0413A") if not endless else art.ACCENT
    art.panel(ctx, cx - w / 2, y, w, h, color, radius=12)
    art.rounded_rect(ctx, cx - w / 2 + 6, y + 6, w - 12, h - 12, 8)
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.set_line_width(2)
    ctx.stroke()
    for hx in (cx - 40, cx + 40):
        art.disc(ctx, hx, y + 4, 3, art.hex_color("#D4AF37"), line_width=1.2, shadow=False)
    word = "CLOSING" if endless else "CLOSED"
    art.text(ctx, word, cx + (12 if endless else 0), y + 42, 26 if not endless else 24, art.WHITE,
             outline=art.OUTLINE, outline_width=3)
    if endless:
        # A little clock face beside the word.
        art.disc(ctx, cx - 66, y + 32, 12, art.PANEL_CREAM, line_width=1.5, shadow=False)
        ctx.set_source_rgb(*art.OUTLINE)
        ctx.set_line_width(2)
        ctx.move_to(cx - 66, y + 32)
        ctx.line_to(cx - 66, y + 24)
        ctx.move_to(cx - 66, y + 32)
        ctx.line_to(cx - 60, y + 35)
        ctx.stroke()
    return surface


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    images = os.path.join(data, "images")
    for t in art.THEMES:
        art.save(background(t), os.path.join(images, "Departments", t.name + "Background.png"))
    for state in ("Normal", "Hover", "Pressed", "Disabled"):
        art.save(pause_button(state), os.path.join(images, "Game", "PauseButton" + state + ".png"))
    art.save(endless_overlay(), os.path.join(images, "Game", "EndlessBackgroundOverlay.png"))
    art.save(closing_overlay(False), os.path.join(images, "Game", "NoCustomersOverlay.png"))
    art.save(closing_overlay(True), os.path.join(images, "Game", "NoCustomersOverlayEndless.png"))


if __name__ == "__main__":
    main()
