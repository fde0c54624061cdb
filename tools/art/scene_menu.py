"""Menu art: the Play button, the round icon buttons, and the gate's pieces the zoo grounds use."""
import math
import os

from artkit import (BERRY, CORAL, CREAM, GRASS, ICON_CX, ICON_CY, ICON_R, INK, LILAC, LINE, ROOT,
                    SCENE_PLACES, SKY, SUN, WATER, WHITE, WOOD, Doc, circle, highlight, icon_disc, line,
                    mute, outlined_stroke, path, polygon, precision, rect, rounded_polygon, scallop, shade,
                    tint, write_all)

OUT = os.path.join(ROOT, "assets", "sprites", "menu")

CX, CY, R = ICON_CX, ICON_CY, ICON_R


def play_button():
    green = "#4FC45C"
    tri = rounded_polygon([(102, 70), (102, 174), (190, 122)], 14, symmetric=False)
    return Doc(256, 256, [
        circle(CX, CY + 10, 114, fill=shade(SUN, 0.35), stroke=INK, sw=LINE),
        circle(CX, CY, 114, fill=SUN, stroke=INK, sw=LINE),
        circle(CX, CY, 88, fill=green, stroke=INK, sw=LINE),
        highlight(CX - 30, CY - 50, 40, 16, rot=-22, op=0.4),
        path(tri, fill=WHITE, stroke=INK, sw=7),
    ])


def speaker():
    body = rounded_polygon([(56, 98), (84, 98), (122, 66), (122, 178), (84, 146), (56, 146)], 6, symmetric=False)
    return path(body, fill=WHITE, stroke=INK, sw=6)


def sound_wave(cx, cy, r, a0, a1):
    """A speaker's sound wave: a short clockwise arc from angle a0 to a1, numbers to one decimal."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    return "M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f" % (x0, y0, r, r, x1, y1)


def icon_sound_on():
    return Doc(256, 256, [
        icon_disc(WATER), speaker(),
        outlined_stroke(sound_wave(124, 122, 34, -48, 48), WHITE, w=12),
        outlined_stroke(sound_wave(124, 122, 66, -46, 46), WHITE, w=12),
    ])


def icon_sound_off():
    base = mute(WATER, 0.55)
    x, y, a = 170, 122, 24
    return Doc(256, 256, [
        icon_disc(base), speaker(),
        outlined_stroke("M%d %d L%d %d" % (x - a, y - a, x + a, y + a), CORAL, w=14),
        outlined_stroke("M%d %d L%d %d" % (x - a, y + a, x + a, y - a), CORAL, w=14),
    ])


def icon_credits():
    # A heart with two little people in front of it: "the people who made this".
    heart = ("M128 184 C 70 148 48 112 60 84 C 72 56 110 54 128 84 "
             "C 146 54 184 56 196 84 C 208 112 186 148 128 184 Z")
    return Doc(256, 256, [
        icon_disc(LILAC),
        path(heart, fill=CORAL, stroke=INK, sw=6),
        highlight(90, 82, 16, 9, rot=-35, op=0.45),
        # Left grown-up, right child.
        path("M72 206 Q72 160 102 160 Q132 160 132 206 Z", fill=SUN, stroke=INK, sw=6),
        circle(102, 140, 20, fill=CREAM, stroke=INK, sw=LINE),
        path("M130 206 Q130 172 154 172 Q178 172 178 206 Z", fill=SKY, stroke=INK, sw=6),
        circle(154, 156, 16, fill=CREAM, stroke=INK, sw=LINE),
    ])


def icon_exit():
    base = tint(BERRY, 0.15)
    return Doc(256, 256, [
        icon_disc(base),
        # The doorway: warm light outside.
        rect(84, 58, 96, 132, 6, fill=SUN, stroke=INK, sw=6),
        rect(84, 168, 96, 22, fill=GRASS),
        rect(84, 58, 96, 132, 6, stroke=INK, sw=6),
        # The door leaf, hinged on the left and swung toward us (its free edge is nearer, so taller).
        polygon([(84, 58), (140, 44), (140, 206), (84, 190)], fill=WOOD, stroke=INK, sw=6),
        line(100, 80, 124, 74, stroke=shade(WOOD, 0.35), sw=5),
        line(100, 176, 124, 182, stroke=shade(WOOD, 0.35), sw=5),
        circle(128, 128, 8, fill=SUN, stroke=INK, sw=5),
    ])


def icon_back():
    base = "#FF9F43"
    arrow = rounded_polygon([(52, 122), (116, 62), (116, 96), (194, 96), (194, 148), (116, 148),
                             (116, 182)], 8, symmetric=False)
    return Doc(256, 256, [icon_disc(base), path(arrow, fill=WHITE, stroke=INK, sw=7)])


# --- pieces of the zoo gate (the grounds are drawn in scene_zoo.py) ----------------------------

def cloud(cx, cy, s, op=0.8):
    return path(scallop(cx, cy, 120 * s, 52 * s, 7, bulge=0.62, flat_bottom=True), fill=WHITE, op=op)


def pillar(x, w, top, bottom, stone, dark):
    out = [rect(x, top, w, bottom - top, fill=stone, stroke=INK, sw=8),
           # Stone courses: a few soft lines, no mortar details.
           ]
    for i, y in enumerate(range(top + 90, bottom - 30, 110)):
        out.append(line(x + 8, y, x + w - 8, y, stroke=dark, sw=5))
        off = w / 2 if i % 2 else w / 3
        out.append(line(x + off, y, x + off, y + 110 if y + 110 < bottom else bottom - 4,
                        stroke=dark, sw=5))
    out.append(rect(x - 26, top - 44, w + 52, 56, 14, fill=tint(stone, 0.2), stroke=INK, sw=8))
    out.append(rect(x - 14, bottom - 36, w + 28, 44, 10, fill=shade(stone, 0.08), stroke=INK, sw=8))
    return out


@precision(SCENE_PLACES)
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
