"""The zoo menu's grounds and its eight pens, each run-down and mended.

The menu starts from the run-down grounds (grey sky, dull grass, weeds on the path) and fades the
mended grounds over them as the pens mend; both share every outline, so only colour and the small
things (weeds, flowers, the sun, bunting) change. The bunting and the flowers by the path come out only when the whole zoo is back. Each pen has a broken picture (fallen rails, weeds,
its habitat withered and empty) and a mended one (fence upright, flowers, the habitat alive); the game
stands the pen's animal in the free middle of a mended pen.

Fixed places, in each picture's own pixels:
  menu/zoo_grounds_* (1920x1080): the title board at (660, 96, 600, 150) stays blank; the pens
      stand in PEN_SLOTS (centres, top-down), clear of the Play button's square round (960, 520).
  menu/pen_* (300x230): the animal stands on the ground at ANIMAL_FOOT, in front of the habitat.

Run: python3 tools/art/scene_zoo.py   (also run by scene_art.py)
"""
import math
import os

from artkit import (BERRY, CORAL, CREAM, GRASS, INK, LEAF, LILAC, ROOT, SAND, SCENE_PLACES, SUN, WATER,
                    WHITE, WOOD, Doc, circle, ellipse, group, highlight, line, linear, mix, mute, path,
                    polygon, precision, rect, scallop, shade, smooth, tint, write_all)
from scene_menu import cloud, pillar

OUT = os.path.join(ROOT, "assets", "sprites", "menu")

W, H = 1920, 1080
PEN_W, PEN_H = 300, 230
ANIMAL_FOOT = (150, 200)
# In unlock order: each column sits above its two launchers, the nearer (lower) pen first.
PEN_SLOTS = [(330, 650), (330, 420), (640, 650), (640, 420),
             (1280, 650), (1280, 420), (1590, 650), (1590, 420)]
HABITATS = ["bamboo", "perch", "nest", "rock", "pond", "stump", "beach", "swamp"]
DUST = "#A39D8C"


def dull(c, restored, t=0.55):
    """Run-down colours lean hard to a dusty grey; mended ones keep the menu's calm tint."""
    return mute(c, 0.25) if restored else mix(c, DUST, min(0.9, t + 0.2))


# --- grounds -------------------------------------------------------------------------------------

def bunting(x0, x1, y, sag):
    out = [path("M%d %d Q%d %d %d %d" % (x0, y, (x0 + x1) / 2, y + sag * 2, x1, y),
                stroke=INK, sw=5)]
    cols = [CORAL, SUN, WATER, LILAC, GRASS]
    n = 7
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * 4 * t * (1 - t)
        out.append(polygon([(x - 18, yy), (x + 18, yy), (x, yy + 40)], fill=mute(cols[i % 5], 0.15), stroke=INK, sw=4))
    return out


def grounds(restored):
    sky_top, sky_low = ("#A9D9F2", "#E4F2F3") if restored else ("#AEB4BC", "#D5D8DB")
    defs = [
        linear("sky", [(0, sky_top), (100, sky_low)]),
        linear("ground", [(0, dull(GRASS, restored)), (100, dull(GRASS, restored, 0.65))]),
    ]
    items = [rect(0, 0, W, H, fill="url(#sky)")]
    cloud_op = 0.8 if restored else 0.55
    items += [cloud(300, 230, 1.0, cloud_op), cloud(1560, 260, 0.8, cloud_op), cloud(1150, 300, 0.55, cloud_op)]
    if restored:
        # Rising behind the arch, between the title board and the round buttons.
        items += [circle(1400, 96, 62, fill=mute(SUN, 0.1), stroke=INK, sw=7),
                  highlight(1382, 74, 18, 9, rot=-25, op=0.5)]
    items.append(path(smooth([(0, 560), (400, 500), (800, 540), (1200, 490), (1600, 530), (1920, 500),
                              (1920, 700), (0, 700)], closed=False) + " L1920 700 L0 700 Z",
                      fill=dull(GRASS, restored, 0.7) if not restored else mute(GRASS, 0.5)))
    items.append(path(smooth([(-10, 580), (480, 560), (960, 572), (1440, 556), (1930, 584)], closed=False)
                      + " L1930 1090 L-10 1090 Z", fill="url(#ground)", stroke=mute(INK, 0.5), sw=6))
    sand = dull(SAND, restored, 0.5)
    items.append(path("M880 570 Q960 566 1040 570 L1300 1090 L620 1090 Z", fill=sand, stroke=mute(INK, 0.5), sw=6))
    if not restored:
        from scene_story import weeds
        spots = [(930, 640, 0.7), (1000, 760, 0.8), (900, 900, 0.9), (1060, 1000, 1.0), (700, 1040, 0.9)]
        items += weeds(spots, dull(LEAF, False, 0.45))
        # Cracks in the path.
        items.append(path("M940 700 L960 740 L948 790 M1010 880 L990 930 L1006 980",
                          stroke=mute(INK, 0.55), sw=5))
    # The gate at the edges of the grounds: pillars and the arch with the blank title board.
    stone = dull(CREAM, restored, 0.45)
    dark = dull(SAND, restored, 0.5)
    lx, rx, pw, top, bot = 10, 1770, 140, 300, 860
    items += pillar(lx, pw, top, bot, stone, dark) + pillar(rx, pw, top, bot, stone, dark)
    wood = dull(WOOD, restored, 0.5)
    arch = "M%d %d Q960 -40 %d %d" % (lx + 10, top - 40, rx + pw - 10, top - 40)
    items += [path(arch, stroke=INK, sw=96), path(arch, stroke=wood, sw=82),
              path(arch, stroke=tint(wood, 0.25), sw=14, stroke_dasharray="4 60")]
    if not restored:
        # A plank nailed across the arch and a torn scrap of flag: nobody has come here for a while.
        items.append(rect(300, 170, 260, 34, 6, fill=dull(WOOD, False, 0.3), stroke=INK, sw=6,
                          transform="rotate(12 430 187)"))
        items.append(rect(1360, 160, 240, 34, 6, fill=dull(WOOD, False, 0.3), stroke=INK, sw=6,
                          transform="rotate(-10 1480 177)"))
    items += [rect(660, 96, 600, 150, 28, fill=dull(SAND, restored, 0.35), stroke=INK, sw=8),
              rect(684, 118, 552, 106, 18, stroke=tint(dull(WOOD, restored, 0.3), 0.3), sw=5)]
    for x in (lx + pw / 2, rx + pw / 2):
        items.append(circle(x, top - 90, 40, fill=dull(SUN, restored, 0.6), stroke=INK, sw=8))
    return Doc(W, H, items, defs=defs)


# --- pens ----------------------------------------------------------------------------------------

POSTS = [24, 96, 204, 276]
RAIL_Y = [92, 128]
FENCE_TOP, FENCE_BASE = 70, 160


def plot(restored):
    return [ellipse(150, 178, 140, 44, fill=dull(GRASS, restored, 0.5) if restored else dull(SAND, False, 0.55),
                    stroke=mute(INK, 0.45), sw=5)]


def fence(restored):
    wood = dull(WOOD, restored, 0.6)
    out = []
    if restored:
        for y in RAIL_Y:
            out.append(rect(12, y - 8, 276, 16, 6, fill=wood, stroke=INK, sw=5))
        for x in POSTS:
            out.append(path("M%d %d L%d %d L%d %d L%d %d L%d %d Z" % (
                x - 11, FENCE_BASE, x - 11, FENCE_TOP + 10, x, FENCE_TOP, x + 11, FENCE_TOP + 10,
                x + 11, FENCE_BASE), fill=wood, stroke=INK, sw=5))
        return out
    # Broken: a rail down on the ground, one hanging, posts leaning.
    out.append(rect(12, RAIL_Y[0] - 8, 90, 16, 6, fill=wood, stroke=INK, sw=5))
    out.append(rect(196, RAIL_Y[1] - 8, 92, 16, 6, fill=wood, stroke=INK, sw=5))
    out.append(rect(110, RAIL_Y[0] - 8, 100, 16, 4, fill=wood, stroke=INK, sw=5,
                    transform="rotate(28 110 %d)" % RAIL_Y[0]))
    out.append(rect(30, FENCE_BASE + 18, 110, 14, 4, fill=wood, stroke=INK, sw=5,
                    transform="rotate(-6 30 %d)" % FENCE_BASE))
    for x, tilt in zip(POSTS, [-10, 4, 16, -6]):
        out.append(rect(x - 11, FENCE_TOP + (22 if abs(tilt) > 10 else 0), 22,
                        FENCE_BASE - FENCE_TOP - (22 if abs(tilt) > 10 else 0), fill=wood, stroke=INK, sw=5,
                        transform="rotate(%d %d %d)" % (tilt, x, FENCE_BASE)))
    return out


def pen_weeds():
    out = []
    for x, y, s in [(40, 196, 0.55), (250, 200, 0.6), (196, 186, 0.45), (92, 206, 0.5)]:
        pts = [(x - 30 * s, y), (x - 24 * s, y - 34 * s), (x - 10 * s, y - 14 * s), (x, y - 50 * s),
               (x + 10 * s, y - 14 * s), (x + 24 * s, y - 40 * s), (x + 30 * s, y)]
        out.append(polygon(pts, fill=dull(LEAF, False, 0.4), stroke=INK, sw=4))
    return out


def pen_flowers():
    out = []
    for i, (x, y) in enumerate([(34, 200), (262, 198), (70, 214), (230, 214)]):
        c = [CORAL, SUN, LILAC, BERRY][i]
        out.append(line(x, y, x, y - 24, stroke=INK, sw=9))
        out.append(line(x, y, x, y - 24, stroke=LEAF, sw=4))
        for k in range(5):
            a = 2 * math.pi * k / 5 - math.pi / 2
            out.append(circle(x + 8 * math.cos(a), y - 30 + 8 * math.sin(a), 7, fill=c, stroke=INK, sw=3))
        out.append(circle(x, y - 30, 5, fill=SUN if c != SUN else "#FF9F43", stroke=INK, sw=3))
    return out


def habitat(kind, restored):
    """The pen's own thing, behind the animal: alive when mended, withered or dry when broken."""
    leaf = dull(LEAF, restored, 0.55)
    wood = dull(WOOD, restored, 0.55)
    water = dull(WATER, restored, 0.6)
    out = []
    if kind == "bamboo":
        for x, h in [(60, 120), (84, 150), (236, 136)]:
            top = 170 - h if restored else 170 - h * 0.6
            out.append(rect(x - 9, top, 18, 170 - top, 6, fill=leaf, stroke=INK, sw=5))
            for y in range(int(top) + 24, 165, 30):
                out.append(line(x - 9, y, x + 9, y, stroke=INK, sw=4))
            if restored:
                out.append(ellipse(x + 20, top + 16, 20, 8, fill=leaf, stroke=INK, sw=4,
                                   transform="rotate(-25 %d %d)" % (x + 20, top + 16)))
    elif kind == "perch":
        out.append(rect(236, 40, 16, 130, 6, fill=wood, stroke=INK, sw=5))
        out.append(rect(196, 64, 84, 14, 6, fill=wood, stroke=INK, sw=5))
        if restored:
            out.append(path(scallop(244, 40, 46, 34, 7, bulge=0.6), fill=leaf, stroke=INK, sw=5))
        else:
            out.append(line(252, 44, 276, 24, stroke=wood, sw=8))
    elif kind == "nest":
        straw = dull(SAND, restored, 0.5)
        out.append(ellipse(236, 150, 46, 20, fill=shade(straw, 0.15), stroke=INK, sw=5))
        out.append(ellipse(236, 142, 40, 12, fill=straw, stroke=INK, sw=4))
        if not restored:
            out.append(path("M200 150 L186 160 M270 148 L284 158", stroke=INK, sw=4))
    elif kind == "rock":
        stone = dull(CREAM, restored, 0.5)
        out.append(path("M206 170 Q204 112 244 104 Q284 108 286 170 Z", fill=shade(stone, 0.12), stroke=INK, sw=5))
        out.append(highlight(234, 124, 14, 7, rot=-20, op=0.4))
    elif kind in ("pond", "swamp"):
        if restored:
            out.append(ellipse(224, 160, 64, 22, fill=water, stroke=INK, sw=5))
            out.append(path("M196 154 Q210 148 224 154", stroke=WHITE, sw=4, sop=0.7))
        else:
            out.append(ellipse(224, 162, 60, 20, fill=dull(SAND, False, 0.35), stroke=INK, sw=5))
            out.append(path("M192 160 L212 166 L230 158 L250 166", stroke=mute(INK, 0.5), sw=4))
        if kind == "swamp":
            for x in (178, 270):
                h = 60 if restored else 30
                out.append(line(x, 160, x, 160 - h, stroke=INK, sw=10))
                out.append(line(x, 160, x, 160 - h, stroke=leaf, sw=5))
                if restored:
                    out.append(ellipse(x, 160 - h, 6, 14, fill=wood, stroke=INK, sw=3))
    elif kind == "stump":
        out.append(rect(210, 56, 56, 114, 10, fill=wood, stroke=INK, sw=5))
        out.append(ellipse(238, 56, 28, 10, fill=tint(wood, 0.3), stroke=INK, sw=5))
        out.append(ellipse(238, 104, 12, 16, fill=shade(wood, 0.45), stroke=INK, sw=4))
        if restored:
            out.append(ellipse(266, 70, 18, 8, fill=leaf, stroke=INK, sw=4, transform="rotate(-30 266 70)"))
    elif kind == "beach":
        sand = dull(SAND, restored, 0.45)
        out.append(ellipse(226, 166, 66, 18, fill=sand, stroke=INK, sw=5))
        shell = dull(CORAL, restored, 0.5)
        out.append(path("M236 160 Q248 136 260 160 Z", fill=tint(shell, 0.3), stroke=INK, sw=4))
        if restored:
            out.append(path("M196 150 Q210 140 224 150 Q238 140 252 150", stroke=water, sw=6))
    return out


def pen(kind, restored):
    items = plot(restored) + fence(restored) + habitat(kind, restored)
    items += pen_flowers() if restored else pen_weeds()
    return Doc(PEN_W, PEN_H, items)


def festive():
    """Over the mended grounds once the whole zoo is back: bunting on the arch, flowers by the path."""
    from scene_story import flowers
    spots = [(780, 700), (1140, 700), (700, 860), (1220, 860), (620, 1020), (1300, 1020)]
    items = bunting(260, 640, 250, 30) + bunting(1280, 1660, 250, 30)
    items.append(group(flowers([(x / 0.6, y / 0.6) for x, y in spots]), transform="scale(0.6)"))
    return Doc(W, H, items)


@precision(SCENE_PLACES)
def build():
    files = {"zoo_grounds_rundown.svg": grounds(False), "zoo_grounds_mended.svg": grounds(True),
             "zoo_grounds_festive.svg": festive()}
    for kind in HABITATS:
        files["pen_%s_broken.svg" % kind] = pen(kind, False)
        files["pen_%s_mended.svg" % kind] = pen(kind, True)
    return write_all(OUT, files)


if __name__ == "__main__":
    for f in build():
        print(f)
