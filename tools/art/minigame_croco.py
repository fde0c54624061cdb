"""Croco brush: the river bank, the crocodile with its mouth wide open, the sugar-bug spot, the
toothbrush and its foam bubble, and the win and lose crocodiles.

croco_open is a full-screen 1920x1080 picture so its teeth have fixed screen places: the gap
between the upper and lower rows runs along MID, and TEETH lists every tooth with the spot
centre the game lays a sugar bug on (printed when the script runs). The toothbrush box is
512x256 with the middle of its bristles at BRISTLES; the game flips it for the lower row.

Run: python3 tools/art/minigame_croco.py   (writes assets/sprites/croco/)
"""
from artkit import *
from minigame_turtle import fan_shell, lily_pad, pebble, reed_clump, tuft   # main of minigame_turtle only runs as a script

OUT = "assets/sprites/croco/"
LW = 6          # outline at the 256 character size
BIG = 12        # outline of the full-screen crocodile, about four times a 256 sprite

SKIN = "#5DBF5A"
SKIN_DARK = mix(SKIN, LEAF, 0.7)
SCUTE = shade(mix(SKIN, LEAF, 0.55), 0.12)
SKIN_LIGHT = tint(SKIN, 0.3)
BELLY = mix(SUN, CREAM, 0.58)
BELLY_LINE = mix(BELLY, mix(SKIN, WOOD, 0.4), 0.35)
LIP = mix(SKIN, BELLY, 0.3)
GUM = "#F0788F"
MOUTH = "#F59AAE"
THROAT = mix(BERRY, INK, 0.22)
TONGUE = mix(CORAL, "#FF9AAE", 0.5)
TOOTH_SHADE = "#DCE8F4"      # a cool shade keeps the teeth reading clean, never yellowed
BLUSH = "#F79AA6"
SPARK = mix(SUN, ORANGE, 0.45)
ZEE = mix(LILAC, WHITE, 0.25)

CX, MID = 960, 710            # mouth centre: the gap between the tooth rows
MOUTH_RX, MOUTH_RY = 500, 232   # the lip line
INNER_RX, INNER_RY = 452, 176   # inside the gums
LIP_W = 36

BRISTLES = (400, 110)         # middle of the bristle tuft in the toothbrush box
BRISTLE_R = 92                # the part of the brush that cleans


# ---- the open mouth geometry ---------------------------------------------------------------

def edge_y(x, upper):
    """Where the lip runs at x: the mouth opening is an ellipse about (CX, MID)."""
    k = max(0.0, 1 - ((x - CX) / MOUTH_RX) ** 2)
    return MID - MOUTH_RY * math.sqrt(k) if upper else MID + MOUTH_RY * math.sqrt(k)


# (offset from the centre, width, length below/above the lip line, lean in degrees)
TOOTH_ROW = ((80, 120, 170, 2), (236, 118, 158, 5), (386, 106, 130, 9))


def teeth_layout():
    """Every tooth: (x, root y, width, length, lean, upper, spot centre)."""
    out = []
    for upper in (True, False):
        for side in (-1, 1):
            for dx, w, ln, lean in TOOTH_ROW:
                x = CX + side * dx
                root = edge_y(x, upper)
                a = -side * lean if upper else side * lean    # tips lean a little towards the middle
                # the sugar bug sits on the broad part, just clear of the lip
                t = LIP_W / 2 + BIG + (ln - LIP_W / 2 - BIG) * 0.36
                rad = math.radians(a)
                sx = x - math.sin(rad) * t if upper else x + math.sin(rad) * t
                sy = root + math.cos(rad) * t if upper else root - math.cos(rad) * t
                out.append((x, root, w, ln, a, upper, (round(sx), round(sy))))
    return out


TEETH = teeth_layout()


def tooth_path(x, root, w, ln, upper):
    """A chunky fang with a round tip, pointing down (upper row) or up (lower row); its root
    follows the lip line so the lip tucks it in all along."""
    s = 1 if upper else -1
    tip = root + s * ln
    r_left, r_right = edge_y(x - w / 2, upper), edge_y(x + w / 2, upper)
    return ("M%s C%s %s %s C%s %s %s Q%s %s Z" % (
        P(x - w / 2, r_left), P(x - w / 2, root + s * ln * 0.45), P(x - w * 0.2, tip), P(x, tip),
        P(x + w * 0.2, tip), P(x + w / 2, root + s * ln * 0.45), P(x + w / 2, r_right),
        P(x, root - s * 6), P(x - w / 2, r_left)))


def tooth(d, x, root, w, ln, a, upper, sw):
    s = 1 if upper else -1
    shade = d.lin([(0, WHITE), (58, WHITE), (100, TOOTH_SHADE)], 0, 0, 100, 0)
    out = [path(tooth_path(x, root, w, ln, upper), fill=shade, stroke=INK, sw=sw)]
    # a glint down the left side
    gx, gy = x - w * 0.2, root + s * ln * 0.42
    out.append(ellipse(gx, gy, w * 0.08, ln * 0.16, rot=s * 6, fill=WHITE))
    return [group(out, rotate(a, x, root))]


# ---- the full-screen crocodile -------------------------------------------------------------

# close together on top of the head, the way a crocodile's eyes sit (wide apart reads as a frog)
EYES = ((800, 300), (1120, 300))
EYE_BUMP = 104
EYE_R = 76


def croc_eye(cx, cy, r, sw, look=(0, 0)):
    out = [circle(cx, cy, r, fill=WHITE, stroke=INK, sw=sw)]
    out += eye(cx + look[0], cy + r * 0.08 + look[1], r * 0.6, r * 0.7)
    # a crocodile's upper lid, arched up so the look stays bright and friendly
    ly = cy - r * 0.74
    hw = math.sqrt(r * r - (ly - cy) ** 2)
    lid = "M%s A%s %s 0 0 1 %s Q%s %s Z" % (P(cx - hw, ly), num(r), num(r), P(cx + hw, ly), P(cx, ly - r * 0.14),
                                            P(cx - hw, ly))
    out.append(path(lid, fill=SKIN, stroke=INK, sw=sw))
    out.append(ellipse(cx - r * 0.2, cy - r * 0.82, r * 0.34, r * 0.1, rot=-8, fill=WHITE, op=0.35))
    return out


def head_shapes():
    """Upper head, lower jaw, the eye bumps and the ridge bumps along the top."""
    upper = smooth([(404, 760), (398, 620), (436, 500), (540, 410), (720, 358), (960, 346), (1200, 358),
                    (1380, 410), (1484, 500), (1522, 620), (1516, 760), (960, 800)], tension=0.9)
    lower = smooth([(432, 690), (1488, 690), (1500, 820), (1446, 930), (1300, 1000), (1110, 1032), (960, 1036),
                    (810, 1032), (620, 1000), (474, 930), (420, 820)], tension=0.9)
    parts = [sp(upper), sp(lower)]
    parts += [sc(x, y, EYE_BUMP) for x, y in EYES]
    # a row of soft bumps down each side of the head, the crocodile's armour
    parts += [sc(x, y, r) for x, y, r in ((604, 384, 30), (520, 426, 26), (1316, 384, 30), (1400, 426, 26))]
    return parts


def scutes(sw):
    """Rounded scales: rows on the forehead, spots on the cheeks and jaw sides."""
    out = []
    for x, y, rx, ry, a in ((960, 376, 34, 16, 0), (660, 418, 30, 16, -18),
                            (1260, 418, 30, 16, 18), (580, 470, 24, 14, -26), (1340, 470, 24, 14, 26),
                            (770, 402, 28, 14, -8), (1150, 402, 28, 14, 8)):
        out.append(ellipse(x, y, rx, ry, rot=a, fill=SCUTE))
        out.append(ellipse(x - rx * 0.2, y - ry * 0.35, rx * 0.5, ry * 0.28, rot=a, fill=WHITE, op=0.22))
    for side in (-1, 1):
        for dx, y, r in ((480, 520, 16), (440, 580, 12), (468, 790, 18), (436, 850, 13),
                         (480, 880, 11), (446, 690, 12)):
            out.append(ellipse(CX + side * dx, y, r * 1.2, r, rot=side * 20, fill=SKIN_DARK))
    return out


def nostrils():
    # the nostrils ride on a knob at the tip of the snout
    out = [path("M%s Q%s %s" % (P(CX - 90, 424), P(CX, 390), P(CX + 90, 424)), stroke=SKIN_LIGHT, sw=10)]
    for side in (-1, 1):
        x = CX + side * 44
        out.append(ellipse(x, 430, 22, 15, rot=side * 18, fill=SKIN_DARK))
        out.append(ellipse(x + side * 2, 432, 14, 9, rot=side * 18, fill=INK))
    return out


def ellipse_arc(cx, cy, rx, ry, a0, a1, n=16):
    pts = [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
            cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
    return smooth(pts, closed=False)


def mouth(d, sw):
    out = [ellipse(CX, MID, MOUTH_RX, MOUTH_RY, fill=GUM)]
    out.append(ellipse(CX, MID, INNER_RX, INNER_RY,
                       fill=d.rad([(0, THROAT), (40, mix(THROAT, MOUTH, 0.5)), (78, MOUTH), (100, tint(MOUTH, 0.15))])))
    # the tongue rests low, behind the lower teeth
    out.append(ellipse(CX, 840, 290, 64, fill=TONGUE))
    out.append(ellipse(CX - 100, 812, 80, 16, rot=-4, fill=WHITE, op=0.3))
    out.append(path("M%s Q%s %s" % (P(CX, 796), P(CX + 6, 836), P(CX, 880)), stroke=mix(TONGUE, BERRY, 0.4), sw=10))
    for x, root, w, ln, a, upper, spot in TEETH:
        out += tooth(d, x, root, w, ln, a, upper, sw)
    # the lips, drawn last so they tuck every tooth's root in: ink on the inside edge only,
    # the lip colour itself fading into the skin
    out.append(ellipse(CX, MID, MOUTH_RX, MOUTH_RY, stroke=INK, sw=LIP_W + 2 * sw))
    out.append(ellipse(CX, MID, MOUTH_RX + sw / 2, MOUTH_RY + sw / 2, stroke=LIP, sw=LIP_W + sw + 4))
    out.append(path(ellipse_arc(CX, MID, MOUTH_RX + 8, MOUTH_RY + 8, 215, 325), stroke=WHITE, sw=9, sop=0.45))
    return out


def foot(x, y, side, sw):
    parts = [se(x, y, 88, 52, side * 8)]
    for k in range(4):
        tx = x + side * (-54 + k * 40)
        parts.append(se(tx, y + 40 - abs(k - 1.5) * 8, 26, 24))
    out = union(parts, SKIN, sw)
    for k in range(4):
        tx = x + side * (-54 + k * 40)
        out.append(ellipse(tx, y + 58 - abs(k - 1.5) * 8, 13, 8, fill=CREAM, stroke=INK, sw=5))
    out.append(ellipse(x - side * 20, y - 24, 36, 12, rot=side * 8, fill=WHITE, op=0.3))
    return out


def tail(sw):
    """The tail curls up beside the head; its ridge of soft bumps says crocodile at a glance."""
    spine = [(1440, 900), (1560, 902), (1672, 866), (1752, 790), (1782, 700), (1768, 622), (1732, 580)]
    pts, n = [], 48
    for i in range(n + 1):
        t = i / n
        f = t * (len(spine) - 1)
        j = min(int(f), len(spine) - 2)
        u = f - j
        p0, p1, p2, p3 = spine[max(0, j - 1)], spine[j], spine[j + 1], spine[min(len(spine) - 1, j + 2)]
        pts.append(tuple(0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * u + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * u * u
                                + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * u ** 3) for k in (0, 1)))
    left, right, ridge = [], [], []
    for i, (x, y) in enumerate(pts):
        a, b = pts[max(0, i - 1)], pts[min(n, i + 1)]
        tx, ty = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(tx, ty) or 1.0
        nx, ny = ty / ln, -tx / ln            # towards the tail's back, the inside of the curl
        w = 66 * (1 - i / n) ** 0.8 + 10
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
        if 3 <= i <= n - 4 and i % 4 == 0:
            ridge.append(sc(x + nx * w * 0.9, y + ny * w * 0.9, w * 0.34 + 6))
    body = sp(smooth(left + right[::-1], tension=0.7))
    out = union([body] + ridge, SKIN, sw)
    # the paler underside along the outer edge
    inner = [(x * 0.55 + rx * 0.45, y * 0.55 + ry * 0.45) for (x, y), (rx, ry) in zip(pts, right)]
    out.append(path(smooth(inner[:-6], closed=False), stroke=mix(SKIN, BELLY, 0.45), sw=26))
    for i in range(6, n - 8, 6):
        x, y = pts[i]
        out.append(circle(x, y, 13 * (1 - i / n) + 7, fill=SCUTE))
    return out


def croco_open():
    d = Doc(1920, 1080)
    sw = BIG
    d.add(ellipse(CX, 1030, 640, 46, fill=INK, op=0.12))
    d.add(tail(sw))
    d.add(foot(392, 985, -1, sw), foot(1528, 985, 1, sw))
    parts = head_shapes()
    d.add(union(parts, SKIN, sw))
    # a soft light from above on the head, the chin paler like a crocodile's belly
    d.add(ellipse(CX, 440, 440, 80, fill=SKIN_LIGHT, op=0.3))
    d.add(path("M%s Q%s %s Q%s %s Q%s %s Z" % (P(640, 990), P(960, 920), P(1280, 990), P(1120, 1034), P(960, 1036),
                                            P(800, 1034), P(640, 990)), fill=BELLY))
    for y, w in ((984, 190), (1012, 120)):
        d.add(path("M%s Q%s %s" % (P(CX - w, y), P(CX, y - 16), P(CX + w, y)), stroke=BELLY_LINE, sw=7))
    d.add(scutes(sw))
    d.add(nostrils())
    for side in (-1, 1):
        d.add(ellipse(CX + side * 450, 470, 44, 26, rot=side * 24, fill=mix(SKIN, BLUSH, 0.92)))
    for x, y in EYES:
        d.add(croc_eye(x, y, EYE_R, sw, look=(8 if x < CX else -8, 4)))
    d.add(mouth(d, sw))
    d.write(OUT + "croco_open.svg")


# ---- the sugar bug, the brush and its foam -------------------------------------------------

CARIES = "#D9A441"


def caries():
    """A soft sugary smudge; the game fades it out while it is brushed."""
    d = Doc(96, 96)
    pts = []
    # a circle nudged a little out of round, so it reads as a smudge, not a button
    for i, k in enumerate((2, -1, 1, 3, -1, 0, 2, -2)):
        t = 2 * math.pi * i / 8
        r = 37 + k
        pts.append((48 + r * math.cos(t), 49 + r * 0.94 * math.sin(t)))
    blob = smooth(pts, tension=1.0)
    d.add(path(blob, fill=d.rad([(0, tint(CARIES, 0.4)), (55, CARIES), (100, mix(CARIES, WOOD, 0.55))], 42, 38, 62),
               stroke=mix(WOOD, INK, 0.1), sw=4.5))
    d.add(ellipse(36, 34, 12, 6.5, rot=-30, fill=WHITE, op=0.55))
    # two little specks, like the crumbs that made it
    speck = mix(WOOD, INK, 0.25)
    d.add(circle(60, 58, 5, fill=speck), circle(44, 64, 3.5, fill=speck))
    d.write(OUT + "caries.svg")


HANDLE = mix(BERRY, CORAL, 0.4)   # deeper than the pink mouth so the brush stands out in it
BRISTLE = "#EAF4FF"
BRISTLE_TIP = "#BFE0FA"


def foam_blob(cx, cy, s):
    """A cloud of soft bubbles."""
    parts = [se(cx, cy + 6 * s, 62 * s, 22 * s), sc(cx - 38 * s, cy, 22 * s), sc(cx - 8 * s, cy - 14 * s, 28 * s),
             sc(cx + 28 * s, cy - 6 * s, 24 * s), sc(cx + 52 * s, cy + 6 * s, 16 * s)]
    out = union(parts, WHITE, 4, ink=mix(INK, WATER, 0.45))
    out.append(circle(cx + 24 * s, cy - 2 * s, 11 * s, fill="#DDF0FC"))
    out.append(circle(cx - 34 * s, cy + 4 * s, 8 * s, fill="#DDF0FC"))
    out.append(ellipse(cx - 14 * s, cy - 24 * s, 10 * s, 5 * s, rot=-20, fill=tint(WATER, 0.7)))
    return out


def toothbrush():
    d = Doc(512, 256)
    bx, by = BRISTLES
    # handle and neck as one chunky shape
    handle = smooth([(14, 172), (30, 132), (110, 126), (220, 142), (296, 148), (314, 166), (296, 184),
                     (220, 194), (110, 214), (30, 212)], tension=0.9)
    neck = sr(250, 150, 90, 32, 15)
    headp = sr(300, 138, 200, 46, 22)
    d.add(union([sp(handle), neck, headp], HANDLE, LW))
    d.add(path("M%s Q%s %s" % (P(40, 144), P(150, 136), P(250, 154)), stroke=tint(HANDLE, 0.5), sw=10))
    # a soft rubber grip so it looks easy to hold
    grip_c = tint(WATER, 0.55)
    d.add(rect(58, 156, 140, 38, 19, fill=grip_c, stroke=INK, sw=4))
    for x in (94, 128, 162):
        d.add(line(x, 164, x, 186, stroke=shade(grip_c, 0.18), sw=6))
    d.add(rect(314, 144, 168, 8, 4, fill=WHITE, op=0.35))
    # bristle tufts, standing up from the head
    for i in range(6):
        x = 322 + i * 31
        tuft = rounded_polygon([(x - 12, 144), (x - 14, by - 40), (x + 14, by - 40), (x + 12, 144)], [2, 8, 8, 2])
        d.add(path(tuft, fill=d.lin([(0, BRISTLE_TIP), (45, BRISTLE), (100, BRISTLE)]), stroke=INK, sw=4))
    d.add(foam_blob(bx + 4, by - 50, 1.15))
    # a few loose bubbles around the foam
    for x, y, r in ((bx - 88, by - 74, 9), (bx + 86, by - 82, 10), (bx + 44, by - 96, 6)):
        d.add(circle(x, y, r, fill=WHITE, op=0.75, stroke=mix(INK, WATER, 0.45), sw=3))
    d.write(OUT + "toothbrush.svg")


def bubble():
    d = Doc(64, 64)
    d.add(circle(32, 32, 27, fill=d.rad([(0, WHITE), (70, tint(WATER, 0.65)), (100, tint(WATER, 0.35))]), op=0.55,
                 stroke=tint(WATER, 0.2), sw=3.5, sop=0.9))
    d.add(ellipse(23, 22, 8, 5, rot=-35, fill=WHITE, op=0.9))
    d.add(circle(40, 43, 3, fill=WHITE, op=0.7))
    d.write(OUT + "bubble.svg")


# ---- the win and lose crocodiles -----------------------------------------------------------
# Side on, so the long snout and its row of teeth say crocodile at a glance. One head in a 256
# box, the same place in every frame; the jaws hinge at HINGE.

HINGE = (92, 170)
TIP_X = 242


def upper_jaw_shapes():
    cranium = se(84, 132, 62, 60)
    snout = sp(rounded_polygon([(96, 104), (226, 122), (TIP_X, 150), (238, 172), (96, 174)], [24, 30, 16, 10, 8]))
    knob = sc(222, 124, 16)
    brow = sc(112, 86, 32)
    ridge = [sc(42, 96, 13), sc(28, 124, 12), sc(25, 154, 11)]
    return [cranium, snout, knob, brow] + ridge


def lower_jaw_shape():
    return sp(rounded_polygon([(80, 168), (232, 170), (226, 194), (112, 208), (70, 196)], [10, 12, 14, 20, 14]))


def teeth_row(upper):
    """Clean white teeth along the jaw line: the upper row hangs down, the lower row stands up."""
    out = []
    xs = (134, 166, 198, 226) if upper else (150, 182, 212)
    y0 = 172 if upper else 170
    for x in xs:
        w, h = (24, 20) if upper else (22, 18)
        s = 1 if upper else -1
        tri = rounded_polygon([(x - w / 2, y0 - s * 2), (x + w / 2, y0 - s * 2), (x + s * 1, y0 + s * h)], [2, 2, 4])
        out.append(path(tri, fill=WHITE, stroke=INK, sw=4))
    return out


def foot_small(x, y, sw):
    parts = [se(x, y, 30, 14)] + [sc(x - 16 + k * 16, y + 9, 9) for k in range(3)]
    out = union(parts, shade(SKIN, 0.06), sw)
    for k in range(3):
        out.append(ellipse(x - 16 + k * 16, y + 15, 5, 3, fill=CREAM))
    return out


def side_head(d, mood, frame):
    sw = LW
    yawn = 0 if mood == "happy" else (10 if frame == 0 else 24)
    hx, hy = HINGE
    upper_rot, lower_rot = rotate(-yawn * 0.4, hx, hy), rotate(yawn * 0.6, hx, hy)
    # a front foot under the chin, the head resting on the bank; they stay put while the head bobs
    ground = [ellipse(140, 226, 100, 9, fill=INK, op=0.13)]
    ground += foot_small(150, 212, sw)
    out = []
    # the far eye, peeking over the head
    out += union([sc(72, 66, 24)], shade(SKIN, 0.1), sw)
    # mouth inside, only seen when it opens in a yawn
    lower = []
    if yawn:
        def turn(pt, a):
            c, s_ = math.cos(math.radians(a)), math.sin(math.radians(a))
            return (hx + (pt[0] - hx) * c - (pt[1] - hy) * s_, hy + (pt[0] - hx) * s_ + (pt[1] - hy) * c)
        top_tip, low_tip = turn((236, 172), -yawn * 0.4), turn((228, 172), yawn * 0.6)
        inside = "M%s L%s Q%s %s L%s Z" % (P(hx - 10, hy), P(*top_tip), P(top_tip[0] + 12, (top_tip[1] + low_tip[1]) / 2),
                                          P(*low_tip), P(hx - 10, hy))
        out.append(path(inside, fill=d.lin([(0, THROAT), (100, MOUTH)], 0, 0, 100, 0), stroke=INK, sw=sw))
        out.append(group([ellipse(176, hy + 6, 44, 7, fill=TONGUE)], lower_rot))
    lower += union([lower_jaw_shape()], SKIN, sw)
    lower.append(path("M%s Q%s %s Q%s %s Z" % (P(96, 196), P(160, 200), P(224, 190), P(190, 206), P(112, 208)),
                      fill=BELLY))
    lower.append(path("M%s Q%s %s" % (P(124, 200), P(150, 204), P(176, 201)), stroke=BELLY_LINE, sw=3))
    if yawn:
        lower += teeth_row(False)
    out.append(group(lower, lower_rot))
    head = union(upper_jaw_shapes(), SKIN, sw)
    head.append(ellipse(160, 122, 58, 9, rot=7, fill=SKIN_LIGHT, op=0.45))
    head.append(highlight(60, 96, 16, 8, rot=-35, op=0.35))
    for x, y, rx, ry, a in ((150, 132, 8, 4.5, 8), (178, 138, 7, 4, 10), (204, 144, 6, 3.5, 12), (52, 118, 7, 5, 30),
                            (44, 148, 6, 5, 10), (62, 178, 6, 4, 0), (164, 152, 5, 3.2, 8)):
        head.append(ellipse(x, y, rx, ry, rot=a, fill=SCUTE))
    head.append(ellipse(226, 120, 6, 4, rot=30, fill=INK))
    head.append(ellipse(96, 152, 13, 8, rot=10, fill=mix(SKIN, BLUSH, 0.92)))
    if not yawn:
        # the smile runs back from the jaw line and curls up into the cheek
        head.append(path("M%s Q%s %s Q%s %s" % (P(124, 173), P(96, 174), P(86, 162), P(82, 156), P(84, 148)),
                         stroke=INK, sw=sw))
    head += teeth_row(True)
    # the near eye on its bump
    if mood == "happy":
        head.append(circle(112, 86, 22, fill=WHITE, stroke=INK, sw=sw - 1))
        head += closed_eye(112, 90, 26, sw, happy=True)
    else:
        head.append(circle(112, 86, 22, fill=tint(SKIN, 0.15), stroke=INK, sw=sw - 1))
        head.append(path("M%s A22 22 0 0 1 %s Z" % (P(90, 86), P(134, 86)), fill=SKIN, stroke=INK, sw=sw - 1))
        head += closed_eye(112, 90, 28, sw)
    out.append(group(head, upper_rot) if yawn else group(head))
    if mood == "happy":
        # the lower teeth poke up over the closed lip
        out += teeth_row(False)
    lift = -8 if mood == "happy" and frame == 1 else 0
    return ground + ([group(out, "translate(0 %d)" % lift)] if lift else out)


def sparkles(pts, sw=3):
    return [path(sparkle_path(x, y, r, 0.26), fill=WHITE, stroke=SPARK, sw=sw) for x, y, r in pts]


# The win and lose crocodiles are the one you brush, front on, its mouth shut: a wide grin on a
# win, a sleepy one on a loss. Drawn in the full-screen picture's units and fitted to the 256 box.
FRONT_BOX = "translate(128 146) scale(0.15) translate(-1090 -645)"
FRONT_SW = 32   # the 256 box's outline, in those units


def front_eyes(mood):
    """happy (smiling shut), sleepy (lids down), asleep (shut, no white showing), awake (open,
    bright) or blink."""
    out = []
    for x, y in EYES:
        if mood == "awake":
            out += croc_eye(x, y, EYE_R, FRONT_SW, look=(8 if x < CX else -8, 4))
            continue
        if mood == "asleep":
            out.append(circle(x, y, EYE_R, fill=SKIN, stroke=INK, sw=FRONT_SW))
            out += closed_eye(x, y + 6, EYE_R * 1.2, FRONT_SW)
            continue
        out.append(circle(x, y, EYE_R, fill=WHITE if mood in ("happy", "blink") else SKIN_LIGHT, stroke=INK,
                          sw=FRONT_SW))
        if mood in ("happy", "blink"):
            out += closed_eye(x, y + 10, EYE_R * 1.1, FRONT_SW, happy=True)
        else:
            out.append(path("M%s A%s %s 0 0 1 %s Z" % (P(x - EYE_R, y + 6), num(EYE_R), num(EYE_R), P(x + EYE_R, y + 6)),
                            fill=SKIN, stroke=INK, sw=FRONT_SW))
            out += closed_eye(x, y + 20, EYE_R * 1.0, FRONT_SW)
    return out


def front_mouth(mood):
    """The shut mouth: a long smile from cheek to cheek, a few teeth peeking over the lower lip."""
    sag = 110 if mood == "happy" else 40
    line_ = "M%s Q%s %s" % (P(520, 700), P(CX, 700 + 2 * sag), P(1400, 700))
    out = []
    for k, x in enumerate((700, 830, 1090, 1220)):
        t = (x - 520) / 880
        y = (1 - t) ** 2 * 700 + 2 * t * (1 - t) * (700 + 2 * sag) + t * t * 700
        tri = rounded_polygon([(x - 40, y - 6), (x + 40, y - 6), (x, y + 62)], [6, 6, 10])
        out.append(path(tri, fill=WHITE, stroke=INK, sw=FRONT_SW * 0.6))
    out.append(path(line_, stroke=INK, sw=FRONT_SW))
    return out


def front_croco(d, mood, frame, bob=None):
    sw = FRONT_SW
    out = tail(sw) + foot(392, 985, -1, sw) + foot(1528, 985, 1, sw)
    out += union(head_shapes(), SKIN, sw)
    out.append(ellipse(CX, 440, 440, 80, fill=SKIN_LIGHT, op=0.3))
    out.append(path("M%s Q%s %s Q%s %s Q%s %s Z" % (P(640, 990), P(960, 920), P(1280, 990), P(1120, 1034),
                                                  P(960, 1036), P(800, 1034), P(640, 990)), fill=BELLY))
    out += scutes(sw)
    out += nostrils()
    for side in (-1, 1):
        out.append(ellipse(CX + side * 450, 560, 60, 34, rot=side * 24, fill=mix(SKIN, BLUSH, 0.8)))
    out += front_eyes(mood)
    out += front_mouth(mood)
    dy = bob if bob is not None else (-40 if (mood == "happy" and frame == 1) else 0)
    return group(out, FRONT_BOX + " translate(0 %s)" % num(dy))


def croco_happy(frame):
    d = Doc(256, 256)
    d.add(ellipse(128, 212, 100 - 6 * frame, 9, fill=INK, op=0.12))
    d.add(front_croco(d, "happy", frame))
    if frame == 0:
        d.add(sparkles([(20, 60, 12), (236, 70, 10), (30, 190, 9)]))
        d.add(path(star(228, 24, 5, 15, 7.5, 3, 1.5), fill=SUN, stroke=INK, sw=4))
    else:
        d.add(sparkles([(30, 36, 10), (240, 108, 12), (18, 150, 8)]))
        d.add(path(star(30, 34, 5, 17, 8.5, 3, 1.5), fill=SUN, stroke=INK, sw=4))
        d.add(path(star(226, 30, 5, 13, 6.5, 3, 1.5), fill=SUN, stroke=INK, sw=4))
    d.write(OUT + "croco_happy_0_%d.svg" % frame)


def zee(x, y, s, col=ZEE, sw=LW):
    zz = "M%s L%s L%s L%s" % (P(x, y), P(x + s, y), P(x, y + s), P(x + s, y + s))
    return [path(zz, stroke=INK, sw=s * 0.28 + 2 * sw - 2), path(zz, stroke=col, sw=s * 0.28)]


def croco_sleepy(frame):
    d = Doc(256, 256)
    d.add(ellipse(128, 212, 100, 9, fill=INK, op=0.12))
    d.add(front_croco(d, "sleepy", frame))
    # the zees stay inside the box, outline and all
    if frame == 0:
        d.add(zee(196, 26, 20), zee(222, 12, 13))
    else:
        d.add(zee(194, 22, 24), zee(224, 12, 15), zee(174, 50, 12))
    d.write(OUT + "croco_sleepy_0_%d.svg" % frame)


# ---- the river bank ------------------------------------------------------------------------
# Calm and low in contrast: the crocodile fills the middle, so the detail sits at the sides and
# the top, and the sand under the mouth stays plain.

def background():
    d = Doc(1920, 1080)
    sand = calm(SAND, 0.28, "#F5EEDC")
    d.add(rect(0, 0, 1920, 1080, fill=d.lin([(0, shade(sand, 0.05)), (60, sand), (100, tint(sand, 0.18))])))
    # the far bank
    bank = calm(GRASS, 0.5)
    d.add(rect(0, 0, 1920, 150, fill=bank))
    bush = calm(mix(GRASS, LEAF, 0.3), 0.5)
    for i, x in enumerate(range(-60, 2000, 140)):
        r = 60 + (i * 37) % 34
        d.add(circle(x, 52 + (i * 23) % 24, r, fill=bush if i % 2 else tint(bush, 0.08)))
    # the river, flowing left to right
    water = calm(WATER, 0.45, "#EAF3F2")
    water_d = calm(WATER, 0.3, "#EAF3F2")
    far = [(-60, 150)] + [(x, 140 + 10 * math.sin(i * 1.7)) for i, x in enumerate(range(0, 2001, 200))] + [(2020, 150)]
    near = [(2020, 600)] + [(x, 590 + 26 * math.sin(i * 1.1 + 0.6) + (i % 3) * 8)
                            for i, x in enumerate(range(2000, -1, -160))] + [(-60, 600)]
    wet = calm(mix(SAND, WOOD, 0.22), 0.3, "#F0E8D6")
    d.add(path(smooth(far + [(x, y + 36) for x, y in near], tension=0.8), fill=wet))
    d.add(path(smooth(far + near, tension=0.8), fill=d.lin([(0, water_d), (100, water)]), stroke=tint(water, 0.45),
               sw=12))
    # slow current lines and a few ripples
    ripple = tint(water, 0.4)
    for x, y, w in ((180, 230, 200), (520, 300, 160), (860, 210, 220), (1240, 260, 180), (1640, 220, 200),
                    (340, 430, 180), (1500, 420, 220), (1780, 520, 120), (120, 530, 120), (1080, 170, 120)):
        d.add(path("M%s Q%s %s Q%s %s" % (P(x - w / 2, y), P(x - w / 4, y - 12), P(x, y), P(x + w / 4, y + 12),
                                          P(x + w / 2, y)), stroke=ripple, sw=8))
    pad, pad_line = calm(GRASS, 0.35), calm(LEAF, 0.35)
    d.add(lily_pad(300, 330, 54, pad, pad_line, calm(mix(CORAL, WHITE, 0.45), 0.2)))
    d.add(lily_pad(390, 380, 34, tint(pad, 0.08), pad_line))
    d.add(lily_pad(1640, 350, 48, pad, pad_line))
    d.add(lily_pad(1560, 300, 30, tint(pad, 0.08), pad_line, calm(mix(LILAC, WHITE, 0.4), 0.2)))
    # reeds standing in the shallows at both ends
    reed, reed_line, head = calm(mix(GRASS, LEAF, 0.4), 0.35), calm(LEAF, 0.25), calm(WOOD, 0.3)
    for x, y, h, n, seed in ((70, 590, 260, 6, 1), (230, 610, 190, 4, 2), (1700, 600, 200, 4, 3),
                             (1860, 590, 270, 6, 4), (40, 170, 120, 4, 5), (1880, 170, 130, 4, 6)):
        d.add(reed_clump(x, y, h, n, seed, reed, reed_line, head))
        d.add(ellipse(x, y - 2, n * 14 + 20, 14, fill=water_d, stroke=ripple, sw=6))
    # the near bank: faint ripples in the sand, pebbles and shells at the edges
    rip = shade(sand, 0.07)
    for x, y, w in ((220, 760, 150), (1700, 720, 160), (300, 930, 140), (1640, 900, 130)):
        d.add(path("M%s Q%s %s" % (P(x - w / 2, y), P(x, y - 14), P(x + w / 2, y)), stroke=rip, sw=5, sop=0.55))
    stone = calm("#B8BFC9", 0.3, "#F5EEDC")
    warm = calm("#CDB9A5", 0.3, "#F5EEDC")
    for x, y, s, c in ((90, 700, 1.1, stone), (150, 750, 0.6, warm), (1840, 700, 1.0, warm), (1780, 760, 0.6, stone),
                       (80, 1000, 1.2, warm), (1850, 1010, 1.1, stone), (250, 1040, 0.7, stone),
                       (1690, 1045, 0.7, warm)):
        d.add(pebble(x, y, s, c))
    shell_a = calm(mix(CORAL, CREAM, 0.55), 0.3, "#F5EEDC")
    shell_c = calm(mix(SUN, CREAM, 0.5), 0.3, "#F5EEDC")
    d.add(fan_shell(200, 860, 1.0, -15, shell_a), fan_shell(1760, 860, 0.9, 20, shell_c))
    grass = calm(mix(GRASS, LEAF, 0.3), 0.4)
    for x, y, s in ((30, 1070, 1.2), (170, 1075, 0.9), (1890, 1070, 1.2), (1760, 1078, 0.8), (40, 820, 0.8),
                    (1880, 840, 0.8)):
        d.add(tuft(x, y, s, grass))
    d.write(OUT + "background.svg")


if __name__ == "__main__":
    background()
    croco_open()
    caries()
    toothbrush()
    bubble()
    for f in range(2):
        croco_happy(f)
        croco_sleepy(f)
    # the numbers the game places things by
    print("mouth middle line y = %d" % MID)
    print("bristles centre %s, touch radius %d (toothbrush box)" % (BRISTLES, BRISTLE_R))
    for x, root, w, ln, a, upper, spot in TEETH:
        print("%s tooth at x %d, %d wide: spot %s" % ("upper" if upper else "lower", x, w, spot))
