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

import cairo  # noqa: E402

import art  # noqa: E402
from art import characters  # noqa: E402
from art import lighter, darker, hex_color  # noqa: E402

W, H = 84, 124
CX = 42
HANDLE_Y = 98           # where the hands grip the cart's handle
HANDS_X = (16, 68)

TYPES = characters.CUSTOMER_TYPES

# Top-left of the eyes sprite from the customer's location, by type.
EYES_OFFSET = {"SoccerMom1": (32, 27), "SoccerMom2": (30, 24), "BackstreetBoy": (31, 27), "TeenGirl": (31, 25),
               "ImpatientOldLady": (30, 33), "OverweightDad": (31, 24), "SalaryMan": (32, 27),
               "BrattyKid": (30, 47), "SocietyLady": (22, 21), "RichMan": (30, 23), "CEO": (24, 2)}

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


# One look per customer type, shared with every tool that shows a customer.
Look = characters.CustomerLook
LOOKS = characters.CUSTOMER_LOOKS

OUTLINE = art.OUTLINE


def filled(ctx, color, line=art.LINE_WIDTH, shade=True, box=None):
    """Fill the current path, light it from the top left and outline it."""
    art.fill_path(ctx, color)
    if shade and box:
        art.shade_path(ctx, *box)
    art.outline_path(ctx, OUTLINE, line)


# --------------------------------------------------------------- body ---

def torso(ctx, look, lean=0.0):
    top = look.head_y + look.head_r - 2
    s = look.shoulders
    belly = "belly" in look.extras
    ctx.new_path()
    ctx.move_to(CX - s + lean, top + 10)
    ctx.curve_to(CX - s + lean, top + 1, CX - s * 0.6 + lean, top, CX + lean, top)
    ctx.curve_to(CX + s * 0.6 + lean, top, CX + s + lean, top + 1, CX + s + lean, top + 10)
    if belly:
        ctx.curve_to(CX + s + 8, top + 40, CX + s + 4, H - 4, CX + s - 2, H + 2)
        ctx.line_to(CX - s + 2, H + 2)
        ctx.curve_to(CX - s - 4, H - 4, CX - s - 8, top + 40, CX - s + lean, top + 10)
    else:
        ctx.line_to(CX + s - 3, H + 2)
        ctx.line_to(CX - s + 3, H + 2)
    ctx.close_path()
    filled(ctx, look.top, box=(CX - s, top, 2 * s, H - top))
    # Clothes details.
    if "stripes" in look.extras:
        ctx.save()
        ctx.move_to(CX - s, top)
        torso_clip(ctx, look, top, s)
        for y in range(int(top) + 8, H, 9):
            ctx.rectangle(CX - s - 4, y, 2 * s + 8, 4)
        ctx.set_source_rgba(*look.accent, 0.85)
        ctx.fill()
        ctx.restore()
    if "jacket" in look.extras:
        for side in (-1, 1):
            ctx.new_path()
            ctx.move_to(CX + side * 6, top + 1)
            ctx.line_to(CX + side * (s - 1), top + 8)
            ctx.line_to(CX + side * (s - 3), H + 2)
            ctx.line_to(CX + side * 10, H + 2)
            ctx.close_path()
            filled(ctx, look.accent, box=(CX - s, top, 2 * s, H - top))
    if "tie" in look.extras:
        # Shirt collar, then the tie.
        ctx.new_path()
        ctx.move_to(CX - 9, top + 1)
        ctx.line_to(CX, top + 12)
        ctx.line_to(CX + 9, top + 1)
        ctx.close_path()
        filled(ctx, art.WHITE, 1.5, shade=False)
        ctx.new_path()
        ctx.move_to(CX - 3, top + 5)
        ctx.line_to(CX + 3, top + 5)
        ctx.line_to(CX + 4, top + 30)
        ctx.line_to(CX, top + 35)
        ctx.line_to(CX - 4, top + 30)
        ctx.close_path()
        filled(ctx, look.accent, 1.5, shade=False)
    if "stole" in look.extras:
        ctx.new_path()
        art.rounded_rect(ctx, CX - s - 2, top - 2, 2 * s + 4, 14, 7)
        filled(ctx, hex_color("#F5EFE6"), 1.5, box=(CX - s, top - 2, 2 * s, 14))
        ctx.set_source_rgba(*darker(hex_color("#F5EFE6"), 0.15), 1)
        for x in range(int(CX - s + 4), int(CX + s), 6):
            art.circle_path(ctx, x, top + 6 + (x % 3), 1.2)
        ctx.fill()
    if "chain" in look.extras:
        ctx.new_path()
        ctx.arc(CX, top + 2, 10, 0.2 * math.pi, 0.8 * math.pi)
        ctx.set_source_rgb(*hex_color("#D4AF37"))
        ctx.set_line_width(2)
        ctx.stroke()
    if "pearls" in look.extras:
        for i in range(7):
            a = 0.15 * math.pi + i * 0.7 * math.pi / 6
            art.circle_path(ctx, CX + 11 * math.cos(a), top + 1 + 9 * math.sin(a), 1.8)
        art.fill_path(ctx, art.WHITE)
        art.outline_path(ctx, darker(art.WHITE, 0.35), 0.8)
    if not ("tie" in look.extras or "stole" in look.extras or "jacket" in look.extras):
        # A plain collar line.
        ctx.new_path()
        ctx.arc(CX, top, 8, 0.15 * math.pi, 0.85 * math.pi)
        ctx.set_source_rgba(*darker(look.top, 0.3), 1)
        ctx.set_line_width(1.5)
        ctx.stroke()


def torso_clip(ctx, look, top, s):
    ctx.new_path()
    ctx.rectangle(CX - s + 1, top + 2, 2 * s - 2, H)
    ctx.clip()


def sleeve(ctx, look, x0, y0, x1, y1, width=11):
    """An arm from the shoulder (x0, y0) to the wrist (x1, y1)."""
    ctx.save()
    ctx.new_path()
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_source_rgb(*OUTLINE)
    ctx.set_line_width(width + 4)
    ctx.stroke_preserve()
    sleeve_color = look.accent if "jacket" in look.extras else look.top
    ctx.set_source_rgb(*sleeve_color)
    ctx.set_line_width(width)
    ctx.stroke()
    ctx.restore()


def hand(ctx, look, x, y, r=5.5):
    color = look.gloves or look.skin
    art.circle_path(ctx, x, y, r)
    filled(ctx, color, 1.6, box=(x - r, y - r, 2 * r, 2 * r))


def heart(ctx, x, y, s, color=art.RED):
    art.heart_path(ctx, x, y, s)
    filled(ctx, color, 1.6, box=(x - s, y - s, 2 * s, 2 * s))
    art.sparkle(ctx, x - s * 0.4, y - s * 0.25, s * 0.35)


# --------------------------------------------------------------- head ---

def hair_back(ctx, look):
    hy, r = look.head_y, look.head_r
    st = look.hair_style
    if st == "ponytail":
        ctx.new_path()
        ctx.move_to(CX + r - 4, hy - r + 6)
        ctx.curve_to(CX + r + 14, hy - r, CX + r + 14, hy + 10, CX + r + 6, hy + 20)
        ctx.curve_to(CX + r + 4, hy + 8, CX + r, hy - 2, CX + r - 6, hy - r + 10)
        ctx.close_path()
        filled(ctx, look.hair, 1.6, box=(CX + r - 6, hy - r, 20, 40))
    elif st == "bob":
        ctx.new_path()
        art.rounded_rect(ctx, CX - r - 3, hy - r - 3, 2 * r + 6, 2 * r - 2, 12)
        filled(ctx, look.hair, 1.6, box=(CX - r, hy - r, 2 * r, 2 * r))
    elif st == "pigtails":
        for side in (-1, 1):
            ctx.new_path()
            ctx.move_to(CX + side * (r - 2), hy - 6)
            ctx.curve_to(CX + side * (r + 14), hy - 4, CX + side * (r + 12), hy + 16, CX + side * (r + 4), hy + 22)
            ctx.curve_to(CX + side * (r + 4), hy + 10, CX + side * r, hy + 2, CX + side * (r - 3), hy)
            ctx.close_path()
            filled(ctx, look.hair, 1.6, box=(CX - r - 14, hy - 6, 2 * r + 28, 30))
    elif st == "bun":
        art.circle_path(ctx, CX, hy - r - 3, 8)
        filled(ctx, look.hair, 1.6, box=(CX - 8, hy - r - 11, 16, 16))
    elif st == "hat":
        # The brim sits behind the head's top.
        ctx.new_path()
        ctx.save()
        ctx.translate(CX, hy - r + 2)
        ctx.scale(1.0, 0.32)
        ctx.arc(0, 0, r + 15, 0, 2 * math.pi)
        ctx.restore()
        filled(ctx, hex_color("#4B2E83"), 1.6, box=(CX - r - 15, hy - r - 4, 2 * r + 30, 12))


def hair_front(ctx, look):
    hy, r = look.head_y, look.head_r
    st = look.hair_style
    ctx.new_path()
    if st in ("ponytail", "bob", "pigtails", "bun", "neat"):
        ctx.arc(CX, hy, r + 1.5, math.pi * 1.02, math.pi * 1.98)
        ctx.curve_to(CX + r, hy - 6, CX + 6, hy - 12, CX - 2, hy - 10)
        ctx.curve_to(CX - 8, hy - 9, CX - r + 2, hy - 6, CX - r - 1.5, hy - 1)
        ctx.close_path()
        color = look.hair
        filled(ctx, color, 1.6, box=(CX - r, hy - r, 2 * r, r))
        if st == "bob":
            for side in (-1, 1):
                ctx.new_path()
                art.rounded_rect(ctx, CX + side * (r - 1) - 4, hy - 8, 8, 20, 4)
                filled(ctx, color, 1.4, shade=False)
    elif st == "spikes":
        ctx.move_to(CX - r - 1, hy - 2)
        points = [(-r - 3, -r + 2), (-r + 6, -r - 8), (-2, -r - 10), (4, -r - 12), (r - 2, -r - 6), (r + 4, -r + 2)]
        for dx, dy in points:
            ctx.line_to(CX + dx, hy + dy)
        ctx.line_to(CX + r + 1, hy - 2)
        ctx.curve_to(CX + r - 6, hy - 9, CX - r + 6, hy - 9, CX - r - 1, hy - 2)
        ctx.close_path()
        filled(ctx, look.hair, 1.6, box=(CX - r, hy - r - 12, 2 * r, r + 12))
    elif st == "pompadour":
        ctx.move_to(CX - r - 1, hy - 1)
        ctx.curve_to(CX - r - 4, hy - r - 14, CX + r + 2, hy - r - 22, CX + r + 4, hy - r - 6)
        ctx.curve_to(CX + r + 3, hy - 8, CX + r + 2, hy - 4, CX + r + 1, hy - 1)
        ctx.curve_to(CX + 6, hy - 12, CX - 6, hy - 12, CX - r - 1, hy - 1)
        ctx.close_path()
        filled(ctx, look.hair, 1.6, box=(CX - r, hy - r - 20, 2 * r, r + 20))
        ctx.new_path()
        ctx.move_to(CX - 8, hy - r - 6)
        ctx.curve_to(CX, hy - r - 12, CX + 8, hy - r - 10, CX + 12, hy - r - 4)
        ctx.set_source_rgba(1, 1, 1, 0.45)
        ctx.set_line_width(2)
        ctx.stroke()
    elif st in ("cap", "kidcap"):
        color = look.accent if st == "cap" else look.hair
        crown = hex_color("#3A7BD5") if st == "cap" else hex_color("#E0413A")
        ctx.arc(CX, hy - 2, r + 1, math.pi, 2 * math.pi)
        ctx.close_path()
        filled(ctx, crown, 1.6, box=(CX - r, hy - r, 2 * r, r))
        ctx.new_path()
        if st == "cap":
            art.rounded_rect(ctx, CX - 6, hy - 10, r + 14, 6, 3)
        else:  # worn backwards: the peak sticks out behind
            art.rounded_rect(ctx, CX - r - 10, hy - 7, 16, 6, 3)
        filled(ctx, darker(crown, 0.2), 1.5, shade=False)
        if st == "kidcap":
            # Messy fringe under the cap.
            ctx.new_path()
            for i in range(5):
                x = CX - r + 4 + i * 6
                ctx.move_to(x, hy - 3)
                ctx.line_to(x + 3, hy + 3)
                ctx.line_to(x + 6, hy - 3)
            ctx.set_source_rgb(*look.hair)
            ctx.fill_preserve()
            art.outline_path(ctx, OUTLINE, 1.2)
        else:
            # A little hair at the sides.
            for side in (-1, 1):
                ctx.new_path()
                art.rounded_rect(ctx, CX + side * r - 3, hy - 3, 6, 8, 3)
                filled(ctx, look.hair, 1.2, shade=False)
    elif st == "hat":
        ctx.arc(CX, hy - 3, r + 2, math.pi, 2 * math.pi)
        ctx.close_path()
        filled(ctx, hex_color("#4B2E83"), 1.6, box=(CX - r, hy - r, 2 * r, r))
        ctx.new_path()
        ctx.rectangle(CX - r - 1, hy - 9, 2 * r + 2, 5)
        art.fill_path(ctx, hex_color("#D4AF37"), preserve=False)
        # Feather.
        ctx.new_path()
        ctx.move_to(CX + r - 2, hy - 8)
        ctx.curve_to(CX + r + 10, hy - r - 18, CX + r + 18, hy - r - 14, CX + r + 14, hy - r - 2)
        ctx.curve_to(CX + r + 10, hy - 12, CX + r + 4, hy - 8, CX + r - 2, hy - 8)
        filled(ctx, hex_color("#F28C28"), 1.4, box=(CX + r, hy - r - 18, 18, 18))
    elif st == "tophat":
        for side in (-1, 1):
            ctx.new_path()
            art.rounded_rect(ctx, CX + side * (r - 1) - 4, hy - 6, 8, 10, 4)
            filled(ctx, look.hair, 1.2, shade=False)
        ctx.new_path()
        art.rounded_rect(ctx, CX - r - 6, hy - r + 5, 2 * r + 12, 6, 3)
        filled(ctx, look.top, 1.6, shade=False)
        ctx.new_path()
        art.rounded_rect(ctx, CX - r + 3, hy - r - 17, 2 * r - 6, 24, 3)
        filled(ctx, darker(look.top, 0.2), 1.6, box=(CX - r, hy - r - 17, 2 * r, 24))
        ctx.new_path()
        ctx.rectangle(CX - r + 3, hy - r, 2 * r - 6, 4)
        art.fill_path(ctx, look.accent, preserve=False)


def head(ctx, look, dy=0):
    hy, r = look.head_y + dy, look.head_r
    # Ears.
    for side in (-1, 1):
        art.circle_path(ctx, CX + side * (r - 1), hy + 2, 4)
        filled(ctx, look.skin, 1.4, shade=False)
    art.circle_path(ctx, CX, hy, r)
    filled(ctx, look.skin, box=(CX - r, hy - r, 2 * r, 2 * r))
    # Cheeks.
    ctx.set_source_rgba(*hex_color("#F28C8C"), 0.35)
    for side in (-1, 1):
        art.circle_path(ctx, CX + side * 10, hy + 7, 3.5)
    ctx.fill()
    if "freckles" in look.extras:
        ctx.set_source_rgba(*hex_color("#B5651D"), 0.7)
        for dx, dy2 in ((-11, 5), (-8, 7), (-10, 9), (9, 5), (12, 7), (10, 9)):
            art.circle_path(ctx, CX + dx, hy + dy2, 0.9)
        ctx.fill()


EYE_DX = 6
EYE_R = 3.2


def eye_centres(look, dy=0):
    y = look.head_y - 1 + dy
    return [(CX - EYE_DX, y), (CX + EYE_DX, y)]


def eyes_open(ctx, look, dy=0, look_dx=0.0):
    for x, y in eye_centres(look, dy):
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(1.0, 1.2)
        art.circle_path(ctx, 0, 0, EYE_R)
        ctx.restore()
        art.fill_path(ctx, art.WHITE)
        art.outline_path(ctx, OUTLINE, 1.1)
        art.circle_path(ctx, x + look_dx, y + 0.6, 1.8)
        art.fill_path(ctx, hex_color("#2B2B2B"), preserve=False)
        art.circle_path(ctx, x + look_dx - 0.6, y - 0.3, 0.6)
        art.fill_path(ctx, art.WHITE, preserve=False)


def eyes_shut(ctx, look, dy=0, happy=False):
    for x, y in eye_centres(look, dy):
        ctx.new_path()
        if happy:
            ctx.arc(x, y + 1.5, 3.2, math.pi * 1.1, math.pi * 1.9)
        else:
            ctx.arc(x, y - 1.0, 3.2, math.pi * 0.15, math.pi * 0.85)
        ctx.set_source_rgb(*OUTLINE)
        ctx.set_line_width(1.6)
        ctx.stroke()


def eyes_lids(ctx, look, dy=0):
    """Half-closed, content eyes."""
    for x, y in eye_centres(look, dy):
        ctx.new_path()
        ctx.move_to(x - 3.2, y)
        ctx.line_to(x + 3.2, y)
        ctx.set_source_rgb(*OUTLINE)
        ctx.set_line_width(1.6)
        ctx.stroke()
        art.circle_path(ctx, x, y + 1.0, 1.4)
        art.fill_path(ctx, OUTLINE, preserve=False)


def brows(ctx, look, mood, dy=0):
    if look.hair_style in ("hat", "tophat", "cap", "kidcap") and mood == "calm":
        return
    color = darker(look.hair, 0.2) if look.hair_style != "bun" else hex_color("#9E9E9E")
    for side, (x, y) in zip((-1, 1), eye_centres(look, dy)):
        ctx.new_path()
        y -= 6
        if mood == "cross":
            ctx.move_to(x - side * 4, y - 2)
            ctx.line_to(x + side * 3, y + 1.5)
        elif mood == "worried":
            ctx.move_to(x - side * 4, y + 1)
            ctx.line_to(x + side * 3, y - 2)
        elif mood == "up":
            ctx.arc(x, y + 2, 4, math.pi * 1.2, math.pi * 1.8)
        else:
            ctx.move_to(x - 3.5, y)
            ctx.line_to(x + 3.5, y)
        ctx.set_source_rgb(*color)
        ctx.set_line_width(2.0)
        ctx.stroke()


def mouth(ctx, look, kind, dy=0):
    y = look.head_y + 9 + dy
    lips = "lips" in look.extras
    ctx.new_path()
    if kind == "flat":
        ctx.move_to(CX - 4, y)
        ctx.line_to(CX + 4, y)
        stroke = True
    elif kind == "frown":
        ctx.arc(CX, y + 4, 5, math.pi * 1.2, math.pi * 1.8)
        stroke = True
    elif kind == "smile":
        ctx.arc(CX, y - 3, 5.5, math.pi * 0.2, math.pi * 0.8)
        stroke = True
    elif kind == "wobbly":
        ctx.move_to(CX - 5, y + 1)
        ctx.curve_to(CX - 2, y - 2, CX + 2, y + 3, CX + 5, y)
        stroke = True
    elif kind == "grin":
        ctx.move_to(CX - 6, y - 2)
        ctx.curve_to(CX - 5, y + 6, CX + 5, y + 6, CX + 6, y - 2)
        ctx.close_path()
        filled(ctx, hex_color("#8B2E2E"), 1.4, shade=False)
        ctx.new_path()
        ctx.rectangle(CX - 4.5, y - 1.6, 9, 2)
        art.fill_path(ctx, art.WHITE, preserve=False)
        return
    elif kind in ("o", "chew"):
        rx, ry = (2.6, 3.2) if kind == "o" else (3.5, 1.6)
        ctx.save()
        ctx.translate(CX, y + 1)
        ctx.scale(rx, ry)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        filled(ctx, hex_color("#8B2E2E"), 1.3, shade=False)
        return
    else:
        stroke = True
    if stroke:
        ctx.set_source_rgb(*(hex_color("#C2185B") if lips else OUTLINE))
        ctx.set_line_width(2.2 if lips else 1.7)
        ctx.stroke()


def face_extras(ctx, look, dy=0, shut=False):
    hy = look.head_y + dy
    if "glasses" in look.extras:
        for x, y in eye_centres(look, dy):
            art.circle_path(ctx, x, y, 5)
        ctx.set_source_rgb(*hex_color("#8E5CC7"))
        ctx.set_line_width(1.5)
        ctx.stroke()
        ctx.move_to(CX - 1, hy - 1)
        ctx.line_to(CX + 1, hy - 1)
        ctx.stroke()
    if "monocle" in look.extras:
        x, y = eye_centres(look, dy)[1]
        art.circle_path(ctx, x, y, 5)
        ctx.set_source_rgb(*hex_color("#D4AF37"))
        ctx.set_line_width(1.6)
        ctx.stroke()
        ctx.move_to(x + 4, y + 4)
        ctx.curve_to(x + 6, y + 14, x + 2, y + 20, x + 4, y + 26)
        ctx.set_line_width(0.8)
        ctx.stroke()
    if "moustache" in look.extras:
        ctx.new_path()
        y = hy + 6
        ctx.move_to(CX, y)
        ctx.curve_to(CX - 4, y - 3, CX - 10, y - 1, CX - 11, y + 3)
        ctx.curve_to(CX - 7, y + 1, CX - 3, y + 3, CX, y + 2)
        ctx.curve_to(CX + 3, y + 3, CX + 7, y + 1, CX + 11, y + 3)
        ctx.curve_to(CX + 10, y - 1, CX + 4, y - 3, CX, y)
        color = look.hair if look.hair_style != "tophat" else hex_color("#9E9E9E")
        filled(ctx, color, 1.2, shade=False)
    if "visor" in look.extras:
        ctx.new_path()
        art.rounded_rect(ctx, CX - look.head_r - 1, hy - 11, 2 * look.head_r + 2, 5, 2.5)
        filled(ctx, hex_color("#FFFFFF"), 1.4, shade=False)
        ctx.new_path()
        ctx.move_to(CX - 2, hy - 7)
        ctx.curve_to(CX + 6, hy - 3, CX + 16, hy - 3, CX + 22, hy - 7)
        ctx.line_to(CX + 14, hy - 8)
        ctx.close_path()
        filled(ctx, look.top, 1.4, shade=False)
    if "shades_up" in look.extras:
        for side in (-1, 1):
            ctx.new_path()
            art.rounded_rect(ctx, CX + side * 7 - 5, hy - 16, 10, 5, 2.5)
            filled(ctx, hex_color("#2B2B2B"), 1.2, shade=False)
    if "headphones" in look.extras:
        ctx.new_path()
        ctx.arc(CX, hy - 1, look.head_r + 3, math.pi * 1.05, math.pi * 1.95)
        ctx.set_source_rgb(*OUTLINE)
        ctx.set_line_width(4.5)
        ctx.stroke_preserve()
        ctx.set_source_rgb(*look.accent)
        ctx.set_line_width(2.5)
        ctx.stroke()
        for side in (-1, 1):
            ctx.new_path()
            art.rounded_rect(ctx, CX + side * (look.head_r + 1) - 4, hy - 4, 8, 12, 4)
            filled(ctx, look.accent, 1.4, shade=False)
    if "sunglasses" in look.extras and not shut:
        ctx.new_path()
        for x, y in eye_centres(look, dy):
            art.rounded_rect(ctx, x - 5, y - 3.5, 10, 7, 3)
        filled(ctx, hex_color("#1E1E1E"), 1.2, shade=False)
        ctx.move_to(CX - 1, hy - 2)
        ctx.line_to(CX + 1, hy - 2)
        ctx.set_line_width(1.5)
        ctx.stroke()
        for x, y in eye_centres(look, dy):
            ctx.move_to(x - 3, y - 1.5)
            ctx.line_to(x - 1, y - 1.5)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.stroke()


def shoulder_points(look):
    top = look.head_y + look.head_r - 2
    s = look.shoulders
    return (CX - s + 6, top + 8), (CX + s - 6, top + 8)


# Frame table: arm pose, eyes, brows, mouth, head offset, extras.
FRAMES = [
    ("cart", "open", "flat", "flat", 0, None),         # 0 waiting
    ("crossed", "open", "cross", "frown", 0, "steam"),  # 1 impatient
    ("crossed", "open", "cross", "wobbly", 1, "tap"),   # 2 impatient, tapping
    ("wave", "lids", "calm", "flat", 1, None),          # 3 curt thanks
    ("eat", "shut", "up", "chew", 0, "sweet"),          # 4 eating
    ("eat", "open", "up", "o", 0, "sweet_bit"),         # 5 eating
    ("sides", "open", "up", "o", 0, "heart"),           # 6 grudging heart
    ("cart", "open", "calm", "smile", 0, None),         # 7 smiling
    ("cart", "happy", "up", "grin", 0, None),           # 8 beaming
    ("cart", "lids", "calm", "smile", 0, None),         # 9 content
    ("cart", "open", "worried", "wobbly", 0, "sweat"),  # 10 nervous smile
    ("up", "happy", "up", "grin", -2, "heart"),         # 11 delighted
]


def draw_body(look, index):
    arms, eyes, brow, mouth_kind, dy, extra = FRAMES[index]
    surface, ctx = art.canvas(W, H)
    (lx, ly), (rx, ry) = shoulder_points(look)
    hair_back(ctx, look)
    # Arms behind the torso first where they hang down.
    if arms == "cart":
        sleeve(ctx, look, lx, ly, HANDS_X[0] + 2, HANDLE_Y - 8)
        sleeve(ctx, look, rx, ry, HANDS_X[1] - 2, HANDLE_Y - 8)
    torso(ctx, look)
    hx, hy = look.head_y, look.head_r
    if arms == "crossed":
        y = look.head_y + look.head_r + 22
        sleeve(ctx, look, lx, ly, CX + 10, y)
        sleeve(ctx, look, rx, ry, CX - 10, y + 5)
        hand(ctx, look, CX + 13, y - 1, 5)
        hand(ctx, look, CX - 13, y + 5, 5)
    elif arms == "wave":
        sleeve(ctx, look, lx, ly, lx - 4, ly + 30)
        hand(ctx, look, lx - 4, ly + 33)
        wx = min(rx + 11, W - 9)
        sleeve(ctx, look, rx, ry, wx - 1, look.head_y - 4)
        hand(ctx, look, wx, look.head_y - 8, 6)
    elif arms == "eat":
        sleeve(ctx, look, lx, ly, lx - 4, ly + 30)
        hand(ctx, look, lx - 4, ly + 33)
        sleeve(ctx, look, rx, ry, CX + 12, look.head_y + 20)
    elif arms == "sides":
        sleeve(ctx, look, lx, ly, lx - 5, ly + 30)
        sleeve(ctx, look, rx, ry, rx + 5, ly + 30)
        hand(ctx, look, lx - 5, ly + 33)
        hand(ctx, look, rx + 5, ly + 33)
    elif arms == "up":
        ux = min(look.shoulders + 15, CX - 8)
        sleeve(ctx, look, lx, ly, CX - ux + 1, look.head_y - 10)
        sleeve(ctx, look, rx, ry, CX + ux - 1, look.head_y - 10)
        hand(ctx, look, CX - ux, look.head_y - 14, 6)
        hand(ctx, look, CX + ux, look.head_y - 14, 6)

    head(ctx, look, dy)
    if eyes == "open":
        eyes_open(ctx, look, dy, look_dx=0.8 if extra == "tap" else 0.0)
    elif eyes == "shut":
        eyes_shut(ctx, look, dy)
    elif eyes == "happy":
        eyes_shut(ctx, look, dy, happy=True)
    else:
        eyes_lids(ctx, look, dy)
    brows(ctx, look, brow, dy)
    mouth(ctx, look, mouth_kind, dy)
    face_extras(ctx, look, dy, shut=eyes != "open")
    hair_front(ctx, look) if dy == 0 else shifted(ctx, dy, lambda: hair_front(ctx, look))

    if arms == "eat":
        # The sweet in her hand at her mouth.
        sx, sy = CX + 9, look.head_y + dy + 14
        wrapper = hex_color("#E86AA8")
        ctx.new_path()
        art.circle_path(ctx, sx, sy, 4.5 if extra == "sweet" else 3.5)
        filled(ctx, wrapper, 1.3, shade=False)
        for side in (-1, 1):
            ctx.new_path()
            ctx.move_to(sx + side * 4, sy)
            ctx.line_to(sx + side * 8, sy - 3)
            ctx.line_to(sx + side * 8, sy + 3)
            ctx.close_path()
            filled(ctx, lighter(wrapper, 0.3), 1.1, shade=False)
        hand(ctx, look, CX + 14, look.head_y + dy + 19, 5.5)
    if extra == "steam":
        for i, (x, y) in enumerate(((CX - hy - 2, look.head_y - hy - 2), (CX + hy + 2, look.head_y - hy - 4))):
            ctx.new_path()
            ctx.move_to(x, y + 6)
            ctx.curve_to(x - 3, y + 3, x + 3, y, x, y - 3)
            ctx.set_source_rgba(1, 1, 1, 0.9)
            ctx.set_line_width(3)
            ctx.stroke_preserve()
            ctx.set_source_rgba(*darker(art.WHITE, 0.35), 1)
            ctx.set_line_width(1)
            ctx.stroke()
    if extra == "sweat":
        x, y = CX + hy - 3, look.head_y - 6
        ctx.new_path()
        ctx.move_to(x, y - 4)
        ctx.curve_to(x + 4, y + 1, x + 3, y + 4, x, y + 4)
        ctx.curve_to(x - 3, y + 4, x - 4, y + 1, x, y - 4)
        filled(ctx, hex_color("#8FD3F4"), 1.1, shade=False)
    if extra == "heart":
        heart(ctx, CX + 20, max(9, look.head_y - hy - 6), 7.5)
    if extra == "tap":
        # Little motion marks by the foot-tapping side.
        ctx.set_source_rgba(*OUTLINE, 0.6)
        ctx.set_line_width(1.5)
        for i in range(3):
            ctx.move_to(6 + i * 2, H - 20 + i * 5)
            ctx.line_to(10 + i * 2, H - 20 + i * 5)
        ctx.stroke()
    return surface


def shifted(ctx, dy, fn):
    ctx.save()
    ctx.translate(0, dy)
    fn()
    ctx.restore()


def draw_hands(look):
    surface, ctx = art.canvas(W, H)
    for x in HANDS_X:
        ctx.new_path()
        art.rounded_rect(ctx, x - 7, HANDLE_Y - 6, 14, 11, 5)
        filled(ctx, look.gloves or look.skin, 1.6, box=(x - 7, HANDLE_Y - 6, 14, 11))
        ctx.set_source_rgba(*darker(look.gloves or look.skin, 0.3), 1)
        ctx.set_line_width(1)
        for k in (-2.5, 0.5, 3.5):
            ctx.move_to(x + k, HANDLE_Y + 1)
            ctx.line_to(x + k, HANDLE_Y + 4)
        ctx.stroke()
    return surface


def draw_eyes(look, name, shut):
    ox, oy = EYES_OFFSET[name]
    width, height = W - ox, look.head_y + 8 - oy
    surface, ctx = art.canvas(width, height)
    ctx.translate(-ox, -oy)
    if shut:
        for x, y in eye_centres(look):
            ctx.save()
            ctx.translate(x, y)
            ctx.scale(1.0, 1.2)
            art.circle_path(ctx, 0, 0, EYE_R + 1.0)
            ctx.restore()
            art.fill_path(ctx, look.skin, preserve=False)
        eyes_shut(ctx, look)
    else:
        eyes_open(ctx, look)
    # Glasses and shades stay drawn over the eyes.
    face_extras_only_over_eyes(ctx, look)
    return surface


def face_extras_only_over_eyes(ctx, look):
    if "glasses" in look.extras:
        for x, y in eye_centres(look):
            art.circle_path(ctx, x, y, 5)
        ctx.set_source_rgb(*hex_color("#8E5CC7"))
        ctx.set_line_width(1.5)
        ctx.stroke()
    if "monocle" in look.extras:
        x, y = eye_centres(look)[1]
        art.circle_path(ctx, x, y, 5)
        ctx.set_source_rgb(*hex_color("#D4AF37"))
        ctx.set_line_width(1.6)
        ctx.stroke()
    if "sunglasses" in look.extras:
        # Shades: a blink shows only as a glint passing over the lenses.
        ctx.new_path()
        for x, y in eye_centres(look):
            art.rounded_rect(ctx, x - 5, y - 3.5, 10, 7, 3)
        filled(ctx, hex_color("#1E1E1E"), 1.2, shade=False)
        for x, y in eye_centres(look):
            ctx.move_to(x - 3, y - 1.5)
            ctx.line_to(x - 1, y - 1.5)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.set_line_width(1.5)
        ctx.stroke()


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
    art.outline_path(ctx, OUTLINE, art.LINE_WIDTH)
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
        for index in range(len(FRAMES)):
            art.save(draw_body(look, index), os.path.join(out, "%s%02d.png" % (name, index)))
        art.save(draw_hands(look), os.path.join(out, name + "Hands.png"))
        art.save(draw_eyes(look, name, False), os.path.join(out, name + "EyesOpen.png"))
        art.save(draw_eyes(look, name, True), os.path.join(out, name + "EyesShut.png"))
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
