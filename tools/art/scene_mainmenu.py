"""Main menu scene art: the welcome-square background, the title board, the round buttons, the
controls of the settings popup, the how-to-play cards and the loading screen.

Fixed places, in each picture's own pixels:
  mainmenu/background (1920x1080): sky above TITLE_BOX and the square round PLAY_SPOT stay plain
      for the title board and the Play button; the animals and props sit outside CALM_X, inside
      the 1440-wide middle that every aspect ratio shows.
  mainmenu/title_board (960x320): the game writes the title inside TITLE_TEXT.
  ui/popup_panel (1200x1000): the title goes on the wooden tab round POPUP_TITLE, the content
      inside POPUP_BODY.
  ui/dropdown (620x100): the chosen value goes left of DROPDOWN_TEXT_RIGHT.
  loading/background (1920x1080): below LOADING_CALM_TOP only plain ground, for the bar and tip.
  howto/<game> (512x384): a framed card, nothing needs text.

Run: python3 tools/art/scene_mainmenu.py   (also run by scene_art.py)
"""
import math
import os
import re

from artkit import (CORAL, CREAM, GRASS, INK, LEAF, LILAC, LINE, P, PLACES, ROOT, SAND, SCENE_PLACES, SKY,
                    SUN, WATER, WHITE, WOOD, Doc, about, arc, cheek, circle, ellipse, eyeball, group,
                    highlight, icon_disc, line, linear, mix, music_note, mute, num, outlined_stroke, path,
                    polygon, precision, rect, rotate, rounded_polygon, scallop, shade, shadow, smile,
                    smooth, tint, write_all)
from scene_menu import CX, CY, sound_wave

SPRITES = os.path.join(ROOT, "assets", "sprites")

WARM_ORANGE = "#FF9F43"          # the warm orange of the round back button
GREEN = "#4FC45C"           # the Play button's green: "yes, go"
TEAL = mix(WATER, LEAF, 0.5)


# --- main menu buttons ---------------------------------------------------------------------------

def gear(cx, cy, r_out, r_in, teeth, fill):
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = -math.pi / 2 + i * step
        for da, r in ((-0.30, r_in), (-0.17, r_out), (0.17, r_out), (0.30, r_in)):
            pts.append((cx + r * math.cos(a + da * step * 1.6), cy + r * math.sin(a + da * step * 1.6)))
    return path(rounded_polygon(pts, 5, symmetric=False), fill=fill, stroke=INK, sw=7)


def icon_settings():
    base = mix(GRASS, LEAF, 0.35)
    return Doc(256, 256, [
        icon_disc(base),
        gear(CX, CY, 84, 62, 8, WHITE),
        circle(CX, CY, 26, fill=base, stroke=INK, sw=7),
    ])


def icon_howtoplay():
    hook = "M94 96 Q94 54 130 54 Q166 54 166 90 Q166 114 140 126 Q128 132 128 150"
    return Doc(256, 256, [
        icon_disc(CORAL),
        outlined_stroke(hook, WHITE, w=32, ink=7),
        circle(CX, 188, 19, fill=WHITE, stroke=INK, sw=7),
    ])


# --- the welcome square -------------------------------------------------------------------------

W, H = 1920, 1080
CALM = 0.3                   # how far the scenery leans toward grey-blue, as on the gate
SAFE_X = (240, 1680)         # what a 4:3 screen still shows
TITLE_BOX = (480, 24, 960, 320)      # where the title board fits, plain sky behind it
PLAY_SPOT = (960, 600)       # the middle of the square, kept plain for the Play button
CALM_X = (660, 1260)         # between these only sky, far hills, the fence and the sand


def m(c, t=CALM):
    return mute(c, t)


SOFT_INK = m(INK, 0.5)


def paw(cx, cy, s, fill):
    out = [ellipse(cx, cy + 7 * s, 14 * s, 11 * s, fill=fill)]
    for dx, dy in ((-16, -6), (-6, -15), (6, -15), (16, -6)):
        out.append(ellipse(cx + dx * s, cy + dy * s, 5.5 * s, 6.5 * s, fill=fill))
    return out


def cloud(cx, cy, s, op=0.85):
    return path(scallop(cx, cy, 120 * s, 50 * s, 7, bulge=0.62, flat_bottom=True), fill=WHITE, op=op)


def round_tree(x, base, r, trunk_h, leaf_col, wood_col, ink=SOFT_INK, lw=6):
    top = base - trunk_h
    return [
        shadow(x, base + 4, r * 0.8, 14, op=0.12),
        path("M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
            x - 26, base, x - 14, base - trunk_h * 0.5, x - 18, top, x + 18, top,
            x + 14, base - trunk_h * 0.5, x + 26, base), fill=wood_col, stroke=ink, sw=lw),
        path(scallop(x, top - r * 0.55, r, r * 0.82, 11, bulge=0.6), fill=leaf_col, stroke=ink, sw=lw),
        highlight(x - r * 0.4, top - r * 1.0, r * 0.3, r * 0.12, rot=-25, op=0.25),
    ]


def sign_board(x, y, side, colour, picture):
    k = side
    pts = [(x - 92 * k, y - 34), (x + 66 * k, y - 34), (x + 100 * k, y), (x + 66 * k, y + 34),
           (x - 92 * k, y + 34)]
    if k < 0:
        pts = pts[::-1]
    return [path(rounded_polygon(pts, 10, symmetric=False), fill=colour, stroke=SOFT_INK, sw=6),
            highlight(x - 40 * k, y - 20, 34, 5, op=0.3),
            picture(x - 8 * k, y)]


def fish(x, y, col):
    return [ellipse(x + 6, y, 26, 15, fill=col),
            polygon([(x - 16, y), (x - 36, y - 16), (x - 36, y + 16)], fill=col),
            circle(x + 18, y - 3, 3.5, fill=WHITE)]


def signpost(x, base):
    wood = m(WOOD, 0.22)
    dark = shade(wood, 0.3)
    top = base - 380
    out = [shadow(x, base + 4, 60, 12, op=0.14),
           rect(x - 18, top, 36, base - top, 8, fill=wood, stroke=SOFT_INK, sw=6),
           rect(x - 6, top + 20, 8, base - top - 40, 4, fill=tint(wood, 0.25)),
           rect(x - 30, top - 22, 60, 30, 10, fill=tint(wood, 0.15), stroke=SOFT_INK, sw=6)]
    out += sign_board(x, top + 70, 1, m(CORAL, 0.3), lambda px, py: paw(px, py, 1.2, m(CREAM, 0.1)))
    out += sign_board(x, top + 160, -1, m(SUN, 0.3),
                      lambda px, py: leaf(px - 30, py + 6, 64, 20, -14, m(LEAF, 0.25)))
    out += sign_board(x, top + 250, 1, m(WATER, 0.3), lambda px, py: fish(px, py, m(CREAM, 0.1)))
    return out


def kiosk(x0, base):
    """The keeper's little hut: plank walls, a counter with fruit, a striped awning."""
    w, h = 300, 210
    wall = m(tint(WOOD, 0.35), 0.25)
    roof = m(CORAL, 0.32)
    stripe = m(CREAM, 0.15)
    top = base - h
    out = [shadow(x0 + w / 2, base + 6, w * 0.62, 16, op=0.14),
           rect(x0, top, w, h, fill=wall, stroke=SOFT_INK, sw=6)]
    for i in range(1, 5):
        y = top + i * h / 5
        out.append(line(x0 + 8, y, x0 + w - 8, y, stroke=shade(wall, 0.12), sw=5))
    # The window with the keeper's counter.
    out.append(rect(x0 + 40, top + 56, w - 80, 92, 10, fill=shade(wall, 0.45), stroke=SOFT_INK, sw=6))
    for cx, cy, col in ((x0 + 110, top + 128, m(CORAL, 0.2)), (x0 + 136, top + 124, m(SUN, 0.2)),
                        (x0 + 122, top + 108, m(GRASS, 0.2)), (x0 + 190, top + 126, m(SUN, 0.15))):
        out.append(circle(cx, cy, 16, fill=col, stroke=SOFT_INK, sw=5))
    out.append(rect(x0 + 22, top + 140, w - 44, 22, 6, fill=m(WOOD, 0.2), stroke=SOFT_INK, sw=6))
    # Roof, then the striped awning hanging over the window.
    out.append(path(rounded_polygon([(x0 - 30, top + 8), (x0 + 40, top - 70), (x0 + w - 40, top - 70),
                                     (x0 + w + 30, top + 8)], 12, symmetric=False), fill=roof, stroke=SOFT_INK, sw=6))
    n = 6
    aw = (w + 20) / n
    ax0 = x0 - 10
    for i in range(n):
        col = roof if i % 2 == 0 else stripe
        xa = ax0 + i * aw
        out.append(path("M%.0f %d L%.0f %d L%.0f %d A%.0f %.0f 0 0 1 %.0f %d Z" % (
            xa, top + 4, xa + aw, top + 4, xa + aw, top + 44, aw / 2, aw / 2.4, xa, top + 44),
                        fill=col, stroke=SOFT_INK, sw=5))
    # A little flag on the roof.
    fx = x0 + w / 2
    out += [line(fx, top - 70, fx, top - 150, stroke=SOFT_INK, sw=6),
            path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (fx, top - 148, fx + 40, top - 160, fx + 70, top - 134,
                                                         fx + 40, top - 120, fx, top - 112), fill=m(SUN, 0.25),
                 stroke=SOFT_INK, sw=5)]
    return out


def bush(x, base, r, col=None, flowers=()):
    col = col or m(LEAF, 0.3)
    out = [path(scallop(x, base - r * 0.5, r, r * 0.62, 9, bulge=0.6, flat_bottom=True), fill=col,
                stroke=SOFT_INK, sw=6),
           highlight(x - r * 0.35, base - r * 0.92, r * 0.28, r * 0.1, rot=-15, op=0.22)]
    for fx, fy, c in flowers:
        out.append(circle(x + fx, base + fy, 13, fill=m(c, 0.25), stroke=SOFT_INK, sw=4))
        out.append(circle(x + fx, base + fy, 5, fill=m(SUN, 0.15)))
    return out


def mainmenu_background():
    import scene_story
    defs = [
        linear("mm_sky", [(0, "#9FD6F5"), (80, "#E2F2F2"), (100, "#EAF4EE")]),
        linear("mm_ground", [(0, m(GRASS, 0.26)), (100, m(GRASS, 0.38))]),
        linear("mm_square", [(0, m(SAND, 0.3)), (100, m(SAND, 0.2))]),
    ]
    items = [rect(0, 0, W, H, fill="url(#mm_sky)")]
    # A calm sun at the top right and a few clouds, none behind the middle of the title board.
    sx, sy = 1568, 140
    for i in range(10):
        a = 2 * math.pi * (i + 0.5) / 10
        items.append(line(sx + 78 * math.cos(a), sy + 78 * math.sin(a), sx + 102 * math.cos(a),
                          sy + 102 * math.sin(a), stroke=m(SUN, 0.32), sw=12))
    items += [circle(sx, sy, 62, fill=m(SUN, 0.3), stroke=SOFT_INK, sw=6),
              highlight(sx - 22, sy - 26, 20, 9, rot=-30, op=0.4),
              eyeball(sx - 20, sy - 4, 9, closed=1, sw=6), eyeball(sx + 20, sy - 4, 9, closed=1, sw=6),
              smile(sx, sy + 18, 32, 7, sw=6), cheek(sx - 36, sy + 14, 9, squash=0.65), cheek(sx + 36, sy + 14, 9, squash=0.65)]
    items += [cloud(300, 150, 1.0), cloud(1280, 360, 0.55, 0.7), cloud(1830, 330, 0.8), cloud(620, 380, 0.6, 0.7)]
    # Far hills with a line of soft trees and an enclosure fence.
    items.append(path("M-10 600 Q300 520 640 570 Q960 610 1280 560 Q1600 510 1930 580 L1930 760 L-10 760 Z",
                      fill=m(GRASS, 0.5)))
    for x, y, r in ((120, 590, 60), (520, 600, 52), (610, 585, 70), (1330, 578, 66), (1420, 592, 50),
                    (1860, 600, 64), (780, 612, 40), (1160, 606, 44)):
        items.append(rect(x - 7, y + r * 0.4, 14, r * 0.8, fill=m(WOOD, 0.5)))
        items.append(path(scallop(x, y, r, r * 0.85, 7, bulge=0.6), fill=m(LEAF, 0.5), stroke=m(INK, 0.6), sw=5))
    items.append(path("M-10 672 Q480 650 960 660 Q1440 670 1930 650 L1930 1090 L-10 1090 Z",
                      fill="url(#mm_ground)", stroke=SOFT_INK, sw=6))
    fence = m(WOOD, 0.45)
    for y in (628, 652):
        items.append(rect(-10, y, W + 20, 12, 6, fill=fence, stroke=m(INK, 0.6), sw=4))
    for x in range(20, W, 90):
        items.append(rect(x - 8, 612, 16, 56, 5, fill=fence, stroke=m(INK, 0.6), sw=4))
    # The square: a round sandy plaza with a ring of paving, and a path off into the distance.
    items.append(path("M910 668 Q960 664 1010 668 L1110 760 L810 760 Z", fill=m(SAND, 0.34), stroke=SOFT_INK,
                      sw=6))
    items.append(ellipse(960, 950, 840, 236, fill="url(#mm_square)", stroke=SOFT_INK, sw=6))
    items.append(ellipse(960, 950, 806, 208, stroke=m(tint(SAND, 0.4), 0.2), sw=26,
                         stroke_dasharray="70 16"))
    # A trail of paw prints across the sand: someone small went this way.
    for i in range(9):
        t = i / 8
        px = 700 + 520 * t
        py = 1000 - 70 * math.sin(math.pi * t) + (10 if i % 2 else -10)
        turn = 90 - 40 * math.cos(math.pi * t)
        items.append(group(paw(0, 0, 0.9, m(shade(SAND, 0.12), 0.2)),
                           transform="translate(%.0f %.0f) rotate(%.0f)" % (px, py, turn)))
    # Left: a big tree, the signpost with the bird on top, the turtle out for a walk.
    items += round_tree(170, 720, 190, 230, m(LEAF, 0.32), m(WOOD, 0.3))
    items += bush(60, 780, 110, flowers=((-40, -70, CORAL), (30, -86, SUN)))
    items += signpost(470, 820)
    p = scene_story.palette(True)
    items.append(scene_story.bird(p, True, 0, 470, 404, 0.9))
    items += bush(330, 930, 90, flowers=((-30, -56, LILAC), (26, -66, CORAL)))
    items.append(group(scene_story.turtle_small(0, 0), transform="translate(470 968) scale(0.95)"))
    # Right: the keeper's kiosk, a bush with the panda waving over it, another big tree.
    items += round_tree(1790, 730, 180, 220, m(LEAF, 0.32), m(WOOD, 0.3))
    items += kiosk(1300, 750)
    items.append(scene_story.panda(p, True, 0, x=1560, base=780, s=0.82))
    items += bush(1560, 880, 140, flowers=((-70, -100, SUN), (10, -130, CORAL), (84, -96, LILAC)))
    items += bush(1860, 940, 110, flowers=((-30, -70, CORAL),))
    return Doc(W, H, items, defs=defs)


# --- title board ---------------------------------------------------------------------------------

TITLE_W, TITLE_H = 960, 320
TITLE_TEXT = (120, 92, 720, 156)     # x, y, w, h of the plain face the game writes on


def leaf(x, y, ln, wd, angle, fill):
    d = "M0 0 Q%.0f %.0f %.0f 0 Q%.0f %.0f 0 0 Z" % (ln * 0.5, -wd, ln, ln * 0.5, wd)
    return group([path(d, fill=fill, stroke=INK, sw=5),
                  path("M6 0 L%.0f 0" % (ln * 0.75), stroke=shade(fill, 0.25), sw=4)],
                 transform="translate(%.0f %.0f) rotate(%.0f)" % (x, y, angle))


def sprig(x, y, flip, s=1.0):
    k = -1 if flip else 1
    a = 180 if flip else 0
    return [
        leaf(x, y, 86 * s, 28 * s, a - 30 * k, mix(GRASS, LEAF, 0.3)),
        leaf(x, y, 70 * s, 24 * s, a - 75 * k, GRASS),
        leaf(x, y, 64 * s, 20 * s, a + 12 * k, mix(GRASS, LEAF, 0.55)),
        circle(x + k * 4, y + 2, 14 * s, fill=CORAL, stroke=INK, sw=5),
        circle(x + k * 4, y + 2, 6 * s, fill=SUN),
    ]


def title_board():
    w, h = TITLE_W, TITLE_H
    wood = WOOD
    dark = shade(WOOD, 0.3)
    x0, y0, x1, y1 = 24, 44, w - 24, h - 40
    tx, ty, tw, th = TITLE_TEXT
    cx = w / 2

    def board(dy):
        # A plank with a gentle arch on top, the sign-painter's shape.
        return ("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z"
                % (x0, y0 + 60 + dy, x0, y0 + 22 + dy, x0 + 44, y0 + 18 + dy, cx, y0 - 34 + dy,
                   x1 - 44, y0 + 18 + dy, x1, y0 + 22 + dy, x1, y0 + 60 + dy, x1, y1 - 44 + dy,
                   x1, y1 + dy, x1 - 44, y1 + dy, x0 + 44, y1 + dy, x0, y1 + dy, x0, y1 - 44 + dy))
    items = [path(board(14), fill=dark, stroke=INK, sw=8), path(board(0), fill=wood, stroke=INK, sw=8)]
    items += [
        path("M%d %d Q%d %d %d %d" % (x0 + 60, y0 + 36, cx, y0 - 6, x1 - 60, y0 + 36),
             stroke=tint(wood, 0.3), sw=6),
        highlight(x0 + 200, y0 + 30, 80, 9, rot=-6, op=0.3),
        # The plain face for the title: light, calm, an inset edge.
        rect(tx - 6, ty - 2, tw + 12, th + 12, 30, fill=shade(wood, 0.15)),
        rect(tx, ty, tw, th, 28, fill=tint(SAND, 0.45), stroke=INK, sw=6),
        # A painted paw print at each end.
        paw(x0 + 50, ty + th / 2 + 4, 1.2, tint(wood, 0.4)),
        paw(x1 - 50, ty + th / 2 + 4, 1.2, tint(wood, 0.4)),
    ]
    items += sprig(x0 + 34, y0 + 20, False)
    items += sprig(x1 - 34, y1 - 6, True)
    return Doc(w, h, items)


# --- popup controls ------------------------------------------------------------------------------

TRACK = mix(WOOD, CREAM, 0.55)


def slider_track():
    w, h = 600, 48
    return Doc(w, h, [
        rect(3, 3, w - 6, h - 6, (h - 6) / 2, fill=TRACK, stroke=INK, sw=6),
        rect(14, 10, w - 28, 10, 5, fill=shade(TRACK, 0.12), op=0.5),
    ])


def slider_fill():
    # Sits inside the track's outline, laid over the track on the same rectangle; it stretches.
    w, h = 600, 48
    defs = [linear("slider_fill", [(0, SUN), (100, mix(SUN, WARM_ORANGE, 0.8))], x2=100, y2=0)]
    return Doc(w, h, [
        rect(6, 6, w - 12, h - 12, (h - 12) / 2, fill="url(#slider_fill)"),
        rect(20, 11, w - 40, 9, 4.5, fill=WHITE, op=0.5),
    ], defs=defs)


def slider_knob():
    # Shown at about its own size, so a slightly finer outline matches the 256 icons on screen.
    c, r = 48, 38
    return Doc(96, 96, [
        circle(c, c + 5, r, fill=shade(CREAM, 0.25), stroke=INK, sw=4.5),
        circle(c, c - 1, r, fill=WHITE, stroke=INK, sw=4.5),
        circle(c, c - 1, 27, fill=tint(SUN, 0.7)),
        paw(c, c, 1.0, mix(SUN, WARM_ORANGE, 0.8)),
    ])


def toggle(on):
    w, h = 200, 100
    track = GREEN if on else mute(CREAM, 0.6)
    kx = 148 if on else 52
    items = [
        rect(4, 12, w - 8, h - 16, (h - 16) / 2, fill=shade(track, 0.3), stroke=INK, sw=LINE),
        rect(4, 4, w - 8, h - 16, (h - 16) / 2, fill=track, stroke=INK, sw=LINE),
        rect(24, 12, w - 48, 12, 6, fill=WHITE, op=0.3),
    ]
    if on:
        items += outlined_stroke("M36 46 L50 60 L74 34", WHITE, w=10, ink=5)
    else:
        col = shade(track, 0.35)
        items.append(path("M134 30 L162 58 M162 30 L134 58", stroke=col, sw=10))
    items += [
        circle(kx, 44 + 4, 36, fill=shade(CREAM, 0.3), stroke=INK, sw=LINE),
        circle(kx, 44, 36, fill=WHITE, stroke=INK, sw=LINE),
        highlight(kx - 12, 44 - 18, 12, 5, rot=-25, op=0.9),
    ]
    return Doc(w, h, items)


DROPDOWN_TEXT_RIGHT = 500
FIELD = tint(CREAM, 0.55)    # a lighter cream, so the box stands out on the cream popup


def dropdown():
    w, h = 620, 100
    bx = 516
    items = [
        rect(6, 14, w - 12, h - 20, 28, fill=INK, op=0.16),
        rect(4, 4, w - 12, h - 16, 28, fill=FIELD, stroke=INK, sw=6),
        # The chevron button at the right end: the part that says "open me".
        rect(bx, 14, 90, h - 36, 18, fill=SUN, stroke=INK, sw=6),
        highlight(bx + 26, 26, 18, 6, rot=-10, op=0.5),
    ]
    items += outlined_stroke("M%d 40 L%d 58 L%d 40" % (bx + 24, bx + 45, bx + 66), WHITE, w=10, ink=5)
    return Doc(w, h, items)


def dropdown_list():
    # The tray under the open list's pills. No outline, stitch or pattern: the game stretches it to
    # the number of entries, which would thin a stroke unevenly.
    w, h = 620, 480
    return Doc(w, h, [
        rect(10, 20, w - 14, h - 24, 36, fill=INK, op=0.18),
        rect(4, 4, w - 14, h - 24, 36, fill=CREAM),
    ])


def dropdown_item(chosen):
    # One option of the open list, a finger-high pill; the present one is sun yellow with a tick.
    w, h = 828, 100
    items = [
        rect(6, 12, w - 12, h - 16, 30, fill=INK, op=0.16),
        rect(4, 4, w - 12, h - 16, 30, fill=tint(SUN, 0.25) if chosen else FIELD, stroke=INK, sw=6),
    ]
    if chosen:
        items += outlined_stroke("M34 44 L50 60 L76 30", WHITE, w=11, ink=5)
    return Doc(w, h, items)


def corner_arrow(cx, cy, dx, dy, outward):
    """One of four arrows on the diagonal toward (dx, dy); its head at the far end or the near end."""
    far = (cx + dx * (64 if outward else 74), cy + dy * (64 if outward else 74))
    near = (cx + dx * (20 if outward else 30), cy + dy * (20 if outward else 30))
    tip, tail = (far, near) if outward else (near, far)
    hx, hy = -dx if outward else dx, -dy if outward else dy
    k = 38 if outward else 34
    head = "M%.0f %.0f L%.0f %.0f L%.0f %.0f" % (tip[0] + hx * k, tip[1], tip[0], tip[1],
                                                   tip[0], tip[1] + hy * k)
    shaft = "M%.0f %.0f L%.0f %.0f" % (tail[0], tail[1], tip[0], tip[1])
    return shaft, head


def fullscreen(outward):
    base = TEAL if outward else mute(TEAL, 0.55)
    items = [icon_disc(base)]
    shafts, heads = [], []
    for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        s, h = corner_arrow(CX, CY, dx, dy, outward)
        shafts.append(s)
        heads.append(h)
    d = " ".join(shafts + heads)
    items.append(path(d, stroke=INK, sw=18 + 14))
    items.append(path(d, stroke=WHITE, sw=18))
    return Doc(256, 256, items)


# The calm switch: on, one long slow wave; off, a jumpy zig-zag. Told by shape, not only colour.
CALM_WAVE = "M52 128 Q90 88 128 128 Q166 168 204 128"
LIVELY_ZIGZAG = "M52 150 L84 98 L116 158 L148 92 L180 154 L204 104"


def calm_switch(calm):
    base = WATER if calm else mute(CORAL, 0.2)
    d = CALM_WAVE if calm else LIVELY_ZIGZAG
    return Doc(256, 256, [icon_disc(base), outlined_stroke(d, WHITE, w=22, ink=7)])


def arrow_button(side):
    """Round page arrow: a fat chevron, so it never reads as the back arrow or the Play triangle."""
    k = 1 if side > 0 else -1
    x0, x1 = CX - 22 * k, CX + 30 * k
    chevron = "M%d %d L%d %d L%d %d" % (x0, CY - 56, x1, CY, x0, CY + 56)
    return Doc(256, 256, [icon_disc(WATER), outlined_stroke(chevron, WHITE, w=36, ink=7)])


# Row labels for the settings popup: flat pictures on a pale round, no rim or shine, so they never
# look like buttons.

def label(colour, glyph):
    return Doc(128, 128, [circle(64, 64, 60, fill=tint(colour, 0.55))] + glyph)


def label_master():
    body = rounded_polygon([(22, 52), (40, 52), (62, 32), (62, 96), (40, 76), (22, 76)], 5, symmetric=False)
    items = [path(body, fill=WHITE, stroke=INK, sw=5)]
    for r in (16, 30, 44):
        items += outlined_stroke(sound_wave(60, 64, r, -45, 45), WHITE, w=7, ink=4)
    return label(WATER, items)


def label_mute():
    # The sound switch: the speaker of "Volume" with a cross where its waves were.
    body = rounded_polygon([(22, 52), (40, 52), (62, 32), (62, 96), (40, 76), (22, 76)], 5, symmetric=False)
    items = [path(body, fill=WHITE, stroke=INK, sw=5)]
    items += outlined_stroke("M76 48 L108 80 M108 48 L76 80", CORAL, w=9, ink=4)
    return label(mute(CORAL, 0.3), items)


def label_calm():
    # Calm: still water, two soft waves lying flat.
    items = []
    for y in (52, 78):
        items += outlined_stroke("M22 %d Q43 %d 64 %d Q85 %d 106 %d" % (y, y - 12, y, y + 12, y), WHITE, w=9, ink=4)
    return label(WATER, items)


def label_fullscreen():
    # A screen with arrows pushing its picture out to the corners.
    items = [rect(56, 88, 16, 16, fill=shade(CREAM, 0.3), stroke=INK, sw=4),
             rect(40, 100, 48, 10, 5, fill=shade(CREAM, 0.3), stroke=INK, sw=4),
             rect(18, 30, 92, 62, 10, fill=WHITE, stroke=INK, sw=5)]
    for x0, y0, dx, dy in ((34, 44, -1, -1), (94, 44, 1, -1), (94, 78, 1, 1), (34, 78, -1, 1)):
        tip = (x0 + dx * 6, y0 + dy * 6)
        d = "M%d %d L%d %d M%d %d L%d %d L%d %d" % (x0 + 12 * -dx, y0 + 8 * -dy, tip[0], tip[1],
                                                     tip[0] - 12 * dx, tip[1], tip[0], tip[1],
                                                     tip[0], tip[1] - 10 * dy)
        items.append(path(d, stroke=TEAL, sw=7))
    return label(TEAL, items)


def label_music():
    items = [path("M48 86 L48 36 L96 26 L96 76", stroke=INK, sw=9 + 8),
             path("M48 36 L96 26", stroke=INK, sw=14 + 8),
             ellipse(38, 88, 14, 11, fill=LILAC, stroke=INK, sw=4, transform="rotate(-20 38 88)"),
             ellipse(86, 78, 14, 11, fill=LILAC, stroke=INK, sw=4, transform="rotate(-20 86 78)"),
             path("M48 86 L48 36 L96 26 L96 76", stroke=LILAC, sw=9),
             path("M48 36 L96 26", stroke=LILAC, sw=14)]
    return label(LILAC, items)


def label_sound():
    # A little bell: the sounds a tap or a win makes.
    bell = "M64 24 Q88 24 90 58 Q92 80 104 90 L24 90 Q36 80 38 58 Q40 24 64 24 Z"
    return label(SUN, [
        circle(64, 98, 11, fill=mix(SUN, WARM_ORANGE, 0.6), stroke=INK, sw=4),
        path(bell, fill=SUN, stroke=INK, sw=5),
        highlight(52, 44, 7, 14, rot=15, op=0.6),
        circle(64, 20, 6, fill=SUN, stroke=INK, sw=4),
    ])


def label_resolution():
    # A screen with a bigger and a smaller picture on it.
    return label(TEAL, [
        rect(56, 88, 16, 16, fill=shade(CREAM, 0.3), stroke=INK, sw=4),
        rect(40, 100, 48, 10, 5, fill=shade(CREAM, 0.3), stroke=INK, sw=4),
        rect(18, 30, 92, 62, 10, fill=WHITE, stroke=INK, sw=5),
        rect(30, 42, 44, 38, 5, fill=tint(TEAL, 0.3)),
        rect(30, 42, 24, 20, 4, fill=TEAL),
    ])


def label_language():
    # The language: a globe, the sign of a language choice the world over, so a parent finds the
    # row whatever language the game shows.
    return label(LEAF, [
        circle(64, 64, 42, fill=WHITE, stroke=INK, sw=5),
        path("M64 22 Q38 64 64 106 Q90 64 64 22 Z", stroke=LEAF, sw=6),
        path("M22 64 L106 64 M30 42 L98 42 M30 86 L98 86", stroke=LEAF, sw=5),
        circle(64, 64, 42, stroke=INK, sw=5),
    ])


POPUP_W, POPUP_H = 1200, 1000
POPUP_TITLE = (588, 62)      # middle of the wooden tab, over the middle of the panel body
POPUP_BODY = (60, 150, 1056, 760)    # x, y, w, h inside the stitched edge, below the tab


def popup_panel():
    w, h = POPUP_W, POPUP_H
    top = 56
    body_w, body_h = w - 40, h - top - 36
    tab_w, tab_h = 520, 112
    tx = POPUP_TITLE[0] - tab_w / 2
    wood = WOOD
    return Doc(w, h, [
        rect(24, top + 28, body_w, body_h, 64, fill=INK, op=0.18),
        rect(8, top, body_w, body_h, 64, fill=CREAM, stroke=INK, sw=10),
        rect(40, top + 32, body_w - 64, body_h - 64, 40, stroke=tint(WOOD, 0.45),
             sw=6, stroke_dasharray="22 18"),
        # The title tab: a small wooden board on the top edge.
        rect(tx, 14, tab_w, tab_h, 34, fill=shade(wood, 0.3), stroke=INK, sw=8),
        rect(tx, 6, tab_w, tab_h, 34, fill=wood, stroke=INK, sw=8),
        rect(tx + 20, 22, tab_w - 40, tab_h - 34, 22, fill=tint(wood, 0.25)),
        highlight(tx + 78, 30, 40, 8, rot=-4, op=0.35),
        circle(tx + 26, 6 + tab_h / 2, 7, fill=shade(wood, 0.35)),
        circle(tx + tab_w - 26, 6 + tab_h / 2, 7, fill=shade(wood, 0.35)),
    ])


# --- how-to-play cards ---------------------------------------------------------------------------
# Each card shows one minigame's animal and gesture at a glance. The animals, buttons and the hand
# are the minigames' own drawings, taken from their art scripts and scaled into the card, so the
# child meets exactly the friend the game will show.

CARD_W, CARD_H = 512, 384
CARD_R = 40
CARD_LW = 6


def sprite(fn, *args):
    """Run a minigame drawing function and keep the picture it would write, without writing it."""
    docs = []
    saved = Doc.write
    Doc.write = lambda self, rel: docs.append(self) or rel
    try:
        fn(*args)
    finally:
        Doc.write = saved
    return docs[-1]


_IDS = re.compile(r'(id="|url\(#)(g\d+)')


def place(card, doc, x, y, s, a=0.0, around=None):
    """Lay a captured picture into the card, its box centre at (x, y), scaled by s, turned by a
    about that centre or, with around, about that point of the card."""
    card.placed = getattr(card, "placed", 0) + 1
    tag = "p%d" % card.placed
    rename = lambda text: _IDS.sub(lambda mm: mm.group(1) + tag + mm.group(2), text)
    card.defs += [rename(dd) for dd in doc.defs]
    t = "translate(%s %s) scale(%s) translate(%s %s)" % (
        num(x), num(y), round(s, 4), num(-doc.w / 2), num(-doc.h / 2))
    if a:
        t = rotate(a, *(around or (x, y))) + " " + t
    card.add(group([rename(it) for it in doc.items], t))


def new_card(top, bottom, ground=None, ground_y=250, wave=10):
    card = Doc(CARD_W, CARD_H)
    inset = CARD_LW / 2
    card.add(rect(inset, inset, CARD_W - 2 * inset, CARD_H - 2 * inset, CARD_R,
                  fill=card.lin([(0, top), (100, bottom)])))
    if ground:
        card.add(path(card_ground(ground_y, wave), fill=ground))
    return card


def card_ground(y, wave):
    """Ground from height y down, its top gently waved, its bottom following the card's corners."""
    i = CARD_LW / 2
    r = CARD_R
    x0, x1, yb = i, CARD_W - i, CARD_H - i
    return ("M%s Q%s %s Q%s %s L%s A%s %s 0 0 1 %s L%s A%s %s 0 0 1 %s Z" % (
        P(x0, y), P(CARD_W * 0.3, y - wave), P(CARD_W * 0.55, y), P(CARD_W * 0.8, y + wave),
        P(x1, y - wave * 0.5), P(x1, yb - r), r, r, P(x1 - r, yb), P(x0 + r, yb), r, r,
        P(x0, yb - r)))


def finish(card):
    i = CARD_LW / 2
    card.add(rect(i, i, CARD_W - 2 * i, CARD_H - 2 * i, CARD_R, stroke=INK, sw=CARD_LW))
    return card


def pointing_hand(tip, s=0.5, a=0.0):
    """The minigames' hand, its fingertip at tip; a turns it (0 = finger straight up)."""
    import minigame_ui as mu
    pivot = (150, 240)
    fx, fy = mu.moved(mu.TIP, *pivot, s=s, a=a)
    return mu.hand(about(*pivot, sx=s, a=a, dx=tip[0] - fx, dy=tip[1] - fy))


def ripple(x, y, rx, ry, sparks=(200, 240, 300, 340)):
    """One bold ring round a touched spot, with a few sparks: "touched!"."""
    out = [ellipse(x, y, rx, ry, stroke=INK, sw=8 + 2 * CARD_LW - 2),
           ellipse(x, y, rx, ry, stroke=WATER, sw=8),
           ellipse(x, y, rx, ry, stroke=WHITE, sw=3, sop=0.5)]
    for ang in sparks:
        ca, sa = math.cos(math.radians(ang)), math.sin(math.radians(ang))
        x0, y0 = x + ca * (rx + 12), y + sa * (ry + 12)
        x1, y1 = x + ca * (rx + 30), y + sa * (ry + 30)
        out += [line(x0, y0, x1, y1, stroke=INK, sw=7 + 8), line(x0, y0, x1, y1, stroke=SUN, sw=7)]
    return out


def two_way_arrow(x0, x1, y, col=LILAC, amp=8, waves=2):
    """The rub gesture's wavy arrow with a head at both ends."""
    n = 12
    pts = [(x0 + 26 + (x1 - x0 - 52) * k / n,
            y + amp * math.sin(k / n * waves * 2 * math.pi)) for k in range(n + 1)]
    shaft = smooth(pts, closed=False)
    out = [path(shaft, stroke=INK, sw=14 + 2 * CARD_LW), path(shaft, stroke=col, sw=14)]
    for side, tx in ((-1, x0), (1, x1)):
        ty = pts[0][1] if side < 0 else pts[-1][1]
        head = rounded_polygon([(tx, ty), (tx - side * 30, ty - 23), (tx - side * 30, ty + 23)], [5, 6, 6])
        out.append(path(head, fill=col, stroke=INK, sw=CARD_LW))
    out.append(path(smooth(pts[1:-1], closed=False), stroke=WHITE, sw=4, sop=0.45))
    return out


@precision(PLACES)  # drawn with the minigames' own pictures, in their numbers
def card_pandas():
    import minigame_panda as mp
    card = new_card(tint(mp.BAMBOO, 0.62), tint(mp.BAMBOO, 0.5), tint(GRASS, 0.25), 262)
    for x in (60, 452):
        card.add(rect(x - 10, 30, 20, 240, 10, fill=tint(mp.BAMBOO, 0.3)))
        for y in (90, 170):
            card.add(rect(x - 12, y, 24, 7, 3.5, fill=tint(mp.BAMBOO, 0.1)))
    place(card, sprite(mp.choice_glow), 256, 190, 0.9)
    for x, look in ((96, 0), (256, 1), (416, 0)):
        place(card, sprite(mp.panda, look, 0), x, 196, 0.62)
    card.add(ripple(270, 246, 30, 30, sparks=(-20, 20, 160, 200)))
    card.add(pointing_hand((270, 246), 0.48, -14))
    return finish(card)


@precision(PLACES)  # drawn with the minigames' own pictures, in their numbers
def card_bird():
    import minigame_bird as mb
    card = new_card(tint(SKY, 0.45), tint(SKY, 0.7), tint(GRASS, 0.3), 290, wave=6)
    # The branch the bird sings on.
    branch = "M-4 196 Q120 176 236 190"
    card.add(path(branch, stroke=INK, sw=26 + 2 * CARD_LW),
             path(branch, stroke=mix(WOOD, SAND, 0.2), sw=26))
    card.add(ellipse(206, 178, 26, 11, rot=-25, fill=mix(GRASS, LEAF, 0.4), stroke=INK, sw=5))
    place(card, sprite(mb.bird, 1, 0), 132, 116, 0.74)
    # Its song floats out, one note in each button's colour.
    for (x, y, sz), i in zip(((270, 120, 26), (334, 82, 30), (402, 116, 26)), (0, 2, 3)):
        card.add(music_note(x, y, sz, fill=mb.COLOURS[i], stroke=INK, sw=5))
    # The five note buttons; the one just played glows and takes the tap.
    for i in range(5):
        place(card, sprite(mb.note, i, i == 2), 64 + i * 96, 270, 0.34)
    card.add(ripple(256, 274, 40, 40, sparks=(-30, 10, 170, 210)))
    card.add(pointing_hand((264, 282), 0.38, -12))
    return finish(card)


@precision(PLACES)  # drawn with the minigames' own pictures, in their numbers
def card_egg():
    import minigame_egg as me
    card = new_card(tint(SAND, 0.55), tint(SAND, 0.3), mix(SAND, WOOD, 0.2), 300, wave=6)
    place(card, sprite(me.nest), 230, 214, 0.62)
    place(card, sprite(me.egg_cracking, 1), 230, 214, 0.62)
    # As in the game's own gesture: the fingertip rides on a two-way arrow across the egg.
    card.add(two_way_arrow(96, 420, 196, amp=9))
    for i, r in enumerate((52, 72)):
        card.add(path(arc(330, 262, r, -40 + 6 * i, 20 - 6 * i), stroke=(WATER, LILAC)[i], sw=8))
    card.add(pointing_hand((300, 200), 0.54, 12))
    return finish(card)


@precision(PLACES)  # drawn with the minigames' own pictures, in their numbers
def card_snake():
    import minigame_snake as ms
    card = new_card(tint(SKY, 0.55), tint(SKY, 0.75), tint(GRASS, 0.2), 150, wave=12)
    place(card, sprite(ms.snake, 0), 120, 262, 0.78)
    place(card, sprite(ms.treat, 0), 428, 138, 0.5)
    # The drag path from the snake's head to the apple, dots passed bright, the rest pale.
    hx, hy = 120 + (ms.HEAD[0] - 128) * 0.78, 262 + (ms.HEAD[1] - 128) * 0.78
    p0, p1, p2 = (hx + 46, hy - 10), (300, 250), (370, 150)
    n = 9
    for i in range(n):
        t = i / (n - 1)
        x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
        y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
        done = t <= 0.5
        card.add(circle(x, y, 9 if done else 7, fill=WARM_ORANGE if done else tint(WARM_ORANGE, 0.5),
                        stroke=INK if done else None, sw=4 if done else None))
    a = math.degrees(math.atan2(p2[1] - p1[1], p2[0] - p1[0]))
    tip = (p2[0] + 22 * math.cos(math.radians(a)), p2[1] + 22 * math.sin(math.radians(a)))
    head = rounded_polygon([(tip[0] + 22, tip[1]), (tip[0] - 8, tip[1] - 18), (tip[0] - 8, tip[1] + 18)], 5)
    card.add(group([path(head, fill=WARM_ORANGE, stroke=INK, sw=5)], rotate(a, *tip)))
    mid = (0.25 * p0[0] + 0.5 * p1[0] + 0.25 * p2[0], 0.25 * p0[1] + 0.5 * p1[1] + 0.25 * p2[1])
    card.add(circle(mid[0], mid[1], 20, fill=WATER, op=0.35))
    card.add(pointing_hand(mid, 0.5, 12))
    return finish(card)


@precision(PLACES)  # drawn with the minigames' own pictures, in their numbers
def card_turtletap():
    import minigame_turtle as mt
    card = new_card(tint(WATER, 0.55), tint(WATER, 0.4), tint(SAND, 0.35), 150, wave=10)
    for x, y in ((130, 200), (390, 196), (250, 310)):
        place(card, sprite(mt.turtle, "asleep", 0), x, y, 0.56)
    card.add(ripple(386, 200, 40, 40, sparks=(-40, 0, 180, 220)))
    card.add(pointing_hand((386, 200), 0.48, -16))
    return finish(card)


@precision(PLACES)  # drawn with the minigames' own pictures, in their numbers
def card_owl():
    import minigame_owl as mo
    card = new_card(mix(LILAC, SKY, 0.4), tint(mix(LILAC, SUN, 0.3), 0.55), None)
    branch = "M-4 236 Q256 218 516 236"
    card.add(path(branch, stroke=INK, sw=30 + 2 * CARD_LW),
             path(branch, stroke=mix(WOOD, INK, 0.1), sw=30))
    # The owl tips over to the left, about its feet on the branch, and the hand presses the left
    # button, whose arrow pushes it back to the right.
    owl = sprite(mo.body_frame, 0)
    owl.items = mo.legs_on_hips() + owl.items
    size, sole = 0.68, mo.HIPS[0][1] + mo.LEG_SOLE - mo.LEG_HIP[1]
    fx, fy = 256, 222
    place(card, owl, fx, fy + (128 - sole) * size, size, a=-14, around=(fx, fy))
    # Wobble marks on the side it tips to.
    for k, r in enumerate((176, 200)):
        card.add(path(arc(fx, fy, r, -150 + 3 * k, -128 - 3 * k), stroke=tint(LILAC, 0.3 * k), sw=8))
    card.add(mo.push_button(card, 84, 300, 50, -1, True, lw=5))
    card.add(mo.push_button(card, 428, 300, 50, 1, False, lw=5))
    card.add(pointing_hand((112, 318), 0.44, -52))
    return finish(card)


@precision(PLACES)  # drawn with the minigames' own pictures, in their numbers
def card_crab():
    import minigame_crab as mk
    card = new_card(tint(WATER, 0.3), tint(WATER, 0.5), mk.BG_SAND, 96, wave=8)
    rope = mix(WOOD, SAND, 0.45)
    for y in (180, 278):
        card.add(path("M14 %d L320 %d" % (y, y), stroke=shade(rope, 0.28), sw=14, cap="round"))
        card.add(path("M14 %d L320 %d" % (y, y), stroke=rope, sw=8))
    place(card, sprite(mk.crab_frame, "idle", 0), 100, 222, 0.42)
    place(card, sprite(mk.beach_ball), 240, 226, 0.36)
    for k, y in enumerate((204, 224, 244)):
        card.add(line(286 + 6 * k, y, 314 + 6 * k, y, stroke=tint(WATER, 0.1), sw=6))
    # A short white arrow from the crab to the free lane above: what the up button does.
    card.add(path("M100 172 L100 136", stroke=INK, sw=10 + 2 * 4))
    card.add(path(rounded_polygon([(100, 108), (80, 132), (120, 132)], 4), fill=WHITE, stroke=INK, sw=4))
    card.add(path("M100 172 L100 132", stroke=WHITE, sw=10))
    card.add(mk.push_button(card, 400, 162, 48, "up", True, lw=5))
    card.add(mk.push_button(card, 400, 290, 48, "down", False, lw=5))
    card.add(pointing_hand((422, 186), 0.4, -34))
    return finish(card)


@precision(PLACES)  # drawn with the minigames' own pictures, in their numbers
def card_croco():
    import minigame_croco as mr
    card = new_card(tint(WATER, 0.5), tint(mix(WATER, GRASS, 0.4), 0.5),
                    tint(mix(SAND, GRASS, 0.3), 0.2), 320, wave=6)
    place(card, sprite(mr.croco_open), 240, 190, 0.3)
    place(card, sprite(mr.caries), 196, 226, 0.34)
    place(card, sprite(mr.toothbrush), 300, 216, 0.5, a=-20)
    card.add(two_way_arrow(300, 490, 70))
    card.add(pointing_hand((372, 262), 0.44, -30))
    return finish(card)


@precision(PLACES)  # drawn with the minigames' own pictures, in their numbers
def card_flipper():
    import minigame_flipper as mf
    card = new_card(tint(SKY, 0.5), tint(WATER, 0.45), tint(WATER, 0.25), 150, wave=8)
    dc, ds = (132, 150), 0.44
    place(card, sprite(mf.arrow_dial), dc[0], dc[1], ds)
    place(card, sprite(mf.arrow), dc[0], dc[1], ds)
    # The arrow turns round and round: a curved arrow beside the dial.
    r, a0, a1 = 128, -50, 20
    card.add(path(arc(dc[0], dc[1], r, a0, a1 - 8), stroke=INK, sw=10 + 2 * CARD_LW))
    card.add(path(arc(dc[0], dc[1], r, a0, a1 - 8), stroke=WHITE, sw=10))
    tip = (dc[0] + r * math.cos(math.radians(a1)), dc[1] + r * math.sin(math.radians(a1)))
    card.add(group([path(rounded_polygon([(tip[0], tip[1] + 16), (tip[0] - 18, tip[1] - 12),
                                          (tip[0] + 18, tip[1] - 12)], 4), fill=WHITE, stroke=INK, sw=CARD_LW)],
                   rotate(a1, *tip)))
    place(card, sprite(mf.platform), 366, 318, 0.66)
    place(card, sprite(mf.proud, 0), 362, 222, 0.74)
    card.add(ripple(372, 230, 32, 32, sparks=(-40, 0, 180, 220)))
    card.add(pointing_hand((372, 230), 0.44, -20))
    return finish(card)


# --- loading screen ------------------------------------------------------------------------------

LOADING_CALM_TOP = 800       # below this only plain ground: the bar and the tip go there
BAR_W, BAR_H = 1200, 80
BAR_SLOT = (18, 16, BAR_W - 36, BAR_H - 34)    # the inner slot the fill covers


def cart(x, base):
    """The keeper's hand cart: two wheels, a plank bed, a crate of fruit and a hay bale."""
    wood = m(WOOD, 0.2)
    dark = shade(wood, 0.3)
    out = [shadow(x + 10, base + 6, 170, 16, op=0.16)]
    # The long handle, behind everything.
    handle = "M%d %d L%d %d" % (x + 130, base - 110, x + 250, base - 190)
    out.append(path(handle, stroke=SOFT_INK, sw=26))
    out.append(path(handle, stroke=wood, sw=14))
    out.append(rect(x + 236, base - 206, 60, 22, 10, fill=dark, stroke=SOFT_INK, sw=6,
                    transform="rotate(-34 %d %d)" % (x + 250, base - 192)))
    # Hay bale at the back, the crate of fruit in front of it.
    hay = m(SUN, 0.35)
    out.append(rect(x - 10, base - 210, 150, 90, 18, fill=hay, stroke=SOFT_INK, sw=6))
    for k in range(3):
        out.append(line(x + 10 + k * 44, base - 196, x + 26 + k * 44, base - 134, stroke=shade(hay, 0.18),
                        sw=5))
    for fx, fy, col in ((x - 110, base - 196, m(CORAL, 0.2)), (x - 74, base - 204, m(SUN, 0.15)),
                        (x - 40, base - 194, m(CORAL, 0.2)), (x - 92, base - 176, m(GRASS, 0.2))):
        out.append(circle(fx, fy, 22, fill=col, stroke=SOFT_INK, sw=5))
    out.append(rect(x - 150, base - 186, 150, 70, 8, fill=tint(wood, 0.2), stroke=SOFT_INK, sw=6))
    out.append(line(x - 140, base - 152, x - 10, base - 152, stroke=shade(wood, 0.15), sw=5))
    # The bed and its wheels.
    out.append(rect(x - 170, base - 130, 330, 34, 10, fill=wood, stroke=SOFT_INK, sw=6))
    out.append(highlight(x - 90, base - 122, 60, 5, op=0.3))
    for wx in (x - 100, x + 80):
        out.append(circle(wx, base - 50, 50, fill=tint(wood, 0.1), stroke=SOFT_INK, sw=7))
        out.append(circle(wx, base - 50, 34, stroke=dark, sw=6))
        for k in range(4):
            a = math.pi * k / 4
            out.append(line(wx - 34 * math.cos(a), base - 50 - 34 * math.sin(a), wx + 34 * math.cos(a),
                            base - 50 + 34 * math.sin(a), stroke=dark, sw=5))
        out.append(circle(wx, base - 50, 10, fill=m(SUN, 0.2), stroke=SOFT_INK, sw=5))
    return out


def loading_background():
    import scene_story
    defs = [
        linear("ld_sky", [(0, "#A6D6F0"), (45, "#F4E6D2"), (62, "#FFE0B0"), (100, "#FFE0B0")]),
        linear("ld_ground", [(0, m(GRASS, 0.24)), (100, m(GRASS, 0.34))]),
    ]
    items = [rect(0, 0, W, H, fill="url(#ld_sky)")]
    # The sun just up over the far hills, with a soft glow round it.
    sx, sy = 1180, 560
    for r, op in ((300, 0.12), (230, 0.16), (170, 0.22)):
        items.append(circle(sx, sy, r, fill=tint(SUN, 0.55), op=op))
    items.append(circle(sx, sy, 120, fill=m(SUN, 0.15), stroke=SOFT_INK, sw=6))
    items.append(highlight(sx - 40, sy - 50, 34, 14, rot=-30, op=0.4))
    for cx, cy, sc in ((380, 200, 1.1), (1560, 150, 0.8), (860, 300, 0.6)):
        items.append(path(scallop(cx, cy, 120 * sc, 48 * sc, 7, bulge=0.62, flat_bottom=True), fill="#FFF4EC", op=0.85))
    items.append(path("M-10 560 Q260 500 560 540 Q860 580 1120 520 Q1440 460 1700 520 Q1820 545 1930 520 "
                      "L1930 760 L-10 760 Z", fill=m(mix(GRASS, LILAC, 0.3), 0.45)))
    items.append(path("M-10 640 Q480 600 960 630 Q1440 660 1930 610 L1930 1090 L-10 1090 Z", fill="url(#ld_ground)",
                      stroke=SOFT_INK, sw=6))
    for x, base, r, th in ((260, 660, 120, 150), (430, 680, 80, 110), (1540, 660, 130, 160),
                           (1730, 690, 90, 120)):
        items += round_tree(x, base, r, th, m(LEAF, 0.32), m(WOOD, 0.3))
    fence = m(WOOD, 0.4)
    for y in (690, 716):
        items.append(rect(-20, y, W + 40, 12, 6, fill=fence, stroke=SOFT_INK, sw=4))
    for x in range(10, 1940, 90):
        items.append(rect(x - 8, 672, 16, 62, 5, fill=fence, stroke=SOFT_INK, sw=4))
    # The path comes in from the side and winds up to the zoo through a gap in the fence.
    items.append(path("M-10 744 C300 716 700 744 850 690 C920 664 930 644 946 632 L984 632 "
                      "C990 650 990 676 930 708 C800 770 400 790 -10 796 Z", fill=m(SAND, 0.3),
                      stroke=SOFT_INK, sw=6))
    items += cart(1220, 792)
    p = scene_story.palette(True)
    items.append(scene_story.bird(p, True, 0, 1270, 546, 0.7, face=-1))
    items += bush(1700, 800, 110, flowers=((-40, -60, CORAL), (30, -70, SUN)))
    items += bush(200, 740, 80, flowers=((-20, -50, LILAC),))
    # The calm band for the bar and the tip.
    items.append(rect(-10, LOADING_CALM_TOP, W + 20, H - LOADING_CALM_TOP + 10, fill=m(GRASS, 0.36)))
    items.append(path("M-10 %d Q960 %d 1930 %d" % (LOADING_CALM_TOP, LOADING_CALM_TOP - 14, LOADING_CALM_TOP),
                      stroke=m(shade(GRASS, 0.1), 0.36), sw=6))
    return Doc(W, H, items, defs=defs)


def bar_frame():
    x, y, w, h = BAR_SLOT
    return Doc(BAR_W, BAR_H, [
        rect(5, 9, BAR_W - 10, BAR_H - 12, (BAR_H - 12) / 2, fill=INK, op=0.16),
        rect(5, 4, BAR_W - 10, BAR_H - 12, (BAR_H - 12) / 2, fill=mix(WOOD, CREAM, 0.45), stroke=INK, sw=6),
        rect(x, y, w, h, h / 2, fill=mix(WOOD, CREAM, 0.72)),
        rect(x, y, w, 12, 6, fill=shade(WOOD, 0.1), op=0.18),
    ])


def bar_fill():
    # Covers the frame's slot exactly; it is cropped or stretched from the left, so no ends to keep.
    x, y, w, h = BAR_SLOT
    defs = [linear("bar_fill", [(0, tint(GREEN, 0.2)), (100, shade(GREEN, 0.08))])]
    return Doc(BAR_W, BAR_H, [
        rect(x, y, w, h, h / 2, fill="url(#bar_fill)"),
        rect(x + 16, y + 6, w - 32, 10, 5, fill=WHITE, op=0.5),
    ], defs=defs)


# --- build ---------------------------------------------------------------------------------------

@precision(SCENE_PLACES)
def build():
    files = {
        "mainmenu/background.svg": mainmenu_background(),
        "mainmenu/title_board.svg": title_board(),
        "mainmenu/icon_settings.svg": icon_settings(),
        "mainmenu/icon_howtoplay.svg": icon_howtoplay(),
        "howto/pandas.svg": card_pandas(),
        "howto/bird.svg": card_bird(),
        "howto/egg.svg": card_egg(),
        "howto/snake.svg": card_snake(),
        "howto/turtletap.svg": card_turtletap(),
        "howto/owl.svg": card_owl(),
        "howto/crab.svg": card_crab(),
        "howto/croco.svg": card_croco(),
        "howto/flipper.svg": card_flipper(),
        "loading/background.svg": loading_background(),
        "loading/bar_frame.svg": bar_frame(),
        "loading/bar_fill.svg": bar_fill(),
        "ui/icon_fullscreen_on.svg": fullscreen(True),
        "ui/icon_fullscreen_off.svg": fullscreen(False),
        "ui/arrow_left.svg": arrow_button(-1),
        "ui/arrow_right.svg": arrow_button(1),
        "ui/slider_track.svg": slider_track(),
        "ui/slider_fill.svg": slider_fill(),
        "ui/slider_knob.svg": slider_knob(),
        "ui/toggle_on.svg": toggle(True),
        "ui/toggle_off.svg": toggle(False),
        "ui/dropdown.svg": dropdown(),
        "ui/dropdown_list.svg": dropdown_list(),
        "ui/dropdown_item.svg": dropdown_item(False),
        "ui/dropdown_item_chosen.svg": dropdown_item(True),
        "ui/popup_panel.svg": popup_panel(),
        "ui/label_master.svg": label_master(),
        "ui/label_music.svg": label_music(),
        "ui/label_sound.svg": label_sound(),
        "ui/label_resolution.svg": label_resolution(),
        "ui/label_mute.svg": label_mute(),
        "ui/label_fullscreen.svg": label_fullscreen(),
        "ui/label_calm.svg": label_calm(),
        "ui/label_language.svg": label_language(),
        "ui/icon_calm_on.svg": calm_switch(True),
        "ui/icon_calm_off.svg": calm_switch(False),
    }
    out = []
    return write_all(SPRITES, files)


if __name__ == "__main__":
    for f in build():
        print(f)
