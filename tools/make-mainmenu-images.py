#!/usr/bin/env python3
"""Draws the images of the start-up screens and the main menu:

  Splash/Splash<n>.png           the three splash cards: maker, engine, title (800 x 600)
  Loading/Loading*.png           the loading scene: backdrop with the sleeping shopping helper,
                                 the badge, the flag, the twitching arm and the snore bubbles
  MainMenu/MainMenu*.png         the store front, the two panels, the menu buttons (four
                                 states each), the career sign and its glints, the logos
  Generic/UISparkle<n>.png       the twinkle shared by the screens

Words drawn into pictures come from data/text.xml (the keys in WORDS), so the
text table stays the one place for shown text. Deterministic. Usage:
    tools/make-menu-images.py [data folder, default data]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cairo  # noqa: E402

import art  # noqa: E402
from art import characters  # noqa: E402
from art import lighter, darker, mix, hex_color  # noqa: E402

# Where the menu's pieces stand; data/MainMenu.xml places them the same way.
MAIN_PANEL = (28, 112, 292, 444)        # x, y, w, h
ACCOUNT_PANEL = (28, 8, 292, 92)
BUTTON_W, BUTTON_H = 236, 40
CAREER_H = 62
WINDOW = (460, 130, 300, 420)           # the shop window, under the sparkle points
SIGN = "#F28C28"


# ------------------------------------------------------------- helpers --

def sparkle_star(ctx, cx, cy, r, alpha=1.0, color=art.WHITE):
    glow = cairo.RadialGradient(cx, cy, 0, cx, cy, r * 1.2)
    glow.add_color_stop_rgba(0, 1, 1, 0.85, 0.55 * alpha)
    glow.add_color_stop_rgba(1, 1, 1, 0.85, 0)
    ctx.set_source(glow)
    art.circle_path(ctx, cx, cy, r * 1.2)
    ctx.fill()
    art.sparkle(ctx, cx, cy, r, color, alpha)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.pi / 4)
    art.sparkle(ctx, 0, 0, r * 0.5, color, alpha * 0.8)
    ctx.restore()


def bag(ctx, x, y, w, h, color, handle=art.OUTLINE):
    """A shopping bag with two handles."""
    ctx.save()
    ctx.set_source_rgb(*handle)
    ctx.set_line_width(3)
    ctx.arc(x + w * 0.5, y + 2, w * 0.22, math.pi, 2 * math.pi)
    ctx.stroke()
    ctx.restore()
    art.panel(ctx, x, y, w, h, color, radius=4)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.rectangle(x + 4, y + 6, w - 8, 3)
    ctx.fill()


def good_block(ctx, x, y, color, cells=((0, 0),), size=16):
    for cx, cy in cells:
        art.rounded_rect(ctx, x + cx * size, y + cy * size, size, size, 3)
        art.fill_path(ctx, color)
        art.shade_path(ctx, x + cx * size, y + cy * size, size, size)
        art.outline_path(ctx, width=1.5)


def cart(ctx, x, y, scale=1.0, color=art.BLUE):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    ctx.move_to(0, 0)
    ctx.line_to(14, 0)
    ctx.line_to(22, 44)
    ctx.line_to(76, 44)
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.set_line_width(4)
    ctx.stroke()
    ctx.move_to(16, 8)
    ctx.line_to(86, 8)
    ctx.line_to(78, 38)
    ctx.line_to(22, 38)
    ctx.close_path()
    art.fill_path(ctx, lighter(color, 0.15))
    art.shade_path(ctx, 16, 8, 70, 30)
    art.outline_path(ctx)
    for wx in (28, 70):
        art.disc(ctx, wx, 52, 6, (0.25, 0.25, 0.28), shadow=False)
    ctx.restore()


def card_frame(ctx, background, border):
    art.vertical_gradient(ctx, 0, 0, 800, 600, lighter(background, 0.25), background)
    ctx.save()
    ctx.set_source_rgba(1, 1, 1, 0.07)
    for k in range(-12, 30):
        ctx.move_to(k * 60, 0)
        ctx.line_to(k * 60 + 600, 600)
        ctx.line_to(k * 60 + 630, 600)
        ctx.line_to(k * 60 + 30, 0)
        ctx.close_path()
    ctx.fill()
    ctx.restore()
    art.rounded_rect(ctx, 14, 14, 772, 572, 22)
    ctx.set_source_rgba(*border, 0.9)
    ctx.set_line_width(6)
    ctx.stroke()


# -------------------------------------------------------------- splash --

def splash_maker(words):
    s, ctx = art.canvas(800, 600)
    card_frame(ctx, hex_color("#2A9D8F"), art.PANEL_CREAM)
    # The maker's mark: a round badge with a swirl of three goods.
    art.disc(ctx, 400, 250, 110, art.PANEL_CREAM)
    for i, color in enumerate((art.RED, art.YELLOW, art.BLUE)):
        a = -math.pi / 2 + i * 2 * math.pi / 3
        cx, cy = 400 + 52 * math.cos(a), 250 + 52 * math.sin(a)
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(a + math.pi / 4)
        art.panel(ctx, -26, -26, 52, 52, color, radius=10)
        ctx.restore()
    art.disc(ctx, 400, 250, 22, art.ACCENT)
    art.text(ctx, words["splashtext.Maker"], 400, 450, 72, art.PANEL_CREAM, outline=art.OUTLINE, outline_width=6)
    art.text(ctx, words["splashtext.Presents"], 400, 505, 26, lighter(hex_color("#2A9D8F"), 0.75))
    return s


def splash_engine(words):
    s, ctx = art.canvas(800, 600)
    card_frame(ctx, hex_color("#4B2E83"), hex_color("#D4AF37"))
    # A gear with a spark: the engine the game runs on.
    ctx.save()
    ctx.translate(400, 245)
    ctx.new_path()
    teeth = 12
    for i in range(teeth * 2):
        r = 112 if i % 2 == 0 else 92
        a0 = i * math.pi / teeth
        a1 = (i + 1) * math.pi / teeth
        ctx.arc(0, 0, r, a0, a1)
    ctx.close_path()
    art.fill_path(ctx, hex_color("#D4AF37"))
    art.shade_path(ctx, -112, -112, 224, 224)
    art.outline_path(ctx, width=3)
    art.circle_path(ctx, 0, 0, 58)
    art.fill_path(ctx, hex_color("#4B2E83"))
    art.outline_path(ctx, width=3)
    ctx.restore()
    sparkle_star(ctx, 400, 245, 44)
    art.text(ctx, words["splashtext.Engine"], 400, 450, 72, art.PANEL_CREAM, outline=art.OUTLINE, outline_width=6)
    art.text(ctx, words["splashtext.PoweredBy"], 400, 505, 26, hex_color("#D4AF37"))
    return s


def splash_title(words):
    s, ctx = art.canvas(800, 600)
    card_frame(ctx, hex_color("#5BC0EB"), art.PANEL_CREAM)
    # The checkout: a belt with goods riding into a cart.
    art.panel(ctx, 90, 300, 620, 54, (0.36, 0.37, 0.42), radius=14)
    ctx.set_source_rgba(1, 1, 1, 0.15)
    ctx.set_line_width(3)
    for x in range(110, 700, 34):
        ctx.move_to(x, 306)
        ctx.line_to(x, 348)
    ctx.stroke()
    shapes = [((0, 0), (1, 0), (0, 1)), ((0, 0), (1, 0), (2, 0)), ((0, 0), (1, 0), (0, 1), (1, 1)),
              ((1, 0), (0, 1), (1, 1), (2, 1)), ((0, 0), (0, 1))]
    for i, (color, cells) in enumerate(zip((art.RED, art.YELLOW, art.GREEN, art.PURPLE, art.BLUE), shapes)):
        rows = max(c[1] for c in cells) + 1
        good_block(ctx, 120 + i * 105, 298 - rows * 22, color, cells, size=22)
    cart(ctx, 600, 390, 1.5, art.RED)
    art.text(ctx, words["splashtext.Title"], 400, 190, 110, art.ACCENT, outline=art.OUTLINE, outline_width=8)
    art.text(ctx, words["splashtext.Tagline"], 400, 545, 28, art.PANEL_CREAM, outline=art.OUTLINE,
             outline_width=4)
    return s


# ------------------------------------------------------------- loading --

def helper_body(ctx):
    """The shopping helper asleep on the floor in front of a stack of boxes,
    lying on his side with his head on a soft bag, his screen eyes shut and
    his bulb dark; his near arm is the separate twitching sprite, his snore
    rises above his head."""
    for x, y, w, h, c in ((170, 330, 140, 110, "#C9995F"), (280, 360, 110, 80, "#B9864F"),
                          (196, 262, 100, 70, "#D8AE72")):
        art.panel(ctx, x, y, w, h, hex_color(c), radius=5)
        ctx.set_source_rgba(*art.OUTLINE, 0.35)
        ctx.rectangle(x + w / 2 - 8, y, 16, h)
        ctx.fill()
    art.panel(ctx, 40, 426, 70, 24, art.PANEL_CREAM, radius=10)
    ctx.save()
    ctx.translate(190, 410)
    ctx.rotate(-math.pi / 2)
    characters.helper(ctx, 0, 0, 2.0, eyes="shut", shadow=False)
    ctx.restore()


def loading_background():
    s, ctx = art.canvas(800, 600)
    # The store after closing: a deep blue evening through the window, warm floor.
    art.vertical_gradient(ctx, 0, 0, 800, 460, hex_color("#27345C"), hex_color("#4B5E8F"))
    ctx.set_source_rgba(1, 1, 0.85, 0.8)
    for i in range(40):
        x = (i * 197) % 780 + 10
        y = (i * 89) % 300 + 10
        art.circle_path(ctx, x, y, 1.2 + (i % 3) * 0.6)
    ctx.fill()
    # The moon: a crescent, the sky showing through its dark part.
    ctx.save()
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    art.circle_path(ctx, 640, 110, 46)
    art.circle_path(ctx, 662, 96, 42)
    ctx.clip()
    art.circle_path(ctx, 640, 110, 46)
    art.fill_path(ctx, hex_color("#FFF2B8"), preserve=False)
    ctx.restore()
    art.vertical_gradient(ctx, 0, 440, 800, 160, hex_color("#C9A27A"), hex_color("#A98258"))
    ctx.set_source_rgba(0, 0, 0, 0.06)
    for y in range(460, 600, 40):
        for x in range((y // 40 % 2) * 50, 800, 100):
            ctx.rectangle(x, y, 50, 20)
    ctx.fill()
    ctx.set_source_rgb(*darker(hex_color("#C9A27A"), 0.35))
    ctx.rectangle(0, 436, 800, 8)
    ctx.fill()
    helper_body(ctx)
    # The text's plate at the lower right.
    art.panel(ctx, 420, 478, 340, 70, art.PANEL_CREAM, radius=18)
    return s


def loading_circle():
    s, ctx = art.canvas(96, 96)
    art.disc(ctx, 48, 48, 42, art.ACCENT)
    art.circle_path(ctx, 48, 48, 33)
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.set_line_width(3)
    ctx.stroke()
    bag(ctx, 32, 38, 32, 30, art.PANEL_CREAM)
    return s


def loading_flag():
    s, ctx = art.canvas(60, 80)
    ctx.set_source_rgb(*art.OUTLINE)
    art.rounded_rect(ctx, 6, 4, 5, 74, 2)
    ctx.fill()
    ctx.move_to(11, 8)
    ctx.curve_to(30, 2, 40, 18, 56, 12)
    ctx.line_to(52, 34)
    ctx.curve_to(38, 40, 28, 26, 11, 34)
    ctx.close_path()
    art.fill_path(ctx, art.GREEN)
    art.shade_path(ctx, 11, 4, 45, 34)
    art.outline_path(ctx)
    art.disc(ctx, 8, 5, 5, art.YELLOW, shadow=False)
    return s


def loading_leg(frame):
    """The helper's near arm lying along the floor, shoulder at the left;
    frames lift the hand and put it back."""
    angle = (0.0, -0.18, -0.35, -0.2, 0.05, 0.0)[frame]
    s, ctx = art.canvas(90, 50)
    characters.helper_arm(ctx, 12, 25, 56, angle)
    return s


def loading_snore(frame):
    """Three Z's rising and fading in turn."""
    s, ctx = art.canvas(90, 90)
    for k in range(3):
        t = ((frame + k * 2) % 6) / 6.0
        x = 44 + k * 14 + t * 6
        y = 44 - k * 11 - t * 6
        alpha = 1.0 - abs(t - 0.5) * 1.2
        size = 12 + k * 4
        ctx.save()
        art.text(ctx, "Z", x, y, size, art.PANEL_CREAM + (max(alpha, 0.15),), outline=(0.15, 0.2, 0.35),
                 outline_width=3)
        ctx.restore()
    return s


# ------------------------------------------------------------ main menu --

def store_front(words):
    s, ctx = art.canvas(800, 600)
    sky = hex_color("#8FD3F4")
    art.vertical_gradient(ctx, 0, 0, 800, 600, lighter(sky, 0.3), sky)
    # Clouds.
    ctx.set_source_rgba(1, 1, 1, 0.85)
    for cx, cy, r in ((120, 60, 28), (150, 50, 34), (185, 62, 26), (560, 40, 22), (590, 32, 28), (620, 44, 20)):
        art.circle_path(ctx, cx, cy, r)
    ctx.fill()
    # The building.
    wall = hex_color("#F4E3C8")
    art.panel(ctx, 360, 70, 430, 520, wall, radius=6, shadow=True)
    art.stripes(ctx, 362, 72, 426, 516, 28, 12, lighter(wall, 0.35) + (0.6,), vertical=True)
    # The store's sign on the roof, with the game's name.
    for px in (440, 710):
        art.panel(ctx, px - 4, 56, 8, 18, darker(SIGN_WOOD, 0.25), radius=2, shadow=False)
    art.panel(ctx, 392, 10, 366, 52, hex_color(SIGN), radius=12)
    art.rounded_rect(ctx, 400, 17, 350, 38, 8)
    art.outline_path(ctx, lighter(hex_color(SIGN), 0.5), 2.0)
    title = words["splashtext.Title"]
    size = 36
    while art.text_size(ctx, title, size)[2] > 320:
        size -= 1
    art.text(ctx, title, 575, 49, size, art.PANEL_CREAM, outline=art.OUTLINE, outline_width=4)
    for sx, sy in ((406, 20), (744, 50)):
        sparkle_star(ctx, sx, sy, 5)
    # The awning over the window.
    y0 = 88
    for i in range(10):
        x = 380 + i * 40
        ctx.move_to(x, y0)
        ctx.line_to(x + 40, y0)
        ctx.line_to(x + 40, y0 + 30)
        ctx.arc(x + 20, y0 + 30, 20, 0, math.pi)
        ctx.close_path()
        art.fill_path(ctx, art.RED if i % 2 == 0 else art.PANEL_CREAM)
        art.outline_path(ctx, width=1.5)
    # The shop window, under the sparkles.
    x, y, w, h = WINDOW
    art.panel(ctx, x - 10, y - 6, w + 20, h + 16, darker(SIGN_WOOD, 0.05), radius=8)
    glass = cairo.LinearGradient(x, y, x + w, y + h)
    glass.add_color_stop_rgb(0, *hex_color("#DFF3FB"))
    glass.add_color_stop_rgb(1, *hex_color("#9CCFE6"))
    art.rounded_rect(ctx, x, y, w, h, 4)
    ctx.set_source(glass)
    ctx.fill()
    # Goods on the window's shelves.
    for row, sy in enumerate((y + 120, y + 240, y + 360)):
        ctx.set_source_rgb(*SIGN_WOOD)
        ctx.rectangle(x + 6, sy, w - 12, 8)
        ctx.fill()
        for i in range(5):
            colors = (art.RED, art.BLUE, art.GREEN, art.YELLOW, art.PURPLE)
            c = colors[(i + row * 2) % 5]
            gx = x + 18 + i * 56
            if (i + row) % 3 == 0:
                bag(ctx, gx, sy - 52, 40, 52, c)
            elif (i + row) % 3 == 1:
                art.panel(ctx, gx, sy - 44, 44, 44, c, radius=6)
                ctx.set_source_rgba(1, 1, 1, 0.75)
                ctx.rectangle(gx + 18, sy - 44, 8, 44)
                ctx.rectangle(gx, sy - 26, 44, 8)
                ctx.fill()
            else:
                good_block(ctx, gx, sy - 40, c, ((0, 0), (1, 0), (0, 1)), size=20)
    # Window bars and the glass's shine.
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.move_to(x + 30, y + h)
    ctx.line_to(x + 150, y)
    ctx.line_to(x + 200, y)
    ctx.line_to(x + 80, y + h)
    ctx.close_path()
    ctx.fill()
    art.rounded_rect(ctx, x, y, w, h, 4)
    art.outline_path(ctx, width=3)
    # The pavement.
    art.vertical_gradient(ctx, 0, 560, 800, 40, hex_color("#C8C2B8"), hex_color("#A8A196"))
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.rectangle(0, 558, 800, 3)
    ctx.fill()
    # A tree and a bench on the left, behind the panels.
    art.panel(ctx, 250, 380, 18, 180, hex_color("#8A5A3B"), radius=6)
    for cx, cy, r in ((259, 360, 60), (220, 390, 42), (300, 392, 44)):
        art.disc(ctx, cx, cy, r, art.GREEN)
    return s


SIGN_WOOD = hex_color("#B98B5E")


def main_panel(words):
    x, y, w, h = MAIN_PANEL
    s, ctx = art.canvas(w + 8, h + 8)
    art.panel(ctx, 2, 2, w, h, art.PANEL_CREAM, radius=18)
    art.stripes(ctx, 12, 14, w - 20, 6, 14, 7, art.ACCENT + (0.55,), vertical=True)
    art.stripes(ctx, 12, h - 18, w - 20, 6, 14, 7, art.ACCENT + (0.55,), vertical=True)
    return s


def account_panel(words):
    x, y, w, h = ACCOUNT_PANEL
    s, ctx = art.canvas(w + 8, h + 8)
    art.panel(ctx, 2, 2, w, h, hex_color("#2A9D8F"), radius=16)
    art.rounded_rect(ctx, 14, 40, w - 24, 38, 10)
    art.fill_path(ctx, art.PANEL_CREAM)
    art.outline_path(ctx, width=1.5)
    # A small name badge pin.
    art.disc(ctx, w - 22, 22, 9, art.YELLOW, shadow=False)
    return s


STATE_TINT = {0: 0.0, 1: 0.18, 2: -0.12, 3: None}


def menu_button(label, color, w, h, state, size=22, icon=None):
    s, ctx = art.canvas(w + 4, h + 6)
    tint = STATE_TINT[state]
    if tint is None:
        face = mix(color, (0.7, 0.7, 0.7), 0.75)
    elif tint >= 0:
        face = lighter(color, tint)
    else:
        face = darker(color, -tint)
    dy = 2 if state == 2 else 0
    art.panel(ctx, 1, 1 + dy, w, h, face, radius=h / 2.2, shadow=state != 2)
    if state == 1:
        art.rounded_rect(ctx, 3, 3, w - 4, h - 4, h / 2.4)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.set_line_width(2)
        ctx.stroke()
    text_color = art.PANEL_CREAM if state != 3 else (0.92, 0.92, 0.92)
    cx = 1 + w / 2 + (12 if icon else 0)
    art.text(ctx, label, cx, 1 + dy + h / 2 + size * 0.36, size, text_color, outline=darker(face, 0.45),
             outline_width=3)
    if icon:
        icon(ctx, 1 + h * 0.62, 1 + dy + h / 2, h * 0.3)
    return s


def star_icon(ctx, cx, cy, r):
    art.star_path(ctx, cx, cy, r, r * 0.45)
    art.fill_path(ctx, art.YELLOW)
    art.outline_path(ctx, width=1.5)


def clock_icon(ctx, cx, cy, r):
    art.disc(ctx, cx, cy, r, art.PANEL_CREAM, shadow=False, line_width=1.5)
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.set_line_width(2)
    ctx.move_to(cx, cy)
    ctx.line_to(cx, cy - r * 0.7)
    ctx.move_to(cx, cy)
    ctx.line_to(cx + r * 0.5, cy)
    ctx.stroke()


def ribbon_icon(ctx, cx, cy, r):
    ctx.move_to(cx - r * 0.5, cy)
    ctx.line_to(cx - r * 0.8, cy + r * 1.1)
    ctx.line_to(cx - r * 0.2, cy + r * 0.8)
    ctx.close_path()
    ctx.move_to(cx + r * 0.5, cy)
    ctx.line_to(cx + r * 0.8, cy + r * 1.1)
    ctx.line_to(cx + r * 0.2, cy + r * 0.8)
    ctx.close_path()
    art.fill_path(ctx, art.RED, preserve=False)
    art.disc(ctx, cx, cy - r * 0.2, r * 0.7, art.YELLOW, shadow=False, line_width=1.5)


# name, text key, colour, icon
BUTTONS = [
    ("EndlessMode", "mainmenutext.Endless", art.BLUE, clock_icon),
    ("MeritBadges", "mainmenutext.MeritBadges", art.PURPLE, ribbon_icon),
    ("Help", "mainmenutext.Help", hex_color("#2A9D8F"), None),
    ("HighScores", "mainmenutext.HighScores", hex_color("#2A9D8F"), None),
    ("Options", "mainmenutext.Options", hex_color("#2A9D8F"), None),
    ("Credits", "mainmenutext.Credits", hex_color("#2A9D8F"), None),
    ("Exit", "mainmenutext.Exit", art.RED, None),
]


def career_sign(words, glint):
    """The career button's face with its twinkling star; glint -1 is the
    resting picture, 0 to 7 a shine sweeping across."""
    s = menu_button(words["mainmenutext.Career"], art.GREEN, BUTTON_W, CAREER_H, 0, size=28, icon=star_icon)
    ctx = cairo.Context(s)
    ctx.set_font_options(art.font_options())
    if glint >= 0:
        ctx.save()
        art.rounded_rect(ctx, 1, 1, BUTTON_W, CAREER_H, CAREER_H / 2.2)
        ctx.clip()
        x = -40 + glint * (BUTTON_W + 80) / 7.0
        shine = cairo.LinearGradient(x - 30, 0, x + 30, 0)
        shine.add_color_stop_rgba(0, 1, 1, 1, 0)
        shine.add_color_stop_rgba(0.5, 1, 1, 1, 0.55)
        shine.add_color_stop_rgba(1, 1, 1, 1, 0)
        ctx.set_source(shine)
        ctx.move_to(x - 10, 0)
        ctx.line_to(x + 30, 0)
        ctx.line_to(x + 10, CAREER_H + 4)
        ctx.line_to(x - 30, CAREER_H + 4)
        ctx.close_path()
        ctx.fill()
        ctx.restore()
        r = 12 * math.sin(math.pi * (glint + 1) / 9.0)
        sparkle_star(ctx, 1 + CAREER_H * 0.62, 1 + CAREER_H / 2 - 10, 4 + r)
    else:
        sparkle_star(ctx, 1 + CAREER_H * 0.62 + 10, 1 + CAREER_H / 2 - 12, 5, alpha=0.8)
    return s


def account_button(words, state):
    return menu_button(words["mainmenutext.ChangePlayer"], art.ACCENT, 100, 30, state, size=15)


def logo(words, key, color, mark):
    label = words[key]
    scratch, sctx = art.canvas(10, 10)
    width = int(art.text_size(sctx, label, 18).x_advance) + 52
    s, ctx = art.canvas(width, 36)
    art.panel(ctx, 1, 1, width - 4, 32, art.PANEL_CREAM, radius=10, line_width=1.5)
    mark(ctx, 18, 17)
    art.text(ctx, label, 34, 24, 18, color, align="left")
    return s


def maker_mark(ctx, cx, cy):
    for i, c in enumerate((art.RED, art.YELLOW, art.BLUE)):
        a = -math.pi / 2 + i * 2 * math.pi / 3
        art.rounded_rect(ctx, cx + 6 * math.cos(a) - 5, cy + 6 * math.sin(a) - 5, 10, 10, 2)
        art.fill_path(ctx, c)
        art.outline_path(ctx, width=1)


def engine_mark(ctx, cx, cy):
    art.star_path(ctx, cx, cy, 11, 7, points=8)
    art.fill_path(ctx, hex_color("#D4AF37"))
    art.outline_path(ctx, width=1.2)
    art.circle_path(ctx, cx, cy, 4)
    art.fill_path(ctx, hex_color("#4B2E83"), preserve=False)


def ui_sparkle(frame):
    s, ctx = art.canvas(32, 32)
    r = (3, 7, 11, 14, 11, 7, 3)[frame]
    sparkle_star(ctx, 16, 16, r, alpha=0.95)
    return s


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    words = art.text_table(data)
    images = os.path.join(data, "images")

    def put(surface, *parts):
        art.save(surface, os.path.join(images, *parts))

    put(splash_maker(words), "Splash", "Splash0.png")
    put(splash_engine(words), "Splash", "Splash1.png")
    put(splash_title(words), "Splash", "Splash2.png")

    put(loading_background(), "Loading", "LoadingBackground.png")
    put(loading_circle(), "Loading", "LoadingCircle.png")
    put(loading_flag(), "Loading", "LoadingFlag.png")
    for f in range(6):
        put(loading_leg(f), "Loading", "LoadingRondoLeg%d.png" % f)
        put(loading_snore(f), "Loading", "LoadingRondoSnore%d.png" % f)

    put(store_front(words), "MainMenu", "MainMenuStoreFront.png")
    put(main_panel(words), "MainMenu", "MainMenuPanel.png")
    put(account_panel(words), "MainMenu", "MainMenuAccountPanel.png")
    states = ("Normal", "Hover", "Pressed", "Disabled")
    for state, suffix in enumerate(states):
        put(menu_button(words["mainmenutext.Career"], art.GREEN, BUTTON_W, CAREER_H, state, size=28,
                        icon=star_icon), "MainMenu", "MainMenuCareerMode%s.png" % suffix)
        for name, key, color, icon in BUTTONS:
            put(menu_button(words[key], color, BUTTON_W, BUTTON_H, state, icon=icon), "MainMenu",
                "MainMenu%s%s.png" % (name, suffix))
        put(account_button(words, state), "MainMenu", "MainMenuAccountMode%s.png" % suffix)
    put(career_sign(words, -1), "MainMenu", "MainMenuCareerSign.png")
    for g in range(8):
        put(career_sign(words, g), "MainMenu", "MainMenuCareerSign%d.png" % g)
    put(logo(words, "splashtext.Maker", hex_color("#2A9D8F"), maker_mark), "MainMenu", "MainMenuLogo0.png")
    put(logo(words, "splashtext.Engine", hex_color("#4B2E83"), engine_mark), "MainMenu", "MainMenuLogo1.png")

    for f in range(7):
        put(ui_sparkle(f), "Generic", "UISparkle%d.png" % f)


if __name__ == "__main__":
    main()
