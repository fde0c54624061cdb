"""Snake slither: the garden, the snake (slithering, happy, sleepy), the apple it wants, its glow,
and the shared DRAG gesture of the help card.

Every snake frame shares one 256 box with the head centred on HEAD, so switching frames never
moves the face the child is holding; only the body wave behind it travels.

Run: python3 tools/art/minigame_snake.py   (writes assets/sprites/snake/ and the drag gesture)
"""
from artkit import *
from minigame_ui import TIP, hand, moved   # minigame_ui only draws when run itself

OUT = "assets/sprites/snake/"
UI_OUT = "assets/sprites/minigame/"
LW = 6

SCALE = "#4FC24A"                 # brighter than any grass in the garden, so the snake pops
SCALE_SHADE = mix(SCALE, LEAF, 0.75)
SCALE_LIGHT = tint(SCALE, 0.35)
BELLY = "#FFF0A0"
SPOT = shade(LEAF, 0.08)
BLUSH = "#FF8DA1"
TONGUE = mix(CORAL, BERRY, 0.45)
MOUTH = mix(BERRY, INK, 0.3)
APPLE = "#F2484A"
APPLE_SHADE = mix(APPLE, BERRY, 0.55)

HEAD = (172, 90)                  # head centre in every slither frame and the win pose
HEAD_RX, HEAD_RY = 52, 44


def smooth01(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


# ---- body geometry -------------------------------------------------------------------------
# The spine runs from inside the head (u = 0) to the tail tip (u = 1).

def spine(phase, amp=52.0, length=196, wave=136.0):
    """Serpenoid spine: the heading swings sinusoidally along the body, the way a snake bends.

    It starts inside the head and turns from straight down (the neck) to leftwards (the body);
    the swing fades in after the neck so the head keeps its place while the wave travels."""
    x, y = HEAD[0] - 6, HEAD[1] + 12
    pts = [(x, y)]
    for s in range(1, length + 1):
        base = math.radians(180 - 92 * math.exp(-s / 62.0))
        env = smooth01((s - 26) / 60.0)
        th = base + math.radians(amp) * env * math.sin(2 * math.pi * (s - 26) / wave - phase)
        x += math.cos(th)
        y += math.sin(th)
        pts.append((x, y))
    return pts


def half_width(u):
    if u < 0.34:
        return 22.0
    t = (u - 0.34) / 0.66
    return 22.0 * (1 - 0.82 * t ** 1.4)


def beads(pts, width=None):
    """(x, y, half width, normal, u) at steps along the spine, closer together where it is thin."""
    width = width or half_width
    n = len(pts) - 1
    out, walked, next_at = [], 0.0, 0.0
    for i in range(n + 1):
        if i:
            walked += math.hypot(pts[i][0] - pts[i - 1][0], pts[i][1] - pts[i - 1][1])
        if walked + 1e-6 < next_at and i != n:
            continue
        a, b = pts[max(0, i - 1)], pts[min(n, i + 1)]
        tx, ty = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(tx, ty) or 1.0
        w = width(i / n)
        out.append((pts[i][0], pts[i][1], w, (ty / ln, -tx / ln), i / n))   # normal points to the underside
        next_at = walked + max(1.6, w * 0.3)
    return out


def tube(bs, belly_from=0.1, spots=(), sheen=None):
    """A chain of overlapping discs outlined as one union: it bends as tightly as the wave likes
    without the folds an offset outline gets on the inside of a bend."""
    out = union([sc(x, y, w) for x, y, w, nr, u in bs], SCALE, LW)
    # the lighter underside along one edge: short strokes stepping down in width, all one
    # colour, so the steps leave no seams
    belly = [(x + nx * w * 0.54, y + ny * w * 0.54, w) for x, y, w, (nx, ny), u in bs if u >= belly_from]
    for k in range(0, len(belly) - 1, 3):
        run = belly[k:k + 4]
        out.append(path("M" + " L".join(P(x, y) for x, y, w in run), stroke=BELLY,
                        sw=2 * 0.46 * min(w for x, y, w in run)))
    if sheen:                            # a soft sheen along the back
        line_pts = [(x - nx * w * 0.6, y - ny * w * 0.6) for x, y, w, (nx, ny), u in bs
                    if sheen[0] < u < sheen[1]]
        out.append(path("M" + " L".join(P(*q) for q in line_pts[::2]), stroke=SCALE_LIGHT, sw=5))
    # rounded spots down the back
    for uu in spots:
        x, y, w, (nx, ny), u = min(bs, key=lambda b: abs(b[4] - uu))
        a = math.degrees(math.atan2(-nx, ny))
        out.append(ellipse(x - nx * w * 0.18, y - ny * w * 0.18, w * 0.46, w * 0.32, rot=a, fill=SPOT))
    return out


def curve(points, n=60):
    """Dense points along a smooth open curve through the given points."""
    out = []
    m = len(points)
    for i in range(m - 1):
        p0, p1 = points[max(0, i - 1)], points[i]
        p2, p3 = points[i + 1], points[min(m - 1, i + 2)]
        steps = max(2, n // (m - 1))
        for k in range(steps):
            t = k / steps
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t ** 3) for j in (0, 1)))
    out.append(points[-1])
    return out


def body_parts(d, phase, amp=52.0):
    bs = beads(spine(phase, amp))
    shadow = "M" + " L".join(P(x + 4, y + 14) for x, y, w, nr, u in bs[::3] if u > 0.2)
    out = [path(shadow, stroke=INK, sw=34, sop=0.12)]
    out += tube(bs, 0.1, (0.34, 0.48, 0.61, 0.73, 0.84), (0.22, 0.8))
    return out


# ---- the head ------------------------------------------------------------------------------

def tongue(x, y, a=8, ln=26):
    fork = "M0 0 L%s 0 M%s 0 L%s -7 M%s 0 L%s 7" % (
        num(ln), num(ln), num(ln + 9), num(ln), num(ln + 9))
    return group([path(fork, stroke=INK, sw=6 + LW * 1.4), path(fork, stroke=TONGUE, sw=6)],
             "translate(%s %s) rotate(%s)" % (num(x), num(y), num(a)))


def head(d, mood="calm", hx=None, hy=None, tilt=0):
    hx = HEAD[0] if hx is None else hx
    hy = HEAD[1] if hy is None else hy
    out = []
    if mood == "calm":
        out.append(tongue(hx + HEAD_RX - 10, hy + 24, a=18, ln=18))
    out += union([se(hx, hy, HEAD_RX, HEAD_RY, -6)], SCALE, LW)
    out.append(ellipse(hx, hy, HEAD_RX, HEAD_RY, rot=-6,
                       fill=d.rad([(0, tint(SCALE, 0.3)), (70, SCALE), (100, SCALE_SHADE)], 38, 30, 72)))
    # a pale muzzle under the eyes, matching the belly
    out.append(ellipse(hx + 14, hy + 22, 34, 17, rot=-6, fill=BELLY))
    out.append(highlight(hx - 24, hy - 28, 18, 9, rot=-25, op=0.55))
    # nostrils
    out.append(ellipse(hx + 34, hy + 8, 3, 2.2, fill=shade(SCALE, 0.5)))
    out.append(ellipse(hx + 44, hy + 6, 3, 2.2, fill=shade(SCALE, 0.5)))
    eyes = ((hx - 18, hy - 12), (hx + 16, hy - 14))
    for ex, ey in eyes:
        if mood == "calm":
            out += union([se(ex, ey, 17, 19)], WHITE, LW - 1)
            out += eye(ex + 4, ey + 1, 11, 14, look=(0, 0))
        elif mood == "happy":
            out += closed_eye(ex + 2, ey + 2, 28, LW, happy=True)
        else:
            out += closed_eye(ex + 2, ey + 2, 26, LW)
    # cheeks mixed opaque: a see-through pink over green turns brown
    out.append(ellipse(hx - 33, hy + 14, 11, 7.5, fill=BLUSH))
    out.append(ellipse(hx + 39, hy + 12, 9, 6, fill=tint(BLUSH, 0.2)))
    mx, my = hx + 16, hy + 20
    if mood == "calm":
        out.append(path("M%s Q%s %s" % (P(mx - 14, my), P(mx, my + 12), P(mx + 14, my - 2)), stroke=INK, sw=LW - 1))
    elif mood == "happy":
        out.append(path("M%s Q%s %s Q%s %s Z" % (P(mx - 20, my - 2), P(mx, my + 4), P(mx + 22, my - 4),
                                                 P(mx + 4, my + 34), P(mx - 20, my - 2)),
                        fill=MOUTH, stroke=INK, sw=LW - 1))
        out.append(path("M%s Q%s %s Q%s %s Z" % (P(mx - 8, my + 14), P(mx + 4, my + 8), P(mx + 14, my + 10),
                                                 P(mx + 4, my + 26), P(mx - 8, my + 14)), fill=TONGUE))
    else:
        out.append(ellipse(mx, my + 4, 6, 5, fill=MOUTH, stroke=INK, sw=LW - 2))
    return [group(out, rotate(tilt, hx, hy + HEAD_RY)) if tilt else group(out)]


# ---- slither frames and the win pose -------------------------------------------------------

def snake(frame):
    d = Doc(256, 256)
    d.add(body_parts(d, 2 * math.pi * frame / 3))
    d.add(head(d, "calm"))
    d.write(OUT + "snake_0_%d.svg" % frame)


def sparkles(pts, sw=3):
    return [path(sparkle_path(x, y, r, 0.26), fill=WHITE, stroke=mix(SUN, ORANGE, 0.45), sw=sw) for x, y, r in pts]


def hearts(pts):
    out = []
    for x, y, s, a in pts:
        out.append(group([path(heart(x, y, s, s * 0.9), fill=CORAL, stroke=INK, sw=5),
                      circle(x - s * 0.2, y - s * 0.18, s * 0.1, fill=WHITE, op=0.8)], rotate(a, x, y)))
    return out


def snake_win():
    d = Doc(256, 256)
    d.add(body_parts(d, 0.0, amp=40))
    d.add(head(d, "happy"))
    d.add(hearts([(226, 30, 34, 14)]))
    d.add(sparkles([(120, 36, 14), (30, 96, 11)]))
    d.write(OUT + "snake_win.svg")


# ---- the coil (sleepy and happy pictures) --------------------------------------------------
# Three stacked rings, each smaller and higher; the upper ring covers the back of the one below.

RINGS = ((128, 190, 90, 28, 38), (124, 165, 68, 22, 36), (120, 142, 46, 16, 32))


def ring(cx, cy, rx, ry, w):
    out = [ellipse(cx, cy, rx, ry, stroke=INK, sw=w + 2 * LW),
           ellipse(cx, cy, rx, ry, stroke=SCALE, sw=w)]
    # underside along the front, sheen along the back, spots on top
    out.append(path(arc_e(cx, cy, rx + w * 0.26, ry + w * 0.26, 20, 160), stroke=BELLY, sw=w * 0.42))
    out.append(path(arc_e(cx, cy, rx - w * 0.1, ry - w * 0.1, 200, 250), stroke=SCALE_LIGHT, sw=w * 0.22))
    for a in (50, 90, 130):
        x = cx + (rx - w * 0.08) * math.cos(math.radians(a))
        y = cy + (ry - w * 0.08) * math.sin(math.radians(a))
        out.append(ellipse(x, y, w * 0.24, w * 0.16, fill=SPOT))
    return out


def arc_e(cx, cy, rx, ry, a0, a1, n=12):
    pts = [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
            cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
    return smooth(pts, closed=False)


def coil(d, lift=0.0, breathe=1.0):
    out = [ellipse(128, 232, 112, 14, fill=INK, op=0.13)]
    body = []
    for cx, cy, rx, ry, w in RINGS:
        body += ring(cx, cy, rx, ry, w)
    # the tail tip curls out in front of the bottom ring
    tail = curve([(110, 220), (80, 228), (50, 224), (34, 210), (38, 196)])
    body += tube(beads(tail, lambda u: 11 - 7 * u ** 1.3), 0.0, (0.3,))
    out.append(group(body, about(128, 232, 1.0, breathe, dy=-lift)))
    return out


def z_mark(x, y, s, col):
    zd = "M%s L%s L%s L%s" % (P(x, y), P(x + s, y), P(x, y + s), P(x + s, y + s))
    return [path(zd, stroke=INK, sw=s * 0.22 + 2 * LW - 2), path(zd, stroke=col, sw=s * 0.22)]


def snake_sleepy(frame):
    d = Doc(256, 256)
    br = 1.0 if frame == 0 else 1.035
    d.add(coil(d, breathe=br))
    hy = 132 - (0 if frame == 0 else 3)
    d.add(head(d, "sleepy", hx=150, hy=hy, tilt=8))
    zc = tint(LILAC, 0.25)
    if frame == 0:
        d.add(z_mark(196, 52, 26, zc), z_mark(222, 22, 17, zc))
    else:
        d.add(z_mark(198, 46, 30, zc), z_mark(222, 14, 19, zc))
    d.write(OUT + "snake_sleepy_0_%d.svg" % frame)


def apple(d, cx, cy, r, frame=0, tilt=0):
    """Round red apple with two shoulders, a stem and a leaf; r is its visible radius."""
    out = []
    k = r / 100.0
    body = smooth([(cx, cy - 70 * k), (cx + 40 * k, cy - 92 * k), (cx + 88 * k, cy - 66 * k),
                   (cx + 100 * k, cy - 4 * k), (cx + 80 * k, cy + 66 * k), (cx + 34 * k, cy + 96 * k),
                   (cx, cy + 88 * k), (cx - 34 * k, cy + 96 * k), (cx - 80 * k, cy + 66 * k),
                   (cx - 100 * k, cy - 4 * k), (cx - 88 * k, cy - 66 * k), (cx - 40 * k, cy - 92 * k)],
                  tension=1.0)
    stem = "M%s Q%s %s" % (P(cx, cy - 66 * k), P(cx - 2 * k, cy - 104 * k), P(cx + 14 * k, cy - 126 * k))
    out += [path(stem, stroke=INK, sw=12 * k + 2 * LW), path(stem, stroke=WOOD, sw=12 * k)]
    leaf = "M0 0 C%s %s %s %s %s 0 C%s %s %s %s 0 0 Z" % (
        num(14 * k), num(-26 * k), num(52 * k), num(-30 * k), num(72 * k), num(52 * k), num(20 * k),
        num(16 * k), num(22 * k))
    la = -24 + (8 if frame == 1 else 0)
    out.append(group([path(leaf, fill=GRASS, stroke=INK, sw=LW),
                  path("M%s L%s" % (P(8 * k, 0), P(54 * k, -4 * k)), stroke=LEAF, sw=4)],
                 "translate(%s %s) rotate(%s)" % (num(cx + 6 * k), num(cy - 96 * k), num(la))))
    out.append(path(body, fill=d.rad([(0, tint(APPLE, 0.35)), (60, APPLE), (100, APPLE_SHADE)], 36, 32, 74),
                    stroke=INK, sw=LW))
    out.append(path("M%s Q%s %s" % (P(cx - 14 * k, cy - 72 * k), P(cx, cy - 60 * k), P(cx + 14 * k, cy - 72 * k)),
                    stroke=APPLE_SHADE, sw=5))
    # the shine slides a little between frames
    sx = -50 if frame == 0 else -44
    out.append(ellipse(cx + sx * k, cy - 30 * k, 15 * k, 32 * k, rot=22, fill=WHITE, op=0.7))
    out.append(circle(cx + (sx + 10) * k, cy + 18 * k, 7 * k, fill=WHITE, op=0.7))
    return [group(out, rotate(tilt, cx, cy + 90 * k))] if tilt else out


def snake_happy(frame):
    d = Doc(256, 256)
    up = frame == 1
    lift = 12 if up else 0
    # the apple sits in front, on the ground, the snake bounces behind it
    d.add(coil(d, lift=lift, breathe=1.04 if up else 0.97))
    neck = curve([(150, 84 - lift), (134, 116 - lift * 0.6), (126, 146 - lift * 0.2)])
    d.add(tube(beads(neck, lambda u: 20 + 2 * u), 0.0, (0.5,)))
    d.add(head(d, "happy", hx=152, hy=70 - lift, tilt=-6 if up else 4))
    d.add(ellipse(200, 236, 44, 8, fill=INK, op=0.15))
    d.add(apple(d, 200, 192, 42, frame, tilt=-6 if up else 4))
    if up:
        d.add(hearts([(40, 50, 34, -16), (224, 34, 28, 14)]))
        d.add(sparkles([(90, 16, 12), (238, 110, 12), (22, 128, 10)]))
    else:
        d.add(hearts([(52, 70, 28, -10)]))
        d.add(sparkles([(226, 52, 12), (86, 26, 10)]))
    d.write(OUT + "snake_happy_0_%d.svg" % frame)


# ---- the treat and its glow ----------------------------------------------------------------

TREAT_R = 84


def treat(frame):
    d = Doc(256, 256)
    d.add(ellipse(128, 236, 70, 10, fill=INK, op=0.13))
    d.add(apple(d, 128, 140, TREAT_R, frame, tilt=(-4, 4)[frame]))
    if frame == 1:
        d.add(sparkles([(64, 82, 16)], sw=3))
    else:
        d.add(sparkles([(196, 70, 11)], sw=3))
    d.write(OUT + "treat_0_%d.svg" % frame)


def treat_glow():
    d = Doc(256, 256)
    glow = tint(SUN, 0.15)
    d.add(circle(128, 128, 126, fill=d.rad([(0, tint(SUN, 0.55), 0.85), (45, glow, 0.6), (75, glow, 0.3),
                                             (100, glow, 0)])))
    d.write(OUT + "treat_glow.svg")


# ---- the garden ----------------------------------------------------------------------------

def daisy(x, y, r, col):
    out = []
    for k in range(6):
        a = math.radians(k * 60)
        out.append(ellipse(x + math.cos(a) * r * 0.6, y + math.sin(a) * r * 0.6, r * 0.5, r * 0.32,
                           rot=k * 60, fill=col))
    out.append(circle(x, y, r * 0.32, fill=calm(SUN, 0.25)))
    return out


def bush(x, y, s, col):
    parts = [sc(x - 60 * s, y, 60 * s), sc(x, y - 30 * s, 76 * s), sc(x + 66 * s, y + 4 * s, 58 * s),
             sr(x - 110 * s, y, 230 * s, 60 * s, 30 * s)]
    out = union(parts, col, 5, ink=shade(col, 0.2))
    out.append(ellipse(x - 16 * s, y - 62 * s, 36 * s, 16 * s, rot=-20, fill=WHITE, op=0.18))
    return out


def stone(x, y, s):
    c = calm("#B8BFC9", 0.3)
    return [ellipse(x, y, 56 * s, 34 * s, fill=c, stroke=shade(c, 0.18), sw=5),
            ellipse(x - 14 * s, y - 12 * s, 22 * s, 8 * s, fill=WHITE, op=0.35)]


def background():
    d = Doc(1920, 1080)
    # a warm, pale lawn so the bright green snake stands out against it
    lawn = calm(mix(GRASS, SAND, 0.22), 0.42)
    d.add(rect(0, 0, 1920, 1080, fill=lawn))
    # soft lighter patches of mown grass, scattered so nothing reads as a path
    patch = tint(lawn, 0.14)
    for x, y, rx, ry in ((420, 420, 300, 120), (1240, 300, 360, 110), (900, 720, 420, 140),
                         (1620, 640, 260, 100), (240, 860, 240, 90)):
        d.add(ellipse(x, y, rx, ry, fill=patch, op=0.35))
        d.add(ellipse(x + rx * 0.06, y - ry * 0.08, rx * 0.72, ry * 0.66, fill=patch, op=0.35))
    # a low hedge along the back edge tells it is an enclosure, well away from the play area
    hedge = calm(LEAF, 0.45)
    d.add(rect(-20, -40, 1960, 120, 40, fill=hedge))
    for i, x in enumerate(range(-40, 2000, 120)):
        d.add(circle(x, 70 + (i * 37) % 20, 62, fill=hedge))
    for i, x in enumerate(range(20, 1960, 240)):
        d.add(ellipse(x, 40 + (i * 23) % 30, 40, 14, rot=-15, fill=WHITE, op=0.12))
    # bushes, stones and flowers only at the edges and corners
    d.add(bush(120, 230, 1.0, calm(LEAF, 0.35)))
    d.add(bush(1800, 250, 1.1, calm(LEAF, 0.38)))
    d.add(bush(1860, 960, 0.9, calm(LEAF, 0.35)))
    d.add(bush(70, 1010, 0.8, calm(LEAF, 0.38)))
    for x, y, s in ((340, 1000, 1.0), (1560, 1030, 0.8), (1870, 420, 0.6), (60, 560, 0.8), (1040, 1050, 0.6)):
        d.add(stone(x, y, s))
    # little clusters of flowers near the corners and edges
    clusters = [(250, 320, CORAL), (1620, 250, LILAC), (200, 720, SUN), (1790, 760, CORAL), (560, 1010, LILAC),
                (1360, 1020, CORAL), (760, 130, WHITE), (1160, 140, SUN)]
    for x, y, col in clusters:
        for k, (dx, dy, r) in enumerate(((0, 0, 24), (40, 22, 18), (-30, 30, 16))):
            d.add(ellipse(x + dx + r * 0.9, y + dy + r * 0.6, r * 0.7, r * 0.32, rot=-30, fill=calm(LEAF, 0.4)))
            d.add(daisy(x + dx, y + dy, r, calm(col if k != 1 else WHITE, 0.3)))
    tuft = shade(lawn, 0.1)
    for i in range(26):
        x = 60 + (i * 421) % 1800
        y = 150 + (i * 283) % 880
        d.add(path("M%s Q%s %s M%s Q%s %s M%s Q%s %s" % (
            P(x - 12, y), P(x - 16, y - 18), P(x - 22, y - 24), P(x, y), P(x, y - 24), P(x + 3, y - 32),
            P(x + 12, y), P(x + 16, y - 18), P(x + 24, y - 22)), stroke=tuft, sw=5))
    d.write(OUT + "background.svg")


# ---- the DRAG gesture ----------------------------------------------------------------------
# The finger presses on the left end of a dotted arrow and slides along it to the right; dots it
# has passed are bright, the way ahead is pale, so the direction reads even as a still picture.

def drag_curve(t):
    # a swoosh rising to the right, so the arrow's tip stays clear of the hand below the finger
    x = 40 + 180 * t
    y = 114 - 66 * t + 34 * math.sin(math.pi * t)
    return x, y


def drag_point(f, n=200):
    """Point a fraction f of the way along the swoosh, measured by length, so the dots space evenly."""
    pts = [drag_curve(i / n) for i in range(n + 1)]
    lens = [0.0]
    for i in range(n):
        lens.append(lens[-1] + math.hypot(pts[i + 1][0] - pts[i][0], pts[i + 1][1] - pts[i][1]))
    goal = f * lens[-1]
    for i in range(n):
        if lens[i + 1] >= goal:
            k = (goal - lens[i]) / ((lens[i + 1] - lens[i]) or 1.0)
            return (pts[i][0] + (pts[i + 1][0] - pts[i][0]) * k, pts[i][1] + (pts[i + 1][1] - pts[i][1]) * k)
    return pts[-1]


def gesture_drag():
    pivot = (150, 240)
    stops = (0.0, 0.45, 0.78)
    n = 10
    for f, ts in enumerate(stops):
        d = Doc(256, 256)
        # arrow head at the far end
        ax, ay = drag_point(1.0)
        bx, by = drag_point(0.95)
        a = math.degrees(math.atan2(ay - by, ax - bx))
        head_pts = rounded_polygon([(ax + 24, ay), (ax - 8, ay - 20), (ax - 8, ay + 20)], 5)
        d.add(group([path(head_pts, fill=ORANGE if ts >= 0.78 else tint(ORANGE, 0.45), stroke=INK, sw=5)],
                rotate(a, ax, ay)))
        for i in range(n):
            t = i / (n - 1) * 0.88
            x, y = drag_point(t)
            done = t <= ts + 1e-6
            d.add(circle(x, y, 9 if done else 7, fill=ORANGE if done else tint(ORANGE, 0.5),
                         stroke=INK if done else None, sw=4 if done else None))
        tx, ty = drag_point(ts)
        d.add(circle(tx, ty, 20, fill=WATER, op=0.35))
        # the hand leans into the direction it moves
        s, lean = 0.62, 12
        fx, fy = moved(TIP, *pivot, s=s, a=lean)
        d.add(hand(about(*pivot, sx=s, a=lean, dx=tx - fx, dy=ty - fy)))
        d.write(UI_OUT + "gesture_drag_0_%d.svg" % f)


if __name__ == "__main__":
    background()
    for f in range(3):
        snake(f)
    snake_win()
    for f in range(2):
        snake_sleepy(f)
        snake_happy(f)
        treat(f)
    treat_glow()
    gesture_drag()
