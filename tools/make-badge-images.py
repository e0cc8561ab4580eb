#!/usr/bin/env python3
"""Draws the merit badge board and its award show into data/images/MeritBadge:

  board        the cream board with its title, the two section headings and
               an empty slot (a grey medallion with a question mark) for
               every badge not yet earned; two pairs of twinkling stars
  badges       twenty medallions: twelve gold ones with the goodie emblem
               (the goodie icons drawn for the endless break room), eight
               blue ones with the face of a customer type; a name plate for each
  award show   the spotlight, the starburst, the two "qualify" banners, the
               badge names in large letters and two twinkling star clusters

Every word comes from data/text.xml (keys "meritbadge.*"), set in DejaVu.
Deterministic. Usage:
    tools/make-badge-images.py [data folder, default data]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cairo  # noqa: E402

import art  # noqa: E402
from art import characters  # noqa: E402
from art import lighter, darker  # noqa: E402

BADGES = ["Ad", "BeltStopper", "BiggerCart", "Rondo", "Gift", "BiggerStorage", "SuperAd", "SuperSweets",
          "SuperWrapper", "Sweets", "TripleGift", "WrappingPaper", "BusinessMen", "Ceo", "Kids", "Seniors",
          "SoccerMoms", "SuburbanDads", "Teens", "UpperCrust"]
# The goodie whose icon each goodie badge wears.
GOODIE_ICONS = {"Ad": "AdBar", "BeltStopper": "BeltStopper", "BiggerCart": "CustomerStation", "Rondo": "Returns",
                "Gift": "GiftBox", "BiggerStorage": "StorageStation", "SuperAd": "BannerAdBar",
                "SuperSweets": "SuperSweets", "SuperWrapper": "CartWrapper", "Sweets": "Sweets",
                "TripleGift": "TripleGiftBox", "WrappingPaper": "WrappingPaper"}
GOLD = art.hex_color("#D4AF37")
RIBBON_BLUE = art.hex_color("#3A7BD5")
GREY = art.hex_color("#B9B2A6")

BADGE_SIZE = 64
LABEL_W, LABEL_H = 116, 22
# Board geometry, shared with data/MeritBadge.xml: top-left of each badge.
GOODIE_COLUMNS, GOODIE_X0, GOODIE_Y0 = 6, 58, 104
CUSTOMER_COLUMNS, CUSTOMER_X0, CUSTOMER_Y0 = 4, 178, 330
COLUMN_W, ROW_H = 120, 100

OUT = "data"


def out(name):
    return os.path.join(OUT, "images", "MeritBadge", name + ".png")


def save(surface, name):
    art.save(surface, out(name))


def badge_origin(i):
    if i < 12:
        return GOODIE_X0 + (i % GOODIE_COLUMNS) * COLUMN_W, GOODIE_Y0 + (i // GOODIE_COLUMNS) * ROW_H
    j = i - 12
    return CUSTOMER_X0 + (j % CUSTOMER_COLUMNS) * COLUMN_W, CUSTOMER_Y0 + (j // CUSTOMER_COLUMNS) * ROW_H


def label_origin(i):
    x, y = badge_origin(i)
    return x + BADGE_SIZE // 2 - LABEL_W // 2, y + BADGE_SIZE + 4


# ------------------------------------------------------------- faces --

# The customer type each shopper badge shows.
BADGE_CUSTOMER = {"BusinessMen": "SalaryMan", "Ceo": "CEO", "Kids": "BrattyKid", "Seniors": "ImpatientOldLady",
                  "SoccerMoms": "SoccerMom1", "SuburbanDads": "OverweightDad", "Teens": "TeenGirl",
                  "UpperCrust": "SocietyLady"}


def face(ctx, cx, cy, r, kind):
    """The beaming head of the badge's customer type, as the floor draws it,
    its face of radius about r centred on (cx, cy)."""
    name = BADGE_CUSTOMER[kind]
    look = characters.CUSTOMER_LOOKS[name]
    s = r / look.head_r * 1.05
    characters.customer(ctx, name, cx - characters.CUSTOMER_CX * s, cy + 1 - look.head_y * s, s, 8, hands=False)


# ----------------------------------------------------------- badges --

def medallion(ctx, cx, cy, r, rim, centre):
    """A round medal with a notched rim and two ribbon tails."""
    for side in (-1, 1):
        ctx.move_to(cx + side * r * 0.25, cy + r * 0.5)
        ctx.line_to(cx + side * r * 0.75, cy + r * 1.0)
        ctx.line_to(cx + side * r * 0.45, cy + r * 0.95)
        ctx.line_to(cx + side * r * 0.35, cy + r * 1.1)
        ctx.line_to(cx - side * r * 0.1, cy + r * 0.55)
        ctx.close_path()
        art.fill_path(ctx, darker(rim, 0.1) if centre != GREY else GREY)
        art.outline_path(ctx, art.OUTLINE, 1.2)
    art.star_path(ctx, cx, cy, r * 0.86, r * 0.78, points=18)
    art.fill_path(ctx, rim)
    art.outline_path(ctx, art.OUTLINE, 1.6)
    art.disc(ctx, cx, cy, r * 0.64, centre, line_width=1.4, shadow=False)


def badge_image(name):
    s = BADGE_SIZE
    surface, ctx = art.canvas(s, s)
    c = s / 2
    if name in GOODIE_ICONS:
        medallion(ctx, c, c - 3, 28, GOLD, art.PANEL_CREAM)
        icon = cairo.ImageSurface.create_from_png(
            os.path.join(OUT, "images", "Endless", "Icon." + GOODIE_ICONS[name] + ".png"))
        ctx.save()
        scale = 30.0 / icon.get_width()
        ctx.translate(c - 15, c - 18)
        ctx.scale(scale, scale)
        ctx.set_source_surface(icon, 0, 0)
        ctx.paint()
        ctx.restore()
    else:
        medallion(ctx, c, c - 3, 28, lighter(RIBBON_BLUE, 0.15), art.hex_color("#DDEFFB"))
        ctx.save()
        art.circle_path(ctx, c, c - 3, 17.5)
        ctx.clip()
        face(ctx, c, c - 3, 11, name)
        ctx.restore()
    art.sparkle(ctx, c - 14, c - 17, 4, art.WHITE, 0.8)
    save(surface, "MeritBadge" + name)


def empty_slot(ctx, x, y):
    c = BADGE_SIZE / 2
    medallion(ctx, x + c, y + c - 3, 28, lighter(GREY, 0.3), GREY)
    art.text(ctx, "?", x + c, y + c + 5, 22, art.WHITE, outline=darker(GREY, 0.3))


def label_image(name, caption):
    surface, ctx = art.canvas(LABEL_W, LABEL_H)
    customer = name not in GOODIE_ICONS
    art.panel(ctx, 2, 2, LABEL_W - 4, LABEL_H - 5, RIBBON_BLUE if customer else GOLD, radius=8, line_width=1.4,
              shadow=False)
    size = 11
    while art.text_size(ctx, caption, size).x_advance > LABEL_W - 14 and size > 7:
        size -= 0.5
    art.text(ctx, caption, LABEL_W / 2, LABEL_H / 2 + size * 0.35, size, art.WHITE, outline=art.OUTLINE,
             outline_width=2)
    save(surface, "MeritBadgeLabel" + name)


def name_image(name, caption):
    surface, ctx = art.canvas(440, 64)
    size = 40
    while art.text_size(ctx, caption, size).x_advance > 420 and size > 20:
        size -= 1
    art.text(ctx, caption, 220, 46, size, GOLD, outline=art.OUTLINE, outline_width=5)
    save(surface, "MeritBadgeText" + name + "Img")


# ------------------------------------------------------------ board --

def stars(name, w, h, points, seed_offset):
    surface, ctx = art.canvas(w, h)
    for k, (x, y, r) in enumerate(points):
        if (k + seed_offset) % 2 == 0:
            art.star_path(ctx, x, y, r, r * 0.45)
            art.fill_path(ctx, art.YELLOW)
            art.outline_path(ctx, art.OUTLINE, 1.2)
        else:
            art.sparkle(ctx, x, y, r, (1.0, 0.97, 0.7), 0.95)
    save(surface, name)


def board(t):
    surface, ctx = art.canvas(800, 600)
    art.panel(ctx, 24, 14, 752, 572, art.PANEL_CREAM, radius=22)
    art.vertical_gradient(ctx, 36, 26, 728, 52, lighter(GOLD, 0.35), (1, 1, 1, 0))
    art.text(ctx, t["meritbadge.Title"], 400, 66, 34, GOLD, outline=art.OUTLINE, outline_width=5)
    for label, y, color in ((t["meritbadge.GoodieBadges"], 96, darker(GOLD, 0.25)),
                            (t["meritbadge.CustomerBadges"], 322, RIBBON_BLUE)):
        width = art.text_size(ctx, label, 16).x_advance
        for side in (-1, 1):
            ctx.move_to(400 + side * (width / 2 + 12), y - 5)
            ctx.line_to(400 + side * (width / 2 + 160), y - 5)
        art.outline_path(ctx, color, 2)
        art.text(ctx, label, 400, y, 16, color)
    for i in range(len(BADGES)):
        empty_slot(ctx, *badge_origin(i))
    save(surface, "MeritBadgeBoard")
    star_points = [(18, 30, 11), (42, 14, 7), (50, 40, 9), (70, 22, 6)]
    stars("MeritBadgeStarsA", 84, 54, star_points, 0)
    stars("MeritBadgeStarsB", 84, 54, star_points, 1)


# ------------------------------------------------------------ award --

def award(t):
    surface, ctx = art.canvas(420, 600)
    g = cairo.LinearGradient(0, 0, 0, 600)
    g.add_color_stop_rgba(0, 1.0, 0.98, 0.85, 0.15)
    g.add_color_stop_rgba(1, 1.0, 0.95, 0.75, 0.75)
    ctx.move_to(170, 0)
    ctx.line_to(250, 0)
    ctx.line_to(410, 520)
    ctx.curve_to(330, 610, 90, 610, 10, 520)
    ctx.close_path()
    ctx.set_source(g)
    ctx.fill()
    save(surface, "MeritBadgeSpotlight")

    surface, ctx = art.canvas(360, 360)
    rays = 20
    for k in range(rays):
        a0 = 2 * math.pi * k / rays
        a1 = a0 + math.pi / rays
        ctx.move_to(180, 180)
        ctx.arc(180, 180, 178, a0, a1)
        ctx.close_path()
        ctx.set_source_rgba(1.0, 0.84 if k % 2 else 0.9, 0.35, 0.75)
        ctx.fill()
    r = cairo.RadialGradient(180, 180, 10, 180, 180, 120)
    r.add_color_stop_rgba(0, 1, 1, 0.9, 0.95)
    r.add_color_stop_rgba(1, 1, 1, 0.9, 0)
    ctx.set_source(r)
    ctx.paint()
    save(surface, "MeritBadgeStarburst")

    for key, name, color in (("meritbadge.GoodieQualify", "MeritBadgeGoodieQualify", GOLD),
                             ("meritbadge.CustomerQualify", "MeritBadgeCustomerQualify", RIBBON_BLUE)):
        surface, ctx = art.canvas(520, 56)
        art.panel(ctx, 6, 4, 508, 46, color, radius=22)
        art.text(ctx, t[key], 260, 36, 24, art.WHITE, outline=art.OUTLINE, outline_width=4)
        save(surface, name)

    cluster = [(40, 60, 14), (90, 30, 9), (30, 150, 10), (80, 230, 12), (470, 50, 12), (420, 110, 8),
               (480, 190, 14), (430, 260, 9), (150, 20, 7), (360, 24, 9)]
    stars("MeritBadgeAwardStarsA", 520, 290, cluster, 0)
    stars("MeritBadgeAwardStarsB", 520, 290, cluster, 1)


def main():
    global OUT
    if len(sys.argv) > 1:
        OUT = sys.argv[1]
    t = art.text_table(OUT)
    board(t)
    for name in BADGES:
        badge_image(name)
        label_image(name, t["meritbadge." + name])
        name_image(name, t["meritbadge." + name])
    award(t)


if __name__ == "__main__":
    main()
