"""Turtle tap: the pond shore, the little turtle asleep and awake, its shadow, the win and lose
turtles and the asleep/awake counter icons.

Every side-view turtle frame shares one 256 box: the shell dome always sits at the same place
and size, so the game can switch asleep -> awake mid-hop without the turtle jumping. The feet
touch the sand at FEET; the shadow is a separate 256x128 sprite the game slides along the sand
while the turtle hops, its centre placed SHADOW_DY below the turtle's centre.

Run: python3 tools/art/minigame_turtle.py   (writes assets/sprites/turtletap/)
"""
from artkit import *

OUT = "assets/sprites/turtletap/"
LW = 6

SHELL = "#4FA34A"
SHELL_DARK = shade(SHELL, 0.22)
PLATE = mix(tint(GRASS, 0.18), SUN, 0.12)
PLATE_EDGE = mix(SHELL, LEAF, 0.5)
SKIN = "#A8D672"
SKIN_SPOT = mix(SKIN, LEAF, 0.28)
BELLY = mix(SUN, CREAM, 0.55)
BLUSH = "#F7A0A8"
ZEE = mix(LILAC, WHITE, 0.25)

# The shell dome: half an ellipse standing on its rim.
SX, SBASE, SRX, SRY = 116, 170, 86, 98
GROUND = 208          # legs are drawn down to here; their outline reaches 214
FEET = (122, 212)     # ground contact: middle of the four feet, on the ink of their soles
SHADOW_X = FEET[0]    # a little left of the box centre because the head sticks out right
SHADOW_DY = FEET[1] - 128   # the shadow sprite's centre goes this far below the turtle's centre


# ---- little helpers ------------------------------------------------------------------------

def zee(x, y, s, col=ZEE, sw=LW):
    zz = "M%s L%s L%s L%s" % (P(x, y), P(x + s, y), P(x, y + s), P(x + s, y + s))
    return [path(zz, stroke=INK, sw=s * 0.3 + 2 * sw), path(zz, stroke=col, sw=s * 0.3)]


def dome_path(sy=1.0):
    pts = []
    for i in range(17):
        t = math.pi * i / 16
        # a touch flatter on top than an ellipse, so the shell reads as a dome, not an egg
        k = math.sin(t) ** 0.85
        pts.append((SX - SRX * math.cos(t), SBASE - SRY * sy * k))
    return smooth(pts, closed=False, tension=0.9) + " Z"


def shell(d, sy=1.0, tone=0.0):
    """Dome, plates, highlight and rim; sy > 1 lifts the dome for the breathing frame."""
    base = mix(SHELL, "#C9D3C4", tone)
    plate = mix(PLATE, "#E4E9DF", tone)
    rim = mix(SHELL_DARK, "#AAB4A8", tone)
    edge = mix(PLATE_EDGE, "#BAC4B7", tone)
    out = [path(dome_path(sy), fill=d.lin([(0, tint(base, 0.12)), (100, shade(base, 0.08))]), stroke=INK, sw=LW)]
    plates = [
        [(96, 96), (136, 96), (154, 126), (136, 156), (96, 156), (78, 126)],
        [(86, 94), (68, 126), (86, 158), (46, 158), (40, 136), (58, 104)],
        [(146, 94), (164, 126), (146, 158), (186, 158), (192, 136), (174, 104)],
        [(92, 86), (140, 86), (128, 72), (104, 72)],
    ]
    for pts in plates:
        pts = [(x, SBASE - (SBASE - y) * sy) for x, y in pts]
        out.append(path(rounded_polygon(pts, 9), fill=plate, stroke=edge, sw=4))
    out.append(highlight(68, SBASE - 66 * sy, 10, 20, rot=35, op=0.45))
    out.append(highlight(108, SBASE - 88 * sy, 14, 6, rot=-8, op=0.5))
    # the rim of the shell, with its little edge plates
    out.append(rect(20, SBASE - 8, 192, 22, 11, fill=rim, stroke=INK, sw=LW))
    for x in (50, 82, 116, 150, 182):
        out.append(line(x, SBASE - 4, x, SBASE + 10, stroke=shade(rim, 0.25), sw=4))
    out.append(rect(30, SBASE - 5, 172, 5, 2.5, fill=WHITE, op=0.22))
    return out


def leg(x, top, col=SKIN, lift=0.0):
    """A stubby leg hanging from the rim; lift rotates it forward (a wave)."""
    shape = [sr(x - 16, top, 32, GROUND - top, 15)]
    body = union(shape, col, LW)
    body.append(ellipse(x + 2, GROUND - 8, 9, 4, fill=WHITE, op=0.3))
    if lift:
        return [group(body, rotate(-lift, x, top + 6))]
    return body


def tail():
    return union([sp(rounded_polygon([(34, 168), (6, 190), (40, 186)], 5))], SKIN, LW)


def head_spots(hx, hy):
    return [ellipse(hx - 10, hy - 22, 6, 4, rot=-20, fill=SKIN_SPOT), ellipse(hx + 6, hy - 27, 4.5, 3, fill=SKIN_SPOT),
            ellipse(hx - 22, hy - 10, 4, 3, rot=-40, fill=SKIN_SPOT)]


# ---- the side-view turtle ------------------------------------------------------------------

def side_turtle(d, mood, frame, tone=0.0):
    """mood: 'asleep' (head half tucked), 'awake' (head up, happy) or 'sleepy' (drowsy, yawning)."""
    out = []
    skin = mix(SKIN, "#D5DCCB", tone)
    breathe = mood == "asleep" and frame == 1
    sy = 1.035 if breathe else 1.0
    # far legs, a shade darker, peek out behind the near ones
    out += leg(92, SBASE - 4, shade(skin, 0.12))
    out += leg(186, SBASE - 4, shade(skin, 0.12))
    out += tail()
    if mood == "asleep":
        hx, hy = 214, 152 - (2 if breathe else 0)
        out += union([se(hx, hy, 36, 31, -6)], skin, LW)
        out.append(highlight(hx + 4, hy - 18, 12, 6, rot=-10, op=0.45))
        out += head_spots(hx + 10, hy + 2)[:2]
    out += leg(58, SBASE - 4, skin)
    wave = mood == "awake" and frame == 1
    if not wave:
        out += leg(156, SBASE - 4, skin)
    out += shell(d, sy, tone)
    if wave:
        out += waving_flipper(skin)
    if mood == "asleep":
        out += asleep_face(hx, hy, frame)
    else:
        out += awake_head(mood, frame, skin)
    return out


def waving_flipper(skin):
    """The front flipper lifted high in front of the shell to say hello."""
    arm = smooth([(148, 178), (146, 150), (142, 128), (156, 126), (164, 150), (172, 178)], tension=0.8)
    paddle = se(140, 108, 17, 25, -24)
    out = union([sp(arm), paddle], skin, LW)
    out.append(ellipse(134, 100, 5, 10, rot=-24, fill=WHITE, op=0.4))
    return out


def asleep_face(hx, hy, frame):
    out = []
    out += closed_eye(hx - 2, hy - 4, 20, 5)
    out += closed_eye(hx + 22, hy - 6, 16, 5)
    out.append(cheek(hx + 2, hy + 8, 7, colour=BLUSH, op=0.7))
    out.append(path("M%s Q%s %s" % (P(hx + 14, hy + 12), P(hx + 21, hy + 17), P(hx + 28, hy + 10)), stroke=INK, sw=4))
    # a sleepy zee that drifts up on the breath out
    if frame == 0:
        out += zee(208, 84, 22)
    else:
        out += zee(216, 64, 26)
        out += zee(194, 98, 15)
    return out


def awake_head(mood, frame, skin):
    out = []
    if mood == "awake":
        hx, hy, tilt = (210, 118, -4) if frame == 0 else (212, 114, 7)
    else:
        hx, hy, tilt = (208, 132, 8) if frame == 0 else (206, 138, 12)
    neck = "M%s Q%s %s" % (P(184, 168), P(hx - 12, hy + 36), P(hx - 6, hy + 10))
    out.append(path(neck, stroke=INK, sw=34 + 2 * LW))
    out.append(draw(se(hx, hy, 40, 36, tilt), fill=INK, stroke=INK, sw=2 * LW))
    out.append(path(neck, stroke=skin, sw=34))
    face = [draw(se(hx, hy, 40, 36), fill=skin)]
    face.append(highlight(hx - 14, hy - 20, 14, 7, rot=-25, op=0.5))
    face += head_spots(hx, hy)
    ex1, ex2, ey = hx - 6, hx + 20, hy - 4
    if mood == "awake":
        face += eye(ex1, ey, 9.5, 12.5)
        face += eye(ex2, ey - 1, 8, 11.5)
        face.append(cheek(ex1 - 10, hy + 14, 8, colour=BLUSH, op=0.75))
        if frame == 0:
            face.append(path("M%s Q%s %s" % (P(hx + 2, hy + 14), P(hx + 14, hy + 26), P(hx + 28, hy + 12)),
                             stroke=INK, sw=5))
        else:
            mouth = "M%s Q%s %s Q%s %s Z" % (P(hx, hy + 12), P(hx + 14, hy + 14), P(hx + 28, hy + 10),
                                              P(hx + 16, hy + 34), P(hx, hy + 12))
            face.append(path(mouth, fill=mix(BERRY, INK, 0.2), stroke=INK, sw=4))
            face.append(ellipse(hx + 14, hy + 24, 6, 3.5, fill=CORAL))
    else:
        # drowsy: eyes drift shut, then a slow yawn
        for ex, w in ((ex1, 20), (ex2, 17)):
            face += closed_eye(ex, ey + 2, w, 5)
        face.append(cheek(ex1 - 6, hy + 14, 8, colour=BLUSH, op=0.6))
        face += night_cap(hx, hy)
        if frame == 0:
            face.append(path("M%s Q%s %s" % (P(hx + 6, hy + 18), P(hx + 14, hy + 22), P(hx + 22, hy + 17)),
                             stroke=INK, sw=4))
        else:
            face.append(ellipse(hx + 15, hy + 20, 7, 9, fill=mix(BERRY, INK, 0.25), stroke=INK, sw=4))
    out.append(group(face, rotate(tilt, hx, hy)))
    return out


def night_cap(hx, hy):
    """A soft floppy cap, so the lose turtle reads as sleepy at a glance."""
    cap = mix(LILAC, WHITE, 0.35)
    body = smooth([(hx - 36, hy - 14), (hx - 30, hy - 40), (hx - 6, hy - 54), (hx + 22, hy - 40),
                   (hx + 30, hy - 24)], closed=False, tension=0.9)
    flop = smooth([(hx - 6, hy - 54), (hx - 34, hy - 64), (hx - 56, hy - 54), (hx - 62, hy - 36), (hx - 50, hy - 40),
                   (hx - 30, hy - 40)], closed=False, tension=0.9)
    out = union([sp(body + " Z"), sp(flop + " Z")], cap, LW)
    band = "M%s Q%s %s" % (P(hx - 38, hy - 14), P(hx - 4, hy - 34), P(hx + 32, hy - 22))
    out += outlined_stroke(band, CREAM, 12, LW)
    out += union([sc(hx - 62, hy - 34, 10)], CREAM, LW)
    out.append(highlight(hx - 8, hy - 44, 10, 5, rot=-10, op=0.5))
    return out


def turtle(mood, frame):
    d = Doc(256, 256)
    d.add(side_turtle(d, mood, frame))
    seq = {"asleep": 0, "awake": 1}[mood]
    d.write(OUT + "turtle_%d_%d.svg" % (seq, frame))


def sleepy(frame):
    """The lose picture: the turtle nodding off in a soft night cap, yawning on the second frame."""
    d = Doc(256, 256)
    d.add(ellipse(SHADOW_X, FEET[1], 104, 14, fill=INK, op=0.12))
    d.add(side_turtle(d, "sleepy", frame))
    if frame == 0:
        d.add(zee(122, 30, 18), zee(150, 12, 12))
    else:
        d.add(zee(116, 24, 24), zee(150, 6, 15))
    d.write(OUT + "turtle_sleepy_0_%d.svg" % frame)


# ---- the cheering turtle -------------------------------------------------------------------

def happy(frame):
    """The win picture: standing up, belly out, both flippers high."""
    d = Doc(256, 256)
    up = frame == 1
    lift = 12 if up else 0
    d.add(ellipse(128, 240, 70 if up else 80, 10, fill=INK, op=0.1 if up else 0.13))
    body = []
    # legs
    for x in (100, 156):
        body += union([sr(x - 16, 200, 32, 38, 15)], SKIN, LW)
        body.append(ellipse(x, 230, 9, 4, fill=WHITE, op=0.3))
    # flippers up: shoulder under the shell edge, paddle high and out
    a = 64 if up else 44
    for side in (-1, 1):
        sx, sy = 128 + side * 60, 134
        ang = math.radians(-90 + side * (90 - a))
        tx, ty = sx + math.cos(ang) * 52, sy + math.sin(ang) * 52
        arm = "M%s L%s" % (P(sx, sy), P(tx, ty))
        body += outlined_stroke(arm, SKIN, 26)
        body += union([se(tx, ty, 16, 22, math.degrees(ang) + 90)], SKIN, LW)
        body.append(ellipse(tx - 5, ty - 6, 5, 8, rot=math.degrees(ang) + 90, fill=WHITE, op=0.4))
    # shell edge around the belly
    body += union([se(128, 158, 74, 70)], SHELL, LW)
    for k in range(12):
        t = math.radians(15 + k * 30)
        body.append(line(128 + math.cos(t) * 62, 158 + math.sin(t) * 58, 128 + math.cos(t) * 72, 158 + math.sin(t) * 68,
                         stroke=SHELL_DARK, sw=4))
    # the belly plates
    body.append(ellipse(128, 162, 56, 56, fill=d.lin([(0, tint(BELLY, 0.3)), (100, mix(BELLY, SAND, 0.5))]),
                        stroke=INK, sw=LW))
    belly_line = mix(BELLY, WOOD, 0.45)
    body.append(line(128, 110, 128, 214, stroke=belly_line, sw=4))
    for y, w in ((144, 52), (178, 50)):
        body.append(path("M%s Q%s %s" % (P(128 - w, y), P(128, y + 8), P(128 + w, y)), stroke=belly_line, sw=4))
    body.append(highlight(100, 136, 10, 18, rot=25, op=0.45))
    # head
    hx, hy = 128, 80
    body += union([se(hx, hy, 50, 44)], SKIN, LW)
    body.append(highlight(hx - 24, hy - 26, 16, 8, rot=-25, op=0.5))
    body += [ellipse(hx + 20, hy - 32, 7, 4.5, rot=15, fill=SKIN_SPOT), ellipse(hx + 32, hy - 20, 4.5, 3, fill=SKIN_SPOT),
             ellipse(hx - 4, hy - 38, 4.5, 3, fill=SKIN_SPOT)]
    for side in (-1, 1):
        ex = hx + side * 20
        if up:
            body += closed_eye(ex, hy - 4, 22, 6, happy=True)
        else:
            body += eye(ex, hy - 6, 10.5, 13.5)
        body.append(cheek(hx + side * 34, hy + 12, 9, colour=BLUSH, op=0.75))
    my = hy + 10
    mouth = "M%s Q%s %s Q%s %s Z" % (P(hx - 20, my), P(hx, my + 6), P(hx + 20, my), P(hx, my + 30), P(hx - 20, my))
    body.append(path(mouth, fill=mix(BERRY, INK, 0.2), stroke=INK, sw=5))
    body.append(ellipse(hx, my + 18, 9, 5, fill=CORAL))
    d.add(group(body, "translate(0 %d)" % -lift))
    stars = ((30, 44, 15, -12), (226, 40, 13, 14), (22, 150, 10, 8), (236, 146, 11, -8)) if up else \
            ((44, 50, 12, -6), (212, 46, 11, 10))
    for x, y, r, rot in stars:
        d.add(group([path(star(x, y, 5, r, r * 0.5, 3, 1.5), fill=SUN, stroke=INK, sw=4)], rotate(rot, x, y)))
    sparks = ((56, 14, 9), (200, 12, 8), (246, 100, 7)) if up else ((196, 16, 8), (20, 170, 7), (70, 18, 6))
    for x, y, r in sparks:
        d.add(path(sparkle_path(x, y, r, 0.28), fill=WHITE, stroke=mix(SUN, ORANGE, 0.45), sw=3))
    d.write(OUT + "turtle_happy_0_%d.svg" % frame)


# ---- the shadow ----------------------------------------------------------------------------

def shadow_sprite(seq, frame):
    """A soft ellipse: stacked faint layers fade the rim out, about 0.25 ink in the middle."""
    d = Doc(256, 128)
    # the asleep pair breathes with the shell; the awake pair is a touch longer for the head out front
    rx = (104, 101)[frame] if seq == 0 else (108, 106)[frame]
    ry = 27 if seq == 0 else 28
    for k in (1.0, 0.95, 0.9, 0.84, 0.77, 0.7):
        d.add(ellipse(SHADOW_X, 64, rx * k, ry * k, fill=INK, op="0.047"))  # num() would round this to 0
    d.write(OUT + "shadow_%d_%d.svg" % (seq, frame))


# ---- background ----------------------------------------------------------------------------
# Calm and low in contrast: the turtles are the brightest things on screen. The middle of the
# sand (x 150..1770, y 330..980) stays nearly plain so sleeping turtles read against it.

def reed_clump(x, y, h, n, seed, col, line_col, head):
    out = []
    for i in range(n):
        k = (seed * 7 + i * 13) % 11 / 10.0
        bx = x + (i - (n - 1) / 2) * 22
        hh = h * (0.7 + 0.3 * k)
        lean = (i - (n - 1) / 2) * 14 + (k - 0.5) * 16
        tip = (bx + lean, y - hh)
        blade = "M%s Q%s %s Q%s %s Z" % (P(bx - 9, y), P(bx + lean * 0.3 - 4, y - hh * 0.6), P(*tip),
                                          P(bx + lean * 0.3 + 6, y - hh * 0.55), P(bx + 9, y))
        out.append(path(blade, fill=col, stroke=line_col, sw=5))
        if i % 2 == 1:
            cx, cy = bx + lean * 0.55, y - hh * 0.72
            out.append(rect(cx - 9, cy - 30, 18, 60, 9, rot=lean * 0.35, fill=head, stroke=shade(head, 0.2), sw=4))
    return out


def lily_pad(x, y, r, col, line_col, flower=None):
    """A round pad seen from above at a slant, with its notch."""
    pts = [(x, y)]
    for i in range(21):
        a = math.radians(-20 + 330 * i / 20)
        pts.append((x + r * math.cos(a), y + r * 0.5 * math.sin(a)))
    out = [path(rounded_polygon(pts, 3), fill=col, stroke=line_col, sw=4)]
    out.append(ellipse(x - r * 0.35, y - r * 0.18, r * 0.32, r * 0.09, fill=WHITE, op=0.3))
    if flower:
        fx, fy = x - r * 0.1, y - r * 0.1
        for a in (-62, 62, -30, 30, 0):
            px, py = fx + math.sin(math.radians(a)) * 12, fy - 6 - math.cos(math.radians(a)) * 6
            out.append(ellipse(px, py, 7, 14, rot=a, fill=flower, stroke=shade(flower, 0.2), sw=3))
        out.append(circle(fx, fy - 4, 5, fill=tint(SUN, 0.3)))
    return out


def pebble(x, y, s, col):
    return [ellipse(x, y + 6 * s, 34 * s, 10 * s, fill=INK, op=0.06),
            ellipse(x, y, 34 * s, 22 * s, fill=col, stroke=shade(col, 0.18), sw=4),
            ellipse(x - 10 * s, y - 8 * s, 12 * s, 5 * s, rot=-12, fill=WHITE, op=0.4)]


def fan_shell(x, y, s, a, col):
    """A fan shell with soft ribs."""
    out = []
    fan = "M%s L%s A%s %s 0 0 1 %s Z" % (P(x, y + 16 * s), P(x - 30 * s, y - 6 * s), num(32 * s), num(28 * s),
                                          P(x + 30 * s, y - 6 * s))
    out.append(path(fan, fill=col, stroke=shade(col, 0.22), sw=4))
    for k in (-2, -1, 0, 1, 2):
        out.append(line(x, y + 12 * s, x + k * 11 * s, y - 14 * s - (2 - abs(k)) * 4 * s, stroke=shade(col, 0.14), sw=3))
    out.append(rect(x - 9 * s, y + 12 * s, 18 * s, 9 * s, 4 * s, fill=col, stroke=shade(col, 0.22), sw=4))
    return [group(out, rotate(a, x, y))]


def snail_shell(x, y, s, a, col):
    """A round curly shell."""
    out = [ellipse(x, y, 20 * s, 17 * s, fill=col, stroke=shade(col, 0.22), sw=4)]
    pts = []
    for i in range(19):
        t = i / 18.0
        ang = math.radians(200 + 540 * t)
        rr = (15 - 12 * t) * s
        pts.append((x + 2 * s * t + rr * math.cos(ang), y + rr * 0.85 * math.sin(ang)))
    out.append(path(smooth(pts, closed=False), stroke=shade(col, 0.16), sw=3.5))
    out.append(path(rounded_polygon([(x - 18 * s, y + 6 * s), (x - 34 * s, y + 12 * s), (x - 14 * s, y + 14 * s)], 4 * s),
                    fill=col, stroke=shade(col, 0.22), sw=4))
    return [group(out, rotate(a, x, y))]


def tuft(x, y, s, col):
    return [path("M%s Q%s %s M%s Q%s %s M%s Q%s %s" % (
        P(x - 16 * s, y), P(x - 22 * s, y - 26 * s), P(x - 34 * s, y - 36 * s), P(x, y), P(x, y - 34 * s),
        P(x + 4 * s, y - 48 * s), P(x + 16 * s, y), P(x + 24 * s, y - 26 * s), P(x + 36 * s, y - 34 * s)),
        stroke=col, sw=7)]


def background():
    d = Doc(1920, 1080)
    sand = calm(SAND, 0.28, "#F5EEDC")
    d.add(rect(0, 0, 1920, 1080, fill=d.lin([(0, shade(sand, 0.05)), (45, sand), (100, tint(sand, 0.18))])))
    # far bank with soft bushes
    bank = calm(GRASS, 0.5)
    d.add(rect(0, 0, 1920, 120, fill=bank))
    bush = calm(mix(GRASS, LEAF, 0.3), 0.5)
    for i, x in enumerate(range(-40, 2000, 150)):
        r = 56 + (i * 37) % 30
        d.add(circle(x, 44 + (i * 23) % 20, r, fill=bush if i % 2 else tint(bush, 0.08)))
    # the pond
    water = calm(WATER, 0.45, "#EAF3F2")
    water_d = calm(WATER, 0.3, "#EAF3F2")
    shore = [(-60, 250)]
    for i, x in enumerate(range(0, 2001, 160)):
        shore.append((x, 252 + 22 * math.sin(i * 1.3) + (i % 3) * 6))
    shore += [(2020, 250), (2020, 60), (-60, 60)]
    wet = calm(mix(SAND, WOOD, 0.22), 0.3, "#F0E8D6")
    d.add(path(smooth([(x, y + 34) for x, y in shore[:-2]] + [(2020, 60), (-60, 60)], tension=0.8), fill=wet))
    d.add(path(smooth(shore, tension=0.8), fill=d.lin([(0, water_d), (100, water)]), stroke=tint(water, 0.45), sw=10))
    for x, y, w in ((300, 150, 120), (760, 110, 90), (1180, 170, 140), (1560, 120, 100), (980, 220, 80),
                    (520, 215, 70)):
        d.add(path("M%s Q%s %s" % (P(x - w / 2, y), P(x, y - 12), P(x + w / 2, y)), stroke=tint(water, 0.4), sw=7))
    pad, pad_line = calm(GRASS, 0.35), calm(LEAF, 0.35)
    d.add(lily_pad(640, 160, 50, pad, pad_line, calm(mix(CORAL, WHITE, 0.45), 0.2)))
    d.add(lily_pad(720, 200, 34, tint(pad, 0.08), pad_line))
    d.add(lily_pad(1340, 140, 44, pad, pad_line))
    d.add(lily_pad(1420, 190, 30, tint(pad, 0.08), pad_line, calm(mix(LILAC, WHITE, 0.4), 0.2)))
    # reeds at both ends of the pond
    reed, reed_line, head = calm(mix(GRASS, LEAF, 0.4), 0.35), calm(LEAF, 0.25), calm(WOOD, 0.3)
    ripple = tint(water, 0.4)
    for x, y, h, n, seed in ((70, 236, 200, 6, 1), (230, 226, 160, 4, 2), (1020, 206, 110, 3, 5),
                             (1700, 222, 170, 5, 3), (1860, 238, 210, 5, 4)):
        d.add(reed_clump(x, y, h, n, seed, reed, reed_line, head))
        # where the stems meet the water, a ripple hides their cut ends
        d.add(ellipse(x, y - 2, n * 14 + 18, 13, fill=water_d, stroke=ripple, sw=6))
    # the faintest sand ripples in the open middle, stronger ones only at the edges
    rip = shade(sand, 0.07)
    for x, y, w in ((420, 470, 160), (1380, 420, 180), (880, 820, 200), (300, 760, 140), (1560, 740, 150),
                    (1060, 560, 120)):
        d.add(path("M%s Q%s %s" % (P(x - w / 2, y), P(x, y - 14), P(x + w / 2, y)), stroke=rip, sw=5, sop=0.55))
    for x, y in ((610, 380), (1250, 690), (760, 640), (1500, 930), (420, 900), (1140, 400), (1660, 520),
                 (260, 560), (980, 940)):
        d.add(circle(x, y, 5, fill=shade(sand, 0.1), op=0.5))
    # pebbles and shells round the edges
    stone = calm("#B8BFC9", 0.3, "#F5EEDC")
    warm = calm("#CDB9A5", 0.3, "#F5EEDC")
    for x, y, s, c in ((70, 420, 1.0, stone), (110, 470, 0.6, warm), (60, 860, 1.2, warm), (1850, 480, 1.1, stone),
                       (1810, 540, 0.6, warm), (1860, 820, 0.9, stone), (520, 1040, 0.8, stone),
                       (1380, 1045, 1.0, warm), (1440, 1020, 0.5, stone), (90, 1010, 0.7, stone), (1760, 1030, 0.8, warm)):
        d.add(pebble(x, y, s, c))
    shell_a = calm(mix(CORAL, CREAM, 0.55), 0.3, "#F5EEDC")
    shell_b = calm(mix(LILAC, CREAM, 0.55), 0.3, "#F5EEDC")
    shell_c = calm(mix(SUN, CREAM, 0.5), 0.3, "#F5EEDC")
    for x, y, s, a, c in ((80, 640, 1.0, -15, shell_a), (1840, 680, 0.9, 20, shell_c), (820, 1035, 0.9, 8, shell_b),
                          (1860, 960, 0.8, -25, shell_a)):
        d.add(fan_shell(x, y, s, a, c))
    for x, y, s, a, c in ((60, 740, 0.9, 30, shell_c), (1100, 1040, 0.8, -10, shell_a), (1830, 380, 0.8, -35, shell_b),
                          (300, 1040, 0.7, 15, shell_b)):
        d.add(snail_shell(x, y, s, a, c))
    grass = calm(mix(GRASS, LEAF, 0.3), 0.4)
    for x, y, s in ((30, 1070, 1.2), (160, 1075, 0.9), (1890, 1070, 1.2), (1770, 1078, 0.8), (660, 1080, 0.7),
                    (40, 330, 0.8), (1880, 340, 0.8)):
        d.add(tuft(x, y, s, grass))
    d.write(OUT + "background.svg")


# ---- counter icons -------------------------------------------------------------------------

def mini_turtle(awake):
    """A small side-view turtle on a round badge; the asleep one is pale, flat and tucked in."""
    d = Doc(96, 96)
    lw = 4
    disc = tint(SUN, 0.75) if awake else "#E6E4EE"
    d.add(circle(48, 48, 42, fill=disc, stroke=mix(INK, disc, 0.15 if awake else 0.45), sw=lw))
    shell_c = SHELL if awake else "#B9C2C0"
    plate_c = PLATE if awake else "#D9DEDB"
    skin = SKIN if awake else "#D2D8CC"
    edge_ink = INK if awake else mix(INK, disc, 0.35)
    parts = []
    # legs
    for x in (30, 60):
        parts += union([sr(x - 6, 62, 12, 12 if awake else 8, 5.5)], skin, lw / 2, ink=edge_ink)
    if awake:
        neck = "M%s Q%s %s" % (P(66, 62), P(72, 52), P(72, 44))
        parts += [path(neck, stroke=edge_ink, sw=12 + lw), path(neck, stroke=skin, sw=12)]
        parts += union([se(74, 40, 13, 12)], skin, lw / 2, ink=edge_ink)
        parts += eye(77, 37, 3.6, 4.6)
        parts.append(path("M%s Q%s %s" % (P(74, 45), P(79, 49), P(84, 43)), stroke=INK, sw=2.5))
        dome_top = 26
    else:
        parts += union([se(83, 58, 10.5, 9)], skin, lw / 2, ink=edge_ink)
        dome_top = 36
    dome = "M%s C%s %s %s Z" % (P(16, 64), P(16, dome_top - 6), P(78, dome_top - 6), P(78, 64))
    parts.append(path(dome, fill=shell_c, stroke=edge_ink, sw=lw))
    cy = (64 + dome_top) / 2 + 3
    hexp = [(47 + 11 * math.cos(math.radians(a)), cy + 9 * math.sin(math.radians(a))) for a in range(0, 360, 60)]
    parts.append(path(rounded_polygon(hexp, 3), fill=plate_c))
    for x in (27, 67):
        parts.append(ellipse(x, cy + 3, 6, 6.5, fill=plate_c))
    parts.append(rect(12, 61, 70, 9, 4.5, fill=shade(shell_c, 0.2), stroke=edge_ink, sw=lw))
    if not awake:
        # the shut eye sits on the bit of head that peeks out past the shell
        parts.append(path("M%s Q%s %s" % (P(81, 55), P(85.5, 59.5), P(90, 55)), stroke=INK, sw=3))
    else:
        parts.append(highlight(58, cy - 6, 6, 3, rot=-10, op=0.5))
    d.add(group(parts, "translate(-2 -8)"))
    if awake:
        d.add(path(star(22, 22, 5, 14, 6.5, 3, 1.5), fill=SUN, stroke=INK, sw=3.5))
        d.add(circle(18, 18, 2.5, fill=WHITE, op=0.8))
    else:
        zz = "M%s L%s L%s L%s" % (P(20, 16), P(32, 16), P(20, 28), P(32, 28))
        d.add(path(zz, stroke=mix(LILAC, disc, 0.3), sw=4.5))
    d.write(OUT + ("counter_awake.svg" if awake else "counter_asleep.svg"))


if __name__ == "__main__":
    background()
    for f in range(2):
        turtle("asleep", f)
        turtle("awake", f)
        shadow_sprite(0, f)
        shadow_sprite(1, f)
        sleepy(f)
        happy(f)
    mini_turtle(False)
    mini_turtle(True)
