"""Colours and line weights. Colours are (r, g, b) floats in 0..1; `hex_color`
turns "#RRGGBB" into one. Every outline is OUTLINE at LINE_WIDTH pixels; the
light comes from the top left (HIGHLIGHT over the lit side, SHADOW under the
far side)."""


def hex_color(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    """The colour t of the way from a to b."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighter(color, t):
    return mix(color, (1.0, 1.0, 1.0), t)


def darker(color, t):
    return mix(color, (0.0, 0.0, 0.0), t)


# Goods.
BLUE = hex_color("#3A7BD5")
RED = hex_color("#E0413A")
GREEN = hex_color("#3DB04B")
YELLOW = hex_color("#F2C12E")
PURPLE = hex_color("#8E5CC7")
WILD = (1.0, 1.0, 1.0)
GOODS = {"Blue": BLUE, "Red": RED, "Green": GREEN, "Yellow": YELLOW, "Purple": PURPLE, "Wild": WILD}
RAINBOW = (RED, hex_color("#F28C28"), YELLOW, GREEN, BLUE, PURPLE)

# Panels, text and the accent.
PANEL_CREAM = hex_color("#FFF6E5")
TEXT = hex_color("#2B2B2B")
ACCENT = hex_color("#F28C28")
WHITE = (1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0)

# Lines and light.
OUTLINE = hex_color("#3B2A20")
LINE_WIDTH = 2.0
THIN_LINE_WIDTH = 1.0
HIGHLIGHT = (1.0, 1.0, 1.0, 0.25)
SHADOW = (0.0, 0.0, 0.0, 0.20)
DROP_SHADOW = (0.0, 0.0, 0.0, 0.18)

# Text faces (fonts-dejavu-core).
FACE = "DejaVu Sans"

CELL = 20  # pixels per goods cell
SCREEN_WIDTH = 800
SCREEN_HEIGHT = 600
