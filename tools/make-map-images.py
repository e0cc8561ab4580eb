#!/usr/bin/env python3
"""Draws the career map into data/images/LevelSelect: the store building
seen in cross-section (five floors, one per department, each in its own
colours), each floor's walkway, its roll-down shutter, its row of waiting
shoppers, the level buttons (locked, open, scored, expert) and their glow,
the clerk walking left and right, the pointing arrow, the roof light and the
buttons of the screen (play, back, the three movies, a floor's intro and
outro).

Buttons carry symbols rather than words; every shown word comes from the
text table. Deterministic. Usage:
    tools/make-map-images.py [data folder, default data]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art  # noqa: E402
from art import characters  # noqa: E402
from art import lighter, darker, mix  # noqa: E402

DEPARTMENTS = ["Fashion", "Toys", "Housewares", "Garden", "Luxury"]
# Floor bottoms (the walking line) of departments 0..4 and their height.
FLOOR_BOTTOM = [460, 379, 298, 211, 124]
FLOOR_TOP = [379, 298, 211, 124, 34]
GOLD = art.hex_color("#D4AF37")
GREY = art.hex_color("#9A9A9A")
BRICK = art.hex_color("#C8795A")
SKY_TOP = art.hex_color("#8FD3F4")
SKY_BOTTOM = art.hex_color("#E8F7FF")

OUT = "data"


def save(surface, name):
    art.save(surface, os.path.join(OUT, "images", "LevelSelect", name + ".png"))


# ---------------------------------------------------------- background --

def wall_pattern(ctx, theme, x, y, w, h):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    ctx.set_source_rgb(*theme.wall)
    ctx.paint()
    ctx.set_source_rgb(*theme.wall_stripe)
    kind = theme.wall_pattern
    if kind == "stripes":
        art.stripes(ctx, x, y, w, h, 22, 9, theme.wall_stripe)
    elif kind == "dots":
        for row, yy in enumerate(range(int(y) + 8, int(y + h), 16)):
            for xx in range(int(x) + 8 + (row % 2) * 8, int(x + w), 16):
                art.circle_path(ctx, xx, yy, 3)
                ctx.fill()
    elif kind == "tiles":
        ctx.set_line_width(1.5)
        for xx in range(int(x), int(x + w), 18):
            ctx.move_to(xx + 0.5, y)
            ctx.line_to(xx + 0.5, y + h)
        for yy in range(int(y), int(y + h), 18):
            ctx.move_to(x, yy + 0.5)
            ctx.line_to(x + w, yy + 0.5)
        ctx.stroke()
    elif kind == "lattice":
        ctx.set_line_width(2.0)
        for xx in range(int(x) - int(h), int(x + w), 20):
            ctx.move_to(xx, y)
            ctx.line_to(xx + h, y + h)
            ctx.move_to(xx + h, y)
            ctx.line_to(xx, y + h)
        ctx.stroke()
    else:  # damask: small gold diamonds
        ctx.set_source_rgba(*GOLD, 0.45)
        for row, yy in enumerate(range(int(y) + 10, int(y + h), 20)):
            for xx in range(int(x) + 10 + (row % 2) * 12, int(x + w), 24):
                ctx.move_to(xx, yy - 5)
                ctx.line_to(xx + 4, yy)
                ctx.line_to(xx, yy + 5)
                ctx.line_to(xx - 4, yy)
                ctx.close_path()
                ctx.fill()
    ctx.restore()


def shelf(ctx, theme, x, y, seed):
    """A little shelf with goods in the department's colours."""
    ctx.save()
    colors = [theme.main, theme.second, darker(theme.main, 0.2), lighter(theme.second, 0.2)]
    for i in range(4):
        c = colors[(i + seed) % 4]
        h = 10 + ((i * 7 + seed * 3) % 3) * 3
        art.rounded_rect(ctx, x + 3 + i * 11, y - h, 9, h, 2)
        art.fill_path(ctx, c)
        art.outline_path(ctx, width=1.0)
    art.rounded_rect(ctx, x, y, 50, 4, 1.5)
    art.fill_path(ctx, theme.trim)
    art.outline_path(ctx, width=1.0)
    ctx.restore()


def background():
    surface, ctx = art.canvas(800, 600)
    art.vertical_gradient(ctx, 0, 0, 800, 600, SKY_TOP, SKY_BOTTOM)
    # Soft clouds.
    for cx, cy, s in ((70, 18, 1.0), (720, 24, 0.8), (400, 12, 0.6)):
        ctx.set_source_rgba(1, 1, 1, 0.8)
        for dx, dy, r in ((-14, 4, 10), (0, 0, 14), (16, 4, 10)):
            art.circle_path(ctx, cx + dx * s, cy + dy * s, r * s)
            ctx.fill()
    # The building: brick frame, roof, floors.
    art.rounded_rect(ctx, 4, 26, 792, 452, 10)
    art.fill_path(ctx, BRICK)
    art.shade_path(ctx, 4, 26, 792, 452, 0.6)
    art.outline_path(ctx)
    # Roof band and parapet.
    art.rounded_rect(ctx, 0, 22, 800, 12, 4)
    art.fill_path(ctx, darker(BRICK, 0.3))
    art.outline_path(ctx)
    for d, name in enumerate(DEPARTMENTS):
        theme = art.themes.theme(name)
        top, bottom = FLOOR_TOP[d] + 4, FLOOR_BOTTOM[d]
        wall_pattern(ctx, theme, 12, top, 776, bottom - top)
        # Skirting and floor slab.
        ctx.set_source_rgb(*theme.floor_b)
        ctx.rectangle(12, bottom - 16, 776, 16)
        ctx.fill()
        ctx.set_source_rgb(*theme.floor_a)
        for xx in range(12, 788, 32):
            ctx.rectangle(xx, bottom - 16, 16, 8)
            ctx.rectangle(xx + 16, bottom - 8, 16, 8)
        ctx.fill()
        ctx.set_source_rgb(*theme.trim)
        ctx.rectangle(12, bottom - 18, 776, 2)
        ctx.fill()
        # Shelves along the back wall, between the level spots.
        for i, sx in enumerate(range(150, 700, 110)):
            shelf(ctx, theme, sx, top + 24, i + d)
        # Name plate at the left, in the department's deep colour, clear of
        # the screen's blinking roof light at (13, 46).
        art.panel(ctx, 28, top + 6, 104, 24, theme.deep, radius=7)
        # Movie corner at the right.
        art.panel(ctx, 716, top + 6, 66, 34, lighter(theme.main, 0.7), radius=7, shadow=False)
        # Slab between floors.
        ctx.set_source_rgb(*darker(BRICK, 0.15))
        ctx.rectangle(4, bottom, 792, 4)
        ctx.fill()
    # The roof light's lamp holder, under the light the screen blinks.
    art.disc(ctx, 19, 52, 8, darker(BRICK, 0.35), shadow=False, line_width=1.5)
    # Ground: pavement and the lobby bar with the screen's buttons.
    art.vertical_gradient(ctx, 0, 478, 800, 122, art.hex_color("#D9D2C5"), art.hex_color("#BEB5A5"))
    ctx.set_source_rgba(*art.OUTLINE, 0.25)
    ctx.set_line_width(1.0)
    for xx in range(0, 800, 40):
        ctx.move_to(xx + 0.5, 478)
        ctx.line_to(xx + 0.5, 600)
    ctx.stroke()
    art.panel(ctx, 196, 500, 408, 86, art.PANEL_CREAM, radius=14)
    # A striped awning over the pavement.
    for i in range(20):
        ctx.set_source_rgb(*(art.ACCENT if i % 2 == 0 else art.PANEL_CREAM))
        ctx.rectangle(i * 40, 478, 40, 10)
        ctx.fill()
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.rectangle(0, 487, 800, 2)
    ctx.fill()
    save(surface, "LevelSelectBackground")


# -------------------------------------------------------- per department --

def path_image(theme):
    surface, ctx = art.canvas(560, 18)
    art.rounded_rect(ctx, 2, 3, 556, 12, 6)
    art.fill_path(ctx, theme.second if theme.name != "Luxury" else GOLD)
    art.shade_path(ctx, 2, 3, 556, 12, 0.6)
    art.outline_path(ctx, width=1.5)
    ctx.set_source_rgba(*theme.main, 0.8)
    ctx.set_line_width(1.5)
    ctx.set_dash([6, 5])
    ctx.move_to(10, 9)
    ctx.line_to(550, 9)
    ctx.stroke()
    return surface


def locked_image(theme):
    w, h = 648, 74
    surface, ctx = art.canvas(w, h)
    art.rounded_rect(ctx, 1, 1, w - 2, h - 2, 6)
    art.fill_path(ctx, mix(GREY, theme.main, 0.15))
    art.outline_path(ctx)
    ctx.set_source_rgba(*art.OUTLINE, 0.25)
    ctx.set_line_width(1.5)
    for yy in range(8, h - 2, 8):
        ctx.move_to(4, yy + 0.5)
        ctx.line_to(w - 4, yy + 0.5)
    ctx.stroke()
    # Padlock in the middle.
    cx, cy = w / 2, h / 2 + 6
    ctx.save()
    ctx.arc(cx, cy - 12, 11, math.pi, 2 * math.pi)
    ctx.set_line_width(6)
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.stroke_preserve()
    ctx.set_line_width(3.5)
    ctx.set_source_rgb(*lighter(GREY, 0.4))
    ctx.stroke()
    ctx.restore()
    art.rounded_rect(ctx, cx - 17, cy - 12, 34, 26, 5)
    art.fill_path(ctx, GOLD)
    art.shade_path(ctx, cx - 17, cy - 12, 34, 26)
    art.outline_path(ctx)
    art.circle_path(ctx, cx, cy - 1, 3.5)
    art.fill_path(ctx, art.OUTLINE, preserve=False)
    return surface


def customers_image(theme, index):
    w, h = 560, 36
    surface, ctx = art.canvas(w, h)
    types = characters.CUSTOMER_TYPES
    for i, x in enumerate(range(14, w - 6, 28)):
        k = i * 3 + index
        characters.customer_mini(ctx, x, h - 2, characters.CUSTOMER_LOOKS[types[k % len(types)]])
    return surface


def film_button(theme, kind, state):
    """A small round movie button: intro (play triangle) or outro (a star)."""
    surface, ctx = art.canvas(28, 28)
    base = theme.main if kind == "Intro" else theme.deep
    if state == 1:
        base = lighter(base, 0.2)
    elif state == 2:
        base = darker(base, 0.15)
    elif state == 3:
        base = GREY
    art.disc(ctx, 14, 14, 12, base, shadow=False)
    ctx.set_source_rgb(*art.WHITE)
    if kind == "Intro":
        ctx.move_to(10, 8)
        ctx.line_to(20, 14)
        ctx.line_to(10, 20)
        ctx.close_path()
        ctx.fill()
    else:
        art.star_path(ctx, 14, 14.5, 7, 3)
        ctx.fill()
    return surface


# ---------------------------------------------------------------- shared --

def level_buttons():
    s = 28
    for state in range(4):
        surface, ctx = art.canvas(s, s)
        colors = [GREY, art.PANEL_CREAM, art.GREEN, GOLD]
        art.disc(ctx, s / 2, s / 2, s / 2 - 2, colors[state], shadow=False)
        if state == 0:
            art.rounded_rect(ctx, 9, 12, 10, 8, 2)
            art.fill_path(ctx, lighter(GREY, 0.5))
            art.outline_path(ctx, width=1.2)
            ctx.arc(14, 12, 3.2, math.pi, 2 * math.pi)
            ctx.set_line_width(1.8)
            ctx.set_source_rgb(*art.OUTLINE)
            ctx.stroke()
        elif state == 1:
            art.circle_path(ctx, s / 2, s / 2, 4)
            art.fill_path(ctx, art.ACCENT)
            art.outline_path(ctx, width=1.2)
        else:
            art.star_path(ctx, s / 2, s / 2 + 0.5, 8, 3.5)
            art.fill_path(ctx, art.WHITE if state == 3 else art.YELLOW)
            art.outline_path(ctx, width=1.2)
        save(surface, "LevelButton%d" % state)
    for frame in range(2):
        surface, ctx = art.canvas(36, 36)
        alpha = 0.9 if frame == 0 else 0.55
        art.circle_path(ctx, 18, 18, 16)
        ctx.set_source_rgba(1.0, 0.95, 0.55, alpha)
        ctx.set_line_width(4)
        ctx.stroke()
        art.sparkle(ctx, 30, 6, 4 if frame == 0 else 3)
        save(surface, "LevelButtonOverlay%d" % frame)


def light_dot():
    for frame in range(2):
        surface, ctx = art.canvas(12, 12)
        color = art.hex_color("#FF5A4F") if frame == 0 else art.hex_color("#7A2A26")
        art.disc(ctx, 6, 6, 4.5, color, shadow=False, line_width=1.2)
        if frame == 0:
            ctx.set_source_rgba(1, 1, 1, 0.7)
            art.circle_path(ctx, 4.5, 4.5, 1.5)
            ctx.fill()
        save(surface, "LevelSelectLightDot%d" % frame)


def clerk(facing_left, frame):
    """The clerk, 24 x 40, feet at the bottom; frame 1 a step."""
    surface, ctx = art.canvas(24, 40)
    ctx.save()
    if facing_left:
        ctx.translate(24, 0)
        ctx.scale(-1, 1)
    characters.cashier_mini(ctx, 0, 0, frame)
    ctx.restore()
    save(surface, "SelectDabny%s%d" % ("Left" if facing_left else "Right", frame))


def arrow(pointing_left, frame):
    """An up-pointing arrow, 16 x 20, tilted toward the floor's direction."""
    surface, ctx = art.canvas(16, 20)
    ctx.save()
    ctx.translate(8, 10)
    ctx.rotate((-0.25 if pointing_left else 0.25) * (1.0 if frame == 0 else 0.6))
    ctx.move_to(0, -9)
    ctx.line_to(7, -1)
    ctx.line_to(3, -1)
    ctx.line_to(3, 9)
    ctx.line_to(-3, 9)
    ctx.line_to(-3, -1)
    ctx.line_to(-7, -1)
    ctx.close_path()
    art.fill_path(ctx, art.ACCENT)
    art.outline_path(ctx, width=1.5)
    ctx.restore()
    save(surface, "SelectArrow%s%d" % ("Left" if pointing_left else "Right", frame))


def screen_button(name, symbol, color, big=False):
    w, h = (130, 50) if big else (96, 40)
    looks = ["Normal", "Hover", "Pressed", "Disabled"]
    for state, look in enumerate(looks):
        surface, ctx = art.canvas(w, h)
        c = color
        if state == 1:
            c = lighter(color, 0.2)
        elif state == 2:
            c = darker(color, 0.15)
        elif state == 3:
            c = mix(GREY, color, 0.2)
        dy = 1 if state == 2 else 0
        art.panel(ctx, 3, 3 + dy, w - 6, h - 8, c, radius=(h - 8) / 2)
        symbol(ctx, w / 2, h / 2 - 1 + dy, h * 0.45)
        save(surface, "%s%s" % (name, look))


def sym_play(ctx, cx, cy, s):
    ctx.move_to(cx - s * 0.4, cy - s * 0.55)
    ctx.line_to(cx + s * 0.6, cy)
    ctx.line_to(cx - s * 0.4, cy + s * 0.55)
    ctx.close_path()
    art.fill_path(ctx, art.WHITE)
    art.outline_path(ctx, width=1.5)


def sym_back(ctx, cx, cy, s):
    ctx.move_to(cx - s * 0.7, cy)
    ctx.line_to(cx - s * 0.1, cy - s * 0.55)
    ctx.line_to(cx - s * 0.1, cy - s * 0.22)
    ctx.line_to(cx + s * 0.7, cy - s * 0.22)
    ctx.line_to(cx + s * 0.7, cy + s * 0.22)
    ctx.line_to(cx - s * 0.1, cy + s * 0.22)
    ctx.line_to(cx - s * 0.1, cy + s * 0.55)
    ctx.close_path()
    art.fill_path(ctx, art.WHITE)
    art.outline_path(ctx, width=1.5)


def sym_film(stars):
    def draw(ctx, cx, cy, s):
        art.rounded_rect(ctx, cx - s * 0.9, cy - s * 0.55, s * 1.3, s * 1.1, 3)
        art.fill_path(ctx, art.WHITE)
        art.outline_path(ctx, width=1.5)
        ctx.move_to(cx + s * 0.4, cy - s * 0.2)
        ctx.line_to(cx + s * 0.9, cy - s * 0.5)
        ctx.line_to(cx + s * 0.9, cy + s * 0.5)
        ctx.line_to(cx + s * 0.4, cy + s * 0.2)
        ctx.close_path()
        art.fill_path(ctx, art.WHITE)
        art.outline_path(ctx, width=1.5)
        for i in range(stars):
            art.star_path(ctx, cx - s * 0.25 + (i - (stars - 1) / 2) * s * 0.5, cy, s * 0.28, s * 0.12)
            art.fill_path(ctx, GOLD)
            art.outline_path(ctx, width=1.0)
    return draw


def main():
    global OUT
    if len(sys.argv) > 1:
        OUT = sys.argv[1]
    background()
    for i, name in enumerate(DEPARTMENTS):
        theme = art.themes.theme(name)
        save(path_image(theme), name + "Path")
        save(locked_image(theme), name + "Locked")
        save(customers_image(theme, i), name + "Customers")
        for kind in ("Intro", "Outro"):
            for state, look in enumerate(["Normal", "Hover", "Pressed", "Disabled"]):
                save(film_button(theme, kind, state), "%s%s%s" % (name, kind, look))
    level_buttons()
    light_dot()
    for left in (True, False):
        for frame in range(2):
            clerk(left, frame)
            arrow(left, frame)
    screen_button("LevelSelectPlay", sym_play, art.GREEN, big=True)
    screen_button("LevelSelectBack", sym_back, art.ACCENT)
    screen_button("LevelSelectPrologue", sym_film(0), art.BLUE)
    screen_button("LevelSelectEpilogue", sym_film(1), art.PURPLE)
    screen_button("LevelSelectExpertEpilogue", sym_film(2), darker(GOLD, 0.15))


if __name__ == "__main__":
    main()
