#!/usr/bin/env python3
"""Draws the belt stopper into data/images/BeltStopper:

  BeltStopperBox<O><k>.png   the goodie box of a belt, one set per orientation O:
      H  horizontal (97 x 122), HR horizontal reversed (97 x 122),
      V  vertical (97 x 70),    VR vertical reversed (97 x 72);
      frame 0 for sale (waiting), 1-2 affordable (twinkling).
  BeltStopperButton<State>.png  one stop button (24 x 24): Normal, InUse, Inactive

A box is a price strip (97 x 31: at the top, at the bottom for VR) and a
shutter that covers the three buttons lying under it until the stopper is
bought. Offsets from the box's top-left corner:

  O    price strip       row centre  buttons
  H    (0, 0, 97, 31)    (48, 15)    (7, 44) (7, 70) (7, 96)
  HR   (0, 0, 97, 31)    (48, 15)    (67, 44) (67, 70) (67, 96)
  V    (0, 0, 97, 31)    (48, 15)    (11, 43) (37, 43) (63, 43)
  VR   (0, 41, 97, 31)   (48, 56)    (11, 6) (37, 6) (63, 6)

Deterministic. Usage:
    tools/make-beltstopper-images.py [data folder, default data]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art  # noqa: E402
from art import lighter, darker, hex_color  # noqa: E402

BOX_W = 97
STRIP_H = 31
BUTTON = 24
STEEL = hex_color("#5B6270")
GOLD = hex_color("#F2C12E")
STOP_RED = hex_color("#D83A34")

# Orientation: size, strip top, button places.
ORIENTATIONS = {
    "H": ((BOX_W, 122), 0, [(7, 44), (7, 70), (7, 96)]),
    "HR": ((BOX_W, 122), 0, [(67, 44), (67, 70), (67, 96)]),
    "V": ((BOX_W, 70), 0, [(11, 43), (37, 43), (63, 43)]),
    "VR": ((BOX_W, 72), 41, [(11, 6), (37, 6), (63, 6)]),
}


def out(data, name):
    return os.path.join(data, "images", "BeltStopper", name + ".png")


def octagon_path(ctx, cx, cy, r):
    ctx.new_sub_path()
    for i in range(8):
        a = math.pi / 8 + i * math.pi / 4
        ctx.line_to(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()


def stop_sign(ctx, cx, cy, r):
    octagon_path(ctx, cx, cy, r)
    art.fill_path(ctx, STOP_RED)
    art.outline_path(ctx, art.WHITE, 1.4, preserve=True)
    art.outline_path(ctx, art.OUTLINE, 0.8)
    # the pause bars
    for dx in (-r * 0.3, r * 0.3):
        ctx.rectangle(cx + dx - r * 0.14, cy - r * 0.45, r * 0.28, r * 0.9)
    ctx.set_source_rgb(*art.WHITE)
    ctx.fill()


def shutter(ctx, x, y, w, h, ready, step):
    """The cover over the buttons: a steel panel with hazard edges and a stop sign."""
    art.panel(ctx, x, y, w, h, lighter(STEEL, 0.15) if ready else STEEL, radius=6)
    # ribs of the roller shutter, across its long side
    ctx.save()
    art.rounded_rect(ctx, x + 3, y + 3, w - 6, h - 6, 4)
    ctx.clip()
    if w >= h:
        for sx in range(int(x) + 6, int(x + w) - 2, 6):
            ctx.rectangle(sx, y, 1.2, h)
    else:
        for sy in range(int(y) + 6, int(y + h) - 2, 6):
            ctx.rectangle(x, sy, w, 1.2)
    ctx.set_source_rgba(0, 0, 0, 0.22)
    ctx.fill()
    ctx.restore()
    r = min(w, h) * 0.36
    cx, cy = x + w / 2, y + h / 2
    if w >= h:
        stop_sign(ctx, x + r + 6, cy, r)
        art.text(ctx, "STOP", cx + r * 0.6 + 3, cy + 4.5, 12, art.WHITE, outline=art.OUTLINE, outline_width=2.5)
    else:
        stop_sign(ctx, cx, y + r + 6, r)
        ctx.save()
        ctx.translate(cx + 4.5, cy + r * 0.6 + 3)
        ctx.rotate(-math.pi / 2)
        art.text(ctx, "STOP", 0, 0, 12, art.WHITE, outline=art.OUTLINE, outline_width=2.5)
        ctx.restore()
    if ready:
        spots = [((x + w - 6, y + 6), (x + 6, y + h - 6)), ((x + 6, y + 8), (x + w - 7, y + h - 8))][step]
        for sx, sy in spots:
            art.sparkle(ctx, sx, sy, 4.5, art.WHITE, 0.95)


def strip(ctx, y, ready, step):
    """The price strip: a gold-rimmed plate with a tray for the thumbs."""
    plate = lighter(GOLD, 0.25) if ready else hex_color("#E7D7B4")
    art.panel(ctx, 1, y + 1, BOX_W - 3, STRIP_H - 3, plate, radius=8)
    art.rounded_rect(ctx, 8, y + 5, BOX_W - 17, STRIP_H - 11, 7)
    art.fill_path(ctx, lighter(GOLD, 0.65) if ready else art.PANEL_CREAM)
    art.outline_path(ctx, art.OUTLINE, 1.3)
    if ready:
        spots = [((5, y + 6), (BOX_W - 6, y + STRIP_H - 8)), ((6, y + STRIP_H - 8), (BOX_W - 7, y + 6))][step]
        for sx, sy in spots:
            art.sparkle(ctx, sx, sy, 4.0, art.WHITE, 0.95)


def box(orientation, ready, step=0):
    (w, h), strip_y, buttons = ORIENTATIONS[orientation]
    surface, ctx = art.canvas(w, h)
    # the shutter covers the button places with a margin
    xs = [bx for bx, _ in buttons]
    ys = [by for _, by in buttons]
    left, top = min(xs) - 5, min(ys) - 5
    right, bottom = max(xs) + BUTTON + 5, max(ys) + BUTTON + 5
    top = max(top, 0)
    bottom = min(bottom, h - 1)
    if strip_y == 0:
        top = min(top, STRIP_H - 6)   # joins the strip above it
    else:
        bottom = max(bottom, strip_y + 6)
    shutter(ctx, left, top, right - left, bottom - top, ready, step)
    strip(ctx, strip_y, ready, step)
    return surface


def button(state):
    surface, ctx = art.canvas(BUTTON, BUTTON)
    c = BUTTON / 2
    # the collar
    art.disc(ctx, c, c, c - 1.2, darker(STEEL, 0.1), line_width=1.6, shadow=False)
    if state == "Normal":
        art.disc(ctx, c - 0.5, c - 0.8, c - 4.5, STOP_RED, line_width=1.4, shadow=False)
        bars = art.WHITE
    elif state == "InUse":
        # pushed in and lit: the belt is held
        art.disc(ctx, c, c, c - 4.0, GOLD, line_width=1.4, shadow=False, strength=0.4)
        bars = darker(STOP_RED, 0.1)
    else:
        art.disc(ctx, c, c, c - 4.5, hex_color("#9A9CA3"), line_width=1.4, shadow=False, strength=0.5)
        bars = hex_color("#C9CBD0")
    for dx in (-3.0, 3.0):
        art.rounded_rect(ctx, c + dx - 1.6, c - 4.5, 3.2, 9, 1.2)
        art.fill_path(ctx, bars, preserve=False)
    return surface


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    for orientation in ORIENTATIONS:
        frames = [box(orientation, False)] + [box(orientation, True, k) for k in range(2)]
        for k, surface in enumerate(frames):
            art.save(surface, out(data, "BeltStopperBox%s%d" % (orientation, k)))
    for state in ("Normal", "InUse", "Inactive"):
        art.save(button(state), out(data, "BeltStopperButton" + state))


if __name__ == "__main__":
    main()
