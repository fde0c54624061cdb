"""Pieces every minigame shares: help card, gesture pictures, countdown bar, win and lose art.

Run: python3 tools/art/minigame_ui.py   (writes assets/sprites/minigame/)
"""
from artkit import *

OUT = "assets/sprites/minigame/"
SKIN = "#FFD8B8"
SKIN_SHADE = "#F2B896"
SLEEVE = WATER
LW = 6


# ---- the hand ------------------------------------------------------------------------------
# One friendly hand pointing up with the index finger, curled fingers stacked beside it; the
# gestures move and tilt it. Drawn with the fingertip at TIP.

TIP = (112, 40)


def hand(transform):
    palm = [sr(92, 104, 108, 112, 40)]
    index = [sr(90, 24, 44, 130, 22)]
    curled = [sr(128, 104 + i * 30, 78 - i * 6, 34, 17) for i in range(3)]
    thumb = [sr(76, 146, 78, 34, 17, rot=-40)]
    sleeve = sr(102, 200, 100, 40, 14)
    out = union([sleeve], SLEEVE, LW)
    out += [rect(104, 222, 96, 9, fill=WHITE, op=0.35)]
    out += union(palm + index, SKIN, LW)
    for c in curled:                      # each curled finger keeps its own outline
        out += outlined(c, SKIN, LW)
    out += union(thumb, SKIN, LW)
    out += [
        highlight(104, 66, 7, 24, op=0.5),
        ellipse(112, 36, 13, 11, fill=tint(SKIN_SHADE, 0.45)),        # nail
        path("M120 210 Q150 222 180 212", stroke=SKIN_SHADE, sw=5),
    ]
    return group(out, transform)


def moved(p, cx, cy, s=1.0, a=0.0, dx=0.0, dy=0.0):
    """Where point p lands under about(cx, cy, s, a=a, dx=dx, dy=dy)."""
    x, y = (p[0] - cx) * s, (p[1] - cy) * s
    ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
    return (x * ca - y * sa + cx + dx, x * sa + y * ca + cy + dy)


# TAP and RUB must read apart at a glance: tap is a finger poking straight down onto a round
# target (lifted, then touching with a ripple), rub is the hand sliding along a wavy two-way
# arrow, at one end and then the other.

TAP_AT = (100, 200)       # centre of the tap target, seen lying flat


def tap_target(cx, cy, pressed):
    """A round bullseye pad lying flat, so a finger from above reads as touching it."""
    out = [ellipse(cx, cy + 10, 60, 20, fill=INK, op=0.12)]
    base = ORANGE if pressed else SUN
    sink = 3 if pressed else 0
    out.append(ellipse(cx, cy + 6, 58, 26, fill=shade(base, 0.25), stroke=INK, sw=LW))
    out.append(ellipse(cx, cy + sink, 58, 26, fill=base, stroke=INK, sw=LW))
    out.append(ellipse(cx, cy + sink, 38, 17, fill=WHITE, stroke=shade(base, 0.2), sw=5))
    out.append(ellipse(cx, cy + sink, 18, 8, fill=CORAL if pressed else tint(CORAL, 0.3)))
    out.append(ellipse(cx - 26, cy - 12 + sink, 14, 4, rot=-8, fill=WHITE, op=0.55))
    return out


def gesture_tap():
    # the hand turned over so the finger points down onto the pad from the upper right
    pivot = (150, 240)
    s, a = 0.6, 198
    fx, fy = moved(TIP, *pivot, s=s, a=a)
    cx, cy = TAP_AT
    for f in range(2):
        d = Doc(256, 256)
        down = f == 1
        if down:
            # one bold ripple and a few sparks say "touched!"
            d.add(ellipse(cx, cy, 80, 36, stroke=INK, sw=10 + 2 * LW - 2))
            d.add(ellipse(cx, cy, 80, 36, stroke=WATER, sw=10))
            d.add(ellipse(cx, cy, 80, 36, stroke=WHITE, sw=3, sop=0.5))
        d.add(tap_target(cx, cy, down))
        if down:
            for ang in (150, 180, 210, 335):
                ca, sa = math.cos(math.radians(ang)), math.sin(math.radians(ang))
                x0, y0 = cx + ca * 78, cy - 4 + sa * 54
                x1, y1 = cx + ca * 94, cy - 4 + sa * 70
                d.add(line(x0, y0, x1, y1, stroke=INK, sw=8 + 2 * 4))
                d.add(line(x0, y0, x1, y1, stroke=SUN, sw=8))
            tip = (cx, cy + 1)
        else:
            # lifted: a gap, the fingertip's soft shadow on the pad and a hint of the way down
            tip = (cx + 12, cy - 66)
            d.add(ellipse(cx, cy, 14, 6, fill=INK, op=0.2))
            for ox in (-24, 26):
                x = tip[0] + ox - 6
                d.add(line(x, tip[1] + 10, x - 3, tip[1] + 32, stroke=WATER, sw=7))
        d.add(hand(about(*pivot, sx=s, a=a, dx=tip[0] - fx, dy=tip[1] - fy)))
        d.write(OUT + "gesture_tap_0_%d.svg" % f)


RUB_Y = 86                # the wavy arrow's middle line
RUB_X = (30, 226)         # its two tips


def rub_wave(x):
    return RUB_Y + 12 * math.sin((x - RUB_X[0]) / (RUB_X[1] - RUB_X[0]) * 4 * math.pi)


def rub_arrow():
    x0, x1 = RUB_X[0] + 22, RUB_X[1] - 22
    pts = [(x0 + (x1 - x0) * i / 12, rub_wave(x0 + (x1 - x0) * i / 12)) for i in range(13)]
    shaft = smooth(pts, closed=False)
    col = LILAC
    out = [path(shaft, stroke=INK, sw=16 + 2 * LW), path(shaft, stroke=col, sw=16)]
    for side in (-1, 1):
        tx = RUB_X[0] if side < 0 else RUB_X[1]
        ty = rub_wave(tx)
        head = rounded_polygon([(tx, ty), (tx - side * 34, ty - 26), (tx - side * 34, ty + 26)], [5, 6, 6])
        out.append(path(head, fill=col, stroke=INK, sw=LW))
    out.append(path(smooth(pts[1:-1], closed=False), stroke=WHITE, sw=4, sop=0.45))
    return out


def gesture_rub():
    pivot = (150, 240)
    s = 0.62
    for f in range(2):
        d = Doc(256, 256)
        side = -1 if f == 0 else 1          # frame 0 at the left end, frame 1 at the right
        d.add(rub_arrow())
        tx = 70 if side < 0 else 186
        ty = rub_wave(tx) + 4
        lean = side * 12
        # motion arcs trail on the side the hand came from
        back = 180 if side > 0 else 0
        ox = -12 if side > 0 else 34
        for i, r in enumerate((62, 82)):
            d.add(path(arc(tx + ox, ty + 58, r, back - 30 + 4 * i, back + 30 - 4 * i),
                       stroke=WATER if i == 0 else LILAC, sw=8))
        fx, fy = moved(TIP, *pivot, s=s, a=lean)
        d.add(hand(about(*pivot, sx=s, a=lean, dx=tx - fx, dy=ty - fy)))
        d.write(OUT + "gesture_rub_0_%d.svg" % f)


def gesture_listen():
    ear = smooth([(150, 44), (196, 58), (212, 104), (200, 150), (176, 178), (170, 206), (150, 224),
                  (124, 218), (118, 192), (128, 160), (120, 128), (116, 82)])
    for f in range(2):
        d = Doc(256, 256)
        d.add(union([sp(ear)], SKIN, LW))
        d.add(highlight(184, 86, 8, 20, rot=-25, op=0.5))
        d.add(path("M136 98 Q140 68 170 72 Q196 78 190 112 Q184 136 164 146 Q150 152 156 172",
                   stroke=SKIN_SHADE, sw=8))
        d.add(path("M150 110 Q160 100 170 112", stroke=SKIN_SHADE, sw=7))
        d.add(cheek(164, 198, 10, op=0.3))
        radii = (34, 58) if f == 0 else (46, 72, 98)
        for i, r in enumerate(radii):
            col = LILAC if i % 2 == 0 else WATER
            d.add(path(arc(118, 124, r, 140, 220), stroke=col, sw=9))
        if f == 1:
            d.add(music_note(26, 66, 22, fill=LILAC, stroke=INK, sw=4))
        else:
            d.add(music_note(40, 80, 18, fill=LILAC, stroke=INK, sw=4))
        d.write(OUT + "gesture_listen_0_%d.svg" % f)


# ---- cards and bars ------------------------------------------------------------------------

def help_panel():
    d = Doc(900, 600)
    d.add(rect(26, 34, 852, 552, 56, fill=INK, op=0.16))
    d.add(rect(22, 16, 852, 552, 56, fill=CREAM, stroke=INK, sw=8))
    d.add(rect(44, 38, 808, 508, 40, stroke=mix(SAND, CREAM, 0.1), sw=6))
    # soft spot for the gesture picture
    d.add(circle(448, 196, 150, fill=d.rad([(0, tint(SKY, 0.55)), (100, tint(SKY, 0.75))]),
                 stroke=tint(SKY, 0.3), sw=6))
    d.write(OUT + "help_panel.svg")


def timer_back():
    d = Doc(1000, 80)
    d.add(rect(5, 8, 990, 68, 34, fill=INK, op=0.15))
    d.add(rect(5, 4, 990, 68, 34, fill=mix(WOOD, CREAM, 0.45), stroke=INK, sw=6))
    d.add(rect(16, 14, 968, 48, 24, fill=mix(WOOD, CREAM, 0.72)))
    d.add(rect(16, 14, 968, 14, 7, fill=shade(WOOD, 0.1), op=0.18))
    d.write(OUT + "timer_back.svg")


def timer_fill():
    d = Doc(1000, 80)
    d.add(rect(16, 14, 968, 48, 24, fill=d.lin([(0, SUN), (100, ORANGE)], 0, 0, 100, 0)))
    d.add(rect(32, 20, 936, 12, 6, fill=WHITE, op=0.45))
    d.write(OUT + "timer_fill.svg")


def timer_icon():
    d = Doc(256, 256)
    rays = []
    for i in range(10):
        a = i * 36 - 90
        c = math.cos(math.radians(a))
        s = math.sin(math.radians(a))
        px, py = -s, c
        tipx, tipy = 128 + c * 120, 128 + s * 120
        b = 84
        w = 22
        rays.append(sp(rounded_polygon([(128 + c * b + px * w, 128 + s * b + py * w), (tipx, tipy),
                                     (128 + c * b - px * w, 128 + s * b - py * w)], [3, 10, 3])))
    d.add(union(rays, ORANGE, LW))
    d.add(union([sc(128, 128, 84)], SUN, LW))
    d.add(circle(128, 128, 78, fill=d.rad([(0, tint(SUN, 0.45)), (70, SUN), (100, mix(SUN, ORANGE, 0.35))],
                                         40, 35, 70)))
    d.add(highlight(96, 84, 26, 14, rot=-30, op=0.5))
    d.add(eye(102, 122, 11, 14))
    d.add(eye(154, 122, 11, 14))
    d.add(cheek(84, 150, 14, op=0.5), cheek(172, 150, 14, op=0.5))
    d.add(path("M104 154 Q128 178 152 154", stroke=INK, sw=LW))
    d.write(OUT + "timer_icon.svg")


def heart_full():
    d = Doc(256, 256)
    hp = heart(128, 134, 212, 184)
    d.add(path(hp, fill=d.lin([(0, tint(CORAL, 0.15)), (100, mix(CORAL, BERRY, 0.25))]), stroke=INK, sw=LW))
    d.add(highlight(76, 88, 24, 16, rot=-35, op=0.55))
    d.add(circle(106, 70, 7, fill=WHITE, op=0.7))
    d.write(OUT + "heart_full.svg")


def sparkle():
    d = Doc(64, 64)
    d.add(path(sparkle_path(32, 32, 29, 0.26), fill=SUN, stroke=mix(SUN, ORANGE, 0.5), sw=3))
    d.add(path(sparkle_path(32, 32, 15, 0.3), fill=WHITE))
    d.add(circle(32, 32, 5, fill=WHITE))
    d.write(OUT + "sparkle.svg")


def win_badge():
    d = Doc(512, 512)
    lw = 12
    green = LEAF
    for side in (-1, 1):
        pts = [(256 + side * 6, 280), (256 + side * 120, 280), (256 + side * 176, 474),
               (256 + side * 124, 446), (256 + side * 84, 496), (256 + side * 30, 330)]
        d.add(path(rounded_polygon(pts, 10), fill=green if side < 0 else mix(green, GRASS, 0.4),
                   stroke=INK, sw=lw))
        d.add(path("M%s L%s" % (P(256 + side * 60, 330), P(256 + side * 110, 440)),
                   stroke=WHITE, sw=10, sop=0.3))
    d.add(path(star(256, 232, 5, 214, 104, 26, 12), fill=d.lin([(0, tint(SUN, 0.2)), (100, mix(SUN, ORANGE, 0.55))]),
               stroke=INK, sw=lw))
    d.add(path(star(256, 238, 5, 150, 74, 18, 8), fill=tint(SUN, 0.25), op=0.9))
    d.add(highlight(190, 140, 40, 20, rot=-40, op=0.55))
    # happy face
    d.add(closed_eye(214, 230, 44, 11, happy=True), closed_eye(298, 230, 44, 11, happy=True))
    d.add(cheek(190, 272, 22, op=0.5), cheek(322, 272, 22, op=0.5))
    d.add(path("M222 268 Q256 316 290 268 Z", fill=mix(CORAL, BERRY, 0.3), stroke=INK, sw=10))
    for x, y, r in ((70, 80, 34), (448, 120, 26), (456, 360, 22), (60, 330, 20)):
        d.add(path(sparkle_path(x, y, r, 0.26), fill=WHITE, stroke=mix(SUN, ORANGE, 0.4), sw=4))
    d.write(OUT + "win_badge.svg")


def lose_cloud():
    d = Doc(512, 512)
    lw = 12
    body = [sc(150, 290, 92), sc(250, 226, 118), sc(360, 270, 98), sc(420, 330, 62),
            sr(84, 280, 376, 130, 64), sc(100, 350, 62)]
    base = "#B9C7DC"
    d.add(ellipse(256, 440, 190, 18, fill=INK, op=0.12))
    d.add(union(body, base, lw))
    d.add(ellipse(240, 200, 84, 60, fill=tint(base, 0.3), op=0.6))
    d.add(highlight(196, 160, 40, 20, rot=-30, op=0.5))
    d.add(closed_eye(200, 300, 50, 11), closed_eye(312, 300, 50, 11))
    d.add(cheek(170, 336, 22, colour="#F4A6B7", op=0.55), cheek(342, 336, 22, colour="#F4A6B7", op=0.55))
    d.add(ellipse(256, 352, 16, 12, fill=shade(base, 0.45), stroke=INK, sw=8))
    # little sleepy zees drawn as shapes
    zc = mix(LILAC, base, 0.3)
    for x, y, s in ((386, 118, 40), (444, 60, 28)):
        d.add(path("M%s L%s L%s L%s" % (P(x, y), P(x + s, y), P(x, y + s), P(x + s, y + s)),
                   stroke=INK, sw=lw + 8))
        d.add(path("M%s L%s L%s L%s" % (P(x, y), P(x + s, y), P(x, y + s), P(x + s, y + s)),
                   stroke=zc, sw=lw - 2))
    d.write(OUT + "lose_cloud.svg")


def confetti():
    front, back = SUN, CORAL
    for f, (a, sy, col) in enumerate(((20, 1.0, front), (75, 0.35, back), (140, 0.9, back))):
        d = Doc(64, 64)
        piece = rect(14, 23, 36, 18, 5, fill=col, stroke=shade(col, 0.3), sw=3)
        d.add(group([piece, rect(18, 26, 28, 5, 2.5, fill=WHITE, op=0.4)], about(32, 32, 1.0, sy, a)))
        d.write(OUT + "confetti_0_%d.svg" % f)


if __name__ == "__main__":
    gesture_tap()
    gesture_rub()
    gesture_listen()
    help_panel()
    timer_back()
    timer_fill()
    timer_icon()
    heart_full()
    sparkle()
    win_badge()
    lose_cloud()
    confetti()
