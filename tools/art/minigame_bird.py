"""Bird song: the tree, the singing bird and its five note buttons.

Run: python3 tools/art/minigame_bird.py   (writes assets/sprites/bird/)
"""
from artkit import *

OUT = "assets/sprites/bird/"
LW = 6

# Where the bird perches: the branch's top surface under the bird's feet, in background pixels.
PERCH_X = 960

BODY = WATER
WING = mix(WATER, LILAC, 0.45)
TUFT = mix(WATER, LILAC, 0.6)
BEAK = ORANGE


# ---- background ----------------------------------------------------------------------------

def bezier(p0, p1, p2, t):
    u = 1 - t
    return (u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1])


def limb(p0, p1, p2, w0, w1, n=10):
    """A tapering branch along a quadratic curve, as one closed smooth outline."""
    left, right = [], []
    for i in range(n + 1):
        t = i / n
        x, y = bezier(p0, p1, p2, t)
        x2, y2 = bezier(p0, p1, p2, min(1, t + 0.01)) if t < 1 else (x, y)
        xa, ya = bezier(p0, p1, p2, max(0, t - 0.01))
        dx, dy = x2 - xa, y2 - ya
        ln = math.hypot(dx, dy)
        nx, ny = -dy / ln, dx / ln
        w = (w0 + (w1 - w0) * t) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return smooth(left + right[::-1])


BRANCH = ((330, 640), (700, 430), (1300, 470), 74, 30)


def perch():
    """Top surface of the branch at PERCH_X."""
    p0, p1, p2, w0, w1 = BRANCH
    best = min((abs(bezier(p0, p1, p2, i / 1000)[0] - PERCH_X), i / 1000) for i in range(1001))[1]
    x, y = bezier(p0, p1, p2, best)
    return round(x), round(y - (w0 + (w1 - w0) * best) / 2)


def cloud(cx, cy, s, op):
    parts = [circle(cx - 70 * s, cy, 50 * s, fill=WHITE, op=op), circle(cx, cy - 24 * s, 70 * s, fill=WHITE, op=op),
             circle(cx + 78 * s, cy + 4 * s, 46 * s, fill=WHITE, op=op)]
    return parts


def background():
    d = Doc(1920, 1080)
    sky = d.lin([(0, mix(SKY, WHITE, 0.25)), (70, mix(SKY, WHITE, 0.62)), (100, mix(SKY, WHITE, 0.75))])
    d.add(rect(0, 0, 1920, 1080, fill=sky))
    d.add(circle(1640, 170, 132, fill=mix(SUN, WHITE, 0.78)))
    d.add(circle(1640, 170, 96, fill=mix(SUN, WHITE, 0.45)))
    # clouds as single merged shapes so nothing darkens where they overlap
    for cx, cy, s in ((1220, 150, 1.2), (1520, 380, 0.8), (640, 120, 0.9)):
        d.add(path(smooth([(cx - 130 * s, cy + 40 * s), (cx - 110 * s, cy - 10 * s), (cx - 50 * s, cy - 30 * s),
                           (cx, cy - 80 * s), (cx + 70 * s, cy - 50 * s), (cx + 130 * s, cy - 10 * s),
                           (cx + 140 * s, cy + 40 * s)]), fill=WHITE, op=0.75))
    # hills, far then near
    far = mix(GRASS, "#DDEBD8", 0.6)
    d.add(path(smooth([(-100, 800), (300, 640), (760, 700), (1200, 610), (1620, 660), (2020, 600),
                       (2020, 1100), (-100, 1100)], tension=0.8), fill=far))
    near = mix(GRASS, "#E6EFD9", 0.35)
    d.add(path(smooth([(-100, 860), (420, 790), (980, 830), (1500, 770), (2020, 810), (2020, 1100),
                       (-100, 1100)], tension=0.8), fill=near, stroke=shade(near, 0.15), sw=6))
    d.add(path(smooth([(-100, 960), (600, 920), (1300, 950), (2020, 910), (2020, 1100), (-100, 1100)],
                      tension=0.8), fill=mix(GRASS, "#E6EFD9", 0.15)))
    # a bush on the right to balance the tree
    bush = mix(LEAF, "#DDE8D6", 0.45)
    d.add(path(smooth([(1560, 880), (1570, 790), (1640, 740), (1720, 760), (1790, 720), (1870, 770),
                       (1900, 860), (1880, 900), (1580, 905)]), fill=bush, stroke=shade(bush, 0.18), sw=6))
    d.add(ellipse(1700, 790, 60, 24, rot=-15, fill=WHITE, op=0.2))
    # the tree: trunk, the long branch into the middle, canopy
    wood = mix(WOOD, "#E8DCCB", 0.25)
    wood_line = shade(wood, 0.25)
    trunk = smooth([(170, 1100), (200, 900), (230, 700), (230, 520), (200, 380), (300, 360), (350, 520),
                    (380, 720), (430, 900), (490, 1100)])
    p0, p1, p2, w0, w1 = BRANCH
    d.add(path(limb(p0, p1, p2, w0, w1), fill=wood, stroke=wood_line, sw=7))
    d.add(path("M500 560 Q760 470 1100 468", stroke=tint(wood, 0.25), sw=8))
    d.add(path(limb((1110, 470), (1180, 410), (1230, 380), 22, 10, 6), fill=wood, stroke=wood_line, sw=6))
    d.add(path(trunk, fill=wood, stroke=wood_line, sw=7))
    # the branch's fill again, inside its outline, hides the trunk's edge where it grows out
    d.add(path(limb(p0, bezier(p0, p1, p2, 0.1), bezier(p0, p1, p2, 0.2), w0 - 8, w0 - 8 - (w0 - w1) * 0.2, 4),
               fill=wood))
    d.add(path("M270 980 Q290 800 280 600", stroke=shade(wood, 0.12), sw=10))
    d.add(ellipse(300, 800, 18, 30, fill=shade(wood, 0.3)))
    canopy = mix(LEAF, "#DDE8D6", 0.35)
    blob = smooth([(-80, 420), (-60, 260), (10, 150), (60, 40), (200, -20), (380, 10), (520, -10),
                   (650, 60), (700, 170), (640, 290), (520, 330), (420, 420), (300, 400), (180, 440),
                   (60, 470)])
    d.add(path(blob, fill=canopy, stroke=shade(canopy, 0.2), sw=7))
    for x, y, rx, ry in ((220, 120, 120, 60), (480, 110, 90, 44), (90, 290, 70, 40)):
        d.add(ellipse(x, y, rx, ry, rot=-10, fill=tint(canopy, 0.35), op=0.45))
    # leaf tufts on the branch tip, calm and simple
    leaf_col = mix(LEAF, "#DDE8D6", 0.25)
    for (x, y, a, s) in ((1226, 384, -30, 1.0), (1230, 384, 15, 0.9), (1226, 384, -80, 0.85),
                         (1292, 462, 10, 0.8), (1292, 462, -40, 0.75), (640, 488, -110, 0.8)):
        lf = "M0 0 C14 -18 50 -20 70 0 C50 20 14 18 0 0 Z"
        d.add(group([path(lf, fill=leaf_col, stroke=shade(leaf_col, 0.22), sw=5),
                 path("M6 0 L52 0", stroke=shade(leaf_col, 0.15), sw=4)],
                "translate(%s %s) rotate(%s) scale(%s)" % (x, y, a, s)))
    # soft meadow flowers far from the note buttons' colours in strength
    for x, y, c in ((140, 1010, CORAL), (720, 1000, SUN), (1180, 1030, LILAC), (1760, 990, CORAL),
                    (1480, 1040, SUN), (420, 1050, LILAC)):
        cc = mix(c, WHITE, 0.45)
        for k in range(5):
            a = math.radians(k * 72 - 90)
            d.add(circle(x + math.cos(a) * 11, y + math.sin(a) * 11, 9, fill=cc))
        d.add(circle(x, y, 7, fill=mix(SUN, WHITE, 0.3)))
    d.write(OUT + "background.svg")


# ---- the bird ------------------------------------------------------------------------------
# Front-facing round songbird. FEET_Y is where its toes grip the branch; the game places the
# sprite so that this line lies on the branch.

FEET_Y = 226


def feet(dy):
    out = []
    for x in (108, 148):
        for k in (-1, 0, 1):
            out.append(line(x, FEET_Y - 14 + dy, x + k * 9, FEET_Y + dy, stroke=INK, sw=15))
    for x in (108, 148):
        for k in (-1, 0, 1):
            out.append(line(x, FEET_Y - 14 + dy, x + k * 9, FEET_Y + dy, stroke=BEAK, sw=6))
    return out


def wing(side, lift):
    """A wing hinged at the shoulder; lift 0 folded, 1.6 straight out, 2.6 raised high."""
    sx = 128 + side * 70
    sy = 146
    shape = se(sx + side * 2, sy + 28, 18, 33, -side * 14)
    a = -side * lift * 50
    tag, geom = shape
    geom = dict(geom)
    geom["transform"] = rotate(a, sx, sy) + " " + geom.get("transform", "")
    w = (tag, geom)
    return w


def bird(frame, seq):
    d = Doc(256, 256)
    happy = seq == 1
    # (rise off the branch, stretch, wing lift, beak open 0..1, note)
    if not happy:
        rise, sy, lift, beak, note = [(0, 1.0, 0.0, 0.0, None), (0, 1.045, 0.1, 1.0, (196, 70, 0.9)),
                                      (0, 0.965, 0.0, 0.55, (214, 42, 0.7))][frame]
    else:
        rise, sy, lift, beak, note = [(-16, 1.04, 2.6, 1.0, None), (-28, 1.0, 1.5, 1.0, None),
                                      (0, 0.95, 0.3, 0.7, None)][frame]
    sx = 1.0 / sy ** 0.5
    body_t = about(128, FEET_Y, sx * 0.92, sy * 0.92, dy=rise)
    d.add(group(feet(0), "translate(0 %s) " % num(rise * 0.85) + about(128, FEET_Y, 0.92)))
    parts = []
    # tail feathers peek out behind, lower right
    tail = [sp(rounded_polygon([(170, 176), (232, 128), (240, 150), (186, 200)], 10)),
            sp(rounded_polygon([(176, 186), (238, 162), (236, 184), (186, 206)], 10))]
    parts += union(tail, WING, LW)
    tuft = [se(120, 62, 10, 22, -24), se(136, 58, 9, 20, 16)]
    parts += union(tuft, TUFT, LW)
    wings = [wing(-1, lift), wing(1, lift)]
    if lift > 0.5:           # raised wings go behind the body
        parts += union(wings, WING, LW)
    parts += union([se(128, 144, 86, 80)], BODY, LW)
    parts.append(ellipse(128, 176, 56, 44, fill=CREAM))
    parts.append(highlight(88, 98, 26, 15, rot=-35, op=0.55))
    if lift <= 0.5:
        parts += union(wings, WING, LW)
        parts.append(highlight(60, 158, 6, 16, rot=10, op=0.35))
    if happy:
        parts += closed_eye(98, 124, 30, LW + 1, happy=True) + closed_eye(158, 124, 30, LW + 1, happy=True)
    elif frame == 2:
        parts += eye(98, 122, 13, 15) + eye(158, 122, 13, 15)
    else:
        parts += eye(98, 122, 14, 17) + eye(158, 122, 14, 17)
    parts += [cheek(74, 148, 14, op=0.55), cheek(182, 148, 14, op=0.55)]
    # beak: upper half stays, lower half drops open
    op = beak * 14
    parts.append(path("M110 %s Q128 %s 146 %s Q128 %s 110 %s Z" % (
        num(142 + op * 0.3), num(138 + op), num(142 + op * 0.3), num(160 + op * 1.2), num(142 + op * 0.3)),
        fill=mix(BERRY, INK, 0.3), stroke=INK, sw=LW) if beak > 0 else "")
    parts.append(path("M110 142 Q128 126 146 142 Q128 %s 110 142 Z" % num(156 - op * 0.2),
                      fill=BEAK, stroke=INK, sw=LW))
    if beak > 0:
        parts.append(path("M114 %s Q128 %s 142 %s Q128 %s 114 %s Z" % (
            num(146 + op), num(142 + op * 0.9), num(146 + op), num(162 + op * 0.9), num(146 + op)),
            fill=BEAK, stroke=INK, sw=LW))
    d.add(group(parts, body_t))
    if note:
        x, y, s = note
        d.add(music_note(x, y, 20 * s, fill=LILAC, stroke=INK, sw=4))
    d.write(OUT + "bird_%d_%d.svg" % (seq, frame))


# ---- the bird points at the buttons (the player's turn) -------------------------------------
# Same box and feet line as the singing frames. The bird looks down at the row of buttons and
# stretches its right wing out and down towards them: "your turn!". Three frames, as many as the
# other sequences, nudge the wing as a child's pointing finger would.

def pointing_wing(lift, reach):
    """The right wing stretched long from the shoulder, turned `lift` x 50 degrees outwards, its
    tip split into three feathers like a pointing hand."""
    sx, sy = 128 + 64, 140
    ln = 70 + 22 * reach
    parts = [se(sx, sy + ln * 0.45, 19, ln * 0.5)]
    for k, dx in enumerate((-9, 0, 9)):
        parts.append(se(sx + dx, sy + ln * (0.9 if k == 1 else 0.8), 8, 14 if k == 1 else 11))
    out = []
    for tag, geom in parts:
        geom = dict(geom)
        geom["transform"] = rotate(-lift * 50, sx, sy) + " " + geom.get("transform", "")
        out.append((tag, geom))
    return out


def bird_point(frame):
    d = Doc(256, 256)
    lift, reach, look = ((1.1, 0.3, 4), (1.2, 0.42, 5), (1.05, 0.25, 4))[frame]
    # leaning a little towards the buttons it points at
    body_t = about(128, FEET_Y, 0.88, 0.88, a=-4)
    d.add(group(feet(0), about(128, FEET_Y, 0.92)))
    parts = []
    tail = [sp(rounded_polygon([(170, 176), (232, 128), (240, 150), (186, 200)], 10)),
            sp(rounded_polygon([(176, 186), (238, 162), (236, 184), (186, 206)], 10))]
    parts += union(tail, WING, LW)
    parts += union([se(120, 62, 10, 22, -24), se(136, 58, 9, 20, 16)], TUFT, LW)
    parts += union([se(128, 144, 86, 80)], BODY, LW)
    parts.append(ellipse(128, 176, 56, 44, fill=CREAM))
    parts.append(highlight(88, 98, 26, 15, rot=-35, op=0.55))
    parts += union([wing(-1, 0.0)], WING, LW)
    parts.append(highlight(60, 158, 6, 16, rot=10, op=0.35))
    # the pointing wing goes over the body, a shade lighter, so it reads whole
    parts += union(pointing_wing(lift, reach), tint(WING, 0.12), LW)
    # eyes wide, looking down and across at the buttons
    parts += eye(98, 122, 14, 17, look=(look, 6)) + eye(158, 122, 14, 17, look=(look, 6))
    parts += [cheek(74, 148, 14, op=0.55), cheek(182, 148, 14, op=0.55)]
    # a closed, smiling beak: the bird listens now
    parts.append(path("M110 142 Q128 126 146 142 Q128 158 110 142 Z", fill=BEAK, stroke=INK, sw=LW))
    d.add(group(parts, body_t))
    d.write(OUT + "bird_point_0_%d.svg" % frame)


# ---- the note buttons' glow (the player's turn) --------------------------------------------
# A warm halo with a bright rim behind each button while the child may press them.

def note_glow():
    d = Doc(256, 256)
    glow = tint(SUN, 0.3)
    d.add(circle(128, 128, 126, fill=d.rad([(0, glow, 0.0), (52, glow, 0.55), (78, glow, 0.9), (100, glow, 0)])))
    d.add(circle(128, 128, 100, stroke=WHITE, sw=10, sop=0.85))
    d.write(OUT + "note_glow.svg")


# ---- the sleepy bird (lose pose) -----------------------------------------------------------
# Same box and feet line as the singing frames, so it swaps in on the branch without a jump:
# eyes shut, face dipped, tuft drooping, a slow breath over three frames and a drifting "z".

ZEE = tint(LILAC, 0.25)


def zee(x, y, s):
    zz = "M%s L%s L%s L%s" % (P(x, y), P(x + s, y), P(x, y + s), P(x + s, y + s))
    return [path(zz, stroke=INK, sw=s * 0.26 + 2 * LW - 2), path(zz, stroke=ZEE, sw=s * 0.26)]


def bird_sleepy(frame):
    d = Doc(256, 256)
    sy, tilt, dip = ((0.97, 4, 4), (1.0, 3, 2), (0.985, 5, 3))[frame]
    sx = 1.0 / sy ** 0.5
    body_t = about(128, FEET_Y, sx * 0.92, sy * 0.92, a=tilt)
    d.add(group(feet(0), about(128, FEET_Y, 0.92)))
    body = mix(BODY, LILAC, 0.12)
    parts = []
    tail = [sp(rounded_polygon([(170, 176), (232, 128), (240, 150), (186, 200)], 10)),
            sp(rounded_polygon([(176, 186), (238, 162), (236, 184), (186, 206)], 10))]
    parts += union(tail, WING, LW)
    # the tuft flops over to one side
    parts += union([se(114, 70, 10, 22, -62), se(130, 64, 9, 20, -38)], TUFT, LW)
    parts += union([se(128, 144, 86, 80)], body, LW)
    parts.append(ellipse(128, 176, 56, 44, fill=CREAM))
    parts.append(highlight(88, 98, 26, 15, rot=-35, op=0.5))
    # wings hugged in close, a little shrug at the shoulders
    wings = [wing(-1, 0.12), wing(1, 0.12)]
    parts += union(wings, WING, LW)
    parts.append(highlight(60, 158, 6, 16, rot=10, op=0.35))
    ey = 126 + dip
    parts += closed_eye(98, ey, 30, LW + 1) + closed_eye(158, ey, 30, LW + 1)
    parts += [cheek(74, 150 + dip, 14, op=0.5), cheek(182, 150 + dip, 14, op=0.5)]
    by = 142 + dip
    parts.append(path("M%s Q%s %s Q%s %s Z" % (P(112, by), P(128, by - 14), P(144, by), P(128, by + 13), P(112, by)),
                      fill=BEAK, stroke=INK, sw=LW))
    d.add(group(parts, body_t))
    zs = (((196, 58, 20),), ((198, 48, 24), (222, 22, 14)), ((202, 40, 26), (226, 12, 16)))[frame]
    for x, y, s in zs:
        d.add(zee(x, y, s))
    d.write(OUT + "bird_sleepy_0_%d.svg" % frame)


# ---- note buttons --------------------------------------------------------------------------
# Five buttons that differ in shape and colour: coral flower, yellow star, blue drop, lilac heart,
# green leaf. The lit version has the same shape, brighter, with a glow and a note mark, so it can
# fade in over the plain one.

COLOURS = [CORAL, SUN, WATER, LILAC, GRASS]


def note_shape(i, colour, d, lit):
    out = []
    top = tint(colour, 0.35 if lit else 0.15)
    bot = colour if lit else shade(colour, 0.08)
    fill = d.lin([(0, top), (100, bot)])
    if i == 0:
        petals = []
        for k in range(5):
            a = math.radians(k * 72 - 90)
            petals.append(sc(128 + math.cos(a) * 54, 132 + math.sin(a) * 54, 46))
        out += union(petals, None, LW, fills=[fill] * 5)
        out.append(highlight(104, 62, 18, 10, rot=-20, op=0.5))
        out += outlined(sc(128, 132, 36), tint(SUN, 0.3) if lit else SUN, LW)
        out.append(circle(118, 122, 10, fill=WHITE, op=0.55))
    elif i == 1:
        out.append(path(star(128, 138, 5, 116, 56, 24, 10), fill=fill, stroke=INK, sw=LW))
        out.append(path(star(128, 142, 5, 70, 34, 14, 6), fill=tint(colour, 0.5 if lit else 0.3), op=0.8))
        out.append(highlight(100, 86, 16, 9, rot=-40, op=0.55))
    elif i == 2:
        drop = "M128 22 C150 62 206 106 206 158 A78 78 0 0 1 50 158 C50 106 106 62 128 22 Z"
        out.append(path(drop, fill=fill, stroke=INK, sw=LW))
        out.append(path("M90 150 Q92 116 116 92", stroke=WHITE, sw=14, sop=0.55))
        out.append(circle(164, 190, 12, fill=WHITE, op=0.35))
    elif i == 3:
        out.append(path(heart(128, 136, 212, 190), fill=fill, stroke=INK, sw=LW))
        out.append(highlight(80, 90, 24, 15, rot=-35, op=0.55))
        out.append(circle(112, 72, 7, fill=WHITE, op=0.7))
    else:
        leaf = smooth([(52, 208), (40, 130), (86, 66), (204, 44), (192, 150), (140, 200)], tension=1.0)
        out.append(path("M62 198 L34 226", stroke=INK, sw=LW + 12))
        out.append(path("M62 198 L34 226", stroke=shade(colour, 0.25), sw=12))
        out.append(path(leaf, fill=fill, stroke=INK, sw=LW))
        out.append(path("M66 190 Q120 130 186 62", stroke=shade(colour, 0.3), sw=7))
        for t, ln in ((0.3, 34), (0.55, 34), (0.78, 26)):
            x, y = 66 + (186 - 66) * t, 190 + (62 - 190) * t
            out.append(path("M%s L%s" % (P(x, y), P(x - ln * 0.9, y - ln * 0.55)), stroke=shade(colour, 0.3), sw=6))
            out.append(path("M%s L%s" % (P(x, y), P(x + ln * 0.45, y + ln * 0.85)), stroke=shade(colour, 0.3), sw=6))
        out.append(highlight(88, 104, 12, 26, rot=30, op=0.45))
    return out


def note(i, lit):
    d = Doc(256, 256)
    colour = COLOURS[i]
    if lit:
        glow = tint(colour, 0.45)
        d.add(circle(128, 132, 126, fill=d.rad([(0, glow, 0.95), (62, glow, 0.85), (100, glow, 0)])))
        d.add(circle(128, 132, 118, stroke=WHITE, sw=8, sop=0.7))
    d.add(note_shape(i, tint(colour, 0.12) if lit else colour, d, lit))
    if lit:
        d.add(music_note(206, 60, 26, fill=WHITE, stroke=INK, sw=5))
    d.write(OUT + ("note_%d_lit.svg" % i if lit else "note_%d.svg" % i))


# ---- the phase banner ---------------------------------------------------------------------
# A long soft stadium across the top; the game writes what the bird is doing on it.

def state_banner():
    d = Doc(1200, 150)
    d.add(rect(8, 12, 1184, 132, 66, fill=INK, op="0.12"))  # finer than one place
    d.add(rect(6, 6, 1188, 128, 64, fill=d.lin([(0, "#FFFBF2"), (100, "#FFF0D6")]), stroke=INK, sw=6,
                 cap=None, join=None))
    d.add(rect(150, 22, 620, 12, 6, fill=WHITE, op=0.8))
    d.write(OUT + "state_banner.svg")


if __name__ == "__main__":
    state_banner()
    background()
    for seq in (0, 1):
        for f in range(3):
            bird(f, seq)
    for f in range(3):
        bird_sleepy(f)
        bird_point(f)
    note_glow()
    for i in range(5):
        note(i, False)
        note(i, True)
    print("perch (branch top under the bird):", perch())
