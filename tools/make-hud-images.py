#!/usr/bin/env python3
"""Draws the play screen's meters and the digit images into data/images/Hud
(the meters' image fonts Futura10 and TwCen9 come from tools/make-fonts.py):

  ApprovalMeter{Background,Full,Thumbs}.png   the approval meter (132 x 40);
      the thumb row is revealed from the left to 31, 51, 71, 91 and 124 pixels
  DollarMeter{Tube,ExpertTube,Fill,Overlay,EndlessTube}.png   the dollar tube (44 x 240)
  DollarMeterTop*.png            the tube's head: career (76 x 64), endless (92 x 130)
  DollarMeterIncrease<k>.png     the "+$" pop over the head while dollars arrive
  DollarMeterSuperQuota<k>.png   the sparkle ring around the expert goal
  DollarText{Small,Big,Fancy,SmallFancy}<0-9,Dollar>.png   digits and "$"

Label places the code relies on: career head labels centred at x 38 (y 14,
30, 49), endless at x 46 (y 80, 96, 115), the overtime counter at (41, 40) on a
face 66 pixels wide (the game keeps the counter within 60).
Deterministic. Usage:
    tools/make-hud-images.py [data folder, default data]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cairo  # noqa: E402

import art  # noqa: E402
from art import lighter, darker, mix  # noqa: E402

MONEY = art.hex_color("#3DB04B")
MONEY_DARK = art.hex_color("#23803A")
GOLD = art.hex_color("#F2C12E")
GOLD_DEEP = art.hex_color("#D4A017")
GLASS = art.hex_color("#DDF1FA")
CREAM = art.PANEL_CREAM
HEAD_BAND = art.hex_color("#2E7D4F")

TUBE_W, TUBE_H = 44, 240
INNER_X, INNER_W = 9, 26  # the glass's inside, where the money stands
BASE_H = 22               # the stand at the tube's foot, drawn over the fill


def out_path(data, name):
    return os.path.join(data, "images", "Hud", name + ".png")


# ------------------------------------------------------------ approval --

def thumb(ctx, cx, cy, s, color, outline=art.OUTLINE, alpha=1.0):
    """A thumbs-up hand centred on (cx, cy), s about its half height."""
    def hand(c):
        c.new_path()
        # fist
        art.rounded_rect(c, cx - s * 0.55, cy - s * 0.05, s * 1.25, s * 1.0, s * 0.3)
        # thumb
        art.rounded_rect(c, cx - s * 0.45, cy - s * 1.0, s * 0.55, s * 1.1, s * 0.27)
    ctx.save()
    ctx.push_group()
    hand(ctx)
    art.fill_path(ctx, color)
    art.shade_path(ctx, cx - s, cy - s, 2 * s, 2 * s)
    art.outline_path(ctx, outline, 1.6)
    # finger lines and the cuff
    ctx.set_source_rgba(*outline, 0.7)
    ctx.set_line_width(1.0)
    for k in (1, 2):
        y = cy - s * 0.05 + k * s * 0.33
        ctx.move_to(cx + s * 0.2, y)
        ctx.line_to(cx + s * 0.68, y)
    ctx.stroke()
    art.rounded_rect(ctx, cx - s * 0.85, cy - s * 0.05, s * 0.32, s * 1.0, s * 0.12)
    art.fill_path(ctx, lighter(art.ACCENT, 0.1))
    art.outline_path(ctx, outline, 1.4)
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(alpha)
    ctx.restore()


THUMB_X = [19, 41, 61, 81, 101]  # centres, inside the revealed widths
THUMB_Y = 21


def approval_panel(ctx, full):
    color = lighter(GOLD, 0.55) if full else CREAM
    art.panel(ctx, 2, 3, 126, 33, color, radius=15)
    if full:
        for x, y in ((8, 8), (122, 10), (116, 31), (10, 31)):
            art.sparkle(ctx, x, y, 4, art.WHITE, 0.95)
    else:
        for cx in THUMB_X:
            thumb(ctx, cx, THUMB_Y, 8.5, lighter(art.TEXT, 0.85), outline=lighter(art.TEXT, 0.55), alpha=0.5)


def approval_images(data):
    for name, full in (("ApprovalMeterBackground", False), ("ApprovalMeterFull", True)):
        surface, ctx = art.canvas(132, 40)
        approval_panel(ctx, full)
        art.save(surface, out_path(data, name))
    surface, ctx = art.canvas(132, 40)
    for cx in THUMB_X:
        thumb(ctx, cx, THUMB_Y, 8.5, GOLD)
    # the flourish after the fifth thumb: a star
    art.star_path(ctx, 116, 20, 7, 3)
    art.fill_path(ctx, art.ACCENT)
    art.outline_path(ctx, art.OUTLINE, 1.4)
    art.save(surface, out_path(data, "ApprovalMeterThumbs"))


# ---------------------------------------------------------------- tube --

def glass_path(ctx, top=0):
    art.rounded_rect(ctx, 5, top - 12, TUBE_W - 10, TUBE_H - top + 12 - BASE_H + 10, 12)


def tube(data, name, tint, stars=False):
    surface, ctx = art.canvas(TUBE_W, TUBE_H)
    glass_path(ctx)
    ctx.save()
    ctx.clip()
    art.vertical_gradient(ctx, 0, 0, TUBE_W, TUBE_H, lighter(tint, 0.35), tint)
    # measuring marks on the back wall
    ctx.set_source_rgba(*darker(tint, 0.45), 0.55)
    ctx.set_line_width(1.0)
    for k, y in enumerate(range(24, TUBE_H - BASE_H, 20)):
        w = 10 if k % 2 == 0 else 5
        ctx.move_to(TUBE_W - 9 - w, y + 0.5)
        ctx.line_to(TUBE_W - 9, y + 0.5)
    ctx.stroke()
    if stars:
        for y in range(30, TUBE_H - BASE_H, 46):
            art.star_path(ctx, 16, y, 5, 2.2)
            ctx.set_source_rgba(*GOLD_DEEP, 0.55)
            ctx.fill()
    ctx.restore()
    art.save(surface, out_path(data, name))


def fill(data):
    """The money inside the glass: a column of green with floating coins and
    a bright surface line at the top row (the top rows stand at the level)."""
    surface, ctx = art.canvas(TUBE_W, TUBE_H)
    x, w = INNER_X, INNER_W
    g = cairo.LinearGradient(x, 0, x + w, 0)
    g.add_color_stop_rgb(0, *lighter(MONEY, 0.15))
    g.add_color_stop_rgb(0.55, *MONEY)
    g.add_color_stop_rgb(1, *MONEY_DARK)
    ctx.rectangle(x, 0, w, TUBE_H)
    ctx.set_source(g)
    ctx.fill()
    ctx.rectangle(x, 0, w, 3)
    ctx.set_source_rgba(*lighter(MONEY, 0.6), 1.0)
    ctx.fill()
    for k, y in enumerate(range(16, TUBE_H, 26)):
        cx = x + (8 if k % 2 == 0 else w - 8)
        art.circle_path(ctx, cx, y, 4.2)
        ctx.set_source_rgba(*GOLD, 0.9)
        ctx.fill_preserve()
        ctx.set_source_rgba(*GOLD_DEEP, 0.9)
        ctx.set_line_width(1.0)
        ctx.stroke()
        art.circle_path(ctx, x + w / 2, y + 13, 1.8)
        ctx.set_source_rgba(1, 1, 1, 0.55)
        ctx.fill()
    art.save(surface, out_path(data, "DollarMeterFill"))


def overlay(data):
    """The glass front: the sheen, the outline and the stand at the foot
    (which also hides the fill's square lower corners)."""
    surface, ctx = art.canvas(TUBE_W, TUBE_H)
    glass_path(ctx)
    ctx.save()
    ctx.clip_preserve()
    ctx.new_path()
    art.rounded_rect(ctx, 10, 4, 5, TUBE_H - BASE_H - 16, 2.5)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.fill()
    art.rounded_rect(ctx, TUBE_W - 14, 10, 2.5, TUBE_H - BASE_H - 40, 1.2)
    ctx.set_source_rgba(1, 1, 1, 0.3)
    ctx.fill()
    ctx.restore()
    glass_path(ctx)
    art.outline_path(ctx, art.OUTLINE, 2.0)
    # the stand
    art.panel(ctx, 1, TUBE_H - BASE_H - 2, TUBE_W - 2, BASE_H, HEAD_BAND, radius=7, shadow=False)
    art.text(ctx, "$", TUBE_W / 2, TUBE_H - 7, 14, GOLD, outline=art.OUTLINE, outline_width=2.0)
    art.save(surface, out_path(data, "DollarMeterOverlay"))


# ---------------------------------------------------------------- head --

def head_plate(ctx, w, band_top, band_h, count_h, band_color, glow=0.0):
    """The sign on the tube: a coloured band for the caption and the goal and
    a cream band for the count, joined to the tube by a collar."""
    cx = w / 2
    art.rounded_rect(ctx, cx - 15, band_top + band_h + count_h - 2, 30, 12, 3)
    art.fill_path(ctx, darker(band_color, 0.2))
    art.outline_path(ctx, art.OUTLINE, 2.0)
    art.panel(ctx, 2, band_top, w - 4, band_h + count_h, CREAM, radius=10)
    ctx.save()
    art.rounded_rect(ctx, 2, band_top, w - 4, band_h + count_h, 10)
    ctx.clip()
    art.vertical_gradient(ctx, 2, band_top, w - 4, band_h, lighter(band_color, 0.18), band_color)
    ctx.rectangle(2, band_top + band_h - 1, w - 4, 2)
    ctx.set_source_rgba(*art.OUTLINE, 0.6)
    ctx.fill()
    ctx.restore()
    art.rounded_rect(ctx, 2, band_top, w - 4, band_h + count_h, 10)
    art.outline_path(ctx, art.OUTLINE, 2.0)
    if glow > 0:
        for x, y in ((6, band_top + 4), (w - 6, band_top + 6), (w - 8, band_top + band_h + count_h - 4)):
            art.sparkle(ctx, x, y, 4.5 * glow, art.WHITE, 0.95)


# Career head: caption y 14, goal y 30 on the band (4..40), count y 49 on cream.
HEAD_W, HEAD_H = 76, 64
# Endless head: overtime counter around (41, 40), band 68..104, count at 115.
ENDLESS_W, ENDLESS_H = 92, 130


def career_heads(data):
    looks = [("DollarMeterTopNormal", HEAD_BAND, 0.0)]
    # the goal reached: the band turns gold and glints, settling on the last frame
    for k, t in enumerate((0.35, 0.7, 1.0)):
        looks.append(("DollarMeterTopGoal%d" % k, mix(HEAD_BAND, GOLD, t), t))
    for k, t in enumerate((0.6, 1.0)):
        looks.append(("DollarMeterTopExpert%d" % k, mix(GOLD, art.ACCENT, 0.25 * t), 1.0 + 0.3 * t))
    for name, band, glow in looks:
        surface, ctx = art.canvas(HEAD_W, HEAD_H)
        head_plate(ctx, HEAD_W, 4, 37, 19, band, glow)
        art.save(surface, out_path(data, name))


# The overtime counter's face: a cream plate across the sun, centred on the
# counter. The game shrinks the counter to at most 60 pixels wide
# (DollarMeter), so every amount stands on cream inside the scene.
FACE_W, FACE_H = 66, 34


def overtime_badge(ctx, cx, cy, lit, face_y):
    art.star_path(ctx, cx, cy, 37, 27, points=12)
    art.fill_path(ctx, art.ACCENT if lit else lighter(art.TEXT, 0.8))
    art.shade_path(ctx, cx - 37, cy - 37, 74, 74)
    art.outline_path(ctx, art.OUTLINE, 2.0)
    # the gold digits stand on cream
    art.rounded_rect(ctx, cx - FACE_W / 2, face_y - FACE_H / 2, FACE_W, FACE_H, 12)
    art.fill_path(ctx, CREAM if lit else lighter(art.TEXT, 0.9))
    art.outline_path(ctx, darker(art.ACCENT, 0.2) if lit else lighter(art.TEXT, 0.6), 1.5)


def endless_heads(data):
    for name, band, lit, glow in (("DollarMeterTopEndless", HEAD_BAND, False, 0.0),
                                  ("DollarMeterTopEndlessGoal0", mix(HEAD_BAND, GOLD, 0.5), True, 0.6),
                                  ("DollarMeterTopEndlessGoal1", GOLD, True, 1.0)):
        surface, ctx = art.canvas(ENDLESS_W, ENDLESS_H)
        head_plate(ctx, ENDLESS_W, 66, 39, 21, band, glow)
        overtime_badge(ctx, 41, 37, lit, 40)
        art.save(surface, out_path(data, name))


# ------------------------------------------------------------- effects --

def increase_frames(data):
    """"+$" rising and fading in four frames (40 x 30), looping."""
    for k in range(4):
        surface, ctx = art.canvas(40, 30)
        dy = 4 - k * 2.5
        alpha = (1.0, 0.95, 0.8, 0.6)[k]
        ctx.push_group()
        art.text(ctx, "+$", 20, 22 + dy, 19, MONEY, outline=art.OUTLINE, outline_width=3.0)
        for x, y in ((6, 8), (34, 6), (33, 24)):
            art.sparkle(ctx, x, y + dy * 0.5, 3.5 if (k + x) % 2 else 2.5, GOLD, 0.95)
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(alpha)
        art.save(surface, out_path(data, "DollarMeterIncrease%d" % k))


def super_quota_frames(data):
    """A ring of gold glints around the goal amount (90 x 50), turning."""
    for k in range(6):
        surface, ctx = art.canvas(90, 50)
        for i in range(8):
            a = 2 * math.pi * (i / 8.0) + k * (math.pi / 24)
            x = 45 + 41 * math.cos(a)
            y = 25 + 21 * math.sin(a)
            r = 5.5 if (i + k) % 2 == 0 else 3.5
            art.sparkle(ctx, x, y, r + 1.2, art.OUTLINE, 0.35)
            art.sparkle(ctx, x, y, r, GOLD, 1.0)
        art.save(surface, out_path(data, "DollarMeterSuperQuota%d" % k))


# -------------------------------------------------------------- digits --

GLYPHS = [str(d) for d in range(10)] + ["$"]


def glyph_names(style):
    return ["DollarText%s%s" % (style, "Dollar" if g == "$" else g) for g in GLYPHS]


def digit_images(data, style, size, fancy):
    """Each glyph on its own image: its advance plus the rim, cut to the
    style's height. The fancy ones are gold with a thick rim (their images
    overlap when drawn), the plain ones money green with a cream rim."""
    rim = 4.0 if fancy else 3.0
    pad = int(math.ceil(rim))
    probe, pctx = art.canvas(1, 1)
    asc = art.text_size(pctx, "0123456789$", size).height
    height = int(math.ceil(asc + size * 0.35)) + 2 * pad
    for glyph, name in zip(GLYPHS, glyph_names(style)):
        ext = art.text_size(pctx, glyph, size)
        # The plain rim may share its pixel columns with the neighbour's.
        left = pad if fancy else 1
        width = int(math.ceil(ext.x_advance)) + 2 * left
        surface, ctx = art.canvas(width, height)
        baseline = pad + size * 0.98
        if fancy:
            ctx.save()
            ctx.select_font_face(art.FACE, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
            ctx.set_font_size(size)
            ctx.move_to(left, baseline)
            ctx.text_path(glyph)
            ctx.set_source_rgb(*art.OUTLINE)
            ctx.set_line_width(rim * 1.6)
            ctx.stroke_preserve()
            ctx.set_source_rgb(*art.WHITE)
            ctx.set_line_width(rim * 0.6)
            ctx.stroke_preserve()
            g = cairo.LinearGradient(0, pad, 0, baseline)
            g.add_color_stop_rgb(0, *lighter(GOLD, 0.5))
            g.add_color_stop_rgb(0.5, *GOLD)
            g.add_color_stop_rgb(1, *GOLD_DEEP)
            ctx.set_source(g)
            ctx.fill()
            ctx.restore()
        else:
            art.text(ctx, glyph, left, baseline, size, MONEY_DARK, align="left", outline=CREAM,
                     outline_width=rim)
        art.save(surface, out_path(data, name))


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    approval_images(data)
    tube(data, "DollarMeterTube", GLASS)
    tube(data, "DollarMeterExpertTube", lighter(GOLD, 0.7), stars=True)
    tube(data, "DollarMeterEndlessTube", lighter(art.hex_color("#5BC0EB"), 0.7))
    fill(data)
    overlay(data)
    career_heads(data)
    endless_heads(data)
    increase_frames(data)
    super_quota_frames(data)
    digit_images(data, "Small", 13, False)
    digit_images(data, "Big", 24, False)
    digit_images(data, "Fancy", 30, True)
    digit_images(data, "SmallFancy", 19, True)
    print("wrote the HUD images")


if __name__ == "__main__":
    main()
