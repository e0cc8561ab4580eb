"""The name plate of a goodie box, seen through its dome: one look for every
box, whichever tool draws the goodie."""

from .draw import canvas, panel, text, text_size
from .palette import WHITE, darker

__all__ = ["GOODIE_LABEL_W", "GOODIE_LABEL_H", "goodie_label"]

GOODIE_LABEL_W, GOODIE_LABEL_H = 69, 18


def goodie_label(caption, colour):
    """The caption in white on a plate of colour, shrunk until it fits."""
    surface, ctx = canvas(GOODIE_LABEL_W, GOODIE_LABEL_H)
    panel(ctx, 1, 1, GOODIE_LABEL_W - 3, GOODIE_LABEL_H - 3, colour, radius=6, line_width=1.5, shadow=False)
    size = 9.0
    while text_size(ctx, caption, size).x_advance > GOODIE_LABEL_W - 10 and size > 6.0:
        size -= 0.5
    text(ctx, caption, GOODIE_LABEL_W / 2 - 0.5, 12.2, size, WHITE, outline=darker(colour, 0.45),
         outline_width=2.0)
    return surface
