"""Drawing helpers: every shape gets the same soft outline and the same light
from the top left, so the pieces of the game look like one set.

All functions take a cairo context and leave its path empty and its source
undefined; they save and restore everything else."""

import math
import os

import cairo

from .palette import (OUTLINE, LINE_WIDTH, HIGHLIGHT, SHADOW, DROP_SHADOW, FACE, TEXT, WHITE,
                      lighter, darker)

__all__ = ["canvas", "save", "font_options", "rounded_rect", "circle_path", "fill_path",
           "shade_path", "outline_path", "panel", "disc", "drop_shadow", "text_size", "text",
           "star_path", "heart_path", "stripes", "vertical_gradient", "sparkle"]


def canvas(width, height):
    """A transparent ARGB surface and its context, with the text settings
    fixed so that reruns give the same pixels."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    ctx.set_font_options(font_options())
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surface, ctx


def font_options():
    options = cairo.FontOptions()
    options.set_antialias(cairo.ANTIALIAS_GRAY)
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    return options


def save(surface, path):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    surface.flush()
    surface.write_to_png(path)


def rounded_rect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def circle_path(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def _source(ctx, color):
    if len(color) == 4:
        ctx.set_source_rgba(*color)
    else:
        ctx.set_source_rgb(*color)


def fill_path(ctx, color, preserve=True):
    _source(ctx, color)
    if preserve:
        ctx.fill_preserve()
    else:
        ctx.fill()


def shade_path(ctx, x, y, w, h, strength=1.0):
    """Top-left light over the current path: a white sheen on the upper left
    fading to nothing in the middle, a dark wash on the lower right."""
    ctx.save()
    ctx.clip_preserve()
    light = cairo.LinearGradient(x, y, x + w * 0.45, y + h * 0.75)
    light.add_color_stop_rgba(0.0, HIGHLIGHT[0], HIGHLIGHT[1], HIGHLIGHT[2], HIGHLIGHT[3] * strength)
    light.add_color_stop_rgba(1.0, 1, 1, 1, 0)
    ctx.set_source(light)
    ctx.paint()
    dark = cairo.LinearGradient(x + w * 0.55, y + h * 0.35, x + w, y + h)
    dark.add_color_stop_rgba(0.0, 0, 0, 0, 0)
    dark.add_color_stop_rgba(1.0, SHADOW[0], SHADOW[1], SHADOW[2], SHADOW[3] * strength)
    ctx.set_source(dark)
    ctx.paint()
    ctx.restore()


def outline_path(ctx, color=OUTLINE, width=LINE_WIDTH, preserve=False):
    ctx.save()
    _source(ctx, color)
    ctx.set_line_width(width)
    if preserve:
        ctx.stroke_preserve()
    else:
        ctx.stroke()
    ctx.restore()


def drop_shadow(ctx, path_fn, dx=2.0, dy=3.0, color=DROP_SHADOW):
    """Draws the path made by path_fn(ctx) offset by (dx, dy) as a soft shadow."""
    ctx.save()
    ctx.translate(dx, dy)
    path_fn(ctx)
    _source(ctx, color)
    ctx.fill()
    ctx.restore()


def panel(ctx, x, y, w, h, color, radius=8.0, outline=OUTLINE, line_width=LINE_WIDTH, shadow=True,
          strength=1.0):
    """A rounded panel: drop shadow, fill, top-left light and soft outline."""
    if shadow:
        drop_shadow(ctx, lambda c: rounded_rect(c, x, y, w, h, radius))
    rounded_rect(ctx, x, y, w, h, radius)
    fill_path(ctx, color)
    shade_path(ctx, x, y, w, h, strength)
    if outline is not None:
        outline_path(ctx, outline, line_width)
    else:
        ctx.new_path()


def disc(ctx, cx, cy, r, color, outline=OUTLINE, line_width=LINE_WIDTH, shadow=True, strength=1.0):
    """A round knob with the same light as a panel, and a small gloss spot."""
    if shadow:
        drop_shadow(ctx, lambda c: circle_path(c, cx, cy, r), 1.5, 2.0)
    circle_path(ctx, cx, cy, r)
    fill_path(ctx, color)
    ctx.save()
    ctx.clip_preserve()
    glow = cairo.RadialGradient(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx - r * 0.2, cy - r * 0.2, r * 1.1)
    glow.add_color_stop_rgba(0.0, 1, 1, 1, 0.45 * strength)
    glow.add_color_stop_rgba(0.45, 1, 1, 1, 0.0)
    glow.add_color_stop_rgba(0.8, 0, 0, 0, 0.0)
    glow.add_color_stop_rgba(1.0, 0, 0, 0, SHADOW[3] * strength)
    ctx.set_source(glow)
    ctx.paint()
    ctx.restore()
    if outline is not None:
        outline_path(ctx, outline, line_width)
    else:
        ctx.new_path()


def text_size(ctx, string, size, bold=True):
    ctx.save()
    ctx.select_font_face(FACE, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    extents = ctx.text_extents(string)
    ctx.restore()
    return extents


def text(ctx, string, x, y, size, color=TEXT, bold=True, align="center", outline=None, outline_width=3.0,
         width_scale=1.0):
    """Text whose baseline starts at y; x is the left edge, the centre or the
    right edge by align. An outline colour draws a rim behind the letters.
    A width_scale below 1 narrows the letters (not the outline) to fit a long
    text at full height."""
    ctx.save()
    ctx.select_font_face(FACE, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    extents = ctx.text_extents(string)
    width = extents.x_advance * width_scale
    if align == "center":
        x -= width / 2.0
    elif align == "right":
        x -= width
    if width_scale == 1.0:
        ctx.move_to(x, y)
        ctx.text_path(string)
    else:
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(width_scale, 1.0)
        ctx.move_to(0, 0)
        ctx.text_path(string)
        ctx.restore()
    if outline is not None:
        _source(ctx, outline)
        ctx.set_line_width(outline_width)
        ctx.stroke_preserve()
    _source(ctx, color)
    ctx.fill()
    ctx.restore()


def star_path(ctx, cx, cy, r_out, r_in, points=5, angle=-math.pi / 2):
    ctx.new_sub_path()
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = angle + i * math.pi / points
        ctx.line_to(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()


def heart_path(ctx, cx, cy, s):
    ctx.new_sub_path()
    ctx.move_to(cx, cy + s * 0.9)
    ctx.curve_to(cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 0.9, cx, cy - s * 0.35)
    ctx.curve_to(cx + s * 0.9, cy - s * 0.9, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9)
    ctx.close_path()


def stripes(ctx, x, y, w, h, spacing, width, color, vertical=True):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    _source(ctx, color)
    if vertical:
        sx = x
        while sx < x + w:
            ctx.rectangle(sx, y, width, h)
            sx += spacing
    else:
        sy = y
        while sy < y + h:
            ctx.rectangle(x, sy, w, width)
            sy += spacing
    ctx.fill()
    ctx.restore()


def vertical_gradient(ctx, x, y, w, h, top, bottom):
    g = cairo.LinearGradient(x, y, x, y + h)
    g.add_color_stop_rgba(0, *(top + (1.0,) if len(top) == 3 else top))
    g.add_color_stop_rgba(1, *(bottom + (1.0,) if len(bottom) == 3 else bottom))
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()


def sparkle(ctx, cx, cy, r, color=WHITE, alpha=0.9):
    """A four-pointed glint."""
    ctx.save()
    ctx.new_path()
    star_path(ctx, cx, cy, r, r * 0.25, points=4, angle=0)
    ctx.set_source_rgba(color[0], color[1], color[2], alpha)
    ctx.fill()
    ctx.restore()
