#!/usr/bin/env python3
"""Draws the store decorations of each department into data/images/Decorations
and lists them as the image list "DecorationImages" in the department's group
(data/<Dept>-resources.xml). A level layout's "Decoration" element of type n
shows image n - 1; every department has the same six kinds, in its own theme:

  1  <Dept>Decoration1.png   64 x 104  a tall potted plant
  2  <Dept>Decoration2.png  104 x  96  a display rack with the department's goods
  3  <Dept>Decoration3.png   60 x  92  a standing sign with the department's emblem
  4  <Dept>Decoration4.png   the department's own piece: a dress form (Fashion),
                             a teddy bear with balloons (Toys), a floor lamp
                             (Housewares), a watering can on a crate (Garden),
                             velvet-rope posts (Luxury); sizes in SPECIAL_SIZE
  5  <Dept>Decoration5.png  132 x  46  a small round mat
  6  <Dept>Decoration6.png   60 x  66  a stack of shopping baskets

Each stands on its lower edge, with a soft shadow there. Deterministic. Usage:
    tools/make-decoration-images.py [data folder, default data]
"""

import importlib.util
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art  # noqa: E402
from art import lighter, darker, mix  # noqa: E402


def _game_images():
    """The play screen's drawing tool: its shelf goods and emblem icons keep
    the decorations in step with the wall shelves."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-game-images.py")
    spec = importlib.util.spec_from_file_location("make_game_images", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


GAME = _game_images()
LEAF = art.hex_color("#3E9A4E")
WOOD = art.hex_color("#C08A55")
GOLD = art.hex_color("#D4AF37")
SPECIAL_SIZE = {"Fashion": (60, 108), "Toys": (80, 104), "Housewares": (52, 108), "Garden": (76, 76),
                "Luxury": (100, 72)}


def floor_shadow(ctx, cx, base, rx, ry=None):
    ctx.save()
    ctx.translate(cx, base - (ry or rx * 0.22))
    ctx.scale(1.0, (ry or rx * 0.22) / rx)
    art.circle_path(ctx, 0, 0, rx)
    ctx.restore()
    ctx.set_source_rgba(0, 0, 0, 0.16)
    ctx.fill()


def pot_colour(t):
    return {"Fashion": t.main, "Toys": t.second, "Housewares": t.main, "Garden": t.second,
            "Luxury": GOLD}[t.name]


def leaf(ctx, x, y, angle, length, width, colour):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.move_to(0, 0)
    ctx.curve_to(width, -length * 0.3, width * 0.6, -length * 0.8, 0, -length)
    ctx.curve_to(-width * 0.6, -length * 0.8, -width, -length * 0.3, 0, 0)
    ctx.close_path()
    ctx.restore()
    art.fill_path(ctx, colour)
    ctx.save()
    ctx.clip_preserve()
    ctx.set_source_rgba(1, 1, 1, 0.18)
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.rectangle(-width, -length, width, length)
    ctx.fill()
    ctx.restore()
    art.outline_path(ctx, art.OUTLINE, 1.5)


def plant(t):
    w, h = 64, 104
    surface, ctx = art.canvas(w, h)
    cx, base = w / 2, h - 2
    floor_shadow(ctx, cx, base, 24)
    green = LEAF if t.name != "Garden" else darker(t.main, 0.05)
    for k in range(9):
        a = (k - 4) * 0.3
        length = 58 - abs(k - 4) * 5
        leaf(ctx, cx + (k - 4) * 1.5, base - 34, a, length, 9, lighter(green, 0.12 * (k % 2)))
    pot = pot_colour(t)
    ctx.move_to(cx - 18, base - 38)
    ctx.line_to(cx + 18, base - 38)
    ctx.line_to(cx + 13, base - 2)
    ctx.line_to(cx - 13, base - 2)
    ctx.close_path()
    art.fill_path(ctx, pot)
    art.shade_path(ctx, cx - 18, base - 38, 36, 36)
    art.outline_path(ctx, art.OUTLINE)
    art.rounded_rect(ctx, cx - 21, base - 42, 42, 8, 3)
    art.fill_path(ctx, darker(pot, 0.12))
    art.shade_path(ctx, cx - 21, base - 42, 42, 8)
    art.outline_path(ctx, art.OUTLINE)
    GAME.motif(ctx, t, cx, base - 20, 5)
    art.fill_path(ctx, art.PANEL_CREAM, preserve=False)
    return surface


def rack(t):
    w, h = 104, 96
    surface, ctx = art.canvas(w, h)
    base = h - 2
    floor_shadow(ctx, w / 2, base, 48, 6)
    frame = lighter(t.trim, 0.1) if t.name != "Luxury" else GOLD
    # Back panel, posts and shelves.
    art.panel(ctx, 6, 6, w - 12, base - 12, lighter(t.main, 0.6), radius=6, strength=0.6)
    for px in (4, w - 12):
        art.panel(ctx, px, 4, 8, base - 4, frame, radius=3, shadow=False)
    goods = GAME.SHELF_GOODS[t.name]
    for row, board_y in enumerate((40, 74)):
        x = 16 + row * 6
        k = row * 3 + 1
        while x < w - 32:
            kind, colour = goods[k % len(goods)]
            x += GAME.ITEMS[kind](ctx, x, board_y, art.hex_color(colour)) + 5
            k += 1
        GAME.shelf_board(ctx, 8, board_y, w - 16, t)
    art.rounded_rect(ctx, 2, 0, w - 4, 9, 4)
    art.fill_path(ctx, frame)
    art.shade_path(ctx, 2, 0, w - 4, 9)
    art.outline_path(ctx, art.OUTLINE)
    art.rounded_rect(ctx, 8, base - 8, w - 16, 8, 3)
    art.fill_path(ctx, darker(frame, 0.1))
    art.outline_path(ctx, art.OUTLINE)
    return surface


def sign(t):
    w, h = 60, 92
    surface, ctx = art.canvas(w, h)
    cx, base = w / 2, h - 2
    floor_shadow(ctx, cx, base, 22, 5)
    # Easel legs, then the board.
    ctx.set_line_width(4)
    ctx.set_source_rgb(*art.OUTLINE)
    for dx in (-16, 16):
        ctx.move_to(cx + dx * 0.4, 40)
        ctx.line_to(cx + dx, base - 2)
    ctx.stroke()
    ctx.set_line_width(2)
    ctx.set_source_rgb(*(GOLD if t.name == "Luxury" else WOOD))
    for dx in (-16, 16):
        ctx.move_to(cx + dx * 0.4, 40)
        ctx.line_to(cx + dx, base - 2)
    ctx.stroke()
    art.panel(ctx, 6, 6, w - 12, 58, t.second if t.name != "Fashion" else t.main, radius=8)
    art.panel(ctx, 11, 11, w - 22, 48, art.PANEL_CREAM, radius=6, shadow=False, strength=0.5)
    icon = {"Fashion": GAME.icon_dress, "Toys": GAME.icon_teddy, "Housewares": GAME.icon_teapot,
            "Garden": GAME.icon_flower, "Luxury": GAME.icon_diamond}[t.name]
    icon(ctx, t, cx, 34, 15)
    art.star_path(ctx, w - 12, 8, 7, 3)
    art.fill_path(ctx, art.ACCENT)
    art.outline_path(ctx, art.OUTLINE, 1.2)
    return surface


def dress_form(t, w, h):
    surface, ctx = art.canvas(w, h)
    cx, base = w / 2, h - 2
    floor_shadow(ctx, cx, base, 22, 5)
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.set_line_width(3)
    ctx.move_to(cx, base - 4)
    ctx.line_to(cx, base - 44)
    ctx.stroke()
    for dx in (-16, 16):
        ctx.move_to(cx, base - 10)
        ctx.line_to(cx + dx, base - 2)
    ctx.stroke()
    ctx.move_to(cx - 14, base - 96)
    ctx.curve_to(cx - 26, base - 84, cx - 12, base - 66, cx - 24, base - 44)
    ctx.line_to(cx + 24, base - 44)
    ctx.curve_to(cx + 12, base - 66, cx + 26, base - 84, cx + 14, base - 96)
    ctx.close_path()
    art.fill_path(ctx, art.PANEL_CREAM)
    art.shade_path(ctx, cx - 26, base - 96, 52, 52)
    art.outline_path(ctx, art.OUTLINE)
    # A sash and a flower pin in the department's pink.
    ctx.move_to(cx - 16, base - 84)
    ctx.line_to(cx + 20, base - 60)
    ctx.set_source_rgb(*t.main)
    ctx.set_line_width(6)
    ctx.stroke()
    art.disc(ctx, cx - 8, base - 78, 5, t.main, line_width=1.5, shadow=False)
    art.rounded_rect(ctx, cx - 5, base - 103, 10, 8, 3)
    art.fill_path(ctx, t.trim)
    art.outline_path(ctx, art.OUTLINE, 1.5)
    return surface


def teddy(t, w, h):
    surface, ctx = art.canvas(w, h)
    cx, base = 30, h - 2
    floor_shadow(ctx, cx + 4, base, 28, 5)
    # Balloons on strings behind the bear.
    for bx, by, colour in ((54, 16, art.RED), (64, 30, art.BLUE), (46, 34, art.YELLOW)):
        ctx.set_source_rgb(*art.OUTLINE)
        ctx.set_line_width(1.2)
        ctx.move_to(bx, by + 12)
        ctx.curve_to(bx - 4, by + 30, bx + 4, by + 44, cx + 14, base - 40)
        ctx.stroke()
        ctx.save()
        ctx.translate(bx, by)
        ctx.scale(1.0, 1.2)
        art.circle_path(ctx, 0, 0, 10)
        ctx.restore()
        art.fill_path(ctx, colour)
        art.shade_path(ctx, bx - 10, by - 12, 20, 24)
        art.outline_path(ctx, art.OUTLINE, 1.5)
    brown = art.hex_color("#C88A4E")
    muzzle = art.hex_color("#F1D3A8")
    art.disc(ctx, cx, base - 22, 20, brown)                 # body
    for fx in (-14, 14):
        art.disc(ctx, cx + fx, base - 7, 8, brown, shadow=False)
        art.disc(ctx, cx + fx, base - 7, 4, muzzle, line_width=1.0, shadow=False)
    for ex in (-13, 13):
        art.disc(ctx, cx + ex, base - 66, 7, brown, shadow=False)
    art.disc(ctx, cx, base - 52, 16, brown)                 # head
    art.disc(ctx, cx, base - 46, 7, muzzle, line_width=1.2, shadow=False)
    ctx.set_source_rgb(*art.OUTLINE)
    for ex in (-6, 6):
        art.circle_path(ctx, cx + ex, base - 56, 2)
    art.circle_path(ctx, cx, base - 48, 2.2)
    ctx.fill()
    # A bow in the sunny second colour.
    for dx in (-1, 1):
        ctx.move_to(cx, base - 36)
        ctx.line_to(cx + dx * 10, base - 41)
        ctx.line_to(cx + dx * 10, base - 31)
        ctx.close_path()
        art.fill_path(ctx, t.second)
        art.outline_path(ctx, art.OUTLINE, 1.2)
    art.disc(ctx, cx, base - 36, 3, t.second, line_width=1.2, shadow=False)
    return surface


def lamp(t, w, h):
    surface, ctx = art.canvas(w, h)
    cx, base = w / 2, h - 2
    floor_shadow(ctx, cx, base, 20, 5)
    # Warm glow under the shade.
    glow = __import__("cairo").RadialGradient(cx, 40, 2, cx, 40, 26)
    glow.add_color_stop_rgba(0, 1, 0.95, 0.7, 0.55)
    glow.add_color_stop_rgba(1, 1, 0.95, 0.7, 0.0)
    ctx.set_source(glow)
    ctx.paint()
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.set_line_width(4)
    ctx.move_to(cx, 36)
    ctx.line_to(cx, base - 6)
    ctx.stroke()
    ctx.set_source_rgb(*lighter(t.trim, 0.3))
    ctx.set_line_width(2)
    ctx.move_to(cx, 36)
    ctx.line_to(cx, base - 6)
    ctx.stroke()
    ctx.save()
    ctx.translate(cx, base - 5)
    ctx.scale(1.0, 0.35)
    art.circle_path(ctx, 0, 0, 16)
    ctx.restore()
    art.fill_path(ctx, t.trim)
    art.outline_path(ctx, art.OUTLINE)
    ctx.move_to(cx - 12, 6)
    ctx.line_to(cx + 12, 6)
    ctx.line_to(cx + 23, 38)
    ctx.line_to(cx - 23, 38)
    ctx.close_path()
    art.fill_path(ctx, t.second)
    art.shade_path(ctx, cx - 23, 6, 46, 32)
    art.outline_path(ctx, art.OUTLINE)
    art.stripes(ctx, cx - 23, 30, 46, 4, 8, 4, (*t.main, 0.8), vertical=False)
    return surface


def watering_can(t, w, h):
    surface, ctx = art.canvas(w, h)
    base = h - 2
    floor_shadow(ctx, w / 2, base, 34, 5)
    # A wooden crate with a seed packet, the can on top.
    art.panel(ctx, 6, base - 34, w - 12, 32, WOOD, radius=3)
    for y in (base - 24, base - 13):
        ctx.move_to(8, y)
        ctx.line_to(w - 8, y)
    ctx.set_source_rgba(*art.OUTLINE, 0.6)
    ctx.set_line_width(1.2)
    ctx.stroke()
    art.panel(ctx, w - 30, base - 46, 16, 20, art.PANEL_CREAM, radius=2, line_width=1.5, shadow=False)
    GAME.icon_flower(ctx, t, w - 22, base - 38, 6)
    can = t.main
    ctx.move_to(16, base - 64)
    ctx.line_to(4, base - 58)
    ctx.line_to(6, base - 54)
    ctx.line_to(18, base - 50)
    ctx.close_path()
    art.fill_path(ctx, can)
    art.outline_path(ctx, art.OUTLINE, 1.5)
    art.panel(ctx, 16, base - 66, 30, 30, can, radius=6, shadow=False)
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.set_line_width(3)
    ctx.arc(40, base - 60, 10, -math.pi * 0.5, math.pi * 0.4)
    ctx.stroke()
    ctx.set_source_rgba(*art.PANEL_CREAM, 0.9)
    ctx.set_line_width(2)
    ctx.move_to(20, base - 52)
    ctx.line_to(42, base - 52)
    ctx.stroke()
    return surface


def velvet_rope(t, w, h):
    surface, ctx = art.canvas(w, h)
    base = h - 2
    posts = (12, w - 12)
    for px in posts:
        floor_shadow(ctx, px, base, 12, 4)
    rope = art.hex_color("#B0283F")
    ctx.move_to(posts[0], 20)
    ctx.curve_to(posts[0] + 20, 50, posts[1] - 20, 50, posts[1], 20)
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.set_line_width(7)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*rope)
    ctx.set_line_width(4)
    ctx.stroke()
    for px in posts:
        art.panel(ctx, px - 4, 16, 8, base - 20, GOLD, radius=3, shadow=False)
        ctx.save()
        ctx.translate(px, base - 4)
        ctx.scale(1.0, 0.4)
        art.circle_path(ctx, 0, 0, 11)
        ctx.restore()
        art.fill_path(ctx, GOLD)
        art.outline_path(ctx, art.OUTLINE)
        art.disc(ctx, px, 12, 6, GOLD, shadow=False)
        art.sparkle(ctx, px - 2, 10, 3.5)
    return surface


def special(t):
    w, h = SPECIAL_SIZE[t.name]
    draw = {"Fashion": dress_form, "Toys": teddy, "Housewares": lamp, "Garden": watering_can,
            "Luxury": velvet_rope}[t.name]
    return draw(t, w, h)


def mat(t):
    w, h = 132, 46
    surface, ctx = art.canvas(w, h)
    cx, cy = w / 2, h / 2
    for rx, colour in ((62, t.second if t.name != "Fashion" else t.main), (54, lighter(t.main, 0.55)),
                       (40, lighter(t.main, 0.7))):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(1.0, (h / 2 - 3) / 62.0)
        art.circle_path(ctx, 0, 0, rx)
        ctx.restore()
        art.fill_path(ctx, colour)
        art.outline_path(ctx, mix(t.main, art.OUTLINE, 0.5), 1.5)
    for k in range(6):
        a = k * math.pi / 3
        GAME.motif(ctx, t, cx + math.cos(a) * 30, cy + math.sin(a) * 8, 4)
    GAME.motif(ctx, t, cx, cy, 6)
    ctx.set_source_rgba(*t.main, 0.55)
    ctx.fill()
    return surface


def baskets(t):
    w, h = 60, 66
    surface, ctx = art.canvas(w, h)
    base = h - 2
    floor_shadow(ctx, w / 2, base, 26, 5)
    colour = t.main if t.name != "Luxury" else lighter(t.main, 0.15)
    for k in range(3):
        y = base - 18 - k * 9
        ctx.move_to(6, y - 10)
        ctx.line_to(w - 6, y - 10)
        ctx.line_to(w - 10, y + 16)
        ctx.line_to(10, y + 16)
        ctx.close_path()
        art.fill_path(ctx, lighter(colour, 0.08 * k))
        art.shade_path(ctx, 6, y - 10, w - 12, 26)
        art.outline_path(ctx, art.OUTLINE)
    # Holes of the top basket and its handle.
    top = base - 36
    for hx in range(14, w - 14, 8):
        art.rounded_rect(ctx, hx, top - 2, 4, 9, 2)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.set_line_width(3)
    ctx.arc(w / 2, top - 4, 18, math.pi * 1.08, math.pi * 1.92)
    ctx.stroke()
    ctx.set_source_rgb(*art.PANEL_CREAM)
    ctx.set_line_width(1.5)
    ctx.arc(w / 2, top - 4, 18, math.pi * 1.08, math.pi * 1.92)
    ctx.stroke()
    return surface


KINDS = [plant, rack, sign, special, mat, baskets]

BLOCK_START = "  <!-- Decorations (tools/make-decoration-images.py)"


def resources_block(dept):
    text = BLOCK_START + ": the level layout's Decoration type n shows image n - 1. -->\n"
    text += '  <imagelist name="DecorationImages">\n'
    for k in range(len(KINDS)):
        text += '    <image src="%sDecoration%d"/>\n' % (dept, k + 1)
    text += "  </imagelist>\n"
    return text


def write_resources(data, dept):
    """Replaces the block in the department's group where it stands, else adds it at the end."""
    path = os.path.join(data, "%s-resources.xml" % dept)
    with open(path, encoding="utf-8") as f:
        content = f.read()
    start = content.find(BLOCK_START)
    if start >= 0:
        end = content.find("  </imagelist>\n", start) + len("  </imagelist>\n")
        content = content[:start] + resources_block(dept) + content[end:]
    else:
        closing = "</%s>" % dept
        content = content.replace(closing, resources_block(dept) + closing)
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    folder = os.path.join(data, "images", "Decorations")
    for t in art.THEMES:
        for k, draw in enumerate(KINDS):
            art.save(draw(t), os.path.join(folder, "%sDecoration%d.png" % (t.name, k + 1)))
        write_resources(data, t.name)


if __name__ == "__main__":
    main()
