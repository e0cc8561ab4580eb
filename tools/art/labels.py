"""The name plate of a goodie box, seen through its dome: one look for every
box, whichever tool draws the goodie."""

from .draw import canvas, panel, text, text_size
from .palette import WHITE, darker

__all__ = ["GOODIE_LABEL_W", "GOODIE_LABEL_H", "goodie_label"]

GOODIE_LABEL_W, GOODIE_LABEL_H = 69, 18


# Below this size the letters blur at the plate's scale; a longer caption is
# set narrower instead.
GOODIE_LABEL_MIN_SIZE = 8.0


def goodie_label(caption, colour):
    """The caption in white on a plate of colour, shrunk until it fits, and
    past GOODIE_LABEL_MIN_SIZE narrowed until it fits."""
    surface, ctx = canvas(GOODIE_LABEL_W, GOODIE_LABEL_H)
    panel(ctx, 1, 1, GOODIE_LABEL_W - 3, GOODIE_LABEL_H - 3, colour, radius=6, line_width=1.5, shadow=False)
    room = GOODIE_LABEL_W - 10
    size = 9.0
    while text_size(ctx, caption, size).x_advance > room and size > GOODIE_LABEL_MIN_SIZE:
        size -= 0.5
    width = text_size(ctx, caption, size).x_advance
    text(ctx, caption, GOODIE_LABEL_W / 2 - 0.5, 12.2, size, WHITE, outline=darker(colour, 0.45),
         outline_width=2.0, width_scale=min(1.0, room / width))
    return surface
