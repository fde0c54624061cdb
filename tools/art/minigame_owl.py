"""Owl balance: the dusk forest with its branch, the wobbly young owl, its legs, the win and lose
owls, the two push buttons and the help card's left/right gesture.

The body sprite is the owl without legs, so the game can tip it about one foot while the legs
stay upright. Fixed points, in sprite units:
  body (256 box): bottom centre BODY_BASE, hips HIPS; the same in every frame.
  leg  (64x96):   hip LEG_HIP at the top, sole along LEG_SOLE.
  background:     branch top at BRANCH_TOP from BRANCH_X0 to BRANCH_X1, the owl's feet at x 960.

Run: python3 tools/art/minigame_owl.py   (writes assets/sprites/owl/ and the gesture frames)
"""
from artkit import *
from minigame_ui import hand, moved, TIP   # main of minigame_ui only runs as a script

OUT = "assets/sprites/owl/"
GESTURE_OUT = "assets/sprites/minigame/"
LW = 6

BODY_BASE = (128, 236)
HIPS = ((104, 232), (152, 232))
LEG_HIP = (32, 8)
LEG_SOLE = 88
BRANCH_TOP = 760
BRANCH_X0, BRANCH_X1 = 470, 1400

FEATHER = "#B3855A"
FEATHER_DARK = mix(FEATHER, "#6B4A3A", 0.35)
DISC = mix(FEATHER, CREAM, 0.62)
BELLY = CREAM
BELLY_MARK = mix(SAND, WOOD, 0.45)
IRIS = mix(SUN, ORANGE, 0.25)
BEAK = ORANGE
LEG = mix(SUN, ORANGE, 0.5)
BLUSH = "#F59A8E"


# ---- the owl -------------------------------------------------------------------------------
# Drawn facing the viewer in a 256 box, the body a round egg whose bottom sits on BODY_BASE.

BODY_C = (128, 140)
BODY_R = 96


def body_outline():
    cx, cy = BODY_C
    return smooth(egg_points(cx, cy, BODY_R, BODY_R, 0.05, 36))


def tufts():
    left = rounded_polygon([(58, 84), (50, 20), (106, 58)], [10, 8, 10])
    right = rounded_polygon([(198, 84), (206, 20), (150, 58)], [10, 8, 10])
    return [sp(left), sp(right)]


def wing_shape(side, lift):
    """A folded wing hugging the side; lift turns it up about the shoulder (0 folded, 1 high)."""
    sx, sy = 128 + side * (76 + 8 * lift), 128 + 16 * lift
    tag, geom = se(sx + side * 4, sy + 38, 22, 46, side * 14)
    a = -side * lift * 140
    geom = dict(geom, transform=rotate(a, sx, sy) + " " + geom["transform"])
    return (tag, geom)


def wing_marks(side, lift):
    sx, sy = 128 + side * (76 + 8 * lift), 128 + 16 * lift
    out = []
    for dy, w in ((52, 13), (68, 10)):
        x, y = sx + side * 4 - side * dy * 0.22, sy + dy
        out.append(path("M%s Q%s %s" % (P(x - w, y - 4), P(x, y + 8), P(x + w, y - 4)),
                        stroke=shade(FEATHER_DARK, 0.25), sw=4))
    out.append(highlight(sx - side * 2, sy + 24, 5, 16, rot=side * 14, op=0.3))
    return group(out, rotate(-side * lift * 140, sx, sy))


def eyelid(cx, cy, r, shut):
    """Upper lid over a round eye, closed by the fraction `shut` (0 open .. 1 closed)."""
    out = []
    if shut <= 0:
        return out
    ly = cy - r + 2 * r * shut
    if shut >= 1:
        out.append(circle(cx, cy, r, fill=DISC))
        out.append(path("M%s Q%s %s" % (P(cx - r * 0.8, cy + r * 0.1), P(cx, cy + r * 0.75),
                                        P(cx + r * 0.8, cy + r * 0.1)), stroke=INK, sw=LW))
        return out
    hw = math.sqrt(max(0.0, r * r - (ly - cy) ** 2))
    large = 1 if ly > cy else 0
    sag = r * 0.18
    d = "M%s A%s %s 0 %d 1 %s Q%s %s Z" % (P(cx - hw, ly), num(r), num(r), large, P(cx + hw, ly),
                                            P(cx, ly + sag * 2), P(cx - hw, ly))
    out.append(path(d, fill=DISC))
    out.append(path("M%s Q%s %s" % (P(cx - hw, ly), P(cx, ly + sag * 2), P(cx + hw, ly)), stroke=INK, sw=LW - 1))
    return out


def owl_eye(cx, cy, r, shut=0.16, look=(0, 0)):
    out = [circle(cx, cy, r, fill=IRIS)]
    out.append(circle(cx, cy, r * 0.78, fill=tint(IRIS, 0.25)))
    px, py = cx + look[0], cy + 4 + look[1]
    out.append(circle(px, py, r * 0.58, fill=INK))
    out.append(circle(px + r * 0.24, py - r * 0.2, r * 0.22, fill=WHITE))
    out.append(circle(px - r * 0.22, py + r * 0.26, r * 0.1, fill=WHITE))
    out += eyelid(cx, cy, r, shut)
    out.append(circle(cx, cy, r, stroke=INK, sw=LW - 1))
    return out


def spiral_eye(cx, cy, r, turn):
    out = [circle(cx, cy, r, fill=WHITE, stroke=INK, sw=LW - 1)]
    pts = []
    n = 26
    for i in range(n + 1):
        t = i / n
        a = math.radians(turn + t * 630)
        rr = r * 0.72 * (1 - t)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    out.append(path(smooth(pts, closed=False), stroke=INK, sw=5))
    return out


def happy_eye(cx, cy, r):
    out = [circle(cx, cy, r, fill=DISC)]
    out += closed_eye(cx, cy + 4, r * 1.3, LW + 1, happy=True)
    return out


EYES = ((96, 120), (160, 120))
EYE_R = 30


def beak(open_=0.0):
    out = []
    if open_ > 0:
        low = 154 + open_ * 16
        out.append(path("M114 146 Q128 %s 142 146 Z" % num(low + 6), fill=mix(BERRY, INK, 0.3), stroke=INK,
                        sw=LW - 1))
        out.append(path("M118 150 Q128 %s 138 150 Q128 %s 118 150 Z" % (num(low - 2), num(low + 4)), fill=BEAK,
                        stroke=INK, sw=LW - 1))
        out.append(path("M112 138 Q128 128 144 138 Q136 150 128 152 Q120 150 112 138 Z", fill=BEAK, stroke=INK,
                        sw=LW - 1))
    else:
        out.append(path("M113 138 Q128 128 143 138 Q136 156 128 162 Q120 156 113 138 Z", fill=BEAK, stroke=INK,
                        sw=LW - 1))
    out.append(ellipse(122, 137, 5, 3, rot=-15, fill=WHITE, op=0.55))
    return out


def belly(d):
    out = [ellipse(128, 190, 60, 42, fill=d.lin([(0, WHITE), (100, BELLY)]))]
    for y, xs in ((172, (108, 128, 148)), (192, (98, 118, 138, 158)), (212, (108, 128, 148))):
        for x in xs:
            out.append(path("M%s Q%s %s" % (P(x - 8, y), P(x, y + 9), P(x + 8, y)), stroke=BELLY_MARK, sw=4))
    return out


def owl_body(d, face="open", shut=0.16, lift=0.0, beak_open=0.0, turn=0):
    """The legless owl in body coordinates. face: open, happy or dizzy; lift raises the wings."""
    out = []
    out += union(tufts() + [sp(body_outline())], FEATHER, LW)
    out.append(path(body_outline(), fill=d.rad([(0, tint(FEATHER, 0.18)), (75, FEATHER), (100, shade(FEATHER, 0.08))],
                                               40, 32, 70)))
    out.append(path(tufts()[0][1]["d"], fill=tint(FEATHER, 0.06)))
    out.append(path(tufts()[1][1]["d"], fill=tint(FEATHER, 0.06)))
    out.append(path("M68 72 Q70 44 64 34", stroke=tint(FEATHER, 0.3), sw=5))
    out.append(path("M188 72 Q186 44 192 34", stroke=tint(FEATHER, 0.3), sw=5))
    out.append(highlight(82, 72, 22, 10, rot=-32, op=0.35))
    # a little fluff on the crown, the young owl's down
    out.append(path("M118 52 Q122 38 132 40 Q126 46 130 54", stroke=INK, sw=LW + 7))
    out.append(path("M118 52 Q122 38 132 40 Q126 46 130 54", stroke=tint(FEATHER, 0.12), sw=LW - 1))
    out += belly(d)
    # heart-shaped face disc around the eyes
    out.append(path("M128 96 C110 70 56 76 58 124 C60 160 106 162 128 146 C150 162 196 160 198 124 "
                    "C200 76 146 70 128 96 Z", fill=DISC))
    for ex, ey in EYES:
        if face == "happy":
            out += happy_eye(ex, ey, EYE_R)
        elif face == "dizzy":
            out += spiral_eye(ex, ey, EYE_R - 2, turn + (0 if ex < 128 else 180))
        else:
            out += owl_eye(ex, ey, EYE_R, shut)
    out += [cheek(70, 152, 13, colour=BLUSH, op=0.6), cheek(186, 152, 13, colour=BLUSH, op=0.6)]
    out += beak(beak_open)
    # wings stay in front even when raised: cheering arms read better than wings hidden behind
    out += union([wing_shape(-1, lift), wing_shape(1, lift)], FEATHER_DARK, LW)
    out += [wing_marks(-1, lift), wing_marks(1, lift)]
    return out


# ---- leg -----------------------------------------------------------------------------------
# One leg in its 64x96 box: hip LEG_HIP at the top, the toes' undersides on LEG_SOLE.

def foot_shapes():
    """Ankle pad and three toes; their centres sit so the foot, outline included, ends on LEG_SOLE."""
    hx = LEG_HIP[0]
    return [se(hx, 68, 12, 9), se(hx - 15, LEG_SOLE - 13, 8.5, 6.5, -32), se(hx, LEG_SOLE - 13, 8, 7),
            se(hx + 15, LEG_SOLE - 13, 8.5, 6.5, 32)]


def leg_parts():
    hx, hy = LEG_HIP
    ankle = 64
    shin = sp("M%s L%s L%s L%s Z" % (P(hx - 10, 20), P(hx + 10, 20), P(hx + 8, ankle), P(hx - 8, ankle)))
    out = union([shin] + foot_shapes(), LEG, LW)
    out.append(path("M%s L%s" % (P(hx - 4, 34), P(hx - 3, ankle - 6)), stroke=WHITE, sw=4, sop=0.5))
    for x in (hx - 19, hx, hx + 19):
        out.append(ellipse(x, LEG_SOLE - 10, 3, 2, fill=shade(LEG, 0.3)))
    # owls wear feathers down to the shin: a fluffy cuff over the hip
    fluff = mix(DISC, CREAM, 0.35)
    cuff = [se(hx, hy + 10, 16, 13), sc(hx - 10, hy + 20, 7), sc(hx, hy + 23, 7), sc(hx + 10, hy + 20, 7)]
    out += union(cuff, fluff, LW)
    out.append(path("M%s Q%s %s" % (P(hx - 6, hy + 6), P(hx - 1, hy + 12), P(hx + 4, hy + 8)),
                    stroke=shade(fluff, 0.15), sw=3))
    return out


def leg():
    d = Doc(64, 96)
    d.add(leg_parts())
    d.write(OUT + "leg.svg")


def body_frame(f):
    d = Doc(256, 256)
    d.add(owl_body(d, shut=(0.16, 0.55, 1.0)[f]))
    d.write(OUT + "owl_0_%d.svg" % f)


def legs_on_hips():
    """Both legs hung on the hips in body coordinates, the right one mirrored as the game does."""
    out = []
    for i, (hx, hy) in enumerate(HIPS):
        mirror = "scale(-1 1) " if i == 1 else ""
        t = "translate(%s %s) %stranslate(%s %s)" % (num(hx), num(hy), mirror, num(-LEG_HIP[0]), num(-LEG_HIP[1]))
        out.append(group(leg_parts(), t))
    return out


# ---- win and lose owls ---------------------------------------------------------------------

def sparkle_at(x, y, r):
    return path(sparkle_path(x, y, r, 0.26), fill=WHITE, stroke=mix(SUN, ORANGE, 0.45), sw=4)


def happy(f):
    d = Doc(256, 256)
    s = 0.7
    sole = 250
    hop = (0, -6)[f]
    # whole owl: body coordinates scaled about its feet, the soles landing on `sole`
    foot_y = HIPS[0][1] + (LEG_SOLE - LEG_HIP[1])
    t = "translate(0 %s) " % num(hop) + about(128, foot_y, s, dy=sole - foot_y)
    d.add(ellipse(128, sole, 58 - f * 6, 7, fill=INK, op=0.12))
    d.add(group(legs_on_hips() + owl_body(d, face="happy", lift=(1.0, 0.8)[f], beak_open=1.0), t))
    for x, y, r in (((30, 40, 16), (224, 56, 18), (220, 170, 11), (34, 160, 12)),
                    ((40, 40, 12), (214, 26, 14), (226, 182, 13), (28, 176, 15)))[f]:
        d.add(sparkle_at(x, y, r))
    d.write(OUT + "owl_happy_0_%d.svg" % f)


def little_star(x, y, r, a):
    return path(star(x, y, 5, r, r * 0.5, 3, 2, rot=-90 + a), fill=SUN, stroke=INK, sw=4)


def feather(x, y, ln, a, col):
    """A loose little feather, quill at (x, y)."""
    vane = "M0 0 C%s %s %s %s %s 0 C%s %s %s %s 0 0 Z" % (
        num(ln * 0.2), num(-ln * 0.34), num(ln * 0.8), num(-ln * 0.3), num(ln),
        num(ln * 0.8), num(ln * 0.3), num(ln * 0.2), num(ln * 0.34))
    return group([path(vane, fill=col, stroke=INK, sw=4),
              path("M%s L%s" % (P(-ln * 0.12, 0), P(ln * 0.8, 0)), stroke=shade(col, 0.3), sw=3)],
             "translate(%s %s) rotate(%s)" % (num(x), num(y), num(a)))


def dizzy(f):
    d = Doc(256, 256)
    s = 0.8
    seat = 236
    tilt = (-5, 5)[f]
    d.add(ellipse(128, 244, 88, 8, fill=INK, op=0.12))
    # sat down: the body rests low, the feet stick out in front
    body = owl_body(d, face="dizzy", lift=0.0, turn=(0, 90)[f])
    d.add(group(body, about(128, BODY_BASE[1], s * 1.04, s * 0.96, a=tilt, dy=seat - BODY_BASE[1])))
    for side in (-1, 1):
        fx = 128 + side * 40
        t = "translate(%s 248) %s scale(0.8) translate(%s %s)" % (
            num(fx), "scale(-1 1)" if side > 0 else "", num(-LEG_HIP[0]), num(-LEG_SOLE))
        d.add(group(union(foot_shapes(), LEG, LW), t))
    # stars circling the head on a faint ring
    cx, cy, rx, ry = 128 + tilt * 2, 58, 74, 20
    d.add(ellipse(cx, cy, rx, ry, stroke=tint(LILAC, 0.2), sw=4, sop=0.8))
    for k in range(3):
        a = math.radians((0, 40)[f] + k * 120)
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        d.add(little_star(x, y, 13 + 3 * math.sin(a), (0, 20)[f] + k * 30))
    d.add(feather((206, 196)[f], (110, 132)[f], 30, (-30, 20)[f], tint(FEATHER, 0.2)))
    d.write(OUT + "owl_dizzy_0_%d.svg" % f)


# ---- push buttons --------------------------------------------------------------------------
# Each button shows a push towards the owl: its arrow points inwards, from the button's side
# across to the owl, with push lines behind it. A child who wants the owl to go right presses the
# arrow pointing right, which is the button on the side the owl leans to. Left is water blue,
# right coral, and the arrows point opposite ways, so the pair never relies on colour alone.

BUTTON_COLOUR = {-1: WATER, 1: CORAL}


def arrow_points(cx, cy, heading, s):
    """Bold arrow pointing left (heading -1) or right (heading 1) about (cx, cy), s = half length."""
    pts = [(-1.0, 0.0), (-0.05, -0.78), (-0.05, -0.3), (0.62, -0.3), (0.62, 0.3), (-0.05, 0.3), (-0.05, 0.78)]
    return [(cx - heading * x * s, cy + y * s) for x, y in pts]


def push_button(d, cx, cy, r, side, pressed, lw=LW):
    out, fy, _ = push_button_face(d, cx, cy, r, BUTTON_COLOUR[side], pressed, lw)
    heading = -side
    s = r * 0.5
    ax, ay = cx + heading * r * 0.14, fy - r * 0.02
    # push lines trail behind the arrow's tail: it is moving, towards the owl
    tail = ax - heading * s * 0.62
    for dy, ln in ((-0.42, 0.34), (0.0, 0.46), (0.42, 0.34)):
        x0 = tail - heading * s * 0.16
        seg = "M%s L%s" % (P(x0, ay + dy * s), P(x0 - heading * ln * s, ay + dy * s))
        out.append(path(seg, stroke=INK, sw=lw * 2.4))
        out.append(path(seg, stroke=WHITE, sw=lw * 1.0))
    out.append(push_button_arrow(arrow_points(ax, ay, heading, s), s, lw))
    return out


def button(side, pressed):
    d = Doc(256, 256)
    d.add(push_button(d, 128, 118, 110, side, pressed))
    name = "button_%s%s.svg" % ("left" if side < 0 else "right", "_pressed" if pressed else "")
    d.write(OUT + name)


# ---- help gesture --------------------------------------------------------------------------

def leaning_owl(lean):
    """The whole owl, legs and all, in body coordinates; `lean` degrees about its feet (+ = right)."""
    foot_y = HIPS[0][1] + (LEG_SOLE - LEG_HIP[1])
    return foot_y, lambda d: group(legs_on_hips() + owl_body(d), rotate(lean, 128, foot_y))


def gesture_leftright():
    """The owl leaning to one side and the hand pressing the button on that side, which pushes
    it back; then the same to the other side. The owl's head leans out over that button."""
    r = 42
    centres = {-1: (46, 146), 1: (210, 146)}
    feet = (128, 150)
    for f, side in enumerate((-1, 1)):
        d = Doc(256, 256)
        foot_y, owl = leaning_owl(side * 20)
        branch = "M70 %s L186 %s" % (num(feet[1] + 3), num(feet[1] + 3))
        d.add(path(branch, stroke=INK, sw=20), path(branch, stroke=WOOD, sw=10))
        d.add(group(owl(d), about(128, foot_y, 0.44, dx=feet[0] - 128, dy=feet[1] - foot_y)))
        for s_ in (-1, 1):
            d.add(push_button(d, centres[s_][0], centres[s_][1], r, s_, s_ == side, lw=5))
        bx, by = centres[side]
        # fingertip low on the pressed button, below its arrow so the arrow stays visible
        target = (bx + side * 4, by + r * 0.5)
        pivot = (150, 240)
        sc_ = 0.5
        a = side * 16
        tx, ty = moved(TIP, *pivot, s=sc_, a=a)
        d.add(hand(about(*pivot, sx=sc_, a=a, dx=target[0] - tx, dy=target[1] - ty)))
        d.write(GESTURE_OUT + "gesture_leftright_0_%d.svg" % f)


# ---- background ----------------------------------------------------------------------------

def fir(cx, base, w, h, col, line_col=None):
    """A soft fir silhouette: three rounded tiers on a short trunk."""
    out = [rect(cx - w * 0.06, base - h * 0.3, w * 0.12, h * 0.3 + 400, w * 0.05, fill=shade(col, 0.1))]
    for k in range(3):
        y0 = base - h * (0.22 + k * 0.25)
        ww = w * (0.5 - k * 0.12)
        out.append(path(rounded_polygon([(cx - ww, y0), (cx, y0 - h * 0.42), (cx + ww, y0)], [w * 0.1, w * 0.14, w * 0.1]),
                        fill=col, stroke=line_col, sw=6 if line_col else None))
    return out


def round_tree(cx, base, w, h, col, line_col=None):
    """A leafy tree whose crown is a cluster of bumps, outlined once as a whole."""
    out = [rect(cx - w * 0.08, base - h * 0.5, w * 0.16, h * 0.5 + 400, w * 0.06, fill=shade(col, 0.1))]
    r = w * 0.26
    bumps = [sc(cx - w * 0.26, base - h * 0.5, r), sc(cx + w * 0.26, base - h * 0.52, r),
             sc(cx - w * 0.12, base - h + r * 1.1, r * 1.05), sc(cx + w * 0.16, base - h + r * 1.25, r),
             sc(cx, base - h * 0.6, r * 1.1)]
    if line_col:
        out += union(bumps, col, 3, ink=line_col)
    else:
        out += [draw(b_, fill=col) for b_ in bumps]
    return out


def branch_path():
    """Top edge level at BRANCH_TOP, rising to the right into a tree out of the picture."""
    x0, x1, top, bot = BRANCH_X0, BRANCH_X1, BRANCH_TOP, BRANCH_TOP + 96
    return ("M%s L%s C%s %s %s L%s C%s %s %s L%s C%s %s %s Z" % (
        P(x0, top), P(x1, top), P(x1 + 170, top), P(x1 + 330, 650), P(1960, 520),
        P(1960, 680), P(1760, 760), P(x1 + 180, bot), P(x1, bot),
        P(x0, bot), P(x0 - 34, bot), P(x0 - 34, top), P(x0, top)))


def background():
    d = Doc(1920, 1080)
    sky = d.lin([(0, mix(LILAC, "#7F8FD8", 0.45)), (40, mix(LILAC, "#E6E2F6", 0.45)), (70, "#E9DCEC"),
                 (100, "#EEE4EE")])
    d.add(rect(0, 0, 1920, 1080, fill=sky))
    # the moon with a soft halo, a little to the right of the owl
    moon = "#FBF3DA"
    d.add(circle(1180, 330, 310, fill=d.rad([(0, moon, 0.6), (55, moon, 0.3), (100, moon, 0)])))
    d.add(circle(1180, 330, 170, fill=d.rad([(0, WHITE), (80, moon), (100, mix(moon, SUN, 0.15))], 40, 38, 70)))
    for x, y, r in ((1120, 280, 28), (1238, 370, 20), (1210, 250, 12), (1130, 400, 14)):
        d.add(circle(x, y, r, fill=mix(moon, LILAC, 0.12)))
    for x, y, r in ((180, 120, 16), (420, 70, 11), (660, 180, 13), (820, 60, 9), (1560, 90, 14), (1760, 200, 10),
                    (1480, 230, 8), (300, 300, 9), (1860, 60, 8), (900, 250, 7)):
        d.add(path(sparkle_path(x, y, r, 0.3), fill=WHITE, op=0.75))
    # far forest along the horizon, palest
    far = mix(LILAC, "#EEEAF6", 0.6)
    for i, x in enumerate(range(-40, 2000, 104)):
        h = 200 + (i * 53) % 90
        base = 720 - (i * 37) % 40
        d.add(fir(x, base, 112 + (i * 17) % 30, h, far))
    d.add(rect(-10, 700, 1940, 400, fill=far))
    # nearer trees, a little deeper in tone, framing both sides; they stand below the branch
    mid = mix(LILAC, "#DEDAF0", 0.42)
    mid_line = shade(mid, 0.07)
    d.add(round_tree(150, 940, 420, 640, mid, mid_line))
    d.add(fir(430, 900, 250, 500, mid, mid_line))
    d.add(round_tree(760, 930, 300, 380, mid, mid_line))
    d.add(round_tree(1330, 940, 280, 360, mid, mid_line))
    d.add(fir(1560, 910, 260, 520, mid, mid_line))
    d.add(round_tree(1800, 950, 440, 660, mid, mid_line))
    # mist over the forest floor keeps the lower corners calm for the big buttons
    mist = mix("#EDE3F0", LILAC, 0.12)
    d.add(path(smooth([(-100, 880), (300, 850), (800, 875), (1300, 845), (1700, 870), (2020, 850), (2020, 1100),
                       (-100, 1100)], tension=0.8), fill=d.lin([(0, mist, 0.55), (100, mist, 0.9)])))
    d.add(path(smooth([(-100, 980), (500, 960), (1100, 985), (1600, 955), (2020, 975), (2020, 1100), (-100, 1100)],
                      tension=0.8), fill=tint(mist, 0.3), op=0.4))
    # fireflies
    glow = tint(SUN, 0.45)
    for x, y in ((560, 560), (250, 640), (1460, 600), (1660, 440), (800, 440), (1760, 700), (680, 680)):
        d.add(circle(x, y, 26, fill=d.rad([(0, glow, 0.9), (100, glow, 0)])))
        d.add(circle(x, y, 6, fill=tint(SUN, 0.6)))
    # the branch the owl stands on
    wood = mix(WOOD, "#E4D6CC", 0.12)
    wood_line = shade(wood, 0.38)
    d.add(path(branch_path(), fill=d.lin([(0, tint(wood, 0.14)), (30, wood), (100, shade(wood, 0.24))]),
               stroke=wood_line, sw=8))
    d.add(path("M%s L%s C%s %s %s" % (P(BRANCH_X0 + 10, BRANCH_TOP + 14), P(BRANCH_X1, BRANCH_TOP + 14),
                                      P(BRANCH_X1 + 160, BRANCH_TOP + 14), P(BRANCH_X1 + 300, 680), P(1940, 560)),
               stroke=tint(wood, 0.32), sw=8))
    for x0, x1, y in ((560, 760, 812), (820, 1100, 832), (1180, 1380, 806), (640, 900, 842), (1440, 1620, 790),
                      (1660, 1860, 700)):
        d.add(path("M%s Q%s %s" % (P(x0, y), P((x0 + x1) / 2, y + 8), P(x1, y)), stroke=shade(wood, 0.2), sw=6))
    d.add(ellipse(1240, 826, 26, 14, fill=shade(wood, 0.3)))
    d.add(ellipse(1240, 822, 14, 6, fill=shade(wood, 0.45)))
    # the cut end on the left shows its rings
    d.add(ellipse(BRANCH_X0 - 6, BRANCH_TOP + 48, 30, 48, fill=tint(SAND, 0.15), stroke=wood_line, sw=7))
    d.add(ellipse(BRANCH_X0 - 6, BRANCH_TOP + 48, 17, 30, stroke=mix(SAND, WOOD, 0.5), sw=5))
    d.add(ellipse(BRANCH_X0 - 6, BRANCH_TOP + 48, 6, 11, fill=mix(SAND, WOOD, 0.5)))
    # two sprigs of leaves, well clear of the owl
    leaf = mix(LEAF, "#D9DCE6", 0.4)
    for x, a0 in ((640, -120), (1300, -60)):
        stem = "M%s Q%s %s" % (P(x, BRANCH_TOP + 4), P(x + (a0 + 90) * 0.4, BRANCH_TOP - 40),
                               P(x + (a0 + 90) * 1.1, BRANCH_TOP - 70))
        d.add(path(stem, stroke=wood_line, sw=14), path(stem, stroke=wood, sw=6))
        tip = (x + (a0 + 90) * 1.1, BRANCH_TOP - 70)
        for da, sz in ((-40, 1.0), (30, 0.9), (-5, 1.1)):
            lf = "M0 0 C14 -18 50 -20 70 0 C50 20 14 18 0 0 Z"
            d.add(group([path(lf, fill=leaf, stroke=shade(leaf, 0.25), sw=5),
                     path("M6 0 L52 0", stroke=shade(leaf, 0.15), sw=4)],
                    "translate(%s %s) rotate(%s) scale(%s)" % (num(tip[0]), num(tip[1]), num(a0 + da), sz)))
    d.write(OUT + "background.svg")


if __name__ == "__main__":
    background()
    for f in range(3):
        body_frame(f)
    leg()
    for f in range(2):
        happy(f)
        dizzy(f)
    for side in (-1, 1):
        button(side, False)
        button(side, True)
    gesture_leftright()
