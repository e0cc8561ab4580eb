#!/usr/bin/env python3
"""Draws the dialogs' shared pieces and the level screens' pictures into data/images:

  Dialog/DialogPanel<0-8>.png         a cream dialog panel as a nine-slice (corners 28 x 28)
  Dialog/DialogButton<s><L|M|R>.png   the orange dialog button as a three-slice per state
                                      (s: 0 normal, 1 under the mouse, 2 pressed, 3 disabled), 46 high
  Dialog/TutorialPointerBG.png        the tutorial speech box (200 x 150)
  Dialog/TutorialPointerArrow*.png    its pointer, tip at each corner (52 x 52)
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
from art import characters  # noqa: E402
from art.characters import ellipse_path  # noqa: E402
from art import lighter, darker, hex_color  # noqa: E402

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
BOX_FILL = hex_color("#FFFBEF")
ARROW = 52
# Where the box's corner lies in each arrow picture, seen with the tip at the
# top left (the game puts the box at fixed offsets from the arrow's corner).
ARROW_BOX_CORNER = {"TopLeft": (23, 22), "TopRight": (29, 21), "BottomLeft": (23, 27), "BottomRight": (31, 25)}


def pointer_box(data):
    surface, ctx = art.canvas(BOX_W, BOX_H)
    # Flat inside, so the arrow's tail blends into it.
    art.drop_shadow(ctx, lambda c: art.rounded_rect(c, 2, 2, BOX_W - 7, BOX_H - 7, 14))
    art.rounded_rect(ctx, 2, 2, BOX_W - 7, BOX_H - 7, 14)
    art.fill_path(ctx, BOX_FILL)
    art.outline_path(ctx)
    # A small light bulb, a hint, hanging from the top edge above the message
    # (the game writes it from (17, 19)), clear of the arrow in either top
    # corner and of the close button.
    bx, by = BOX_W / 2, 12
    ctx.save()
    ctx.rectangle(bx - 4, 2, 8, 4.5)
    art.fill_path(ctx, hex_color("#9A8F80"), preserve=True)
    art.outline_path(ctx, width=1.0)
    art.circle_path(ctx, bx, by, 6)
    art.fill_path(ctx, art.YELLOW, preserve=True)
    art.outline_path(ctx, width=1.5)
    # Its light: short rays either side.
    ctx.set_source_rgb(*art.ACCENT)
    ctx.set_line_width(1.5)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for degrees in (-25, 0, 25):
        a = math.radians(degrees)
        for side in (-1, 1):
            ctx.move_to(bx + side * 9 * math.cos(a), by + 9 * math.sin(a))
            ctx.line_to(bx + side * 13 * math.cos(a), by + 13 * math.sin(a))
    ctx.stroke()
    ctx.restore()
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
        cx, cy = ARROW_BOX_CORNER[name]
        # Tip at (2, 2); the tail's base lies inside the box, so only its sides are outlined.
        a = (cx + 22, cy + 7)
        b = (cx + 7, cy + 22)
        ctx.move_to(2.5, 2.5)
        ctx.line_to(*a)
        ctx.line_to(*b)
        ctx.close_path()
        art.fill_path(ctx, BOX_FILL, preserve=False)
        ctx.move_to(*a)
        ctx.line_to(2.5, 2.5)
        ctx.line_to(*b)
        art.outline_path(ctx)
        ctx.restore()
        art.save(surface, out(data, "Dialog", "TutorialPointerArrow%s.png" % name))


def close_looks(data):
    looks = [(art.RED, 1.0, 9), (lighter(art.RED, 0.2), 1.2, 10), (darker(art.RED, 0.15), 0.6, 9),
             (hex_color("#C9C2B8"), 0.5, 9)]
    for state, (colour, strength, r) in enumerate(looks):
        surface, ctx = art.canvas(BOX_W, BOX_H)
        # On the box's corner, above the end of the message's first line.
        cx, cy = BOX_W - 13, 12
        art.disc(ctx, cx, cy, r, colour, strength=strength)
        ctx.set_line_width(2.5)
        ctx.set_source_rgb(1, 1, 1)
        d = 3.5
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

CREAM = art.PANEL_CREAM
GOLD = hex_color("#D4AF37")


# The cashier on the intro's stage: head centre (150, 300), drawn at a third
# over full size; the blink sprite at (117, 294) covers her eyes.
EMP_HEAD = (150, 300)
EMP_SCALE = 4.0 / 3.0


def employee(ctx, ox, oy):
    """The player's cashier, drawn at screen positions shifted by (-ox, -oy)."""
    characters.cashier_figure(ctx, EMP_HEAD[0] - ox, EMP_HEAD[1] - oy, EMP_SCALE, mouth="smile")


def owner(ctx, cx, cy, mood):
    """The store owner's head and shoulders; head centre (cx, cy)."""
    characters.owner(ctx, cx, cy, 1.0, mood)


def rondo(ctx, x, y, frame):
    """The shopping helper in a 64 x 64 picture: frame 0 idle, 1-3 a bounce and a bleep."""
    # Three quarters of full size, so that his antenna stays in the picture when he hops.
    characters.helper(ctx, x + 32, y + 62, 0.75, eyes="shut" if frame == 3 else "open", light=frame in (1, 2),
                      bounce=(0, -4, -6, -2)[frame])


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
    """The cashier's eyes in a 66 x 22 picture at (117, 294): 0 open, 1 half, 2 shut."""
    characters.cashier_eyes(ctx, EMP_HEAD[0] - 117, EMP_HEAD[1] - 294, EMP_SCALE, ("open", "half", "shut")[frame],
                            skin_patch=True)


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
        art.fill_path(ctx, characters.OWNER_SKIN, preserve=False)
        # The panel's shading at that spot, so the patch does not show.
        ellipse_path(ctx, mx, my + 1, 21, 11.5)
        ctx.set_source_rgba(0, 0, 0, 0.035)
        ctx.fill()
        characters.owner_mouth(ctx, mx, my, frame)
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
