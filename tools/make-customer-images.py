#!/usr/bin/env python3
"""Draws the customers and what belongs to them into data/images/Customers:

  <Type><nn>.png            the eleven shoppers, 12 body frames each (84 x 124)
  <Type>Hands.png           their hands on the cart's handle (84 x 124)
  <Type>Eyes<Open|Shut>.png the eyes laid over the body to blink
  RequestBubble.png         the speech bubble (100 x 60; picture centre at 61, 27)
  <Colour>Request.png       the five colour requests
  <Shape>Request.png        the 28 shape requests
  RequestFulfilledBadge.png the badge over a met request (100 x 64)
  Dabny<nn>.png             the player's clerk, one frame per customer type
  FlyingDollar.png          a dollar bill flying to the meter

Body frames: 0 waiting (grumpy), 1-2 impatient with arms crossed, 3 a curt
thank-you wave, 4-5 eating a sweet, 6 a grudging heart, 7 smiling, 8 beaming,
9 content, 10 a nervous smile, 11 a delighted heart with both arms up. The
separate hands show on frames 0 and 7-10, so only those frames draw the arms
down to the handle. Deterministic. Usage:
    tools/make-customer-images.py [data folder, default data]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art  # noqa: E402
from art import characters  # noqa: E402
from art import lighter, hex_color  # noqa: E402

W, H = characters.CUSTOMER_W, characters.CUSTOMER_H
CX = characters.CUSTOMER_CX

TYPES = characters.CUSTOMER_TYPES

SHAPES = [
    ("1x1", "*"), ("1x2", "*\n*"), ("1x3", "*\n*\n*"), ("1x4", "*\n*\n*\n*"), ("2x2", "**\n**"),
    ("2x3", "**\n**\n**"), ("2x4", "**\n**\n**\n**"), ("3x3", "***\n***\n***"),
    ("3x4", "***\n***\n***\n***"), ("4x4", "****\n****\n****\n****"), ("BackwardsL", ".*\n.*\n**"),
    ("BackwardsLBig", ".*\n.*\n.*\n**"), ("C", "**\n*.\n**"), ("Corner", "**\n*."),
    ("CornerBig", "***\n*..\n*.."), ("Cross", ".*.\n***\n.*."), ("Diagonal", "**.\n***\n.**"),
    ("L", "*.\n*.\n**"), ("LBig", "*.\n*.\n*.\n**"), ("S", ".**\n**."), ("T", ".*.\n***"),
    ("TBig", ".*.\n.*.\n***"), ("ThumbL", "**\n**\n*."), ("ThumbLBig", "***\n***\n*.."),
    ("ThumbR", "**\n**\n.*"), ("ThumbRBig", "***\n***\n..*"), ("W", "*..\n**.\n.**"), ("Z", "**.\n.**"),
]


LOOKS = characters.CUSTOMER_LOOKS


def filled(ctx, color, line=art.LINE_WIDTH, box=None):
    """Fill the current path, light it from the top left and outline it."""
    art.fill_path(ctx, color)
    if box:
        art.shade_path(ctx, *box)
    art.outline_path(ctx, art.OUTLINE, line)

# --------------------------------------------------------- requests ---

BUBBLE_W, BUBBLE_H = 100, 60
PICTURE = (61, 27)


def bubble():
    surface, ctx = art.canvas(BUBBLE_W, BUBBLE_H)

    def path(c):
        x, y, w, h, r = 24, 3, 74, 48, 16
        c.new_path()
        c.move_to(x + r, y)
        c.arc(x + w - r, y + r, r, -math.pi / 2, 0)
        c.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
        c.line_to(x + 22, y + h)
        c.curve_to(x + 14, y + h + 3, x - 4, y + h + 6, x - 12, y + h + 5)
        c.curve_to(x - 2, y + h - 1, x + 4, y + h - 4, x + 4, y + h - 10)
        c.arc(x + r, y + h - r, r, math.pi, math.pi)
        c.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
        c.close_path()

    art.drop_shadow(ctx, path, 1.5, 2.5)
    path(ctx)
    art.fill_path(ctx, art.WHITE)
    art.shade_path(ctx, 12, 3, 86, 54, 0.6)
    art.outline_path(ctx, art.OUTLINE, art.LINE_WIDTH)
    return surface


def colour_request(name):
    surface, ctx = art.canvas(40, 40)
    color = art.GOODS[name]
    # A stack of three little goods of the colour.
    for x, y, s in ((6, 18, 14), (20, 18, 14), (13, 5, 14)):
        art.panel(ctx, x, y, s, s, color, radius=3, line_width=1.6, shadow=False)
        art.sparkle(ctx, x + 4, y + 4, 2.5, alpha=0.8)
    return surface


def shape_request(mask):
    rows = mask.split("\n")
    h, w = len(rows), max(len(r) for r in rows)
    cell = min(11, 44 // max(w, h))
    surface, ctx = art.canvas(w * cell + 6, h * cell + 6)
    color = hex_color("#9AA5B1")
    for r, line in enumerate(rows):
        for c, ch in enumerate(line):
            if ch == "*":
                art.panel(ctx, 3 + c * cell, 3 + r * cell, cell, cell, color, radius=2.5, line_width=1.4,
                          shadow=False)
    return surface


def badge():
    surface, ctx = art.canvas(100, 64)
    cx, cy = 59, 34
    gold = hex_color("#F2C12E")
    ctx.new_path()
    art.star_path(ctx, cx, cy, 31, 25, points=16)
    art.drop_shadow(ctx, lambda c: art.star_path(c, cx, cy, 31, 25, points=16), 1.5, 2)
    art.star_path(ctx, cx, cy, 31, 25, points=16)
    filled(ctx, gold, box=(cx - 31, cy - 31, 62, 62))
    art.circle_path(ctx, cx, cy, 21)
    filled(ctx, lighter(art.GREEN, 0.15), 1.6, box=(cx - 21, cy - 21, 42, 42))
    # A check mark at the badge's upper left.
    art.disc(ctx, cx - 26, cy - 20, 9, art.ACCENT, line_width=1.6, shadow=False)
    ctx.new_path()
    ctx.move_to(cx - 30, cy - 20)
    ctx.line_to(cx - 27, cy - 16)
    ctx.line_to(cx - 21, cy - 24)
    ctx.set_source_rgb(*art.WHITE)
    ctx.set_line_width(2.5)
    ctx.stroke()
    art.sparkle(ctx, cx + 22, cy - 24, 5)
    art.sparkle(ctx, cx + 28, cy + 18, 3.5)
    return surface


def flying_dollar():
    surface, ctx = art.canvas(28, 18)
    art.panel(ctx, 2, 2, 24, 14, hex_color("#6FBF73"), radius=2.5, line_width=1.4, shadow=False)
    ctx.new_path()
    art.rounded_rect(ctx, 5, 5, 18, 8, 2)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.set_line_width(1)
    ctx.stroke()
    art.text(ctx, "$", 14, 13.5, 10, hex_color("#1E5E24"))
    return surface


# ------------------------------------------------------------ clerk ---

def draw_dabny(index):
    """The cashier in a rung-up customer's place: she waves and holds up the
    bag in that customer's colour."""
    surface, ctx = art.canvas(W, H)
    characters.cashier_figure(ctx, CX - 2, 40, 0.54, arms="wave", bag=LOOKS[TYPES[index]].top, mouth="wide",
                              eyes="happy", brows="up")
    return surface


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    out = os.path.join(data, "images", "Customers")
    for name in TYPES:
        look = LOOKS[name]
        for index in range(len(characters.FRAMES)):
            art.save(characters.customer_body(look, index), os.path.join(out, "%s%02d.png" % (name, index)))
        art.save(characters.customer_hands(look), os.path.join(out, name + "Hands.png"))
        art.save(characters.customer_eyes(look, name, False), os.path.join(out, name + "EyesOpen.png"))
        art.save(characters.customer_eyes(look, name, True), os.path.join(out, name + "EyesShut.png"))
    art.save(bubble(), os.path.join(out, "RequestBubble.png"))
    for colour in ("Blue", "Red", "Green", "Yellow", "Purple"):
        art.save(colour_request(colour), os.path.join(out, colour + "Request.png"))
    for shape, mask in SHAPES:
        art.save(shape_request(mask), os.path.join(out, shape + "Request.png"))
    art.save(badge(), os.path.join(out, "RequestFulfilledBadge.png"))
    art.save(flying_dollar(), os.path.join(out, "FlyingDollar.png"))
    for index in range(len(TYPES)):
        art.save(draw_dabny(index), os.path.join(out, "Dabny%02d.png" % index))


if __name__ == "__main__":
    main()
