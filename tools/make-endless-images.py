#!/usr/bin/env python3
"""Draws the endless mode's screens into data/images/Endless:

  department select   the street of storefronts (background, five cards in
                      three looks, the marquee bulbs, play and back buttons)
  saved-run prompt, shift intro, shift summary, lose screen
                      the dialog panels, the store owner, speech bubbles,
                      the starburst, the character with the spotlight
  break room          the back room, the goodie rows and buy buttons, the
                      fourteen goodie icons, the piggy bank sparkle, the
                      happy character and her blink, the department posters
  unlock notice       the two padlocks, the message and the starburst

Buttons carry symbols (check, cross, arrow, play triangle) rather than words;
every shown word comes from the text table. Deterministic. Usage:
    tools/make-endless-images.py [data folder, default data]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cairo  # noqa: E402

import art  # noqa: E402
from art import characters  # noqa: E402
from art import lighter, darker, mix  # noqa: E402

GOLD = art.hex_color("#D4AF37")
GREY = art.hex_color("#9A9A9A")
DEPARTMENTS = ["Fashion", "Toys", "Housewares", "Garden", "Luxury"]
POWERUPS = ["CustomerStation", "BeltStopper", "AdBar", "Sweets", "StorageStation", "GiftBox", "Returns",
            "WrappingPaper", "SuperSweets", "TripleGiftBox", "BannerAdBar", "CartWrapper", "ClockStop",
            "MistakeEraser"]

OUT = "data"


def out(name):
    return os.path.join(OUT, "images", "Endless", name + ".png")


def save(surface, name):
    art.save(surface, out(name))


# ------------------------------------------------------------ symbols --

def check_mark(ctx, cx, cy, s, color=art.WHITE):
    ctx.save()
    ctx.move_to(cx - s * 0.55, cy)
    ctx.line_to(cx - s * 0.15, cy + s * 0.4)
    ctx.line_to(cx + s * 0.6, cy - s * 0.45)
    ctx.set_line_width(s * 0.28)
    ctx.set_source_rgba(*art.OUTLINE, 0.35)
    ctx.stroke_preserve()
    ctx.set_line_width(s * 0.2)
    ctx.set_source_rgb(*color)
    ctx.stroke()
    ctx.restore()


def cross_mark(ctx, cx, cy, s, color=art.WHITE):
    ctx.save()
    for a, b in (((-1, -1), (1, 1)), ((-1, 1), (1, -1))):
        ctx.move_to(cx + a[0] * s * 0.45, cy + a[1] * s * 0.45)
        ctx.line_to(cx + b[0] * s * 0.45, cy + b[1] * s * 0.45)
    ctx.set_line_width(s * 0.28)
    ctx.set_source_rgba(*art.OUTLINE, 0.35)
    ctx.stroke_preserve()
    ctx.set_line_width(s * 0.2)
    ctx.set_source_rgb(*color)
    ctx.stroke()
    ctx.restore()


def arrow(ctx, cx, cy, s, direction=1, color=art.WHITE):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(direction, 1)
    ctx.move_to(-s * 0.55, -s * 0.16)
    ctx.line_to(s * 0.05, -s * 0.16)
    ctx.line_to(s * 0.05, -s * 0.45)
    ctx.line_to(s * 0.6, 0)
    ctx.line_to(s * 0.05, s * 0.45)
    ctx.line_to(s * 0.05, s * 0.16)
    ctx.line_to(-s * 0.55, s * 0.16)
    ctx.close_path()
    ctx.restore()
    art.fill_path(ctx, color)
    art.outline_path(ctx, art.OUTLINE, 1.5)


def play_triangle(ctx, cx, cy, s, color=art.WHITE):
    ctx.move_to(cx - s * 0.35, cy - s * 0.45)
    ctx.line_to(cx + s * 0.5, cy)
    ctx.line_to(cx - s * 0.35, cy + s * 0.45)
    ctx.close_path()
    art.fill_path(ctx, color)
    art.outline_path(ctx, art.OUTLINE, 1.5)


def infinity(ctx, cx, cy, s, color, width):
    ctx.save()
    ctx.move_to(cx, cy)
    ctx.curve_to(cx + s * 0.3, cy - s * 0.45, cx + s, cy - s * 0.45, cx + s, cy)
    ctx.curve_to(cx + s, cy + s * 0.45, cx + s * 0.3, cy + s * 0.45, cx, cy)
    ctx.curve_to(cx - s * 0.3, cy - s * 0.45, cx - s, cy - s * 0.45, cx - s, cy)
    ctx.curve_to(cx - s, cy + s * 0.45, cx - s * 0.3, cy + s * 0.45, cx, cy)
    ctx.set_line_width(width + 3)
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.stroke_preserve()
    ctx.set_line_width(width)
    ctx.set_source_rgb(*color)
    ctx.stroke()
    ctx.restore()


def padlock(ctx, cx, cy, s, body, open_=False):
    """A padlock centred on its body at (cx, cy), s the body width."""
    ctx.save()
    shackle_dx = s * 0.42 if open_ else 0
    lift = s * 0.3 if open_ else 0
    ctx.new_path()
    ctx.arc(cx + shackle_dx, cy - s * 0.35 - lift, s * 0.3, math.pi, 2 * math.pi)
    ctx.move_to(cx + shackle_dx - s * 0.3, cy - s * 0.35 - lift)
    ctx.line_to(cx + shackle_dx - s * 0.3, cy - s * 0.1 - (lift if open_ else 0))
    ctx.move_to(cx + shackle_dx + s * 0.3, cy - s * 0.35 - lift)
    ctx.line_to(cx + shackle_dx + s * 0.3, cy - s * 0.1)
    ctx.set_line_width(s * 0.16)
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.stroke_preserve()
    ctx.set_line_width(s * 0.1)
    ctx.set_source_rgb(*lighter(GREY, 0.4))
    ctx.stroke()
    ctx.restore()
    art.panel(ctx, cx - s / 2, cy - s * 0.15, s, s * 0.75, body, radius=s * 0.12)
    art.circle_path(ctx, cx, cy + s * 0.15, s * 0.09)
    ctx.move_to(cx - s * 0.04, cy + s * 0.18)
    ctx.line_to(cx + s * 0.04, cy + s * 0.18)
    ctx.line_to(cx + s * 0.06, cy + s * 0.38)
    ctx.line_to(cx - s * 0.06, cy + s * 0.38)
    ctx.close_path()
    art.fill_path(ctx, art.OUTLINE, preserve=False)


def starburst(ctx, cx, cy, r, color_a, color_b, rays=16):
    for i in range(rays):
        a0 = 2 * math.pi * i / rays
        a1 = 2 * math.pi * (i + 0.5) / rays
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, r, a0, a1)
        ctx.close_path()
        ctx.set_source_rgba(*(color_a if i % 2 == 0 else color_b))
        ctx.fill()
    glow = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    glow.add_color_stop_rgba(0, 1, 1, 1, 0.8)
    glow.add_color_stop_rgba(0.35, 1, 1, 1, 0.25)
    glow.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(glow)
    art.circle_path(ctx, cx, cy, r)
    ctx.fill()


def speech_bubble(ctx, x, y, w, h, tail_x, tail_side="bottom"):
    def path(c):
        art.rounded_rect(c, x, y, w, h, 16)
        if tail_side == "bottom":
            c.move_to(tail_x - 12, y + h - 1)
            c.line_to(tail_x - 22, y + h + 22)
            c.line_to(tail_x + 10, y + h - 1)
        else:
            c.move_to(x + 1, tail_x - 10)
            c.line_to(x - 22, tail_x + 6)
            c.line_to(x + 1, tail_x + 12)
        c.close_path()
    art.drop_shadow(ctx, path)
    path(ctx)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    art.fill_path(ctx, art.WHITE)
    art.outline_path(ctx)


# ---------------------------------------------------------- characters --

def cashier(ctx, x, y, mood="happy"):
    """The player's cashier, 132 x 194 with the top-left at (x, y)."""
    face = {"happy": {"mouth": "smile"}, "sad": {"mouth": "frown", "brows": "sad"}}[mood]
    characters.cashier_figure(ctx, x + 66 + 8, y + 48, **face)


def store_owner(ctx, x, y, pleased=True):
    """The store owner's head and shoulders, 150 x 180 from (x, y)."""
    s = 0.6
    characters.owner(ctx, x + 76, y + 182 - 170 * s, s, "grin" if pleased else "grumpy")


# ------------------------------------------------------------ buttons --

def button_looks(name, w, h, color, symbol):
    looks = [("Normal", color, 1.0), ("Hover", lighter(color, 0.2), 1.0),
             ("Pressed", darker(color, 0.15), 1.0), ("Disabled", mix(color, GREY, 0.8), 0.6)]
    for look, fill, _ in looks:
        surface, ctx = art.canvas(w, h)
        dy = 1 if look == "Pressed" else 0
        art.panel(ctx, 2, 2 + dy, w - 6, h - 7, fill, radius=(h - 7) / 2.2)
        symbol(ctx, w / 2 - 1, h / 2 - 1 + dy, h * 0.62,
               art.WHITE if look != "Disabled" else lighter(GREY, 0.5))
        save(surface, name + look)


def all_buttons():
    button_looks("EndlessPlayButton", 150, 56, art.GREEN, play_triangle)
    button_looks("EndlessBackButton", 110, 50, art.ACCENT, lambda c, x, y, s, col: arrow(c, x, y, s, -1, col))
    button_looks("EndlessOkButton", 120, 52, art.GREEN, check_mark)
    button_looks("EndlessYesButton", 120, 52, art.GREEN, check_mark)
    button_looks("EndlessNoButton", 120, 52, art.RED, cross_mark)
    button_looks("EndlessNextShiftButton", 170, 60, art.ACCENT, lambda c, x, y, s, col: arrow(c, x, y, s, 1, col))


# ---------------------------------------------------- department select --

CARD_W, CARD_H = 200, 150


def storefront(ctx, x, y, t, locked):
    main = t.main if not locked else mix(t.main, GREY, 0.85)
    second = t.second if not locked else mix(t.second, GREY, 0.7)
    art.panel(ctx, x, y, CARD_W, CARD_H, lighter(main, 0.6), radius=10)
    # Awning.
    ctx.save()
    art.rounded_rect(ctx, x + 6, y + 6, CARD_W - 12, 34, 6)
    ctx.clip()
    for i in range(0, CARD_W, 20):
        ctx.rectangle(x + i, y, 10, 40)
        ctx.set_source_rgb(*main)
        ctx.fill()
        ctx.rectangle(x + i + 10, y, 10, 40)
        ctx.set_source_rgb(*second)
        ctx.fill()
    ctx.restore()
    for i in range(9):
        ctx.new_sub_path()
        ctx.arc(x + 16 + i * 21, y + 40, 10.5, 0, math.pi)
    art.fill_path(ctx, main)
    art.outline_path(ctx, art.OUTLINE, 1.5)
    # Window with goods on a shelf.
    art.panel(ctx, x + 18, y + 54, CARD_W - 36, 56, art.hex_color("#DDEFF7") if not locked else lighter(GREY, 0.5),
              radius=4, shadow=False)
    colors = [art.BLUE, art.RED, art.GREEN, art.YELLOW, art.PURPLE]
    for i in range(6):
        c = colors[(i + len(t.name)) % 5] if not locked else mix(colors[i % 5], GREY, 0.8)
        gx = x + 30 + i * 24
        h = 14 + (i * 7) % 18
        art.panel(ctx, gx, y + 102 - h, 18, h, c, radius=3, line_width=1.5, shadow=False)
    ctx.rectangle(x + 22, y + 102, CARD_W - 44, 4)
    art.fill_path(ctx, t.trim if not locked else GREY, preserve=False)
    # Name band (the label is a text sprite over it).
    art.panel(ctx, x + 14, y + CARD_H - 34, CARD_W - 28, 26, art.PANEL_CREAM, radius=6, line_width=1.5, shadow=False)
    if locked:
        ctx.rectangle(x, y, CARD_W, CARD_H)
        ctx.set_source_rgba(0.2, 0.2, 0.25, 0.25)
        ctx.fill()
        padlock(ctx, x + CARD_W / 2, y + 70, 44, art.hex_color("#C9A227"))


def select_screen():
    surface, ctx = art.canvas(800, 600)
    art.vertical_gradient(ctx, 0, 0, 800, 420, art.hex_color("#8FD3F4"), art.hex_color("#D9F1FB"))
    # Distant buildings.
    for i, (bx, bw, bh) in enumerate([(0, 120, 200), (110, 90, 250), (190, 140, 180), (320, 100, 260),
                                      (410, 150, 210), (550, 110, 240), (650, 150, 190)]):
        art.panel(ctx, bx, 420 - bh, bw, bh + 10, mix(art.hex_color("#B7C7D9"), art.WHITE, 0.2 * (i % 2)),
                  radius=6, shadow=False, line_width=1.0, outline=lighter(art.OUTLINE, 0.6))
        for wy in range(int(430 - bh), 400, 30):
            for wx in range(bx + 14, bx + bw - 14, 26):
                ctx.rectangle(wx, wy, 12, 16)
        ctx.set_source_rgba(1, 1, 1, 0.55)
        ctx.fill()
    # Pavement.
    art.vertical_gradient(ctx, 0, 420, 800, 180, art.hex_color("#D8CFC4"), art.hex_color("#BFB4A6"))
    for x in range(0, 800, 50):
        ctx.rectangle(x, 420, 1.5, 180)
    ctx.set_source_rgba(0, 0, 0, 0.08)
    ctx.fill()
    # The sign at the top with its infinity emblem.
    art.panel(ctx, 70, 6, 660, 86, art.hex_color("#4B2E83"), radius=14)
    art.panel(ctx, 84, 30, 632, 52, lighter(art.hex_color("#4B2E83"), 0.15), radius=10, shadow=False,
              line_width=1.5)
    infinity(ctx, 400, 56, 46, GOLD, 9)
    for sx in (200, 600):
        art.star_path(ctx, sx, 56, 16, 7)
        art.fill_path(ctx, GOLD)
        art.outline_path(ctx, art.OUTLINE, 1.5)
    # The description panel.
    art.panel(ctx, 40, 492, 520, 96, art.PANEL_CREAM, radius=14)
    save(surface, "EndlessSelectBackground")

    for d in DEPARTMENTS:
        t = art.theme(d)
        for look, locked in (("Unlocked", False), ("Locked", True)):
            surface, ctx = art.canvas(CARD_W + 6, CARD_H + 6)
            storefront(ctx, 0, 0, t, locked)
            save(surface, "Endless" + d + look)
        surface, ctx = art.canvas(CARD_W + 20, CARD_H + 20)
        for r, a in ((10, 0.18), (7, 0.3), (4, 0.5)):
            art.rounded_rect(ctx, 10 - r, 10 - r, CARD_W + 2 * r, CARD_H + 2 * r, 10 + r)
            ctx.set_line_width(4)
            ctx.set_source_rgba(*GOLD, a)
            ctx.stroke()
        art.rounded_rect(ctx, 8, 8, CARD_W + 4, CARD_H + 4, 12)
        ctx.set_line_width(4)
        ctx.set_source_rgb(*lighter(GOLD, 0.3))
        ctx.stroke()
        for sx, sy in ((10, 10), (CARD_W + 10, 10), (10, CARD_H + 10), (CARD_W + 10, CARD_H + 10)):
            art.sparkle(ctx, sx, sy, 10)
        save(surface, "Endless" + d + "Selected")

    # Marquee bulbs along the sign: two frames, alternate bulbs lit.
    for frame in range(2):
        surface, ctx = art.canvas(646, 16)
        for i in range(33):
            lit = (i + frame) % 2 == 0
            art.disc(ctx, 8 + i * 19.7, 8, 5, art.hex_color("#FFE680") if lit else art.hex_color("#8C7A3A"),
                     line_width=1.0, shadow=False, strength=0.6)
        save(surface, "EndlessLightDot%d" % frame)


# ------------------------------------------------------------- dialogs --

def dialog_panel(name, w, h, color=art.PANEL_CREAM, header=None):
    surface, ctx = art.canvas(w + 6, h + 6)
    art.panel(ctx, 0, 0, w, h, color, radius=18)
    if header is not None:
        ctx.save()
        art.rounded_rect(ctx, 0, 0, w, h, 18)
        ctx.clip()
        ctx.rectangle(0, 0, w, 56)
        ctx.set_source_rgb(*header)
        ctx.fill()
        art.stripes(ctx, 0, 0, w, 56, 28, 12, lighter(header, 0.12) + (1.0,), vertical=True)
        ctx.restore()
        ctx.move_to(0, 56)
        ctx.line_to(w, 56)
        art.outline_path(ctx, art.OUTLINE, 1.5)
        art.rounded_rect(ctx, 1, 1, w - 2, h - 2, 18)
        art.outline_path(ctx)
    save(surface, name)


def dialogs():
    dialog_panel("LoadSavedGamePanel", 440, 230, header=art.hex_color("#4B2E83"))
    # Wide enough for the "SALES GOAL" label left of its well.
    dialog_panel("EndlessIntroPanel", 520, 340, header=art.hex_color("#4B2E83"))
    dialog_panel("EndlessSummaryPanel", 600, 470, header=art.hex_color("#4B2E83"))
    dialog_panel("EndlessLosePanel", 720, 490, header=art.hex_color("#7A2E3B"))

    # Number wells of the intro and the summary.
    for name, w, h in (("EndlessNumberWell", 220, 52), ("EndlessTotalWell", 260, 70)):
        surface, ctx = art.canvas(w + 4, h + 4)
        art.panel(ctx, 1, 1, w, h, lighter(art.hex_color("#4B2E83"), 0.75), radius=12, shadow=False, line_width=1.5)
        save(surface, name)

    # The infinity emblem of the intro's header.
    surface, ctx = art.canvas(90, 50)
    infinity(ctx, 45, 25, 34, GOLD, 7)
    save(surface, "EndlessEmblem")

    # Store owner, pleased (summary).
    surface, ctx = art.canvas(156, 186)
    store_owner(ctx, 2, 2, True)
    save(surface, "EndlessOwnerPleased")
    surface, ctx = art.canvas(156, 186)
    store_owner(ctx, 2, 2, False)
    save(surface, "EndlessOwnerGrumpy")

    # Speech bubbles (tail on the left, towards the speaker).
    surface, ctx = art.canvas(310, 120)
    speech_bubble(ctx, 26, 2, 280, 110, 55, "left")
    save(surface, "EndlessSummaryBubble")
    # The lose screen's bubble points down to the store owner below its right end.
    surface, ctx = art.canvas(290, 130)
    speech_bubble(ctx, 2, 2, 280, 100, 220, "bottom")
    save(surface, "EndlessLoseBubble")

    # The starburst behind the total.
    surface, ctx = art.canvas(190, 190)
    starburst(ctx, 95, 95, 94, (1.0, 0.85, 0.3, 0.85), (1.0, 0.6, 0.2, 0.7))
    save(surface, "EndlessSummaryStarburst")

    # A piggy bank for the extra-cash line.
    surface, ctx = art.canvas(80, 64)
    piggy(ctx, 40, 34, 0.6)
    save(surface, "EndlessSummaryPiggy")

    # The lose screen: spotlight, the sad character, the quota jar, the three mistakes.
    surface, ctx = art.canvas(240, 380)
    g = cairo.LinearGradient(120, 0, 120, 380)
    g.add_color_stop_rgba(0, 1, 0.97, 0.8, 0.75)
    g.add_color_stop_rgba(1, 1, 0.95, 0.7, 0.15)
    ctx.move_to(95, 0)
    ctx.line_to(145, 0)
    ctx.line_to(235, 360)
    ctx.curve_to(180, 385, 60, 385, 5, 360)
    ctx.close_path()
    ctx.set_source(g)
    ctx.fill()
    save(surface, "EndlessLoseLighting")
    surface, ctx = art.canvas(154, 204)
    cashier(ctx, 2, 2, "sad")
    save(surface, "EndlessLoseCharacter")
    surface, ctx = art.canvas(90, 90)
    art.panel(ctx, 14, 20, 62, 64, art.hex_color("#CDE8F2"), radius=14)
    art.panel(ctx, 10, 10, 70, 16, art.hex_color("#B08050"), radius=5)
    art.disc(ctx, 45, 70, 9, GOLD, line_width=1.5)
    save(surface, "EndlessLoseQuotaJar")
    # The three mistakes under the sale's well, leaving room below them for
    # the high-score line above the OK button.
    surface, ctx = art.canvas(180, 54)
    for i in range(3):
        art.disc(ctx, 30 + i * 60, 26, 22, art.RED)
        cross_mark(ctx, 30 + i * 60, 26, 25)
    save(surface, "EndlessLoseMistakes")


def piggy(ctx, cx, cy, s):
    pink = art.hex_color("#F4A6C0")
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    for lx in (-30, -12, 12, 30):
        art.panel(ctx, lx - 7, 20, 14, 26, darker(pink, 0.1), radius=5, line_width=2, shadow=False)
    ctx.save()
    ctx.scale(1.0, 0.72)
    art.circle_path(ctx, 0, 0, 52)
    ctx.restore()
    art.fill_path(ctx, pink)
    art.shade_path(ctx, -52, -38, 104, 76)
    art.outline_path(ctx)
    ctx.move_to(-20, -30)
    ctx.line_to(-8, -52)
    ctx.line_to(2, -30)
    ctx.close_path()
    art.fill_path(ctx, darker(pink, 0.1))
    art.outline_path(ctx)
    art.panel(ctx, 40, -12, 22, 24, darker(pink, 0.08), radius=10, line_width=2, shadow=False)
    for nx in (47, 55):
        art.circle_path(ctx, nx, 0, 2.5)
    art.fill_path(ctx, art.OUTLINE, preserve=False)
    art.circle_path(ctx, 22, -10, 4)
    art.fill_path(ctx, art.OUTLINE, preserve=False)
    art.rounded_rect(ctx, -14, -34, 28, 6, 3)
    art.fill_path(ctx, art.OUTLINE, preserve=False)
    ctx.restore()


# ---------------------------------------------------------- break room --

OWNED_W, ROW_H = 262, 36
# The buy button reaches the board's right edge. Its price tag holds the
# dearest price centred at 247 (the game's price place) and starts at 208,
# after the longest goodie label (the game writes it from 54).
BUY_W = 288
TAG_TIP, TAG_LEFT, TAG_RIGHT = 208, 216, BUY_W - 10
INFO_W = 206


def break_room():
    surface, ctx = art.canvas(800, 600)
    # Wall, floor and lockers.
    art.vertical_gradient(ctx, 0, 0, 800, 440, art.hex_color("#F3E3C8"), art.hex_color("#E6D1AE"))
    art.stripes(ctx, 0, 0, 800, 440, 40, 2, (1, 1, 1, 0.35))
    art.vertical_gradient(ctx, 0, 440, 800, 160, art.hex_color("#B98B5E"), art.hex_color("#9C7048"))
    for x in range(0, 800, 64):
        ctx.rectangle(x, 440, 1.5, 160)
    ctx.set_source_rgba(0, 0, 0, 0.12)
    ctx.fill()
    # The board the goodies are listed on.
    art.panel(ctx, 212, 40, 574, 466, art.hex_color("#2F5D50"), radius=14)
    art.panel(ctx, 222, 50, 554, 446, art.hex_color("#3B7060"), radius=10, shadow=False, line_width=1.5)
    for i in range(10):
        ctx.rectangle(226, 92 + 40 * i, 546, 36)
        ctx.set_source_rgba(1, 1, 1, 0.04 if i % 2 else 0.08)
        ctx.fill()
    # Column headings: a goodie owned (check) and a goodie for sale (tag).
    art.disc(ctx, 352, 70, 13, art.GREEN, line_width=1.5)
    check_mark(ctx, 352, 71, 16)
    art.panel(ctx, 604, 58, 40, 24, art.YELLOW, radius=6, line_width=1.5)
    art.text(ctx, "$", 624, 76, 18, art.TEXT)
    # Divider between the columns.
    ctx.rectangle(482, 88, 2, 404)
    ctx.set_source_rgba(1, 1, 1, 0.3)
    ctx.fill()
    # Poster frame (the department's poster is drawn into it).
    art.panel(ctx, 20, 20, 172, 226, art.hex_color("#8C6239"), radius=6)
    # The piggy bank on its shelf, and the cash plaque.
    art.panel(ctx, 84, 496, 190, 12, art.hex_color("#8C6239"), radius=4)
    piggy(ctx, 180, 462, 0.75)
    art.panel(ctx, 96, 504, 156, 40, art.PANEL_CREAM, radius=10)
    save(surface, "EndlessBreakBackground")

    # The rows.
    # The owned rows' info areas lie over their label and icon: a glassy plate.
    looks = [(1, 1, 1, 0.10), (1, 1, 1, 0.22), (1, 1, 1, 0.16), (0.5, 0.5, 0.5, 0.2)]
    for i, fill in enumerate(looks):
        surface, ctx = art.canvas(OWNED_W, ROW_H)
        art.rounded_rect(ctx, 1.5, 1.5, OWNED_W - 4, ROW_H - 4, 8)
        ctx.set_source_rgba(*fill)
        ctx.fill_preserve()
        ctx.set_source_rgba(1, 0.95, 0.6, 0.9 if i in (1, 2) else 0.35)
        ctx.set_line_width(2 if i in (1, 2) else 1.2)
        ctx.stroke()
        art.disc(ctx, 16, 18, 8, art.GREEN, line_width=1.2, shadow=False)
        check_mark(ctx, 16, 18, 10)
        save(surface, "EndlessPurchasedInfo%d" % i)
    for i in range(4):
        surface, ctx = art.canvas(INFO_W, 40)
        if i == 1 or i == 2:
            art.rounded_rect(ctx, 2, 2, INFO_W - 4, 36, 9)
            ctx.set_source_rgba(1, 1, 1, 0.18 if i == 1 else 0.1)
            ctx.fill_preserve()
            ctx.set_source_rgba(1, 0.95, 0.6, 0.9)
            ctx.set_line_width(2)
            ctx.stroke()
        save(surface, "EndlessAvailableInfo%d" % i)
    buy_looks = [art.hex_color("#E58A2E"), lighter(art.hex_color("#E58A2E"), 0.15),
                 darker(art.hex_color("#E58A2E"), 0.12), mix(art.hex_color("#E58A2E"), GREY, 0.8)]
    for i, fill in enumerate(buy_looks):
        surface, ctx = art.canvas(BUY_W, 40)
        dy = 1 if i == 2 else 0
        art.panel(ctx, 1, 1 + dy, BUY_W - 4, 36, fill, radius=9, line_width=1.5)
        # The price tag on the right end.
        ctx.move_to(TAG_LEFT, 6 + dy)
        ctx.line_to(TAG_RIGHT, 6 + dy)
        ctx.line_to(TAG_RIGHT, 32 + dy)
        ctx.line_to(TAG_LEFT, 32 + dy)
        ctx.line_to(TAG_TIP, 19 + dy)
        ctx.close_path()
        art.fill_path(ctx, art.PANEL_CREAM if i != 3 else lighter(GREY, 0.6))
        art.outline_path(ctx, art.OUTLINE, 1.5)
        art.circle_path(ctx, TAG_LEFT - 2, 19 + dy, 2.5)
        art.fill_path(ctx, art.OUTLINE, preserve=False)
        save(surface, "EndlessBuyButton%d" % i)
    surface, ctx = art.canvas(BUY_W, 40)
    art.rounded_rect(ctx, 1, 1, BUY_W - 4, 36, 9)
    ctx.set_source_rgba(0.35, 0.35, 0.38, 0.55)
    ctx.fill()
    save(surface, "EndlessBuyButtonOverlay")

    # Info bubble: tail towards the character on the left.
    surface, ctx = art.canvas(340, 100)
    speech_bubble(ctx, 24, 4, 310, 88, 44, "left")
    save(surface, "EndlessInfoBubble")

    # Piggy sparkle: three frames.
    for f in range(3):
        surface, ctx = art.canvas(90, 70)
        for k, (sx, sy, r) in enumerate([(20, 18, 9), (70, 14, 7), (78, 50, 8), (12, 52, 6), (46, 8, 6)]):
            if (k + f) % 3 != 0:
                art.sparkle(ctx, sx, sy, r * (1.0 if (k + f) % 2 else 0.7), (1.0, 0.95, 0.6))
        save(surface, "EndlessPiggySparkle%d" % f)

    for d in DEPARTMENTS:
        poster(d)
    for i, name in enumerate(POWERUPS):
        icon(i, name)


def poster(d):
    t = art.theme(d)
    surface, ctx = art.canvas(156, 210)
    art.vertical_gradient(ctx, 0, 0, 156, 210, lighter(t.main, 0.35), t.main)
    starburst(ctx, 78, 86, 120, lighter(t.second, 0.1) + (0.35,), t.main + (0.0,), rays=12)
    art.panel(ctx, 38, 40, 80, 70, t.second, radius=10)
    colors = [art.BLUE, art.RED, art.GREEN, art.YELLOW]
    for i in range(4):
        art.panel(ctx, 46 + (i % 2) * 34, 48 + (i // 2) * 30, 30, 26, colors[(i + len(d)) % 4], radius=4,
                  line_width=1.5, shadow=False)
    for i in range(3):
        art.star_path(ctx, 40 + i * 38, 150, 13, 6)
        art.fill_path(ctx, GOLD)
        art.outline_path(ctx, art.OUTLINE, 1.2)
    art.rounded_rect(ctx, 1, 1, 154, 208, 4)
    art.outline_path(ctx)
    save(surface, "Endless" + d + "Poster")


def icon(i, name):
    # The break room draws the icons at their own scale on rows 36 high, next
    # to the column divider: an icon drawn at full size keeps within about
    # 10..38 down and 7..40 across, as the scaled ones do.
    s = 48
    surface, ctx = art.canvas(s, s)
    c = s / 2
    if name == "CustomerStation":
        art.panel(ctx, 9, 14, 30, 18, art.BLUE, radius=4)
        for wx in (15, 33):
            art.disc(ctx, wx, 35, 3.5, art.OUTLINE, shadow=False, line_width=1)
        ctx.move_to(7, 10)
        ctx.line_to(12, 14)
        art.outline_path(ctx, art.OUTLINE, 3)
    elif name == "BeltStopper":
        art.disc(ctx, c, c, 13, art.RED)
        art.panel(ctx, c - 7, c - 3, 14, 6, art.WHITE, radius=1.5, line_width=1.2, shadow=False)
    elif name in ("AdBar", "BannerAdBar"):
        w = 40 if name == "BannerAdBar" else 30
        art.panel(ctx, c - w / 2, 12, w, 24, art.YELLOW if name == "AdBar" else art.ACCENT, radius=4)
        art.star_path(ctx, c, 24, 9, 4)
        art.fill_path(ctx, art.RED)
        art.outline_path(ctx, art.OUTLINE, 1)
    elif name in ("Sweets", "SuperSweets"):
        color = art.hex_color("#F06BA8") if name == "Sweets" else art.PURPLE
        for side in (-1, 1):
            ctx.move_to(c + side * 10, c)
            ctx.line_to(c + side * 21, c - 8)
            ctx.line_to(c + side * 21, c + 8)
            ctx.close_path()
            art.fill_path(ctx, lighter(color, 0.3))
            art.outline_path(ctx, art.OUTLINE, 1.5)
        art.disc(ctx, c, c, 11, color)
        if name == "SuperSweets":
            art.sparkle(ctx, c + 12, c - 12, 7, (1.0, 0.95, 0.5))
    elif name == "StorageStation":
        art.panel(ctx, 8, 10, 32, 30, art.hex_color("#B08050"), radius=3)
        ctx.move_to(8, 25)
        ctx.line_to(40, 25)
        art.outline_path(ctx, art.OUTLINE, 1.5)
    elif name in ("GiftBox", "TripleGiftBox"):
        boxes = [(c, c + 2, 24)] if name == "GiftBox" else [(14, 30, 18), (34, 30, 18), (24, 14, 16)]
        for bx, by, bs in boxes:
            art.panel(ctx, bx - bs / 2, by - bs / 2, bs, bs, art.RED, radius=3, line_width=1.5)
            ctx.rectangle(bx - 2, by - bs / 2, 4, bs)
            ctx.rectangle(bx - bs / 2, by - 2, bs, 4)
            art.fill_path(ctx, art.YELLOW, preserve=False)
    elif name == "Returns":
        ctx.new_path()
        ctx.arc(c, c + 1, 11, math.pi * 0.2, math.pi * 1.7)
        ctx.set_line_width(5)
        ctx.set_source_rgb(*art.OUTLINE)
        ctx.stroke_preserve()
        ctx.set_line_width(3.5)
        ctx.set_source_rgb(*art.GREEN)
        ctx.stroke()
        arrow(ctx, c + 8, c - 8, 11, 1, art.GREEN)
    elif name == "WrappingPaper":
        art.panel(ctx, 10, 8, 28, 32, art.PURPLE, radius=3)
        art.stripes(ctx, 10, 8, 28, 32, 8, 3, (1, 1, 1, 0.45))
        ctx.rectangle(10, 8, 28, 32)
        art.outline_path(ctx, art.OUTLINE, 1.5)
    elif name == "CartWrapper":
        art.panel(ctx, 8, 14, 32, 22, art.hex_color("#7FC6E8"), radius=4)
        ctx.rectangle(22, 14, 4, 22)
        art.fill_path(ctx, art.RED, preserve=False)
        ctx.new_path()
        ctx.arc(18, 12, 5, 0, 2 * math.pi)
        ctx.arc(30, 12, 5, 0, 2 * math.pi)
        art.outline_path(ctx, art.RED, 3)
    elif name == "ClockStop":
        art.disc(ctx, c, c, 18, art.PANEL_CREAM)
        ctx.move_to(c, c)
        ctx.line_to(c, c - 12)
        ctx.move_to(c, c)
        ctx.line_to(c + 9, c)
        art.outline_path(ctx, art.OUTLINE, 3)
        art.panel(ctx, c - 4, 2, 8, 6, art.RED, radius=2, line_width=1, shadow=False)
    elif name == "MistakeEraser":
        ctx.save()
        ctx.translate(c, c)
        ctx.rotate(-0.6)
        art.panel(ctx, -18, -9, 36, 18, art.hex_color("#F4A6C0"), radius=4)
        ctx.rectangle(6, -9, 12, 18)
        art.fill_path(ctx, art.BLUE, preserve=False)
        ctx.restore()
    save(surface, "Icon." + name)


# -------------------------------------------------------------- unlock --

def unlock():
    surface, ctx = art.canvas(420, 420)
    starburst(ctx, 210, 210, 208, (1.0, 0.85, 0.35, 0.8), (1.0, 0.97, 0.8, 0.55), rays=20)
    save(surface, "EndlessUnlockStarburst")
    for name, open_ in (("EndlessUnlockLock1", False), ("EndlessUnlockLock2", True)):
        surface, ctx = art.canvas(160, 170)
        padlock(ctx, 70, 100, 100, GOLD, open_)
        if open_:
            for sx, sy in ((130, 40), (140, 90), (20, 40)):
                art.sparkle(ctx, sx, sy, 10, (1.0, 1.0, 0.8))
        save(surface, name)
    surface, ctx = art.canvas(500, 110)
    art.panel(ctx, 4, 4, 490, 98, art.hex_color("#4B2E83"), radius=24)
    infinity(ctx, 58, 52, 30, GOLD, 6)
    infinity(ctx, 438, 52, 30, GOLD, 6)
    art.text(ctx, "Endless Mode", 248, 50, 30, art.WHITE, outline=art.OUTLINE)
    art.text(ctx, "unlocked!", 248, 86, 24, GOLD, outline=art.OUTLINE)
    save(surface, "EndlessUnlockMessage")


def main():
    global OUT
    if len(sys.argv) > 1:
        OUT = sys.argv[1]
    all_buttons()
    select_screen()
    dialogs()
    break_room()
    unlock()


if __name__ == "__main__":
    main()
