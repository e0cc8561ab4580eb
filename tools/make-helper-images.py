#!/usr/bin/env python3
"""Draws Rondo, the little basket-bot who rides the belt and helps fill carts,
into data/images/Helper. He is a piece of goods one cell wide that squeezes
himself to one, two or three cells, so every picture is exactly his cells:

  RondoTall<n>.png    standing tall over three cells (20 x 60): 0 idle, 1 blink
  RondoSquat<n>.png   squeezed into two cells (20 x 40): 0 idle, 1 blink
  RondoBall<n>.png    curled up in one cell (20 x 20): 0 idle, 1 blink
  RondoIntro<n>.png   his hello on the belt (20 x 60): hop, bleep and a wave
  RondoDummy.png      the clear base under his sprite (20 x 60, never seen)

He matches the helper of the level intro: a blue basket body with white
slats, a pale round head with a dark screen face and green eyes, a red
antenna bulb and grey wheels. Deterministic. Usage:
    tools/make-helper-images.py [data folder, default data]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art  # noqa: E402
from art import darker, hex_color, lighter  # noqa: E402

BODY = art.BLUE
HEAD = hex_color("#E8EEF5")
SCREEN = hex_color("#24323F")
EYES = art.GREEN
WHEEL = hex_color("#555555")
BULB = art.RED
THIN = 1.5


def out(data, name):
    return os.path.join(data, "images", "Helper", name + ".png")


def wheels(ctx, y, spread=5.0, r=3.0):
    for wx in (10 - spread, 10 + spread):
        art.disc(ctx, wx, y, r, WHEEL, line_width=THIN, shadow=False)
        art.circle_path(ctx, wx, y, 0.9)
        art.fill_path(ctx, lighter(WHEEL, 0.5), preserve=False)


def basket(ctx, top, bottom, inset=1.5):
    """The blue basket body with its white slats and a rim along the top."""
    h = bottom - top
    art.panel(ctx, inset, top, 20 - 2 * inset, h, BODY, radius=min(5.0, h / 2.5), line_width=THIN,
              shadow=False)
    ctx.save()
    art.rounded_rect(ctx, inset + 1, top + 1, 18 - 2 * inset, h - 2, 3)
    ctx.clip()
    ctx.set_line_width(1.0)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    for sx in (6.5, 10.0, 13.5):
        ctx.move_to(sx, top + 3.5)
        ctx.line_to(sx, bottom - 2.5)
    ctx.stroke()
    ctx.restore()
    # The rim.
    art.rounded_rect(ctx, inset - 0.5, top - 0.5, 21 - 2 * inset, 3.2, 1.6)
    art.fill_path(ctx, lighter(BODY, 0.35))
    art.outline_path(ctx, width=1.0)


def head(ctx, cy, r, eyes="open"):
    """Pale round head with a dark screen and green eyes ("open", "blink", "happy")."""
    art.disc(ctx, 10, cy, r, HEAD, line_width=THIN, shadow=False)
    sw, sh = r * 1.35, r * 0.95
    art.rounded_rect(ctx, 10 - sw / 2, cy - sh / 2 - 0.3, sw, sh, 2.2)
    art.fill_path(ctx, SCREEN, preserve=False)
    ctx.save()
    ctx.set_source_rgb(*EYES)
    ctx.set_line_width(1.3)
    for ex in (10 - r * 0.33, 10 + r * 0.33):
        if eyes == "open":
            art.circle_path(ctx, ex, cy - 0.3, max(1.1, r * 0.17))
            art.fill_path(ctx, EYES, preserve=False)
            art.circle_path(ctx, ex - 0.4, cy - 0.8, 0.45)
            art.fill_path(ctx, art.WHITE, preserve=False)
        elif eyes == "blink":
            ctx.move_to(ex - 1.3, cy)
            ctx.line_to(ex + 1.3, cy)
            ctx.stroke()
        else:  # happy: little arches
            ctx.move_to(ex - 1.4, cy + 0.6)
            ctx.curve_to(ex - 0.8, cy - 1.2, ex + 0.8, cy - 1.2, ex + 1.4, cy + 0.6)
            ctx.stroke()
    ctx.restore()
    # Rosy cheeks at the screen's corners.
    for cx in (10 - r * 0.72, 10 + r * 0.72):
        art.circle_path(ctx, cx, cy + r * 0.45, 1.1)
        ctx.set_source_rgba(0.94, 0.45, 0.5, 0.55)
        ctx.fill()


def antenna(ctx, top, base, lit):
    ctx.move_to(10, base)
    ctx.line_to(10, top + 2.0)
    art.outline_path(ctx, width=1.2)
    art.disc(ctx, 10, top + 1.8, 1.8, BULB if lit else darker(BULB, 0.3), line_width=1.0, shadow=False)
    if lit:
        art.sparkle(ctx, 15.0, top + 2.5, 2.5, art.YELLOW)


def arm(ctx, x, y, up):
    """A short stubby arm from the basket's shoulder with a round hand: raised
    beside the head to wave, or lowered."""
    ex, ey = (x + 1.6, y - 9.0) if up else (x + 1.2, y - 4.0)
    ctx.move_to(x, y)
    ctx.line_to(ex, ey)
    art.outline_path(ctx, width=2.6)
    ctx.move_to(x, y)
    ctx.line_to(ex, ey)
    ctx.set_source_rgb(*lighter(BODY, 0.2))
    ctx.set_line_width(1.2)
    ctx.stroke()
    art.disc(ctx, ex, ey, 1.6, HEAD, line_width=1.0, shadow=False)


def tall(ctx, eyes="open", lit=False, lift=0.0, wave=None):
    """Three cells: antenna, head, a tall basket and wheels (lift raises him off the wheels' line)."""
    y = -lift
    antenna(ctx, 0.5 + y, 9 + y, lit)
    basket(ctx, 23 + y, 50 + y)
    head(ctx, 15.5 + y, 7.5, eyes)
    if wave:
        arm(ctx, 16.8, 26 + y, wave == "up")
    wheels(ctx, 55.5)


def squat(ctx, eyes="open", lit=False):
    """Two cells: a shorter basket, the head sunk onto it, wheels tucked in."""
    antenna(ctx, 0.5, 6, lit)
    basket(ctx, 17, 33)
    head(ctx, 11.5, 7.0, eyes)
    wheels(ctx, 36.0, spread=5.0, r=2.8)


def ball(ctx, eyes="open", lit=False):
    """One cell: curled into a round blue ball that shows only its face."""
    art.disc(ctx, 10, 10.5, 8.5, BODY, line_width=THIN, shadow=False)
    ctx.save()
    art.circle_path(ctx, 10, 10.5, 7.6)
    ctx.clip()
    ctx.set_line_width(1.0)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    for sx in (4.5, 15.5):
        ctx.move_to(sx, 6)
        ctx.line_to(sx, 17)
    ctx.stroke()
    ctx.restore()
    art.rounded_rect(ctx, 5.0, 6.8, 10.0, 6.6, 2.0)
    art.fill_path(ctx, SCREEN, preserve=False)
    ctx.save()
    ctx.set_line_width(1.2)
    ctx.set_source_rgb(*EYES)
    for ex in (7.8, 12.2):
        if eyes == "open":
            art.circle_path(ctx, ex, 10.0, 1.15)
            art.fill_path(ctx, EYES, preserve=False)
        else:
            ctx.move_to(ex - 1.1, 10.1)
            ctx.line_to(ex + 1.1, 10.1)
            ctx.stroke()
    ctx.restore()
    art.disc(ctx, 10, 1.6, 1.4, BULB if lit else darker(BULB, 0.3), line_width=1.0, shadow=False)


# His hello: a crouch, a hop with the bulb lit, a wave, and back on his wheels.
INTRO = [
    dict(lift=-2.0, eyes="open"),
    dict(lift=1.5, eyes="happy", lit=True),
    dict(lift=2.5, eyes="happy", lit=True),
    dict(lift=1.0, eyes="happy", lit=True, wave="up"),
    dict(lift=0.0, eyes="happy", wave="down"),
    dict(lift=0.0, eyes="happy", lit=True, wave="up"),
    dict(lift=0.0, eyes="happy", wave="down"),
    dict(lift=0.0, eyes="blink"),
]


def picture(data, name, width, height, draw):
    surface, ctx = art.canvas(width, height)
    draw(ctx)
    art.save(surface, out(data, name))


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    for frame, eyes in enumerate(("open", "blink")):
        picture(data, "RondoTall%d" % frame, 20, 60, lambda c: tall(c, eyes))
        picture(data, "RondoSquat%d" % frame, 20, 40, lambda c: squat(c, eyes if frame else "happy"))
        picture(data, "RondoBall%d" % frame, 20, 20, lambda c: ball(c, eyes))
    for frame, pose in enumerate(INTRO):
        picture(data, "RondoIntro%d" % frame, 20, 60, lambda c: tall(c, **pose))
    picture(data, "RondoDummy", 20, 60, lambda c: None)


if __name__ == "__main__":
    main()
