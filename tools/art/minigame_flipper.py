"""Turtle flipper: the pond, the springy lily pad, the turning arrow and its dial, the little
turtle landed crooked (dizzy) and upright (proud), and the win and lose turtles.

The flipper turtle is the turtle tap turtle standing up on its hind legs, seen from the side and
facing right: its shell, plates and colours come from minigame_turtle, so both games show the
same family. The game spins the turtle sprite about its box centre, so everything that matters is
placed round that point. Fixed points, in sprite units:
  turtle (256 box): body centre PIVOT (shell and belly together), soles on FEET; the same in every
                    frame. Touchable within TOUCH_R of PIVOT.
  platform (384x160): the pad's top centre PAD_TOP, where the feet land.
  arrow, dial (512 box): turn about (256, 256); the arrow's tip at ARROW_TIP_Y; the green wedge
                    covers GOOD_DEG either side of straight up.
  background: the arrow turns about DIAL_C; the pads sit on PAD_SPOTS.

Run: python3 tools/art/minigame_flipper.py   (writes assets/sprites/flipper/)
"""
import contextlib
import re

from artkit import *
import minigame_turtle as mt   # its main only runs as a script
from minigame_turtle import SKIN, BELLY, BLUSH, zee, night_cap

OUT = "assets/sprites/flipper/"
GESTURE_OUT = "assets/sprites/minigame/"
LW = 6

PIVOT = (128, 128)
FEET = (128, 236)
TOUCH_R = 112
PAD_TOP = (192, 60)
ARROW_TIP_Y = 30
GOOD_DEG = 25
DIAL_C = (960, 420)
PAD_SPOTS = ((480, 880), (960, 900), (1440, 880))

SKIN_FAR = shade(SKIN, 0.14)
BELLY_LINE = mix(BELLY, WOOD, 0.45)
MOUTH = mix(BERRY, INK, 0.2)


# ---- the standing turtle -------------------------------------------------------------------
# The turtle tap shell is a dome on a flat rim. Turned on its side it becomes the back shell of a
# turtle standing up: dome to the left (its back), rim down the front, the tail end at the bottom.

SHELL_SX, SHELL_SY = 0.77, 0.71      # dome depth and shell height against the turtle tap shell
SHELL_CX = 120                       # shell centre; with the belly in front the body centres on PIVOT
RIM_X = SHELL_CX + 42 * SHELL_SX     # the rim line, where the dome meets the belly
BODY_TOP, BODY_BOT = PIVOT[1] - 99 * SHELL_SY, PIVOT[1] + 99 * SHELL_SY


@contextlib.contextmanager
def turtle_ink(width):
    """The borrowed shell is drawn shrunk, so its outline is drawn thicker to come out at LW."""
    old = mt.LW
    mt.LW = width
    try:
        yield
    finally:
        mt.LW = old


def back_shell(d):
    # swap x and y (a turn plus a mirror, so the shell's highlight stays upper left), then squeeze
    t = "translate(%s %s) scale(%s %s) matrix(0 1 1 0 0 0) translate(%s %s)" % (
        num(RIM_X), num(PIVOT[1]), SHELL_SX, SHELL_SY, -mt.SX, -mt.SBASE)
    with turtle_ink(LW / ((SHELL_SX + SHELL_SY) / 2)):
        parts = mt.shell(d)
    return [group(parts, t)]


def belly(d, puff=0.0):
    """The pale front plates bulging out from the rim; puff pushes the chest out."""
    x0 = RIM_X + 2
    top, bot = BODY_TOP + 8, BODY_BOT - 6
    rx = 40 + 14 * puff
    cy = PIVOT[1] - 8 * puff         # a proud chest sits high
    pts = [(x0, top)]
    for i in range(1, 12):
        t = math.pi * i / 12
        y = cy - (cy - top) * math.cos(t) if t < math.pi / 2 else cy + (bot - cy) * -math.cos(t)
        pts.append((x0 + rx * math.sin(t) ** 0.8, y))
    pts.append((x0, bot))
    shape = smooth(pts, closed=False, tension=0.9) + " Z"
    fill = d.lin([(0, tint(BELLY, 0.35)), (100, mix(BELLY, SAND, 0.5))], x1=0, y1=0, x2=100, y2=100)
    out = [path(shape, fill=fill, stroke=INK, sw=LW)]
    for k, y in enumerate((cy - 36, cy + 2, cy + 40)):
        w = rx * (0.86 if k == 1 else 0.74)
        out.append(path("M%s Q%s %s" % (P(x0 + 4, y - 4), P(x0 + w * 0.6, y + 6), P(x0 + w, y - 2)),
                        stroke=BELLY_LINE, sw=4))
    out.append(highlight(x0 + rx * 0.5, cy - 52, 7, 13, rot=-20, op=0.5))
    return out


def hind_leg(x, col):
    """A stubby leg with a rounded foot pointing forward; the sole rests on FEET. The two feet
    together span FEET[0] +- 47, right under the body centre, so a spun turtle stays balanced."""
    top = BODY_BOT - 24
    sole = FEET[1] - LW
    shapes = [sr(x - 16, top, 32, sole - top, 15), sr(x - 14, sole - 22, 44, 22, 11)]
    out = union(shapes, col, LW)
    out.append(ellipse(x + 14, sole - 14, 9, 4, fill=WHITE, op=0.3))
    for k in (0, 1):
        out.append(line(x + 18 + k * 9, sole - 8, x + 18 + k * 9, sole - 1, stroke=shade(col, 0.2), sw=3.5))
    return out


def little_tail():
    tip = rounded_polygon([(SHELL_CX - 34, BODY_BOT - 30), (SHELL_CX - 58, BODY_BOT - 6),
                        (SHELL_CX - 22, BODY_BOT - 14)], 5)
    return union([sp(tip)], SKIN, LW)


def arm(shoulder, hand, col, paddle=(15, 22)):
    """A flipper arm: a thick stroke from the shoulder to an oval paddle turned along it."""
    sx, sy = shoulder
    hx, hy = hand
    ang = math.degrees(math.atan2(hy - sy, hx - sx))
    out = outlined_stroke("M%s L%s" % (P(sx, sy), P(hx, hy)), col, 24)
    out += union([se(hx, hy, paddle[0], paddle[1], ang + 90)], col, LW)
    out.append(ellipse(hx - 3, hy - 5, 4.5, 8, rot=ang + 90, fill=WHITE, op=0.4))
    return out


def draw_head(hx, hy, tilt, face_fn, skin=SKIN, rx=40, ry=36):
    # a straight neck: short or sharply bent curves in a thick stroke rasterise as spikes
    neck = "M%s L%s" % (P(RIM_X + 12, BODY_TOP + 46), P(hx - 4, hy + 10))
    out = [path(neck, stroke=INK, sw=32 + 2 * LW)]
    out.append(draw(se(hx, hy, rx, ry, tilt), fill=INK, stroke=INK, sw=2 * LW))
    out.append(path(neck, stroke=skin, sw=32))
    face = [draw(se(hx, hy, rx, ry), fill=skin)]
    face.append(highlight(hx - 14, hy - 20, 14, 7, rot=-25, op=0.5))
    face += mt.head_spots(hx, hy)
    face += face_fn(hx, hy)
    out.append(group(face, rotate(tilt, hx, hy)))
    return out


def spiral_eye(cx, cy, r, turn):
    """A white eye with a spiral in it: the turtle is seeing stars."""
    out = [circle(cx, cy, r, fill=WHITE, stroke=INK, sw=4.5)]
    pts = []
    n = 22
    for i in range(n + 1):
        t = i / n
        a = math.radians(turn + t * 600)
        rr = r * 0.72 * (1 - t * 0.92)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    out.append(path(smooth(pts, closed=False), stroke=INK, sw=3.5))
    return out


def little_star(x, y, r, a):
    return path(star(x, y, 5, r, r * 0.5, 3, 1.5, rot=-90 + a), fill=SUN, stroke=INK, sw=4)


def standing_turtle(d, far_arm, near_arm, head, puff=0.0):
    """Back to front: far arm and leg, tail, belly, near leg, shell, near arm, head."""
    out = []
    out += far_arm
    out += hind_leg(FEET[0] - 24, SKIN_FAR)
    out += little_tail()
    out += belly(d, puff)
    out += hind_leg(FEET[0] + 12, SKIN)
    out += back_shell(d)
    out += near_arm
    out += head
    return out


# ---- the turtle tap's turtle, on this box -------------------------------------------------
# Both sequences are the turtle tap's side-view turtle, its feet moved onto FEET: upright it
# stands on its four feet; crooked it is tipped over backwards, feet off the ground.

TAP_TO_HERE = (FEET[0] - mt.FEET[0], FEET[1] - mt.FEET[1])


def tap_turtle(d, mood, frame):
    return group(mt.side_turtle(d, mood, frame), "translate(%s %s)" % (num(TAP_TO_HERE[0]), num(TAP_TO_HERE[1])))


def dizzy_eyes(frame):
    """Spiral eyes over the awake turtle's eyes (its head at (210, 118) on the tap box)."""
    hx, hy = 210 + TAP_TO_HERE[0], 118 + TAP_TO_HERE[1]
    out = spiral_eye(hx - 6, hy - 4, 12, (0, 140)[frame])
    out += spiral_eye(hx + 20, hy - 5, 10.5, (200, 60)[frame])
    return out


# ---- sequence 0: landed crooked, dizzy -----------------------------------------------------

def dizzy(frame):
    d = Doc(256, 256)      # no shadow: the game spins this sprite
    tip = (-38, -44)[frame]
    body = [tap_turtle(d, "awake", 0)] + dizzy_eyes(frame)
    d.add(group(body, about(128, 150, 0.84, a=tip, dy=-14)))
    # stars circling over the head, and wobble marks where it should stand
    cx, cy, rx, ry = 150, 40, 46, 9
    d.add(ellipse(cx, cy, rx, ry, stroke=tint(LILAC, 0.25), sw=4, sop=0.85))
    for k in range(3):
        a = math.radians((20, 80)[frame] + k * 120)
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        d.add(little_star(x, y, 10 + 2 * math.sin(a), (0, 24)[frame] + k * 30))
    wob = tint(LILAC, 0.1)
    for side, x in ((-1, 40), (1, 222)):
        for k in (0, 1):
            xx = x + side * k * 12
            d.add(path("M%s Q%s %s" % (P(xx, 190 - k * 4), P(xx + side * 7, 204), P(xx, 218 + k * 4)),
                       stroke=wob, sw=5))
    d.write(OUT + "turtle_0_%d.svg" % frame)


# ---- sequence 1: landed upright, proud -----------------------------------------------------

def proud(frame):
    d = Doc(256, 256)
    d.add(tap_turtle(d, "awake", frame))
    sparks = (((232, 40, 11), (40, 70, 8)), ((236, 34, 13), (46, 58, 10), (226, 168, 7)))[frame]
    for x, y, r in sparks:
        d.add(path(sparkle_path(x, y, r, 0.28), fill=WHITE, stroke=mix(SUN, ORANGE, 0.45), sw=3))
    d.write(OUT + "turtle_1_%d.svg" % frame)


# ---- lose: gently sleepy -------------------------------------------------------------------

def as_tap_turtle(draw_frame, frame):
    """Writes one of the turtle tap's pictures here, under the same name."""
    old = mt.OUT
    mt.OUT = OUT
    try:
        draw_frame(frame)
    finally:
        mt.OUT = old


def sleepy(frame):
    """The lose picture is the turtle tap's: nodding off in its night cap."""
    as_tap_turtle(mt.sleepy, frame)


# ---- help gesture --------------------------------------------------------------------------
# The rule in two frames: the arrow turning towards the star (hand waiting), then the arrow on
# the star and the finger tapping the turtle at that moment.

def gesture_flip():
    import minigame_ui as mu
    dial_c, dial_s = (88, 88), 0.34
    for f in range(2):
        d = Doc(256, 256)
        dial = Doc(512, 512)
        saved = Doc.write
        captured = []
        Doc.write = lambda self, rel: captured.append(self) or rel
        try:
            arrow_dial()
            arrow()
        finally:
            Doc.write = saved
        # the captured pictures' gradient ids get their own prefixes, clear of this picture's
        ids = re.compile(r'(id="|url\(#)(g\d+)')
        dial_doc, arrow_doc = [[ids.sub(lambda m, t=t: m.group(1) + t + m.group(2), x) for x in doc.defs + doc.items]
                               for t, doc in (("dial", captured[0]), ("arrow", captured[1]))]
        nd, na = len(captured[0].defs), len(captured[1].defs)
        d.defs += dial_doc[:nd] + arrow_doc[:na]
        place = "translate(%s %s) scale(%s) translate(-256 -256)" % (num(dial_c[0]), num(dial_c[1]), dial_s)
        d.add(group(dial_doc[nd:], place))
        angle = (-62, 0)[f]
        d.add(group(arrow_doc[na:], place + " " + rotate(angle, 256, 256)))
        if f == 0:
            # the way it turns, towards the star
            r, a1 = 60, -104
            d.add(path(arc(dial_c[0], dial_c[1], r, -150, a1), stroke=INK, sw=13))
            d.add(path(arc(dial_c[0], dial_c[1], r, -150, a1), stroke=WHITE, sw=6))
            hx = dial_c[0] + r * math.cos(math.radians(a1))
            hy = dial_c[1] + r * math.sin(math.radians(a1))
            d.add(path(rounded_polygon([(hx + 14, hy), (hx - 4, hy - 11), (hx - 4, hy + 11)], 2), fill=WHITE,
                       stroke=INK, sw=4))
        else:
            d.add(path(sparkle_path(dial_c[0] + 62, dial_c[1] - 70, 13, 0.28), fill=WHITE,
                       stroke=mix(SUN, ORANGE, 0.45), sw=3))
        d.add(group([tap_turtle(d, "awake", 0)], about(128, 128, 0.56, dx=14, dy=54)))
        tx, ty = 140, 150
        if f == 1:
            d.add(ellipse(tx, ty + 6, 44, 17, stroke=INK, sw=14))
            d.add(ellipse(tx, ty + 6, 44, 17, stroke=WATER, sw=7))
        lift = 0 if f == 1 else 24
        pivot = (150, 240)
        s, a = 0.44, -28
        fx, fy = mu.moved(mu.TIP, *pivot, s=s, a=a)
        d.add(mu.hand(about(*pivot, sx=s, a=a, dx=tx + 14 + lift - fx, dy=ty - lift - fy)))
        d.write(GESTURE_OUT + "gesture_flip_0_%d.svg" % f)


# ---- win: the cheering turtle --------------------------------------------------------------

def happy(frame):
    """The win picture's turtle is the turtle tap cheer, front view, flippers high."""
    as_tap_turtle(mt.happy, frame)


# ---- the springy lily pad ------------------------------------------------------------------

PAD = "#69BE5A"


def pad_outline(cx, cy, rx, ry, notch=(56, 70)):
    """A round pad with the lily's slit cut in from the front right."""
    a0, a1 = notch
    pts = [(cx, cy + 2)]
    n = 30
    for i in range(n + 1):
        a = math.radians(a1 + (360 - (a1 - a0)) * i / n)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return rounded_polygon(pts, 4)


def platform():
    d = Doc(384, 160)
    cx, cy = PAD_TOP
    rx, ry = 174, 50
    water = tint(WATER, 0.35)
    # rings on the water round the pad
    d.add(ellipse(cx, cy + 38, 188, 46, stroke=tint(WATER, 0.6), sw=6, sop=0.9))
    d.add(ellipse(cx, cy + 30, 182, 52, fill=water, op=0.5))
    # the pad's thick edge, then its top
    d.add(path(pad_outline(cx, cy + 12, rx, ry), fill=shade(PAD, 0.3), stroke=INK, sw=LW))
    top = d.rad([(0, tint(PAD, 0.3)), (70, PAD), (100, shade(PAD, 0.08))], cx=45, cy=40, r=65)
    d.add(path(pad_outline(cx, cy, rx, ry), fill=top, stroke=INK, sw=LW))
    # veins from the middle
    vein = tint(PAD, 0.28)
    for a in (-160, -130, -100, -70, -40, -10, 20, 100, 130, 160):
        if 40 < (a % 360) < 86:
            continue
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        d.add(path("M%s Q%s %s" % (P(cx + ca * 18, cy + sa * 6), P(cx + ca * rx * 0.5, cy + sa * ry * 0.55 - 3),
                                   P(cx + ca * rx * 0.84, cy + sa * ry * 0.84)), stroke=vein, sw=4))
    d.add(ellipse(cx, cy, 16, 5, fill=tint(PAD, 0.35)))
    d.add(highlight(cx - 92, cy - 22, 40, 8, rot=-6, op=0.35))
    # a little water lily at the back right, clear of the turtle's feet
    fx, fy = 318, 52
    petal = mix(CORAL, WHITE, 0.55)
    petal_line = shade(mix(CORAL, BERRY, 0.4), 0.1)
    for a, ln in ((-70, 20), (70, 20), (-38, 24), (38, 24), (0, 26)):
        px = fx + math.sin(math.radians(a)) * ln * 0.55
        py = fy - math.cos(math.radians(a)) * ln * 0.55
        d.add(ellipse(px, py, 8, ln * 0.62, rot=a, fill=petal if a else tint(petal, 0.3), stroke=INK, sw=4))
    d.add(ellipse(fx, fy + 4, 16, 6, fill=PAD, stroke=INK, sw=4))
    d.add(circle(fx, fy - 2, 6, fill=SUN, stroke=INK, sw=3))
    for a in (-60, 60, -30, 30):
        d.add(ellipse(fx + math.sin(math.radians(a)) * 6, fy - 3 - math.cos(math.radians(a)) * 8, 4, 7,
                      rot=a, fill=tint(petal, 0.45)))
    d.write(OUT + "platform.svg")


# ---- the arrow and its dial ----------------------------------------------------------------

ARROW = SUN
ARROW_EDGE = mix(SUN, ORANGE, 0.7)


def arrow():
    d = Doc(512, 512)
    c = 256
    aw = 12                      # the arrow is shown twice a character's size, so twice the ink
    head_base, half = 168, 104
    shaft_w = 66
    tip = ARROW_TIP_Y
    head = rounded_polygon([(c, tip), (c + half, head_base), (c - half, head_base)], [14, 20, 20])
    shaft = rounded_polygon([(c - shaft_w / 2, head_base - 10), (c + shaft_w / 2, head_base - 10),
                          (c + shaft_w / 2, c), (c - shaft_w / 2, c)], 6)
    tail = rounded_polygon([(c - 40, c), (c + 40, c), (c + 46, 366), (c, 340), (c - 46, 366)], [4, 4, 12, 8, 12])
    fill = d.lin([(0, tint(ARROW, 0.2)), (55, ARROW), (100, ARROW_EDGE)], x1=0, y1=0, x2=100, y2=0)
    tail_fill = d.lin([(0, tint(ORANGE, 0.15)), (100, shade(ORANGE, 0.1))], x1=0, y1=0, x2=100, y2=0)
    d.add(union([sp(tail)], ORANGE, aw, fills=[tail_fill]))
    d.add(union([sp(head), sp(shaft)], ARROW, aw, fills=[fill, fill]))
    # shine down the left side, the way light falls on every form in the game
    d.add(path("M%s L%s" % (P(c - 52, head_base - 22), P(c - 10, 66)), stroke=WHITE, sw=14, sop=0.55))
    d.add(path("M%s L%s" % (P(c - 16, head_base + 6), P(c - 16, c - 70)), stroke=WHITE, sw=12, sop=0.45))
    # the hub: a big round button the arrow turns on
    d.add(circle(c, c, 56, fill=CORAL, stroke=INK, sw=aw))
    d.add(circle(c, c, 34, fill=d.rad([(0, WHITE), (100, CREAM)], cx=40, cy=35, r=70), stroke=shade(CORAL, 0.15),
                 sw=8))
    d.add(highlight(c - 24, c - 28, 14, 8, rot=-35, op=0.55))
    d.add(highlight(c - 8, c - 12, 8, 5, rot=-35, op=0.9))
    d.write(OUT + "arrow.svg")


def ring_sector(cx, cy, r0, r1, a0, a1):
    """Band between radii r0 and r1 from angle a0 to a1 (degrees, 0 = right, clockwise)."""
    def pt(r, a):
        return P(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
    large = 1 if a1 - a0 > 180 else 0
    return "M%s A%s %s 0 %d 1 %s L%s A%s %s 0 %d 0 %s Z" % (
        pt(r1, a0), num(r1), num(r1), large, pt(r1, a1), pt(r0, a1), num(r0), num(r0), large, pt(r0, a0))


def arrow_dial():
    d = Doc(512, 512)
    c = 256
    r_out, r_in = 244, 176
    ring = mix(CREAM, "#D9DCE6", 0.55)
    soft_ink = mix(INK, WHITE, 0.35)
    good = mix(GRASS, LEAF, 0.35)
    up0, up1 = -90 - GOOD_DEG, -90 + GOOD_DEG
    # a pale face so the arrow reads against the pond
    d.add(circle(c, c, r_in, fill=CREAM, op=0.45))
    # the green slice reaches in towards the hub too, so the whole "go" direction glows
    d.add(path(ring_sector(c, c, 70, r_in, up0, up1), fill=tint(good, 0.45), op=0.7))
    d.add(circle(c, c, (r_out + r_in) / 2, stroke=soft_ink, sw=r_out - r_in + 10))
    d.add(circle(c, c, (r_out + r_in) / 2, stroke=ring, sw=r_out - r_in - 2))
    # faint bumps round the neutral part
    for k in range(12):
        a = -90 + 15 + k * 30
        if abs(((a + 90 + 180) % 360) - 180) < GOOD_DEG + 8:
            continue
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        rm = (r_out + r_in) / 2
        d.add(circle(c + ca * rm, c + sa * rm, 9, fill=shade(ring, 0.1)))
    # the good wedge: green, with a chunky white star so it also differs in shape
    d.add(path(ring_sector(c, c, r_in - 8, r_out + 8, up0, up1),
               fill=d.lin([(0, tint(good, 0.25)), (100, good)]), stroke=INK, sw=8))
    d.add(path(arc(c, c, r_out - 10, up0 + 5, up1 - 5), stroke=WHITE, sw=6, sop=0.5))
    sy = c - (r_out + r_in) / 2
    d.add(path(star(c, sy, 5, 27, 13, 5, 3), fill=WHITE, stroke=shade(good, 0.25), sw=5))
    d.write(OUT + "arrow_dial.svg")


# ---- background ----------------------------------------------------------------------------
# A calm pond: soft sky, a far bank, open water with reeds at the sides. The middle top stays
# plain for the dial, and the three pad spots get only faint rings so the pads sit on them.

def cloud(x, y, s, col):
    parts = [se(x, y, 90 * s, 34 * s), se(x - 50 * s, y + 6 * s, 52 * s, 26 * s), se(x + 56 * s, y + 8 * s, 56 * s, 24 * s),
             se(x - 10 * s, y - 24 * s, 50 * s, 34 * s), se(x + 34 * s, y - 16 * s, 40 * s, 28 * s)]
    return [draw(p, fill=col) for p in parts]


def reeds(x, base, h, n, seed, col, line_col, head, flip=1):
    out = []
    for i in range(n):
        k = (seed * 7 + i * 13) % 11 / 10.0
        bx = x + flip * (i - (n - 1) / 2) * 26
        hh = h * (0.62 + 0.38 * k)
        lean = flip * ((i - (n - 1) / 2) * 18 + (k - 0.5) * 22)
        tip = (bx + lean, base - hh)
        blade = "M%s Q%s %s Q%s %s Z" % (P(bx - 11, base), P(bx + lean * 0.3 - 5, base - hh * 0.6), P(*tip),
                                          P(bx + lean * 0.3 + 7, base - hh * 0.55), P(bx + 11, base))
        out.append(path(blade, fill=col if i % 2 else tint(col, 0.06), stroke=line_col, sw=5))
        if i % 3 == 1:
            cx, cy = bx + lean * 0.5, base - hh * 0.7
            stem = "M%s Q%s %s" % (P(bx + lean * 0.1, base - hh * 0.3), P(cx, cy + 40), P(cx, cy - 70))
            out.append(path(stem, stroke=line_col, sw=5))
            out.append(rect(cx - 11, cy - 34, 22, 70, 11, rot=lean * 0.25, fill=head, stroke=shade(head, 0.2), sw=4))
    return out


def far_pad(x, y, r, col, line_col, flower=None):
    """A small lily pad far off on the water."""
    pts = [(x, y)]
    for i in range(21):
        a = math.radians(110 + 330 * i / 20)
        pts.append((x + r * math.cos(a), y + r * 0.36 * math.sin(a)))
    out = [path(rounded_polygon(pts, 3), fill=col, stroke=line_col, sw=4)]
    if flower:
        for a in (-50, 50, 0):
            out.append(ellipse(x + r * 0.3 + math.sin(math.radians(a)) * 7, y - 6 - math.cos(math.radians(a)) * 4,
                               5, 10, rot=a, fill=flower, stroke=shade(flower, 0.18), sw=3))
    return out


def background():
    d = Doc(1920, 1080)
    # sky
    d.add(rect(0, 0, 1920, 420, fill=d.lin([(0, calm(SKY, 0.3, "#F4F8F6")), (100, calm(SKY, 0.62, "#F4F8F6"))])))
    d.add(circle(1700, 110, 100, fill="#FBF7E8", op=0.45))
    d.add(circle(1700, 110, 70, fill=calm(SUN, 0.6, "#FBF7E8")))
    cl = "#F9FCFB"
    for x, y, s in ((240, 120, 1.1), (560, 70, 0.7), (1380, 90, 0.8), (1140, 190, 0.55)):
        d.add(cloud(x, y, s, cl))
    # far bank: soft hills, then round bushes and trees along the shore
    hill = calm(GRASS, 0.55)
    d.add(path(smooth([(-80, 330), (200, 250), (520, 290), (820, 240), (1180, 280), (1500, 230), (1800, 270),
                       (2000, 260), (2000, 420), (-80, 420)], tension=0.7), fill=hill))
    bush = calm(mix(GRASS, LEAF, 0.35), 0.5)
    trunk = calm(WOOD, 0.5)
    for x, y, r in ((120, 250, 90), (420, 262, 70), (1560, 246, 84), (1830, 250, 96)):
        d.add(rect(x - 12, y, 24, 90, 8, fill=trunk))
        d.add(circle(x, y, r, fill=tint(bush, 0.04)), circle(x - r * 0.6, y + r * 0.4, r * 0.6, fill=bush),
              circle(x + r * 0.6, y + r * 0.35, r * 0.65, fill=bush))
    for i, x in enumerate(range(-40, 2000, 120)):
        r = 48 + (i * 29) % 26
        d.add(circle(x, 342 + (i * 17) % 14, r, fill=bush if i % 2 else tint(bush, 0.07)))
    # the pond, brighter and bluer towards the front
    water_far = calm(WATER, 0.5, "#EAF3F2")
    water_near = calm(WATER, 0.34, "#EAF3F2")
    d.add(path(smooth([(-60, 372), (300, 360), (700, 376), (1100, 362), (1500, 378), (1980, 364), (1980, 1100),
                       (-60, 1100)], tension=0.6), fill=d.lin([(0, water_far), (100, water_near)]),
               stroke=tint(water_far, 0.45), sw=10))
    shine = tint(water_far, 0.42)
    for x, y, w in ((330, 430, 160), (640, 470, 110), (1300, 450, 140), (1620, 500, 120), (180, 600, 120),
                    (1760, 640, 130), (700, 720, 90), (1220, 740, 100)):
        d.add(path("M%s Q%s %s" % (P(x - w / 2, y), P(x, y - 10), P(x + w / 2, y)), stroke=shine, sw=7))
    # faint rings where the three pads float
    ring = tint(water_near, 0.3)
    for x, y in PAD_SPOTS:
        d.add(ellipse(x, y + 20, 226, 64, stroke=ring, sw=6, sop=0.8))
    pad, pad_line = calm(GRASS, 0.4), calm(LEAF, 0.4)
    for x, y, r, fl in ((380, 520, 60, calm(mix(CORAL, WHITE, 0.5), 0.2)), (500, 560, 36, None),
                        (1500, 560, 54, None), (1590, 600, 34, calm(mix(LILAC, WHITE, 0.4), 0.2)),
                        (220, 700, 44, None), (1720, 740, 40, None)):
        d.add(far_pad(x, y, r, pad, pad_line, fl))
    # reeds up both sides, their feet in a ripple
    reed, reed_line, head = calm(mix(GRASS, LEAF, 0.45), 0.35), calm(LEAF, 0.3), calm(WOOD, 0.3)
    ripple = tint(water_near, 0.35)
    for x, base, h, n, seed, flip in ((60, 560, 330, 5, 1, 1), (170, 720, 280, 4, 2, 1), (40, 1000, 360, 5, 3, 1),
                                      (1870, 580, 340, 5, 4, -1), (1760, 760, 260, 4, 5, -1),
                                      (1880, 1010, 360, 5, 6, -1)):
        d.add(ellipse(x, base - 2, n * 16 + 24, 16, fill=water_near, stroke=ripple, sw=6))
        d.add(reeds(x, base, h, n, seed, reed, reed_line, head, flip))
    # grassy corners at the very front
    bank = calm(mix(GRASS, LEAF, 0.2), 0.38)
    d.add(path(smooth([(-40, 960), (90, 940), (200, 990), (260, 1100), (-40, 1100)], tension=0.8), fill=bank,
               stroke=calm(LEAF, 0.4), sw=6))
    d.add(path(smooth([(1980, 950), (1840, 935), (1720, 990), (1660, 1100), (1980, 1100)], tension=0.8), fill=bank,
               stroke=calm(LEAF, 0.4), sw=6))
    for x, y, col in ((110, 1010, calm(SUN, 0.3)), (1810, 1000, calm(CORAL, 0.35)), (1740, 1050, calm(SUN, 0.3))):
        for a in range(0, 360, 72):
            d.add(circle(x + 10 * math.cos(math.radians(a)), y + 10 * math.sin(math.radians(a)), 8, fill=col))
        d.add(circle(x, y, 6, fill=calm(CREAM, 0.1)))
    d.write(OUT + "background.svg")


if __name__ == "__main__":
    background()
    platform()
    arrow()
    arrow_dial()
    for f in range(2):
        dizzy(f)
        proud(f)
        happy(f)
        sleepy(f)
    gesture_flip()
