#!/usr/bin/env python3
"""Draws Rondo, the little basket-bot who rides the belt and helps fill carts,
into data/images/Helper. He is a piece of goods one cell wide that squeezes
himself to one, two or three cells, so every picture is exactly his cells:

  RondoTall<n>.png    standing tall over three cells (20 x 60): 0 idle, 1 blink
  RondoSquat<n>.png   squeezed into two cells (20 x 40): 0 idle, 1 blink
  RondoBall<n>.png    curled up in one cell (20 x 20): 0 idle, 1 blink
  RondoIntro<n>.png   his hello on the belt (20 x 60): hop, bleep and a wave
  RondoDummy.png      the clear base under his sprite (20 x 60, never seen)

He is the helper of every other screen (tools/art/characters.py): a blue basket body with white
slats, a pale round head with a dark screen face and green eyes, a red
antenna bulb and grey wheels. Deterministic. Usage:
    tools/make-helper-images.py [data folder, default data]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art  # noqa: E402
from art import characters  # noqa: E402


def out(data, name):
    return os.path.join(data, "images", "Helper", name + ".png")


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
        picture(data, "RondoTall%d" % frame, 20, 60, lambda c: characters.helper_tall(c, eyes))
        picture(data, "RondoSquat%d" % frame, 20, 40, lambda c: characters.helper_squat(c, eyes if frame else "happy"))
        picture(data, "RondoBall%d" % frame, 20, 20, lambda c: characters.helper_ball(c, eyes))
    for frame, pose in enumerate(INTRO):
        picture(data, "RondoIntro%d" % frame, 20, 60, lambda c: characters.helper_tall(c, **pose))
    picture(data, "RondoDummy", 20, 60, lambda c: None)


if __name__ == "__main__":
    main()
