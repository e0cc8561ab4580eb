#!/usr/bin/env python3
"""Draws the dialogs' shared pieces and the level screens' pictures into data/images:

  Dialog/DialogPanel<0-8>.png         a cream dialog panel as a nine-slice (corners 28 x 28)
  Dialog/DialogButton<s><L|M|R>.png   the orange dialog button as a three-slice per state
                                      (s: 0 normal, 1 under the mouse, 2 pressed, 3 disabled), 46 high
  Dialog/TutorialPointerBG.png        the tutorial speech box (200 x 150)
  Dialog/TutorialPointerArrow*.png    its pointer, tip at each corner (36 x 36)
  Dialog/TutorialClose<s>.png         the box's close look: transparent but for the round
                                      "x" at the top right, four states (200 x 150)
  LevelIntro/..., LevelWin/..., LevelLose/...   the level screens (see draw_level_*)

Deterministic. Usage:
    tools/make-dialog-images.py [data folder, default data]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cairo  # noqa: E402

import art  # noqa: E402
from art import lighter, darker, mix, hex_color  # noqa: E402

POINTER_TEXT = (45 / 255, 24 / 255, 1 / 255)
BUTTON_HEIGHT = 46
PANEL_CORNER = 28


def out(data, *parts):
    return os.path.join(data, "images", *parts)


def crop(surface, x, y, w, h):
    piece = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(piece)
    ctx.set_source_surface(surface, -x, -y)
    ctx.paint()
    return piece


# -------------------------------------------------------------- panel --

def dialog_panel(data):
    size = 3 * PANEL_CORNER + 8
    surface, ctx = art.canvas(size, size)
    # The shadow stays inside the slices: the panel sits 4 px in from the right and bottom.
    # Flat inside: the edge and centre slices are tiled, so no gradient may cross them.
    art.drop_shadow(ctx, lambda c: art.rounded_rect(c, 2, 2, size - 7, size - 7, 16))
    art.rounded_rect(ctx, 2, 2, size - 7, size - 7, 16)
    art.fill_path(ctx, art.PANEL_CREAM)
    art.outline_path(ctx)
    ctx.set_line_width(1.5)
    art.rounded_rect(ctx, 8, 8, size - 19, size - 19, 11)
    ctx.set_source_rgba(*art.ACCENT, 0.55)
    ctx.set_dash([5, 4])
    ctx.stroke()
    ctx.set_dash([])
    c = PANEL_CORNER
    m = size - 2 * c
    cuts = [(0, c), (c, m), (c + m, c)]
    i = 0
    for (y, h) in cuts:
        for (x, w) in cuts:
            art.save(crop(surface, x, y, w, h), out(data, "Dialog", "DialogPanel%d.png" % i))
            i += 1


# ------------------------------------------------------------- button --

BUTTON_LOOKS = [
    (art.ACCENT, 1.0, 0),
    (lighter(art.ACCENT, 0.18), 1.2, 0),
    (darker(art.ACCENT, 0.12), 0.6, 2),
    (hex_color("#C9C2B8"), 0.5, 0),
]


def dialog_button(data):
    width = 120
    for state, (colour, strength, dy) in enumerate(BUTTON_LOOKS):
        surface, ctx = art.canvas(width, BUTTON_HEIGHT)
        h = BUTTON_HEIGHT - 6
        if state == 2:
            art.rounded_rect(ctx, 2, 2 + dy, width - 6, h, h / 2)
            art.fill_path(ctx, colour, preserve=True)
            art.shade_path(ctx, 2, 2 + dy, width - 6, h, strength)
            art.outline_path(ctx)
        else:
            art.panel(ctx, 2, 2, width - 6, h, colour, radius=h / 2, strength=strength)
            # A gloss band along the top.
            ctx.save()
            art.rounded_rect(ctx, 10, 5, width - 22, h * 0.38, h * 0.19)
            ctx.set_source_rgba(1, 1, 1, 0.28 if state != 3 else 0.15)
            ctx.fill()
            ctx.restore()
        side = 24
        for part, (x, w) in zip("LMR", ((0, side), (side, width - 2 * side), (width - side, side))):
            art.save(crop(surface, x, 0, w, BUTTON_HEIGHT), out(data, "Dialog", "DialogButton%d%s.png" % (state, part)))


# ---------------------------------------------------------- tutorial --

BOX_W, BOX_H = 200, 150
ARROW = 36


def pointer_box(data):
    surface, ctx = art.canvas(BOX_W, BOX_H)
    art.panel(ctx, 2, 2, BOX_W - 7, BOX_H - 7, hex_color("#FFFBEF"), radius=14)
    # A warm band along the top, where the close badge sits.
    ctx.save()
    art.rounded_rect(ctx, 3, 3, BOX_W - 9, BOX_H - 9, 13)
    ctx.clip()
    ctx.rectangle(0, 0, BOX_W, 12)
    ctx.set_source_rgba(*art.YELLOW, 0.55)
    ctx.fill()
    ctx.restore()
    art.rounded_rect(ctx, 2, 2, BOX_W - 7, BOX_H - 7, 14)
    art.outline_path(ctx)
    # A small light bulb: a hint.
    ctx.save()
    art.circle_path(ctx, 20, BOX_H - 22, 8)
    art.fill_path(ctx, art.YELLOW, preserve=True)
    art.outline_path(ctx, width=1.5)
    ctx.rectangle(16, BOX_H - 15, 8, 5)
    art.fill_path(ctx, hex_color("#9A8F80"), preserve=True)
    art.outline_path(ctx, width=1.0)
    ctx.restore()
    art.sparkle(ctx, 14, BOX_H - 27, 3)
    art.save(surface, out(data, "Dialog", "TutorialPointerBG.png"))


def pointer_arrows(data):
    for name, (fx, fy) in (("TopLeft", (False, False)), ("TopRight", (True, False)),
                           ("BottomLeft", (False, True)), ("BottomRight", (True, True))):
        surface, ctx = art.canvas(ARROW, ARROW)
        ctx.save()
        if fx:
            ctx.translate(ARROW, 0)
            ctx.scale(-1, 1)
        if fy:
            ctx.translate(0, ARROW)
            ctx.scale(1, -1)
        # Tip at (2, 2); the tail widens into the box's corner.
        def path(c):
            c.move_to(2.5, 2.5)
            c.line_to(ARROW - 1, 16)
            c.curve_to(ARROW - 8, 20, 20, ARROW - 8, 16, ARROW - 1)
            c.close_path()
        path(ctx)
        art.fill_path(ctx, hex_color("#FFFBEF"), preserve=True)
        ctx.set_source_rgba(*art.ACCENT, 0.35)
        ctx.fill_preserve()
        art.outline_path(ctx)
        ctx.restore()
        art.save(surface, out(data, "Dialog", "TutorialPointerArrow%s.png" % name))


def close_looks(data):
    looks = [(art.RED, 1.0, 11), (lighter(art.RED, 0.2), 1.2, 12), (darker(art.RED, 0.15), 0.6, 11),
             (hex_color("#C9C2B8"), 0.5, 11)]
    for state, (colour, strength, r) in enumerate(looks):
        surface, ctx = art.canvas(BOX_W, BOX_H)
        cx, cy = BOX_W - 20, 17
        art.disc(ctx, cx, cy, r, colour, strength=strength)
        ctx.set_line_width(3)
        ctx.set_source_rgb(1, 1, 1)
        d = 4.5
        ctx.move_to(cx - d, cy - d)
        ctx.line_to(cx + d, cy + d)
        ctx.move_to(cx + d, cy - d)
        ctx.line_to(cx - d, cy + d)
        ctx.stroke()
        art.save(surface, out(data, "Dialog", "TutorialClose%d.png" % state))


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    dialog_panel(data)
    dialog_button(data)
    pointer_box(data)
    pointer_arrows(data)
    close_looks(data)
    draw_level_screens(data)


# ================================================== the level screens --
# Every picture below is placed by data/LevelIntro.xml, LevelWin.xml and
# LevelLose.xml; the positions named here are screen positions there.

SKIN = hex_color("#F6C9A0")
SKIN_DARK = darker(SKIN, 0.12)
ANGRY_SKIN = mix(SKIN, art.RED, 0.35)
HAIR = hex_color("#6B4226")
SUIT = hex_color("#3F4A6B")
SHIRT = hex_color("#FFFFFF")
CREAM = art.PANEL_CREAM
GOLD = hex_color("#D4AF37")


def ellipse_path(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def blob(ctx, cx, cy, rx, ry, colour, line=art.LINE_WIDTH, shade=True):
    ellipse_path(ctx, cx, cy, rx, ry)
    art.fill_path(ctx, colour, preserve=True)
    if shade:
        art.shade_path(ctx, cx - rx, cy - ry, 2 * rx, 2 * ry, 0.8)
    art.outline_path(ctx, width=line)


def eye(ctx, x, y, r=5.5, look=(1, 0)):
    ellipse_path(ctx, x, y, r, r * 1.2)
    art.fill_path(ctx, art.WHITE, preserve=True)
    art.outline_path(ctx, width=1.5)
    art.circle_path(ctx, x + look[0] * 1.5, y + look[1], r * 0.55)
    art.fill_path(ctx, art.OUTLINE, preserve=False)
    art.circle_path(ctx, x + look[0] * 1.5 - 1.2, y + look[1] - 1.5, 1.2)
    art.fill_path(ctx, art.WHITE, preserve=False)


def closed_eye(ctx, x, y, r=5.5, half=False):
    if half:
        ctx.save()
        ellipse_path(ctx, x, y, r, r * 1.2)
        ctx.clip()
        eye(ctx, x, y, r)
        ctx.rectangle(x - r - 2, y - r * 1.3, 2 * r + 4, r * 1.3)
        art.fill_path(ctx, SKIN_DARK, preserve=False)
        ctx.restore()
        ctx.move_to(x - r, y)
        ctx.line_to(x + r, y)
        art.outline_path(ctx, width=1.5)
    else:
        ctx.move_to(x - r, y)
        ctx.curve_to(x - r / 2, y + r * 0.7, x + r / 2, y + r * 0.7, x + r, y)
        art.outline_path(ctx, width=2.0)


# Employee: head centre (150, 300), eyes at (135, 305) and (165, 305).
EMP_HEAD = (150, 300)
EMP_EYES = ((135, 305), (165, 305))


def employee(ctx, ox, oy):
    """The player's clerk, drawn at screen positions shifted by (-ox, -oy)."""
    hx, hy = EMP_HEAD[0] - ox, EMP_HEAD[1] - oy
    # Body: an orange store vest over a white shirt, arms at the sides.
    art.rounded_rect(ctx, hx - 52, hy + 50, 104, 160, 26)
    art.fill_path(ctx, SHIRT, preserve=True)
    art.shade_path(ctx, hx - 52, hy + 50, 104, 160, 0.7)
    art.outline_path(ctx)
    for side in (-1, 1):
        ctx.move_to(hx + side * 10, hy + 52)
        ctx.line_to(hx + side * 48, hy + 58)
        ctx.curve_to(hx + side * 54, hy + 120, hx + side * 50, hy + 170, hx + side * 46, hy + 208)
        ctx.line_to(hx + side * 14, hy + 208)
        ctx.close_path()
        art.fill_path(ctx, art.ACCENT, preserve=True)
        art.outline_path(ctx)
    # Name tag.
    art.panel(ctx, hx + 16, hy + 84, 30, 18, art.WHITE, radius=3, shadow=False)
    ctx.rectangle(hx + 18, hy + 86, 26, 4)
    art.fill_path(ctx, art.BLUE, preserve=False)
    # Neck and head.
    ctx.rectangle(hx - 11, hy + 38, 22, 16)
    art.fill_path(ctx, SKIN, preserve=True)
    art.outline_path(ctx)
    blob(ctx, hx, hy, 48, 50, SKIN)
    # Hair: a tidy fringe.
    ctx.save()
    ellipse_path(ctx, hx, hy, 48, 50)
    ctx.clip()
    ctx.move_to(hx - 52, hy - 4)
    ctx.curve_to(hx - 50, hy - 62, hx + 44, hy - 70, hx + 52, hy - 10)
    ctx.curve_to(hx + 30, hy - 30, hx + 10, hy - 20, hx - 2, hy - 34)
    ctx.curve_to(hx - 16, hy - 18, hx - 36, hy - 20, hx - 52, hy - 4)
    art.fill_path(ctx, HAIR, preserve=False)
    ctx.restore()
    ellipse_path(ctx, hx, hy, 48, 50)
    art.outline_path(ctx)
    # Ears, cheeks, eyes, a nervous smile.
    for side in (-1, 1):
        blob(ctx, hx + side * 49, hy + 8, 8, 11, SKIN, shade=False)
        art.circle_path(ctx, hx + side * 28, hy + 22, 7)
        ctx.set_source_rgba(*art.RED, 0.25)
        ctx.fill()
    for (x, y) in EMP_EYES:
        eye(ctx, x - ox, y - oy)
    ctx.move_to(hx - 12, hy + 30)
    ctx.curve_to(hx - 5, hy + 25, hx + 5, hy + 35, hx + 12, hy + 28)
    art.outline_path(ctx, width=2.0)


def owner(ctx, cx, cy, mood):
    """The store owner's head and shoulders; head centre (cx, cy)."""
    skin = ANGRY_SKIN if mood == "angry" else SKIN
    # Shoulders: a dark suit, a white collar and a red bow tie.
    ctx.move_to(cx - 120, cy + 170)
    ctx.curve_to(cx - 118, cy + 100, cx - 80, cy + 78, cx, cy + 74)
    ctx.curve_to(cx + 80, cy + 78, cx + 118, cy + 100, cx + 120, cy + 170)
    ctx.close_path()
    art.fill_path(ctx, SUIT, preserve=True)
    art.shade_path(ctx, cx - 120, cy + 74, 240, 96, 0.8)
    art.outline_path(ctx)
    ctx.move_to(cx - 34, cy + 74)
    ctx.line_to(cx, cy + 120)
    ctx.line_to(cx + 34, cy + 74)
    ctx.close_path()
    art.fill_path(ctx, SHIRT, preserve=True)
    art.outline_path(ctx)
    for side in (-1, 1):
        ctx.move_to(cx, cy + 88)
        ctx.line_to(cx + side * 20, cy + 78)
        ctx.line_to(cx + side * 20, cy + 98)
        ctx.close_path()
        art.fill_path(ctx, art.RED, preserve=True)
        art.outline_path(ctx, width=1.5)
    art.circle_path(ctx, cx, cy + 88, 5)
    art.fill_path(ctx, darker(art.RED, 0.2), preserve=True)
    art.outline_path(ctx, width=1.5)
    # Head: wide and round, a shiny bald top with grey tufts at the sides.
    for side in (-1, 1):
        blob(ctx, cx + side * 68, cy + 6, 11, 15, skin, shade=False)
    blob(ctx, cx, cy, 68, 78, skin)
    art.circle_path(ctx, cx - 22, cy - 50, 10)
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.fill()
    for side in (-1, 1):
        ctx.move_to(cx + side * 60, cy - 30)
        ctx.curve_to(cx + side * 80, cy - 26, cx + side * 78, cy + 4, cx + side * 64, cy + 12)
        ctx.curve_to(cx + side * 70, cy - 4, cx + side * 66, cy - 18, cx + side * 60, cy - 30)
        art.fill_path(ctx, hex_color("#CFCFCF"), preserve=True)
        art.outline_path(ctx, width=1.5)
    # Brows and eyes.
    ey = cy - 6
    for side in (-1, 1):
        ex = cx + side * 24
        if mood == "angry":
            eye(ctx, ex, ey + 4, 7, look=(0, 0))
            ctx.move_to(ex - side * 16, ey - 16)
            ctx.line_to(ex + side * 12, ey - 4)
        else:
            eye(ctx, ex, ey, 7, look=(-1, 0))
            ctx.move_to(ex - 14, ey - 14)
            ctx.curve_to(ex - 5, ey - 22, ex + 5, ey - 22, ex + 14, ey - 14)
        art.outline_path(ctx, width=5.0)
    # Nose.
    blob(ctx, cx, cy + 20, 13, 11, darker(skin, 0.08), shade=False)
    # Moustache.
    for side in (-1, 1):
        ctx.move_to(cx, cy + 33)
        ctx.curve_to(cx + side * 16, cy + 25, cx + side * 38, cy + 28, cx + side * 46, cy + 44)
        ctx.curve_to(cx + side * 30, cy + 40, cx + side * 14, cy + 46, cx, cy + 40)
        art.fill_path(ctx, hex_color("#8A8A8A"), preserve=True)
        art.outline_path(ctx, width=1.5)
    if mood == "angry":
        ctx.move_to(cx - 16, cy + 62)
        ctx.curve_to(cx - 6, cy + 50, cx + 6, cy + 50, cx + 16, cy + 62)
        art.outline_path(ctx, width=3.0)
    else:
        owner_mouth(ctx, cx, cy + 57, 0)


def owner_mouth(ctx, mx, my, open_):
    """The owner's mouth centred on (mx, my): 0 closed smile, 1..3 ever wider open."""
    if open_ == 0:
        ctx.move_to(mx - 15, my - 4)
        ctx.curve_to(mx - 6, my + 6, mx + 6, my + 6, mx + 15, my - 4)
        art.outline_path(ctx, width=3.0)
        return
    h = (4, 8, 11)[open_ - 1]
    w = (11, 14, 16)[open_ - 1]
    ellipse_path(ctx, mx, my + 1, w, h)
    art.fill_path(ctx, hex_color("#7A2E2A"), preserve=True)
    art.outline_path(ctx, width=2.0)
    ctx.save()
    ellipse_path(ctx, mx, my + 1, w, h)
    ctx.clip()
    ellipse_path(ctx, mx, my + h + 2, w * 0.7, h * 0.6)
    art.fill_path(ctx, hex_color("#E46A6A"), preserve=False)
    ctx.rectangle(mx - w, my + 1 - h, 2 * w, h * 0.45)
    art.fill_path(ctx, art.WHITE, preserve=False)
    ctx.restore()


def rondo(ctx, x, y, frame):
    """The shopping helper robot in a 64 x 64 picture: frame 0 idle, 1-3 a bounce and a bleep."""
    bounce = (0, -4, -6, -2)[frame]
    light = frame in (1, 2)
    cx = 32
    by = 40 + bounce
    # Wheel shadow and wheels.
    ellipse_path(ctx, cx, 60, 20, 3.5)
    ctx.set_source_rgba(0, 0, 0, 0.18)
    ctx.fill()
    for wx in (cx - 12, cx + 12):
        art.disc(ctx, wx, 54, 6, hex_color("#555555"), shadow=False)
    # Body: a round basket-bot.
    art.panel(ctx, cx - 20, by - 14, 40, 26, art.BLUE, radius=10, shadow=False)
    ctx.set_line_width(1.2)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    for gx in range(-12, 16, 8):
        ctx.move_to(cx + gx, by - 10)
        ctx.line_to(cx + gx, by + 8)
    ctx.stroke()
    # Head with a screen face.
    art.disc(ctx, cx, by - 26, 15, hex_color("#E8EEF5"), shadow=False)
    art.rounded_rect(ctx, cx - 10, by - 33, 20, 13, 4)
    art.fill_path(ctx, hex_color("#24323F"), preserve=False)
    for ex in (cx - 5, cx + 5):
        if frame == 3:
            ctx.move_to(ex - 2.5, by - 27)
            ctx.line_to(ex + 2.5, by - 27)
            ctx.set_source_rgb(*art.GREEN)
            ctx.set_line_width(2)
            ctx.stroke()
        else:
            art.circle_path(ctx, ex, by - 27, 2.2)
            art.fill_path(ctx, art.GREEN, preserve=False)
    # Antenna.
    ctx.move_to(cx, by - 41)
    ctx.line_to(cx, by - 50)
    art.outline_path(ctx, width=2.0)
    art.disc(ctx, cx, by - 52, 3.5, art.RED if light else darker(art.RED, 0.3), shadow=False, line_width=1.5)
    if light:
        art.sparkle(ctx, cx + 6, by - 57, 4, art.YELLOW)


def sweat(ctx, frame):
    """A drop running off the clerk's temple, in a 20 x 50 picture; frame 0 none."""
    if frame == 0 or frame > 4:
        return
    y = (0, 10, 18, 26, 34)[frame]
    alpha = (0, 1, 1, 0.8, 0.4)[frame]
    ctx.save()
    ctx.push_group()
    ctx.move_to(10, y)
    ctx.curve_to(13, y + 6, 16, y + 9, 16, y + 12)
    ctx.arc(10, y + 12, 6, 0, math.pi)
    ctx.curve_to(4, y + 9, 7, y + 6, 10, y)
    ctx.close_path()
    art.fill_path(ctx, hex_color("#9FD8F5"), preserve=True)
    art.outline_path(ctx, width=1.5)
    art.circle_path(ctx, 8, y + 11, 1.5)
    art.fill_path(ctx, art.WHITE, preserve=False)
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(alpha)
    ctx.restore()


def blink(ctx, frame):
    """The clerk's eyes in a 66 x 22 picture at (117, 294): 0 open, 1 half, 2 shut."""
    for (x, y) in EMP_EYES:
        ex, ey = x - 117, y - 294
        ellipse_path(ctx, ex, ey, 9, 10)
        art.fill_path(ctx, SKIN, preserve=False)
        if frame == 0:
            eye(ctx, ex, ey)
        else:
            closed_eye(ctx, ex, ey, half=(frame == 1))


def intro_panel(data, theme_colour=art.ACCENT):
    ox, oy = 20, 30
    surface, ctx = art.canvas(760, 540)
    art.panel(ctx, 2, 2, 752, 532, CREAM, radius=22)
    # The stage on the left: a warm wall, a floor, the clerk.
    sx, sy, sw, sh = 35 - ox, 110 - oy, 223, 443
    ctx.save()
    art.rounded_rect(ctx, sx, sy, sw, sh, 14)
    ctx.clip()
    art.vertical_gradient(ctx, sx, sy, sw, sh, lighter(art.YELLOW, 0.7), lighter(art.ACCENT, 0.55))
    art.stripes(ctx, sx, sy, sw, sh - 90, 26, 10, (1, 1, 1, 0.25))
    ctx.rectangle(sx, sy + sh - 90, sw, 90)
    art.fill_path(ctx, hex_color("#D7BFA0"), preserve=False)
    for k in range(0, sw, 32):
        ctx.rectangle(sx + k, sy + sh - 90, 16, 90)
    ctx.set_source_rgba(1, 1, 1, 0.18)
    ctx.fill()
    employee(ctx, ox, oy)
    ctx.restore()
    art.rounded_rect(ctx, sx, sy, sw, sh, 14)
    art.outline_path(ctx)
    # The banner for the level's name.
    bx, by, bw, bh = 200 - ox, 36 - oy, 400, 54
    for side in (-1, 1):
        tx = bx - 26 if side < 0 else bx + bw - 14
        ctx.move_to(tx, by + 12)
        ctx.line_to(tx + 40, by + 12)
        ctx.line_to(tx + 40, by + bh + 10)
        ctx.line_to(tx, by + bh + 10)
        ctx.line_to(tx + (14 if side < 0 else 26), by + 12 + (bh - 2) / 2)
        ctx.close_path()
        art.fill_path(ctx, darker(theme_colour, 0.25), preserve=True)
        art.outline_path(ctx)
    art.panel(ctx, bx, by, bw, bh, theme_colour, radius=8)
    # The goals card with two price tags.
    art.panel(ctx, 272 - ox, 104 - oy, 190, 300, hex_color("#FFFDF6"), radius=14, shadow=False)
    for (cx, cy), colour in (((366, 244), hex_color("#FFE9A8")), ((366, 338), lighter(GOLD, 0.35))):
        art.panel(ctx, cx - 80 - ox, cy - 26 - oy, 160, 52, colour, radius=10)
        art.circle_path(ctx, cx - 66 - ox, cy - oy, 5)
        art.fill_path(ctx, CREAM, preserve=True)
        art.outline_path(ctx, width=1.5)
    art.star_path(ctx, 446 - ox, 318 - oy, 12, 5)
    art.fill_path(ctx, art.YELLOW, preserve=True)
    art.outline_path(ctx, width=1.5)
    # The owner, pleased to see you.
    owner(ctx, 586 - ox, 205 - oy, "happy")
    art.save(surface, out(data, "LevelIntro", "LevelIntroPanel.png"))


def light_cone(w, h, colour, alpha):
    surface, ctx = art.canvas(w, h)
    g = cairo.RadialGradient(w / 2, h * 0.35, 10, w / 2, h * 0.45, max(w, h) * 0.62)
    g.add_color_stop_rgba(0, *colour, alpha)
    g.add_color_stop_rgba(0.55, *colour, alpha * 0.4)
    g.add_color_stop_rgba(1, *colour, 0)
    ctx.set_source(g)
    art.rounded_rect(ctx, 0, 0, w, h, 14)
    ctx.fill()
    return surface


def speech_bubble(w, h, tail, colour=art.WHITE, border=art.OUTLINE):
    """A rounded bubble filling (0, top) .. (w, h) with a tail towards the point tail."""
    surface, ctx = art.canvas(w, h)
    tx, ty = tail
    top = 32 if ty < 20 else 4
    right = w - 34 if tx > w - 10 else w - 6
    bw, bh = right - 4, h - top - 8

    def path(c):
        art.rounded_rect(c, 4, top, bw, bh, 26)
        c.new_sub_path()
        if ty < 20:
            c.move_to(tx - 12 if tx > 40 else 30, top + 6)
            c.line_to(tx, ty)
            c.line_to(tx + 22 if tx > 40 else 60, top + 6)
        else:
            c.move_to(right - 4, ty - 52)
            c.line_to(tx, ty)
            c.line_to(right - 4, ty - 16)
        c.close_path()
    art.drop_shadow(ctx, path)
    path(ctx)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    art.fill_path(ctx, colour, preserve=True)
    art.outline_path(ctx)
    # Cover the seam between the tail and the body.
    ctx.save()
    art.rounded_rect(ctx, 4 + 2, top + 2, bw - 4, bh - 4, 24)
    art.fill_path(ctx, colour, preserve=False)
    ctx.restore()
    return surface


def intro_sprites(data):
    for frame in range(4):
        surface, ctx = art.canvas(64, 64)
        rondo(ctx, 0, 0, frame)
        art.save(surface, out(data, "LevelIntro", "LevelIntroRondo%d.png" % frame))
    for frame in range(5):
        surface, ctx = art.canvas(20, 50)
        sweat(ctx, frame)
        art.save(surface, out(data, "LevelIntro", "LevelIntroSweat%d.png" % frame))
    for frame in range(3):
        surface, ctx = art.canvas(66, 22)
        blink(ctx, frame)
        art.save(surface, out(data, "LevelIntro", "LevelIntroBlink%d.png" % frame))
    # The owner's mouth over the panel's own closed one: head centre (586, 205), mouth (586, 262).
    for frame in range(4):
        surface, ctx = art.canvas(44, 24)
        mx, my = 586 - 564, 262 - 250
        ellipse_path(ctx, mx, my + 1, 21, 11.5)
        art.fill_path(ctx, SKIN, preserve=False)
        # The panel's shading at that spot, so the patch does not show.
        ellipse_path(ctx, mx, my + 1, 21, 11.5)
        ctx.set_source_rgba(0, 0, 0, 0.035)
        ctx.fill()
        owner_mouth(ctx, mx, my, frame)
        art.save(surface, out(data, "LevelIntro", "LevelIntroMouth%d.png" % frame))
    art.save(light_cone(223, 443, (1.0, 0.95, 0.7), 0.55), out(data, "LevelIntro", "LevelIntroLighting.png"))
    art.save(speech_bubble(300, 215, (110, 2)), out(data, "LevelIntro", "LevelIntroBubble.png"))


# -------------------------------------------------------------- win --

def rays(size, colour):
    surface, ctx = art.canvas(size, size)
    c = size / 2
    for k in range(16):
        a0 = k * math.pi / 8
        ctx.move_to(c, c)
        ctx.arc(c, c, c, a0, a0 + math.pi / 16)
        ctx.close_path()
    g = cairo.RadialGradient(c, c, 10, c, c, c)
    g.add_color_stop_rgba(0, *colour, 0.8)
    g.add_color_stop_rgba(1, *colour, 0.0)
    ctx.set_source(g)
    ctx.fill()
    g = cairo.RadialGradient(c, c, 0, c, c, c * 0.6)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.7)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(g)
    ctx.paint()
    return surface


def rosette(w, h):
    surface, ctx = art.canvas(w, h)
    cx, cy = w / 2, h * 0.42
    for side in (-1, 1):
        ctx.move_to(cx + side * 12, cy + 20)
        ctx.line_to(cx + side * 42, cy + 88)
        ctx.line_to(cx + side * 26, cy + 80)
        ctx.line_to(cx + side * 20, cy + 96)
        ctx.line_to(cx - side * 6, cy + 30)
        ctx.close_path()
        art.fill_path(ctx, art.BLUE, preserve=True)
        art.outline_path(ctx)
    art.star_path(ctx, cx, cy, 62, 50, points=16)
    art.fill_path(ctx, art.ACCENT, preserve=True)
    art.outline_path(ctx)
    art.disc(ctx, cx, cy, 44, art.YELLOW)
    art.star_path(ctx, cx, cy, 26, 11)
    art.fill_path(ctx, art.WHITE, preserve=True)
    art.outline_path(ctx, width=1.5)
    return surface


def trophy(w, h):
    surface, ctx = art.canvas(w, h)
    cx = w / 2
    # Handles.
    for side in (-1, 1):
        ctx.new_sub_path()
        ctx.arc(cx + side * 48, 58, 20, -math.pi / 2, math.pi / 2) if side > 0 else \
            ctx.arc_negative(cx - 48, 58, 20, -math.pi / 2, math.pi / 2)
        ctx.set_line_width(9)
        ctx.set_source_rgb(*art.OUTLINE)
        ctx.stroke_preserve()
        ctx.set_line_width(5)
        ctx.set_source_rgb(*GOLD)
        ctx.stroke()
    # Cup.
    ctx.move_to(cx - 56, 30)
    ctx.line_to(cx + 56, 30)
    ctx.curve_to(cx + 54, 96, cx + 30, 112, cx, 114)
    ctx.curve_to(cx - 30, 112, cx - 54, 96, cx - 56, 30)
    ctx.close_path()
    art.fill_path(ctx, GOLD, preserve=True)
    art.shade_path(ctx, cx - 56, 30, 112, 84, 1.2)
    art.outline_path(ctx)
    ellipse_path(ctx, cx, 30, 56, 9)
    art.fill_path(ctx, darker(GOLD, 0.25), preserve=True)
    art.outline_path(ctx)
    ctx.rectangle(cx - 9, 112, 18, 22)
    art.fill_path(ctx, GOLD, preserve=True)
    art.outline_path(ctx)
    art.panel(ctx, cx - 40, 132, 80, 22, darker(GOLD, 0.15), radius=5)
    art.panel(ctx, cx - 52, 152, 104, 14, hex_color("#6B4226"), radius=4)
    art.star_path(ctx, cx, 70, 22, 9)
    art.fill_path(ctx, art.WHITE, preserve=True)
    art.outline_path(ctx, width=1.5)
    for sx, sy, r in ((cx - 78, 18, 12), (cx + 80, 24, 10), (cx + 62, 120, 8)):
        art.star_path(ctx, sx, sy, r, r * 0.45)
        art.fill_path(ctx, art.YELLOW, preserve=True)
        art.outline_path(ctx, width=1.5)
    return surface


def win_panel(data):
    ox, oy = 175, 40
    surface, ctx = art.canvas(450, 520)
    art.panel(ctx, 2, 2, 442, 512, CREAM, radius=22)
    art.panel(ctx, 16, 14, 414, 62, art.GREEN, radius=14, shadow=False)
    ctx.save()
    art.rounded_rect(ctx, 16, 14, 414, 62, 14)
    ctx.clip()
    art.stripes(ctx, 16, 14, 414, 62, 28, 12, (1, 1, 1, 0.12))
    ctx.restore()
    # The rows of counts and the total's plaque.
    for y in (335, 368, 401):
        art.rounded_rect(ctx, 225 - ox, y - 4 - oy, 350, 28, 12)
        ctx.set_source_rgba(*art.ACCENT, 0.10)
        ctx.fill()
    art.panel(ctx, 300 - ox, 440 - oy, 200, 62, hex_color("#FFE9A8"), radius=14)
    for sx in (250, 550):
        art.star_path(ctx, sx - ox, 470 - oy, 14, 6)
        art.fill_path(ctx, art.YELLOW, preserve=True)
        art.outline_path(ctx, width=1.5)
    art.save(surface, out(data, "LevelWin", "LevelWinPanel.png"))
    art.save(rays(330, (1.0, 0.86, 0.35)), out(data, "LevelWin", "LevelWinGlow.png"))
    art.save(rosette(190, 200), out(data, "LevelWin", "LevelWinNormalQuota.png"))
    art.save(trophy(190, 170), out(data, "LevelWin", "LevelWinSuperQuota.png"))


# ------------------------------------------------------------- lose --

def steam(frame):
    surface, ctx = art.canvas(36, 32)
    for (x, y, r) in ((12, 20, 9), (22, 14, 10), (26, 24, 7)) if frame == 0 else ((14, 16, 10), (24, 20, 9), (10, 24, 6)):
        art.circle_path(ctx, x, y, r)
    art.fill_path(ctx, hex_color("#F4F4F4"), preserve=True)
    art.outline_path(ctx, width=1.5)
    return surface


def mistake_marks():
    surface, ctx = art.canvas(120, 40)
    for k in range(3):
        cx = 20 + k * 40
        art.disc(ctx, cx, 20, 16, art.RED)
        ctx.set_source_rgb(1, 1, 1)
        ctx.set_line_width(4)
        ctx.move_to(cx - 6, 14)
        ctx.line_to(cx + 6, 26)
        ctx.move_to(cx + 6, 14)
        ctx.line_to(cx - 6, 26)
        ctx.stroke()
    return surface


def lose_panel(data):
    ox, oy = 60, 40
    surface, ctx = art.canvas(680, 520)
    art.panel(ctx, 2, 2, 672, 512, CREAM, radius=22)
    art.panel(ctx, 16, 12, 644, 64, hex_color("#B0493F"), radius=14, shadow=False)
    # The owner's corner, then the owner, fuming.
    ctx.save()
    art.rounded_rect(ctx, 520 - ox, 130 - oy, 200, 410, 14)
    ctx.clip()
    art.vertical_gradient(ctx, 520 - ox, 130 - oy, 200, 410, lighter(art.RED, 0.75), lighter(art.RED, 0.55))
    owner(ctx, 645 - ox, 290 - oy, "angry")
    ctx.restore()
    art.rounded_rect(ctx, 520 - ox, 130 - oy, 200, 410, 14)
    art.outline_path(ctx)
    # The total's plaque and the tip card.
    art.panel(ctx, 330 - ox, 290 - oy, 180, 110, hex_color("#FFF0D0"), radius=12)
    art.panel(ctx, 90 - ox, 410 - oy, 420, 84, hex_color("#EAF4FB"), radius=12, shadow=False)
    art.circle_path(ctx, 104 - ox, 430 - oy, 7)
    art.fill_path(ctx, art.YELLOW, preserve=True)
    art.outline_path(ctx, width=1.5)
    art.save(surface, out(data, "LevelLose", "LevelLosePanel.png"))
    art.save(light_cone(200, 410, (1.0, 0.45, 0.3), 0.45), out(data, "LevelLose", "LevelLoseLighting.png"))
    art.save(speech_bubble(360, 150, (356, 118)), out(data, "LevelLose", "LevelLoseBubble.png"))
    art.save(steam(0), out(data, "LevelLose", "LevelLoseSteamA.png"))
    art.save(steam(1), out(data, "LevelLose", "LevelLoseSteamB.png"))
    art.save(mistake_marks(), out(data, "LevelLose", "LevelLoseMistakes.png"))


def draw_level_screens(data):
    intro_panel(data)
    intro_sprites(data)
    win_panel(data)
    lose_panel(data)


if __name__ == "__main__":
    main()
