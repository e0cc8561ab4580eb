#!/usr/bin/env python3
"""Draws the goodie boxes and the storage shelf into data/images/Goodies:

  GoodieThumb{On,Off}.png          a price thumb, lit or dim (16 x 17)
  GoodieDome<k>.png                the glass dome of a standard box (97 x 76):
      0 waiting (plain glass), 1-3 affordable (warm glow, twinkling),
      4-6 lifting away, 7 open (only the brass rim), 8-11 popping open
  GoodieBase<k>.png                the box's pedestal (97 x 30): 0 still, 1-3 flashing
  GoodieShine<k>.png               a gleam sweeping across the dome (91 x 70)
  GoodieEffect<k>.png              the burst over a finished upgrade (89 x 80)
  GoodieLabel<Goodie>.png          the name plate seen through the dome (69 x 18)
  GoodieGift.png                   ribbon and bow over a 20 x 20 good (26 x 26)
  GoodieStorage<k>.png             the storage shelf (120 x 128) for 4, 9, 16 and
                                   25 cells; the grid's top-left lies at (40, 70),
                                   (29, 50), (20, 30) and (10, 10), its bottom at 110
  Goodie{Cart,Storage}Box<k>.png   the station upgrade signs (150 x 40): 0 waiting,
      1-2 affordable, 3-4 bought and waiting for the station, 5-8 upgrading

Standard box geometry (from the box's top-left): dome (0, 0), label (14, 48),
base (0, 69), shine (3, 3), price row centred on (48, 15). A station sign
takes its price row centred on (75, 24) and its shine at (30, 13).
Deterministic. Usage:
    tools/make-goodie-images.py [data folder, default data]
"""

import importlib.util
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cairo  # noqa: E402

import art  # noqa: E402
from art import lighter, darker, mix, hex_color  # noqa: E402

_spec = importlib.util.spec_from_file_location(
    "hud_images", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-hud-images.py"))
hud = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(hud)

GOLD = hex_color("#F2C12E")
BRASS = hex_color("#D4A017")
GLASS = hex_color("#CFEAF7")
WOOD = hex_color("#C98B55")
WOOD_DARK = hex_color("#9A6238")
TEAL = hex_color("#2A9D8F")

DOME_W, DOME_H = 97, 76
BASE_W, BASE_H = 97, 30
SIGN_W, SIGN_H = 150, 40
SHELF_W, SHELF_H = 120, 128

# Label text and plate colour per goodie (the goodie names of the game's table).
LABELS = [
    ("Sweets", "SWEETS", hex_color("#E86AA8")),
    ("SuperSweets", "SUPER SWEETS", hex_color("#C2418A")),
    ("Returns", "RETURNS", hex_color("#3A7BD5")),
    ("WrappingPaper", "WRAPPING", hex_color("#3DB04B")),
    ("CartWrapper", "CART WRAP", hex_color("#8E5CC7")),
    ("GiftBox", "GIFT", hex_color("#E0413A")),
    ("TripleGiftBox", "3 GIFTS", hex_color("#B8322C")),
    ("ClockStop", "CLOCK STOP", TEAL),
    ("MistakeEraser", "ERASER", art.ACCENT),
]

# Storage grids: cells per side -> top-left of the grid on the shelf.
STORAGE_GRIDS = [(2, (40, 70)), (3, (29, 50)), (4, (20, 30)), (5, (10, 10))]
GRID_BOTTOM = 110


def out(data, name):
    return os.path.join(data, "images", "Goodies", name + ".png")


# ------------------------------------------------------------ thumbs --

def thumb_image(lit):
    surface, ctx = art.canvas(16, 17)
    if lit:
        hud.thumb(ctx, 8.5, 9.5, 7.0, GOLD)
    else:
        hud.thumb(ctx, 8.5, 9.5, 7.0, lighter(art.TEXT, 0.8), outline=lighter(art.TEXT, 0.45), alpha=0.8)
    return surface


# -------------------------------------------------------------- dome --

def bell_path(ctx, dy=0.0):
    """The glass bell: a round top over straight sides down to the rim."""
    ctx.new_path()
    top, bottom = 3.0 + dy, 68.0 + dy
    ctx.move_to(6, bottom)
    ctx.line_to(6, 34 + dy)
    ctx.curve_to(6, 10 + dy, 26, top, 48.5, top)
    ctx.curve_to(71, top, 91, 10 + dy, 91, 34 + dy)
    ctx.line_to(91, bottom)
    ctx.close_path()


def rim(ctx, glow):
    art.rounded_rect(ctx, 2, 65, 93, 10, 4)
    art.fill_path(ctx, lighter(BRASS, 0.25) if glow else BRASS)
    art.shade_path(ctx, 2, 65, 93, 10)
    art.outline_path(ctx)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.set_line_width(1.5)
    ctx.move_to(7, 68)
    ctx.line_to(90, 68)
    ctx.stroke()


def glass(ctx, dy, tint, alpha, glow):
    bell_path(ctx, dy)
    ctx.set_source_rgba(*tint, 0.30 * alpha)
    ctx.fill_preserve()
    if glow:
        ctx.save()
        ctx.clip_preserve()
        g = cairo.RadialGradient(48, 45 + dy, 5, 48, 40 + dy, 55)
        g.add_color_stop_rgba(0, 1.0, 0.9, 0.5, 0.45 * glow * alpha)
        g.add_color_stop_rgba(1, 1.0, 0.8, 0.3, 0.0)
        ctx.set_source(g)
        ctx.paint()
        ctx.restore()
    ctx.save()
    ctx.set_source_rgba(*art.OUTLINE, alpha)
    ctx.set_line_width(art.LINE_WIDTH)
    ctx.stroke()
    ctx.restore()
    # the glass's gleam on the lit side
    ctx.save()
    ctx.set_source_rgba(1, 1, 1, 0.75 * alpha)
    ctx.set_line_width(4.0)
    ctx.arc(48.5, 34 + dy, 35, math.radians(200), math.radians(245))
    ctx.stroke()
    ctx.set_line_width(3.0)
    ctx.move_to(12, 40 + dy)
    ctx.line_to(12, 58 + dy)
    ctx.stroke()
    ctx.restore()
    # the knob on top
    art.disc(ctx, 48.5, 4 + dy, 3.5, BRASS, shadow=False, strength=alpha)


def price_band(ctx, dy, alpha, lit):
    """The cream band the price thumbs sit on."""
    ctx.save()
    ctx.push_group()
    art.rounded_rect(ctx, 3, 6 + dy, 91, 19, 9)
    art.fill_path(ctx, lighter(GOLD, 0.6) if lit else art.PANEL_CREAM)
    art.outline_path(ctx, art.OUTLINE, 1.5)
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(alpha)
    ctx.restore()


def dome(kind, step=0):
    surface, ctx = art.canvas(DOME_W, DOME_H)
    if kind == "waiting":
        glass(ctx, 0, GLASS, 1.0, 0)
        price_band(ctx, 0, 1.0, False)
        rim(ctx, False)
    elif kind == "ready":
        glass(ctx, 0, lighter(GOLD, 0.5), 1.0, 1.0)
        price_band(ctx, 0, 1.0, True)
        rim(ctx, True)
        spots = [((20, 30), (76, 46), (30, 58)), ((74, 24), (22, 50), (62, 60)), ((50, 28), (80, 56), (16, 40))]
        for k, (x, y) in enumerate(spots[step]):
            art.sparkle(ctx, x, y, 5 - k, art.WHITE, 0.95)
    elif kind == "lift":
        lift = [-1, -2, -3][step]
        alpha = [0.7, 0.42, 0.15][step]
        glass(ctx, lift, GLASS, alpha, 0)
        rim(ctx, False)
    elif kind == "open":
        rim(ctx, False)
    elif kind == "pop":
        rim(ctx, True)
        r = [14, 26, 36, 44][step]
        a = [0.9, 0.7, 0.45, 0.2][step]
        for k in range(10):
            ang = k * math.pi / 5 + 0.3
            ctx.move_to(48.5 + math.cos(ang) * r * 0.4, 50 + math.sin(ang) * r * 0.4)
            ctx.line_to(48.5 + math.cos(ang) * r, 50 + math.sin(ang) * r)
        ctx.set_source_rgba(1.0, 0.85, 0.3, a)
        ctx.set_line_width(3.0)
        ctx.stroke()
        art.sparkle(ctx, 48.5, 50, 6 + step * 3, art.WHITE, a)
    return surface


def dome_frames():
    return ([dome("waiting")] + [dome("ready", k) for k in range(3)] + [dome("lift", k) for k in range(3)]
            + [dome("open")] + [dome("pop", k) for k in range(4)])


# -------------------------------------------------------------- base --

def base(flash=0):
    surface, ctx = art.canvas(BASE_W, BASE_H)
    art.panel(ctx, 4, 2, 89, 25, art.ACCENT, radius=5)
    art.rounded_rect(ctx, 8, 9, 81, 13, 4)
    art.fill_path(ctx, art.PANEL_CREAM)
    art.outline_path(ctx, art.OUTLINE, 1.2)
    for k in range(5):
        x = 18 + k * 15
        on = flash == 0 or (k + flash) % 2 == 0
        art.disc(ctx, x, 15.5, 3.0, GOLD if on else lighter(art.TEXT, 0.6), shadow=False)
        if on and flash:
            art.sparkle(ctx, x, 15.5, 6, art.WHITE, 0.8)
    return surface


# ------------------------------------------------------ shine, effect --

def shine(step, count=8):
    surface, ctx = art.canvas(91, 70)
    ctx.translate(-3, -3)
    bell_path(ctx)
    ctx.clip()
    x = -30 + step * (130 / (count - 1))
    g = cairo.LinearGradient(x - 10, 0, x + 30, 0)
    g.add_color_stop_rgba(0, 1, 1, 1, 0)
    g.add_color_stop_rgba(0.5, 1, 1, 1, 0.55)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(g)
    ctx.move_to(x - 10, 80)
    ctx.line_to(x + 10, 0)
    ctx.line_to(x + 30, 0)
    ctx.line_to(x + 10, 80)
    ctx.close_path()
    ctx.fill()
    return surface


def effect(step, count=8):
    surface, ctx = art.canvas(89, 80)
    t = (step + 1) / count
    fade = 1.0 - max(0.0, t - 0.5) * 2.0
    colours = [GOLD, art.hex_color("#E86AA8"), art.hex_color("#5BC0EB"), art.GREEN, art.ACCENT]
    for k in range(10):
        ang = k * 2 * math.pi / 10 + 0.2
        r = 8 + 34 * t
        x, y = 44.5 + math.cos(ang) * r, 42 + math.sin(ang) * r * 0.9
        art.star_path(ctx, x, y, 5.5 * (1.2 - t * 0.5), 2.4 * (1.2 - t * 0.5))
        c = colours[k % len(colours)]
        ctx.set_source_rgba(*c, fade)
        ctx.fill_preserve()
        ctx.set_source_rgba(*art.OUTLINE, 0.8 * fade)
        ctx.set_line_width(1.0)
        ctx.stroke()
    art.sparkle(ctx, 44.5, 42, 14 * (1 - t) + 4, art.WHITE, 0.9 * fade)
    return surface


# -------------------------------------------------------------- gift --

def gift():
    surface, ctx = art.canvas(26, 26)
    ribbon = art.RED
    for rect in ((11, 3, 4, 20), (3, 11, 20, 4)):
        ctx.rectangle(*rect)
        art.fill_path(ctx, ribbon)
        art.outline_path(ctx, art.OUTLINE, 1.0)
    for sx in (-1, 1):
        ctx.new_path()
        ctx.move_to(13, 4)
        ctx.curve_to(13 + sx * 4, -1, 13 + sx * 10, 1, 13 + sx * 6, 6)
        ctx.close_path()
        art.fill_path(ctx, lighter(ribbon, 0.15))
        art.outline_path(ctx, art.OUTLINE, 1.2)
    art.disc(ctx, 13, 4.5, 2.6, darker(ribbon, 0.1), line_width=1.2, shadow=False)
    return surface


# ----------------------------------------------------------- storage --

def storage(side, grid_at):
    surface, ctx = art.canvas(SHELF_W, SHELF_H)
    gx, gy = grid_at
    size = side * art.CELL
    # the back board behind the grid, a little larger than it
    art.panel(ctx, gx - 6, gy - 6, size + 12, GRID_BOTTOM - gy + 6, lighter(WOOD, 0.55), radius=6)
    # empty cells: soft dents
    for cx in range(side):
        for cy in range(side):
            x, y = gx + cx * art.CELL, gy + cy * art.CELL
            art.rounded_rect(ctx, x + 2, y + 2, art.CELL - 4, art.CELL - 4, 3)
            ctx.set_source_rgba(*darker(WOOD, 0.1), 0.35)
            ctx.fill()
    # the shelf board the goods stand on and the cabinet under it
    art.panel(ctx, 2, GRID_BOTTOM, SHELF_W - 4, 8, WOOD, radius=3)
    art.panel(ctx, 8, GRID_BOTTOM + 8, SHELF_W - 16, SHELF_H - GRID_BOTTOM - 11, WOOD_DARK, radius=3)
    art.rounded_rect(ctx, SHELF_W / 2 - 12, GRID_BOTTOM + 11, 24, 5, 2)
    art.fill_path(ctx, BRASS)
    art.outline_path(ctx, art.OUTLINE, 1.0)
    return surface


# ------------------------------------------------------- station signs --

def cart_icon(ctx, x, y, s, colour):
    ctx.new_path()
    ctx.move_to(x, y)
    ctx.line_to(x + s * 0.25, y)
    ctx.line_to(x + s * 0.4, y + s * 0.6)
    ctx.line_to(x + s, y + s * 0.6)
    ctx.line_to(x + s * 1.1, y + s * 0.15)
    ctx.line_to(x + s * 0.3, y + s * 0.15)
    ctx.set_source_rgb(*colour)
    ctx.set_line_width(1.8)
    ctx.stroke()
    for wx in (0.45, 0.9):
        art.disc(ctx, x + s * wx, y + s * 0.82, s * 0.12, colour, outline=None, shadow=False)


def shelf_icon(ctx, x, y, s, colour):
    ctx.set_source_rgb(*colour)
    ctx.set_line_width(1.8)
    ctx.rectangle(x, y, s, s * 0.9)
    ctx.move_to(x, y + s * 0.45)
    ctx.line_to(x + s, y + s * 0.45)
    ctx.stroke()
    ctx.rectangle(x + s * 0.15, y + s * 0.15, s * 0.3, s * 0.25)
    ctx.rectangle(x + s * 0.55, y + s * 0.6, s * 0.3, s * 0.25)
    ctx.fill()


def sign(title, icon, colour, kind, step=0):
    surface, ctx = art.canvas(SIGN_W, SIGN_H)
    bright = kind == "ready"
    plate = lighter(colour, 0.15) if bright else colour
    art.panel(ctx, 2, 1, SIGN_W - 5, SIGN_H - 4, plate, radius=9)
    # the title band
    art.text(ctx, title, 75, 12.5, 10, art.WHITE, outline=darker(colour, 0.45), outline_width=2.0)
    icon(ctx, 10, 3, 10, art.WHITE)
    icon(ctx, SIGN_W - 22, 3, 10, art.WHITE)
    # the price tray
    art.rounded_rect(ctx, 28, 15, 94, 19, 8)
    art.fill_path(ctx, lighter(GOLD, 0.6) if bright else art.PANEL_CREAM)
    art.outline_path(ctx, art.OUTLINE, 1.4)
    if bright:
        spots = [((12, 28), (138, 22)), ((18, 22), (132, 30))][step]
        for x, y in spots:
            art.sparkle(ctx, x, y, 5, art.WHITE, 0.95)
    elif kind == "coming":
        # an hourglass that turns: waiting for the station to be free
        ctx.save()
        ctx.translate(75, 24.5)
        ctx.rotate(step * math.pi / 2)
        ctx.new_path()
        ctx.move_to(-5, -7)
        ctx.line_to(5, -7)
        ctx.line_to(-5, 7)
        ctx.line_to(5, 7)
        ctx.close_path()
        art.fill_path(ctx, lighter(GOLD, 0.2))
        art.outline_path(ctx, art.OUTLINE, 1.4)
        ctx.restore()
        for k, x in enumerate((52, 98)):
            art.disc(ctx, x, 24.5, 2.2, colour if (k + step) % 2 else lighter(colour, 0.6), outline=None,
                     shadow=False)
    elif kind == "upgrading":
        # a bar filling up
        art.rounded_rect(ctx, 36, 20, 78, 9, 4)
        art.fill_path(ctx, art.WHITE)
        art.outline_path(ctx, art.OUTLINE, 1.2)
        fill = 8 + 70 * (step + 1) / 4
        art.rounded_rect(ctx, 36, 20, fill, 9, 4)
        art.fill_path(ctx, art.GREEN)
        art.outline_path(ctx, art.OUTLINE, 1.2)
    return surface


def sign_frames(title, icon, colour):
    return ([sign(title, icon, colour, "waiting")] + [sign(title, icon, colour, "ready", k) for k in range(2)]
            + [sign(title, icon, colour, "coming", k) for k in range(2)]
            + [sign(title, icon, colour, "upgrading", k) for k in range(4)])


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    art.save(thumb_image(True), out(data, "GoodieThumbOn"))
    art.save(thumb_image(False), out(data, "GoodieThumbOff"))
    for k, surface in enumerate(dome_frames()):
        art.save(surface, out(data, "GoodieDome%d" % k))
    for k in range(4):
        art.save(base(k), out(data, "GoodieBase%d" % k))
    for k in range(8):
        art.save(shine(k), out(data, "GoodieShine%d" % k))
        art.save(effect(k), out(data, "GoodieEffect%d" % k))
    for name, caption, colour in LABELS:
        art.save(art.goodie_label(caption, colour), out(data, "GoodieLabel" + name))
    art.save(gift(), out(data, "GoodieGift"))
    for k, (side, at) in enumerate(STORAGE_GRIDS):
        art.save(storage(side, at), out(data, "GoodieStorage%d" % k))
    for k, surface in enumerate(sign_frames("BIGGER CART", cart_icon, art.hex_color("#3A7BD5"))):
        art.save(surface, out(data, "GoodieCartBox%d" % k))
    for k, surface in enumerate(sign_frames("STORAGE", shelf_icon, WOOD_DARK)):
        art.save(surface, out(data, "GoodieStorageBox%d" % k))


if __name__ == "__main__":
    main()
