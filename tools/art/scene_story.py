"""Story pictures: the zoo run-down (intro) and the same place restored (ending).

Both share one layout so the ending reads as "the same zoo, fixed": entrance gate on the left,
an enclosure with a fence, hut, pond and tree on the right, animals in front of the fence.
The bottom 300 px stay plain ground because the story dialog box covers them.
Each picture also has a two-frame loop (clouds drift, a flag waves, an animal blinks).
"""
import math
import os

from artkit import (BERRY, CORAL, CREAM, GRASS, INK, LEAF, LILAC, LINE, ROOT, SAND, SCENE_PLACES, SKY, SUN,
                    WATER, WHITE, WOOD, Doc, about, cheek, circle, ellipse, eyeball, group, highlight, line,
                    linear, mix, path, polygon, polyline, precision, rect, rounded_polygon, sc, scallop, se,
                    shade, shadow, smile, tint, union)

OUT = os.path.join(ROOT, "assets", "sprites", "story")

W, H = 1920, 1080
LW = 7
CALM_TOP = 780          # below this line only plain ground: the dialog box sits there
FENCE_X0, FENCE_X1 = 640, 1900
FENCE_TOP, FENCE_BASE = 540, 700
RAIL_Y = (580, 650)
POSTS = [FENCE_X0 + i * 140 for i in range(10)]


# --- palettes ------------------------------------------------------------------------------------

def palette(restored):
    if restored:
        return dict(
            sky0="#7CC8F8", sky1=tint(SKY, 0.5), cloud=WHITE, hill=tint(GRASS, 0.25),
            hill2=mix(GRASS, LEAF, 0.3), ground=GRASS, ground2=tint(GRASS, 0.15),
            wood=WOOD, wood2=shade(WOOD, 0.25), leaf=LEAF, roof=CORAL, wall=tint(WOOD, 0.3),
            panda_w=WHITE, panda_k="#3A3B4F", bird=WATER)
    grey = "#A9A9A2"
    return dict(
        sky0="#8E98A3", sky1="#C7CBCF", cloud="#B3B9C0", hill="#A3A68C", hill2="#8F9479",
        ground="#B4AC8C", ground2="#AAA283", wood=mix(WOOD, grey, 0.55),
        wood2=shade(mix(WOOD, grey, 0.55), 0.25), leaf="#7C8A55", roof=mix(CORAL, grey, 0.7),
        wall=mix(WOOD, grey, 0.65), panda_w="#ECECEA", panda_k="#4A4B5A", bird=mix(WATER, grey, 0.6))


# --- background ----------------------------------------------------------------------------------

def sky(p, restored, f):
    out = [rect(0, 0, W, H, fill="url(#story_sky)")]
    if restored:
        out += sun(1330, 150)
    drift = 26 * f
    if restored:
        clouds = [(260, 150, 1.2), (820, 120, 0.9), (1720, 80, 0.7), (1030, 280, 0.6)]
    else:
        clouds = [(260, 150, 1.2), (900, 110, 0.9), (1320, 250, 0.7), (600, 260, 1.0), (1650, 170, 1.3)]
    for cx, cy, s in clouds:
        out.append(path(scallop(cx + drift * s, cy, 150 * s, 60 * s, 7, bulge=0.62, flat_bottom=True),
                        fill=p["cloud"], op=0.95 if restored else 0.9))
    return out


def sun(cx, cy):
    out = []
    for i in range(10):
        a = 2 * math.pi * i / 10
        out.append(line(cx + 112 * math.cos(a), cy + 112 * math.sin(a), cx + 150 * math.cos(a),
                        cy + 150 * math.sin(a), stroke=SUN, sw=16))
    out.append(circle(cx, cy, 92, fill=SUN, stroke=INK, sw=LW))
    out.append(highlight(cx - 34, cy - 40, 28, 14, rot=-30, op=0.45))
    out.append(eyeball(cx - 30, cy - 4, 14, closed=1, sw=LW))
    out.append(eyeball(cx + 30, cy - 4, 14, closed=1, sw=LW))
    out.append(smile(cx, cy + 26, 50, 10, sw=LW))
    out.append(cheek(cx - 54, cy + 22, 14, squash=0.65))
    out.append(cheek(cx + 54, cy + 22, 14, squash=0.65))
    return out


def land(p):
    return [
        path("M-10 560 Q260 440 560 500 Q820 550 1080 470 Q1400 380 1700 470 Q1820 500 1930 470 "
             "L1930 700 L-10 700 Z", fill=p["hill"]),
        path("M-10 600 Q400 560 800 590 Q1200 620 1560 570 Q1760 550 1930 580 L1930 1090 L-10 1090 Z",
             fill=p["ground"], stroke=shade(p["ground"], 0.3), sw=LW),
        rect(-10, CALM_TOP, W + 20, H - CALM_TOP + 10, fill=p["ground2"]),
        path("M-10 %d Q960 %d 1930 %d" % (CALM_TOP, CALM_TOP - 16, CALM_TOP),
             stroke=shade(p["ground"], 0.12), sw=LW),
    ]


# --- enclosure -----------------------------------------------------------------------------------

def tree(p, restored, x=1720, base=600):
    trunk = shade(p["wood"], 0.1)
    out = [path("M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
        x - 30, base, x - 16, base - 120, x - 22, base - 220, x + 22, base - 220, x + 14, base - 120,
        x + 30, base), fill=trunk, stroke=INK, sw=LW)]
    if restored:
        out.append(path(scallop(x, base - 300, 170, 130, 11, bulge=0.6), fill=LEAF, stroke=INK, sw=LW))
        out.append(highlight(x - 70, base - 360, 50, 22, rot=-25, op=0.25))
        for dx, dy in ((-80, -270), (40, -330), (90, -250), (-20, -220)):
            out.append(circle(x + dx, base + dy, 13, fill=CORAL, stroke=INK, sw=5))
    else:
        # Bare branches and a couple of hanging dry leaves.
        for d in ("M%d %d Q%d %d %d %d" % (x - 6, base - 200, x - 60, base - 260, x - 130, base - 280),
                  "M%d %d Q%d %d %d %d" % (x + 6, base - 210, x + 60, base - 290, x + 110, base - 300),
                  "M%d %d Q%d %d %d %d" % (x, base - 215, x - 8, base - 300, x + 10, base - 360),
                  "M%d %d L%d %d" % (x - 70, base - 262, x - 84, base - 310),
                  "M%d %d L%d %d" % (x + 70, base - 282, x + 96, base - 250)):
            out.append(path(d, stroke=INK, sw=24))
            out.append(path(d, stroke=trunk, sw=12))
        out.append(ellipse(x - 130, base - 268, 16, 9, fill="#A79B63", stroke=INK, sw=5,
                           transform="rotate(40 %d %d)" % (x - 130, base - 268)))
    return out


def hut(p, restored, x=1140, base=600):
    w, h = 260, 170
    out = [shadow(x + w / 2, base + 4, w * 0.6, 14)]
    out.append(rect(x, base - h, w, h, fill=p["wall"], stroke=INK, sw=LW))
    for i in range(1, 4):
        yy = base - h + i * h / 4
        out.append(line(x + 8, yy, x + w - 8, yy, stroke=shade(p["wall"], 0.2), sw=5))
    out.append(path("M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
        x + 90, base, x + 90, base - 110, x + 130, base - 110, x + 170, base - 110, x + 170, base,
        x + 130, base), fill=shade(p["wall"], 0.45), stroke=INK, sw=LW))
    roof = [(x - 40, base - h + 10), (x + w / 2, base - h - 130), (x + w + 40, base - h + 10)]
    out.append(path(rounded_polygon(roof, 14, symmetric=False), fill=p["roof"], stroke=INK, sw=LW))
    if restored:
        out.append(highlight(x + 60, base - h - 40, 50, 12, rot=-27, op=0.35))
        out.append(circle(x + w / 2, base - h - 40, 24, fill=CREAM, stroke=INK, sw=LW))
        out.append(path("M%d %d l0 -18 M%d %d l14 0" % (x + w / 2, base - h - 30, x + w / 2 - 7, base - h - 44)))
    else:
        # A hole in the roof and a loose plank on the wall.
        out.append(polygon([(x + 150, base - h - 70), (x + 196, base - h - 40), (x + 176, base - h - 14),
                            (x + 136, base - h - 30)], fill=shade(p["roof"], 0.55), stroke=INK, sw=LW))
        out.append(rect(x + 20, base - 80, 60, 18, 4, fill=shade(p["wall"], 0.1), stroke=INK, sw=5,
                        transform="rotate(-16 %d %d)" % (x + 20, base - 80)))
    return out


def pond(p, restored, x=930, y=620):
    if restored:
        return [ellipse(x, y, 210, 44, fill=WATER, stroke=INK, sw=LW),
                path("M%d %d q18 -10 36 0 M%d %d q18 -10 36 0" % (x - 110, y - 4, x + 50, y + 10),
                     stroke=tint(WATER, 0.5), sw=6)]
    # Dried out: cracked mud instead of water.
    mud = "#9C8E6C"
    return [ellipse(x, y, 210, 44, fill=mud, stroke=INK, sw=LW),
            polyline([(x - 140, y - 8), (x - 90, y + 4), (x - 60, y - 12), (x - 10, y + 8)],
                     stroke=shade(mud, 0.35), sw=5),
            polyline([(x + 30, y - 20), (x + 60, y), (x + 120, y - 6), (x + 150, y + 12)],
                     stroke=shade(mud, 0.35), sw=5)]


def fence(p, restored, f):
    wood, dark = p["wood"], p["wood2"]
    out = []
    if restored:
        for y in RAIL_Y:
            out.append(rect(FENCE_X0 - 30, y - 13, FENCE_X1 - FENCE_X0 + 60, 26, 8, fill=wood, stroke=INK, sw=LW))
        for x in POSTS:
            out.append(path(rounded_polygon([(x - 20, FENCE_BASE), (x - 20, FENCE_TOP + 18), (x, FENCE_TOP),
                                             (x + 20, FENCE_TOP + 18), (x + 20, FENCE_BASE)], 6, symmetric=False), fill=wood,
                            stroke=INK, sw=LW))
            out.append(rect(x - 10, FENCE_TOP + 30, 6, 120, 3, fill=tint(wood, 0.3)))
        return out
    # Broken: missing rails, tilted posts, one rail hanging loose.
    tilts = [0, -8, 4, 0, 14, 0, -5, 22, 0, 6]
    gaps = {(0, 3), (1, 3), (1, 4), (0, 6), (0, 7), (1, 7)}
    for r, y in enumerate(RAIL_Y):
        for i in range(len(POSTS) - 1):
            if (r, i) in gaps:
                continue
            x0, x1 = POSTS[i], POSTS[i + 1]
            sag = 6 if (i + r) % 3 == 0 else 0
            out.append(polygon([(x0 - 6, y - 12), (x1 + 6, y - 12 + sag), (x1 + 6, y + 12 + sag), (x0 - 6, y + 12)],
                               fill=wood, stroke=INK, sw=LW))
    swing = [0, 5][f]
    out.append(group([rect(POSTS[3] + 8, RAIL_Y[1] - 12, 140, 24, 3, fill=wood, stroke=INK, sw=LW)],
                     transform=about(POSTS[3] + 8, RAIL_Y[1], a=38 + swing)))
    out.append(rect(POSTS[6] - 10, FENCE_BASE + 6, 150, 22, 3, fill=wood, stroke=INK, sw=LW,
                    transform="rotate(4 %d %d)" % (POSTS[6], FENCE_BASE)))
    for x, t in zip(POSTS, tilts):
        top = FENCE_TOP + (40 if t > 10 else 0)
        out.append(rect(x - 20, top, 40, FENCE_BASE - top, fill=wood, stroke=INK, sw=LW,
                        transform="rotate(%d %d %d)" % (t, x, FENCE_BASE)))
    return out


def weeds(spots, colour):
    out = []
    for spot in spots:
        x, y = spot[0], spot[1]
        s = spot[2] if len(spot) > 2 else 1.0
        pts = [(x - 34 * s, y), (x - 30 * s, y - 30 * s), (x - 16 * s, y - 12 * s), (x - 6 * s, y - 52 * s),
               (x + 4 * s, y - 14 * s), (x + 18 * s, y - 42 * s), (x + 22 * s, y - 10 * s),
               (x + 36 * s, y - 26 * s), (x + 34 * s, y)]
        out.append(polygon(pts, fill=colour, stroke=INK, sw=LW * 0.8))
    return out


def flowers(spots):
    out = []
    cols = [CORAL, SUN, LILAC, WHITE, BERRY]
    for i, (x, y) in enumerate(spots):
        c = cols[i % len(cols)]
        out.append(line(x, y, x, y - 50, stroke=INK, sw=12))
        out.append(line(x, y, x, y - 50, stroke=LEAF, sw=5))
        out.append(ellipse(x + 14, y - 18, 14, 7, fill=LEAF, stroke=INK, sw=4,
                           transform="rotate(-30 %d %d)" % (x + 14, y - 18)))
        turns = [2 * math.pi * k / 5 - math.pi / 2 for k in range(5)]
        out += union([sc(x + 14 * math.cos(a), y - 60 + 14 * math.sin(a), 12) for a in turns], c, 4, under=c)
        out.append(circle(x, y - 60, 9, fill=SUN if c != SUN else "#FF9F43", stroke=INK, sw=4))
    return out


# --- the entrance gate ---------------------------------------------------------------------------

def chain(x0, x1, y, sag, links=18):
    out = []
    for i in range(links + 1):
        t = i / links
        x = x0 + (x1 - x0) * t
        yy = y + sag * 4 * t * (1 - t)
        ang = math.degrees(math.atan2(sag * 4 * (1 - 2 * t), x1 - x0))
        out.append(ellipse(x, yy, 13 if i % 2 else 11, 7 if i % 2 else 5, stroke="#6C7383",
                           sw=6, transform="rotate(%.0f %.0f %.0f)" % (ang + (0 if i % 2 else 0), x, yy)))
    return out


def padlock(cx, cy, s=1.0, colour=SUN):
    return [
        path("M%.0f %.0f L%.0f %.0f A%.0f %.0f 0 0 1 %.0f %.0f L%.0f %.0f" % (
            cx - 18 * s, cy, cx - 18 * s, cy - 14 * s, 18 * s, 18 * s, cx + 18 * s, cy - 14 * s, cx + 18 * s, cy), stroke="#6C7383", sw=10 * s),
        rect(cx - 30 * s, cy - 6 * s, 60 * s, 48 * s, 10 * s, fill=colour, stroke=INK, sw=LW * 0.9),
        circle(cx, cy + 12 * s, 6 * s, fill=INK),
        rect(cx - 3 * s, cy + 14 * s, 6 * s, 14 * s, fill=INK),
    ]


def gate(p, restored, f):
    wood, dark = p["wood"], p["wood2"]
    lx, rx, top, base = 150, 500, 300, 740
    out = [shadow(lx, base + 4, 60, 10), shadow(rx, base + 4, 60, 10)]
    if restored:
        # Flag on the left post.
        out.append(line(lx, top, lx, top - 170, stroke=INK, sw=14))
        out.append(line(lx, top, lx, top - 170, stroke=tint(WOOD, 0.5), sw=6))
        out.append(circle(lx, top - 176, 10, fill=SUN, stroke=INK, sw=5))
        wv = [(0, 18), (18, -6)][f]
        out.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d L%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            lx + 4, top - 164, lx + 50, top - 164 - wv[0], lx + 90, top - 150, lx + 130, top - 136 + wv[1] - 10,
            lx + 170, top - 146, lx + 170, top - 88, lx + 130, top - 80 + wv[1] - 10, lx + 90, top - 92,
            lx + 50, top - 106 - wv[0], lx + 4, top - 106), fill=CORAL, stroke=INK, sw=LW))
        out.append(circle(lx + 80, top - 124, 14, fill=SUN))
    else:
        # The same pole with a limp, torn flag.
        out.append(line(lx, top, lx, top - 170, stroke=INK, sw=14))
        out.append(line(lx, top, lx, top - 170, stroke="#B8B2A0", sw=6))
        out.append(circle(lx, top - 176, 10, fill="#B8B2A0", stroke=INK, sw=5))
        sway = [0, 6][f]
        out.append(path("M%d %d Q%d %d %d %d L%d %d L%d %d L%d %d Q%d %d %d %d Z" % (
            lx + 4, top - 164, lx + 30, top - 150, lx + 44 + sway, top - 130, lx + 52 + sway, top - 70,
            lx + 36 + sway, top - 82, lx + 26 + sway, top - 60, lx + 16, top - 90, lx + 4, top - 100),
                        fill=mix(CORAL, "#A9A9A2", 0.7), stroke=INK, sw=LW))
    for x in (lx, rx):
        out.append(rect(x - 26, top, 52, base - top, 6, fill=wood, stroke=INK, sw=LW))
        out.append(rect(x - 34, top - 26, 68, 34, 10, fill=tint(wood, 0.15), stroke=INK, sw=LW))
    # Top beam with the sign board hanging under it.
    out.append(rect(lx - 40, top + 20, rx - lx + 80, 30, 8, fill=dark, stroke=INK, sw=LW))
    for x in (lx + 70, rx - 70):
        out.append(line(x, top + 50, x, top + 76, stroke=INK, sw=6))
    board = (lx + 34, top + 70, rx - lx - 68, 140)
    bx, by, bw, bh = board
    if restored:
        out.append(rect(bx, by, bw, bh, 16, fill=tint(SAND, 0.35), stroke=INK, sw=LW))
        # A painted lion-face emblem and two paw prints: the zoo is open.
        cx, cy = bx + bw / 2, by + bh / 2
        out.append(path(scallop(cx, cy, 52, 52, 12, bulge=0.62), fill="#E8892B", stroke=INK, sw=5))
        out.append(circle(cx, cy, 34, fill="#FFC857", stroke=INK, sw=5))
        out.append(circle(cx - 12, cy - 6, 5, fill=INK))
        out.append(circle(cx + 12, cy - 6, 5, fill=INK))
        out.append(smile(cx, cy + 10, 22, 5, sw=5))
        for px in (bx + 44, bx + bw - 44):
            out.append(ellipse(px, cy + 8, 14, 11, fill=WOOD))
            for dx, dy in ((-13, -9), (-5, -18), (5, -18), (13, -9)):
                out.append(circle(px + dx, cy + dy, 5, fill=WOOD))
    else:
        out.append(rect(bx, by, bw, bh, 8, fill=mix(SAND, "#A9A9A2", 0.6), stroke=INK, sw=LW,
                        transform="rotate(-4 %d %d)" % (bx + bw / 2, by)))
        # Two planks nailed across it: a big X that says "closed" without words.
        for a in (20, -20):
            out.append(rect(bx - 20, by + bh / 2 - 18, bw + 40, 36, 6, fill=shade(wood, 0.05), stroke=INK, sw=LW,
                            transform="rotate(%d %d %d)" % (a, bx + bw / 2, by + bh / 2)))
        for dx in (-110, 110):
            for dy in (-40, 40):
                if (dx > 0) == (dy > 0):
                    out.append(circle(bx + bw / 2 + dx * 0.95, by + bh / 2 + dy * 0.95, 5, fill=INK))
                else:
                    out.append(circle(bx + bw / 2 + dx * 0.95, by + bh / 2 + dy * 0.95, 5, fill=INK))
        out.append(circle(bx + bw / 2, by + bh / 2, 6, fill=INK))
        # Chained shut, with a padlock in the middle.
        out += chain(lx + 26, rx - 26, 540, 70)
        out += padlock((lx + rx) / 2, 594, 1.2, colour=mix(SUN, "#A9A9A2", 0.35))
    return out


# --- animals and people --------------------------------------------------------------------------

def panda(p, restored, f, x=760, base=770, s=1.0):
    k, wt = p["panda_k"], p["panda_w"]
    o = [shadow(0, 0, 90, 14)]
    # Legs, body, arms.
    o.append(ellipse(0, -70, 66, 72, fill=wt, stroke=INK, sw=LW))
    o.append(ellipse(0, -50, 40, 38, fill=tint(wt, 0.4) if restored else "#F4F4F2"))
    for side in (-1, 1):
        o.append(ellipse(side * 50, -18, 34, 24, fill=k, stroke=INK, sw=LW))
        o.append(ellipse(side * 56, -16, 16, 12, fill=shade(wt, 0.12)))
    if restored:
        o.append(ellipse(-58, -84, 22, 38, fill=k, stroke=INK, sw=LW, transform="rotate(25 -58 -84)"))
        wave = [-150, -140][f]
        o.append(ellipse(70, wave + 26, 22, 40, fill=k, stroke=INK, sw=LW, transform="rotate(-35 70 %d)" % (wave + 26)))
    else:
        o.append(ellipse(-56, -70, 22, 40, fill=k, stroke=INK, sw=LW, transform="rotate(12 -56 -70)"))
        o.append(ellipse(56, -70, 22, 40, fill=k, stroke=INK, sw=LW, transform="rotate(-12 56 -70)"))
    # Head: lowered and tilted when sad.
    hd = []
    hd.append(circle(-50, -220, 24, fill=k, stroke=INK, sw=LINE))
    hd.append(circle(50, -220, 24, fill=k, stroke=INK, sw=LINE))
    hd.append(circle(0, -170, 68, fill=wt, stroke=INK, sw=LW))
    hd.append(highlight(-28, -212, 22, 10, rot=-25, op=0.8))
    hd.append(ellipse(-27, -168, 18, 25, fill=k, transform="rotate(32 -27 -168)"))
    hd.append(ellipse(27, -168, 18, 25, fill=k, transform="rotate(-32 27 -168)"))
    if restored:
        for ex in (-25, 25):
            hd += eyeball(ex, -172, 11, look=(0, 0.1), sw=0)
        hd.append(ellipse(0, -142, 12, 8, fill=INK))
        hd.append(path("M-22 -128 Q0 -104 22 -128 Z", fill="#8C2F39", stroke=INK, sw=5))
        hd.append(cheek(-44, -138, 12, squash=0.65))
        hd.append(cheek(44, -138, 12, squash=0.65))
    else:
        blink = f == 1
        for ex in (-25, 25):
            if blink:
                hd.append(path("M%d -166 Q%d -160 %d -166" % (ex - 9, ex, ex + 9), stroke=WHITE, sw=5))
            else:
                hd += eyeball(ex, -166, 10, look=(0, 0.8), sw=0)
        # Worried brows and a small frown.
        hd.append(path("M-40 -200 L-16 -208", stroke=INK, sw=6))
        hd.append(path("M40 -200 L16 -208", stroke=INK, sw=6))
        hd.append(ellipse(0, -142, 11, 8, fill=INK))
        hd.append(path("M-14 -118 Q0 -128 14 -118", stroke=INK, sw=6))
    o.append(group(hd, transform=None if restored else about(0, -110, a=-8, dy=8)))
    return group(o, transform="translate(%d %d) scale(%s)" % (x, base, s))


def bird(p, restored, f, x, y, s=1.0, face=1):
    col = p["bird"]
    o = []
    droop = 0 if restored else 14
    o.append(path("M-30 0 L-74 -18 Q-78 0 -66 8 L-72 22 Q-50 26 -26 16 Z", fill=shade(col, 0.2), stroke=INK,
                  sw=LW * 0.8))
    o += union([se(0, 0, 44, 36), sc(26, -30 + droop, 30)], col, LW * 0.8, under=col)
    o.append(path("M-20 12 Q4 40 34 6 Q18 -2 -20 12 Z", fill=tint(CREAM, 0.0) if restored else "#DADAD2"))
    o.append(path("M-34 -6 Q-14 -24 12 -10 Q8 16 -14 20 Q-34 14 -34 -6 Z", fill=shade(col, 0.18), stroke=INK,
                  sw=LW * 0.8))
    if restored:
        o += eyeball(34, -34, 9, look=(0.3, 0), sw=LW * 0.8)
        if f == 1:
            o.append(polygon([(52, -34), (76, -42), (56, -26)], fill=SUN, stroke=INK, sw=5))
            o.append(polygon([(52, -24), (72, -18), (54, -18)], fill=shade(SUN, 0.15), stroke=INK, sw=5))
        else:
            o.append(polygon([(52, -34), (78, -26), (52, -18)], fill=SUN, stroke=INK, sw=5))
        o.append(cheek(40, -16, 7, squash=0.65))
    else:
        o += eyeball(34, -34 + droop, 8, look=(0.2, 0.8), sw=LW * 0.8, closed=0.45, lid=col)
        o.append(polygon([(50, -22 + droop), (70, -8 + droop), (48, -8 + droop)],
                         fill=mix(SUN, "#A9A9A2", 0.5), stroke=INK, sw=5))
    for lx in (-8, 10):
        o.append(line(lx, 32, lx - 2, 46, stroke=INK, sw=5))
    return group(o, transform="translate(%d %d) scale(%s %s)" % (x, y, s * face, s))


def person(x, base, h, skin, shirt, hair, kind=0, balloon=None, wave=False):
    """A visitor: round head, rounded body, short legs, a happy face."""
    o = [shadow(x, base + 2, h * 0.28, 9)]
    bw = h * 0.36
    leg = h * 0.2
    for dx in (-bw * 0.22, bw * 0.22):
        o.append(rect(x + dx - 9, base - leg - 4, 18, leg + 4, 8, fill=shade(shirt, 0.45), stroke=INK, sw=LW * 0.8))
    body_top = base - leg - h * 0.38
    o.append(path(rounded_polygon([(x - bw / 2, base - leg + 4), (x - bw * 0.36, body_top),
                                   (x + bw * 0.36, body_top), (x + bw / 2,
                                                               base - leg + 4)], 16, symmetric=False), fill=shirt,
                  stroke=INK, sw=LW * 0.8))
    # Arms.
    o.append(line(x - bw * 0.4, body_top + 18, x - bw * 0.62, body_top + h * 0.26, stroke=INK, sw=18))
    o.append(line(x - bw * 0.4, body_top + 18, x - bw * 0.62, body_top + h * 0.26, stroke=shirt, sw=8))
    if wave:
        o.append(line(x + bw * 0.4, body_top + 18, x + bw * 0.7, body_top - h * 0.12, stroke=INK, sw=18))
        o.append(line(x + bw * 0.4, body_top + 18, x + bw * 0.7, body_top - h * 0.12, stroke=shirt, sw=8))
        o.append(circle(x + bw * 0.72, body_top - h * 0.14, 9, fill=skin, stroke=INK, sw=5))
    else:
        o.append(line(x + bw * 0.4, body_top + 18, x + bw * 0.62, body_top + h * 0.26, stroke=INK, sw=18))
        o.append(line(x + bw * 0.4, body_top + 18, x + bw * 0.62, body_top + h * 0.26, stroke=shirt, sw=8))
    r = h * 0.2
    hy = body_top - r * 0.85
    if balloon:
        bx, by = x + bw * 0.62 + 30, hy - r * 2.2
        o.append(path("M%.0f %.0f Q%.0f %.0f %.0f %.0f" % (x + bw * 0.62, body_top + h * 0.26, bx + 20,
                                                           body_top, bx, by + 44), stroke=INK, sw=3))
        o.append(ellipse(bx, by, 34, 40, fill=balloon, stroke=INK, sw=LW * 0.8))
        o.append(polygon([(bx - 6, by + 44), (bx + 6, by + 44), (bx, by + 38)], fill=balloon, stroke=INK, sw=4))
        o.append(highlight(bx - 12, by - 14, 9, 13, rot=20, op=0.5))
    o.append(circle(x, hy, r, fill=skin, stroke=INK, sw=LW * 0.8))
    if kind == 0:
        o.append(path("M%.0f %.0f A%.0f %.0f 0 0 1 %.0f %.0f Q%.0f %.0f %.0f %.0f Z" % (
            x - r, hy - 2, r, r, x + r, hy - 2, x, hy - r * 0.5, x - r, hy - 2), fill=hair, stroke=INK, sw=LW * 0.8))
    elif kind == 1:
        o.append(path("M%.0f %.0f A%.0f %.0f 0 0 1 %.0f %.0f Q%.0f %.0f %.0f %.0f Z" % (
            x - r, hy - 2, r, r, x + r, hy - 2, x, hy - r * 0.5, x - r, hy - 2), fill=hair, stroke=INK, sw=LW * 0.8))
        o.append(circle(x - r * 0.95, hy + 2, r * 0.38, fill=hair, stroke=INK, sw=LW * 0.8))
        o.append(circle(x + r * 0.95, hy + 2, r * 0.38, fill=hair, stroke=INK, sw=LW * 0.8))
    else:
        # A sun hat.
        o.append(ellipse(x, hy - r * 0.5, r * 1.45, r * 0.3, fill=hair, stroke=INK, sw=LW * 0.8))
        o.append(path("M%.0f %.0f Q%.0f %.0f %.0f %.0f Z" % (x - r * 0.8, hy - r * 0.5, x, hy - r * 1.7,
                                                             x + r * 0.8, hy - r * 0.5), fill=hair, stroke=INK, sw=LW * 0.8))
    o.append(circle(x - r * 0.36, hy + r * 0.05, 4.5, fill=INK))
    o.append(circle(x + r * 0.36, hy + r * 0.05, 4.5, fill=INK))
    o.append(smile(x, hy + r * 0.35, r * 0.6, r * 0.14, sw=5))
    o.append(cheek(x - r * 0.6, hy + r * 0.32, r * 0.16, squash=0.65))
    o.append(cheek(x + r * 0.6, hy + r * 0.32, r * 0.16, squash=0.65))
    return o


def turtle_small(x, base):
    skin, shell = "#A8D672", "#4FA34A"
    return [
        shadow(x, base + 2, 70, 10),
        rect(x - 46, base - 24, 22, 26, 10, fill=skin, stroke=INK, sw=5), rect(x + 20, base - 24, 22, 26, 10,
                                                                               fill=skin, stroke=INK, sw=5),
        circle(x + 66, base - 40, 20, fill=skin, stroke=INK, sw=5),
        circle(x + 72, base - 44, 4, fill=INK),
        path("M%d %d C%d %d %d %d %d %d Z" % (x - 64, base - 16, x - 64, base - 100, x + 56, base - 100, x + 56, base - 16),
             fill=shell, stroke=INK, sw=LW * 0.8),
        polygon([(x - 24, base - 60), (x + 16, base - 60), (x + 26, base - 38), (x - 34, base - 38)],
                fill=tint(shell, 0.25),
                stroke=shade(shell, 0.35), sw=4),
        rect(x - 70, base - 24, 132, 14, 7, fill=shade(shell, 0.2), stroke=INK, sw=5),
    ]


def giraffe_peek(x, y):
    g, spot = "#F2B950", shade(WOOD, 0.05)
    return [
        path("M%d %d L%d %d Q%d %d %d %d L%d %d L%d %d Z" % (x - 22, y + 300, x - 14, y + 40, x - 10, y + 14,
                                                          x + 16, y + 18, x + 26, y + 300, x - 22, y + 300),
             fill=g, stroke=INK, sw=LW),
        ellipse(x - 2 + 6, y + 40, 14, 18, fill=spot), ellipse(x + 4, y + 110, 12, 16, fill=spot),
        ellipse(x - 6, y + 170, 13, 15, fill=spot),
        line(x - 10, y - 30, x - 14, y - 64, stroke=INK, sw=7), circle(x - 14, y - 68, 9, fill=spot, stroke=INK, sw=5),
        line(x + 14, y - 30, x + 18, y - 64, stroke=INK, sw=7), circle(x + 18, y - 68, 9, fill=spot, stroke=INK, sw=5),
        ellipse(x - 36, y - 26, 20, 9, fill=g, stroke=INK, sw=5, transform="rotate(-20 %d %d)" % (x - 36, y - 26)),
        ellipse(x + 2, y - 10, 40, 34, fill=g, stroke=INK, sw=LW),
        ellipse(x + 26, y + 10, 30, 22, fill=tint(g, 0.35), stroke=INK, sw=LW),
        circle(x + 20, y + 6, 3.5, fill=INK), circle(x + 34, y + 6, 3.5, fill=INK),
        eyeball(x - 6, y - 18, 9, closed=1, sw=5),
        cheek(x - 18, y, 8, squash=0.65),
    ]


# --- composition ---------------------------------------------------------------------------------

def picture(restored, f):
    p = palette(restored)
    defs = [linear("story_sky", [(0, p["sky0"]), (55, p["sky1"]), (100, p["sky1"])])]
    items = [sky(p, restored, f), land(p)]
    if restored:
        items.append(giraffe_peek(1478, 300))
    items += [tree(p, restored), hut(p, restored), pond(p, restored)]
    if restored:
        for bx, by, r in ((700, 640, 70), (1450, 630, 60), (1880, 640, 80)):
            items.append(path(scallop(bx, by, r, r * 0.6, 8, bulge=0.6, flat_bottom=True), fill=mix(LEAF, GRASS, 0.4),
                              stroke=INK, sw=LW))
    else:
        items.append(weeds([(720, 620), (1010, 600), (1400, 606), (1620, 610)], p["leaf"]))
    items.append(fence(p, restored, f))
    if restored:
        items.append(flowers([(690, 744), (1010, 740), (1130, 756), (1560, 748), (1700, 740), (1860, 752),
                              (90, 764), (570, 760), (1450, 764)]))
        items.append(turtle_small(1300, 766))
        items.append(bird(p, True, f, POSTS[8], FENCE_TOP - 40, 0.9))
    else:
        items.append(bird(p, False, f, POSTS[6] - 14, FENCE_TOP - 40, 0.85))
        items.append(weeds([(660, 712), (980, 716), (1240, 708), (1550, 714), (1820, 712), (110, 752),
                            (540, 756), (320, 770)], p["leaf"]))
    items.append(gate(p, restored, f))
    items.append(panda(p, restored, f, x=800, base=770))
    if restored:
        items.append(person(330, 770, 250, "#F2C9A0", LILAC, "#6B3E26", kind=0))
        items.append(person(440, 772, 170, "#8D5A3B", SUN, INK, kind=1, balloon=CORAL))
        items.append(person(630, 772, 180, "#C68A5E", WATER, "#F6D186", kind=2, wave=True))
    return Doc(W, H, items, defs=defs)


@precision(SCENE_PLACES)
def build():
    files = []
    for name, restored in (("zoo_rundown", False), ("zoo_restored", True)):
        for f in range(2):
            files.append(picture(restored, f).write(os.path.join(OUT, "%s_0_%d.svg" % (name, f))))
        # The still picture is the loop's first frame.
        files.append(picture(restored, 0).write(os.path.join(OUT, "%s.svg" % name)))
    return files


if __name__ == "__main__":
    for fn in build():
        print(fn)
