#!/usr/bin/env python3
"""Renders the game's image fonts from DejaVu Sans Bold (fonts-dejavu-core)
into data/fonts: for each font a strip "<Name>.png" (one row of white glyphs
on transparent, tinted by the text colour when drawn) and its metrics
"<Name>.txt" in the image-font format, written as UTF-8:

    top height spacing mode spaceWidth count
    then one record per glyph: character position width

(mode 1: proportional; each glyph advances by its width plus spacing.)
The printable ASCII and Latin-1 characters (U+0021 to U+007E, U+00A0 to
U+00FF) are rendered, so that European names show whole. Fonts: Futura8 and
Futura12 (department and level names), Futura10 and TwCen9 (the dollar
meter's count and expert caption). Deterministic. Usage:
    tools/make-fonts.py [data folder, default data]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cairo  # noqa: E402

import art  # noqa: E402

# name, pixel size of the face, extra pixels after each glyph
FONTS = [
    ("Futura8", 9.0, 0),
    ("Futura12", 13.0, 0),
    ("Futura10", 11.0, 0),
    # The expert caption ("SUPER GOAL") has to fit the meter's plaque.
    ("TwCen9", 8.5, 0),
]
CHARACTERS = [chr(c) for c in list(range(0x21, 0x7F)) + list(range(0xA0, 0x100))]
GAP = 2  # pixels between glyphs in the strip


def font_context(surface, size):
    ctx = cairo.Context(surface)
    options = cairo.FontOptions()
    options.set_antialias(cairo.ANTIALIAS_GRAY)
    options.set_hint_style(cairo.HINT_STYLE_SLIGHT)
    options.set_hint_metrics(cairo.HINT_METRICS_ON)
    ctx.set_font_options(options)
    ctx.select_font_face(art.FACE, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    return ctx


def make_font(name, size, spacing, folder):
    probe = font_context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1), size)
    ascent, descent = probe.font_extents()[:2]
    baseline = int(math.ceil(ascent))
    height = baseline + int(math.ceil(descent))
    cells = []
    for ch in CHARACTERS:
        ext = probe.text_extents(ch)
        left = min(0, int(math.floor(ext.x_bearing)))
        right = max(int(round(ext.x_advance)), int(math.ceil(ext.x_bearing + ext.width)))
        # The no-break space draws nothing but still takes its cell.
        cells.append((ch, left, max(1, right - left)))
    space = int(round(probe.text_extents(" ").x_advance))

    width = sum(w for _, _, w in cells) + GAP * (len(cells) + 1)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = font_context(surface, size)
    ctx.set_source_rgb(1, 1, 1)
    records = []
    x = GAP
    for ch, left, w in cells:
        ctx.save()
        ctx.rectangle(x, 0, w, height)
        ctx.clip()
        ctx.move_to(x - left, baseline)
        ctx.show_text(ch)
        ctx.restore()
        records.append((ch, x, w))
        x += w + GAP
    art.save(surface, os.path.join(folder, name + ".png"))
    lines = ["0 %d %d 1 %d %d" % (height, spacing, space, len(records))]
    lines += ["%s %d %d" % record for record in records]
    with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    print("wrote %s: height %d, %d glyphs" % (name, height, len(records)))


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    folder = os.path.join(data, "fonts")
    os.makedirs(folder, exist_ok=True)
    for name, size, spacing in FONTS:
        make_font(name, size, spacing, folder)


if __name__ == "__main__":
    main()
