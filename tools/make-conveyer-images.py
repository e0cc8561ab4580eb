#!/usr/bin/env python3
"""Draws the belt's pictures of each department into data/images/Conveyer,
all for a horizontal belt running right (the game turns and mirrors them):

  <Dept>ConveyerBeltUnit.png      32 x 84   the moving belt surface with its rails (tiled)
  <Dept>ConveyerBeltBase.png      32 x 14   the belt's front skirt, under the belt (tiled)
  <Dept>ConveyerTrash.png         50 x 100  the trash opening over the belt's last 48 px
  <Dept>ConveyerStartNormal.png   47 x 100  the cover over the first 44 px, goods come out under it
  <Dept>ConveyerStartStopper.png  71 x 100  the longer cover of a belt with a belt stopper
  <Dept>ConveyerEnd.png           10 x 100  the back rim of the trash
  <Dept>ConveyerBlade.png         22 x 78   the scraper blade before the rim
  <Dept>ConveyerSpeedup<State>.png 56 x 28  the speed-up button: Normal, Pressed, Disabled
  <Dept>ConveyerLaser<Frame>.png  8 x 84    the sensor's beam across the belt, 3 frames (h),
                                            and the same turned for vertical belts (84 x 8: v, vr)

The belt is 84 px thick: room for a good four cells long lying across it.
Deterministic. Usage:
    tools/make-conveyer-images.py [data folder, default data]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cairo  # noqa: E402

import art  # noqa: E402
from art import lighter, darker, mix  # noqa: E402

UNIT_W, BELT_H = 32, 84
BASE_H = 14
RAIL = 7
FULL_H = BELT_H + BASE_H + 2     # parts drawn from 2 px above the belt to its skirt's bottom
RUBBER = art.hex_color("#4A4B55")
STEEL = art.hex_color("#C9CED6")


def belt_unit(t):
    s, ctx = art.canvas(UNIT_W, BELT_H)
    # Rubber surface with two raised slats per tile; light falls from the top left.
    art.vertical_gradient(ctx, 0, RAIL, UNIT_W, BELT_H - 2 * RAIL, lighter(RUBBER, 0.12), darker(RUBBER, 0.15))
    for x in (0, 16):
        ctx.rectangle(x + 1, RAIL, 5, BELT_H - 2 * RAIL)
        ctx.set_source_rgba(1, 1, 1, 0.10)
        ctx.fill()
        ctx.rectangle(x + 6, RAIL, 1.5, BELT_H - 2 * RAIL)
        ctx.set_source_rgba(0, 0, 0, 0.25)
        ctx.fill()
    # Shadow under the top rail.
    g = cairo.LinearGradient(0, RAIL, 0, RAIL + 6)
    g.add_color_stop_rgba(0, 0, 0, 0, 0.35)
    g.add_color_stop_rgba(1, 0, 0, 0, 0)
    ctx.rectangle(0, RAIL, UNIT_W, 6)
    ctx.set_source(g)
    ctx.fill()
    # Rails in the department's colour.
    for y in (0, BELT_H - RAIL):
        art.vertical_gradient(ctx, 0, y, UNIT_W, RAIL, lighter(t.main, 0.25), t.trim)
        ctx.rectangle(0, y + 1, UNIT_W, 1)
        ctx.set_source_rgba(1, 1, 1, 0.35)
        ctx.fill()
        ctx.rectangle(0, y + RAIL - 1, UNIT_W, 1)
        ctx.set_source_rgba(*art.OUTLINE, 0.8)
        ctx.fill()
        ctx.rectangle(0, y, UNIT_W, 1)
        ctx.set_source_rgba(*art.OUTLINE, 0.8)
        ctx.fill()
    # Bolts on the rails, one per tile.
    for y in (RAIL / 2, BELT_H - RAIL / 2):
        art.circle_path(ctx, 24, y, 1.6)
        ctx.set_source_rgba(*lighter(t.second, 0.2), 0.9)
        ctx.fill()
    return s


def belt_base(t):
    s, ctx = art.canvas(UNIT_W, BASE_H)
    art.vertical_gradient(ctx, 0, 0, UNIT_W, BASE_H, t.trim, darker(t.trim, 0.35))
    art.stripes(ctx, 0, 3, UNIT_W, 3, 1, 1, t.second + (0.85,), vertical=False)
    ctx.rectangle(0, BASE_H - 1.5, UNIT_W, 1.5)
    ctx.set_source_rgb(*art.OUTLINE)
    ctx.fill()
    art.circle_path(ctx, 8, 10, 1.5)
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.fill()
    return s


def trash(t):
    w = 50
    s, ctx = art.canvas(w, FULL_H)
    # The bin's frame around the opening, then the dark inside.
    art.rounded_rect(ctx, 1, 1, w - 2, FULL_H - 2, 6)
    art.fill_path(ctx, darker(t.trim, 0.1))
    art.shade_path(ctx, 1, 1, w - 2, FULL_H - 2)
    art.outline_path(ctx)
    hole = (6, 9, w - 12, BELT_H - 14)
    art.rounded_rect(ctx, *hole, 4)
    g = cairo.LinearGradient(0, hole[1], 0, hole[1] + hole[3])
    g.add_color_stop_rgb(0, 0.05, 0.04, 0.05)
    g.add_color_stop_rgb(1, *darker(t.trim, 0.7))
    ctx.set_source(g)
    ctx.fill_preserve()
    art.outline_path(ctx, darker(art.OUTLINE, 0.3), 1.5)
    # Warning stripes on the bin's front, below the belt.
    y0 = BELT_H + 2
    ctx.save()
    art.rounded_rect(ctx, 5, y0 + 1, w - 10, BASE_H - 4, 2)
    ctx.clip()
    ctx.set_source_rgb(*art.YELLOW)
    ctx.paint()
    ctx.set_source_rgb(*art.OUTLINE)
    for k in range(-2, 8):
        x = k * 10
        ctx.move_to(x, y0 + BASE_H)
        ctx.line_to(x + 5, y0 + BASE_H)
        ctx.line_to(x + 5 + BASE_H, y0)
        ctx.line_to(x + BASE_H, y0)
        ctx.close_path()
    ctx.fill()
    ctx.restore()
    return s


def chevron(ctx, cx, cy, size, color, alpha=1.0):
    ctx.move_to(cx - size * 0.4, cy - size)
    ctx.line_to(cx + size * 0.6, cy)
    ctx.line_to(cx - size * 0.4, cy + size)
    ctx.set_line_width(size * 0.55)
    ctx.set_source_rgba(*color, alpha)
    ctx.stroke()


def cover(t, w, stopper):
    s, ctx = art.canvas(w, FULL_H)
    body = (1, 1, w - 4, FULL_H - 3)
    art.panel(ctx, *body, t.main, radius=7)
    # A lighter inset panel with the department's second colour as a band.
    art.rounded_rect(ctx, 6, 8, w - 14, BELT_H - 14, 5)
    art.fill_path(ctx, lighter(t.main, 0.35))
    art.outline_path(ctx, darker(t.main, 0.35), 1.2)
    ctx.rectangle(6, BELT_H - 2, w - 10, 6)
    ctx.set_source_rgb(*t.second)
    ctx.fill()
    # Arrows showing which way the goods go.
    cx = w - 20 if stopper else (w - 4) / 2
    for k, y in enumerate((BELT_H / 2 - 14, BELT_H / 2 + 14)):
        chevron(ctx, cx, y + 2, 7, art.WHITE, 0.9)
    if stopper:
        # The stopper's housing: a little panel with a round red stop light.
        art.rounded_rect(ctx, 9, 14, 24, BELT_H - 28, 4)
        art.fill_path(ctx, darker(t.trim, 0.2))
        art.outline_path(ctx, art.OUTLINE, 1.5)
        art.disc(ctx, 21, BELT_H / 2, 7, art.RED, line_width=1.5)
    # The slot at the right edge the goods slide out of.
    g = cairo.LinearGradient(w - 8, 0, w, 0)
    g.add_color_stop_rgba(0, 0, 0, 0, 0.0)
    g.add_color_stop_rgba(1, 0, 0, 0, 0.35)
    ctx.rectangle(w - 8, 4, 8, BELT_H - 6)
    ctx.set_source(g)
    ctx.fill()
    return s


def end_rim(t):
    w = 10
    s, ctx = art.canvas(w, FULL_H)
    art.rounded_rect(ctx, 1, 1, w - 2, FULL_H - 2, 3)
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgb(0, *lighter(t.main, 0.2))
    g.add_color_stop_rgb(1, *darker(t.trim, 0.2))
    ctx.set_source(g)
    ctx.fill_preserve()
    art.outline_path(ctx)
    for y in (10, FULL_H / 2, FULL_H - 12):
        art.circle_path(ctx, w / 2, y, 1.6)
        ctx.set_source_rgba(1, 1, 1, 0.6)
        ctx.fill()
    return s


def blade(t):
    w, h = 22, BELT_H - 6
    s, ctx = art.canvas(w, h)
    # A steel scraper: its sharp edge faces the coming goods (left).
    ctx.move_to(2, 3)
    ctx.line_to(w - 2, 1)
    ctx.line_to(w - 2, h - 1)
    ctx.line_to(2, h - 3)
    ctx.close_path()
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgb(0, *lighter(STEEL, 0.5))
    g.add_color_stop_rgb(0.45, *STEEL)
    g.add_color_stop_rgb(1, *darker(STEEL, 0.3))
    ctx.set_source(g)
    ctx.fill_preserve()
    art.outline_path(ctx)
    ctx.move_to(5, 5)
    ctx.line_to(5, h - 5)
    ctx.set_line_width(1.5)
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.stroke()
    for y in (h * 0.25, h * 0.75):
        art.circle_path(ctx, w - 7, y, 2.2)
        ctx.set_source_rgb(*t.trim)
        ctx.fill_preserve()
        art.outline_path(ctx, art.OUTLINE, 1)
    return s


def speedup(t, state):
    w, h = 56, 28
    s, ctx = art.canvas(w, h)
    pressed = state == "Pressed"
    disabled = state == "Disabled"
    colour = mix(art.ACCENT, (0.72, 0.72, 0.72), 0.85) if disabled else art.ACCENT
    if pressed:
        colour = darker(colour, 0.15)
    dy = 1.5 if pressed else 0.0
    if not pressed:
        art.drop_shadow(ctx, lambda c: art.rounded_rect(c, 2, 2, w - 6, h - 6, 11), 1.5, 2.5)
    art.rounded_rect(ctx, 2, 2 + dy, w - 6, h - 6, 11)
    art.fill_path(ctx, colour)
    art.shade_path(ctx, 2, 2 + dy, w - 6, h - 6, 0.6 if pressed else 1.0)
    art.outline_path(ctx, mix(art.OUTLINE, (0.6, 0.6, 0.6), 0.5) if disabled else art.OUTLINE)
    arrow = (0.92, 0.92, 0.92) if disabled else art.WHITE
    for cx in (w / 2 - 7, w / 2 + 5):
        chevron(ctx, cx - 1, h / 2 - 1 + dy, 6, arrow, 0.8 if disabled else 1.0)
    return s


def laser_frame(frame):
    w, h = 8, BELT_H
    s, ctx = art.canvas(w, h)
    strength = (1.0, 0.75, 0.55)[frame]
    # The beam: a soft red glow with a bright core.
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgba(0, 1, 0.2, 0.2, 0)
    g.add_color_stop_rgba(0.5, 1, 0.2, 0.2, 0.45 * strength)
    g.add_color_stop_rgba(1, 1, 0.2, 0.2, 0)
    ctx.rectangle(0, RAIL, w, h - 2 * RAIL)
    ctx.set_source(g)
    ctx.fill()
    ctx.rectangle(w / 2 - 0.75, RAIL, 1.5, h - 2 * RAIL)
    ctx.set_source_rgba(1, 0.85, 0.85, 0.9 * strength)
    ctx.fill()
    # Emitter and receiver on the two rails.
    for y in (0.5, h - RAIL - 0.5):
        art.rounded_rect(ctx, 0.5, y, w - 1, RAIL, 2)
        art.fill_path(ctx, art.hex_color("#5A5F6A"))
        art.outline_path(ctx, art.OUTLINE, 1)
        art.circle_path(ctx, w / 2, y + RAIL / 2, 1.6)
        ctx.set_source_rgb(1.0, 0.3 + 0.4 * strength, 0.3)
        ctx.fill()
    return s


def turned(surface, clockwise):
    """The surface turned a quarter (clockwise, or counter-clockwise)."""
    w, h = surface.get_width(), surface.get_height()
    out, ctx = art.canvas(h, w)
    if clockwise:
        ctx.translate(h, 0)
        ctx.rotate(math.pi / 2)
    else:
        ctx.translate(0, w)
        ctx.rotate(-math.pi / 2)
    ctx.set_source_surface(surface, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_NEAREST)
    ctx.paint()
    return out


def resources_block(dept):
    def one(name, src):
        return '  <imagelist name="%s"><image src="%s%s"/></imagelist>\n' % (name, dept, src)
    text = "  <!-- Conveyer (tools/make-conveyer-images.py): horizontal pictures, the game turns them. -->\n"
    text += one("ConveyerBeltUnit", "ConveyerBeltUnit")
    text += one("ConveyerBeltBase", "ConveyerBeltBase")
    text += one("ConveyerTrash", "ConveyerTrash")
    text += one("ConveyerStartNormal", "ConveyerStartNormal")
    text += one("ConveyerStartStopper", "ConveyerStartStopper")
    text += one("ConveyerEnd", "ConveyerEnd")
    text += one("ConveyerBlade", "ConveyerBlade")
    text += '  <imagelist name="ConveyerSpeedupImages">\n'
    for state in ("Normal", "Pressed", "Disabled"):
        text += '    <image src="%sConveyerSpeedup%s"/>\n' % (dept, state)
    text += "  </imagelist>\n"
    text += '  <imagelist name="ConveyerLaserImages">\n'
    for kind in ("H", "V", "VR"):
        for frame in range(3):
            text += '    <image src="%sConveyerLaser%s%d"/>\n' % (dept, kind, frame)
    text += "  </imagelist>\n"
    text += '  <spritetype name="ConveyerLaserSpriteType" images="ConveyerLaserImages">\n'
    text += '    <animation name="h" frameList="0-2" fps="10" numLoops="-1"/>\n'
    text += '    <animation name="v" frameList="3-5" fps="10" numLoops="-1"/>\n'
    text += '    <animation name="vr" frameList="6-8" fps="10" numLoops="-1"/>\n'
    text += "  </spritetype>\n"
    return text


def write_resources(data, dept):
    """Replaces the block in the department's group where it stands, else adds it at the end."""
    path = os.path.join(data, "%s-resources.xml" % dept)
    with open(path, encoding="utf-8") as f:
        content = f.read()
    marker = "  <!-- Conveyer (tools/make-conveyer-images.py)"
    start = content.find(marker)
    if start >= 0:
        end = content.find("  </spritetype>\n", start) + len("  </spritetype>\n")
        content = content[:start] + resources_block(dept) + content[end:]
    else:
        closing = "</%s>" % dept
        content = content.replace(closing, resources_block(dept) + closing)
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    folder = os.path.join(data, "images", "Conveyer")
    for t in art.THEMES:
        d = t.name
        out = {
            "ConveyerBeltUnit": belt_unit(t),
            "ConveyerBeltBase": belt_base(t),
            "ConveyerTrash": trash(t),
            "ConveyerStartNormal": cover(t, 47, False),
            "ConveyerStartStopper": cover(t, 71, True),
            "ConveyerEnd": end_rim(t),
            "ConveyerBlade": blade(t),
        }
        for state in ("Normal", "Pressed", "Disabled"):
            out["ConveyerSpeedup" + state] = speedup(t, state)
        for frame in range(3):
            h = laser_frame(frame)
            out["ConveyerLaserH%d" % frame] = h
            out["ConveyerLaserV%d" % frame] = turned(h, True)
            out["ConveyerLaserVR%d" % frame] = turned(h, False)
        for name, surface in out.items():
            art.save(surface, os.path.join(folder, d + name + ".png"))
        write_resources(data, d)
        print("wrote %s belt pictures" % d)


if __name__ == "__main__":
    main()
