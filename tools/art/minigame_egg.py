"""Egg hatch: the straw nest corner, the egg (whole, cracking, hatched), the nest and the happy chick.

All egg frames share one 512 box; the egg's base sits at BASE so every sequence rocks about the
same point and the chick stands where the egg stood.

Run: python3 tools/art/minigame_egg.py   (writes assets/sprites/egg/)
"""
from artkit import *

OUT = "assets/sprites/egg/"
LW = 11
CX, CY, RX, RY = 256, 250, 128, 166
BASE = (CX, CY + RY)
SHELL = "#FFF8EC"
SHELL_SHADE = "#F1DEC4"
SPOTS = [(-58, -80, 20, LILAC), (40, -110, 14, "#F7A9C0"), (62, -20, 24, SKY), (-70, 30, 16, "#A8E0A0"),
         (-10, 70, 26, "#F7A9C0"), (70, 80, 18, LILAC), (-18, -40, 12, SKY), (-76, 110, 12, SUN)]
CHICK = SUN
CHICK_SHADE = mix(SUN, ORANGE, 0.45)
BEAK = ORANGE


def egg_path():
    return smooth(egg_points(CX, CY, RX, RY, 0.1, 32))


def egg_x(y):
    """Half-width of the egg at height y (close enough for placing spots and crack ends)."""
    t = math.acos(max(-1, min(1, (CY - y) / RY)))
    return RX * math.sin(t) * (1 - 0.1 * math.cos(t))


def shell_body(d, extra=()):
    out = [path(egg_path(), fill=d.lin([(0, WHITE), (60, SHELL), (100, SHELL_SHADE)], 20, 0, 70, 100),
                stroke=INK, sw=LW)]
    for dx, dy, r, col in SPOTS:
        out.append(ellipse(CX + dx, CY + dy, r * 1.15, r, fill=mix(col, WHITE, 0.12)))
    out.append(highlight(CX - 62, CY - 92, 26, 48, rot=25, op=0.75))
    out += list(extra)
    return out


# ---- the sleepy egg (lose picture) ---------------------------------------------------------
# The whole egg dozing in a floppy night cap: shut eyes, a small smile, soft cream and lilac.
# Same box and base point as the egg frames; it sways a touch about BASE.

CAP = mix(LILAC, WHITE, 0.4)
SLEEPY_SHADE = mix(SHELL_SHADE, LILAC, 0.25)
SLEEPY_SPOTS = [(-76, 110, 12, SUN), (44, 116, 18, LILAC), (-24, 140, 12, "#F7A9C0")]


def stroke_band(d_path, col, w):
    return [path(d_path, stroke=INK, sw=w + 2 * LW), path(d_path, stroke=col, sw=w)]


def zee(x, y, s):
    zz = "M%s L%s L%s L%s" % (P(x, y), P(x + s, y), P(x, y + s), P(x + s, y + s))
    return [path(zz, stroke=INK, sw=s * 0.24 + 2 * LW - 4), path(zz, stroke=tint(LILAC, 0.25), sw=s * 0.24)]


def night_cap(flop):
    """A soft cap over the top of the egg; its tip flops to the right by `flop` (0..1)."""
    by = CY - 100
    bw = egg_x(by) + 10
    tip = (CX + 172 + 6 * flop, CY - 70 + 12 * flop)
    cap = smooth([(CX - bw, by + 8), (CX - bw + 6, by - 50), (CX - 40, CY - 200), (CX + 40, CY - 214),
                  (CX + 130, CY - 196), (CX + 176, CY - 140), (tip[0] + 12, tip[1] - 10), (tip[0] - 14, tip[1] - 14),
                  (CX + 138, CY - 126), (CX + bw - 2, by - 16), (CX + bw, by + 8)], tension=0.9)
    out = union([sp(cap)], CAP, LW)
    out.append(path("M%s Q%s %s" % (P(CX - 70, CY - 176), P(CX - 20, CY - 206), P(CX + 50, CY - 196)),
                    stroke=WHITE, sw=12, sop=0.55))
    out += stroke_band("M%s Q%s %s" % (P(CX - bw - 4, by + 6), P(CX, by + 30), P(CX + bw + 4, by + 6)), CREAM, 30)
    out += union([sc(tip[0], tip[1] + 10, 30)], CREAM, LW)
    out.append(circle(tip[0] - 10, tip[1] - 2, 9, fill=WHITE, op=0.8))
    return out


def egg_sleepy(frame):
    d = Doc(512, 512)
    d.add(ellipse(CX, BASE[1] + 2, 84, 12, fill=INK, op=0.1))
    body = [path(egg_path(), fill=d.lin([(0, WHITE), (55, SHELL), (100, SLEEPY_SHADE)], 20, 0, 70, 100),
                 stroke=INK, sw=LW)]
    # a few pale spots low down, clear of the face, so the face reads first
    for dx, dy, r, col in SLEEPY_SPOTS:
        body.append(ellipse(CX + dx, CY + dy, r * 1.15, r, fill=mix(col, WHITE, 0.4)))
    body.append(highlight(CX - 78, CY - 40, 18, 40, rot=20, op=0.7))
    ey = CY + 8
    for side in (-1, 1):
        body += closed_eye(CX + side * 48, ey, 56, LW)
        body.append(cheek(CX + side * 80, ey + 38, 22, colour="#F4A6B7", op=0.55))
    my = ey + 46
    body.append(path("M%s Q%s %s" % (P(CX - 18, my), P(CX, my + 14), P(CX + 18, my)), stroke=INK, sw=LW - 2))
    body += night_cap(frame)
    d.add(group(body, rotate((-3, 2)[frame], *BASE)))
    zs = (((70, 138, 44), (38, 82, 28)), ((58, 120, 52), (28, 56, 34)))[frame]
    for x, y, s_ in zs:
        d.add(zee(x, y, s_))
    d.write(OUT + "egg_sleepy_0_%d.svg" % frame)


# ---- cracks --------------------------------------------------------------------------------

CRACK = [(CX + 96, CY - 64), (CX + 60, CY - 40), (CX + 42, CY - 72), (CX + 8, CY - 34), (CX - 18, CY - 62),
         (CX - 50, CY - 26), (CX - 74, CY - 56), (CX - 104, CY - 30)]
BRANCH = [(CX + 8, CY - 34), (CX + 18, CY + 4), (CX + 2, CY + 26)]


def line_path(pts, **st):
    """An open path through the points, corner to corner."""
    return path("M" + " L".join(P(*p) for p in pts), **st)


def cracks(n, twig):
    pts = CRACK[:n]
    out = [line_path(pts, stroke=INK, sw=9)]
    if twig:
        out.append(line_path(BRANCH, stroke=INK, sw=8))
    return out


def shake_marks(strength):
    out = []
    for side in (-1, 1):
        x = CX + side * (RX + 34)
        for k, r in enumerate((40, 62)[:strength]):
            a0 = -28 if side > 0 else 152
            out.append(path(arc(x - side * 40, CY + 40, r, a0, a0 + 56), stroke=mix(SUN, ORANGE, 0.5), sw=10))
    return out


def egg_whole(frame):
    d = Doc(512, 512)
    d.add(ellipse(CX, BASE[1] + 2, 84, 12, fill=INK, op=0.1))
    a = (-4, 0, 4)[frame]
    d.add(group(shell_body(d), rotate(a, *BASE)))
    d.write(OUT + "egg_0_%d.svg" % frame)


def egg_cracking(frame):
    d = Doc(512, 512)
    d.add(ellipse(CX, BASE[1] + 2, 84, 12, fill=INK, op=0.1))
    a = (-9, 8, -6)[frame]
    n = (4, 6, 8)[frame]
    d.add(shake_marks(1 if frame == 0 else 2))
    d.add(group(shell_body(d, cracks(n, frame == 2)), rotate(a, *BASE)))
    if frame == 2:
        for x, y, r in ((CX + 128, CY - 132, 20), (CX - 136, CY - 110, 16)):
            d.add(path(rounded_polygon([(x - r, y + r * 0.6), (x - r * 0.2, y - r), (x + r, y - r * 0.2),
                                     (x + r * 0.5, y + r * 0.7)], 4), fill=SHELL, stroke=INK, sw=7))
    d.write(OUT + "egg_1_%d.svg" % frame)


# ---- the chick -----------------------------------------------------------------------------

ZIG_Y = CY + 72      # where the shell broke


def egg_at(t):
    """Point on the egg outline; t = 0 at the top, growing clockwise."""
    return (CX + RX * math.sin(t) * (1 - 0.1 * math.cos(t)), CY - RY * math.cos(t))


def zigzag(y, x0, x1, n, h):
    """Break line from x0 to x1 at height y; ends exactly on y so they meet the outline."""
    pts = [(x0, y)]
    for i in range(1, n):
        pts.append((x0 + (x1 - x0) * i / n, y + (h if i % 2 else -h) / 2))
    return pts + [(x1, y)]


def shell_piece(y, lower, n=8, h=34):
    """The piece of the egg below (lower) or above a zigzag break at height y."""
    t0 = math.acos((CY - y) / RY)
    if lower:
        ts = [t0 + (2 * math.pi - 2 * t0) * i / 20 for i in range(21)]
    else:
        ts = [-t0 + 2 * t0 * i / 14 for i in range(15)]
    rim = [egg_at(t) for t in ts]
    zig = zigzag(y, rim[-1][0], rim[0][0], n, h)
    return smooth(rim, closed=False) + " L" + " L".join(P(*p) for p in zig[1:]) + " Z"


def lower_shell():
    return shell_piece(ZIG_Y, True)


def upper_shell_cap():
    return shell_piece(CY - 70, False, 6, 28)


def chick_parts(d, by, pose, blink=False, cheep=False, wings_up=0.0, hat_lift=0, happy=False):
    """The chick's round body centred on (CX, by), its shell hat on top; `pose` is (dy, squash)."""
    dy, squash = pose
    body = []
    # wings
    wings = []
    for side in (-1, 1):
        sx, sy = CX + side * 104, by + 6
        a = -side * (20 + wings_up * 70)
        tag, geom = se(sx + side * 12, sy + 30, 28, 48, -side * 22)
        geom = dict(geom, transform=rotate(a, sx, sy) + " " + geom["transform"])
        wings.append((tag, geom))
    body += union(wings, CHICK_SHADE, LW)
    body += union([sc(CX, by, 122)], CHICK, LW)
    body.append(circle(CX, by, 112, fill=d.rad([(0, tint(SUN, 0.55)), (70, CHICK), (100, CHICK_SHADE)], 38, 30, 75)))
    body.append(highlight(CX - 56, by - 74, 32, 16, rot=-30, op=0.55))
    ey = by - 14
    for side in (-1, 1):
        ex = CX + side * 48
        if happy:
            body += closed_eye(ex, ey, 44, LW, happy=True)
        elif blink:
            body += closed_eye(ex, ey, 40, LW)
        else:
            body += eye(ex, ey, 20, 25)
        body.append(cheek(CX + side * 82, by + 22, 20, op=0.5))
    mouth_y = by + 18
    if cheep or happy:
        body.append(path("M%s Q%s %s Q%s %s Z" % (P(CX - 26, mouth_y), P(CX, mouth_y + 6), P(CX + 26, mouth_y),
                                                  P(CX, mouth_y + 52), P(CX - 26, mouth_y)),
                         fill=mix(BERRY, INK, 0.25), stroke=INK, sw=LW - 2))
        body.append(path("M%s Q%s %s Q%s %s Z" % (P(CX - 20, mouth_y + 26), P(CX, mouth_y + 20),
                                                  P(CX + 20, mouth_y + 26), P(CX, mouth_y + 52),
                                                  P(CX - 20, mouth_y + 26)), fill=BEAK, stroke=INK, sw=LW - 3))
        body.append(path("M%s Q%s %s Q%s %s Z" % (P(CX - 28, mouth_y), P(CX, mouth_y - 22), P(CX + 28, mouth_y),
                                                  P(CX, mouth_y + 16), P(CX - 28, mouth_y)),
                         fill=BEAK, stroke=INK, sw=LW - 2))
    else:
        body.append(path("M%s Q%s %s Q%s %s Z" % (P(CX - 28, mouth_y), P(CX, mouth_y - 22), P(CX + 28, mouth_y),
                                                  P(CX, mouth_y + 32), P(CX - 28, mouth_y)),
                         fill=BEAK, stroke=INK, sw=LW - 2))
        body.append(line(CX - 22, mouth_y + 4, CX + 22, mouth_y + 4, stroke=INK, sw=5))
    hat = [path(upper_shell_cap(), fill=d.lin([(0, WHITE), (100, SHELL)]), stroke=INK, sw=LW)]
    for dx, ddy, r, col in SPOTS[:2] + SPOTS[6:7]:
        hat.append(ellipse(CX + dx, CY + ddy, r * 1.15, r, fill=mix(col, WHITE, 0.12)))
    hat.append(highlight(CX - 50, CY - 120, 18, 30, rot=25, op=0.75))
    # the hat sits tilted on the head, its rim resting on the crown
    rim_y = by - 92 - hat_lift
    body.append(group(hat, about(CX, CY - 70, 0.86, a=-14, dx=-10, dy=rim_y - (CY - 70))))
    return [group(body, about(CX, BASE[1], 1 / squash ** 0.5, squash, dy=dy))]


def egg_hatched(frame):
    d = Doc(512, 512)
    d.add(ellipse(CX, BASE[1] + 2, 84, 12, fill=INK, op=0.1))
    blink, cheep = frame == 1, frame == 2
    d.add(chick_parts(d, CY - 18, (-8 if cheep else 0, 1.0), blink=blink, cheep=cheep, wings_up=0.6 if cheep else 0.0,
                      hat_lift=10 if cheep else 0))
    shell = [path(lower_shell(), fill=d.lin([(0, SHELL), (100, SHELL_SHADE)]), stroke=INK, sw=LW)]
    for dx, dy, r, col in SPOTS:
        if CY + dy - r > ZIG_Y + 16:
            shell.append(ellipse(CX + dx, CY + dy, r * 1.15, r, fill=mix(col, WHITE, 0.12)))
    shell.append(highlight(CX - 84, ZIG_Y + 56, 12, 26, rot=15, op=0.6))
    d.add(shell)
    d.write(OUT + "egg_2_%d.svg" % frame)


def chick_win(frame):
    d = Doc(512, 512)
    up = frame == 1
    d.add(ellipse(CX, BASE[1] + 4, 120 if not up else 84, 16, fill=INK, op=0.12 if not up else 0.08))
    # little feet
    fy = BASE[1] - (60 if up else 0)
    for side in (-1, 1):
        x = CX + side * 40
        d.add(path("M%s L%s M%s L%s" % (P(x, fy - 30), P(x - 12, fy), P(x, fy - 30), P(x + 12, fy)),
                   stroke=INK, sw=20))
        d.add(path("M%s L%s M%s L%s" % (P(x, fy - 30), P(x - 12, fy), P(x, fy - 30), P(x + 12, fy)),
                   stroke=BEAK, sw=9))
    d.add(chick_parts(d, CY + 36, (-60 if up else 0, 1.05 if up else 0.93), happy=True,
                      wings_up=1.0 if up else 0.15, hat_lift=16 if up else 0))
    hearts = ((70, 150, 50, -16), (440, 120, 42, 14), (430, 300, 30, 10)) if up else \
             ((92, 220, 36, -10), (420, 190, 30, 12))
    for x, y, s, a in hearts:
        d.add(group([path(heart(x, y, s, s * 0.9), fill=CORAL, stroke=INK, sw=7),
                 circle(x - s * 0.2, y - s * 0.18, s * 0.09, fill=WHITE, op=0.8)], rotate(a, x, y)))
    sparks = ((140, 60, 26), (380, 50, 22), (470, 420, 18), (40, 380, 20)) if up else ((380, 90, 20), (60, 90, 16))
    for x, y, r in sparks:
        d.add(path(sparkle_path(x, y, r, 0.26), fill=WHITE, stroke=mix(SUN, ORANGE, 0.45), sw=5))
    d.write(OUT + "chick_win_0_%d.svg" % frame)


# ---- nest ----------------------------------------------------------------------------------

def nest():
    d = Doc(512, 512)
    straw, straw_d = mix(SAND, WOOD, 0.35), mix(SAND, WOOD, 0.7)
    d.add(ellipse(256, 470, 200, 22, fill=INK, op=0.12))
    # the hollow, then the woven bowl in front of it
    d.add(ellipse(256, 372, 176, 44, fill=shade(straw_d, 0.25), stroke=INK, sw=26 + 2 * LW))
    d.add(ellipse(256, 372, 176, 44, stroke=straw, sw=26))
    d.add(path("M110 352 Q256 316 402 352", stroke=tint(straw, 0.35), sw=8))
    bowl = smooth([(64, 372), (90, 352), (256, 400), (422, 352), (448, 372), (430, 432), (340, 472), (256, 478),
                   (172, 472), (82, 432)], tension=0.9)
    d.add(path(bowl, fill=d.lin([(0, tint(straw, 0.15)), (100, straw_d)]), stroke=INK, sw=LW))
    # woven strands
    for i, (y, s) in enumerate(((396, 150), (424, 140), (452, 104))):
        d.add(path("M%s Q%s %s" % (P(256 - s, y - 10), P(256, y + 18), P(256 + s, y - 10)),
                   stroke=tint(straw, 0.35), sw=9))
    for x, y, a in ((110, 396, 30), (180, 440, -20), (320, 446, 25), (398, 400, -30), (256, 468, 5)):
        d.add(line(x - 26, y, x + 26, y, stroke=straw_d, sw=8).replace("/>", ' transform="%s"/>' % rotate(a, x, y)))
    # loose straws poking out of the rim
    for x0, y0, x1, y1 in ((80, 364, 44, 336), (432, 364, 468, 336)):
        d.add(line(x0, y0, x1, y1, stroke=straw_d, sw=12))
        d.add(line(x0, y0, x1, y1, stroke=tint(straw, 0.3), sw=5))
    d.write(OUT + "nest.svg")


# ---- shell chip ----------------------------------------------------------------------------
# A broken bit of shell with one spot, dropped along the rubbed way to the hatch.

def shell_chip():
    d = Doc(128, 128)
    d.add(path("M20 44 L52 18 L66 40 L92 22 L108 70 Q96 104 58 108 Q24 100 20 44 Z", fill=SHELL, stroke=INK, sw=10))
    d.add(path("M34 58 Q40 86 64 92", stroke=SHELL_SHADE, sw=10))
    d.add(ellipse(74, 62, 13, 11, fill="#F7A9C0"))
    d.write(OUT + "shell_chip.svg")


# ---- background ----------------------------------------------------------------------------

def background():
    d = Doc(1920, 1080)
    wall = mix(WOOD, "#F6EEDF", 0.62)
    d.add(rect(0, 0, 1920, 1080, fill=wall))
    for i, x in enumerate(range(0, 1920, 160)):
        d.add(rect(x, 0, 160, 800, fill=mix(wall, WOOD, 0.06 if i % 2 else 0.0)))
        d.add(line(x, 0, x, 800, stroke=mix(wall, WOOD, 0.3), sw=6))
        for k in range(2):
            d.add(circle(x + 30 + (i * 47) % 100, 120 + ((i * 137 + k * 311) % 560), 8, fill=mix(wall, WOOD, 0.25)))
    # a warm glow where the nest sits
    d.add(circle(960, 560, 520, fill=d.rad([(0, tint(SUN, 0.6), 0.55), (100, tint(SUN, 0.6), 0)])))
    # round window with soft sky
    d.add(circle(1500, 260, 150, fill=mix(WOOD, "#F6EEDF", 0.25), stroke=mix(WOOD, INK, 0.2), sw=8))
    d.add(circle(1500, 260, 120, fill=d.lin([(0, mix(SKY, WHITE, 0.35)), (100, mix(SKY, WHITE, 0.7))])))
    d.add(path(smooth([(1400, 330), (1450, 290), (1520, 310), (1590, 280), (1610, 330), (1560, 370),
                       (1440, 370)]), fill=mix(GRASS, WHITE, 0.45)))
    d.add(circle(1560, 210, 26, fill=mix(SUN, WHITE, 0.4)))
    d.add(line(1500, 140, 1500, 380, stroke=mix(WOOD, "#F6EEDF", 0.25), sw=14))
    d.add(line(1380, 260, 1620, 260, stroke=mix(WOOD, "#F6EEDF", 0.25), sw=14))
    # a beam and some bunting for cosiness
    beam = mix(WOOD, "#F6EEDF", 0.3)
    d.add(rect(-20, 40, 1960, 50, 8, fill=beam, stroke=shade(beam, 0.2), sw=6))
    flags = [mix(c, WHITE, 0.45) for c in (CORAL, SUN, SKY, LILAC, GRASS)]
    pts = [(x, 96 + 36 * math.sin(math.pi * (x - 200) / 700)) for x in range(200, 901, 100)]
    d.add(path(smooth(pts, closed=False), stroke=shade(beam, 0.25), sw=5))
    for i, (x, y) in enumerate(pts[:-1]):
        nx, ny = pts[i + 1]
        mx, my = (x + nx) / 2, (y + ny) / 2
        d.add(path(rounded_polygon([(mx - 30, my - 2), (mx + 30, my + 2), (mx, my + 58)], 6), fill=flags[i % 5],
                   stroke=shade(flags[i % 5], 0.2), sw=5))
    # straw floor
    floor = mix(SAND, "#F6EEDF", 0.3)
    d.add(path(smooth([(-100, 800), (500, 770), (1000, 790), (1500, 765), (2020, 790), (2020, 1100), (-100, 1100)],
                      tension=0.8), fill=floor, stroke=shade(floor, 0.15), sw=6))
    for i in range(36):
        x = (i * 263) % 1920
        y = 840 + (i * 97) % 220
        a = -30 + (i * 41) % 60
        d.add(line(x - 36, y, x + 36, y, stroke=shade(floor, 0.12 + (i % 3) * 0.04), sw=7)
              .replace("/>", ' transform="%s"/>' % rotate(a, x, y)))
    # hay bales either side
    hay, hay_d = mix(SAND, "#F6EEDF", 0.1), mix(SAND, WOOD, 0.35)
    for x, y, w, h in ((40, 560, 380, 280), (1560, 600, 360, 250), (180, 380, 260, 190)):
        d.add(rect(x, y, w, h, 36, fill=hay, stroke=mix(hay_d, wall, 0.2), sw=7))
        d.add(rect(x + w * 0.22, y, 26, h, fill=mix(WOOD, hay, 0.4)))
        d.add(rect(x + w * 0.7, y, 26, h, fill=mix(WOOD, hay, 0.4)))
        for k in range(3):
            yy = y + h * (0.28 + 0.22 * k)
            d.add(line(x + 30, yy, x + w * 0.18, yy - 8, stroke=mix(hay_d, hay, 0.4), sw=6))
            d.add(line(x + w * 0.34, yy + 10, x + w * 0.62, yy + 2, stroke=mix(hay_d, hay, 0.4), sw=6))
        d.add(rect(x + 20, y + 14, w - 40, 20, 10, fill=WHITE, op=0.25))
    d.write(OUT + "background.svg")


if __name__ == "__main__":
    shell_chip()
    background()
    nest()
    for f in range(3):
        egg_whole(f)
        egg_cracking(f)
        egg_hatched(f)
    for f in range(2):
        chick_win(f)
        egg_sleepy(f)
