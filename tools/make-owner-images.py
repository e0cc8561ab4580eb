#!/usr/bin/env python3
"""Draws the store owner's portrait, the big goal signs, the confetti and the
customer line into data/images/Owner:

  BoffoBackground{Normal,Expert,Danger,Angry}.png  the portrait's frame (112 x 110)
  BoffoFace{Normal,Expert}<k>.png   the owner's faces over it: 0 resting, 1 grin,
      2 thumbs up, 3 angry, 4 worried, 5 delighted, 6 stern
  BoffoBubble.png                   the speech bubble (160 x 130), text centred at (77, 79)
  BoffoJumpingOut<k>.png            the owner out of his frame, fuming (150 x 168)
  BoffoDummyXMeter.png              the empty mistake plate shown while he is out
  GameNotification{FewCustomers,Goal,ExpertGoal}.png  the big signs (420 x 140), their
      words from data/text.xml ("gametext.GameNotification<sign>")
  Confetti<k>.png                   a falling sheet of confetti (320 x 220)
  ConfettiStar{Yellow,Pink,Blue}<k>.png  a twinkling star (48 x 48)
  CustomerSilhouette<k>.png         waiting customers (26 x 56)
  WaitingStandSign.png              the stand, its number plate centred at (19, 20)

Deterministic (fixed seeds). Usage:
    tools/make-owner-images.py [data folder, default data]
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cairo  # noqa: E402

import art  # noqa: E402
from art import characters  # noqa: E402
from art import lighter, darker  # noqa: E402

GOLD = art.hex_color("#D4AF37")
SKY = art.hex_color("#5BC0EB")
PINK = art.hex_color("#E86AA8")
W, H = 112, 110


def out(data, name):
    return os.path.join(data, "images", "Owner", name + ".png")


# ------------------------------------------------------------ portrait --

def background(kind):
    surface, ctx = art.canvas(W, H)
    colors = {"normal": (art.PANEL_CREAM, SKY), "expert": (art.hex_color("#FFF1C2"), GOLD),
              "danger": (art.hex_color("#FFE2C8"), art.ACCENT), "angry": (art.hex_color("#FFD2CC"), art.RED)}
    inner, rim = colors[kind]
    art.panel(ctx, 3, 3, W - 8, H - 8, rim, radius=14)
    art.rounded_rect(ctx, 10, 10, W - 22, H - 22, 10)
    art.fill_path(ctx, inner, preserve=False)
    ctx.save()
    art.rounded_rect(ctx, 10, 10, W - 22, H - 22, 10)
    ctx.clip()
    if kind == "expert":
        for (x, y) in ((22, 24), (88, 30), (30, 80), (84, 84), (56, 18)):
            art.star_path(ctx, x, y, 6, 2.6)
            art.fill_path(ctx, lighter(GOLD, 0.3), preserve=False)
    elif kind == "danger":
        art.stripes(ctx, 10, 10, W - 22, H - 22, 16, 7, (0.95, 0.55, 0.16, 0.25))
    elif kind == "angry":
        for k in range(10):
            a = k * math.pi / 5
            ctx.move_to(56, 56)
            ctx.line_to(56 + 90 * math.cos(a), 56 + 90 * math.sin(a))
            ctx.line_to(56 + 90 * math.cos(a + 0.3), 56 + 90 * math.sin(a + 0.3))
            ctx.close_path()
        ctx.set_source_rgba(0.88, 0.25, 0.23, 0.22)
        ctx.fill()
    else:
        art.stripes(ctx, 10, 10, W - 22, H - 22, 14, 6, (1, 1, 1, 0.35))
    ctx.restore()
    art.rounded_rect(ctx, 10, 10, W - 22, H - 22, 10)
    art.outline_path(ctx, darker(rim, 0.3), 1.5)
    return surface


# The portrait's moods in the shared owner's terms.
FACE_MOODS = ["rest", "grin", "thumbs", "angry", "worried", "delighted", "stern"]
OWNER_MOOD = {"rest": "happy", "angry": "fuming"}


def thumb(ctx, x, y, s):
    """His right fist with the thumb up, raised beside his face."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    art.rounded_rect(ctx, -20, -2, 42, 34, 11)
    art.fill_path(ctx, characters.OWNER_SKIN, preserve=True)
    art.outline_path(ctx, art.OUTLINE, 2.0 / s ** 0.5)
    art.rounded_rect(ctx, -14, -38, 16, 40, 8)
    art.fill_path(ctx, characters.OWNER_SKIN, preserve=True)
    art.outline_path(ctx, art.OUTLINE, 2.0 / s ** 0.5)
    ctx.rectangle(-24, 30, 50, 16)
    art.fill_path(ctx, characters.OWNER_SUIT, preserve=True)
    art.outline_path(ctx, art.OUTLINE, 2.0 / s ** 0.5)
    ctx.restore()


def face(mood, expert):
    """The owner in his portrait frame: the same man as everywhere, at a
    third of the level intro's size; his bow tie turns gold on an expert day."""
    surface, ctx = art.canvas(W, H)
    ctx.rectangle(10, 10, W - 22, H - 22)
    ctx.clip()
    s = 0.32
    characters.owner(ctx, 56, 52, s, OWNER_MOOD.get(mood, mood), tie=GOLD if expert else characters.OWNER_TIE)
    if mood == "thumbs":
        thumb(ctx, 84, 78, s)
    if mood == "angry":
        for side in (-1, 1):
            for k in range(3):
                art.circle_path(ctx, 56 + side * (32 + 4 * k), 26 - 6 * k, 3 + k)
                art.fill_path(ctx, (1, 1, 1, 0.85), preserve=False)
    return surface


def bubble():
    surface, ctx = art.canvas(160, 130)

    def path(c):
        c.new_path()
        c.save()
        c.translate(80, 76)
        c.scale(74, 44)
        c.arc(0, 0, 1, 0, 2 * math.pi)
        c.restore()
        c.new_sub_path()
        c.move_to(26, 96)
        c.line_to(12, 126)
        c.line_to(48, 110)
        c.close_path()
    art.drop_shadow(ctx, path)
    path(ctx)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    art.fill_path(ctx, art.WHITE, preserve=True)
    art.outline_path(ctx, art.OUTLINE, 2.0)
    # hide the seam between tail and body
    ctx.save()
    ctx.translate(80, 76)
    ctx.scale(72.5, 42.5)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    art.fill_path(ctx, art.WHITE, preserve=False)
    return surface


def jumping_out(k):
    surface, ctx = art.canvas(150, 168)
    # puffs of steam behind him
    for j in range(4):
        a = k * 0.7 + j * 1.6
        art.circle_path(ctx, 75 + 50 * math.cos(a), 50 + 26 * math.sin(a), 10 + 3 * ((j + k) % 2))
        art.fill_path(ctx, (1, 1, 1, 0.8), preserve=True)
        art.outline_path(ctx, (0.6, 0.6, 0.6, 0.6), 1.0)
    ctx.save()
    ctx.translate(75, 70 - (4 if k % 2 else 0))
    ctx.rotate((-0.08, 0.06, -0.04, 0.08)[k])
    characters.owner_figure(ctx, 0, 0, 0.36, "fuming", arms="up", flip=bool(k % 2))
    ctx.restore()
    return surface


def dummy_x_meter():
    surface, ctx = art.canvas(64, 28)
    art.panel(ctx, 2, 2, 58, 22, art.PANEL_CREAM, radius=8)
    for j in range(3):
        x = 14 + j * 17
        for s in (-1, 1):
            ctx.move_to(x - 5, 13 - 5 * s)
            ctx.line_to(x + 5, 13 + 5 * s)
        art.outline_path(ctx, (0.6, 0.55, 0.5, 0.55), 3.0)
    return surface


# ------------------------------------------------------------ signs --

def notification(caption, color, stars):
    surface, ctx = art.canvas(420, 140)
    art.panel(ctx, 14, 22, 392, 96, color, radius=30)
    art.rounded_rect(ctx, 24, 32, 372, 76, 22)
    art.outline_path(ctx, (1, 1, 1, 0.7), 2.5)
    for j in range(stars):
        for s in (-1, 1):
            cx = 210 + s * (168 - j * 2)
            art.star_path(ctx, cx, 22 + j * 48, 16, 7)
            art.fill_path(ctx, art.YELLOW, preserve=True)
            art.outline_path(ctx, art.OUTLINE, 1.6)
    size = 40
    while art.text_size(ctx, caption, size).x_advance > 300:
        size -= 1
    art.text(ctx, caption, 210, 86, size, art.WHITE, outline=darker(color, 0.45), outline_width=6)
    return surface


# ------------------------------------------------------------ confetti --

PIECE_COLORS = [art.BLUE, art.RED, art.GREEN, art.YELLOW, art.PURPLE, PINK, SKY, art.ACCENT]


def confetti_frames(count):
    rng = random.Random(2409)
    pieces = [(rng.uniform(10, 310), rng.uniform(8, 210), rng.uniform(0, math.pi), rng.uniform(-1.2, 1.2),
               rng.choice(PIECE_COLORS), rng.uniform(5, 9), rng.random() < 0.3) for _ in range(90)]
    frames = []
    for k in range(count):
        surface, ctx = art.canvas(320, 220)
        for (x, y, angle, spin, color, size, round_) in pieces:
            ctx.save()
            ctx.translate(x + 3 * math.sin(k * 1.3 + angle), y + k * 2)
            a = angle + spin * k
            ctx.rotate(a)
            flip = abs(math.cos(a * 1.7)) * 0.8 + 0.2
            ctx.scale(1.0, flip)
            if round_:
                art.circle_path(ctx, 0, 0, size * 0.45)
            else:
                ctx.rectangle(-size / 2, -size / 4, size, size / 2)
            art.fill_path(ctx, color, preserve=True)
            art.outline_path(ctx, darker(color, 0.3), 0.8)
            ctx.restore()
        frames.append(surface)
    return frames


STAR_COLORS = {"Yellow": art.YELLOW, "Pink": PINK, "Blue": SKY}
STAR_FRAMES = 6


def star_frame(color, k):
    surface, ctx = art.canvas(48, 48)
    grow = (0.8, 1.0, 1.1, 1.0, 0.85, 0.6)[k]
    ctx.save()
    ctx.translate(24, 24)
    ctx.rotate(k * 0.18)
    art.star_path(ctx, 0, 0, 18 * grow, 8 * grow)
    art.fill_path(ctx, color, preserve=True)
    art.shade_path(ctx, -18, -18, 36, 36)
    art.outline_path(ctx, darker(color, 0.45), 1.8)
    ctx.restore()
    if k in (1, 2, 3):
        art.sparkle(ctx, 34 - k, 12 + k, 6 + 2 * (k % 2))
    art.sparkle(ctx, 19, 19, 3.5 * grow)
    return surface


# ------------------------------------------------------------ line --

def silhouette(k):
    surface, ctx = art.canvas(26, 56)
    tone = [art.hex_color(c) for c in ("#6C5B7B", "#557A95", "#7B6D8D", "#5D6D7E", "#80607A")][k]
    fill = tone + (0.78,)
    art.circle_path(ctx, 13, 11, 7)
    art.fill_path(ctx, fill, preserve=False)
    if k in (1, 4):  # hair in a bun / ponytail
        art.circle_path(ctx, 13 + (5 if k == 4 else 0), 4, 4)
        art.fill_path(ctx, fill, preserve=False)
    if k == 2:  # a hat
        art.rounded_rect(ctx, 4, 3, 18, 4, 2)
        art.fill_path(ctx, fill, preserve=False)
    ctx.move_to(4, 54)
    ctx.curve_to(3, 30, 6, 20, 13, 20)
    ctx.curve_to(20, 20, 23, 30, 22, 54)
    ctx.close_path()
    art.fill_path(ctx, fill, preserve=False)
    if k in (0, 3):  # a bag
        art.rounded_rect(ctx, 17 if k == 0 else 1, 32, 8, 9, 2)
        art.fill_path(ctx, lighter(tone, 0.2) + (0.8,), preserve=False)
    return surface


def stand_sign():
    surface, ctx = art.canvas(38, 62)
    art.rounded_rect(ctx, 16, 30, 6, 26, 2)
    art.fill_path(ctx, art.hex_color("#9A9A9A"), preserve=True)
    art.outline_path(ctx, art.OUTLINE, 1.4)
    art.rounded_rect(ctx, 8, 54, 22, 6, 3)
    art.fill_path(ctx, art.hex_color("#7A7A7A"), preserve=True)
    art.outline_path(ctx, art.OUTLINE, 1.4)
    art.disc(ctx, 19, 20, 16, art.ACCENT)
    art.circle_path(ctx, 19, 20, 12.5)
    art.outline_path(ctx, (1, 1, 1, 0.6), 1.2)
    return surface


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    for kind, name in (("normal", "Normal"), ("expert", "Expert"), ("danger", "Danger"), ("angry", "Angry")):
        art.save(background(kind), out(data, "BoffoBackground" + name))
    for expert, name in ((False, "Normal"), (True, "Expert")):
        for k, mood in enumerate(FACE_MOODS):
            art.save(face(mood, expert), out(data, "BoffoFace%s%d" % (name, k)))
    art.save(bubble(), out(data, "BoffoBubble"))
    for k in range(4):
        art.save(jumping_out(k), out(data, "BoffoJumpingOut%d" % k))
    art.save(dummy_x_meter(), out(data, "BoffoDummyXMeter"))
    # A sign calls a goal what the plaque and the result screens call it.
    words = art.text_table(data)
    for sign, color, stars in (("FewCustomers", art.ACCENT, 0), ("Goal", art.GREEN, 1),
                               ("ExpertGoal", art.PURPLE, 2)):
        art.save(notification(words["gametext.GameNotification" + sign], color, stars),
                 out(data, "GameNotification" + sign))
    for k, surface in enumerate(confetti_frames(4)):
        art.save(surface, out(data, "Confetti%d" % k))
    for name, color in STAR_COLORS.items():
        for k in range(STAR_FRAMES):
            art.save(star_frame(color, k), out(data, "ConfettiStar%s%d" % (name, k)))
    for k in range(5):
        art.save(silhouette(k), out(data, "CustomerSilhouette%d" % k))
    art.save(stand_sign(), out(data, "WaitingStandSign"))


if __name__ == "__main__":
    main()
