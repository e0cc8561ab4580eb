#!/usr/bin/env python3
"""Draws the store's adverts into data/images/Ads:

  AdSign.png                 the advert rail on the wall (70 x 96): a brass rail
                             with two hooks and an empty dashed frame below it
  AdPlacard<n>.png           the adverts that hang on it (66 x 80), at (2, 13)
  BannerAdSign.png           the roll-up banner stand (78 x 128): top bar, an
                             empty dashed frame, the base cassette
  BannerAdPlacard<n>.png     the banners that hang on it (74 x 103), at (2, 13)
  AdIcon.png, AdStarburst.png              the advert flying to its rail
  BannerAdIcon.png, BannerAdStarburst.png  the banner flying to its stand
  GoodieLabelAdBar.png, GoodieLabelBannerAdBar.png
                             the name plates of their goodie boxes (69 x 18),
                             drawn like the other goodie labels

Deterministic. Usage:
    tools/make-ad-images.py [data folder, default data]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art  # noqa: E402
from art import darker, hex_color, lighter  # noqa: E402

BRASS = hex_color("#D4A017")
PINK = hex_color("#E86AA8")
SKY = hex_color("#5BC0EB")
TEAL = hex_color("#2A9D8F")

AD_SIGN_W, AD_SIGN_H = 70, 96
AD_W, AD_H = 66, 80
BANNER_SIGN_W, BANNER_SIGN_H = 78, 128
BANNER_W, BANNER_H = 74, 103
PLACE = (2, 13)


def out(data, name):
    return os.path.join(data, "images", "Ads", name + ".png")


def fit_text(ctx, string, x, y, size, width, colour, outline=None, outline_width=2.5):
    """Centred text, shrunk until it fits width."""
    while art.text_size(ctx, string, size).x_advance > width and size > 6.0:
        size -= 0.5
    art.text(ctx, string, x, y, size, colour, outline=outline, outline_width=outline_width)


def dashed_frame(ctx, x, y, w, h):
    """Where a placard will hang: a faint dashed outline."""
    ctx.save()
    art.rounded_rect(ctx, x + 1, y + 1, w - 2, h - 2, 4)
    ctx.set_source_rgba(1, 1, 1, 0.22)
    ctx.fill_preserve()
    ctx.set_dash([4.0, 3.0])
    ctx.set_line_width(1.5)
    ctx.set_source_rgba(*art.OUTLINE, 0.45)
    ctx.stroke()
    ctx.restore()


# ------------------------------------------------------------- signs --

def ad_sign():
    surface, ctx = art.canvas(AD_SIGN_W, AD_SIGN_H)
    dashed_frame(ctx, PLACE[0], PLACE[1] + 2, AD_W, AD_H - 2)
    # the strings from the rail to the placard's corners
    ctx.set_source_rgba(*art.OUTLINE, 0.8)
    ctx.set_line_width(1.2)
    for x in (12, AD_SIGN_W - 12):
        ctx.move_to(x, 8)
        ctx.line_to(x, 16)
    ctx.stroke()
    # the brass rail with its end knobs
    art.panel(ctx, 4, 3, AD_SIGN_W - 8, 6, BRASS, radius=3, line_width=1.5)
    for x in (4, AD_SIGN_W - 4):
        art.disc(ctx, x, 6, 3.5, lighter(BRASS, 0.2), line_width=1.2, shadow=False)
    for x in (12, AD_SIGN_W - 12):
        art.disc(ctx, x, 16, 1.8, BRASS, line_width=1.0, shadow=False)
    return surface


def banner_sign():
    surface, ctx = art.canvas(BANNER_SIGN_W, BANNER_SIGN_H)
    base_y = PLACE[1] + BANNER_H
    # the pole behind the banner
    ctx.rectangle(BANNER_SIGN_W / 2 - 1.5, 6, 3, base_y - 6)
    art.fill_path(ctx, lighter(art.TEXT, 0.55))
    art.outline_path(ctx, width=1.0)
    dashed_frame(ctx, PLACE[0], PLACE[1], BANNER_W, BANNER_H)
    # the top bar
    art.panel(ctx, 1, 6, BANNER_SIGN_W - 2, 7, lighter(art.TEXT, 0.7), radius=3, line_width=1.5)
    # the base cassette with its feet
    art.panel(ctx, 2, base_y, BANNER_SIGN_W - 4, 9, lighter(art.TEXT, 0.6), radius=3, line_width=1.5)
    for x in (8, BANNER_SIGN_W - 16):
        art.rounded_rect(ctx, x, base_y + 8, 8, 4, 2)
        art.fill_path(ctx, lighter(art.TEXT, 0.3))
        art.outline_path(ctx, width=1.0)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.set_line_width(1.0)
    ctx.move_to(6, base_y + 3)
    ctx.line_to(BANNER_SIGN_W - 6, base_y + 3)
    ctx.stroke()
    return surface


# ---------------------------------------------------------- placards --

def placard_card(ctx, w, h, colour):
    art.panel(ctx, 1, 1, w - 3, h - 4, colour, radius=5, line_width=1.6)
    art.rounded_rect(ctx, 5, 5, w - 11, h - 12, 3)
    ctx.set_source_rgba(1, 1, 1, 0.28)
    ctx.set_line_width(1.5)
    ctx.stroke()


def price_tag(ctx, cx, cy, s, colour):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(-0.35)
    ctx.new_path()
    ctx.move_to(-s, -s * 0.55)
    ctx.line_to(s * 0.55, -s * 0.55)
    ctx.line_to(s, 0)
    ctx.line_to(s * 0.55, s * 0.55)
    ctx.line_to(-s, s * 0.55)
    ctx.close_path()
    art.fill_path(ctx, colour)
    art.shade_path(ctx, -s, -s * 0.55, 2 * s, 1.1 * s)
    art.outline_path(ctx, width=1.5)
    art.circle_path(ctx, s * 0.5, 0, s * 0.14)
    art.fill_path(ctx, art.WHITE)
    art.outline_path(ctx, width=1.0)
    art.text(ctx, "%", -s * 0.2, s * 0.25, s * 0.7, art.WHITE, outline=art.OUTLINE, outline_width=1.5)
    ctx.restore()


def sale_placard():
    surface, ctx = art.canvas(AD_W, AD_H)
    placard_card(ctx, AD_W, AD_H, art.RED)
    fit_text(ctx, "SALE!", AD_W / 2, 24, 15, AD_W - 12, art.WHITE, darker(art.RED, 0.5))
    price_tag(ctx, AD_W / 2, 46, 15, art.YELLOW)
    fit_text(ctx, "TODAY", AD_W / 2, 70, 9, AD_W - 14, art.PANEL_CREAM, darker(art.RED, 0.5), 2.0)
    return surface


def new_placard():
    surface, ctx = art.canvas(AD_W, AD_H)
    placard_card(ctx, AD_W, AD_H, art.BLUE)
    art.star_path(ctx, AD_W / 2, 38, 22, 11, points=8, angle=0.2)
    art.fill_path(ctx, art.YELLOW)
    art.outline_path(ctx, width=1.5)
    fit_text(ctx, "NEW!", AD_W / 2, 43, 13, 34, art.RED, art.WHITE, 2.5)
    fit_text(ctx, "IN STORE", AD_W / 2, 71, 9, AD_W - 14, art.WHITE, darker(art.BLUE, 0.5), 2.0)
    art.sparkle(ctx, 13, 16, 4, art.WHITE)
    art.sparkle(ctx, AD_W - 14, 58, 3.5, art.WHITE)
    return surface


def two_for_one_placard():
    surface, ctx = art.canvas(AD_W, AD_H)
    placard_card(ctx, AD_W, AD_H, art.GREEN)
    fit_text(ctx, "2 FOR 1", AD_W / 2, 22, 13, AD_W - 12, art.WHITE, darker(art.GREEN, 0.5))
    # two little goods side by side
    for k, colour in enumerate((art.PURPLE, art.YELLOW)):
        x = AD_W / 2 - 21 + k * 22
        art.panel(ctx, x, 32, 20, 20, colour, radius=4, line_width=1.5, shadow=False)
    fit_text(ctx, "THIS WEEK", AD_W / 2, 70, 9, AD_W - 14, art.PANEL_CREAM, darker(art.GREEN, 0.5), 2.0)
    return surface


def love_placard():
    surface, ctx = art.canvas(AD_W, AD_H)
    placard_card(ctx, AD_W, AD_H, PINK)
    fit_text(ctx, "WE", AD_W / 2, 20, 11, AD_W - 12, art.WHITE, darker(PINK, 0.5))
    art.heart_path(ctx, AD_W / 2, 39, 15)
    art.fill_path(ctx, art.RED)
    art.outline_path(ctx, width=1.5)
    art.sparkle(ctx, AD_W / 2 - 6, 34, 3, art.WHITE)
    fit_text(ctx, "SHOPPERS", AD_W / 2, 70, 9, AD_W - 14, art.WHITE, darker(PINK, 0.5), 2.0)
    return surface


def banner_card(ctx, top, bottom):
    """A tall banner: two colour bands and a soft sheen."""
    art.panel(ctx, 1, 1, BANNER_W - 3, BANNER_H - 4, top, radius=4, line_width=1.6, shadow=False)
    ctx.save()
    art.rounded_rect(ctx, 1, 1, BANNER_W - 3, BANNER_H - 4, 4)
    ctx.clip()
    ctx.rectangle(0, BANNER_H * 0.62, BANNER_W, BANNER_H)
    art.fill_path(ctx, bottom, preserve=False)
    ctx.restore()
    art.rounded_rect(ctx, 1, 1, BANNER_W - 3, BANNER_H - 4, 4)
    art.outline_path(ctx, width=1.6)


def big_sale_banner():
    surface, ctx = art.canvas(BANNER_W, BANNER_H)
    banner_card(ctx, art.RED, art.YELLOW)
    fit_text(ctx, "BIG", BANNER_W / 2, 24, 16, BANNER_W - 12, art.WHITE, darker(art.RED, 0.5))
    fit_text(ctx, "SALE", BANNER_W / 2, 46, 18, BANNER_W - 12, art.WHITE, darker(art.RED, 0.5))
    art.star_path(ctx, BANNER_W / 2, 80, 20, 12, points=12, angle=0.1)
    art.fill_path(ctx, art.WHITE)
    art.outline_path(ctx, width=1.5)
    fit_text(ctx, "50%", BANNER_W / 2, 84, 11, 26, art.RED)
    return surface


def opening_banner():
    surface, ctx = art.canvas(BANNER_W, BANNER_H)
    banner_card(ctx, SKY, art.PURPLE)
    for k, (x, colour) in enumerate(((20, art.RED), (37, art.YELLOW), (54, art.GREEN))):
        y = 22 - (k % 2) * 5
        ctx.move_to(x, y + 10)
        ctx.curve_to(x - 3, y + 16, x + 3, y + 20, x, y + 26)
        art.outline_path(ctx, width=1.0)
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(1.0, 1.2)
        art.disc(ctx, 0, 0, 8, colour, line_width=1.4, shadow=False)
        ctx.restore()
    fit_text(ctx, "GRAND", BANNER_W / 2, 64, 14, BANNER_W - 12, art.WHITE, darker(SKY, 0.55))
    fit_text(ctx, "OPENING", BANNER_W / 2, 84, 12, BANNER_W - 10, art.YELLOW, darker(art.PURPLE, 0.5))
    return surface


def deals_banner():
    surface, ctx = art.canvas(BANNER_W, BANNER_H)
    banner_card(ctx, TEAL, art.ACCENT)
    fit_text(ctx, "HOT", BANNER_W / 2, 26, 17, BANNER_W - 12, art.YELLOW, darker(TEAL, 0.55))
    fit_text(ctx, "DEALS", BANNER_W / 2, 48, 16, BANNER_W - 12, art.WHITE, darker(TEAL, 0.55))
    # a shopping bag
    art.panel(ctx, BANNER_W / 2 - 13, 70, 26, 22, art.PANEL_CREAM, radius=3, line_width=1.5, shadow=False)
    ctx.arc(BANNER_W / 2, 71, 7, math.pi, 2 * math.pi)
    art.outline_path(ctx, width=1.8)
    art.heart_path(ctx, BANNER_W / 2, 80, 6)
    art.fill_path(ctx, art.RED, preserve=False)
    return surface


# ----------------------------------------------------- flying icons --

def megaphone(ctx, cx, cy, s, colour):
    """A megaphone pointing right, with sound waves."""
    ctx.new_path()
    ctx.move_to(cx - s * 0.6, cy - s * 0.18)
    ctx.line_to(cx + s * 0.35, cy - s * 0.55)
    ctx.line_to(cx + s * 0.35, cy + s * 0.55)
    ctx.line_to(cx - s * 0.6, cy + s * 0.18)
    ctx.close_path()
    art.fill_path(ctx, colour)
    art.shade_path(ctx, cx - s * 0.6, cy - s * 0.55, s * 0.95, s * 1.1)
    art.outline_path(ctx, width=1.6)
    art.rounded_rect(ctx, cx - s * 0.78, cy - s * 0.2, s * 0.22, s * 0.4, 2)
    art.fill_path(ctx, art.WHITE)
    art.outline_path(ctx, width=1.4)
    ctx.set_line_width(1.8)
    ctx.set_source_rgb(*art.OUTLINE)
    for k in range(2):
        r = s * (0.55 + 0.22 * k)
        ctx.new_sub_path()
        ctx.arc(cx + s * 0.15, cy, r, -0.55, 0.55)
    ctx.stroke()


def starburst(size, colour, points):
    surface, ctx = art.canvas(size, size)
    c = size / 2
    art.star_path(ctx, c, c, c - 1.5, c * 0.58, points=points, angle=0.0)
    art.fill_path(ctx, colour)
    art.outline_path(ctx, lighter(colour, 0.5), 1.5)
    art.star_path(ctx, c, c, c * 0.72, c * 0.42, points=points, angle=math.pi / points)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.fill()
    return surface


def ad_icon():
    surface, ctx = art.canvas(36, 30)
    megaphone(ctx, 16, 15, 20, art.RED)
    return surface


def banner_icon():
    surface, ctx = art.canvas(44, 32)
    # a small banner on a stick with a fluttering end
    ctx.rectangle(4, 3, 3, 27)
    art.fill_path(ctx, lighter(art.TEXT, 0.55))
    art.outline_path(ctx, width=1.2)
    ctx.new_path()
    ctx.move_to(7, 4)
    ctx.curve_to(18, 1, 28, 8, 41, 4)
    ctx.line_to(36, 12)
    ctx.line_to(41, 20)
    ctx.curve_to(28, 24, 18, 17, 7, 20)
    ctx.close_path()
    art.fill_path(ctx, art.PURPLE)
    art.shade_path(ctx, 7, 1, 34, 23)
    art.outline_path(ctx, width=1.5)
    art.star_path(ctx, 20, 12, 5, 2.3)
    art.fill_path(ctx, art.YELLOW)
    art.outline_path(ctx, width=1.0)
    return surface


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    art.save(ad_sign(), out(data, "AdSign"))
    art.save(banner_sign(), out(data, "BannerAdSign"))
    for k, draw in enumerate((sale_placard, new_placard, two_for_one_placard, love_placard)):
        art.save(draw(), out(data, "AdPlacard%d" % k))
    for k, draw in enumerate((big_sale_banner, opening_banner, deals_banner)):
        art.save(draw(), out(data, "BannerAdPlacard%d" % k))
    art.save(ad_icon(), out(data, "AdIcon"))
    art.save(starburst(52, art.YELLOW, 12), out(data, "AdStarburst"))
    art.save(banner_icon(), out(data, "BannerAdIcon"))
    art.save(starburst(64, art.ACCENT, 14), out(data, "BannerAdStarburst"))
    art.save(art.goodie_label("ADVERT", art.RED), out(data, "GoodieLabelAdBar"))
    art.save(art.goodie_label("BANNER AD", art.PURPLE), out(data, "GoodieLabelBannerAdBar"))


if __name__ == "__main__":
    main()
