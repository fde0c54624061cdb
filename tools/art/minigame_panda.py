"""Pandas: the bamboo enclosure, two panda looks, the stump they stand on and the choice glow.

The two looks differ in shape, not only colour: look 0 wears a flower on its ear, has drooping
eye patches and eyelashes; look 1 wears a leaf sprout, has round patches and cheeks and hugs a
bamboo sprig.

Run: python3 tools/art/minigame_panda.py   (writes assets/sprites/panda/)
"""
from artkit import *

OUT = "assets/sprites/panda/"
LW = 6
BLACK = "#3A3C50"
FUR = WHITE
PINK = "#F7A9C0"
BAMBOO = mix(GRASS, LEAF, 0.35)


# ---- background ----------------------------------------------------------------------------

def stalk(x, y0, y1, w, col, line_col, seg=150, leaves=(), sw=6):
    out = [rect(x - w / 2, y0, w, y1 - y0, w / 2, fill=col, stroke=line_col, sw=sw)]
    out.append(rect(x - w / 2 + w * 0.18, y0 + 10, w * 0.16, y1 - y0 - 20, w * 0.08, fill=WHITE, op=0.22))
    y = y1 - seg
    while y > y0 + 40:
        out.append(path("M%s Q%s %s" % (P(x - w / 2 - 2, y), P(x, y + 8), P(x + w / 2 + 2, y)),
                        stroke=line_col, sw=sw))
        y -= seg
    for (ly, side, ln, a) in leaves:
        lf = "M0 0 C%s %s %s %s %s 0 C%s %s %s %s 0 0 Z" % (
            num(ln * 0.25), num(-ln * 0.16), num(ln * 0.7), num(-ln * 0.14), num(ln),
            num(ln * 0.7), num(ln * 0.12), num(ln * 0.25), num(ln * 0.14))
        out.append(group([path(lf, fill=mix(col, LEAF, 0.4), stroke=line_col, sw=sw - 1)],
                     "translate(%s %s) rotate(%s)" % (num(x + side * w / 2), num(ly), num(a if side > 0 else 180 - a))))
    return out


def background():
    d = Doc(1920, 1080)
    d.add(rect(0, 0, 1920, 1080, fill=d.lin([(0, mix(SKY, WHITE, 0.45)), (100, mix(SKY, "#F4F8E8", 0.85))])))
    # a soft grove far away: a leafy band, then pale stalks in loose clusters
    grove = mix(GRASS, "#EDF3E4", 0.62)
    tops = [(-100, 420)]
    for i, x in enumerate(range(0, 2000, 160)):
        tops.append((x + 80, 330 + (i * 71) % 90))
        tops.append((x + 160, 390 + (i * 43) % 60))
    d.add(path(smooth(tops + [(2020, 420), (2020, 760), (-100, 760)], tension=0.9), fill=grove))
    far, far_line = mix(GRASS, "#EDF3E4", 0.5), mix(GRASS, "#EDF3E4", 0.35)
    for i, x in enumerate((300, 350, 560, 700, 745, 930, 1120, 1170, 1330, 1500, 1545)):
        top = 120 + (i * 67) % 170
        lv = ((top + 90, 1 if i % 2 else -1, 80, -30),)
        d.add(stalk(x, top, 760, 26 + (i * 7) % 8, far, far_line, 130, lv, sw=5))
    # wooden fence of the enclosure
    wood, wood_line = mix(WOOD, "#EFE6D8", 0.45), mix(WOOD, "#EFE6D8", 0.2)
    d.add(rect(-20, 640, 1960, 26, 10, fill=wood, stroke=wood_line, sw=5))
    d.add(rect(-20, 700, 1960, 26, 10, fill=wood, stroke=wood_line, sw=5))
    for x in range(40, 1920, 170):
        d.add(rect(x, 600, 40, 170, 14, fill=tint(wood, 0.1), stroke=wood_line, sw=5))
    # the grass floor
    ground = mix(GRASS, "#EFF3E2", 0.35)
    d.add(path(smooth([(-100, 780), (400, 750), (960, 770), (1500, 745), (2020, 770), (2020, 1100),
                       (-100, 1100)], tension=0.8), fill=ground, stroke=shade(ground, 0.12), sw=6))
    d.add(ellipse(960, 930, 620, 110, fill=mix(SAND, "#F4F1E2", 0.45), op=0.8))
    for x, y, s in ((230, 960, 1.0), (1700, 940, 1.2), (1460, 1010, 0.7), (520, 1030, 0.8)):
        stone = mix("#B8BFC9", "#EFF3E2", 0.3)
        d.add(ellipse(x, y, 60 * s, 34 * s, fill=stone, stroke=shade(stone, 0.18), sw=5))
        d.add(ellipse(x - 16 * s, y - 12 * s, 24 * s, 9 * s, fill=WHITE, op=0.35))
    for x, y in ((120, 860), (380, 820), (760, 1000), (1180, 1030), (1580, 840), (1850, 1000)):
        tuft = shade(ground, 0.12)
        d.add(path("M%s Q%s %s M%s Q%s %s M%s Q%s %s" % (
            P(x - 20, y), P(x - 24, y - 30), P(x - 34, y - 40), P(x, y), P(x, y - 36), P(x + 4, y - 50),
            P(x + 20, y), P(x + 26, y - 28), P(x + 38, y - 38)), stroke=tuft, sw=6))
    # big bamboo framing both sides
    near, near_line = mix(BAMBOO, "#E4EDDA", 0.35), mix(BAMBOO, "#E4EDDA", 0.05)
    for x, w, top, lv in ((70, 64, -40, ((300, 1, 150, -30), (560, -1, 130, -25))),
                          (190, 50, 120, ((430, 1, 130, -35),)),
                          (1760, 56, 60, ((380, -1, 140, -30), (620, 1, 120, -25))),
                          (1870, 66, -40, ((250, -1, 150, -35),))):
        d.add(stalk(x, top, 1120, w, near, near_line, 170, lv))
    d.write(OUT + "background.svg")


# ---- the pandas ----------------------------------------------------------------------------

def leaf_path(ln, wd):
    return "M0 0 C%s %s %s %s %s 0 C%s %s %s %s 0 0 Z" % (
        num(ln * 0.25), num(-wd), num(ln * 0.75), num(-wd), num(ln), num(ln * 0.75), num(wd),
        num(ln * 0.25), num(wd))


def flower(cx, cy, r, col):
    petals = []
    for k in range(5):
        a = math.radians(k * 72 - 90)
        petals.append(sc(cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.62, r * 0.5))
    out = union(petals, col, LW)
    out.append(circle(cx, cy, r * 0.34, fill=SUN, stroke=INK, sw=LW - 1))
    out.append(circle(cx - r * 0.3, cy - r * 0.55, r * 0.14, fill=WHITE, op=0.6))
    return out


def bamboo_sprig(frame):
    a = 64 if frame != 2 else 58
    stick = [sr(-8, -80, 16, 160, 8)]
    out = union(stick, BAMBOO, LW)
    out += [line(-9, -30, 9, -30, stroke=INK, sw=4), line(-9, 24, 9, 24, stroke=INK, sw=4)]
    for ang, ln in ((-40, 44), (-95, 36)):
        out.append(group([path(leaf_path(ln, 9), fill=mix(BAMBOO, LEAF, 0.5), stroke=INK, sw=LW - 1)],
                     "translate(0 -74) rotate(%s)" % ang))
    return group(out, "translate(162 186) rotate(%s)" % a)


BLINK_FRAME = 1  # the panda's frame with its eyes shut


def panda(look, frame):
    d = Doc(256, 256)
    whole = []
    blink = frame == BLINK_FRAME
    chew = frame == 2
    bob = 4 if chew else 0
    # shadow on the ground
    whole.append(ellipse(128, 242, 84, 10, fill=INK, op=0.12))
    body = []
    # feet forward, body, arms
    body += union([se(128, 190, 70, 52)], FUR, LW)
    body += union([se(76, 228, 30, 20, -10)], BLACK, LW)
    body += union([se(180, 228, 30, 20, 10)], BLACK, LW)
    for x in (76, 180):
        body.append(ellipse(x, 230, 14, 10, fill=PINK))
    body += union([se(70, 186, 20, 34, 28), se(186, 186, 20, 34, -28)], BLACK, LW)
    if look == 1:
        body.append(bamboo_sprig(frame))
        body += union([sc(132, 200, 18), sc(172, 182, 18)], BLACK, LW)   # paws on the sprig
    whole.append(group(body, about(128, 240, 1.02 if chew else 1.0, 0.97 if chew else 1.0)))

    head = []
    # ears behind the head
    head += union([sc(66, 50, 28), sc(190, 50, 28)], BLACK, LW)
    head.append(circle(66, 50, 13, fill=mix(BLACK, PINK, 0.25)))
    head.append(circle(190, 50, 13, fill=mix(BLACK, PINK, 0.25)))
    head += union([se(128, 104, 90, 74)], FUR, LW)
    head.append(highlight(84, 58, 24, 12, rot=-25, op=0.9))
    head.append(ellipse(128, 150, 60, 14, fill=mix(FUR, LILAC, 0.12)))
    eyes = ((92, 106), (164, 106))
    for i, (ex, ey) in enumerate(eyes):
        side = -1 if i == 0 else 1
        if look == 0:
            # drooping patches, tilted outward
            head.append(ellipse(ex + side * 2, ey + 4, 22, 30, rot=-side * 35, fill=BLACK))
        else:
            head.append(circle(ex, ey + 2, 24, fill=BLACK))
        if blink:
            head += [path("M%s Q%s %s" % (P(ex - 11, ey - 2), P(ex, ey + 10), P(ex + 11, ey - 2)),
                          stroke=WHITE, sw=LW)]
        else:
            head.append(circle(ex, ey, 12, fill=WHITE))
            head.append(circle(ex + side * 1, ey + 1, 8.5, fill=INK))
            head.append(circle(ex + 3, ey - 3, 3.6, fill=WHITE))
        if look == 0:
            # three lashes on the outer upper rim
            for k, (ddx, ddy, a) in enumerate(((14, -22, -60), (22, -14, -30), (26, -4, -5))):
                bx, by = ex + side * ddx, ey + ddy
                a_rad = math.radians(a if side > 0 else 180 - a)
                head.append(line(bx, by, bx + math.cos(a_rad) * 11, by + math.sin(a_rad) * 11, stroke=INK, sw=5))
    # nose and mouth
    head.append(path("M118 126 Q128 120 138 126 Q136 136 128 138 Q120 136 118 126 Z", fill=INK))
    head.append(ellipse(124, 125, 4, 2, fill=WHITE, op=0.6))
    if chew:
        head.append(path("M116 144 Q128 138 140 144 Q134 158 128 158 Q122 158 116 144 Z",
                         fill=mix(BERRY, INK, 0.2), stroke=INK, sw=5))
    else:
        head.append(path("M112 142 Q120 152 128 142 Q136 152 144 142", stroke=INK, sw=5))
    if look == 1:
        head += [cheek(66, 138, 16, colour=CORAL, op=0.55), cheek(190, 138, 16, colour=CORAL, op=0.55)]
        head.append(circle(62, 134, 4, fill=WHITE, op=0.6))
        head.append(circle(186, 134, 4, fill=WHITE, op=0.6))
        # leaf sprout on top of the head
        head.append(path("M128 34 Q126 18 132 8", stroke=INK, sw=LW + 8))
        head.append(path("M128 34 Q126 18 132 8", stroke=shade(LEAF, 0.1), sw=6))
        head.append(group([path(leaf_path(52, 17), fill=GRASS, stroke=INK, sw=LW),
                       path("M6 0 L40 0", stroke=shade(GRASS, 0.25), sw=4)], "translate(132 12) rotate(-18)"))
        head.append(group([path(leaf_path(40, 14), fill=mix(GRASS, LEAF, 0.4), stroke=INK, sw=LW),
                       path("M6 0 L30 0", stroke=shade(GRASS, 0.3), sw=4)], "translate(130 14) rotate(200)"))
    else:
        head += [cheek(70, 140, 12, colour=PINK, op=0.7), cheek(186, 140, 12, colour=PINK, op=0.7)]
        head += flower(196, 42, 36, mix(CORAL, BERRY, 0.45))
    whole.append(group(head, "translate(0 %s)" % bob))
    d.add(group(whole, about(128, 244, 0.9)))
    d.write(OUT + "panda%d_0_%d.svg" % (look, frame))


# ---- end pictures --------------------------------------------------------------------------
# The win and lose pictures use look 0 (flower, drooping patches), drawn like the chooser
# pandas so the child sees the same friend cheering or nodding off.

def end_head(mood, frame, black, flower_col):
    """The look-0 head in the chooser's coordinates; mood is 'happy' or 'sleepy'."""
    head = []
    head += union([sc(66, 50, 28), sc(190, 50, 28)], black, LW)
    head.append(circle(66, 50, 13, fill=mix(black, PINK, 0.25)))
    head.append(circle(190, 50, 13, fill=mix(black, PINK, 0.25)))
    head += union([se(128, 104, 90, 74)], FUR, LW)
    head.append(highlight(84, 58, 24, 12, rot=-25, op=0.9))
    head.append(ellipse(128, 150, 60, 14, fill=mix(FUR, LILAC, 0.12)))
    for i, ex in enumerate((92, 164)):
        side = -1 if i == 0 else 1
        ey = 106
        head.append(ellipse(ex + side * 2, ey + 4, 22, 30, rot=-side * 35, fill=black))
        if mood == "happy":
            head.append(path("M%s Q%s %s" % (P(ex - 12, ey + 4), P(ex, ey - 12), P(ex + 12, ey + 4)),
                             stroke=WHITE, sw=LW + 1))
        else:
            head.append(path("M%s Q%s %s" % (P(ex - 12, ey), P(ex, ey + 10), P(ex + 12, ey)), stroke=WHITE, sw=LW))
        for ddx, ddy, a in ((14, -22, -60), (22, -14, -30), (26, -4, -5)):
            if mood == "sleepy" and ddy < -20:
                continue           # lashes sit lower on a shut, sleepy eye
            bx, by = ex + side * ddx, ey + ddy + (6 if mood == "sleepy" else 0)
            a_rad = math.radians(a if side > 0 else 180 - a)
            head.append(line(bx, by, bx + math.cos(a_rad) * 11, by + math.sin(a_rad) * 11, stroke=INK, sw=5))
    head.append(path("M118 126 Q128 120 138 126 Q136 136 128 138 Q120 136 118 126 Z", fill=INK))
    head.append(ellipse(124, 125, 4, 2, fill=WHITE, op=0.6))
    if mood == "happy":
        # a big open grin with a tongue
        head.append(path("M104 142 Q128 150 152 142 Q150 176 128 176 Q106 176 104 142 Z",
                         fill=mix(BERRY, INK, 0.2), stroke=INK, sw=5))
        head.append(path("M114 166 Q128 156 142 166 Q136 175 128 175 Q120 175 114 166 Z", fill=CORAL))
        head.append(path("M108 145 Q128 151 148 145", stroke=WHITE, sw=4, sop=0.7))
    elif frame == 1:
        # a soft round yawn
        head.append(ellipse(128, 156, 11, 14, fill=mix(BERRY, INK, 0.25), stroke=INK, sw=5))
        head.append(ellipse(128, 163, 7, 5, fill=tint(CORAL, 0.2)))
    else:
        head.append(path("M118 146 Q123 151 128 146 Q133 151 138 146", stroke=INK, sw=5))
    head += [cheek(70, 140, 12, colour=PINK, op=0.7), cheek(186, 140, 12, colour=PINK, op=0.7)]
    head += flower(196, 42, 36, flower_col)
    return head


def panda_feet(black):
    out = union([se(76, 228, 30, 20, -10)], black, LW)
    out += union([se(180, 228, 30, 20, 10)], black, LW)
    for x in (76, 180):
        out.append(ellipse(x, 230, 14, 10, fill=PINK))
    return out


def arm_ends(side, reach):
    """Shoulder, elbow bend and paw of an arm out past the head; reach 0 beside the ears, 1 high."""
    return ((128 + side * 58, 172), (128 + side * 112, 140),
            (128 + side * (118 - 6 * reach), 66 - 30 * reach))


def raised_arm(side, reach, black):
    (sx, sy), bend, (px, py) = arm_ends(side, reach)
    arm = "M%s Q%s %s" % (P(sx, sy), P(*bend), P(px, py))
    return [path(arm, stroke=INK, sw=40 + 2 * LW), path(arm, stroke=black, sw=40)]


def raised_paw(side, reach, black):
    """Drawn over the head so a paw is never lost behind the flower."""
    px, py = arm_ends(side, reach)[2]
    out = union([sc(px, py, 24)], black, LW)
    out.append(ellipse(px, py + 4, 11, 9, fill=PINK))
    for k in (-1, 0, 1):
        out.append(circle(px + k * 10, py - 10 + abs(k) * 3, 4.5, fill=PINK))
    return out


def confetti_leaf(x, y, ln, a, col):
    return group([path(leaf_path(ln, ln * 0.3), fill=col, stroke=INK, sw=4),
              path("M%s L%s" % (P(ln * 0.15, 0), P(ln * 0.8, 0)), stroke=shade(col, 0.25), sw=3)],
             "translate(%s %s) rotate(%s)" % (num(x), num(y), num(a)))


def panda_happy(frame):
    """The win picture: the flower panda cheering, arms up, eyes shut with joy."""
    d = Doc(256, 256)
    up = frame == 1
    hop = -8 if up else 0
    d.add(ellipse(128, 246, 70 if up else 80, 9, fill=INK, op=0.1 if up else 0.13))
    whole = []
    whole += raised_arm(-1, 1 if up else 0, BLACK) + raised_arm(1, 1 if up else 0, BLACK)
    whole += union([se(128, 190, 70, 52)], FUR, LW)
    whole.append(ellipse(128, 200, 40, 26, fill=mix(FUR, LILAC, 0.1)))
    whole += panda_feet(BLACK)
    whole.append(group(end_head("happy", frame, BLACK, mix(CORAL, BERRY, 0.45)), "translate(0 %s)" % (-4 if up else 0)))
    whole += raised_paw(-1, 1 if up else 0, BLACK) + raised_paw(1, 1 if up else 0, BLACK)
    d.add(group(whole, about(128, 244, 0.8, dy=hop)))
    stars = ((28, 40, 15, -12), (228, 28, 13, 14), (234, 150, 10, 8)) if up else \
            ((36, 58, 12, -6), (222, 44, 11, 10))
    for x, y, r, rot in stars:
        d.add(group([path(star(x, y, 5, r, r * 0.5, 3, 1.5), fill=SUN, stroke=INK, sw=4)], rotate(rot, x, y)))
    sparks = ((84, 14, 10), (176, 10, 8), (18, 150, 8)) if up else ((190, 14, 9), (20, 150, 7), (70, 20, 7))
    for x, y, r in sparks:
        d.add(path(sparkle_path(x, y, r, 0.28), fill=WHITE, stroke=mix(SUN, ORANGE, 0.45), sw=3))
    leaves = ((18, 196, 22, -30), (238, 186, 20, 200)) if up else ((22, 206, 20, -10), (234, 196, 18, 190))
    for x, y, ln, a in leaves:
        d.add(confetti_leaf(x, y, ln, a, GRASS))
    d.write(OUT + "panda_happy_0_%d.svg" % frame)


def zee(x, y, s, col):
    zz = "M%s L%s L%s L%s" % (P(x, y), P(x + s, y), P(x, y + s), P(x + s, y + s))
    return [path(zz, stroke=INK, sw=s * 0.26 + 2 * LW - 2), path(zz, stroke=col, sw=s * 0.26)]


def panda_sleepy(frame):
    """The lose picture: the panda sat down, paws on its tummy, nodding off; a yawn on frame 1."""
    d = Doc(256, 256)
    black = mix(BLACK, LILAC, 0.18)
    breath = 1.03 if frame == 1 else 1.0
    d.add(ellipse(128, 244, 84, 10, fill=INK, op=0.1))
    whole = []
    body = union([se(128, 190, 70, 52)], FUR, LW)
    body += panda_feet(black)
    # arms folded on the tummy, paws meeting in the middle
    body += union([se(88, 196, 20, 34, -52), se(168, 196, 20, 34, 52)], black, LW)
    body.append(highlight(100, 166, 16, 8, rot=-20, op=0.6))
    whole.append(group(body, about(128, 240, 1.0, breath)))
    tilt = 7 if frame == 0 else 5
    nod = 2 if frame == 0 else -2
    whole.append(group(end_head("sleepy", frame, black, mix(mix(CORAL, BERRY, 0.45), LILAC, 0.35)),
                   about(128, 170, a=tilt, dy=nod)))
    d.add(group(whole, about(128, 244, 0.86)))
    zc = tint(LILAC, 0.25)
    if frame == 0:
        d.add(zee(24, 66, 24, zc), zee(46, 30, 16, zc))
    else:
        d.add(zee(18, 56, 30, zc), zee(44, 16, 20, zc))
    d.write(OUT + "panda_sleepy_0_%d.svg" % frame)


# ---- the lost heart ------------------------------------------------------------------------
# The hearts row shows minigame/heart_full; a wrong pick swaps one for these frames. The heart is
# the same shape and colours, cracked down a zigzag; frame 0 fills the box like the full heart so
# the swap does not jump, then the halves tip apart, shrink and pale a little.

def heart_halves(cx, cy, w, h):
    """The two halves of heart(cx, cy, w, h), split along one shared zigzag from notch to tip."""
    x0, y0 = cx - w / 2, cy - h / 2
    top, tip = (cx, y0 + h * 0.26), (cx, y0 + h)
    n = 5
    zig = [top]
    for i in range(1, n):
        zig.append((cx + (w * 0.07 if i % 2 else -w * 0.07), top[1] + (tip[1] - top[1]) * i / n))
    zig.append(tip)
    left = "M%s C%s %s %s C%s %s %s L%s Z" % (
        P(*top), P(cx - w * 0.06, y0 - h * 0.04), P(x0 - w * 0.02, y0 + h * 0.02), P(x0, y0 + h * 0.32),
        P(x0 + w * 0.02, y0 + h * 0.62), P(cx - w * 0.25, y0 + h * 0.82), P(*tip),
        " L".join(P(*p) for p in zig[::-1][1:]))
    right = "M%s C%s %s %s C%s %s %s L%s Z" % (
        P(*tip), P(cx + w * 0.25, y0 + h * 0.82), P(x0 + w * 0.98, y0 + h * 0.62), P(x0 + w, y0 + h * 0.32),
        P(x0 + w * 1.02, y0 + h * 0.02), P(cx + w * 0.06, y0 - h * 0.04), P(*top),
        " L".join(P(*p) for p in zig[1:]))
    return left, right, zig


def heart_broken(frame):
    d = Doc(128, 128)
    hx, hy, hw, hh = 128, 134, 212, 184          # heart_full's heart, in its 256 units
    left, right, zig = heart_halves(hx, hy, hw, hh)
    gap, turn, shrink, drop, fade = ((0, 0, 1.0, 0, 0.0), (14, 10, 0.9, 6, 0.2), (30, 20, 0.78, 14, 0.4))[frame]
    top = mix(tint(CORAL, 0.15), "#D9D2EE", fade)
    bot = mix(mix(CORAL, BERRY, 0.25), LILAC, fade)
    op = 1.0 - 0.35 * fade / 0.4
    parts = []
    for side, half in ((-1, left), (1, right)):
        fill = d.lin([(0, top), (100, bot)])
        bits = [path(half, fill=fill, stroke=INK, sw=LW, op=op if frame else None, sop=op if frame else None)]
        if side < 0:
            bits.append(highlight(76, 88, 24, 16, rot=-35, op=0.55 * op))
            bits.append(circle(106, 70, 7, fill=WHITE, op=0.7 * op))
        # each half tips outward and drifts aside, and the pair sinks a little
        parts.append(group(bits, about(hx, hy, shrink, a=side * turn, dx=side * gap, dy=drop)))
    if frame == 0:
        # the crack, bold on the whole heart
        parts.append(path("M" + " L".join(P(*p) for p in zig), stroke=INK, sw=LW + 2, join="miter"))
    d.add(group(parts, "scale(0.5)"))
    d.write(OUT + "heart_broken_0_%d.svg" % frame)


# ---- pick marks ----------------------------------------------------------------------------
# Shown over the picked panda for a moment. They differ in shape as well as colour: a spiky sun
# burst with a tick for right, a soft round puff ring with a rounded cross for wrong.

def pick_right():
    d = Doc(256, 256)
    burst = star(128, 128, 14, 124, 102, 6, 4)
    hole = "M%s A74 74 0 1 0 %s A74 74 0 1 0 %s Z" % (P(54, 128), P(202, 128), P(54, 128))
    d.add(el("path", dict(d=burst + " " + hole, fill_rule="evenodd"),
             fill=d.rad([(0, tint(SUN, 0.5)), (70, tint(SUN, 0.3)), (86, SUN), (100, mix(SUN, ORANGE, 0.45))]),
             stroke=INK, sw=LW))
    d.add(path(arc(128, 128, 88, 200, 250), stroke=WHITE, sw=8, sop=0.7))
    # a pale disc under the tick so it reads on black fur as well as white
    d.add(circle(128, 128, 66, fill=WHITE, op=0.55))
    tick = "M84 130 L114 160 L174 92"
    d.add(path(tick, stroke=INK, sw=34 + 2 * LW), path(tick, stroke=LEAF, sw=34))
    d.add(path("M90 128 L113 150", stroke=tint(GRASS, 0.35), sw=9, sop=0.8))
    d.add(path("M126 144 L166 98", stroke=tint(GRASS, 0.35), sw=9, sop=0.8))
    for x, y, r in ((40, 38, 16), (222, 44, 13), (226, 214, 15)):
        d.add(path(sparkle_path(x, y, r, 0.28), fill=WHITE, stroke=mix(SUN, ORANGE, 0.45), sw=4))
    d.write(OUT + "pick_right.svg")


def pick_wrong():
    d = Doc(256, 256)
    puff = mix(LILAC, WHITE, 0.55)
    bumps = [sc(128 + math.cos(math.radians(a)) * 96, 128 + math.sin(math.radians(a)) * 96, 27)
             for a in range(0, 360, 30)]
    d.add(union(bumps, puff, LW))
    for a in (200, 230, 260):
        d.add(circle(128 + math.cos(math.radians(a)) * 100, 128 + math.sin(math.radians(a)) * 100 - 6, 8,
                     fill=WHITE, op=0.7))
    d.add(circle(128, 128, 62, fill=WHITE, op=0.45))
    cross = mix("#8C9DBA", LILAC, 0.2)
    bars = [sr(78, 113, 100, 30, 15, rot=45), sr(78, 113, 100, 30, 15, rot=-45)]
    d.add(union(bars, cross, LW))
    d.add(path("M98 96 L110 108", stroke=WHITE, sw=7, sop=0.5))
    d.write(OUT + "pick_wrong.svg")


# ---- puff ----------------------------------------------------------------------------------
# The soft pale cloud a wrong pick bursts into: round like the puff ring, never spiky like a star.

def puff():
    d = Doc(256, 256)
    d.add(union([sc(92, 146, 52), sc(150, 112, 62), sc(184, 160, 44), sr(70, 150, 130, 48, 24)], "#E4E0F7", 6))
    d.add(highlight(136, 88, 28, 16, rot=-20, op="0.85"))  # finer than one place
    d.write(OUT + "puff.svg")


# ---- stump and glow ------------------------------------------------------------------------

def pedestal():
    d = Doc(256, 256)
    bark, top = WOOD, mix(SAND, WOOD, 0.25)
    d.add(ellipse(128, 214, 112, 22, fill=INK, op=0.15))
    side = "M24 104 L24 190 Q24 222 128 224 Q232 222 232 190 L232 104 Z"
    roots = [sp(rounded_polygon([(36, 176), (8, 214), (70, 206)], 8)),
             sp(rounded_polygon([(220, 176), (250, 212), (188, 208)], 8))]
    d.add(union(roots, bark, LW))
    d.add(path(side, fill=d.lin([(0, shade(bark, 0.05)), (45, tint(bark, 0.1)), (100, shade(bark, 0.2))], 0, 0, 100, 0),
               stroke=INK, sw=LW))
    for x, y0, y1 in ((64, 132, 200), (112, 140, 214), (166, 136, 210), (204, 128, 192)):
        d.add(line(x, y0, x, y1, stroke=shade(bark, 0.25), sw=5))
    d.add(ellipse(128, 104, 104, 38, fill=top, stroke=INK, sw=LW))
    for rx, ry in ((72, 25), (42, 14)):
        d.add(ellipse(128, 104, rx, ry, stroke=shade(top, 0.2), sw=5))
    d.add(circle(128, 104, 6, fill=shade(top, 0.25)))
    d.add(path("M56 90 Q90 74 128 72", stroke=WHITE, sw=8, sop=0.6))
    d.write(OUT + "pedestal.svg")


def choice_glow():
    d = Doc(256, 256)
    glow = tint(SUN, 0.2)
    d.add(circle(128, 128, 126, fill=d.rad([(0, glow, 0), (52, glow, 0.0), (74, glow, 0.85),
                                             (86, tint(SUN, 0.6), 0.9), (100, glow, 0)])))
    for a in (-60, 30, 130, 220):
        x, y = 128 + math.cos(math.radians(a)) * 104, 128 + math.sin(math.radians(a)) * 104
        d.add(path(sparkle_path(x, y, 16, 0.28), fill=WHITE, stroke=mix(SUN, ORANGE, 0.4), sw=3))
    d.write(OUT + "choice_glow.svg")


if __name__ == "__main__":
    background()
    for look in (0, 1):
        for f in range(3):
            panda(look, f)
    pedestal()
    choice_glow()
    for f in range(2):
        panda_happy(f)
        panda_sleepy(f)
    for f in range(3):
        heart_broken(f)
    pick_right()
    pick_wrong()
    puff()
