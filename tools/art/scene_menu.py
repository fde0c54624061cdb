"""Menu art: the zoo gate background, the Play button and the round icon buttons."""
import math
import os

from svgkit import (BERRY, CORAL, CREAM, GRASS, INK, LEAF, LILAC, SAND, SKY, SUN, WATER, WHITE,
                    WOOD, about, circle, document, ellipse, group, highlight, line, linear, mix,
                    mute, path, polygon, polyline, rect, ring_points, rounded_polygon, scallop,
                    shade, smooth, tint, write)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "sprites", "menu")

CX, CY, R = 128, 122, 108  # the disc of every round icon; its rim shows 10 units lower


def disc(colour):
    """Round button base: a darker rim below gives it a little thickness to squash."""
    return [
        circle(CX, CY + 10, R, shade(colour, 0.35)),
        circle(CX, CY, R, colour),
        highlight(CX - 36, CY - 62, 46, 20, rotate=-22, opacity=0.38),
    ]


def outlined(d, colour, w=14, ink=6):
    """A thick coloured stroke with an ink outline (two strokes, the wide ink one below)."""
    return [path(d, "none", stroke=INK, width=w + 2 * ink),
            path(d, "none", stroke=colour, width=w)]


def play_button():
    green = "#4FC45C"
    tri = rounded_polygon([(102, 70), (102, 174), (190, 122)], 14)
    return document(256, 256, [
        circle(CX, CY + 10, 114, shade(SUN, 0.35)),
        circle(CX, CY, 114, SUN),
        circle(CX, CY, 88, green),
        highlight(CX - 30, CY - 50, 40, 16, rotate=-22, opacity=0.4),
        path(tri, WHITE, width=7),
    ])


def speaker():
    body = rounded_polygon([(56, 98), (84, 98), (122, 66), (122, 178), (84, 146), (56, 146)], 6)
    return path(body, WHITE, width=6)


def arc(cx, cy, r, a0, a1):
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    return "M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f" % (x0, y0, r, r, x1, y1)


def icon_sound_on():
    return document(256, 256, [
        disc(WATER), speaker(),
        outlined(arc(124, 122, 34, -48, 48), WHITE, w=12),
        outlined(arc(124, 122, 66, -46, 46), WHITE, w=12),
    ])


def icon_sound_off():
    base = mute(WATER, 0.55)
    x, y, a = 170, 122, 24
    return document(256, 256, [
        disc(base), speaker(),
        outlined("M%d %d L%d %d" % (x - a, y - a, x + a, y + a), CORAL, w=14),
        outlined("M%d %d L%d %d" % (x - a, y + a, x + a, y - a), CORAL, w=14),
    ])


def icon_credits():
    # A heart with two little people in front of it: "the people who made this".
    heart = ("M128 184 C 70 148 48 112 60 84 C 72 56 110 54 128 84 "
             "C 146 54 184 56 196 84 C 208 112 186 148 128 184 Z")
    return document(256, 256, [
        disc(LILAC),
        path(heart, CORAL, width=6),
        highlight(90, 82, 16, 9, rotate=-35, opacity=0.45),
        # Left grown-up, right child.
        path("M72 206 Q72 160 102 160 Q132 160 132 206 Z", SUN, width=6),
        circle(102, 140, 20, CREAM),
        path("M130 206 Q130 172 154 172 Q178 172 178 206 Z", SKY, width=6),
        circle(154, 156, 16, CREAM),
    ])


def icon_exit():
    base = tint(BERRY, 0.15)
    return document(256, 256, [
        disc(base),
        # The doorway: warm light outside.
        rect(84, 58, 96, 132, SUN, rx=6, width=6),
        rect(84, 168, 96, 22, GRASS, stroke=None),
        rect(84, 58, 96, 132, "none", rx=6, width=6),
        # The door leaf, hinged on the left and swung toward us (its free edge is nearer, so taller).
        polygon([(84, 58), (140, 44), (140, 206), (84, 190)], WOOD, width=6),
        line(100, 80, 124, 74, stroke=shade(WOOD, 0.35), width=5),
        line(100, 176, 124, 182, stroke=shade(WOOD, 0.35), width=5),
        circle(128, 128, 8, SUN, width=5),
    ])


def icon_back():
    base = "#FF9F43"
    arrow = rounded_polygon([(52, 122), (116, 62), (116, 96), (194, 96), (194, 148), (116, 148),
                             (116, 182)], 8)
    return document(256, 256, [disc(base), path(arrow, WHITE, width=7)])


# --- gate background ---------------------------------------------------------------------------

W, H = 1920, 1080
CALM = 0.32  # how far the background colours lean toward grey-blue


def m(c, t=CALM):
    return mute(c, t)


def cloud(cx, cy, s, op=0.8):
    return path(scallop(cx, cy, 120 * s, 52 * s, 7, bulge=0.62, flat_bottom=True), WHITE,
                stroke=None, fill_opacity=op)


def pillar(x, w, top, bottom, stone, dark):
    out = [rect(x, top, w, bottom - top, stone, width=8),
           # Stone courses: a few soft lines, no mortar details.
           ]
    for i, y in enumerate(range(top + 90, bottom - 30, 110)):
        out.append(line(x + 8, y, x + w - 8, y, stroke=dark, width=5))
        off = w / 2 if i % 2 else w / 3
        out.append(line(x + off, y, x + off, y + 110 if y + 110 < bottom else bottom - 4,
                        stroke=dark, width=5))
    out.append(rect(x - 26, top - 44, w + 52, 56, tint(stone, 0.2), rx=14, width=8))
    out.append(rect(x - 14, bottom - 36, w + 28, 44, shade(stone, 0.08), rx=10, width=8))
    return out


def gate_background():
    defs = [
        linear("sky", [(0, "#A9D9F2"), (1, "#E4F2F3")]),
        linear("ground", [(0, m(GRASS, 0.28)), (1, m(GRASS, 0.42))]),
    ]
    sky = rect(0, 0, W, H, "url(#sky)", stroke=None)
    clouds = [cloud(300, 170, 1.0), cloud(1620, 130, 0.9), cloud(1180, 250, 0.6, 0.6)]
    # Far hills and trees, lowest contrast of all.
    far = [
        path(smooth([(0, 640), (320, 560), (700, 610), (1040, 540), (1420, 600), (1920, 550),
                     (1920, 800), (0, 800)], closed=False) + " L1920 800 L0 800 Z",
             m(GRASS, 0.5), stroke=None),
    ]
    trees = []
    for x, y, r in [(560, 590, 62), (650, 575, 84), (1290, 582, 74), (1385, 600, 56),
                    (770, 604, 46), (1185, 602, 48)]:
        trees.append(rect(x - 8, y + r * 0.5, 16, r * 0.9, m(WOOD, 0.5), stroke=None))
        trees.append(path(scallop(x, y, r, r * 0.9, 7, bulge=0.6), m(LEAF, 0.5),
                          stroke=m(INK, 0.55), width=5))
    # A giraffe peeking over the far trees: the first hint that animals live here.
    g = m("#F2B950", 0.4)
    gs = m(WOOD, 0.45)
    gi = m(INK, 0.5)
    giraffe = [
        path("M1232 640 L1246 470 Q1250 452 1268 456 L1278 460 L1262 640 Z", g, stroke=gi, width=5),
        ellipse(1276, 448, 34, 22, g, stroke=gi, width=5, transform="rotate(24 1276 448)"),
        ellipse(1300, 464, 16, 13, tint(g, 0.3), stroke=gi, width=5),
        line(1262, 430, 1258, 408, stroke=gi, width=5), circle(1258, 404, 6, gs, stroke=gi, width=4),
        line(1280, 432, 1284, 410, stroke=gi, width=5), circle(1285, 406, 6, gs, stroke=gi, width=4),
        circle(1274, 446, 5, gi, stroke=None),
        ellipse(1256, 520, 7, 10, gs, stroke=None), ellipse(1250, 575, 8, 11, gs, stroke=None),
        ellipse(1264, 490, 6, 8, gs, stroke=None),
    ]
    trees = giraffe + trees
    ground = [
        path(smooth([(-10, 720), (480, 690), (960, 705), (1440, 688), (1930, 716)], closed=False)
             + " L1930 1090 L-10 1090 Z", "url(#ground)", stroke=m(INK, 0.5), width=6),
        # The path in through the gate, fading into the distance.
        path("M860 700 Q960 694 1060 700 L1346 1090 L574 1090 Z", m(SAND, 0.36),
             stroke=m(INK, 0.5), width=6),
    ]
    stone = m(CREAM, 0.3)
    dark = m(SAND, 0.45)
    lx, rx, pw, top, bot = 170, 1530, 220, 300, 860
    # Open gate leaves folded back against the pillars.
    bars = []
    for x0, x1 in [(lx + pw, lx + pw + 150), (rx - 150, rx)]:
        iron = m("#4B5D73", 0.3)
        bars.append(rect(x0, 430, x1 - x0, 14, iron, rx=6, width=5))
        bars.append(rect(x0, 780, x1 - x0, 14, iron, rx=6, width=5))
        for i in range(5):
            bx = x0 + 14 + i * (x1 - x0 - 28) / 4
            bars.append(line(bx, 420, bx, 800, stroke=iron, width=10))
            bars.append(circle(bx, 412, 9, iron, width=4))
    pillars = [pillar(lx, pw, top, bot, stone, dark), pillar(rx, pw, top, bot, stone, dark)]
    # Wooden arch from pillar to pillar; the board in its middle stays blank.
    wood = m(WOOD, 0.25)
    arch_out = "M%d %d Q960 -40 %d %d" % (lx + 10, top - 40, rx + pw - 10, top - 40)
    arch = [
        path(arch_out, "none", stroke=INK, width=96),
        path(arch_out, "none", stroke=wood, width=82),
        path("M%d %d Q960 -40 %d %d" % (lx + 10, top - 40, rx + pw - 10, top - 40), "none",
             stroke=tint(wood, 0.25), width=14, stroke_dasharray="4 60"),
        rect(660, 96, 600, 150, m(SAND, 0.2), rx=28, width=8),
        rect(684, 118, 552, 106, "none", rx=18, stroke=tint(m(WOOD, 0.3), 0.3), width=5),
    ]
    # Round finials with a friendly paw shape on each pillar cap.
    finials = []
    for x in (lx + pw / 2, rx + pw / 2):
        finials.append(circle(x, top - 90, 44, m(SUN, 0.35), width=8))
        finials.append(highlight(x - 14, top - 106, 14, 8, rotate=-25, opacity=0.4))
    bushes = []
    for x, y, r in [(110, 862, 100), (1820, 868, 104), (420, 874, 62), (1500, 876, 66)]:
        bushes.append(path(scallop(x, y, r, r * 0.62, 9, bulge=0.6, flat_bottom=True),
                           m(LEAF, 0.35), stroke=m(INK, 0.4), width=6))
    flowers = []
    for x, y, c in [(70, 820, CORAL), (150, 800, SUN), (1790, 812, LILAC), (1860, 840, CORAL),
                    (430, 832, SUN), (1490, 830, LILAC)]:
        flowers.append(circle(x, y, 14, m(c, 0.3), stroke=m(INK, 0.4), width=4))
        flowers.append(circle(x, y, 5, m(SUN, 0.2), stroke=None))
    return document(W, H, [sky, clouds, far, trees, ground, bars, bushes[2:], pillars, arch,
                           finials, bushes[:2], flowers], defs=defs)


def build():
    files = {
        "play_button.svg": play_button(),
        "icon_credits.svg": icon_credits(),
        "icon_sound_on.svg": icon_sound_on(),
        "icon_sound_off.svg": icon_sound_off(),
        "icon_exit.svg": icon_exit(),
        "icon_back.svg": icon_back(),
        "gate_background.svg": gate_background(),
    }
    for name, text in files.items():
        write(os.path.join(OUT, name), text)
    return [os.path.join(OUT, n) for n in files]


if __name__ == "__main__":
    for f in build():
        print(f)
