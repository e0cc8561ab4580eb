#!/usr/bin/env python3
"""Draws the shift clock and the mistake scene into data/images/ClockMistakes:

  OvertimeClock<0-8>.png       the shift clock (156 x 78): a seconds window
      centred at (40, 39) and a face whose hand runs from full to empty
  Hourglass<0-7>.png           the clock-stop hourglass turning over (62 x 62)
  StarburstSmall{Yellow,Red}<0-3>.png   a glowing burst behind it (80 x 80)
  StarburstLarge{Yellow,Red}<0-3>.png   the burst behind the clock (190 x 120)
  BigX.png                     one big red X of the notice's row (46 x 46)
  XMeterRow.png                three small X's, revealed to 16, 32, 49 pixels
  BoffoMistake.png, DabnyMistake.png    the owner and the cashier, one each
  BoffoDabnyMistake.png, BoffoDabnyMistakeReverse.png   the two side by side
  Eraser.png                   the eraser goodie's rubber (44 x 30)

Deterministic. Usage:
    tools/make-clock-mistake-images.py [data folder, default data]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cairo  # noqa: E402

import art  # noqa: E402
from art import characters  # noqa: E402
from art import lighter  # noqa: E402

CLOCK_W, CLOCK_H = 156, 78
X_RED = art.hex_color("#E0413A")
GOLD = art.hex_color("#F2C12E")
NAVY = art.hex_color("#2C3E66")
WOOD = art.hex_color("#8A5A3A")
PINK = art.hex_color("#E86AA8")


def out_path(data, name):
    return os.path.join(data, "images", "ClockMistakes", name + ".png")


# --------------------------------------------------------------- clock --

def clock_frames(data):
    cx, cy, r = 114, 39, 33
    for step in range(9):
        surface, ctx = art.canvas(CLOCK_W, CLOCK_H)
        # the plate that joins the seconds window and the face
        art.panel(ctx, 4, 12, 118, 54, art.ACCENT, radius=14)
        art.rounded_rect(ctx, 12, 22, 56, 34, 8)
        art.fill_path(ctx, NAVY)
        art.outline_path(ctx, art.OUTLINE, 2.0)
        # the face
        art.disc(ctx, cx, cy, r + 3, GOLD)
        art.circle_path(ctx, cx, cy, r - 2)
        art.fill_path(ctx, art.PANEL_CREAM, preserve=False)
        # time left: a green wedge that shrinks, turning red near the end
        left = 1.0 - step / 8.0
        if left > 0:
            color = art.mix(X_RED, art.GREEN, min(1.0, left * 1.6))
            ctx.move_to(cx, cy)
            start = -math.pi / 2 + (1.0 - left) * 2 * math.pi
            ctx.arc(cx, cy, r - 5, start, 3 * math.pi / 2)
            ctx.close_path()
            ctx.set_source_rgba(*color, 0.75)
            ctx.fill()
        for k in range(8):
            a = -math.pi / 2 + k * math.pi / 4
            art.circle_path(ctx, cx + (r - 6) * math.cos(a), cy + (r - 6) * math.sin(a), 2.2)
            art.fill_path(ctx, art.OUTLINE, preserve=False)
        a = -math.pi / 2 + step * 2 * math.pi / 8
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_source_rgb(*art.OUTLINE)
        ctx.set_line_width(4.0)
        ctx.move_to(cx, cy)
        ctx.line_to(cx + (r - 10) * math.cos(a), cy + (r - 10) * math.sin(a))
        ctx.stroke()
        art.disc(ctx, cx, cy, 4, X_RED, line_width=1.5, shadow=False)
        # the bell on top
        art.disc(ctx, cx, 5, 5, GOLD, line_width=1.5, shadow=False)
        art.save(surface, out_path(data, "OvertimeClock%d" % step))


def hourglass_frames(data):
    w, h = 62, 62
    for k in range(8):
        surface, ctx = art.canvas(w, h)
        ctx.translate(w / 2, h / 2)
        ctx.rotate(math.pi * k / 7.0)
        ctx.scale(0.95, 0.95)
        # frame boards
        for y in (-24, 20):
            art.rounded_rect(ctx, -17, y, 34, 5, 2)
            art.fill_path(ctx, WOOD)
            art.outline_path(ctx, art.OUTLINE, 1.6)
        # glass
        ctx.move_to(-12, -19)
        ctx.line_to(12, -19)
        ctx.curve_to(12, -6, 3, -3, 2, 0)
        ctx.curve_to(3, 3, 12, 6, 12, 19)
        ctx.line_to(-12, 19)
        ctx.curve_to(-12, 6, -3, 3, -2, 0)
        ctx.curve_to(-3, -3, -12, -6, -12, -19)
        ctx.close_path()
        art.fill_path(ctx, lighter(art.BLUE, 0.75))
        art.outline_path(ctx, art.OUTLINE, 1.8)
        # sand runs from the top to the bottom as it turns
        top = max(0.0, 1.0 - k / 7.0)
        ctx.set_source_rgb(*GOLD)
        if top > 0:
            ctx.move_to(-10 * top, -3 - 14 * top)
            ctx.line_to(10 * top, -3 - 14 * top)
            ctx.line_to(0, -2)
            ctx.close_path()
            ctx.fill()
        bottom = 1.0 - top
        ctx.move_to(-10, 17)
        ctx.line_to(10, 17)
        ctx.line_to(0, 17 - 12 * max(bottom, 0.15))
        ctx.close_path()
        ctx.fill()
        art.save(surface, out_path(data, "Hourglass%d" % k))


def starburst(data, name, w, h, color, k):
    surface, ctx = art.canvas(w, h)
    cx, cy = w / 2, h / 2
    rx, ry = w / 2 - 2, h / 2 - 2
    rays = 14
    turn = k * math.pi / (rays * 2)
    glow = cairo.RadialGradient(cx, cy, 0, cx, cy, min(rx, ry))
    glow.add_color_stop_rgba(0.0, *lighter(color, 0.7), 0.95)
    glow.add_color_stop_rgba(0.55, *color, 0.85)
    glow.add_color_stop_rgba(1.0, *color, 0.15)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    for i in range(rays):
        a = turn + i * 2 * math.pi / rays
        length = 1.0 if i % 2 == 0 else 0.7
        ctx.move_to(0, 0)
        ctx.line_to(length * math.cos(a - 0.09), length * math.sin(a - 0.09))
        ctx.line_to(length * math.cos(a + 0.09), length * math.sin(a + 0.09))
        ctx.close_path()
    ctx.restore()
    ctx.set_source(glow)
    ctx.fill()
    for i in range(4):
        a = turn * 3 + i * math.pi / 2 + 0.4
        art.sparkle(ctx, cx + rx * 0.55 * math.cos(a), cy + ry * 0.55 * math.sin(a), 3.5, art.WHITE, 0.9)
    art.save(surface, out_path(data, "%s%d" % (name, k)))


def starbursts(data):
    for k in range(4):
        starburst(data, "StarburstSmallYellow", 80, 80, GOLD, k)
        starburst(data, "StarburstSmallRed", 80, 80, X_RED, k)
        starburst(data, "StarburstLargeYellow", 190, 120, GOLD, k)
        starburst(data, "StarburstLargeRed", 190, 120, X_RED, k)


# ------------------------------------------------------------ mistakes --

def x_path(ctx, cx, cy, s, t):
    """A chunky X of half size s and bar half width t."""
    ctx.new_path()
    for a in (math.pi / 4, -math.pi / 4):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(a)
        art.rounded_rect(ctx, -s, -t, 2 * s, 2 * t, t)
        ctx.restore()


def big_x(data):
    surface, ctx = art.canvas(46, 46)
    art.drop_shadow(ctx, lambda c: x_path(c, 22, 22, 20, 6))
    x_path(ctx, 22, 22, 20, 6)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    art.fill_path(ctx, X_RED)
    art.shade_path(ctx, 0, 0, 46, 46)
    art.outline_path(ctx, art.OUTLINE, 2.0)
    art.save(surface, out_path(data, "BigX"))


def x_meter_row(data):
    surface, ctx = art.canvas(50, 17)
    for i in range(3):
        cx = 8 + i * 16.5
        x_path(ctx, cx, 8.5, 7, 2.2)
        art.fill_path(ctx, X_RED)
        art.outline_path(ctx, art.OUTLINE, 1.2)
    art.save(surface, out_path(data, "XMeterRow"))


def owner(ctx, x, y, flip=False):
    """The store owner (86 x 160 from x, y), fuming with both fists up."""
    characters.owner_figure(ctx, x + 43, y + 24, 0.28, "fuming", arms="up", flip=flip)


def cashier(ctx, x, y, flip=False):
    """The cashier (80 x 150 from x, y), eyes squeezed shut, hands on her cheeks."""
    characters.cashier_figure(ctx, x + 40, y + 35, 0.72, arms="cheeks", flip=flip, mouth="oh", brows="sad",
                              eyes="cross")


def poses(data):
    surface, ctx = art.canvas(90, 162)
    owner(ctx, 2, 2)
    art.save(surface, out_path(data, "BoffoMistake"))
    surface, ctx = art.canvas(84, 152)
    cashier(ctx, 2, 2)
    art.save(surface, out_path(data, "DabnyMistake"))
    for name, flip in (("BoffoDabnyMistake", False), ("BoffoDabnyMistakeReverse", True)):
        surface, ctx = art.canvas(176, 162)
        if flip:
            cashier(ctx, 4, 12, True)
            owner(ctx, 86, 2, True)
        else:
            owner(ctx, 2, 2)
            cashier(ctx, 90, 12)
        art.save(surface, out_path(data, name))


def eraser(data):
    surface, ctx = art.canvas(44, 30)
    ctx.save()
    ctx.translate(22, 15)
    ctx.rotate(-0.3)
    art.panel(ctx, -18, -9, 36, 18, PINK, radius=4)
    art.rounded_rect(ctx, -18, -9, 14, 18, 4)
    art.fill_path(ctx, art.BLUE)
    art.outline_path(ctx, art.OUTLINE, 1.6)
    ctx.restore()
    art.save(surface, out_path(data, "Eraser"))


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    os.makedirs(os.path.join(data, "images", "ClockMistakes"), exist_ok=True)
    clock_frames(data)
    hourglass_frames(data)
    starbursts(data)
    big_x(data)
    x_meter_row(data)
    poses(data)
    eraser(data)


if __name__ == "__main__":
    main()
