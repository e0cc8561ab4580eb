"""The recurring characters, one design each, for every tool that shows them:

  the store owner   bald and round, grey tufts over the ears, a grey moustache,
                    bushy brows, a navy suit, a white collar and a red bow tie
  the cashier       the player: brown hair with a bun, a cream shirt, a green
                    apron with a yellow name badge, navy trousers
  the helper        the basket-bot: a blue basket body with white slats, a pale
                    round head with a dark screen face and green eyes, a red
                    antenna bulb, grey wheels
  the customers     one look (skin, hair, clothes) per customer type in LOOKS

Every figure is drawn around an anchor at any scale; outlines thin out more
slowly than the figure so that small portraits keep a readable line. No
customer wears the cashier's green apron over a cream shirt."""

import math

import cairo

from .draw import (canvas, circle_path, disc, fill_path, heart_path, outline_path, panel, rounded_rect, shade_path,
                   sparkle)
from .palette import (BLUE, GREEN, LINE_WIDTH, OUTLINE, RED, WHITE, YELLOW, PANEL_CREAM, hex_color, darker, lighter,
                      mix)

__all__ = ["OWNER_SKIN", "OWNER_SKIN_ANGRY", "OWNER_SUIT", "OWNER_SHIRT", "OWNER_TIE", "OWNER_TUFT",
           "OWNER_MOUSTACHE", "owner", "owner_figure", "owner_mouth",
           "CASHIER_SKIN", "CASHIER_HAIR", "CASHIER_SHIRT", "CASHIER_APRON", "CASHIER_BADGE", "CASHIER_TROUSERS",
           "cashier_head", "cashier_eyes", "cashier_figure", "cashier_mini",
           "HELPER_BODY", "HELPER_HEAD", "HELPER_SCREEN", "HELPER_EYES", "HELPER_WHEEL", "HELPER_BULB",
           "helper", "helper_arm", "helper_tall", "helper_squat", "helper_ball",
           "CUSTOMER_TYPES", "CUSTOMER_LOOKS", "CustomerLook", "CUSTOMER_W", "CUSTOMER_H", "CUSTOMER_CX",
           "EYES_OFFSET", "FRAMES", "customer", "customer_mini", "customer_body", "customer_hands", "customer_eyes", "ellipse_path"]


def ellipse_path(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


class _Pen:
    """Line widths for a figure drawn at scale s: given in pixels at full size,
    they shrink with the square root of the scale and never below one pixel."""

    def __init__(self, s):
        self.s = s

    def __call__(self, width):
        return max(width * math.sqrt(self.s), 1.0) / self.s


def _blob(ctx, pen, cx, cy, rx, ry, colour, line=2.0, shade=True):
    ellipse_path(ctx, cx, cy, rx, ry)
    fill_path(ctx, colour, preserve=True)
    if shade:
        shade_path(ctx, cx - rx, cy - ry, 2 * rx, 2 * ry, 0.8)
    outline_path(ctx, width=pen(line))


def _round_eye(ctx, pen, x, y, r, look=(-1, 0)):
    ellipse_path(ctx, x, y, r, r * 1.2)
    fill_path(ctx, WHITE, preserve=True)
    outline_path(ctx, width=pen(1.5))
    circle_path(ctx, x + look[0] * 1.5, y + look[1], r * 0.55)
    fill_path(ctx, OUTLINE, preserve=False)
    circle_path(ctx, x + look[0] * 1.5 - 1.2, y + look[1] - 1.5, r * 1.2 / 7)
    fill_path(ctx, WHITE, preserve=False)


# ---------------------------------------------------------------- owner --

OWNER_SKIN = hex_color("#F6C9A0")
OWNER_SKIN_ANGRY = mix(OWNER_SKIN, RED, 0.35)
OWNER_SUIT = hex_color("#3F4A6B")
OWNER_SHIRT = WHITE
OWNER_TIE = RED
OWNER_TUFT = hex_color("#CFCFCF")
OWNER_MOUSTACHE = hex_color("#8A8A8A")
OWNER_MOUTH = hex_color("#7A2E2A")
OWNER_TONGUE = hex_color("#E46A6A")

# The owner's moods: how his brows sit, his eyes look and his mouth is set.
_OWNER_MOODS = ("happy", "grin", "thumbs", "delighted", "angry", "fuming", "worried", "stern", "grumpy",
                "shocked")


def owner_mouth(ctx, mx, my, open_, s=1.0):
    """The owner's mouth centred on (mx, my) at full size: 0 a closed smile,
    1..3 ever wider open (talking)."""
    pen = _Pen(s)
    if open_ == 0:
        ctx.move_to(mx - 15, my - 4)
        ctx.curve_to(mx - 6, my + 6, mx + 6, my + 6, mx + 15, my - 4)
        outline_path(ctx, width=pen(3.0))
        return
    h = (4, 8, 11)[open_ - 1]
    w = (11, 14, 16)[open_ - 1]
    ellipse_path(ctx, mx, my + 1, w, h)
    fill_path(ctx, OWNER_MOUTH, preserve=True)
    outline_path(ctx, width=pen(2.0))
    ctx.save()
    ellipse_path(ctx, mx, my + 1, w, h)
    ctx.clip()
    ellipse_path(ctx, mx, my + h + 2, w * 0.7, h * 0.6)
    fill_path(ctx, OWNER_TONGUE, preserve=False)
    ctx.rectangle(mx - w, my + 1 - h, 2 * w, h * 0.45)
    fill_path(ctx, WHITE, preserve=False)
    ctx.restore()


def _owner_shoulders(ctx, pen, tie):
    ctx.move_to(-120, 170)
    ctx.curve_to(-118, 100, -80, 78, 0, 74)
    ctx.curve_to(80, 78, 118, 100, 120, 170)
    ctx.close_path()
    fill_path(ctx, OWNER_SUIT, preserve=True)
    shade_path(ctx, -120, 74, 240, 96, 0.8)
    outline_path(ctx, width=pen(2.0))
    _owner_collar(ctx, pen, tie)


def _owner_collar(ctx, pen, tie):
    ctx.move_to(-34, 74)
    ctx.line_to(0, 120)
    ctx.line_to(34, 74)
    ctx.close_path()
    fill_path(ctx, OWNER_SHIRT, preserve=True)
    outline_path(ctx, width=pen(2.0))
    for side in (-1, 1):
        ctx.move_to(0, 88)
        ctx.line_to(side * 20, 78)
        ctx.line_to(side * 20, 98)
        ctx.close_path()
        fill_path(ctx, tie, preserve=True)
        outline_path(ctx, width=pen(1.5))
    circle_path(ctx, 0, 88, 5)
    fill_path(ctx, darker(tie, 0.2), preserve=True)
    outline_path(ctx, width=pen(1.5))


def _owner_head(ctx, pen, mood, mouth):
    skin = OWNER_SKIN_ANGRY if mood in ("angry", "fuming") else OWNER_SKIN
    for side in (-1, 1):
        _blob(ctx, pen, side * 68, 6, 11, 15, skin, shade=False)
    _blob(ctx, pen, 0, 0, 68, 78, skin)
    circle_path(ctx, -22, -50, 10)
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.fill()
    for side in (-1, 1):
        ctx.move_to(side * 60, -30)
        ctx.curve_to(side * 80, -26, side * 78, 4, side * 64, 12)
        ctx.curve_to(side * 70, -4, side * 66, -18, side * 60, -30)
        fill_path(ctx, OWNER_TUFT, preserve=True)
        outline_path(ctx, width=pen(1.5))
    if mood == "delighted":
        for side in (-1, 1):
            circle_path(ctx, side * 40, 22, 10)
            ctx.set_source_rgba(*RED, 0.3)
            ctx.fill()
    # Brows and eyes.
    ey = -6
    for side in (-1, 1):
        ex = side * 24
        if mood in ("angry", "fuming", "stern", "grumpy"):
            steep = {"stern": 5, "grumpy": 8}.get(mood, 12)
            _round_eye(ctx, pen, ex, ey + 4, 7, look=(0, 0))
            # Inner ends drawn down into a scowl.
            ctx.move_to(ex - side * 16, ey - 6)
            ctx.line_to(ex + side * 12, ey - 6 - steep)
        elif mood == "worried":
            _round_eye(ctx, pen, ex, ey, 7, look=(0, -1.5))
            ctx.move_to(ex - side * 14, ey - 24)
            ctx.line_to(ex + side * 12, ey - 14)
        elif mood == "delighted":
            ctx.move_to(ex - 9, ey + 2)
            ctx.curve_to(ex - 5, ey - 8, ex + 5, ey - 8, ex + 9, ey + 2)
            outline_path(ctx, width=pen(3.0))
            ctx.move_to(ex - 14, ey - 20)
            ctx.curve_to(ex - 5, ey - 28, ex + 5, ey - 28, ex + 14, ey - 20)
        elif mood == "shocked":
            _round_eye(ctx, pen, ex, ey, 8.5, look=(0, 0))
            ctx.move_to(ex - 14, ey - 20)
            ctx.curve_to(ex - 5, ey - 28, ex + 5, ey - 28, ex + 14, ey - 20)
        else:
            lift = 4 if mood in ("grin", "thumbs") else 0
            _round_eye(ctx, pen, ex, ey, 7, look=(-1, 0))
            ctx.move_to(ex - 14, ey - 14 - lift)
            ctx.curve_to(ex - 5, ey - 22 - lift, ex + 5, ey - 22 - lift, ex + 14, ey - 14 - lift)
        outline_path(ctx, width=pen(5.0))
    # Nose and moustache.
    _blob(ctx, pen, 0, 20, 13, 11, darker(skin, 0.08), shade=False)
    for side in (-1, 1):
        ctx.move_to(0, 33)
        ctx.curve_to(side * 16, 25, side * 38, 28, side * 46, 44)
        ctx.curve_to(side * 30, 40, side * 14, 46, 0, 40)
        fill_path(ctx, OWNER_MOUSTACHE, preserve=True)
        outline_path(ctx, width=pen(1.5))
    # Mouth.
    if mouth:
        owner_mouth(ctx, 0, 57, mouth, pen.s)
    elif mood in ("grin", "thumbs", "delighted"):
        ctx.move_to(-22, 50)
        ctx.curve_to(-14, 74, 14, 74, 22, 50)
        ctx.close_path()
        fill_path(ctx, OWNER_MOUTH, preserve=True)
        outline_path(ctx, width=pen(2.0))
        ctx.save()
        ctx.move_to(-22, 50)
        ctx.curve_to(-14, 74, 14, 74, 22, 50)
        ctx.close_path()
        ctx.clip()
        ctx.rectangle(-22, 48, 44, 7)
        fill_path(ctx, WHITE, preserve=False)
        ellipse_path(ctx, 0, 70, 12, 7)
        fill_path(ctx, OWNER_TONGUE, preserve=False)
        ctx.restore()
    elif mood == "fuming":
        rounded_rect(ctx, -20, 50, 40, 16, 5)
        fill_path(ctx, WHITE, preserve=True)
        outline_path(ctx, width=pen(2.0))
        ctx.move_to(-20, 58)
        ctx.line_to(20, 58)
        for k in (-10, 0, 10):
            ctx.move_to(k, 50)
            ctx.line_to(k, 66)
        outline_path(ctx, width=pen(1.2))
    elif mood in ("angry", "grumpy"):
        ctx.move_to(-16, 62)
        ctx.curve_to(-6, 50, 6, 50, 16, 62)
        outline_path(ctx, width=pen(3.0))
    elif mood in ("worried", "shocked"):
        ellipse_path(ctx, 0, 58, 8, 10 if mood == "shocked" else 7)
        fill_path(ctx, OWNER_MOUTH, preserve=True)
        outline_path(ctx, width=pen(2.0))
    elif mood == "stern":
        ctx.move_to(-14, 57)
        ctx.line_to(14, 57)
        outline_path(ctx, width=pen(3.0))
    else:
        owner_mouth(ctx, 0, 57, 0, pen.s)


def owner(ctx, cx, cy, s=1.0, mood="happy", mouth=0, tie=OWNER_TIE, shoulders=True):
    """The owner's head and shoulders, head centre (cx, cy). At full size the
    head is 136 x 156 (ears and tufts to 160 wide) and the shoulders reach
    120 to each side and 170 below the centre. mouth 1..3 opens it to talk."""
    assert mood in _OWNER_MOODS, mood
    pen = _Pen(s)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    if shoulders:
        _owner_shoulders(ctx, pen, tie)
    _owner_head(ctx, pen, mood, mouth)
    ctx.restore()


def _hand(ctx, pen, x, y, r, skin, fist=True):
    disc(ctx, x, y, r, skin, line_width=pen(2.0), shadow=False)
    if fist:
        for k in (-1, 0, 1):
            ctx.move_to(x + k * r * 0.4, y - r * 0.9)
            ctx.line_to(x + k * r * 0.4, y - r * 0.45)
        outline_path(ctx, width=pen(1.2))


def owner_figure(ctx, x, y, s=1.0, mood="happy", arms="down", tie=OWNER_TIE, flip=False):
    """The owner standing, head centre (x, y). At full size he stands 470 high
    (feet 392 below the head centre) and about 260 wide with his arms down.
    arms: "down", "up" (both fists raised), "wave" (right hand up),
    "thumbs" (right thumb up)."""
    pen = _Pen(s)
    skin = OWNER_SKIN_ANGRY if mood in ("angry", "fuming") else OWNER_SKIN
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(-s if flip else s, s)
    # Legs and shoes.
    for lx in (-58, 14):
        rounded_rect(ctx, lx, 250, 44, 124, 16)
        fill_path(ctx, darker(OWNER_SUIT, 0.25), preserve=True)
        outline_path(ctx, width=pen(2.0))
        ellipse_path(ctx, lx + 22 + (-8 if lx < 0 else 8), 380, 34, 14)
        fill_path(ctx, hex_color("#3B2A20"), preserve=True)
        outline_path(ctx, width=pen(2.0))

    def arm(side, angle, hand="fist"):
        ctx.save()
        ctx.translate(side * 84, 112)
        # Lowered arms hang in towards the body, raised ones go up and out.
        ctx.rotate(side * angle if angle < 1.5 else -side * angle)
        rounded_rect(ctx, -22, -8, 44, 150, 22)
        fill_path(ctx, OWNER_SUIT, preserve=True)
        shade_path(ctx, -22, -8, 44, 150, 0.7)
        outline_path(ctx, width=pen(2.0))
        if hand == "thumb":
            rounded_rect(ctx, -18, 140, 36, 30, 10)
            fill_path(ctx, skin, preserve=True)
            outline_path(ctx, width=pen(2.0))
            rounded_rect(ctx, -6, 166, 14, 30, 7)
            fill_path(ctx, skin, preserve=True)
            outline_path(ctx, width=pen(2.0))
        else:
            _hand(ctx, pen, 0, 158, 24, skin, hand == "fist")
        ctx.restore()

    down, up = 0.22, 2.8
    poses = {"down": (down, down), "up": (up, up), "wave": (down, up), "thumbs": (down, math.pi)}
    left, right = poses[arms]
    if left < 1.5:
        arm(-1, left, "open")
    if right < 1.5:
        arm(1, right, "open")
    # The stout body in the suit: lapels down to the buttons.
    ctx.move_to(-96, 120)
    ctx.curve_to(-96, 80, -60, 66, 0, 64)
    ctx.curve_to(60, 66, 96, 80, 96, 120)
    ctx.curve_to(112, 190, 104, 250, 86, 276)
    ctx.line_to(-86, 276)
    ctx.curve_to(-104, 250, -112, 190, -96, 120)
    ctx.close_path()
    fill_path(ctx, OWNER_SUIT, preserve=True)
    shade_path(ctx, -110, 64, 220, 212, 0.8)
    outline_path(ctx, width=pen(2.0))
    ctx.move_to(-34, 74)
    ctx.line_to(0, 170)
    ctx.line_to(34, 74)
    outline_path(ctx, width=pen(2.0))
    for by in (190, 228):
        circle_path(ctx, 0, by, 6)
        fill_path(ctx, darker(OWNER_SUIT, 0.4), preserve=False)
    _owner_collar(ctx, pen, tie)
    if left >= 1.5:
        arm(-1, left, "fist")
    if right >= 1.5:
        arm(1, right, "thumb" if arms == "thumbs" else "fist")
    _owner_head(ctx, pen, mood, 0)
    ctx.restore()


# -------------------------------------------------------------- cashier --

CASHIER_SKIN = hex_color("#F5C9A6")
CASHIER_HAIR = hex_color("#7A4A2A")
CASHIER_SHIRT = PANEL_CREAM
CASHIER_APRON = GREEN
CASHIER_BADGE = YELLOW
CASHIER_TROUSERS = hex_color("#3B4A6B")
CASHIER_MOUTH = hex_color("#8C2F2A")


def cashier_eyes(ctx, cx, cy, s=1.0, state="open", skin_patch=False):
    """Her eyes, head centre (cx, cy): "open", "half", "shut", "happy" (arcs
    of a laugh) or "cross" (squeezed shut). skin_patch first paints the skin
    over the spot, for the blink sprites laid over a finished picture."""
    pen = _Pen(s)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    for ex in (-15, 15):
        if skin_patch:
            ellipse_path(ctx, ex, 3, 8.5, 8.5)
            fill_path(ctx, CASHIER_SKIN, preserve=False)
        if state in ("open", "half"):
            circle_path(ctx, ex, 3, 5.5)
            fill_path(ctx, OUTLINE, preserve=False)
            circle_path(ctx, ex - 1.5, 1.5, 1.8)
            fill_path(ctx, WHITE, preserve=False)
            if state == "half":
                ctx.save()
                circle_path(ctx, ex, 3, 6.5)
                ctx.clip()
                ctx.rectangle(ex - 8, -5, 16, 8)
                fill_path(ctx, darker(CASHIER_SKIN, 0.08), preserve=False)
                ctx.restore()
                ctx.move_to(ex - 6, 3)
                ctx.line_to(ex + 6, 3)
                outline_path(ctx, width=pen(2.0))
        elif state == "happy":
            ctx.move_to(ex - 7, 5)
            ctx.curve_to(ex - 4, -3, ex + 4, -3, ex + 7, 5)
            outline_path(ctx, width=pen(2.6))
        elif state == "cross":
            inward = 1 if ex < 0 else -1
            ctx.move_to(ex - inward * 6, -1)
            ctx.line_to(ex + inward * 5, 3)
            ctx.line_to(ex - inward * 6, 7)
            outline_path(ctx, width=pen(2.6))
        else:
            ctx.move_to(ex - 7, 3)
            ctx.curve_to(ex - 3, 7, ex + 3, 7, ex + 7, 3)
            outline_path(ctx, width=pen(2.4))
    ctx.restore()


def cashier_head(ctx, cx, cy, s=1.0, mouth="smile", brows="happy", eyes="open", tears=0):
    """Her head, centre of the face (cx, cy - 4); at full size the face is a
    circle of 36 with the hair to 42 and the bun above the right. mouth:
    "smile", "open", "wide", "frown", "wail", "oh"; brows: "happy", "sad",
    "up"."""
    pen = _Pen(s)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    circle_path(ctx, 0, -4, 42)
    fill_path(ctx, CASHIER_HAIR)
    outline_path(ctx, width=pen(2.0))
    circle_path(ctx, 34, -34, 14)
    fill_path(ctx, CASHIER_HAIR)
    outline_path(ctx, width=pen(2.0))
    circle_path(ctx, 0, 4, 36)
    fill_path(ctx, CASHIER_SKIN)
    shade_path(ctx, -36, -32, 72, 72)
    outline_path(ctx, width=pen(2.0))
    ctx.move_to(-38, -6)
    ctx.curve_to(-30, -44, 30, -44, 38, -6)
    ctx.curve_to(18, -22, -8, -20, -38, -6)
    fill_path(ctx, CASHIER_HAIR)
    outline_path(ctx, width=pen(2.0))
    ctx.restore()
    cashier_eyes(ctx, cx, cy, s, eyes)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    ctx.set_source_rgb(*darker(CASHIER_HAIR, 0.2))
    ctx.set_line_width(pen(3.0))
    for ex in (-15, 15):
        inward = 1 if ex < 0 else -1
        if brows == "sad":
            ctx.move_to(ex - 7 * inward, -10)
            ctx.line_to(ex + 7 * inward, -15)
        else:
            lift = 4 if brows == "up" else 0
            ctx.move_to(ex - 7, -11 - lift)
            ctx.curve_to(ex - 3, -15 - lift, ex + 3, -15 - lift, ex + 7, -11 - lift)
    ctx.stroke()
    for ex in (-24, 24):
        circle_path(ctx, ex, 16, 6)
        ctx.set_source_rgba(*RED, 0.25)
        ctx.fill()
    ctx.set_source_rgb(*OUTLINE)
    ctx.set_line_width(pen(3.0))
    if mouth == "smile":
        ctx.move_to(-12, 18)
        ctx.curve_to(-6, 27, 6, 27, 12, 18)
        ctx.stroke()
    elif mouth in ("open", "wide"):
        h = 10 if mouth == "open" else 16
        ctx.move_to(-13, 16)
        ctx.curve_to(-8, 16 + h * 1.4, 8, 16 + h * 1.4, 13, 16)
        ctx.close_path()
        fill_path(ctx, CASHIER_MOUTH)
        outline_path(ctx, width=pen(2.0))
        circle_path(ctx, 0, 18 + h * 0.7, h * 0.35)
        ctx.set_source_rgb(*lighter(RED, 0.3))
        ctx.fill()
    elif mouth == "frown":
        ctx.move_to(-11, 25)
        ctx.curve_to(-5, 17, 5, 17, 11, 25)
        ctx.stroke()
    elif mouth == "wail":
        ctx.move_to(-12, 26)
        ctx.curve_to(-8, 12, 8, 12, 12, 26)
        ctx.close_path()
        fill_path(ctx, CASHIER_MOUTH)
        outline_path(ctx, width=pen(2.0))
    elif mouth == "oh":
        ellipse_path(ctx, 0, 22, 6, 7)
        fill_path(ctx, CASHIER_MOUTH)
        outline_path(ctx, width=pen(2.0))
    for k in range(tears):
        for ex in (-15, 15):
            tx, ty = ex + (4 if ex > 0 else -4), 12 + k * 14
            ctx.move_to(tx, ty - 6)
            ctx.curve_to(tx + 5, ty + 2, tx + 4, ty + 7, tx, ty + 7)
            ctx.curve_to(tx - 4, ty + 7, tx - 5, ty + 2, tx, ty - 6)
            fill_path(ctx, lighter(BLUE, 0.4))
            outline_path(ctx, darker(BLUE, 0.1), pen(1.0))
    ctx.restore()


def cashier_figure(ctx, cx, cy, s=1.0, arms="down", flip=False, bag=None, **face):
    """The cashier standing, head centre (cx, cy). At full size she is 132
    wide and stands 210 high: the hair's top 46 above the head centre, her
    shoes 146 below it. arms: "down", "up" (cheering), "cheeks" (hands on
    her cheeks), "wave" (right hand up; bag: a colour for the bag in her
    left hand). The face keywords go to cashier_head."""
    pen = _Pen(s)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(-s if flip else s, s)
    for x in (-21, 7):
        rounded_rect(ctx, x, 106, 16, 40, 6)
        fill_path(ctx, CASHIER_TROUSERS)
        outline_path(ctx, width=pen(2.0))
        rounded_rect(ctx, x - 3, 138, 22, 10, 5)
        fill_path(ctx, OUTLINE, preserve=False)

    def arm(side, angle, hand=True):
        ctx.save()
        ctx.translate(side * 36, 48)
        # Lowered arms hang in towards the body, raised ones go up and out.
        ctx.rotate(side * angle if angle < 1.5 else -side * angle)
        rounded_rect(ctx, -8, 0, 16, 52, 8)
        fill_path(ctx, CASHIER_SHIRT)
        outline_path(ctx, width=pen(2.0))
        if hand:
            circle_path(ctx, 0, 56, 8)
            fill_path(ctx, CASHIER_SKIN)
            outline_path(ctx, width=pen(2.0))
        ctx.restore()

    angles = {"down": (0.25, 0.25), "up": (2.85, 2.85), "cheeks": (2.75, 2.75), "wave": (0.25, 2.6)}[arms]
    for side, angle in zip((-1, 1), angles):
        if angle < 1.5:
            arm(side, angle)
    rounded_rect(ctx, -33, 38, 66, 78, 16)
    fill_path(ctx, CASHIER_SHIRT)
    shade_path(ctx, -33, 38, 66, 78)
    outline_path(ctx, width=pen(2.0))
    rounded_rect(ctx, -25, 54, 50, 62, 8)
    fill_path(ctx, CASHIER_APRON)
    outline_path(ctx, width=pen(2.0))
    rounded_rect(ctx, -13, 78, 26, 16, 4)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.fill()
    rounded_rect(ctx, -19, 60, 16, 10, 2)
    fill_path(ctx, CASHIER_BADGE)
    outline_path(ctx, width=pen(1.0))
    for side, angle in zip((-1, 1), angles):
        if angle >= 1.5 and arms != "cheeks":
            arm(side, angle)
    if bag is not None:
        panel(ctx, -58, 78, 30, 28, bag, radius=4, line_width=pen(1.6), shadow=False)
        ctx.new_path()
        ctx.arc(-43, 80, 8, math.pi, 2 * math.pi)
        outline_path(ctx, width=pen(2.0))
    ctx.restore()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(-1 if flip else 1, 1)
    cashier_head(ctx, 0, 0, s, **face)
    ctx.restore()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(-s if flip else s, s)
    if arms == "cheeks":
        for side in (-1, 1):
            ctx.save()
            ctx.translate(side * 30, 46)
            rounded_rect(ctx, -8, -2, 16, 30, 8)
            fill_path(ctx, CASHIER_SHIRT)
            outline_path(ctx, width=pen(2.0))
            ctx.restore()
            disc(ctx, side * 30, 22, 9, CASHIER_SKIN, line_width=pen(2.0), shadow=False)
    elif arms == "wave":
        sparkle(ctx, 80, -14, 7)
    ctx.restore()


def cashier_mini(ctx, x, y, step=0):
    """Her tiny walking figure, 24 x 40 from (x, y), looking right; step 1
    lifts her a pixel mid-stride."""
    bob = 1 if step else 0
    ctx.save()
    ctx.translate(x, y)
    ctx.set_source_rgb(*OUTLINE)
    ctx.set_line_width(3.2)
    ctx.move_to(9, 31 - bob)
    ctx.line_to(9 - (2 if step else 0), 38)
    ctx.move_to(15, 31 - bob)
    ctx.line_to(15 + (2 if step else 0), 38)
    ctx.stroke()
    rounded_rect(ctx, 5, 16 - bob, 14, 17, 5)
    fill_path(ctx, CASHIER_SHIRT)
    outline_path(ctx, width=1.5)
    rounded_rect(ctx, 7, 20 - bob, 10, 13, 3)
    fill_path(ctx, CASHIER_APRON)
    outline_path(ctx, width=1.2)
    circle_path(ctx, 6.5, 3.5 - bob, 3.2)
    fill_path(ctx, CASHIER_HAIR)
    outline_path(ctx, width=1.0)
    circle_path(ctx, 12, 10 - bob, 7.5)
    fill_path(ctx, CASHIER_SKIN)
    outline_path(ctx, width=1.5)
    ctx.arc(12, 9 - bob, 7.5, math.pi * 1.05, math.pi * 1.95)
    fill_path(ctx, CASHIER_HAIR, preserve=False)
    ctx.set_source_rgb(*OUTLINE)
    circle_path(ctx, 15, 10 - bob, 1.1)
    ctx.fill()
    ctx.arc(14, 12.5 - bob, 2.2, 0.2, math.pi - 0.6)
    ctx.set_line_width(1.0)
    ctx.stroke()
    ctx.restore()


# --------------------------------------------------------------- helper --

HELPER_BODY = BLUE
HELPER_HEAD = hex_color("#E8EEF5")
HELPER_SCREEN = hex_color("#24323F")
HELPER_EYES = GREEN
HELPER_WHEEL = hex_color("#555555")
HELPER_BULB = RED


def helper(ctx, cx, ground, s=1.0, eyes="open", light=False, bounce=0.0, shadow=True):
    """The basket-bot standing on ground (the bottom of his wheels) at x cx.
    At full size he is 40 wide and 80 high with his antenna bulb. eyes:
    "open", "wink" (the right one a line), "shut" (both lines, asleep)."""
    pen = _Pen(s)
    ctx.save()
    ctx.translate(cx, ground)
    ctx.scale(s, s)
    if shadow:
        ellipse_path(ctx, 0, 0, 20, 3.5)
        ctx.set_source_rgba(0, 0, 0, 0.18)
        ctx.fill()
    for wx in (-12, 12):
        disc(ctx, wx, -6, 6, HELPER_WHEEL, line_width=pen(2.0), shadow=False)
    by = -20 + bounce
    panel(ctx, -20, by - 14, 40, 26, HELPER_BODY, radius=10, line_width=pen(2.0), shadow=False)
    ctx.set_line_width(pen(1.2))
    ctx.set_source_rgba(1, 1, 1, 0.5)
    for gx in range(-12, 16, 8):
        ctx.move_to(gx, by - 10)
        ctx.line_to(gx, by + 8)
    ctx.stroke()
    disc(ctx, 0, by - 26, 15, HELPER_HEAD, line_width=pen(2.0), shadow=False)
    rounded_rect(ctx, -10, by - 33, 20, 13, 4)
    fill_path(ctx, HELPER_SCREEN, preserve=False)
    for k, ex in enumerate((-5, 5)):
        if eyes == "shut" or (eyes == "wink" and k == 1):
            ctx.move_to(ex - 2.5, by - 27)
            ctx.line_to(ex + 2.5, by - 27)
            ctx.set_source_rgb(*HELPER_EYES)
            ctx.set_line_width(pen(2.0))
            ctx.stroke()
        else:
            circle_path(ctx, ex, by - 27, 2.2)
            fill_path(ctx, HELPER_EYES, preserve=False)
    ctx.move_to(0, by - 41)
    ctx.line_to(0, by - 50)
    outline_path(ctx, width=pen(2.0))
    disc(ctx, 0, by - 52, 3.5, HELPER_BULB if light else darker(HELPER_BULB, 0.3), shadow=False,
         line_width=pen(1.5))
    if light:
        sparkle(ctx, 6, by - 57, 4, YELLOW)
    ctx.restore()


def helper_arm(ctx, x, y, length, angle=0.0, s=2.0):
    """One of his stubby arms from the shoulder (x, y) along the angle (0
    points right): a blue stalk ending in a round pale hand."""
    pen = _Pen(s)
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.move_to(0, 0)
    ctx.line_to(length - 6 * s, 0)
    outline_path(ctx, width=2.6 * s)
    ctx.move_to(0, 0)
    ctx.line_to(length - 6 * s, 0)
    ctx.set_source_rgb(*lighter(HELPER_BODY, 0.2))
    ctx.set_line_width(1.2 * s)
    ctx.stroke()
    disc(ctx, length - 6 * s, 0, 5 * s, HELPER_HEAD, line_width=pen(2.0) * s, shadow=False)
    ctx.restore()


# The helper on the belt: a sprite exactly his cells, one cell (20 pixels)
# wide, standing tall over three cells, squatting in two or curled in one.
_THIN = 1.5


def _belt_wheels(ctx, y, spread=5.0, r=3.0):
    for wx in (10 - spread, 10 + spread):
        disc(ctx, wx, y, r, HELPER_WHEEL, line_width=_THIN, shadow=False)
        circle_path(ctx, wx, y, 0.9)
        fill_path(ctx, lighter(HELPER_WHEEL, 0.5), preserve=False)


def _belt_basket(ctx, top, bottom, inset=1.5):
    """The blue basket body with its white slats and a rim along the top."""
    h = bottom - top
    panel(ctx, inset, top, 20 - 2 * inset, h, HELPER_BODY, radius=min(5.0, h / 2.5), line_width=_THIN,
              shadow=False)
    ctx.save()
    rounded_rect(ctx, inset + 1, top + 1, 18 - 2 * inset, h - 2, 3)
    ctx.clip()
    ctx.set_line_width(1.0)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    for sx in (6.5, 10.0, 13.5):
        ctx.move_to(sx, top + 3.5)
        ctx.line_to(sx, bottom - 2.5)
    ctx.stroke()
    ctx.restore()
    # The rim.
    rounded_rect(ctx, inset - 0.5, top - 0.5, 21 - 2 * inset, 3.2, 1.6)
    fill_path(ctx, lighter(HELPER_BODY, 0.35))
    outline_path(ctx, width=1.0)


def _belt_head(ctx, cy, r, eyes="open"):
    """Pale round head with a dark screen and green eyes ("open", "blink", "happy")."""
    disc(ctx, 10, cy, r, HELPER_HEAD, line_width=_THIN, shadow=False)
    sw, sh = r * 1.35, r * 0.95
    rounded_rect(ctx, 10 - sw / 2, cy - sh / 2 - 0.3, sw, sh, 2.2)
    fill_path(ctx, HELPER_SCREEN, preserve=False)
    ctx.save()
    ctx.set_source_rgb(*HELPER_EYES)
    ctx.set_line_width(1.3)
    for ex in (10 - r * 0.33, 10 + r * 0.33):
        if eyes == "open":
            circle_path(ctx, ex, cy - 0.3, max(1.1, r * 0.17))
            fill_path(ctx, HELPER_EYES, preserve=False)
            circle_path(ctx, ex - 0.4, cy - 0.8, 0.45)
            fill_path(ctx, WHITE, preserve=False)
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
        circle_path(ctx, cx, cy + r * 0.45, 1.1)
        ctx.set_source_rgba(0.94, 0.45, 0.5, 0.55)
        ctx.fill()


def _belt_antenna(ctx, top, base, lit):
    ctx.move_to(10, base)
    ctx.line_to(10, top + 2.0)
    outline_path(ctx, width=1.2)
    disc(ctx, 10, top + 1.8, 1.8, HELPER_BULB if lit else darker(HELPER_BULB, 0.3), line_width=1.0, shadow=False)
    if lit:
        sparkle(ctx, 15.0, top + 2.5, 2.5, YELLOW)


def _belt_arm(ctx, x, y, up):
    """A short stubby arm from the basket's shoulder with a round hand: raised
    beside the head to wave, or lowered."""
    ex, ey = (x + 1.6, y - 9.0) if up else (x + 1.2, y - 4.0)
    ctx.move_to(x, y)
    ctx.line_to(ex, ey)
    outline_path(ctx, width=2.6)
    ctx.move_to(x, y)
    ctx.line_to(ex, ey)
    ctx.set_source_rgb(*lighter(HELPER_BODY, 0.2))
    ctx.set_line_width(1.2)
    ctx.stroke()
    disc(ctx, ex, ey, 1.6, HELPER_HEAD, line_width=1.0, shadow=False)


def helper_tall(ctx, eyes="open", lit=False, lift=0.0, wave=None):
    """Three cells: antenna, head, a tall basket and wheels (lift raises him off the wheels' line)."""
    y = -lift
    _belt_antenna(ctx, 0.5 + y, 9 + y, lit)
    _belt_basket(ctx, 23 + y, 50 + y)
    _belt_head(ctx, 15.5 + y, 7.5, eyes)
    if wave:
        _belt_arm(ctx, 16.8, 26 + y, wave == "up")
    _belt_wheels(ctx, 55.5)


def helper_squat(ctx, eyes="open", lit=False):
    """Two cells: a shorter basket, the head sunk onto it, wheels tucked in."""
    _belt_antenna(ctx, 0.5, 6, lit)
    _belt_basket(ctx, 17, 33)
    _belt_head(ctx, 11.5, 7.0, eyes)
    _belt_wheels(ctx, 36.0, spread=5.0, r=2.8)


def helper_ball(ctx, eyes="open", lit=False):
    """One cell: curled into a round blue ball that shows only its face."""
    disc(ctx, 10, 10.5, 8.5, HELPER_BODY, line_width=_THIN, shadow=False)
    ctx.save()
    circle_path(ctx, 10, 10.5, 7.6)
    ctx.clip()
    ctx.set_line_width(1.0)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    for sx in (4.5, 15.5):
        ctx.move_to(sx, 6)
        ctx.line_to(sx, 17)
    ctx.stroke()
    ctx.restore()
    rounded_rect(ctx, 5.0, 6.8, 10.0, 6.6, 2.0)
    fill_path(ctx, HELPER_SCREEN, preserve=False)
    ctx.save()
    ctx.set_line_width(1.2)
    ctx.set_source_rgb(*HELPER_EYES)
    for ex in (7.8, 12.2):
        if eyes == "open":
            circle_path(ctx, ex, 10.0, 1.15)
            fill_path(ctx, HELPER_EYES, preserve=False)
        else:
            ctx.move_to(ex - 1.1, 10.1)
            ctx.line_to(ex + 1.1, 10.1)
            ctx.stroke()
    ctx.restore()
    disc(ctx, 10, 1.6, 1.4, HELPER_BULB if lit else darker(HELPER_BULB, 0.3), line_width=1.0, shadow=False)



# ------------------------------------------------------------ customers --

class CustomerLook:
    """One customer type: skin, hair, clothes, and where the head sits on the
    floor's 84 x 124 picture."""

    def __init__(self, skin, hair, hair_style, top, accent, head_y=48, head_r=17, shoulders=27, extras=(),
                 gloves=None, trousers=None):
        self.skin = hex_color(skin)
        self.hair = hex_color(hair)
        self.hair_style = hair_style
        self.top = hex_color(top)
        self.accent = hex_color(accent)
        self.head_y = head_y
        self.head_r = head_r
        self.shoulders = shoulders
        self.extras = extras
        self.gloves = hex_color(gloves) if gloves else None


CUSTOMER_TYPES = ["SoccerMom1", "SoccerMom2", "BackstreetBoy", "TeenGirl", "ImpatientOldLady", "OverweightDad",
                  "SalaryMan", "BrattyKid", "SocietyLady", "RichMan", "CEO"]

# The kid's striped jumper is blue, not the cashier's apron green.
CUSTOMER_LOOKS = {
    "SoccerMom1": CustomerLook("#F6D2B5", "#F2C94C", "ponytail", "#2A9D8F", "#FFFFFF", extras=("visor",)),
    "SoccerMom2": CustomerLook("#E9B48F", "#7A4A2A", "bob", "#E86AA8", "#FFFFFF", extras=("shades_up",)),
    "BackstreetBoy": CustomerLook("#F1C6A0", "#E9D27A", "spikes", "#FFFFFF", "#3A7BD5", extras=("jacket", "chain")),
    "TeenGirl": CustomerLook("#F6D2B5", "#8E5CC7", "pigtails", "#F2C12E", "#E0413A", extras=("headphones",)),
    "ImpatientOldLady": CustomerLook("#F3D3BF", "#D9D9DE", "bun", "#B69BD9", "#FFFFFF", head_y=52,
                                     extras=("glasses", "pearls")),
    "OverweightDad": CustomerLook("#EBB894", "#6B4A32", "cap", "#F28C28", "#3B2A20", shoulders=33,
                                  extras=("moustache", "belly")),
    "SalaryMan": CustomerLook("#F1CDAE", "#2B2B2B", "neat", "#6E7782", "#E0413A", extras=("tie",)),
    "BrattyKid": CustomerLook("#F6D2B5", "#C0502A", "kidcap", "#3A7BD5", "#FFF6E5", head_y=66, head_r=15,
                              shoulders=20, extras=("stripes", "freckles")),
    "SocietyLady": CustomerLook("#F8DCC8", "#3B2A20", "hat", "#C2185B", "#FFF6E5", extras=("stole", "lips"),
                                gloves="#FFFFFF"),
    "RichMan": CustomerLook("#F0C8A8", "#9E9E9E", "tophat", "#24345C", "#D4AF37",
                            extras=("monocle", "moustache")),
    "CEO": CustomerLook("#D9A27E", "#1E1E1E", "pompadour", "#2B2B2B", "#4B2E83", extras=("sunglasses", "tie"),
                        gloves=None),
}


# The customers on the floor, one 84 x 124 picture per body frame.

CUSTOMER_W, CUSTOMER_H = 84, 124
W, H = CUSTOMER_W, CUSTOMER_H
CUSTOMER_CX = CX = 42
HANDLE_Y = 98           # where the hands grip the cart's handle
HANDS_X = (16, 68)

# Top-left of the eyes sprite from the customer's location, by type.
EYES_OFFSET = {"SoccerMom1": (32, 27), "SoccerMom2": (30, 24), "BackstreetBoy": (31, 27), "TeenGirl": (31, 25),
               "ImpatientOldLady": (30, 33), "OverweightDad": (31, 24), "SalaryMan": (32, 27),
               "BrattyKid": (30, 47), "SocietyLady": (22, 21), "RichMan": (30, 23), "CEO": (24, 2)}



def filled(ctx, color, line=LINE_WIDTH, shade=True, box=None):
    """Fill the current path, light it from the top left and outline it."""
    fill_path(ctx, color)
    if shade and box:
        shade_path(ctx, *box)
    outline_path(ctx, OUTLINE, line)


# --------------------------------------------------------------- body ---

def torso(ctx, look, lean=0.0):
    top = look.head_y + look.head_r - 2
    s = look.shoulders
    belly = "belly" in look.extras
    ctx.new_path()
    ctx.move_to(CX - s + lean, top + 10)
    ctx.curve_to(CX - s + lean, top + 1, CX - s * 0.6 + lean, top, CX + lean, top)
    ctx.curve_to(CX + s * 0.6 + lean, top, CX + s + lean, top + 1, CX + s + lean, top + 10)
    if belly:
        ctx.curve_to(CX + s + 8, top + 40, CX + s + 4, H - 4, CX + s - 2, H + 2)
        ctx.line_to(CX - s + 2, H + 2)
        ctx.curve_to(CX - s - 4, H - 4, CX - s - 8, top + 40, CX - s + lean, top + 10)
    else:
        ctx.line_to(CX + s - 3, H + 2)
        ctx.line_to(CX - s + 3, H + 2)
    ctx.close_path()
    filled(ctx, look.top, box=(CX - s, top, 2 * s, H - top))
    # Clothes details.
    if "stripes" in look.extras:
        ctx.save()
        ctx.move_to(CX - s, top)
        torso_clip(ctx, look, top, s)
        for y in range(int(top) + 8, H, 9):
            ctx.rectangle(CX - s - 4, y, 2 * s + 8, 4)
        ctx.set_source_rgba(*look.accent, 0.85)
        ctx.fill()
        ctx.restore()
    if "jacket" in look.extras:
        for side in (-1, 1):
            ctx.new_path()
            ctx.move_to(CX + side * 6, top + 1)
            ctx.line_to(CX + side * (s - 1), top + 8)
            ctx.line_to(CX + side * (s - 3), H + 2)
            ctx.line_to(CX + side * 10, H + 2)
            ctx.close_path()
            filled(ctx, look.accent, box=(CX - s, top, 2 * s, H - top))
    if "tie" in look.extras:
        # Shirt collar, then the tie.
        ctx.new_path()
        ctx.move_to(CX - 9, top + 1)
        ctx.line_to(CX, top + 12)
        ctx.line_to(CX + 9, top + 1)
        ctx.close_path()
        filled(ctx, WHITE, 1.5, shade=False)
        ctx.new_path()
        ctx.move_to(CX - 3, top + 5)
        ctx.line_to(CX + 3, top + 5)
        ctx.line_to(CX + 4, top + 30)
        ctx.line_to(CX, top + 35)
        ctx.line_to(CX - 4, top + 30)
        ctx.close_path()
        filled(ctx, look.accent, 1.5, shade=False)
    if "stole" in look.extras:
        ctx.new_path()
        rounded_rect(ctx, CX - s - 2, top - 2, 2 * s + 4, 14, 7)
        filled(ctx, hex_color("#F5EFE6"), 1.5, box=(CX - s, top - 2, 2 * s, 14))
        ctx.set_source_rgba(*darker(hex_color("#F5EFE6"), 0.15), 1)
        for x in range(int(CX - s + 4), int(CX + s), 6):
            circle_path(ctx, x, top + 6 + (x % 3), 1.2)
        ctx.fill()
    if "chain" in look.extras:
        ctx.new_path()
        ctx.arc(CX, top + 2, 10, 0.2 * math.pi, 0.8 * math.pi)
        ctx.set_source_rgb(*hex_color("#D4AF37"))
        ctx.set_line_width(2)
        ctx.stroke()
    if "pearls" in look.extras:
        for i in range(7):
            a = 0.15 * math.pi + i * 0.7 * math.pi / 6
            circle_path(ctx, CX + 11 * math.cos(a), top + 1 + 9 * math.sin(a), 1.8)
        fill_path(ctx, WHITE)
        outline_path(ctx, darker(WHITE, 0.35), 0.8)
    if not ("tie" in look.extras or "stole" in look.extras or "jacket" in look.extras):
        # A plain collar line.
        ctx.new_path()
        ctx.arc(CX, top, 8, 0.15 * math.pi, 0.85 * math.pi)
        ctx.set_source_rgba(*darker(look.top, 0.3), 1)
        ctx.set_line_width(1.5)
        ctx.stroke()


def torso_clip(ctx, look, top, s):
    ctx.new_path()
    ctx.rectangle(CX - s + 1, top + 2, 2 * s - 2, H)
    ctx.clip()


def sleeve(ctx, look, x0, y0, x1, y1, width=11):
    """An arm from the shoulder (x0, y0) to the wrist (x1, y1)."""
    ctx.save()
    ctx.new_path()
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_source_rgb(*OUTLINE)
    ctx.set_line_width(width + 4)
    ctx.stroke_preserve()
    sleeve_color = look.accent if "jacket" in look.extras else look.top
    ctx.set_source_rgb(*sleeve_color)
    ctx.set_line_width(width)
    ctx.stroke()
    ctx.restore()


def hand(ctx, look, x, y, r=5.5):
    color = look.gloves or look.skin
    circle_path(ctx, x, y, r)
    filled(ctx, color, 1.6, box=(x - r, y - r, 2 * r, 2 * r))


def heart(ctx, x, y, s, color=RED):
    heart_path(ctx, x, y, s)
    filled(ctx, color, 1.6, box=(x - s, y - s, 2 * s, 2 * s))
    sparkle(ctx, x - s * 0.4, y - s * 0.25, s * 0.35)


# --------------------------------------------------------------- head ---

def hair_back(ctx, look):
    hy, r = look.head_y, look.head_r
    st = look.hair_style
    if st == "ponytail":
        ctx.new_path()
        ctx.move_to(CX + r - 4, hy - r + 6)
        ctx.curve_to(CX + r + 14, hy - r, CX + r + 14, hy + 10, CX + r + 6, hy + 20)
        ctx.curve_to(CX + r + 4, hy + 8, CX + r, hy - 2, CX + r - 6, hy - r + 10)
        ctx.close_path()
        filled(ctx, look.hair, 1.6, box=(CX + r - 6, hy - r, 20, 40))
    elif st == "bob":
        ctx.new_path()
        rounded_rect(ctx, CX - r - 3, hy - r - 3, 2 * r + 6, 2 * r - 2, 12)
        filled(ctx, look.hair, 1.6, box=(CX - r, hy - r, 2 * r, 2 * r))
    elif st == "pigtails":
        for side in (-1, 1):
            ctx.new_path()
            ctx.move_to(CX + side * (r - 2), hy - 6)
            ctx.curve_to(CX + side * (r + 14), hy - 4, CX + side * (r + 12), hy + 16, CX + side * (r + 4), hy + 22)
            ctx.curve_to(CX + side * (r + 4), hy + 10, CX + side * r, hy + 2, CX + side * (r - 3), hy)
            ctx.close_path()
            filled(ctx, look.hair, 1.6, box=(CX - r - 14, hy - 6, 2 * r + 28, 30))
    elif st == "bun":
        circle_path(ctx, CX, hy - r - 3, 8)
        filled(ctx, look.hair, 1.6, box=(CX - 8, hy - r - 11, 16, 16))
    elif st == "hat":
        # The brim sits behind the head's top.
        ctx.new_path()
        ctx.save()
        ctx.translate(CX, hy - r + 2)
        ctx.scale(1.0, 0.32)
        ctx.arc(0, 0, r + 15, 0, 2 * math.pi)
        ctx.restore()
        filled(ctx, hex_color("#4B2E83"), 1.6, box=(CX - r - 15, hy - r - 4, 2 * r + 30, 12))


def hair_front(ctx, look):
    hy, r = look.head_y, look.head_r
    st = look.hair_style
    ctx.new_path()
    if st in ("ponytail", "bob", "pigtails", "bun", "neat"):
        ctx.arc(CX, hy, r + 1.5, math.pi * 1.02, math.pi * 1.98)
        ctx.curve_to(CX + r, hy - 6, CX + 6, hy - 12, CX - 2, hy - 10)
        ctx.curve_to(CX - 8, hy - 9, CX - r + 2, hy - 6, CX - r - 1.5, hy - 1)
        ctx.close_path()
        color = look.hair
        filled(ctx, color, 1.6, box=(CX - r, hy - r, 2 * r, r))
        if st == "bob":
            for side in (-1, 1):
                ctx.new_path()
                rounded_rect(ctx, CX + side * (r - 1) - 4, hy - 8, 8, 20, 4)
                filled(ctx, color, 1.4, shade=False)
    elif st == "spikes":
        ctx.move_to(CX - r - 1, hy - 2)
        points = [(-r - 3, -r + 2), (-r + 6, -r - 8), (-2, -r - 10), (4, -r - 12), (r - 2, -r - 6), (r + 4, -r + 2)]
        for dx, dy in points:
            ctx.line_to(CX + dx, hy + dy)
        ctx.line_to(CX + r + 1, hy - 2)
        ctx.curve_to(CX + r - 6, hy - 9, CX - r + 6, hy - 9, CX - r - 1, hy - 2)
        ctx.close_path()
        filled(ctx, look.hair, 1.6, box=(CX - r, hy - r - 12, 2 * r, r + 12))
    elif st == "pompadour":
        ctx.move_to(CX - r - 1, hy - 1)
        ctx.curve_to(CX - r - 4, hy - r - 14, CX + r + 2, hy - r - 22, CX + r + 4, hy - r - 6)
        ctx.curve_to(CX + r + 3, hy - 8, CX + r + 2, hy - 4, CX + r + 1, hy - 1)
        ctx.curve_to(CX + 6, hy - 12, CX - 6, hy - 12, CX - r - 1, hy - 1)
        ctx.close_path()
        filled(ctx, look.hair, 1.6, box=(CX - r, hy - r - 20, 2 * r, r + 20))
        ctx.new_path()
        ctx.move_to(CX - 8, hy - r - 6)
        ctx.curve_to(CX, hy - r - 12, CX + 8, hy - r - 10, CX + 12, hy - r - 4)
        ctx.set_source_rgba(1, 1, 1, 0.45)
        ctx.set_line_width(2)
        ctx.stroke()
    elif st in ("cap", "kidcap"):
        color = look.accent if st == "cap" else look.hair
        crown = hex_color("#3A7BD5") if st == "cap" else hex_color("#E0413A")
        ctx.arc(CX, hy - 2, r + 1, math.pi, 2 * math.pi)
        ctx.close_path()
        filled(ctx, crown, 1.6, box=(CX - r, hy - r, 2 * r, r))
        ctx.new_path()
        if st == "cap":
            rounded_rect(ctx, CX - 6, hy - 10, r + 14, 6, 3)
        else:  # worn backwards: the peak sticks out behind
            rounded_rect(ctx, CX - r - 10, hy - 7, 16, 6, 3)
        filled(ctx, darker(crown, 0.2), 1.5, shade=False)
        if st == "kidcap":
            # Messy fringe under the cap.
            ctx.new_path()
            for i in range(5):
                x = CX - r + 4 + i * 6
                ctx.move_to(x, hy - 3)
                ctx.line_to(x + 3, hy + 3)
                ctx.line_to(x + 6, hy - 3)
            ctx.set_source_rgb(*look.hair)
            ctx.fill_preserve()
            outline_path(ctx, OUTLINE, 1.2)
        else:
            # A little hair at the sides.
            for side in (-1, 1):
                ctx.new_path()
                rounded_rect(ctx, CX + side * r - 3, hy - 3, 6, 8, 3)
                filled(ctx, look.hair, 1.2, shade=False)
    elif st == "hat":
        ctx.arc(CX, hy - 3, r + 2, math.pi, 2 * math.pi)
        ctx.close_path()
        filled(ctx, hex_color("#4B2E83"), 1.6, box=(CX - r, hy - r, 2 * r, r))
        ctx.new_path()
        ctx.rectangle(CX - r - 1, hy - 9, 2 * r + 2, 5)
        fill_path(ctx, hex_color("#D4AF37"), preserve=False)
        # Feather.
        ctx.new_path()
        ctx.move_to(CX + r - 2, hy - 8)
        ctx.curve_to(CX + r + 10, hy - r - 18, CX + r + 18, hy - r - 14, CX + r + 14, hy - r - 2)
        ctx.curve_to(CX + r + 10, hy - 12, CX + r + 4, hy - 8, CX + r - 2, hy - 8)
        filled(ctx, hex_color("#F28C28"), 1.4, box=(CX + r, hy - r - 18, 18, 18))
    elif st == "tophat":
        for side in (-1, 1):
            ctx.new_path()
            rounded_rect(ctx, CX + side * (r - 1) - 4, hy - 6, 8, 10, 4)
            filled(ctx, look.hair, 1.2, shade=False)
        ctx.new_path()
        rounded_rect(ctx, CX - r - 6, hy - r + 5, 2 * r + 12, 6, 3)
        filled(ctx, look.top, 1.6, shade=False)
        ctx.new_path()
        rounded_rect(ctx, CX - r + 3, hy - r - 17, 2 * r - 6, 24, 3)
        filled(ctx, darker(look.top, 0.2), 1.6, box=(CX - r, hy - r - 17, 2 * r, 24))
        ctx.new_path()
        ctx.rectangle(CX - r + 3, hy - r, 2 * r - 6, 4)
        fill_path(ctx, look.accent, preserve=False)


def head(ctx, look, dy=0):
    hy, r = look.head_y + dy, look.head_r
    # Ears.
    for side in (-1, 1):
        circle_path(ctx, CX + side * (r - 1), hy + 2, 4)
        filled(ctx, look.skin, 1.4, shade=False)
    circle_path(ctx, CX, hy, r)
    filled(ctx, look.skin, box=(CX - r, hy - r, 2 * r, 2 * r))
    # Cheeks.
    ctx.set_source_rgba(*hex_color("#F28C8C"), 0.35)
    for side in (-1, 1):
        circle_path(ctx, CX + side * 10, hy + 7, 3.5)
    ctx.fill()
    if "freckles" in look.extras:
        ctx.set_source_rgba(*hex_color("#B5651D"), 0.7)
        for dx, dy2 in ((-11, 5), (-8, 7), (-10, 9), (9, 5), (12, 7), (10, 9)):
            circle_path(ctx, CX + dx, hy + dy2, 0.9)
        ctx.fill()


EYE_DX = 6
EYE_R = 3.2


def eye_centres(look, dy=0):
    y = look.head_y - 1 + dy
    return [(CX - EYE_DX, y), (CX + EYE_DX, y)]


def eyes_open(ctx, look, dy=0, look_dx=0.0):
    for x, y in eye_centres(look, dy):
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(1.0, 1.2)
        circle_path(ctx, 0, 0, EYE_R)
        ctx.restore()
        fill_path(ctx, WHITE)
        outline_path(ctx, OUTLINE, 1.1)
        circle_path(ctx, x + look_dx, y + 0.6, 1.8)
        fill_path(ctx, hex_color("#2B2B2B"), preserve=False)
        circle_path(ctx, x + look_dx - 0.6, y - 0.3, 0.6)
        fill_path(ctx, WHITE, preserve=False)


def eyes_shut(ctx, look, dy=0, happy=False):
    for x, y in eye_centres(look, dy):
        ctx.new_path()
        if happy:
            ctx.arc(x, y + 1.5, 3.2, math.pi * 1.1, math.pi * 1.9)
        else:
            ctx.arc(x, y - 1.0, 3.2, math.pi * 0.15, math.pi * 0.85)
        ctx.set_source_rgb(*OUTLINE)
        ctx.set_line_width(1.6)
        ctx.stroke()


def eyes_lids(ctx, look, dy=0):
    """Half-closed, content eyes."""
    for x, y in eye_centres(look, dy):
        ctx.new_path()
        ctx.move_to(x - 3.2, y)
        ctx.line_to(x + 3.2, y)
        ctx.set_source_rgb(*OUTLINE)
        ctx.set_line_width(1.6)
        ctx.stroke()
        circle_path(ctx, x, y + 1.0, 1.4)
        fill_path(ctx, OUTLINE, preserve=False)


def brows(ctx, look, mood, dy=0):
    if look.hair_style in ("hat", "tophat", "cap", "kidcap") and mood == "calm":
        return
    color = darker(look.hair, 0.2) if look.hair_style != "bun" else hex_color("#9E9E9E")
    for side, (x, y) in zip((-1, 1), eye_centres(look, dy)):
        ctx.new_path()
        y -= 6
        if mood == "cross":
            ctx.move_to(x - side * 4, y - 2)
            ctx.line_to(x + side * 3, y + 1.5)
        elif mood == "worried":
            ctx.move_to(x - side * 4, y + 1)
            ctx.line_to(x + side * 3, y - 2)
        elif mood == "up":
            ctx.arc(x, y + 2, 4, math.pi * 1.2, math.pi * 1.8)
        else:
            ctx.move_to(x - 3.5, y)
            ctx.line_to(x + 3.5, y)
        ctx.set_source_rgb(*color)
        ctx.set_line_width(2.0)
        ctx.stroke()


def mouth(ctx, look, kind, dy=0):
    y = look.head_y + 9 + dy
    lips = "lips" in look.extras
    ctx.new_path()
    if kind == "flat":
        ctx.move_to(CX - 4, y)
        ctx.line_to(CX + 4, y)
        stroke = True
    elif kind == "frown":
        ctx.arc(CX, y + 4, 5, math.pi * 1.2, math.pi * 1.8)
        stroke = True
    elif kind == "smile":
        ctx.arc(CX, y - 3, 5.5, math.pi * 0.2, math.pi * 0.8)
        stroke = True
    elif kind == "wobbly":
        ctx.move_to(CX - 5, y + 1)
        ctx.curve_to(CX - 2, y - 2, CX + 2, y + 3, CX + 5, y)
        stroke = True
    elif kind == "grin":
        ctx.move_to(CX - 6, y - 2)
        ctx.curve_to(CX - 5, y + 6, CX + 5, y + 6, CX + 6, y - 2)
        ctx.close_path()
        filled(ctx, hex_color("#8B2E2E"), 1.4, shade=False)
        ctx.new_path()
        ctx.rectangle(CX - 4.5, y - 1.6, 9, 2)
        fill_path(ctx, WHITE, preserve=False)
        return
    elif kind in ("o", "chew"):
        rx, ry = (2.6, 3.2) if kind == "o" else (3.5, 1.6)
        ctx.save()
        ctx.translate(CX, y + 1)
        ctx.scale(rx, ry)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        filled(ctx, hex_color("#8B2E2E"), 1.3, shade=False)
        return
    else:
        stroke = True
    if stroke:
        ctx.set_source_rgb(*(hex_color("#C2185B") if lips else OUTLINE))
        ctx.set_line_width(2.2 if lips else 1.7)
        ctx.stroke()


def face_extras(ctx, look, dy=0, shut=False):
    hy = look.head_y + dy
    if "glasses" in look.extras:
        for x, y in eye_centres(look, dy):
            circle_path(ctx, x, y, 5)
        ctx.set_source_rgb(*hex_color("#8E5CC7"))
        ctx.set_line_width(1.5)
        ctx.stroke()
        ctx.move_to(CX - 1, hy - 1)
        ctx.line_to(CX + 1, hy - 1)
        ctx.stroke()
    if "monocle" in look.extras:
        x, y = eye_centres(look, dy)[1]
        circle_path(ctx, x, y, 5)
        ctx.set_source_rgb(*hex_color("#D4AF37"))
        ctx.set_line_width(1.6)
        ctx.stroke()
        ctx.move_to(x + 4, y + 4)
        ctx.curve_to(x + 6, y + 14, x + 2, y + 20, x + 4, y + 26)
        ctx.set_line_width(0.8)
        ctx.stroke()
    if "moustache" in look.extras:
        ctx.new_path()
        y = hy + 6
        ctx.move_to(CX, y)
        ctx.curve_to(CX - 4, y - 3, CX - 10, y - 1, CX - 11, y + 3)
        ctx.curve_to(CX - 7, y + 1, CX - 3, y + 3, CX, y + 2)
        ctx.curve_to(CX + 3, y + 3, CX + 7, y + 1, CX + 11, y + 3)
        ctx.curve_to(CX + 10, y - 1, CX + 4, y - 3, CX, y)
        color = look.hair if look.hair_style != "tophat" else hex_color("#9E9E9E")
        filled(ctx, color, 1.2, shade=False)
    if "visor" in look.extras:
        ctx.new_path()
        rounded_rect(ctx, CX - look.head_r - 1, hy - 11, 2 * look.head_r + 2, 5, 2.5)
        filled(ctx, hex_color("#FFFFFF"), 1.4, shade=False)
        ctx.new_path()
        ctx.move_to(CX - 2, hy - 7)
        ctx.curve_to(CX + 6, hy - 3, CX + 16, hy - 3, CX + 22, hy - 7)
        ctx.line_to(CX + 14, hy - 8)
        ctx.close_path()
        filled(ctx, look.top, 1.4, shade=False)
    if "shades_up" in look.extras:
        for side in (-1, 1):
            ctx.new_path()
            rounded_rect(ctx, CX + side * 7 - 5, hy - 16, 10, 5, 2.5)
            filled(ctx, hex_color("#2B2B2B"), 1.2, shade=False)
    if "headphones" in look.extras:
        ctx.new_path()
        ctx.arc(CX, hy - 1, look.head_r + 3, math.pi * 1.05, math.pi * 1.95)
        ctx.set_source_rgb(*OUTLINE)
        ctx.set_line_width(4.5)
        ctx.stroke_preserve()
        ctx.set_source_rgb(*look.accent)
        ctx.set_line_width(2.5)
        ctx.stroke()
        for side in (-1, 1):
            ctx.new_path()
            rounded_rect(ctx, CX + side * (look.head_r + 1) - 4, hy - 4, 8, 12, 4)
            filled(ctx, look.accent, 1.4, shade=False)
    if "sunglasses" in look.extras and not shut:
        ctx.new_path()
        for x, y in eye_centres(look, dy):
            rounded_rect(ctx, x - 5, y - 3.5, 10, 7, 3)
        filled(ctx, hex_color("#1E1E1E"), 1.2, shade=False)
        ctx.move_to(CX - 1, hy - 2)
        ctx.line_to(CX + 1, hy - 2)
        ctx.set_line_width(1.5)
        ctx.stroke()
        for x, y in eye_centres(look, dy):
            ctx.move_to(x - 3, y - 1.5)
            ctx.line_to(x - 1, y - 1.5)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.stroke()


def shoulder_points(look):
    top = look.head_y + look.head_r - 2
    s = look.shoulders
    return (CX - s + 6, top + 8), (CX + s - 6, top + 8)


# Frame table: arm pose, eyes, brows, mouth, head offset, extras.
FRAMES = [
    ("cart", "open", "flat", "flat", 0, None),         # 0 waiting
    ("crossed", "open", "cross", "frown", 0, "steam"),  # 1 impatient
    ("crossed", "open", "cross", "wobbly", 1, "tap"),   # 2 impatient, tapping
    ("wave", "lids", "calm", "flat", 1, None),          # 3 curt thanks
    ("eat", "shut", "up", "chew", 0, "sweet"),          # 4 eating
    ("eat", "open", "up", "o", 0, "sweet_bit"),         # 5 eating
    ("sides", "open", "up", "o", 0, "heart"),           # 6 grudging heart
    ("cart", "open", "calm", "smile", 0, None),         # 7 smiling
    ("cart", "happy", "up", "grin", 0, None),           # 8 beaming
    ("cart", "lids", "calm", "smile", 0, None),         # 9 content
    ("cart", "open", "worried", "wobbly", 0, "sweat"),  # 10 nervous smile
    ("up", "happy", "up", "grin", -2, "heart"),         # 11 delighted
]


def customer_mini(ctx, x, y, look):
    """A tiny customer of one look (14 pixels wide) standing with feet at y, for crowds."""
    body, hair, tall = look.top, look.hair, look.head_y < 60
    h = 30 if tall else 25
    rounded_rect(ctx, x - 7, y - h + 10, 14, h - 12, 5)
    fill_path(ctx, body)
    shade_path(ctx, x - 7, y - h + 10, 14, h - 12)
    outline_path(ctx, width=1.5)
    for dx in (-3, 3):
        ctx.move_to(x + dx, y - 3)
        ctx.line_to(x + dx, y)
    ctx.set_line_width(3)
    ctx.set_source_rgb(*OUTLINE)
    ctx.stroke()
    circle_path(ctx, x, y - h + 4, 6.5)
    fill_path(ctx, look.skin)
    outline_path(ctx, width=1.5)
    ctx.arc(x, y - h + 3, 6.5, math.pi, 2 * math.pi)
    fill_path(ctx, hair, preserve=False)
    ctx.set_source_rgb(*OUTLINE)
    for dx in (-2.2, 2.2):
        circle_path(ctx, x + dx, y - h + 5, 0.9)
        ctx.fill()


def customer_body(look, index):
    """Body frame index of a customer type (see FRAMES) in an 84 x 124 picture."""
    surface, ctx = canvas(W, H)
    customer_frame(ctx, look, index)
    return surface


def customer_hands_on(ctx, look):
    for x in HANDS_X:
        ctx.new_path()
        rounded_rect(ctx, x - 7, HANDLE_Y - 6, 14, 11, 5)
        filled(ctx, look.gloves or look.skin, 1.6, box=(x - 7, HANDLE_Y - 6, 14, 11))
        ctx.set_source_rgba(*darker(look.gloves or look.skin, 0.3), 1)
        ctx.set_line_width(1)
        for k in (-2.5, 0.5, 3.5):
            ctx.move_to(x + k, HANDLE_Y + 1)
            ctx.line_to(x + k, HANDLE_Y + 4)
        ctx.stroke()


def customer(ctx, name, x, y, s=1.0, index=7, hands=True):
    """A customer of type name as the floor shows it, its 84 x 124 picture
    scaled by s with the top left at (x, y); index is the body frame, hands
    adds the hands for the frames that hold the cart."""
    look = CUSTOMER_LOOKS[name]
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    customer_frame(ctx, look, index)
    if hands and FRAMES[index][0] == "cart":
        customer_hands_on(ctx, look)
    ctx.restore()


def customer_frame(ctx, look, index):
    arms, eyes, brow, mouth_kind, dy, extra = FRAMES[index]
    (lx, ly), (rx, ry) = shoulder_points(look)
    hair_back(ctx, look)
    # Arms behind the torso first where they hang down.
    if arms == "cart":
        sleeve(ctx, look, lx, ly, HANDS_X[0] + 2, HANDLE_Y - 8)
        sleeve(ctx, look, rx, ry, HANDS_X[1] - 2, HANDLE_Y - 8)
    torso(ctx, look)
    hx, hy = look.head_y, look.head_r
    if arms == "crossed":
        y = look.head_y + look.head_r + 22
        sleeve(ctx, look, lx, ly, CX + 10, y)
        sleeve(ctx, look, rx, ry, CX - 10, y + 5)
        hand(ctx, look, CX + 13, y - 1, 5)
        hand(ctx, look, CX - 13, y + 5, 5)
    elif arms == "wave":
        sleeve(ctx, look, lx, ly, lx - 4, ly + 30)
        hand(ctx, look, lx - 4, ly + 33)
        wx = min(rx + 11, W - 9)
        sleeve(ctx, look, rx, ry, wx - 1, look.head_y - 4)
        hand(ctx, look, wx, look.head_y - 8, 6)
    elif arms == "eat":
        sleeve(ctx, look, lx, ly, lx - 4, ly + 30)
        hand(ctx, look, lx - 4, ly + 33)
        sleeve(ctx, look, rx, ry, CX + 12, look.head_y + 20)
    elif arms == "sides":
        sleeve(ctx, look, lx, ly, lx - 5, ly + 30)
        sleeve(ctx, look, rx, ry, rx + 5, ly + 30)
        hand(ctx, look, lx - 5, ly + 33)
        hand(ctx, look, rx + 5, ly + 33)
    elif arms == "up":
        ux = min(look.shoulders + 15, CX - 8)
        sleeve(ctx, look, lx, ly, CX - ux + 1, look.head_y - 10)
        sleeve(ctx, look, rx, ry, CX + ux - 1, look.head_y - 10)
        hand(ctx, look, CX - ux, look.head_y - 14, 6)
        hand(ctx, look, CX + ux, look.head_y - 14, 6)

    head(ctx, look, dy)
    if eyes == "open":
        eyes_open(ctx, look, dy, look_dx=0.8 if extra == "tap" else 0.0)
    elif eyes == "shut":
        eyes_shut(ctx, look, dy)
    elif eyes == "happy":
        eyes_shut(ctx, look, dy, happy=True)
    else:
        eyes_lids(ctx, look, dy)
    brows(ctx, look, brow, dy)
    mouth(ctx, look, mouth_kind, dy)
    face_extras(ctx, look, dy, shut=eyes != "open")
    hair_front(ctx, look) if dy == 0 else shifted(ctx, dy, lambda: hair_front(ctx, look))

    if arms == "eat":
        # The sweet in her hand at her mouth.
        sx, sy = CX + 9, look.head_y + dy + 14
        wrapper = hex_color("#E86AA8")
        ctx.new_path()
        circle_path(ctx, sx, sy, 4.5 if extra == "sweet" else 3.5)
        filled(ctx, wrapper, 1.3, shade=False)
        for side in (-1, 1):
            ctx.new_path()
            ctx.move_to(sx + side * 4, sy)
            ctx.line_to(sx + side * 8, sy - 3)
            ctx.line_to(sx + side * 8, sy + 3)
            ctx.close_path()
            filled(ctx, lighter(wrapper, 0.3), 1.1, shade=False)
        hand(ctx, look, CX + 14, look.head_y + dy + 19, 5.5)
    if extra == "steam":
        for i, (x, y) in enumerate(((CX - hy - 2, look.head_y - hy - 2), (CX + hy + 2, look.head_y - hy - 4))):
            ctx.new_path()
            ctx.move_to(x, y + 6)
            ctx.curve_to(x - 3, y + 3, x + 3, y, x, y - 3)
            ctx.set_source_rgba(1, 1, 1, 0.9)
            ctx.set_line_width(3)
            ctx.stroke_preserve()
            ctx.set_source_rgba(*darker(WHITE, 0.35), 1)
            ctx.set_line_width(1)
            ctx.stroke()
    if extra == "sweat":
        x, y = CX + hy - 3, look.head_y - 6
        ctx.new_path()
        ctx.move_to(x, y - 4)
        ctx.curve_to(x + 4, y + 1, x + 3, y + 4, x, y + 4)
        ctx.curve_to(x - 3, y + 4, x - 4, y + 1, x, y - 4)
        filled(ctx, hex_color("#8FD3F4"), 1.1, shade=False)
    if extra == "heart":
        heart(ctx, CX + 20, max(9, look.head_y - hy - 6), 7.5)
    if extra == "tap":
        # Little motion marks by the foot-tapping side.
        ctx.set_source_rgba(*OUTLINE, 0.6)
        ctx.set_line_width(1.5)
        for i in range(3):
            ctx.move_to(6 + i * 2, H - 20 + i * 5)
            ctx.line_to(10 + i * 2, H - 20 + i * 5)
        ctx.stroke()


def shifted(ctx, dy, fn):
    ctx.save()
    ctx.translate(0, dy)
    fn()
    ctx.restore()


def customer_hands(look):
    """Both hands on the cart's handle, laid over the body frames."""
    surface, ctx = canvas(W, H)
    customer_hands_on(ctx, look)
    return surface


def customer_eyes(look, name, shut):
    """The eyes sprite laid over the body to blink, at EYES_OFFSET."""
    ox, oy = EYES_OFFSET[name]
    width, height = W - ox, look.head_y + 8 - oy
    surface, ctx = canvas(width, height)
    ctx.translate(-ox, -oy)
    if shut:
        for x, y in eye_centres(look):
            ctx.save()
            ctx.translate(x, y)
            ctx.scale(1.0, 1.2)
            circle_path(ctx, 0, 0, EYE_R + 1.0)
            ctx.restore()
            fill_path(ctx, look.skin, preserve=False)
        eyes_shut(ctx, look)
    else:
        eyes_open(ctx, look)
    # Glasses and shades stay drawn over the eyes.
    face_extras_only_over_eyes(ctx, look)
    return surface


def face_extras_only_over_eyes(ctx, look):
    if "glasses" in look.extras:
        for x, y in eye_centres(look):
            circle_path(ctx, x, y, 5)
        ctx.set_source_rgb(*hex_color("#8E5CC7"))
        ctx.set_line_width(1.5)
        ctx.stroke()
    if "monocle" in look.extras:
        x, y = eye_centres(look)[1]
        circle_path(ctx, x, y, 5)
        ctx.set_source_rgb(*hex_color("#D4AF37"))
        ctx.set_line_width(1.6)
        ctx.stroke()
    if "sunglasses" in look.extras:
        # Shades: a blink shows only as a glint passing over the lenses.
        ctx.new_path()
        for x, y in eye_centres(look):
            rounded_rect(ctx, x - 5, y - 3.5, 10, 7, 3)
        filled(ctx, hex_color("#1E1E1E"), 1.2, shade=False)
        for x, y in eye_centres(look):
            ctx.move_to(x - 3, y - 1.5)
            ctx.line_to(x - 1, y - 1.5)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.set_line_width(1.5)
        ctx.stroke()
