#!/usr/bin/env python3
"""Draws the menu screens' images into data/images/Menus:

  controls      buttons with their words (four looks each), check box, slider,
                name field, chapter pills, the list highlight and the mute icons
  backgrounds   the profile, instructions, credits and high-score screens and
                the dialog panels (profiles, options, pause menu, confirmations,
                new-feature intro)
  characters    the player character (happy, talking, cheering, blinking, sad,
                crying) and the store owner
  pages         the instruction pages and their titles, the credits pages
  features      the 22 pictures of the new-feature intro

Every word drawn comes from the text table (data/text.xml), so the texts
live in one place. Deterministic. Usage:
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

OUT = None
TEXTS = {}

TEAL = hex_color("#2A9D8F")
DEEP = hex_color("#4B2E83")
GOLD = hex_color("#D4AF37")
WELL = hex_color("#35506B")


def word(key):
    return TEXTS[key]


def save(surface, name):
    art.save(surface, os.path.join(OUT, name + ".png"))


def fit_size(ctx, string, size, width, bold=True):
    while size > 8 and art.text_size(ctx, string, size, bold).x_advance > width:
        size -= 1
    return size


def wrap(ctx, string, size, width, bold=False):
    lines, line = [], ""
    for w in string.split():
        trial = (line + " " + w).strip()
        if art.text_size(ctx, trial, size, bold).x_advance > width and line:
            lines.append(line)
            line = w
        else:
            line = trial
    if line:
        lines.append(line)
    return lines


def paragraph(ctx, string, x, y, size, width, color=art.TEXT, bold=False, leading=1.35, align="left"):
    for i, line in enumerate(wrap(ctx, string, size, width, bold)):
        art.text(ctx, line, x, y + i * size * leading, size, color, bold, align)
    return y + len(wrap(ctx, string, size, width, bold)) * size * leading


# ------------------------------------------------------------ controls --

BUTTON_H = 40
STATES = ("Normal", "Hover", "Pressed", "Disabled")


def button_look(ctx, w, h, state, base):
    dy = 2 if state == "Pressed" else 0
    if state == "Disabled":
        base = mix(base, (0.72, 0.70, 0.68), 0.75)
    elif state == "Hover":
        base = lighter(base, 0.18)
    elif state == "Pressed":
        base = darker(base, 0.12)
    if state != "Pressed":
        art.drop_shadow(ctx, lambda c: art.rounded_rect(c, 2, 2, w - 4, h - 6, (h - 6) / 2), 0, 3)
    art.rounded_rect(ctx, 2, 2 + dy, w - 4, h - 6, (h - 6) / 2)
    grad = cairo.LinearGradient(0, 2 + dy, 0, h - 4 + dy)
    grad.add_color_stop_rgb(0, *lighter(base, 0.25))
    grad.add_color_stop_rgb(1, *darker(base, 0.08))
    ctx.set_source(grad)
    ctx.fill_preserve()
    art.outline_path(ctx)
    # A gloss band on the upper half.
    art.rounded_rect(ctx, 8, 5 + dy, w - 16, (h - 10) / 2.4, (h - 10) / 4.8)
    ctx.set_source_rgba(1, 1, 1, 0.28 if state != "Disabled" else 0.12)
    ctx.fill()
    return dy


def button(name, key, w, base=art.ACCENT):
    """One picture per look, the word drawn in it."""
    for state in STATES:
        surface, ctx = art.canvas(w, BUTTON_H)
        dy = button_look(ctx, w, BUTTON_H, state, base)
        string = word(key)
        size = fit_size(ctx, string, 17, w - 28)
        # A disabled word stays readable: dark grey on the greyed pill.
        color = (1, 1, 1) if state != "Disabled" else (0.36, 0.34, 0.32)
        art.text(ctx, string, w / 2, 25 + dy, size, color, True, "center",
                 outline=darker(base, 0.45) if state != "Disabled" else (0.96, 0.95, 0.92), outline_width=3)
        save(surface, "MenusButton%s%s" % (name, state))


def check_box():
    for checked in (False, True):
        for state in STATES:
            surface, ctx = art.canvas(32, 32)
            base = art.PANEL_CREAM if state != "Hover" else lighter(art.ACCENT, 0.75)
            if state == "Pressed":
                base = lighter(art.ACCENT, 0.55)
            if state == "Disabled":
                base = (0.85, 0.84, 0.82)
            art.panel(ctx, 3, 3, 26, 26, base, radius=6)
            if checked:
                ctx.move_to(8, 16)
                ctx.line_to(14, 23)
                ctx.line_to(25, 8)
                ctx.set_line_width(6)
                ctx.set_source_rgb(*art.OUTLINE)
                ctx.stroke_preserve()
                ctx.set_line_width(3.5)
                ctx.set_source_rgb(*(art.GREEN if state != "Disabled" else (0.6, 0.6, 0.6)))
                ctx.stroke()
            save(surface, "MenusCheck%s%s" % ("On" if checked else "Off", state))


def slider():
    for part, (w, x0) in (("L", (10, 0)), ("M", (4, -10)), ("R", (10, -14))):
        surface, ctx = art.canvas(w, 28)
        art.rounded_rect(ctx, x0 + 1, 9, 22, 10, 5)
        art.fill_path(ctx, darker(WELL, 0.1))
        art.outline_path(ctx)
        save(surface, "MenusSliderChannel" + part)
    for state in STATES:
        surface, ctx = art.canvas(24, 28)
        base = {"Normal": art.ACCENT, "Hover": lighter(art.ACCENT, 0.2), "Pressed": darker(art.ACCENT, 0.1),
                "Disabled": (0.7, 0.69, 0.67)}[state]
        art.panel(ctx, 3, 2, 18, 24, base, radius=7)
        for x in (9, 12, 15):
            ctx.move_to(x, 9)
            ctx.line_to(x, 19)
        ctx.set_source_rgba(0, 0, 0, 0.25)
        ctx.set_line_width(1.2)
        ctx.stroke()
        save(surface, "MenusSliderThumb" + state)


def name_field():
    # Nine pieces of a rounded white field: corners 10 x 10, edges 1 wide.
    full, ctx = art.canvas(21, 21)
    art.rounded_rect(ctx, 1, 1, 19, 19, 8)
    art.fill_path(ctx, (1, 1, 1))
    art.outline_path(ctx, art.OUTLINE, 2)
    pieces = [("TL", 0, 0, 10, 10), ("T", 10, 0, 1, 10), ("TR", 11, 0, 10, 10),
              ("L", 0, 10, 10, 1), ("C", 10, 10, 1, 1), ("R", 11, 10, 10, 1),
              ("BL", 0, 11, 10, 10), ("B", 10, 11, 1, 10), ("BR", 11, 11, 10, 10)]
    for name, x, y, w, h in pieces:
        surface, c = art.canvas(w, h)
        c.set_source_surface(full, -x, -y)
        c.paint()
        save(surface, "MenusField" + name)
    surface, ctx = art.canvas(3, 22)
    ctx.rectangle(0, 0, 3, 22)
    ctx.set_source_rgb(*art.ACCENT)
    ctx.fill()
    save(surface, "MenusCaret")


def chapter_pill():
    """Chapter buttons: three slices per look (the middle stretched)."""
    for state in STATES:
        base = {"Normal": TEAL, "Hover": lighter(TEAL, 0.2), "Pressed": art.ACCENT,
                "Disabled": (0.7, 0.7, 0.7)}[state]
        full, ctx = art.canvas(60, 40)
        art.rounded_rect(ctx, 2, 3, 56, 32, 16)
        grad = cairo.LinearGradient(0, 3, 0, 35)
        grad.add_color_stop_rgb(0, *lighter(base, 0.2))
        grad.add_color_stop_rgb(1, *darker(base, 0.1))
        ctx.set_source(grad)
        ctx.fill_preserve()
        art.outline_path(ctx)
        for name, x, w in (("L", 0, 20), ("M", 20, 20), ("R", 40, 20)):
            surface, c = art.canvas(w, 40)
            c.set_source_surface(full, -x, 0)
            c.paint()
            save(surface, "MenusPill%s%s" % (state, name))


def highlight(name, w, h):
    surface, ctx = art.canvas(w, h)
    art.rounded_rect(ctx, 1, 1, w - 2, h - 2, 6)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgba(0, *lighter(art.YELLOW, 0.2), 0.75)
    grad.add_color_stop_rgba(1, *art.ACCENT, 0.75)
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.set_line_width(1.5)
    ctx.stroke()
    save(surface, name)


def speaker(ctx, x, y, muted):
    ctx.move_to(x + 3, y + 11)
    ctx.line_to(x + 9, y + 11)
    ctx.line_to(x + 16, y + 5)
    ctx.line_to(x + 16, y + 27)
    ctx.line_to(x + 9, y + 21)
    ctx.line_to(x + 3, y + 21)
    ctx.close_path()
    art.fill_path(ctx, WELL)
    art.outline_path(ctx)
    if muted:
        ctx.move_to(x + 20, y + 10)
        ctx.line_to(x + 30, y + 22)
        ctx.move_to(x + 30, y + 10)
        ctx.line_to(x + 20, y + 22)
        ctx.set_line_width(4)
        ctx.set_source_rgb(*art.RED)
        ctx.stroke()
    else:
        ctx.set_source_rgb(*art.GREEN)
        ctx.set_line_width(2.5)
        for r in (6, 11):
            ctx.new_sub_path()
            ctx.arc(x + 17, y + 16, r, -0.8, 0.8)
        ctx.stroke()


def mute_images():
    for muted, name in ((True, "OptionsMuteOn"), (False, "OptionsMuteOff")):
        surface, ctx = art.canvas(34, 32)
        speaker(ctx, 0, 0, muted)
        save(surface, name)


def stars(name, points):
    surface, ctx = art.canvas(90, 70)
    for (cx, cy, r) in points:
        art.star_path(ctx, cx, cy, r, r * 0.45)
        art.fill_path(ctx, art.YELLOW)
        art.outline_path(ctx, darker(art.ACCENT, 0.2), 1.5)
        art.sparkle(ctx, cx - r * 0.2, cy - r * 0.3, r * 0.35)
    save(surface, name)


# --------------------------------------------------------- backgrounds --

def store_backdrop(ctx, main=TEAL):
    art.vertical_gradient(ctx, 0, 0, 800, 600, lighter(main, 0.55), lighter(main, 0.2))
    ctx.save()
    ctx.set_source_rgba(1, 1, 1, 0.12)
    for k in range(0, 900, 48):
        ctx.move_to(k, 0)
        ctx.line_to(k - 300, 600)
        ctx.line_to(k - 276, 600)
        ctx.line_to(k + 24, 0)
        ctx.close_path()
    ctx.fill()
    ctx.restore()
    # Bunting along the top.
    colours = art.RAINBOW
    for i, x in enumerate(range(-10, 820, 40)):
        ctx.move_to(x, 0)
        ctx.line_to(x + 40, 0)
        ctx.line_to(x + 20, 26)
        ctx.close_path()
        art.fill_path(ctx, colours[i % len(colours)])
        art.outline_path(ctx, art.OUTLINE, 1.5)


def title_band(ctx, x, y, w, h, string, color=art.ACCENT):
    art.panel(ctx, x, y, w, h, color, radius=h / 2)
    size = fit_size(ctx, string, 26, w - 40)
    art.text(ctx, string, x + w / 2, y + h / 2 + size * 0.36, size, (1, 1, 1), True, "center",
             outline=darker(color, 0.45), outline_width=4)


def list_well(ctx, x, y, w, rows, row_h=28, left_numbers=False):
    art.rounded_rect(ctx, x - 4, y - 4, w + 8, rows * row_h + 8, 10)
    art.fill_path(ctx, WELL)
    art.outline_path(ctx)
    for r in range(rows):
        if r % 2 == 1:
            ctx.rectangle(x, y + r * row_h, w, row_h)
            ctx.set_source_rgba(1, 1, 1, 0.06)
            ctx.fill()
        if left_numbers:
            art.text(ctx, "%d." % (r + 1), x + 52, y + r * row_h + 21, 15, lighter(art.YELLOW, 0.3), True,
                     "right")


def account_background():
    surface, ctx = art.canvas(800, 600)
    store_backdrop(ctx, TEAL)
    art.panel(ctx, 186, 50, 450, 520, art.PANEL_CREAM, radius=18)
    list_well(ctx, 247, 148, 242, 10)
    save(surface, "AccountBackground")


def dialog_panel(name, w, h, title_key=None, color=art.ACCENT):
    surface, ctx = art.canvas(w, h)
    art.panel(ctx, 6, 6, w - 14, h - 16, art.PANEL_CREAM, radius=18)
    art.rounded_rect(ctx, 16, 16, w - 34, h - 36, 12)
    ctx.set_source_rgba(*art.ACCENT, 0.35)
    ctx.set_line_width(2)
    ctx.set_dash([6, 5])
    ctx.stroke()
    ctx.set_dash([])
    if title_key:
        title_band(ctx, 40, 24, w - 94, 44, word(title_key), color)
    save(surface, name)


def options_panel():
    w, h = 470, 440
    surface, ctx = art.canvas(w, h)
    art.panel(ctx, 6, 6, w - 14, h - 16, art.PANEL_CREAM, radius=18)
    title_band(ctx, 60, 22, w - 134, 44, word("gametext.OptionsTitle"), TEAL)
    for y in (84, 170):
        art.rounded_rect(ctx, 26, y, w - 66, 76, 10)
        ctx.set_source_rgba(*lighter(TEAL, 0.75), 0.6)
        ctx.fill()
    save(surface, "OptionsPanel")


def page_background(name, title_key=None, color=TEAL):
    surface, ctx = art.canvas(800, 600)
    store_backdrop(ctx, color)
    art.panel(ctx, 14, 34, 772, 552, art.PANEL_CREAM, radius=20)
    if title_key:
        title_band(ctx, 220, 46, 360, 50, word(title_key), art.ACCENT)
    save(surface, name)
    return surface


def highscores_background():
    surface, ctx = art.canvas(800, 600)
    store_backdrop(ctx, DEEP)
    art.panel(ctx, 176, 40, 448, 536, art.PANEL_CREAM, radius=18)
    art.panel(ctx, 196, 56, 408, 52, art.ACCENT, radius=26)
    list_well(ctx, 210, 144, 380, 10, left_numbers=True)
    save(surface, "HighScoresBackground")


# ---------------------------------------------------------- characters --

CLERK_W, CLERK_H = 132, 214


def clerk(name, **face):
    surface, ctx = art.canvas(CLERK_W, CLERK_H)
    arms = "up" if face.pop("arms_up", False) else "down"
    characters.cashier_figure(ctx, 65, 62, arms=arms, **face)
    save(surface, name)


def clerk_frames():
    clerk("DabnySmile")
    clerk("DabnyTalk1", mouth="open")
    clerk("DabnyTalk2", mouth="wide")
    clerk("DabnyCheer", mouth="wide", arms_up=True)
    clerk("DabnySad", mouth="frown", brows="sad")
    clerk("DabnyCry1", mouth="wail", brows="sad", tears=1)
    clerk("DabnyCry2", mouth="wail", brows="sad", tears=2)
    # The blink: lids over both eyes, and an empty frame for open eyes.
    surface, ctx = art.canvas(48, 14)
    save(surface, "DabnyEyesOpen")
    surface, ctx = art.canvas(48, 14)
    for ex in (9, 39):
        ctx.move_to(ex - 8, 7)
        ctx.curve_to(ex - 6, -1, ex + 6, -1, ex + 8, 7)
        ctx.close_path()
        art.fill_path(ctx, characters.CASHIER_SKIN)
        ctx.new_path()
        ctx.move_to(ex - 7, 7)
        ctx.curve_to(ex - 3, 10, ex + 3, 10, ex + 7, 7)
        ctx.set_source_rgb(*art.OUTLINE)
        ctx.set_line_width(2.2)
        ctx.stroke()
    save(surface, "DabnyEyesShut")


def owner(ctx, ox, oy, s=1.0, mood="happy"):
    """The store owner's head and shoulders in a 142 x 174 frame at (ox, oy)."""
    k = 0.57 * s
    characters.owner(ctx, ox + 70 * s, oy + 172 * s - 170 * k, k, mood)


def owner_image():
    surface, ctx = art.canvas(142, 174)
    owner(ctx, 1, 2)
    save(surface, "NewFeatureOwner")


# --------------------------------------------------------------- pages --

PAGE_W, PAGE_H = 520, 380


def good(ctx, x, y, cells, color, cell=20):
    for (cx, cy) in cells:
        art.panel(ctx, x + cx * cell, y + cy * cell, cell, cell, color, radius=3, shadow=False, line_width=1.5)


def cart(ctx, x, y, w=120, h=70, color=art.BLUE):
    art.rounded_rect(ctx, x, y, w, h, 8)
    art.fill_path(ctx, lighter(color, 0.6))
    art.outline_path(ctx)
    ctx.set_source_rgba(*darker(color, 0.2), 0.5)
    ctx.set_line_width(1.2)
    for gx in range(int(x) + 20, int(x + w), 20):
        ctx.move_to(gx, y + 4)
        ctx.line_to(gx, y + h - 4)
    for gy in range(int(y) + 20, int(y + h), 20):
        ctx.move_to(x + 4, gy)
        ctx.line_to(x + w - 4, gy)
    ctx.stroke()
    for wx in (x + 18, x + w - 18):
        art.disc(ctx, wx, y + h + 10, 9, (0.3, 0.3, 0.32), shadow=False)


def belt(ctx, x, y, w, h=44):
    art.rounded_rect(ctx, x, y, w, h, 10)
    art.fill_path(ctx, (0.32, 0.33, 0.36))
    art.outline_path(ctx)
    ctx.set_source_rgba(1, 1, 1, 0.18)
    ctx.set_line_width(3)
    for k in range(int(x) + 14, int(x + w) - 6, 22):
        ctx.move_to(k, y + 6)
        ctx.line_to(k - 8, y + h - 6)
    ctx.stroke()


def page_label(index, key):
    surface, ctx = art.canvas(420, 54)
    string = word(key)
    size = fit_size(ctx, string, 30, 400)
    art.text(ctx, string, 210, 38, size, art.ACCENT, True, "center", outline=art.OUTLINE, outline_width=5)
    art.text(ctx, string, 210, 38, size, lighter(art.ACCENT, 0.15), True, "center")
    save(surface, "InstructionsLabel%d" % index)


def page_frame(ctx):
    art.rounded_rect(ctx, 2, 2, PAGE_W - 4, PAGE_H - 4, 14)
    art.fill_path(ctx, (1, 1, 1))
    art.outline_path(ctx, lighter(art.OUTLINE, 0.4), 2)


def page_caption(ctx, key, y=290):
    paragraph(ctx, word(key), 26, y, 15, PAGE_W - 52, art.TEXT)


def page_belt():
    surface, ctx = art.canvas(PAGE_W, PAGE_H)
    page_frame(ctx)
    belt(ctx, 20, 120, 300)
    good(ctx, 40, 122, [(0, 0), (1, 0), (0, 1)], art.RED)
    good(ctx, 110, 122, [(0, 0), (1, 0), (2, 0)], art.BLUE)
    good(ctx, 200, 122, [(0, 0), (1, 0), (1, 1)], art.GREEN)
    # The player's hand turning a piece above the belt.
    good(ctx, 360, 60, [(0, 0), (0, 1), (1, 1)], art.YELLOW)
    ctx.set_source_rgb(*art.ACCENT)
    ctx.set_line_width(4)
    ctx.arc(380, 80, 46, -2.2, 0.6)
    ctx.stroke()
    ctx.move_to(421, 113)
    ctx.line_to(430, 96)
    ctx.line_to(412, 98)
    ctx.close_path()
    ctx.fill()
    cart(ctx, 360, 170, 120, 70, art.BLUE)
    page_caption(ctx, "instructionstext.Page0")
    save(surface, "InstructionsPage0")


def page_carts():
    surface, ctx = art.canvas(PAGE_W, PAGE_H)
    page_frame(ctx)
    cart(ctx, 40, 70, 160, 100, art.GREEN)
    good(ctx, 44, 74, [(0, 0), (1, 0), (2, 0), (0, 1), (1, 1), (2, 1), (3, 1)], art.GREEN)
    good(ctx, 44, 74, [(3, 0), (4, 0), (5, 0), (4, 1), (5, 1)], art.BLUE)
    art.panel(ctx, 250, 100, 120, 52, art.ACCENT, radius=26)
    art.text(ctx, "$", 310, 138, 34, (1, 1, 1), True, "center", outline=darker(art.ACCENT, 0.4), outline_width=4)
    for k in range(3):
        art.circle_path(ctx, 400 + k * 34, 90 - k * 18, 14)
        art.fill_path(ctx, art.GREEN)
        art.outline_path(ctx)
        art.text(ctx, "$", 400 + k * 34, 97 - k * 18, 18, (1, 1, 1), True, "center")
    page_caption(ctx, "instructionstext.Page1", 250)
    save(surface, "InstructionsPage1")


def page_customers():
    surface, ctx = art.canvas(PAGE_W, PAGE_H)
    page_frame(ctx)
    characters.customer(ctx, "SoccerMom2", 30, 60, 1.4, 8)
    characters.customer(ctx, "SalaryMan", 160, 60, 1.4, 7)
    characters.customer(ctx, "TeenGirl", 290, 60, 1.4, 1)
    # A request bubble.
    art.panel(ctx, 390, 40, 110, 70, (1, 1, 1), radius=20)
    good(ctx, 420, 55, [(0, 0), (1, 0), (1, 1)], art.RED)
    page_caption(ctx, "instructionstext.Page2", 270)
    save(surface, "InstructionsPage2")


def page_mistakes():
    surface, ctx = art.canvas(PAGE_W, PAGE_H)
    page_frame(ctx)
    for k in range(3):
        x = 90 + k * 120
        art.circle_path(ctx, x, 120, 44)
        art.fill_path(ctx, (1, 1, 1) if k == 2 else lighter(art.RED, 0.6))
        art.outline_path(ctx)
        if k < 2:
            ctx.move_to(x - 22, 98)
            ctx.line_to(x + 22, 142)
            ctx.move_to(x + 22, 98)
            ctx.line_to(x - 22, 142)
            ctx.set_line_width(10)
            ctx.set_source_rgb(*art.RED)
            ctx.stroke()
    owner(ctx, 400, 50, 0.7, "stern")
    page_caption(ctx, "instructionstext.Page3", 230)
    save(surface, "InstructionsPage3")


def page_goodies():
    surface, ctx = art.canvas(PAGE_W, PAGE_H)
    page_frame(ctx)
    gift(ctx, 40, 60, 90, art.PURPLE)
    stop_button(ctx, 190, 60, 90)
    sign(ctx, 320, 50, 150, 100)
    # Approval thumbs.
    for k in range(5):
        art.circle_path(ctx, 60 + k * 40, 210, 15)
        art.fill_path(ctx, art.YELLOW if k < 3 else (0.85, 0.85, 0.85))
        art.outline_path(ctx)
        art.text(ctx, "+", 60 + k * 40, 217, 18, art.OUTLINE, True, "center")
    page_caption(ctx, "instructionstext.Page4", 262)
    save(surface, "InstructionsPage4")


def page_endless():
    surface, ctx = art.canvas(PAGE_W, PAGE_H)
    page_frame(ctx)
    art.disc(ctx, 110, 120, 70, (1, 1, 1))
    for k in range(12):
        a = k / 12 * 2 * math.pi
        ctx.move_to(110 + math.cos(a) * 58, 120 + math.sin(a) * 58)
        ctx.line_to(110 + math.cos(a) * 64, 120 + math.sin(a) * 64)
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.move_to(110, 120)
    ctx.line_to(110, 72)
    ctx.move_to(110, 120)
    ctx.line_to(146, 132)
    ctx.set_line_width(5)
    ctx.stroke()
    for k in range(4):
        art.panel(ctx, 250 + k * 60, 170 - k * 30, 48, 30 + k * 30, [art.GREEN, art.BLUE, art.PURPLE, art.ACCENT][k],
                  radius=6)
    page_caption(ctx, "instructionstext.Page5", 250)
    save(surface, "InstructionsPage5")


# ------------------------------------------------------------ features --

def gift(ctx, x, y, s, color, ribbon=art.YELLOW):
    art.panel(ctx, x, y + s * 0.3, s, s * 0.7, color, radius=6)
    art.panel(ctx, x - s * 0.06, y + s * 0.18, s * 1.12, s * 0.2, lighter(color, 0.15), radius=4)
    ctx.rectangle(x + s * 0.43, y + s * 0.18, s * 0.14, s * 0.82)
    art.fill_path(ctx, ribbon)
    art.outline_path(ctx, art.OUTLINE, 1.5)
    for side in (-1, 1):
        ctx.save()
        ctx.translate(x + s / 2 + side * s * 0.15, y + s * 0.1)
        ctx.scale(1.0, 0.6)
        art.circle_path(ctx, 0, 0, s * 0.16)
        ctx.restore()
        art.fill_path(ctx, ribbon)
        art.outline_path(ctx, art.OUTLINE, 1.5)


def stop_button(ctx, x, y, s):
    art.panel(ctx, x, y + s * 0.55, s, s * 0.4, (0.5, 0.5, 0.55), radius=8)
    art.disc(ctx, x + s / 2, y + s * 0.5, s * 0.36, art.RED)
    art.text(ctx, "STOP", x + s / 2, y + s * 0.56, s * 0.16, (1, 1, 1), True, "center")


def sign(ctx, x, y, w, h, big=False):
    for px in (x + w * 0.2, x + w * 0.8):
        ctx.rectangle(px - 3, y + h * 0.6, 6, h * 0.6)
        art.fill_path(ctx, (0.5, 0.4, 0.3))
        art.outline_path(ctx, art.OUTLINE, 1.5)
    art.panel(ctx, x, y, w, h * 0.7, art.ACCENT if not big else art.RED, radius=10)
    art.panel(ctx, x + 10, y + 10, w - 20, h * 0.7 - 20, art.PANEL_CREAM, radius=6, shadow=False)
    art.star_path(ctx, x + w / 2, y + h * 0.35, h * 0.22, h * 0.1)
    art.fill_path(ctx, art.YELLOW)
    art.outline_path(ctx, art.OUTLINE, 1.5)


def candy(ctx, cx, cy, r, color, star=False):
    for side in (-1, 1):
        ctx.move_to(cx + side * r * 0.8, cy)
        ctx.line_to(cx + side * r * 1.8, cy - r * 0.7)
        ctx.line_to(cx + side * r * 1.8, cy + r * 0.7)
        ctx.close_path()
        art.fill_path(ctx, lighter(color, 0.3))
        art.outline_path(ctx)
    art.disc(ctx, cx, cy, r, color)
    ctx.save()
    art.circle_path(ctx, cx, cy, r)
    ctx.clip()
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.set_line_width(r * 0.25)
    for k in range(-2, 3):
        ctx.move_to(cx + k * r * 0.6 - r, cy - r)
        ctx.line_to(cx + k * r * 0.6 + r, cy + r)
    ctx.stroke()
    ctx.restore()
    if star:
        art.star_path(ctx, cx + r, cy - r, r * 0.6, r * 0.28)
        art.fill_path(ctx, art.YELLOW)
        art.outline_path(ctx, art.OUTLINE, 1.5)


def shelf(ctx, x, y, w, h, cells):
    art.panel(ctx, x, y, w, h, hex_color("#C98F5A"), radius=8)
    cw = (w - 20) / cells
    for i in range(cells):
        for j in range(cells):
            art.rounded_rect(ctx, x + 10 + i * cw + 2, y + 10 + j * (h - 20) / cells + 2, cw - 4,
                             (h - 20) / cells - 4, 3)
            ctx.set_source_rgba(0, 0, 0, 0.18)
            ctx.fill()


def rondo(ctx, x, y, s):
    """The shopping helper standing in an s x s box at (x, y)."""
    characters.helper(ctx, x + s / 2, y + s * 0.97, s / 84.0, light=True)


def feature(name, size, draw):
    surface, ctx = art.canvas(size, size)
    draw(ctx, size)
    save(surface, name)


def features():
    def people(first, second=None):
        """The new customer type beaming, in pairs when two types (or two of
        one type) come along."""
        def draw(ctx, s):
            k = s / 200.0
            if second:
                characters.customer(ctx, first, 4 * k, 14 * k, 1.4 * k, 8)
                characters.customer(ctx, second, 80 * k, 6 * k, 1.4 * k, 8)
            else:
                characters.customer(ctx, first, 38 * k, 6 * k, 1.5 * k, 8)
        return draw

    big = 286  # shown at 0.7
    feature("SoccerMomIntroImage", 200, people("SoccerMom1", "SoccerMom2"))
    feature("TeensIntroImage", 200, people("BackstreetBoy", "TeenGirl"))
    feature("KidsIntroImage", big, people("BrattyKid", "BrattyKid"))
    feature("DadsIntroImage", big, people("OverweightDad"))
    feature("BusinessmenIntroImage", big, people("SalaryMan", "SalaryMan"))
    feature("CEOIntroImage", big, people("CEO"))
    feature("OldLadiesIntroImage", big, people("ImpatientOldLady", "ImpatientOldLady"))
    feature("RichLadiesIntroImage", big, people("SocietyLady", "SocietyLady"))
    feature("RichMenIntroImage", big, people("RichMan"))
    feature("RondoIntroImage", 200, lambda c, s: (belt(c, 10, 140, 180, 40), rondo(c, 30, 10, 140)))
    feature("GiftIntroImage", 200, lambda c, s: gift(c, 40, 40, 120, art.PURPLE))
    feature("BiggerCartIntroImage", 200, lambda c, s: (cart(c, 20, 60, 140, 90, art.GREEN), plus(c, 160, 40)))
    feature("SweetsIntroImage", 200, lambda c, s: candy(c, 100, 100, 38, art.RED))
    feature("StorageIntroImage", 400, lambda c, s: shelf(c, 40, 40, 320, 320, 3))
    feature("BeltStopperIntroImage", 200, lambda c, s: stop_button(c, 30, 30, 140))
    feature("AdvertisementsIntroImage", 200, lambda c, s: sign(c, 20, 30, 160, 150))
    feature("WrappingPaperIntroImage", 200, wrapping_roll)
    feature("BiggerStorageIntroImage", 200, lambda c, s: (shelf(c, 20, 30, 150, 150, 4), plus(c, 168, 30)))
    feature("SuperSweetsIntroImage", 200, lambda c, s: candy(c, 100, 105, 44, art.PURPLE, star=True))
    feature("TripleGiftsIntroImage", 200, lambda c, s: (gift(c, 10, 90, 80, art.BLUE), gift(c, 110, 90, 80, art.RED),
                                                         gift(c, 60, 10, 80, art.GREEN)))
    feature("BigAdsIntroImage", 200, banner)
    feature("SuperWrapperIntroImage", 200, lambda c, s: (cart(c, 20, 70, 150, 80, art.PURPLE),
                                                         bow(c, 95, 66)))


def plus(ctx, cx, cy):
    art.disc(ctx, cx, cy, 22, art.GREEN)
    art.text(ctx, "+", cx, cy + 11, 32, (1, 1, 1), True, "center")


def bow(ctx, cx, cy):
    for side in (-1, 1):
        ctx.move_to(cx, cy)
        ctx.curve_to(cx + side * 40, cy - 40, cx + side * 50, cy + 20, cx, cy)
        art.fill_path(ctx, art.YELLOW)
        art.outline_path(ctx)
    art.disc(ctx, cx, cy, 9, art.ACCENT, shadow=False)


def wrapping_roll(ctx, s):
    art.panel(ctx, 30, 60, 140, 70, art.RED, radius=35)
    ctx.save()
    art.rounded_rect(ctx, 30, 60, 140, 70, 35)
    ctx.clip()
    ctx.set_source_rgba(1, 1, 1, 0.6)
    for k in range(0, 160, 24):
        art.heart_path(ctx, 40 + k, 95, 8)
    ctx.fill()
    ctx.restore()
    ctx.move_to(60, 128)
    ctx.line_to(150, 128)
    ctx.line_to(170, 175)
    ctx.line_to(80, 175)
    ctx.close_path()
    art.fill_path(ctx, lighter(art.RED, 0.2))
    art.outline_path(ctx)


def banner(ctx, s):
    ctx.move_to(10, 40)
    ctx.line_to(190, 40)
    ctx.line_to(175, 95)
    ctx.line_to(190, 150)
    ctx.line_to(10, 150)
    ctx.line_to(25, 95)
    ctx.close_path()
    art.fill_path(ctx, art.RED)
    art.outline_path(ctx)
    art.panel(ctx, 40, 60, 120, 70, art.PANEL_CREAM, radius=8, shadow=False)
    for k in range(3):
        art.star_path(ctx, 70 + k * 30, 95, 13, 6)
        art.fill_path(ctx, art.YELLOW)
        art.outline_path(ctx, art.OUTLINE, 1.5)


# ------------------------------------------------------------- credits --

def credits_pages():
    pages = [("creditstext.Page0Title", ["creditstext.Page0Line0", "creditstext.Page0Line1",
                                         "creditstext.Page0Line2"]),
             ("creditstext.Page1Title", ["creditstext.Page1Line0", "creditstext.Page1Line1",
                                         "creditstext.Page1Line2", "creditstext.Page1Line3"]),
             ("creditstext.Page2Title", ["creditstext.Page2Line0", "creditstext.Page2Line1",
                                         "creditstext.Page2Line2"])]
    for n, (title, lines) in enumerate(pages):
        surface, ctx = art.canvas(500, 360)
        art.rounded_rect(ctx, 2, 2, 496, 356, 14)
        art.fill_path(ctx, (1, 1, 1))
        art.outline_path(ctx, lighter(art.OUTLINE, 0.4), 2)
        art.text(ctx, word(title), 250, 50, 24, art.ACCENT, True, "center", outline=art.OUTLINE, outline_width=4)
        art.text(ctx, word(title), 250, 50, 24, lighter(art.ACCENT, 0.1), True, "center")
        y = 96
        for key in lines:
            y = paragraph(ctx, word(key), 250, y, 15, 440, art.TEXT, align="center") + 14
        save(surface, "CreditsPage%d" % n)


BUTTONS = [("OK", "gametext.MenusOK", 120), ("Cancel", "gametext.MenusCancel", 120),
           ("New", "gametext.MenusNew", 120), ("Delete", "gametext.MenusDelete", 120),
           ("Prev", "gametext.MenusPrev", 120), ("Next", "gametext.MenusNext", 120),
           ("Back", "gametext.MenusBack", 120), ("Yes", "gametext.MenusYes", 120),
           ("No", "gametext.MenusNo", 120), ("Resume", "gametext.MenusResume", 220),
           ("Options", "gametext.MenusOptions", 220), ("Help", "gametext.MenusHelp", 220),
           ("MainMenu", "gametext.MenusMainMenu", 220), ("Quit", "gametext.MenusQuit", 220)]


def main():
    global OUT
    folder = sys.argv[1] if len(sys.argv) > 1 else "data"
    OUT = os.path.join(folder, "images", "Menus")
    TEXTS.update(art.text_table(folder))
    for name, key, w in BUTTONS:
        button(name, key, w)
    check_box()
    slider()
    name_field()
    chapter_pill()
    highlight("AccountSlotHilite", 242, 28)
    highlight("HighScoresSlotHilite", 380, 28)
    mute_images()
    stars("HighScoresStarsA", [(20, 20, 16), (62, 44, 11), (34, 56, 7)])
    stars("HighScoresStarsB", [(64, 18, 12), (24, 46, 14), (74, 58, 6)])
    account_background()
    dialog_panel("NewAccountPanel", 440, 240)
    dialog_panel("DeleteAccountPanel", 440, 240)
    dialog_panel("MainMenuConfirmPanel", 540, 250)
    dialog_panel("QuitConfirmPanel", 540, 250)
    dialog_panel("InGameMenuPanel", 300, 400, "gametext.PausedTitle", TEAL)
    dialog_panel("NewFeatureIntroPanel", 620, 440)
    options_panel()
    page_background("InstructionsBackground")
    page_background("CreditsBackground", "creditstext.Title", art.PURPLE)
    highscores_background()
    clerk_frames()
    owner_image()
    for index in range(6):
        page_label(index, "instructionstext.Label%d" % index)
    page_belt()
    page_carts()
    page_customers()
    page_mistakes()
    page_goodies()
    page_endless()
    features()
    credits_pages()


if __name__ == "__main__":
    main()
