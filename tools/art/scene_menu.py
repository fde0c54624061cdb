"""Menu art: the Play button, the round icon buttons, and the gate's pieces the zoo grounds use."""
import math
import os

from svgkit import (BERRY, CORAL, CREAM, GRASS, INK, LEAF, LILAC, SAND, SKY, SUN, WATER, WHITE,
                    WOOD, about, circle, document, ellipse, group, highlight, line, linear, mix,
                    mute, path, polygon, polyline, rect, ring_points, rounded_polygon, scallop,
                    shade, smooth, tint, write_all)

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


# --- pieces of the zoo gate (the grounds are drawn in scene_zoo.py) ----------------------------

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


def build():
    files = {
        "play_button.svg": play_button(),
        "icon_credits.svg": icon_credits(),
        "icon_sound_on.svg": icon_sound_on(),
        "icon_sound_off.svg": icon_sound_off(),
        "icon_exit.svg": icon_exit(),
        "icon_back.svg": icon_back(),
    }
    return write_all(OUT, files)


if __name__ == "__main__":
    for f in build():
        print(f)
