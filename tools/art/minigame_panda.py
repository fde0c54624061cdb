"""Pandas: the bamboo enclosure, two panda looks, the stump they stand on and the choice glow.

The two looks differ in shape, not only colour: look 0 wears a flower on its ear, has drooping
eye patches and eyelashes; look 1 wears a leaf sprout, has round patches and cheeks and hugs a
bamboo sprig.

Run: python3 tools/art/minigame_panda.py   (writes assets/sprites/panda/)
"""
from minigame_common import *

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
        out.append(g([path(lf, fill=mix(col, LEAF, 0.4), stroke=line_col, sw=sw - 1)],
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
        d.add(rect(x, 600, 40, 170, 14, fill=light(wood, 0.1), stroke=wood_line, sw=5))
    # the grass floor
    ground = mix(GRASS, "#EFF3E2", 0.35)
    d.add(path(smooth([(-100, 780), (400, 750), (960, 770), (1500, 745), (2020, 770), (2020, 1100),
                       (-100, 1100)], tension=0.8), fill=ground, stroke=dark(ground, 0.12), sw=6))
    d.add(ellipse(960, 930, 620, 110, fill=mix(SAND, "#F4F1E2", 0.45), op=0.8))
    for x, y, s in ((230, 960, 1.0), (1700, 940, 1.2), (1460, 1010, 0.7), (520, 1030, 0.8)):
        stone = mix("#B8BFC9", "#EFF3E2", 0.3)
        d.add(ellipse(x, y, 60 * s, 34 * s, fill=stone, stroke=dark(stone, 0.18), sw=5))
        d.add(ellipse(x - 16 * s, y - 12 * s, 24 * s, 9 * s, fill=WHITE, op=0.35))
    for x, y in ((120, 860), (380, 820), (760, 1000), (1180, 1030), (1580, 840), (1850, 1000)):
        tuft = dark(ground, 0.12)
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
        out.append(g([path(leaf_path(ln, 9), fill=mix(BAMBOO, LEAF, 0.5), stroke=INK, sw=LW - 1)],
                     "translate(0 -74) rotate(%s)" % ang))
    return g(out, "translate(162 186) rotate(%s)" % a)


def panda(look, frame):
    d = Doc(256, 256)
    whole = []
    blink = frame == 1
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
    whole.append(g(body, about(128, 240, 1.02 if chew else 1.0, 0.97 if chew else 1.0)))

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
        head.append(path("M128 34 Q126 18 132 8", stroke=dark(LEAF, 0.1), sw=6))
        head.append(g([path(leaf_path(52, 17), fill=GRASS, stroke=INK, sw=LW),
                       path("M6 0 L40 0", stroke=dark(GRASS, 0.25), sw=4)], "translate(132 12) rotate(-18)"))
        head.append(g([path(leaf_path(40, 14), fill=mix(GRASS, LEAF, 0.4), stroke=INK, sw=LW),
                       path("M6 0 L30 0", stroke=dark(GRASS, 0.3), sw=4)], "translate(130 14) rotate(200)"))
    else:
        head += [cheek(70, 140, 12, colour=PINK, op=0.7), cheek(186, 140, 12, colour=PINK, op=0.7)]
        head += flower(196, 42, 36, mix(CORAL, BERRY, 0.45))
    whole.append(g(head, "translate(0 %s)" % bob))
    d.add(g(whole, about(128, 244, 0.9)))
    d.write(OUT + "panda%d_0_%d.svg" % (look, frame))


# ---- stump and glow ------------------------------------------------------------------------

def pedestal():
    d = Doc(256, 256)
    bark, top = WOOD, mix(SAND, WOOD, 0.25)
    d.add(ellipse(128, 214, 112, 22, fill=INK, op=0.15))
    side = "M24 104 L24 190 Q24 222 128 224 Q232 222 232 190 L232 104 Z"
    roots = [sp(rounded_poly([(36, 176), (8, 214), (70, 206)], 8)),
             sp(rounded_poly([(220, 176), (250, 212), (188, 208)], 8))]
    d.add(union(roots, bark, LW))
    d.add(path(side, fill=d.lin([(0, dark(bark, 0.05)), (45, light(bark, 0.1)), (100, dark(bark, 0.2))], 0, 0, 100, 0),
               stroke=INK, sw=LW))
    for x, y0, y1 in ((64, 132, 200), (112, 140, 214), (166, 136, 210), (204, 128, 192)):
        d.add(line(x, y0, x, y1, stroke=dark(bark, 0.25), sw=5))
    d.add(ellipse(128, 104, 104, 38, fill=top, stroke=INK, sw=LW))
    for rx, ry in ((72, 25), (42, 14)):
        d.add(ellipse(128, 104, rx, ry, stroke=dark(top, 0.2), sw=5))
    d.add(circle(128, 104, 6, fill=dark(top, 0.25)))
    d.add(path("M56 90 Q90 74 128 72", stroke=WHITE, sw=8, sop=0.6))
    d.write(OUT + "pedestal.svg")


def choice_glow():
    d = Doc(256, 256)
    glow = light(SUN, 0.2)
    d.add(circle(128, 128, 126, fill=d.rad([(0, glow, 0), (52, glow, 0.0), (74, glow, 0.85),
                                             (86, light(SUN, 0.6), 0.9), (100, glow, 0)])))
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
