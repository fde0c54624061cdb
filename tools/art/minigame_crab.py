"""Crab run: the sunny beach and its lanes, the crab (scuttling, cheering, dizzy), the four things
that slide in along the sand, the up/down push buttons and the help card's up/down gesture.

Every crab frame shares one 256 box with the body centred on BODY, so switching frames never
shifts the crab in its lane; only legs, claws and eyes move. Fixed places in the 1920x1080
picture: lane centres LANES, separators SEPARATORS, the crab stands at x 960.

Bump radii, in 256-box units about the box centre: HIT_R for the crab (the shell only, so a
claw brushing past is forgiven) and OBSTACLE_R for obstacle_0..3, a little inside their outlines.

Run: python3 tools/art/minigame_crab.py   (writes assets/sprites/crab/ and the gesture frames)
"""
from artkit import *
from minigame_ui import hand, moved, TIP   # main of minigame_ui only runs as a script

OUT = "assets/sprites/crab/"
GESTURE_OUT = "assets/sprites/minigame/"
LW = 6

# Lanes three world units apart (216 px), so the top lane stays clear of the countdown bar.
LANES = (216, 540, 864)
SEPARATORS = (378, 702)

BODY = (128, 128)
BODY_RX, BODY_RY = 64, 50
HIT_R = 50
OBSTACLE_R = (80, 76, 72, 76)   # ball, bucket, driftwood, pebble

SHELL = mix(CORAL, "#E8452F", 0.45)
LIMB = mix(SHELL, BERRY, 0.18)
CLAW = mix(SHELL, "#F0643C", 0.3)
SPOT = tint(SHELL, 0.42)
BLUSH = "#FFB0A8"
MOUTH = mix(BERRY, INK, 0.35)
TONGUE = "#FF8A9A"
LID = tint(SHELL, 0.55)


# ---- little helpers ------------------------------------------------------------------------

def limb(points, w, col, sw=LW):
    """A thick bent limb through the points, outlined by ink underneath."""
    d = smooth(points, closed=False) if len(points) > 2 else "M%s L%s" % (P(*points[0]), P(*points[1]))
    return [path(d, stroke=INK, sw=w + 2 * sw), path(d, stroke=col, sw=w)]


def sparkles(pts, sw=4):
    return [path(sparkle_path(x, y, r, 0.26), fill=WHITE, stroke=mix(SUN, ORANGE, 0.45), sw=sw) for x, y, r in pts]


def little_star(x, y, r, a):
    return path(star(x, y, 5, r, r * 0.5, 3, 2, rot=-90 + a), fill=SUN, stroke=INK, sw=4)


# ---- the crab ------------------------------------------------------------------------------
# Seen from the front and a little above: a wide shell, eyes up on stalks, a claw each side.

def shell_path(sy=1.0):
    cx, cy = BODY
    # a touch wider at the front than behind, the way a crab's shell is
    pts = egg_points(cx, cy, BODY_RX, BODY_RY * sy, -0.09, 36)
    return smooth(pts)


def pincer(cx, cy, s, a, open_=0.0, col=CLAW):
    """One big claw: a round palm and two curved fingers meeting in a C, pointing up before it is
    rotated by a; open_ (0..1) swings the fingers apart."""
    spread = 4 + open_ * 16
    outer = sp("M-25 2 C-31 -26 -19 -48 -1 -48 C-8 -38 -11 -24 -3 -10 Z")
    inner = sp("M25 4 C31 -18 22 -38 9 -41 C12 -30 11 -19 5 -8 Z")
    outer = ("path", dict(outer[1], transform=rotate(-spread, -14, -6)))
    inner = ("path", dict(inner[1], transform=rotate(spread, 14, -6)))
    palm = se(0, 8, 27, 25)
    out = union([outer, inner, palm], col, LW / s)
    out.append(highlight(-10, -2, 10, 6, rot=-30, op=0.5))
    out.append(el("ellipse", dict(cx=-17, cy=-28, rx=3.5, ry=9, transform=rotate(-spread + 18, -14, -6)),
                  fill=WHITE, op=0.4))
    out.append(circle(8, 16, 3.4, fill=shade(col, 0.16)))
    out.append(circle(15, 7, 2.6, fill=shade(col, 0.16)))
    return [group(out, "translate(%s %s) rotate(%s) scale(%s)" % (num(cx), num(cy), num(a), round(s, 4)))]


def turned(v, a):
    ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
    return (v[0] * ca - v[1] * sa, v[0] * sa + v[1] * ca)


def stalk_eye(cx, cy, r, face, look=(0, 3), turn=0):
    out = [circle(cx, cy, r, fill=WHITE, stroke=INK, sw=LW - 1)]
    if face == "open":
        out += eye(cx + look[0], cy + look[1], r * 0.56, r * 0.66)
    elif face == "happy":
        out = [circle(cx, cy, r, fill=LID, stroke=INK, sw=LW - 1)]
        out += closed_eye(cx, cy + 3, r * 1.2, LW, happy=True)
    elif face == "dizzy":
        pts = []
        n = 24
        for i in range(n + 1):
            t = i / n
            ang = math.radians(turn + t * 600)
            rr = r * 0.7 * (1 - t)
            pts.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
        out.append(path(smooth(pts, closed=False), stroke=INK, sw=4.5))
    return out


def crab(d, pose="idle", frame=0):
    """pose: idle (scuttle frame 0..2), won (frame 0..1) or lost (frame 0..1)."""
    cx, cy = BODY
    out = []
    phase = 2 * math.pi * frame / 3
    face = {"idle": "open", "won": "happy", "lost": "dizzy"}[pose]
    # the dizzy crab is a little paler: a soft loss, never an alarming red
    soft = (lambda c: mix(c, "#F3DCDC", 0.22)) if pose == "lost" else (lambda c: c)
    shell_c, limb_c, claw_c, spot_c = soft(SHELL), soft(LIMB), soft(CLAW), soft(SPOT)

    # legs behind the shell: three little ones a side fanning out and down; in the scuttle the
    # two sides step in turn
    for side in (-1, 1):
        for i, a in enumerate((12, 38, 64)):
            ra = math.radians(a)
            root = (cx + side * (BODY_RX - 8) * math.cos(ra), cy + (BODY_RY - 8) * math.sin(ra))
            if pose == "lost":
                # sat down: legs flat out to the sides
                k_a, t_a, l1, l2 = a * 0.5 - 14, a * 0.4 + 10, 28, 24
            else:
                k_a, t_a, l1, l2 = a - 34, min(a + 34, 84), 32, 28
            step = math.sin(phase + i * 2.1 + (side > 0) * math.pi) if pose == "idle" else 0.0
            lift = max(0.0, step) * 14
            kx = root[0] + side * l1 * math.cos(math.radians(k_a))
            ky = root[1] + l1 * math.sin(math.radians(k_a)) - lift
            tx = kx + side * l2 * math.cos(math.radians(t_a))
            ty = ky + l2 * math.sin(math.radians(t_a)) + lift * 0.2
            out += limb([root, (kx, ky), (tx, ty)], 13, limb_c)
            out.append(ellipse(kx - side * 2, ky - 3, 4, 2.5, fill=WHITE, op=0.35))

    # arms and claws
    claws = []
    for side in (-1, 1):
        shoulder = (cx + side * 50, cy - 6)
        if pose == "idle":
            bob = 7 * math.sin(phase + (side > 0) * math.pi)
            hand_at = (cx + side * 84, cy - 40 + bob)
            elbow = (cx + side * 82, cy + bob * 0.5)
            rot, op_ = side * -14, 0.2 + 0.3 * (bob > 0)
            size = 0.9
        elif pose == "won":
            wave = (0, 1)[frame]
            hand_at = (cx + side * (80 - wave * 6), cy - 68 + wave * 2)
            elbow = (cx + side * (90 + wave * 2), cy - 30)
            shoulder = (cx + side * 54, cy - 12)
            rot, op_ = side * (6 - wave * 22), 0.9 - wave * 0.6
            size = 0.84
        else:
            hand_at = (cx + side * 84, cy + 60)
            elbow = (cx + side * 64, cy + 44)
            shoulder = (cx + side * 48, cy + 14)
            rot, op_ = side * 70, 0.1
            size = 0.78
        wx, wy = turned((0, 16 * size), rot)
        out += limb([shoulder, elbow, (hand_at[0] + wx, hand_at[1] + wy)], 15, limb_c)
        claws += pincer(hand_at[0], hand_at[1], size, rot, op_, claw_c)

    # eye stalks behind the shell's front edge
    eyes = []
    for side in (-1, 1):
        root = (cx + side * 18, cy - 36)
        if pose == "idle":
            sway = 4 * math.sin(phase)
            top = (cx + side * 27 + sway, cy - 74)
        elif pose == "won":
            top = (cx + side * 27, cy - 72)
        else:
            droop = (1, -1)[frame] * side
            top = (cx + side * 30 + droop * 4, cy - 62 + droop * 3)
        out += limb([root, ((root[0] + top[0]) / 2 + side * 2, (root[1] + top[1]) / 2), top], 10, limb_c)
        eyes.append(top)

    sy = 0.94 if pose == "lost" else 1.0
    shade = d.rad([(0, tint(shell_c, 0.3)), (60, shell_c), (100, mix(shell_c, BERRY, 0.35))], 42, 30, 72)
    out.append(path(shell_path(sy), fill=shade, stroke=INK, sw=LW))
    # soft freckles on the shell and a highlight on top
    for x, y, r in ((76, 112, 6), (88, 98, 4), (180, 112, 6), (168, 98, 4), (128, 88, 4.5)):
        out.append(circle(x, y, r, fill=spot_c, op=0.7))
    out.append(highlight(96, 96, 22, 9, rot=-18, op=0.45))
    out.append(cheek(90, 140, 13, colour=BLUSH, op=0.75))
    out.append(cheek(166, 140, 13, colour=BLUSH, op=0.75))
    mx, my = cx, cy + 14
    if pose == "idle":
        out.append(path("M%s Q%s %s" % (P(mx - 20, my), P(mx, my + 18), P(mx + 20, my)), stroke=INK, sw=LW))
    elif pose == "won":
        out.append(path("M%s Q%s %s Q%s %s Z" % (P(mx - 26, my - 4), P(mx, my + 2), P(mx + 26, my - 4),
                                                 P(mx, my + 40), P(mx - 26, my - 4)),
                        fill=MOUTH, stroke=INK, sw=LW - 1))
        out.append(path("M%s Q%s %s Q%s %s Z" % (P(mx - 12, my + 18), P(mx, my + 12), P(mx + 12, my + 18),
                                                 P(mx, my + 28), P(mx - 12, my + 18)), fill=TONGUE))
    else:
        w = (1, -1)[frame]
        out.append(path("M%s Q%s %s Q%s %s" % (P(mx - 16, my + 6), P(mx - 8, my + 6 - 7 * w), P(mx, my + 6),
                                               P(mx + 8, my + 6 + 7 * w), P(mx + 16, my + 6)), stroke=INK, sw=LW - 1))
    out += claws
    for k, (ex, ey) in enumerate(eyes):
        out += stalk_eye(ex, ey, 24, face, turn=(0, 90)[frame % 2] + k * 180)
    return out


def crab_frame(pose, frame):
    d = Doc(256, 256)
    d.add(ellipse(128, 226, 92, 10, fill=INK, op=0.12))
    tilt = (-4, 4)[frame] if pose == "lost" else 0   # a dizzy wobble about the body centre
    d.add(group(crab(d, pose, frame), rotate(tilt, *BODY) if tilt else None))
    if pose == "won":
        d.add(sparkles(((28, 150, 14), (228, 140, 12), (128, 16, 12)) if frame == 0 else
                       ((22, 130, 11), (234, 160, 14), (150, 20, 10))))
    if pose == "lost":
        cx, cy, rx, ry = 128, 26, 64, 13
        d.add(ellipse(cx, cy, rx, ry, stroke=tint(LILAC, 0.2), sw=4, sop=0.8))
        for k in range(3):
            a = math.radians((10, 50)[frame] + k * 120)
            d.add(little_star(cx + rx * math.cos(a), cy + ry * math.sin(a), 11 + 2 * math.sin(a),
                              (0, 20)[frame] + k * 30))
    d.write(OUT + "crab_%s_0_%d.svg" % (pose, frame))


# ---- the beach -----------------------------------------------------------------------------

BG_SAND = calm(SAND, 0.3, "#F5EEDC")


def pebble(x, y, s, col):
    return [ellipse(x + 3 * s, y + 7 * s, 30 * s, 9 * s, fill=INK, op=0.06),
            ellipse(x, y, 30 * s, 20 * s, fill=col, stroke=shade(col, 0.18), sw=4),
            ellipse(x - 9 * s, y - 7 * s, 10 * s, 4.5 * s, rot=-12, fill=WHITE, op=0.4)]


def fan_shell(x, y, s, a, col):
    """A scallop: a ribbed fan on a little hinge."""
    line_col = shade(col, 0.2)
    out = [path("M%s L%s A%s %s 0 0 1 %s Z" % (P(x, y + 16 * s), P(x - 28 * s, y - 4 * s), num(30 * s), num(27 * s),
                                                P(x + 28 * s, y - 4 * s)), fill=col, stroke=line_col, sw=4)]
    for k in (-2, -1, 0, 1, 2):
        out.append(line(x, y + 11 * s, x + k * 10 * s, y - 12 * s - (2 - abs(k)) * 4 * s, stroke=shade(col, 0.12), sw=3))
    out.append(rect(x - 8 * s, y + 11 * s, 16 * s, 8 * s, 4 * s, fill=col, stroke=line_col, sw=4))
    return [group(out, rotate(a, x, y))]


def snail_shell(x, y, s, a, col):
    """A round curly shell with a little pointed lip."""
    line_col = shade(col, 0.2)
    out = [path(rounded_polygon([(x - 14 * s, y + 8 * s), (x - 32 * s, y + 16 * s), (x - 8 * s, y + 18 * s)], 4 * s),
                fill=col, stroke=line_col, sw=4),
           ellipse(x, y, 20 * s, 17 * s, fill=col, stroke=line_col, sw=4)]
    pts = []
    for i in range(19):
        t = i / 18.0
        ang = math.radians(200 + 540 * t)
        rr = (14 - 12 * t) * s
        pts.append((x + 2 * s * t + rr * math.cos(ang), y + rr * 0.85 * math.sin(ang)))
    out.append(path(smooth(pts, closed=False), stroke=shade(col, 0.14), sw=3.5))
    out.append(ellipse(x - 6 * s, y - 9 * s, 6 * s, 3 * s, rot=-20, fill=WHITE, op=0.45))
    return [group(out, rotate(a, x, y))]


def starfish(x, y, s, a, col):
    return [path(star(x, y, 5, 30 * s, 13 * s, 8 * s, 5 * s, rot=-90 + a), fill=col, stroke=shade(col, 0.2), sw=4),
            circle(x, y, 3 * s, fill=tint(col, 0.4)), circle(x + 8 * s, y - 9 * s, 2 * s, fill=tint(col, 0.4)),
            circle(x - 10 * s, y + 3 * s, 2 * s, fill=tint(col, 0.4))]


def background():
    d = Doc(1920, 1080)
    sand = BG_SAND
    d.add(rect(0, 0, 1920, 1080, fill=sand))
    # the three lanes as faint wide bands: the middle one a touch deeper, each a soft wave
    top_band, bottom_band = tint(sand, 0.16), tint(sand, 0.12)
    mid_band = shade(sand, 0.035)
    top, bottom = SEPARATORS
    d.add(rect(0, 0, 1920, top + 9, fill=top_band))
    d.add(path(smooth([(-40, top - 7), (300, top + 3), (700, top - 5), (1100, top + 5), (1500, top - 5), (1960, top + 1),
                       (1960, bottom + 7), (1500, bottom - 5), (1100, bottom + 5), (700, bottom - 7), (300, bottom + 3),
                       (-40, bottom - 5)], tension=0.6), fill=mid_band))
    d.add(path(smooth([(-40, bottom + 9), (400, bottom - 1), (800, bottom + 7), (1200, bottom - 3), (1600, bottom + 5),
                       (1960, bottom - 1), (1960, 1120), (-40, 1120)], tension=0.6), fill=bottom_band))
    # a faint light sheen down the middle of each band
    for cy in LANES:
        d.add(rect(0, cy - 120, 1920, 240, fill=d.lin([(0, WHITE, 0), (50, WHITE, 0.14), (100, WHITE, 0)])))
    # damp sand and the sea's foam along the very top
    d.add(path(smooth([(-40, 30), (200, 44), (460, 36), (760, 48), (1040, 38), (1320, 47), (1620, 36), (1960, 44),
                       (1960, -10), (-40, -10)], tension=0.6), fill=mix(sand, WOOD, 0.12), op=0.5))
    sea = calm(WATER, 0.4, "#EAF3F2")
    lace = [(-40, 24)]
    for i, x in enumerate(range(0, 1981, 60)):
        lace.append((x, (30, 21, 27, 19)[i % 4]))
    lace += [(1980, -10), (-40, -10)]
    d.add(path(smooth(lace, tension=0.7), fill=WHITE, op=0.85))
    edge = [(-40, 14)]
    for i, x in enumerate(range(0, 1981, 90)):
        edge.append((x, (16, 10, 14, 9)[i % 4]))
    edge += [(1980, -10), (-40, -10)]
    d.add(path(smooth(edge, tension=0.7), fill=sea))
    d.add(rect(-10, -10, 1940, 14, fill=tint(sea, 0.15)))
    for x in (90, 420, 880, 1260, 1700, 640, 1500):
        d.add(circle(x, 36, 4.5, fill=WHITE, op=0.7))
        d.add(circle(x + 20, 33, 3, fill=WHITE, op=0.7))
    # the softest ripples in the sand, kept away from the middle where the crab runs
    rip = shade(sand, 0.06)
    for x, y, w in ((420, 250, 180), (1460, 110, 150), (560, 630, 160), (1400, 470, 200), (330, 1000, 170),
                    (1560, 860, 160), (760, 830, 140), (1220, 1010, 150), (700, 90, 120), (1180, 240, 130)):
        d.add(path("M%s Q%s %s" % (P(x - w / 2, y), P(x, y - 12), P(x + w / 2, y)), stroke=rip, sw=5, sop=0.5))
        d.add(path("M%s Q%s %s" % (P(x - w / 2 + 30, y + 16), P(x + 10, y + 6), P(x + w / 2 - 20, y + 16)), stroke=rip,
                   sw=4, sop=0.35))
    for x, y in ((610, 380), (1250, 690), (260, 560), (980, 940), (1660, 520), (140, 180), (1120, 120), (480, 880),
                 (1500, 300), (860, 470)):
        d.add(circle(x, y, 4, fill=shade(sand, 0.1), op=0.45))
    # shells and pebbles only at the far edges, out of the lanes' way
    stone = calm("#B8BFC9", 0.35, "#F5EEDC")
    warm = calm("#CDB9A5", 0.35, "#F5EEDC")
    for x, y, s, c in ((64, 300, 0.9, stone), (100, 336, 0.5, warm), (50, 700, 1.1, warm), (86, 1010, 0.8, stone),
                       (1866, 260, 0.8, warm), (1880, 620, 0.6, stone), (1850, 1000, 1.0, stone),
                       (1890, 1046, 0.5, warm)):
        d.add(pebble(x, y, s, c))
    pink = calm(mix(CORAL, CREAM, 0.55), 0.3, "#F5EEDC")
    lilac = calm(mix(LILAC, CREAM, 0.55), 0.3, "#F5EEDC")
    yellow = calm(mix(SUN, CREAM, 0.5), 0.3, "#F5EEDC")
    peach = calm(mix(ORANGE, CREAM, 0.55), 0.3, "#F5EEDC")
    d.add(fan_shell(70, 150, 0.9, -15, pink), fan_shell(60, 860, 0.8, 20, yellow), fan_shell(1860, 430, 0.8, 15, lilac),
          fan_shell(1870, 820, 0.9, -20, pink))
    d.add(snail_shell(80, 520, 0.8, 30, lilac), snail_shell(1850, 150, 0.8, -25, yellow),
          snail_shell(1880, 930, 0.7, 40, peach))
    d.add(starfish(110, 600, 0.8, 12, peach), starfish(1840, 720, 0.75, -8, calm(mix(CORAL, ORANGE, 0.4), 0.45,
                                                                                   "#F5EEDC")))
    d.write(OUT + "background.svg")


def lanes():
    """Two dashed ropes across the beach between the lanes, soft wood on the sand."""
    d = Doc(1920, 1080)
    rope = mix(WOOD, SAND, 0.45)
    edge = shade(rope, 0.28)
    twist = shade(rope, 0.16)
    dash, gap, th = 92, 40, 16
    starts = range(-20, 1940, dash + gap)
    for y in SEPARATORS:
        # twists and sheen of every piece go in one path each: fewer shapes to rasterise
        twists, sheen = [], []
        for x0 in starts:
            d.add(rect(x0 + 4, y - th / 2 + 6, dash, th, th / 2, fill=INK, op=0.07))
            d.add(rect(x0, y - th / 2, dash, th, th / 2, fill=rope, stroke=edge, sw=4))
            for k in range(10, dash - 4, 12):
                twists.append("M%s L%s" % (P(x0 + k - 4, y + th / 2 - 3), P(x0 + k + 4, y - th / 2 + 3)))
            sheen.append("M%s L%s" % (P(x0 + 8, y - 3), P(x0 + dash - 8, y - 3)))
        d.add(path(" ".join(twists), stroke=twist, sw=3.5))
        d.add(path(" ".join(sheen), stroke=WHITE, sw=3, sop=0.35))
        # a pale shell bead sits in each gap
        for x0 in starts:
            d.add(circle(x0 + dash + gap / 2, y, 7, fill=CREAM, stroke=edge, sw=3.5))
    d.write(OUT + "lanes.svg")


# ---- things in the way ---------------------------------------------------------------------
# Each sits centred in its 256 box on a soft shadow; OBSTACLE_R is the part that counts as a bump.

def ground_shadow(w, y=226):
    return ellipse(128, y, w, 10, fill=INK, op=0.13)


def ball_points(cx, cy, r, tilt, phi0, phi1):
    """One visible gore of a ball whose pole leans tilt degrees towards the viewer: the edge
    along meridian phi0 from the pole, round the rim, and back along meridian phi1."""
    ts, tc = math.sin(math.radians(tilt)), math.cos(math.radians(tilt))

    def at(th, ph):
        x = math.sin(th) * math.cos(ph)
        y = math.cos(th)
        z = math.sin(th) * math.sin(ph)
        return (cx + r * x, cy - r * (y * tc - z * ts)), y * ts + z * tc

    def meridian(ph):
        pts = []
        for i in range(41):
            th = math.pi * i / 40
            p, z = at(th, ph)
            if z < 0:
                lo, hi = math.pi * (i - 1) / 40, th
                for _ in range(20):
                    mid = (lo + hi) / 2
                    lo, hi = (mid, hi) if at(mid, ph)[1] >= 0 else (lo, mid)
                pts.append(at(lo, ph)[0])
                break
            pts.append(p)
        return pts

    a, b = math.radians(phi0), math.radians(phi1)
    pts = meridian(a)
    for k in range(1, 12):
        pts.append(meridian(a + (b - a) * k / 12)[-1])
    pts += meridian(b)[::-1]
    return pts


def beach_ball():
    d = Doc(256, 256)
    cx, cy, r = 128, 122, 90
    d.add(ground_shadow(86))
    # coloured gores with white between, the pole tipped towards the viewer so all three show
    colours = (WATER, WHITE, SUN, WHITE, CORAL, WHITE)
    tilt = 38
    parts = [circle(cx, cy, r, fill=WHITE)]
    for k in range(6):
        pts = ball_points(cx, cy, r, tilt, 0 + k * 60, 60 + k * 60)
        parts.append(path("M" + " L".join(P(*q) for q in pts) + " Z", fill=colours[k], stroke=INK, sw=4))
    # the cap over the pole where the stripes meet
    parts.append(ellipse(cx, cy - r * math.cos(math.radians(tilt)), 17, 17 * math.sin(math.radians(tilt)),
                         fill=WHITE, stroke=INK, sw=4))
    parts.append(circle(cx, cy, r, fill=d.rad([(0, WHITE, 0.35), (45, WHITE, 0.0), (80, INK, 0.0), (100, INK, 0.16)],
                                             38, 30, 72)))
    parts.append(circle(cx, cy, r, stroke=INK, sw=LW))
    parts.append(highlight(cx - 38, cy - 40, 24, 12, rot=-40, op=0.55))
    parts.append(circle(cx - 56, cy - 14, 5, fill=WHITE, op=0.6))
    d.add(group(parts, rotate(-22, cx, cy)))
    d.write(OUT + "obstacle_0.svg")


def bucket():
    d = Doc(256, 256)
    d.add(ground_shadow(74, 228))
    pail = mix(WATER, "#3C9BE0", 0.3)
    rim_y = 98
    out = []
    # handle arching over the top
    handle = "M54 %s C54 30 202 30 202 %s" % (num(rim_y + 4), num(rim_y + 4))
    out += [path(handle, stroke=INK, sw=8 + 2 * LW), path(handle, stroke=tint(SUN, 0.1), sw=8)]
    # inside: dark opening with a heap of sand
    out.append(ellipse(128, rim_y, 80, 20, fill=shade(pail, 0.45), stroke=INK, sw=LW))
    out.append(path("M56 %s Q90 %s 128 %s Q170 %s 200 %s Q128 %s 56 %s Z" % (
        num(rim_y + 2), num(rim_y - 22), num(rim_y - 20), num(rim_y - 24), num(rim_y + 2), num(rim_y + 14),
        num(rim_y + 2)), fill=mix(SAND, WOOD, 0.15), stroke=INK, sw=4))
    out.append(circle(104, rim_y - 10, 3, fill=shade(SAND, 0.25)))
    out.append(circle(140, rim_y - 14, 2.5, fill=shade(SAND, 0.25)))
    # the pail, a little narrower at the bottom
    body = rounded_polygon([(50, rim_y + 4), (206, rim_y + 4), (184, 218), (72, 218)], [6, 6, 16, 16])
    out.append(path(body, fill=d.lin([(0, tint(pail, 0.1)), (100, shade(pail, 0.12))], 0, 0, 100, 0)))
    # a white wave band round the middle
    band = "M58 146 Q79 134 100 146 T142 146 T184 146 L194 146 L191 170 Q170 158 149 170 T107 170 T65 170 Z"
    out.append(path(band, fill=WHITE, op=0.9))
    out.append(path("M%s Q%s %s" % (P(60, 110), P(128, 126), P(196, 110)), stroke=WHITE, sw=5, sop=0.4))
    out.append(path(body, stroke=INK, sw=LW))
    # the rim in front
    rim = "M48 %s Q128 %s 208 %s" % (num(rim_y + 2), num(rim_y + 30), num(rim_y + 2))
    out += [path(rim, stroke=INK, sw=12 + 2 * LW), path(rim, stroke=tint(pail, 0.25), sw=12)]
    for x in (54, 202):
        out.append(circle(x, rim_y + 6, 7, fill=tint(SUN, 0.1), stroke=INK, sw=4))
    out.append(highlight(76, 176, 8, 22, rot=-10, op=0.4))
    out = [group(out, "translate(-22 0)")]
    # the spade leans on the pail, blade down in the sand
    spade, blade = mix(SUN, ORANGE, 0.25), mix(ORANGE, CORAL, 0.35)
    blade_d = "M-27 -62 L27 -62 L27 -22 Q27 0 0 6 Q-27 0 -27 -22 Z"
    parts = union([sr(-7, -166, 14, 112, 6), sr(-22, -178, 44, 17, 8.5)], spade, LW)
    parts += union([sp(blade_d), sr(-11, -72, 22, 16, 5)], blade, LW, fills=[blade, spade])
    parts += [path("M-14 -52 L-14 -20", stroke=WHITE, sw=5, sop=0.45),
              rect(-3, -160, 4, 90, 2, fill=WHITE, op=0.45),
              path("M0 -44 L0 -8", stroke=shade(blade, 0.2), sw=4)]
    out.append(group(parts, "translate(208 218) rotate(-16)"))
    # pail and spade together, a little smaller so they fill the box like the others
    d.add(group(out, about(128, 222, 0.9)))
    d.write(OUT + "obstacle_1.svg")


def sample(points, n=24):
    """Points along a smooth open curve through the given points."""
    out = []
    m = len(points)
    for i in range(m - 1):
        p0, p1, p2, p3 = points[max(0, i - 1)], points[i], points[i + 1], points[min(m - 1, i + 2)]
        for k in range(n):
            t = k / n
            out.append(tuple(0.5 * (2 * p1[j] + (p2[j] - p0[j]) * t
                                    + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t
                                    + (3 * p1[j] - p0[j] - 3 * p2[j] + p3[j]) * t ** 3) for j in (0, 1)))
    out.append(points[-1])
    return out


def frond(points, w, col):
    """A flat ribbon of seaweed along the points, wavy at the edges and tapering to a round tip."""
    c = sample(points, 10)
    left, right = [], []
    n = len(c) - 1
    for i, (x, y) in enumerate(c):
        a, b = c[max(0, i - 1)], c[min(n, i + 1)]
        tx, ty = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(tx, ty) or 1.0
        nx, ny = -ty / ln, tx / ln
        t = i / n
        hw = w / 2 * (0.55 + 0.45 * math.sin(math.pi * min(1.0, 0.25 + t))) * (1 + 0.14 * math.sin(t * 17))
        left.append((x + nx * hw, y + ny * hw))
        right.append((x - nx * hw, y - ny * hw))
    tip = (c[-1][0] * 2 - c[-2][0], c[-1][1] * 2 - c[-2][1])
    d_ = smooth(left + [tip] + right[::-1], tension=0.6)
    mid = "M" + " L".join(P(*q) for q in c[1:-2:2])
    return [path(d_, fill=col, stroke=INK, sw=4), path(mid, stroke=tint(col, 0.35), sw=2.5)]


def driftwood():
    d = Doc(256, 256)
    d.add(ground_shadow(100, 200))
    wood = mix(WOOD, CREAM, 0.42)
    wood_dark = shade(wood, 0.25)
    log = smooth([(36, 112), (90, 98), (150, 100), (206, 92), (232, 104), (224, 124), (236, 146), (200, 156),
                  (140, 162), (80, 168), (34, 164)], tension=0.7)
    out = []
    # a broken branch stub sticking up
    out += union([sp(rounded_polygon([(148, 106), (166, 54), (184, 50), (176, 104)], [4, 8, 8, 4]))], wood, LW)
    out.append(path("M160 96 L172 60", stroke=wood_dark, sw=4))
    out.append(path(log, fill=d.lin([(0, tint(wood, 0.2)), (60, wood), (100, shade(wood, 0.12))]), stroke=INK, sw=LW))
    for x0, y0, x1, y1, bend in ((70, 126, 200, 118, -6), (60, 146, 180, 142, 5), (120, 112, 210, 106, -4)):
        out.append(path("M%s Q%s %s" % (P(x0, y0), P((x0 + x1) / 2, (y0 + y1) / 2 + bend), P(x1, y1)),
                        stroke=wood_dark, sw=4.5))
    out.append(ellipse(150, 134, 9, 6, fill=wood_dark))
    out.append(ellipse(150, 133, 4, 2.5, fill=shade(wood, 0.45)))
    out.append(highlight(120, 108, 40, 5, rot=-3, op=0.45))
    # the cut end faces the way it slides, showing its rings
    out.append(ellipse(38, 138, 20, 28, fill=tint(SAND, 0.2), stroke=INK, sw=LW))
    out.append(ellipse(38, 138, 11, 17, stroke=mix(SAND, WOOD, 0.4), sw=4))
    out.append(circle(38, 138, 3.5, fill=mix(SAND, WOOD, 0.5)))
    # flat fronds of seaweed draped over the top
    weed = mix(LEAF, GRASS, 0.35)
    for pts, w, col in ((((84, 104), (72, 116), (70, 136)), 16, tint(weed, 0.1)),
                        (((74, 104), (100, 96), (128, 98), (150, 96), (168, 104), (174, 124), (170, 140)), 20, weed),
                        (((206, 94), (220, 88), (230, 104), (228, 124)), 15, tint(weed, 0.1))):
        out += frond(list(pts), w, col)
    # a few round floats on the fronds, the way kelp has them
    for x, y, r in ((96, 96, 6), (140, 96, 6.5), (214, 90, 5)):
        out.append(ellipse(x, y, r + 1.5, r, fill=mix(weed, SUN, 0.35), stroke=INK, sw=3.5))
        out.append(circle(x - 2, y - 2, 1.8, fill=WHITE, op=0.8))
    d.add(group(out, about(128, 130, 1.02, dy=4)))
    d.write(OUT + "obstacle_2.svg")


def rock():
    d = Doc(256, 256)
    d.add(ground_shadow(98, 214))
    stone = "#A7A6B4"
    # wide and sat flat on the sand, so it reads as a heavy pebble rather than a ball
    blob = smooth([(110, 60), (170, 62), (214, 96), (228, 150), (206, 198), (140, 212), (70, 208), (32, 182),
                   (30, 128), (58, 82)], tension=0.9)
    d.add(path(blob, fill=d.rad([(0, tint(stone, 0.38)), (55, stone), (100, shade(stone, 0.2))], 36, 26, 82),
               stroke=INK, sw=LW))
    # a pale band of quartz running across it at a slant
    band = smooth([(34, 168), (80, 142), (130, 124), (180, 110), (222, 108), (226, 130), (186, 134), (136, 148),
                   (86, 166), (44, 194)], tension=0.8)
    d.add(path(band, fill=mix(stone, CREAM, 0.72)))
    d.add(path(smooth([(40, 178), (84, 154), (134, 136), (184, 122), (222, 118)], closed=False, tension=0.8),
               stroke=WHITE, sw=3, sop=0.7))
    for x, y, r in ((80, 108, 5), (104, 190, 4), (172, 86, 4), (180, 172, 6), (150, 192, 3.5), (60, 140, 3.5),
                    (200, 150, 3), (122, 100, 3)):
        d.add(circle(x, y, r, fill=shade(stone, 0.22)))
    d.add(highlight(96, 82, 30, 12, rot=-18, op=0.55))
    d.add(circle(60, 108, 5, fill=WHITE, op=0.5))
    d.add(path(blob, stroke=INK, sw=LW))
    d.write(OUT + "obstacle_3.svg")


# ---- push buttons --------------------------------------------------------------------------
# Up is water blue with bubbles rising, down sun yellow; the arrows point opposite ways, so the
# pair never relies on colour alone. Same build as the owl's buttons: a rim under a domed face
# that sinks in when pressed.

BUTTON_COLOUR = {"up": WATER, "down": mix(SUN, ORANGE, 0.22)}


def arrow_points(cx, cy, up, s):
    pts = [(0.0, -1.0), (0.78, -0.05), (0.3, -0.05), (0.3, 0.62), (-0.3, 0.62), (-0.3, -0.05), (-0.78, -0.05)]
    k = 1 if up else -1
    return [(cx + x * s, cy + k * y * s) for x, y in pts]


def push_button(d, cx, cy, r, way, pressed, lw=LW):
    out, fy, base = push_button_face(d, cx, cy, r, BUTTON_COLOUR[way], pressed, lw)
    up = way == "up"
    s = r * 0.56
    ax, ay = cx, fy + (r * 0.06 if up else -r * 0.06)
    if up:
        # bubbles drifting up beside the shaft
        for bx, by, br in ((0.42, 0.42, 0.13), (0.56, 0.14, 0.09), (-0.5, 0.36, 0.1)):
            out.append(circle(cx + bx * r, fy + by * r, br * r, fill=tint(base, 0.55), stroke=INK, sw=lw * 0.7))
            out.append(circle(cx + (bx - br * 0.35) * r, fy + (by - br * 0.35) * r, br * r * 0.3, fill=WHITE))
    else:
        # little sun rays round the arrow's tail
        for a in (-150, -120, -60, -30):
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            out.append(path("M%s L%s" % (P(cx + ca * r * 0.46, ay - s * 0.2 + sa * r * 0.46),
                                        P(cx + ca * r * 0.64, ay - s * 0.2 + sa * r * 0.64)),
                            stroke=tint(base, 0.6), sw=lw * 1.5))
    out.append(push_button_arrow(arrow_points(ax, ay, up, s), s, lw))
    return out


def button(way, pressed):
    d = Doc(256, 256)
    d.add(push_button(d, 128, 118, 110, way, pressed))
    d.write(OUT + "button_%s%s.svg" % (way, "_pressed" if pressed else ""))


# ---- help gesture --------------------------------------------------------------------------

def gesture_updown():
    """Two arrow buttons one above the other, the hand pressing the upper one, then the lower.

    The hand comes in from the right, lying flatter for the lower button so it stays in the box."""
    centres = {"up": (92, 64), "down": (92, 170)}
    r = 48
    lean = {"up": -34, "down": -62}
    for f, way in enumerate(("up", "down")):
        d = Doc(256, 256)
        for w in ("up", "down"):
            d.add(push_button(d, centres[w][0], centres[w][1], r, w, w == way, lw=5))
        bx, by = centres[way]
        # fingertip on the right of the pressed button, clear of its arrow
        target = (bx + r * 0.6, by + r * 0.34 + 3)
        pivot = (150, 240)
        sc_ = 0.56
        tx, ty = moved(TIP, *pivot, s=sc_, a=lean[way])
        d.add(hand(about(*pivot, sx=sc_, a=lean[way], dx=target[0] - tx, dy=target[1] - ty)))
        d.write(GESTURE_OUT + "gesture_updown_0_%d.svg" % f)


if __name__ == "__main__":
    background()
    lanes()
    for f in range(3):
        crab_frame("idle", f)
    for f in range(2):
        crab_frame("won", f)
        crab_frame("lost", f)
    beach_ball()
    bucket()
    driftwood()
    rock()
    for way in ("up", "down"):
        button(way, False)
        button(way, True)
    gesture_updown()
