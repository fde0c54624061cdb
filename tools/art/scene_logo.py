"""Logo animation: a lion keeper in a keeper's cap pops up, bounces, settles and winks, above an
empty ribbon where the game writes the title. Ten frames played once; the last is the rest pose.

Drawn as three layers, all in 1920x1080 screen coordinates (top-left origin), stacked back to front:
  background.svg    the whole screen: sky, sun rays, clouds, hills and bushes; never moves
  lion_0_0..9.svg   the lion and its sparkles, one frame each, all on the same LION_BOX viewBox
  ribbon.svg        the title ribbon on RIBBON_BOX, in front of the lion so it rises from behind
Each layer's viewBox is its rectangle on the screen, so a layer is placed at (x, y) of its box and
drawn at its box size. Stacked they give exactly the old full-screen frames.
"""
import math
import os

from artkit import (CORAL, CREAM, GRASS, INK, LEAF, ROOT, SCENE_PLACES, SKY, SUN, WHITE, WOOD, Doc, about,
                    cheek, circle, ellipse, eyeball, group, highlight, linear, path, polygon, precision,
                    rect, rounded_polygon, scallop, shade, star_points, tint)

OUT = os.path.join(ROOT, "assets", "sprites", "logo")

W, H = 1920, 1080
LW = 9                       # outline at this size: the lion is about 2x a 256 character
FACE_X, FACE_Y = 960, 420    # lion face centre in the settled pose
PIVOT = (960, 690)           # bottom of the mane: the lion squashes and stretches from here

# Title band of the ribbon (the game draws "Zoo Rescue" inside this rectangle).
BAND = (440, 730, 1040, 180)

# Screen rectangles (x, y, w, h) of the two small layers, measured from the rasteriser's output:
# every pixel any lion frame or sparkle touches, plus a pixel or two; the ribbon's outline edges.
LION_BOX = (542, 66, 836, 780)
RIBBON_BOX = (275, 725, 1370, 246)

MANE = "#E8892B"
FUR = "#FFC857"
CAP = LEAF
NOSE = "#6B3E26"

# Per frame: scale x, scale y, lift, wink (0 open .. 1 shut), cap tip, sparkles.
FRAMES = [
    dict(sx=0.30, sy=0.36, dy=150, wink=0.0, tip=0, spark=None),
    dict(sx=0.78, sy=0.92, dy=-30, wink=0.0, tip=0, spark=None),
    dict(sx=1.12, sy=0.90, dy=0, wink=0.0, tip=0, spark="land"),
    dict(sx=0.95, sy=1.06, dy=-12, wink=0.0, tip=0, spark="land2"),
    dict(sx=1.02, sy=0.98, dy=0, wink=0.0, tip=0, spark=None),
    dict(sx=1.00, sy=1.00, dy=0, wink=0.0, tip=0, spark=None, grin=True),
    dict(sx=1.00, sy=1.00, dy=0, grin=True, wink=0.55, tip=-4, spark=None),
    dict(sx=1.00, sy=1.00, dy=-6, grin=True, wink=1.0, tip=-9, spark="wink"),
    dict(sx=1.00, sy=1.00, dy=0, grin=True, wink=1.0, tip=-6, spark="wink2"),
    dict(sx=1.00, sy=1.00, dy=0, wink=0.0, tip=0, spark=None, grin=True),
]


def sky():
    defs = [linear("logo_sky", [(0, "#6EC3F5"), (70, tint(SKY, 0.35)), (100, tint(SKY, 0.55))])]
    out = [rect(0, 0, W, H, fill="url(#logo_sky)")]
    # Soft sun rays behind the lion.
    rays = []
    n = 14
    for i in range(n):
        a0 = 2 * math.pi * i / n + math.pi / (2 * n)
        a1 = a0 + math.pi / n
        rays.append("M%d %d L%.0f %.0f L%.0f %.0f Z" % (
            FACE_X, FACE_Y, FACE_X + 1500 * math.cos(a0), FACE_Y + 1500 * math.sin(a0),
            FACE_X + 1500 * math.cos(a1), FACE_Y + 1500 * math.sin(a1)))
    out.append(path(" ".join(rays), fill=WHITE, op=0.14))
    for cx, cy, s in ((250, 200, 1.0), (1680, 260, 1.2), (1500, 90, 0.6), (420, 560, 0.7)):
        out.append(path(scallop(cx, cy, 130 * s, 56 * s, 7, bulge=0.62, flat_bottom=True), fill=WHITE, op=0.92))
    # Hills along the bottom, below the ribbon.
    out.append(path("M-10 930 Q300 840 640 920 Q960 990 1280 910 Q1620 840 1930 930 L1930 1090 L-10 1090 Z",
                    fill=GRASS, stroke=INK, sw=LW))
    out.append(path("M-10 1000 Q480 940 960 1010 Q1440 1070 1930 990 L1930 1090 L-10 1090 Z",
                    fill=tint(GRASS, 0.2)))
    for x, y, r in ((150, 920, 70), (1780, 930, 80)):
        out.append(path(scallop(x, y, r, r * 0.65, 7, bulge=0.6, flat_bottom=True), fill=LEAF, stroke=INK, sw=LW))
    return defs, out


def ribbon():
    x, y, w, h = BAND
    tail = CORAL
    fold = shade(CORAL, 0.35)
    drop = 56
    tw = 200
    out = []
    for side in (-1, 1):
        # Tail sits lower and behind the band; its outer end has a V notch.
        if side < 0:
            x0, x1 = x - tw + 40, x + 60
            notch = (x0 + 60, y + drop + h / 2)
            pts = [(x1, y + drop), (x0, y + drop), notch, (x0, y + drop + h), (x1, y + drop + h)]
            fpts = [(x + 60, y + h), (x, y + h), (x + 60, y + h + drop)]
        else:
            x0, x1 = x + w - 60, x + w + tw - 40
            notch = (x1 - 60, y + drop + h / 2)
            pts = [(x0, y + drop), (x1, y + drop), notch, (x1, y + drop + h), (x0, y + drop + h)]
            fpts = [(x + w - 60, y + h), (x + w, y + h), (x + w - 60, y + h + drop)]
        out.append(polygon(pts, fill=tail, stroke=INK, sw=LW))
        out.append(polygon(fpts, fill=fold, stroke=INK, sw=LW))
    out.append(rect(x, y, w, h, 18, fill=tint(SUN, 0.35), stroke=INK, sw=LW))
    # One soft highlight along the top edge, clear of the letters.
    out.append(rect(x + 30, y + 14, w - 60, 16, 8, fill=WHITE, op=0.45))
    return out


def paw(cx, cy, s, colour):
    out = [ellipse(cx, cy + 8 * s, 17 * s, 14 * s, fill=colour)]
    for dx, dy in ((-18, -12), (-7, -24), (7, -24), (18, -12)):
        out.append(circle(cx + dx * s, cy + dy * s, 6.5 * s, fill=colour))
    return out


def sparkle(cx, cy, r, colour=WHITE):
    return path(rounded_polygon(star_points(cx, cy, r, r * 0.32, n=4), r * 0.08, symmetric=False), fill=colour,
                stroke=INK, sw=LW * 0.6)


def eyes(fx, fy, fr):
    if fr.get("asleep"):
        # Both eyes shut, the lids' curve hanging down: sleeping, where one shut eye would be a wink.
        return [eyeball(fx + side * 74, fy + 4, 42, closed=1, sw=LW) for side in (-1, 1)]
    # The right one winks.
    out = eyeball(fx - 74, fy + 0, 42, look=(0.1, 0.25), sw=LW)
    w = fr["wink"]
    if w >= 1:
        out.append(path("M%d %d Q%d %d %d %d" % (fx + 36, fy + 8, fx + 74, fy - 30, fx + 112, fy + 8),
                        stroke=INK, sw=LW * 1.2))
    else:
        out += eyeball(fx + 74, fy + 0, 42, look=(0.1, 0.25), sw=LW, closed=w, lid=FUR)
    return out


def lion(fr):
    fx, fy = FACE_X, FACE_Y
    out = []
    out.append(path(scallop(fx, fy + 10, 262, 250, 16, bulge=0.62), fill=MANE, stroke=INK, sw=LW))
    out.append(highlight(fx - 140, fy - 150, 60, 26, rot=-35, op=0.25))
    # Ears peek out under the cap.
    for side in (-1, 1):
        ex = fx + side * 196
        out.append(circle(ex, fy - 150, 50, fill=FUR, stroke=INK, sw=LW))
        out.append(circle(ex + side * 4, fy - 146, 27, fill=shade(FUR, 0.2)))
    out.append(ellipse(fx, fy + 30, 190, 172, fill=FUR, stroke=INK, sw=LW))
    out.append(highlight(fx - 100, fy - 40, 46, 24, rot=-30, op=0.35))
    out += eyes(fx, fy, fr)
    w = fr["wink"]
    out.append(cheek(fx - 130, fy + 80, 26, squash=0.65))
    out.append(cheek(fx + 130, fy + 80, 26, squash=0.65))
    # Muzzle, nose, whisker dots and smile.
    for side in (-1, 1):
        out.append(ellipse(fx + side * 40, fy + 104, 54, 42, fill=CREAM, stroke=INK, sw=LW))
    out.append(ellipse(fx, fy + 86, 40, 30, fill=CREAM))
    for side in (-1, 1):
        for dx, dy in ((34, 96), (52, 112), (32, 122)):
            out.append(circle(fx + side * dx, fy + dy, 5, fill=shade(FUR, 0.35)))
    out.append(path(rounded_polygon([(fx - 44, fy + 52), (fx + 44, fy + 52), (fx, fy + 96)], 14,
                                    symmetric=False), fill=NOSE,
                    stroke=INK, sw=LW))
    out.append(highlight(fx - 14, fy + 62, 13, 6, op=0.5))
    if fr.get("grin"):
        # Open happy mouth with a tongue.
        big = 1.0 + 0.25 * w
        out.append(path("M%d %d Q%d %d %d %d Z" % (fx - 44 * big, fy + 146, fx, fy + 146 + 70 * big,
                                                   fx + 44 * big, fy + 146), fill="#8C2F39", stroke=INK, sw=LW))
        out.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            fx - 22, fy + 168 + 6 * w, fx, fy + 150 + 6 * w, fx + 22, fy + 168 + 6 * w,
            fx, fy + 146 + 34 * big, fx - 22, fy + 168 + 6 * w), fill=CORAL))
    else:
        out.append(path("M%d %d Q%d %d %d %d" % (fx - 36, fy + 150, fx, fy + 184, fx + 36, fy + 150),
                        stroke=INK, sw=LW))
    out.append(cap(fr))
    return group(out, transform=about(PIVOT[0], PIVOT[1], sx=fr["sx"], sy=fr["sy"], dy=fr["dy"]))


# The lion asleep (the sleeping zoo), on the same box as the frames: the rest pose, eyes shut.
ASLEEP = dict(sx=1.00, sy=1.00, dy=0, wink=0.0, tip=-4, spark=None, asleep=True)


def lion_asleep():
    return layer(LION_BOX, [lion(ASLEEP)])


def cap(fr):
    fx, fy = FACE_X, FACE_Y
    top = fy - 122
    c = []
    crown = "M%d %d C%d %d %d %d %d %d Q%d %d %d %d Z" % (
        fx - 196, top, fx - 186, top - 220, fx + 186, top - 220, fx + 196, top, fx, top - 30, fx - 196, top)
    c.append(path(crown, fill=CAP, stroke=INK, sw=LW))
    c.append(highlight(fx - 96, top - 124, 44, 20, rot=-25, op=0.3))
    c.append(path("M%d %d Q%d %d %d %d" % (fx - 192, top - 28, fx, top - 66, fx + 192, top - 28),
                  stroke=shade(CAP, 0.3), sw=24))
    c.append(circle(fx, top - 166, 15, fill=shade(CAP, 0.2), stroke=INK, sw=LW * 0.8))
    # Badge on the front with a paw print.
    c.append(circle(fx, top - 104, 42, fill=SUN, stroke=INK, sw=LW * 0.8))
    c += paw(fx, top - 98, 1.05, WOOD)
    # Visor: a crescent reaching out over the eyes.
    visor = "M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
        fx - 206, top - 8, fx, top + 84, fx + 206, top - 8, fx, top - 30, fx - 206, top - 8)
    c.append(path(visor, fill=shade(CAP, 0.22), stroke=INK, sw=LW))
    c.append(path("M%d %d Q%d %d %d %d" % (fx - 120, top + 16, fx, top + 44, fx + 120, top + 16),
                  stroke=tint(CAP, 0.25), sw=6, sop=0.7))
    return group(c, transform=about(fx + 150, top, a=fr["tip"], dy=fr["tip"] * 2))


def sparkles(kind):
    if kind == "land":
        pts = [(600, 620, 36), (1320, 620, 36), (590, 420, 24), (1330, 420, 24)]
    elif kind == "land2":
        pts = [(570, 640, 22), (1350, 640, 22), (600, 380, 30), (1320, 380, 30)]
    elif kind == "wink":
        pts = [(1130, 340, 44), (1190, 420, 20)]
    elif kind == "wink2":
        pts = [(1140, 330, 30), (1200, 410, 28)]
    else:
        return []
    return [sparkle(x, y, r, SUN if i % 2 else WHITE) for i, (x, y, r) in enumerate(pts)]


def layer(box, items, defs=()):
    """A document whose viewBox is the screen rectangle box, drawn at that size in pixels."""
    x, y, w, h = box
    return Doc(w, h, items, defs=defs, origin=(x, y))


@precision(SCENE_PLACES)
def build():
    defs, bg = sky()
    files = []

    def put(name, doc):
        files.append(doc.write(os.path.join(OUT, name)))

    put("background.svg", Doc(W, H, bg, defs=defs))
    for i, fr in enumerate(FRAMES):
        # Sparkles stay clear of the ribbon, so they can share the lion's layer behind it.
        put("lion_0_%d.svg" % i, layer(LION_BOX, [lion(fr), sparkles(fr["spark"])]))
    # The ribbon goes in front of the lion, so the title is never covered.
    put("ribbon.svg", layer(RIBBON_BOX, ribbon()))
    return files


if __name__ == "__main__":
    for fn in build():
        print(fn)
