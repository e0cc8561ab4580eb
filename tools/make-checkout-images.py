#!/usr/bin/env python3
"""Draws the checkout into data/images/Checkout:

  CheckoutStation<k>.png          the empty checkout spot of cart kind k (same size as the cart)
  CheckoutCart<k>[Ready].png      the cart of kind k, plain and ready (136 x 101/121/141/161/161)
  CheckoutGridSquare[Ready].png   one tray cell (20 x 20)
  CheckoutRingUp<State>.png       the ring-up button: Enabled, Disabled, Pressed (32 x 26)
  CheckoutPriceTag[Big].png       the price tag (64 x 28; big 96 x 44)
  CheckoutMultiplier<n>.png       the "x2" and "x3" signs (30 x 30)
  CheckoutFull<Colour|Mixed>.png  the FULL! badge of a one-colour or a mixed cart (104 x 44)
  CheckoutSparkle<Colour|Small><f>.png   the glints around a full cart, 4 frames (160 x 150)
  CheckoutRingUpDollar<Colour|Small><f>.png  the burst over the ring-up button, 3 frames (44 x 44)

Cart kinds hold the largest tray of their cell counts in the station states:
0: 3 x 2, 1: 4 x 3, 2: 5 x 4, 3: 5 x 5, 4: 6 x 5 cells of 20 px. The places
the game relies on, from a cart's top-left corner: the tray's bottom 17 px
above the cart's bottom, centred 2 px left of the cart's centre; the
ring-up button at (99, 9); the price tag centred at (63, 27), big at
(42, 30); the multiplier sign centred at (81, 30); the customer's hands on
the handle at y 12, 26 px either side of the centre. Deterministic. Usage:
    tools/make-checkout-images.py [data folder, default data]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cairo  # noqa: E402

import art  # noqa: E402
from art import lighter, darker, hex_color, mix  # noqa: E402

CELL = art.CELL
CART_W = 136
KINDS = [(3, 2), (4, 3), (5, 4), (5, 5), (6, 5)]  # largest tray per kind, columns x rows
TRAY_BOTTOM_GAP = 17
TOP_BAND = 44            # tray top of the kind's largest tray
BASKET_TOP = 32
HANDLE_Y = 12

STEEL = hex_color("#B9C7D6")
STEEL_DARK = hex_color("#7D8FA3")
INSIDE = hex_color("#8496AA")
GRIP = art.ACCENT
READY = hex_color("#3DB04B")
READY_LIGHT = hex_color("#D6F3C8")
MONEY_DARK = hex_color("#23803A")
GOLD = hex_color("#F2C12E")
CREAM = art.PANEL_CREAM
COLOURS = ["Blue", "Red", "Green", "Yellow", "Purple", "Wild"]


def cart_height(kind):
    return TOP_BAND + KINDS[kind][1] * CELL + TRAY_BOTTOM_GAP


def tray_rect(kind):
    columns, rows = KINDS[kind]
    w, h = columns * CELL, rows * CELL
    return CART_W / 2.0 - w / 2.0 - 2, cart_height(kind) - TRAY_BOTTOM_GAP - h, w, h


def basket_rect(kind):
    tx, ty, tw, th = tray_rect(kind)
    rim = 5 if tw >= 120 else 7
    bottom = cart_height(kind) - 12
    return tx - rim, BASKET_TOP, tw + 2 * rim, bottom - BASKET_TOP


def colour_of(name):
    return art.GOODS[name] if name in art.GOODS else GOLD


# --------------------------------------------------------------- cart ---

def handle(ctx, kind, ready):
    bx, by, bw, bh = basket_rect(kind)
    # Struts from the handle's ends down to the basket's top corners.
    for x0, x1 in ((12, bx + 5), (CART_W - 12, bx + bw - 5)):
        ctx.new_path()
        ctx.move_to(x0, HANDLE_Y + 2)
        ctx.line_to(x1, by + 4)
        ctx.set_source_rgb(*art.OUTLINE)
        ctx.set_line_width(6)
        ctx.stroke_preserve()
        ctx.set_source_rgb(*STEEL)
        ctx.set_line_width(3)
        ctx.stroke()
    # The bar, with the orange grip where the hands hold it.
    art.rounded_rect(ctx, 7, HANDLE_Y - 3, CART_W - 14, 7, 3.5)
    art.fill_path(ctx, STEEL)
    art.shade_path(ctx, 7, HANDLE_Y - 3, CART_W - 14, 7)
    art.outline_path(ctx, art.OUTLINE, 1.6)
    art.rounded_rect(ctx, 30, HANDLE_Y - 4, CART_W - 60, 9, 4.5)
    art.fill_path(ctx, READY if ready else GRIP)
    art.shade_path(ctx, 30, HANDLE_Y - 4, CART_W - 60, 9)
    art.outline_path(ctx, art.OUTLINE, 1.6)
    ctx.new_path()
    ctx.move_to(34, HANDLE_Y - 1.5)
    ctx.line_to(CART_W - 34, HANDLE_Y - 1.5)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.set_line_width(1.5)
    ctx.stroke()


def wheels(ctx, kind):
    bx, by, bw, bh = basket_rect(kind)
    h = cart_height(kind)
    art.rounded_rect(ctx, bx + 6, h - 12, bw - 12, 4, 2)
    art.fill_path(ctx, STEEL_DARK)
    art.outline_path(ctx, art.OUTLINE, 1.4)
    for x in (bx + 13, bx + bw - 13):
        art.disc(ctx, x, h - 5.5, 4.8, hex_color("#4A4A52"), line_width=1.6, shadow=False)
        art.circle_path(ctx, x, h - 5.5, 1.6)
        art.fill_path(ctx, STEEL, preserve=False)


def basket(ctx, kind, ready):
    bx, by, bw, bh = basket_rect(kind)
    tx, ty, tw, th = tray_rect(kind)
    body = READY if ready else STEEL
    art.drop_shadow(ctx, lambda c: art.rounded_rect(c, bx, by, bw, bh, 6), 2, 3)
    if ready:
        # A soft green glow around the ready basket.
        for grow, alpha in ((5, 0.18), (3, 0.3)):
            art.rounded_rect(ctx, bx - grow, by - grow, bw + 2 * grow, bh + 2 * grow, 6 + grow)
            ctx.set_source_rgba(*lighter(READY, 0.4), alpha)
            ctx.fill()
    art.rounded_rect(ctx, bx, by, bw, bh, 6)
    art.fill_path(ctx, body)
    art.shade_path(ctx, bx, by, bw, bh)
    art.outline_path(ctx, art.OUTLINE, art.LINE_WIDTH)
    # The inside of the basket, where the tray's cells lie.
    inner = darker(READY, 0.3) if ready else INSIDE
    art.rounded_rect(ctx, tx - 1.5, ty - 1.5, tw + 3, th + 3, 3)
    art.fill_path(ctx, inner)
    ctx.save()
    ctx.clip_preserve()
    ctx.set_source_rgba(1, 1, 1, 0.16)
    ctx.set_line_width(1)
    for x in range(int(tx) + 4, int(tx + tw), 6):
        ctx.move_to(x + 0.5, ty)
        ctx.line_to(x + 0.5, ty + th)
    ctx.stroke()
    ctx.restore()
    art.outline_path(ctx, darker(inner, 0.45), 1.4)
    # Wire slits on the wide top rim and the side rims.
    ctx.set_source_rgba(*darker(body, 0.28), 1)
    ctx.set_line_width(2)
    for x in range(int(bx) + 9, int(bx + bw) - 6, 8):
        ctx.move_to(x, by + 4)
        ctx.line_to(x, ty - 4)
    ctx.stroke()
    # The bright top edge of the basket.
    art.rounded_rect(ctx, bx - 2, by - 2, bw + 4, 6, 3)
    art.fill_path(ctx, lighter(body, 0.35))
    art.outline_path(ctx, art.OUTLINE, 1.6)
    # A bumper along the bottom.
    art.rounded_rect(ctx, bx - 1, by + bh - 5, bw + 2, 6, 3)
    art.fill_path(ctx, READY if ready else GRIP)
    art.shade_path(ctx, bx - 1, by + bh - 5, bw + 2, 6)
    art.outline_path(ctx, art.OUTLINE, 1.6)


def cart(kind, ready):
    surface, ctx = art.canvas(CART_W, cart_height(kind))
    wheels(ctx, kind)
    handle(ctx, kind, ready)
    basket(ctx, kind, ready)
    if ready:
        bx, by, bw, bh = basket_rect(kind)
        art.sparkle(ctx, bx + 6, by + 2, 5)
        art.sparkle(ctx, bx + bw - 4, by + bh - 10, 4)
    return surface


# ------------------------------------------------------------ station ---

def station(kind):
    """The empty checkout spot: a floor mat where the cart stops and a lane
    light on its pole, in the cart's footprint."""
    h = cart_height(kind)
    surface, ctx = art.canvas(CART_W, h)
    bx, by, bw, bh = basket_rect(kind)
    mat_x, mat_y, mat_w, mat_h = bx - 6, by + 8, bw + 12, h - by - 10
    art.drop_shadow(ctx, lambda c: art.rounded_rect(c, mat_x, mat_y, mat_w, mat_h, 12), 1.5, 2.5)
    art.rounded_rect(ctx, mat_x, mat_y, mat_w, mat_h, 12)
    art.fill_path(ctx, CREAM)
    art.shade_path(ctx, mat_x, mat_y, mat_w, mat_h, 0.6)
    art.outline_path(ctx, art.OUTLINE, 1.6)
    # The mat's rubber border.
    art.rounded_rect(ctx, mat_x + 3, mat_y + 3, mat_w - 6, mat_h - 6, 9)
    ctx.set_source_rgba(*lighter(STEEL_DARK, 0.3), 1)
    ctx.set_line_width(2.5)
    ctx.stroke()
    # A dashed outline where the cart's basket will stand.
    ctx.save()
    art.rounded_rect(ctx, bx + 2, by + 14, bw - 4, bh - 18, 6)
    ctx.set_dash([6, 4])
    ctx.set_source_rgba(*GRIP, 0.9)
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.restore()
    # A little cart sign in the middle.
    cx, cy = bx + bw / 2.0, by + 14 + (bh - 18) / 2.0
    s = min(1.0, (bh - 18) / 60.0)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    ctx.set_source_rgba(*GRIP, 0.85)
    ctx.set_line_width(3)
    ctx.move_to(-20, -12)
    ctx.line_to(-14, -12)
    ctx.line_to(-9, 6)
    ctx.line_to(13, 6)
    ctx.line_to(17, -7)
    ctx.line_to(-12, -7)
    ctx.stroke()
    for x in (-6, 10):
        art.circle_path(ctx, x, 12, 3)
    ctx.fill()
    ctx.restore()
    # The lane light: a pole at the right with a green lamp (where the
    # ring-up button will be).
    px = 115
    art.rounded_rect(ctx, px - 2.5, 22, 5, h - 30, 2.5)
    art.fill_path(ctx, STEEL)
    art.outline_path(ctx, art.OUTLINE, 1.4)
    art.rounded_rect(ctx, px - 8, h - 12, 16, 6, 3)
    art.fill_path(ctx, STEEL_DARK)
    art.outline_path(ctx, art.OUTLINE, 1.4)
    glow = cairo.RadialGradient(px, 18, 2, px, 18, 16)
    glow.add_color_stop_rgba(0, *lighter(READY, 0.5), 0.7)
    glow.add_color_stop_rgba(1, *lighter(READY, 0.5), 0.0)
    ctx.set_source(glow)
    ctx.paint()
    art.disc(ctx, px, 18, 8, lighter(READY, 0.1), line_width=1.6)
    art.sparkle(ctx, px - 3, 15, 3.5)
    return surface


# --------------------------------------------------------------- tray ---

def grid_square(ready):
    surface, ctx = art.canvas(CELL, CELL)
    face = READY_LIGHT if ready else hex_color("#EFE6D6")
    edge = READY if ready else hex_color("#C9B99E")
    ctx.rectangle(0, 0, CELL, CELL)
    art.fill_path(ctx, darker(face, 0.12), preserve=False)
    art.rounded_rect(ctx, 1.5, 1.5, CELL - 3, CELL - 3, 3)
    art.fill_path(ctx, face)
    ctx.save()
    ctx.clip_preserve()
    shadow = cairo.LinearGradient(0, 0, 0, 7)
    shadow.add_color_stop_rgba(0, 0, 0, 0, 0.16)
    shadow.add_color_stop_rgba(1, 0, 0, 0, 0)
    ctx.set_source(shadow)
    ctx.paint()
    ctx.restore()
    art.outline_path(ctx, edge, 1.2)
    if ready:
        art.sparkle(ctx, 14, 6, 3, alpha=0.9)
    return surface


# ------------------------------------------------------ ring-up button --

def ring_up(state):
    surface, ctx = art.canvas(32, 26)
    dy = 2 if state == "Pressed" else 0
    face = {"Enabled": READY, "Pressed": darker(READY, 0.15), "Disabled": hex_color("#A9B0B8")}[state]
    # The key's base, then the key on it.
    art.rounded_rect(ctx, 2, 6, 28, 19, 6)
    art.fill_path(ctx, darker(face, 0.4))
    art.outline_path(ctx, art.OUTLINE, 1.6)
    art.panel(ctx, 3, 2 + dy, 26, 18, face, radius=6, line_width=1.6, shadow=False,
              strength=0.6 if state == "Pressed" else 1.0)
    ink = art.WHITE if state != "Disabled" else lighter(face, 0.5)
    art.text(ctx, "$", 16, 16 + dy, 15, ink, outline=darker(face, 0.45), outline_width=2.5)
    if state == "Enabled":
        art.sparkle(ctx, 8, 6, 3)
    return surface


# ---------------------------------------------------------- price tag --

def tag_path(ctx, w, h, notch):
    ctx.new_path()
    ctx.move_to(notch + 1, 1)
    ctx.line_to(w - 5, 1)
    ctx.arc(w - 5, 5, 4, -math.pi / 2, 0)
    ctx.arc(w - 5, h - 5, 4, 0, math.pi / 2)
    ctx.line_to(notch + 1, h - 1)
    ctx.line_to(1, h / 2.0)
    ctx.close_path()


def price_tag(big):
    w, h, notch = (96, 44, 12) if big else (64, 28, 9)
    surface, ctx = art.canvas(w, h)
    art.drop_shadow(ctx, lambda c: tag_path(c, w - 1, h - 2, notch), 1.0, 1.5)
    tag_path(ctx, w - 1, h - 2, notch)
    art.fill_path(ctx, CREAM if not big else lighter(GOLD, 0.55))
    art.shade_path(ctx, 0, 0, w, h, 0.6)
    art.outline_path(ctx, art.OUTLINE, 1.6)
    # The eyelet with its string running up.
    hx, hy = notch / 2.0 + 2.5, (h - 2) / 2.0
    art.circle_path(ctx, hx, hy, 2.2 if not big else 3)
    art.fill_path(ctx, art.WHITE)
    art.outline_path(ctx, darker(CREAM, 0.5), 1.2)
    # A thin inner border keeps the digits framed.
    ctx.new_path()
    art.rounded_rect(ctx, notch + 2, 3.5, w - notch - 8, h - 9, 3)
    ctx.set_source_rgba(*MONEY_DARK, 0.35)
    ctx.set_line_width(1)
    ctx.stroke()
    return surface


# ------------------------------------------------------ multiplier ---

def multiplier(n):
    """A small sticker: centred at (81, 30) it sits on the big tag's pointed
    right end and leaves a two-digit price readable."""
    surface, ctx = art.canvas(30, 30)
    color = GOLD if n == 2 else hex_color("#E0413A")
    art.drop_shadow(ctx, lambda c: art.star_path(c, 15, 15, 13.5, 10.5, points=12), 1, 1.5)
    art.star_path(ctx, 15, 15, 13.5, 10.5, points=12)
    art.fill_path(ctx, color)
    art.shade_path(ctx, 1, 1, 28, 28)
    art.outline_path(ctx, art.OUTLINE, 1.5)
    art.text(ctx, "x%d" % n, 15, 19.5, 12, art.WHITE, outline=art.OUTLINE, outline_width=2.5)
    return surface


# ---------------------------------------------------------- full badge --

def rainbow_fill(ctx, x, y, w, h):
    """Fills the current path (kept) with upright rainbow bands."""
    bands = cairo.LinearGradient(x, y, x + w, y)
    n = len(art.RAINBOW)
    for i, c in enumerate(art.RAINBOW):
        bands.add_color_stop_rgb(i / float(n), *lighter(c, 0.1))
        bands.add_color_stop_rgb((i + 1) / float(n), *lighter(c, 0.1))
    ctx.set_source(bands)
    ctx.fill_preserve()


def full_badge(name):
    w, h = 104, 44
    surface, ctx = art.canvas(w, h)
    color = art.GOODS.get(name, art.ACCENT)

    def ribbon(c):
        c.new_path()
        c.move_to(4, 8)
        c.line_to(w - 4, 8)
        c.line_to(w - 10, 22)
        c.line_to(w - 4, 36)
        c.line_to(4, 36)
        c.line_to(10, 22)
        c.close_path()

    art.drop_shadow(ctx, ribbon, 1.5, 2)
    ribbon(ctx)
    if name == "Wild":
        art.fill_path(ctx, art.WHITE)
        rainbow_fill(ctx, 4, 8, w - 8, 28)
    else:
        art.fill_path(ctx, color)
    art.shade_path(ctx, 4, 8, w - 8, 28)
    art.outline_path(ctx, art.OUTLINE, art.LINE_WIDTH)
    ink = art.WHITE
    art.text(ctx, "FULL!", w / 2.0, 30.5, 20, ink, outline=art.OUTLINE, outline_width=3)
    for x, y, r in ((10, 8, 5), (w - 12, 36, 4.5), (w - 20, 6, 3.5)):
        art.sparkle(ctx, x, y, r)
    return surface


# -------------------------------------------------------------- sparkle --

SPARKLE_W, SPARKLE_H = 160, 150


def sparkle_frame(name, frame):
    """Glints on an oval around the cart; each frame lights them at a new phase."""
    surface, ctx = art.canvas(SPARKLE_W, SPARKLE_H)
    small = name == "Small"
    count = 10 if small else 16
    cx, cy = SPARKLE_W / 2.0, SPARKLE_H / 2.0
    for i in range(count):
        a = 2 * math.pi * (i + 0.37 * (i % 3)) / count
        rx, ry = (70, 64) if i % 2 == 0 else (60, 52)
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        phase = (frame + i) % 4
        size = (2.5, 5.0, 7.5, 4.0)[phase] * (0.75 if small else 1.0)
        if small:
            color = lighter(GOLD, 0.55) if i % 2 else GOLD
        elif name == "Wild":
            color = lighter(art.RAINBOW[i % len(art.RAINBOW)], 0.25)
        else:
            color = lighter(art.GOODS[name], 0.3)
        glow = cairo.RadialGradient(x, y, 0, x, y, size * 1.4)
        glow.add_color_stop_rgba(0, *color, 0.55)
        glow.add_color_stop_rgba(1, *color, 0.0)
        ctx.set_source(glow)
        ctx.paint()
        art.sparkle(ctx, x, y, size + 1.2, darker(color, 0.35), alpha=0.9)
        art.sparkle(ctx, x, y, size, color, alpha=1.0)
        art.sparkle(ctx, x, y, size * 0.45, art.WHITE, alpha=1.0)
    return surface


# ------------------------------------------------------- ring-up dollar --

def ring_up_dollar(name, frame):
    surface, ctx = art.canvas(44, 44)
    small = name == "Small"
    color = GOLD if small else art.GOODS[name]
    r_out = (18, 20, 19)[frame]
    spin = frame * math.pi / 10
    if not small:
        art.star_path(ctx, 22, 22, r_out, r_out - 6, points=10, angle=spin)
        if name == "Wild":
            art.fill_path(ctx, art.WHITE)
            rainbow_fill(ctx, 2, 2, 40, 40)
        else:
            art.fill_path(ctx, color)
        art.shade_path(ctx, 2, 2, 40, 40)
        art.outline_path(ctx, art.OUTLINE, 1.6)
    coin = GOLD if not small else lighter(GOLD, 0.1)
    art.disc(ctx, 22, 22, 11 if not small else 13, coin, line_width=1.6, shadow=small)
    art.text(ctx, "$", 22, 27.5 if not small else 28, 15 if not small else 17, MONEY_DARK)
    if frame == 1:
        art.sparkle(ctx, 31, 12, 5)
    return surface


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    out = os.path.join(data, "images", "Checkout")

    def save(surface, name):
        art.save(surface, os.path.join(out, name + ".png"))

    for kind in range(len(KINDS)):
        save(station(kind), "CheckoutStation%d" % kind)
        save(cart(kind, False), "CheckoutCart%d" % kind)
        save(cart(kind, True), "CheckoutCart%dReady" % kind)
    save(grid_square(False), "CheckoutGridSquare")
    save(grid_square(True), "CheckoutGridSquareReady")
    for state in ("Enabled", "Disabled", "Pressed"):
        save(ring_up(state), "CheckoutRingUp" + state)
    save(price_tag(False), "CheckoutPriceTag")
    save(price_tag(True), "CheckoutPriceTagBig")
    for n in (2, 3):
        save(multiplier(n), "CheckoutMultiplier%d" % n)
    for name in COLOURS + ["Mixed"]:
        save(full_badge(name), "CheckoutFull" + name)
    for name in COLOURS + ["Small"]:
        for frame in range(4):
            save(sparkle_frame(name, frame), "CheckoutSparkle%s%d" % (name, frame))
        for frame in range(3):
            save(ring_up_dollar(name, frame), "CheckoutRingUpDollar%s%d" % (name, frame))


if __name__ == "__main__":
    main()
