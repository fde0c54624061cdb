"""Minigame launcher badges: one round animal badge per minigame, each a 3-frame idle loop,
plus the padlock overlay for locked badges.

All frames of one badge share the 256 viewBox and the badge centre, so only the animal moves.
"""
import math
import os

from artkit import (BERRY, CORAL, CREAM, GRASS, INK, LEAF, LILAC, LINE, PLACES, ROOT, SAND, SCENE_PLACES,
                    SKY, SUN, WATER, WOOD, Doc, about, cheek, circle, ellipse, eyeball, group, highlight,
                    line, mix, outlined_stroke, path, polygon, precision, rect, shade, smile, star_points,
                    tint)

OUT = os.path.join(ROOT, "assets", "sprites", "launchers")

C = 128          # badge centre
RING = 118       # outer edge of the cream ring
R = 102          # the picture disc inside the ring
FRAMES = 3


def half_width(y, r=R):
    dy = y - C
    return math.sqrt(max(r * r - dy * dy, 0.0))


def ground(y, fill, bump=0.0, stroke=None, width=0, **kw):
    """The piece of the picture disc below height y, with a gently domed top edge."""
    hw = half_width(y)
    x0, x1 = C - hw, C + hw
    d = "M%.1f %.1f Q%.1f %.1f %.1f %.1f A%d %d 0 %d 1 %.1f %.1f Z" % (
        x0, y, C, y - bump, x1, y, R, R, 1 if y < C else 0, x0, y)
    return path(d, fill=fill, stroke=stroke, sw=width, **kw)


def waves(y, fill, amp=7, n=5, dy=0.0):
    """Water filling the disc below y, its top a row of soft waves."""
    hw = half_width(y)
    x0, x1 = C - hw, C + hw
    step = (x1 - x0) / n
    d = ["M%.1f %.1f" % (x0, y + dy)]
    for i in range(n):
        xa = x0 + step * (i + 0.5)
        xb = x0 + step * (i + 1)
        d.append("Q%.1f %.1f %.1f %.1f" % (xa, y + dy - amp, xb, y + dy))
    d.append("A%d %d 0 %d 1 %.1f %.1f Z" % (R, R, 1 if y < C else 0, x0, y + dy))
    return path(" ".join(d), fill=fill)


def badge(sky):
    return [
        circle(C, C, RING, fill=CREAM, stroke=INK, sw=LINE),
        circle(C, C, R, fill=sky),
    ]


# At night every badge shares the owl's sky, with a few small stars.
NIGHT = mix(LILAC, INK, 0.35)
NIGHT_STARS = ((58, 70, 9), (84, 46, 6), (206, 128, 6))


def stars(points=NIGHT_STARS):
    return [polygon(star_points(x, y, r, r * 0.45), fill=tint(SUN, 0.4)) for x, y, r in points]


def night_badge():
    return badge(NIGHT) + stars()


def badge_edge():
    """Inner ink ring drawn after the scenery so ground shapes end cleanly at the disc."""
    return circle(C, C, R, stroke=shade(CREAM, 0.3), sw=4)


@precision(PLACES)  # the minigame's picture keeps its own numbers
def game_picture(draw_frame, *args):
    """What a minigame's drawing function would write, captured (its animal, the same model as in
    its game), as (defs, items)."""
    from scene_mainmenu import _IDS, sprite   # the capture the how-to cards use
    doc = sprite(draw_frame, *args)
    # each picture's gradient ids get a prefix of their own, so two pictures in a badge never clash
    tag = draw_frame.__name__
    rename = lambda text: _IDS.sub(lambda m: m.group(1) + tag + m.group(2), text)
    return [rename(x) for x in doc.defs], [rename(x) for x in doc.items]


def placed(defs, items, x, y, s, box=256):
    """Defs first (so every gradient is known before it is used), then the picture's box centred
    on (x, y) at scale s."""
    out = ["<defs>%s</defs>" % "".join(defs)] if defs else []
    out.append(group(items, transform="translate(%s %s) scale(%s) translate(%s %s)" % (x, y, s, -box / 2, -box / 2)))
    return out


# --- panda ---------------------------------------------------------------------------------------

def panda(f, asleep=False):
    """The panda of the panda game in the look the child picks (the flower on its ear): the same
    animal, among the bamboo. Asleep it has its blink's shut eyes, under the night sky."""
    import minigame_panda as mp
    defs, items = game_picture(mp.panda, 0, mp.BLINK_FRAME if asleep else f)
    out = placed(defs, [], 0, 0, 1)[:1] if defs else []
    out += night_badge() if asleep else badge(tint(GRASS, 0.62))
    # Bamboo behind: two pale stalks with nodes.
    for x, h in ((52, 80), (204, 70)):
        out.append(rect(x - 9, h, 18, 200 - h, 8, fill=tint(LEAF, 0.45)))
        for y in range(h + 30, 190, 40):
            out.append(rect(x - 11, y, 22, 6, 3, fill=tint(LEAF, 0.25)))
    out.append(ground(200, tint(GRASS, 0.2), bump=10))
    out.append(badge_edge())
    # small enough that the flower and the ears stay inside the disc
    out.append(group(items, transform="translate(128 136) scale(0.7) translate(-128 -136)"))
    return out


# --- bird ----------------------------------------------------------------------------------------

def bird(f):
    """The bird of the bird song, singing on a branch that ends inside the disc."""
    import minigame_bird as mb
    defs, items = game_picture(mb.bird, f, 0)
    out = placed(defs, [], 0, 0, 1)[:1] if defs else []
    out += badge(tint(SUN, 0.72))
    out.append(ground(210, tint(GRASS, 0.3), bump=6))
    out.append(badge_edge())
    out += outlined_stroke("M44 190 Q128 178 212 186", WOOD, 16)
    out.append(path("M70 186 Q56 164 72 154 Q84 172 70 186 Z", fill=LEAF, stroke=INK, sw=5))
    # the sprite's feet line (mb.FEET_Y) lands on the branch
    s_ = 0.78
    out.append(group(items, transform="translate(128 %s) scale(%s) translate(-128 %s)" % (182, s_, -mb.FEET_Y)))
    return out


# --- chick in the egg ----------------------------------------------------------------------------

def chick(f):
    """The chick of the egg game in its speckled shell, in the game's nest: the same animal."""
    import minigame_egg as me
    defs, chick_items = game_picture(me.egg_hatched, f)
    nest_defs, nest_items = game_picture(me.nest)
    out = placed(defs + nest_defs, [], 0, 0, 1)[:1] if (defs or nest_defs) else []
    out += badge(tint(CORAL, 0.78))
    out.append(badge_edge())
    # both pictures share the 512 box; the nest's bowl sits under the egg's foot
    out.append(group(nest_items + chick_items, transform="translate(128 120) scale(0.4) translate(-256 -256)"))
    return out


# --- snake ---------------------------------------------------------------------------------------

def snake(f):
    """The snake of the snake game, green with its yellow belly and dark spots, on the grass."""
    import minigame_snake as ms
    defs, items = game_picture(ms.snake, f)
    out = placed(defs, [], 0, 0, 1)[:1] if defs else []
    out += badge(tint(SAND, 0.6))
    out.append(ground(200, tint(GRASS, 0.25), bump=8))
    out.append(badge_edge())
    # its wave and the tail's tip stay inside the disc at this size
    out.append(group(items, transform="translate(128 134) scale(0.8) translate(-128 -128)"))
    return out


# --- turtle --------------------------------------------------------------------------------------

def turtle(f, asleep=False):
    """The turtle on its beach; asleep its eye is shut and its head rests low."""
    shell = "#4FA34A"
    skin = "#A8D672"
    bg = tint(WATER, 0.62)
    out = night_badge() if asleep else badge(bg)
    out.append(ground(196, tint(SAND, 0.1), bump=6))
    out.append(badge_edge())
    head_pos = (190, 146) if asleep else [(192, 134), (198, 120), (195, 126)][f]
    hx, hy = head_pos
    body = []
    outer = out
    out = body
    # Legs and tail under the shell.
    out.append(rect(58, 164, 30, 42, 14, fill=skin, stroke=INK, sw=LINE))
    out.append(rect(144, 164, 30, 42, 14, fill=skin, stroke=INK, sw=LINE))
    out.append(polygon([(44, 170), (26, 182), (48, 184)], fill=skin, stroke=INK, sw=5))
    out += outlined_stroke("M160 164 Q%d %d %d %d" % (hx - 18, hy + 26, hx - 6, hy + 8), skin, 22)
    out.append(circle(hx, hy, 28, fill=skin, stroke=INK, sw=LINE))
    out.append(highlight(hx - 8, hy - 14, 10, 6, rot=-25, op=0.5))
    if f == 2 or asleep:
        out.append(eyeball(hx + 8, hy - 4, 10, closed=1))
    else:
        out += eyeball(hx + 8, hy - 4, 10, look=(0.4, 0))
    out.append(path("M%d %d Q%d %d %d %d" % (hx + 4, hy + 12, hx + 14, hy + 18, hx + 24, hy + 8), stroke=INK, sw=5))
    out.append(cheek(hx + 4, hy + 6, 6, squash=0.65))
    # Domed shell with a simple plate pattern and a rim.
    out.append(path("M40 172 C40 84 184 84 184 172 Z", fill=shell, stroke=INK, sw=LINE))
    plate = tint(shell, 0.25)
    out.append(polygon([(92, 118), (132, 118), (146, 146), (132, 168), (92, 168), (78, 146)], fill=plate,
                       stroke=shade(shell, 0.35), sw=5))
    for a, b in [((92, 118), (80, 106)), ((132, 118), (144, 106)), ((78, 146), (50, 146)),
                 ((146, 146), (174, 146))]:
        out.append(line(a[0], a[1], b[0], b[1], stroke=shade(shell, 0.35), sw=5))
    out.append(highlight(64, 140, 12, 6, rot=-60, op=0.4))
    out.append(rect(34, 166, 156, 18, 9, fill=shade(shell, 0.2), stroke=INK, sw=LINE))
    outer.append(group(body, transform=about(112, 200, 1.12, dx=-4, dy=6)))
    return outer


# --- owl -----------------------------------------------------------------------------------------

def owl(f, asleep=False):
    """The owl of the owl game, legs and all, on a branch that ends inside the disc, under its
    night sky (owls are up at night); asleep its eyes are shut as in its blink."""
    import minigame_owl as mo
    defs, items = game_picture(mo.body_frame, 2 if asleep else (0, 0, 2)[f])
    out = placed(defs, [], 0, 0, 1)[:1] if defs else []
    out += badge(NIGHT)
    out.append(circle(184, 76, 20, fill=tint(SUN, 0.55)))
    out += stars()
    out.append(badge_edge())
    sole = mo.HIPS[0][1] + mo.LEG_SOLE - mo.LEG_HIP[1]
    with precision(PLACES):
        owl_items = mo.legs_on_hips() + items
    tilt = 0 if asleep else (0, 3, -3)[f]
    out.append(group(owl_items, transform="translate(128 208) rotate(%s) scale(0.6) translate(-128 %s)" % (tilt, -sole)))
    out += outlined_stroke("M74 212 Q128 204 182 210", WOOD, 14)
    return out


# --- crab ----------------------------------------------------------------------------------------

def pincer(cx, cy, r, open_deg, point_deg, fill):
    """A claw as a round shape with a wedge cut out, opening toward point_deg."""
    a0 = math.radians(point_deg - open_deg / 2)
    a1 = math.radians(point_deg + open_deg / 2)
    x0, y0 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    x1, y1 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    inner = 0.25 * r
    xm, ym = cx + inner * math.cos(math.radians(point_deg)), cy + inner * math.sin(math.radians(point_deg))
    d = "M%.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f L%.1f %.1f Z" % (x0, y0, r, r, x1, y1, xm, ym)
    return path(d, fill=fill, stroke=INK, sw=LINE)


def crab(f):
    red = CORAL
    bg = tint(SKY, 0.45)
    out = badge(bg)
    out.append(waves(150, tint(WATER, 0.25), amp=6, n=5))
    out.append(ground(184, tint(SAND, 0.1), bump=10))
    out.append(badge_edge())
    claw_y = [150, 92, 116][f]
    claw_open = [50, 70, 40][f]
    lift = [0, -4, -2][f]
    # Legs: three short ones each side.
    for i, (dx, dy) in enumerate(((0, 0), (8, 14), (14, 26))):
        out += outlined_stroke("M%d %d q-24 4 -30 24" % (86 + dx, 164 + dy + lift), red, 8, ink=5)
        out += outlined_stroke("M%d %d q24 4 30 24" % (170 - dx, 164 + dy + lift), red, 8, ink=5)
    # Arms to the claws.
    for side in (-1, 1):
        x = 128 + side * 52
        cx = 128 + side * 86
        out += outlined_stroke("M%d %d Q%d %d %d %d" % (x, 160 + lift, cx, 170, cx, claw_y + 16), red, 12)
    out.append(pincer(42, claw_y, 26, claw_open, -60, red))
    out.append(pincer(214, claw_y, 26, claw_open, -120, red))
    out.append(highlight(34, claw_y + 6, 8, 5, rot=-30, op=0.45))
    out.append(highlight(206, claw_y + 6, 8, 5, rot=-30, op=0.45))
    # Eye stalks then body.
    for x in (106, 150):
        out.append(line(x, 140 + lift, x - 2 + (x - 128) * 0.1, 98 + lift, stroke=INK, sw=18))
        out.append(line(x, 140 + lift, x - 2 + (x - 128) * 0.1, 98 + lift, stroke=red, sw=6))
    out.append(ellipse(128, 160 + lift, 62, 40, fill=red, stroke=INK, sw=LINE))
    out.append(highlight(104, 140 + lift, 18, 8, rot=-15, op=0.4))
    for x in (104, 152):
        out += eyeball(x + (x - 128) * 0.1 - 2, 92 + lift, 14, look=(0, 0.2))
    out.append(smile(128, 164 + lift, 40, 8 if f == 1 else 6, sw=5))
    out.append(cheek(90, 166 + lift, 9, colour=BERRY, op=0.35, squash=0.65))
    out.append(cheek(166, 166 + lift, 9, colour=BERRY, op=0.35, squash=0.65))
    return out


# --- crocodile -----------------------------------------------------------------------------------

def crocodile(f, asleep=False):
    """The crocodile you brush, front on with its mouth shut, the same animal as in its game;
    asleep with its eyes shut."""
    import minigame_croco as mr
    d = Doc(256, 256)
    mood = "asleep" if asleep else ("awake", "awake", "blink")[f]
    with precision(PLACES):
        croc = mr.front_croco(d, mood, f, bob=0 if asleep else (0, -24, 0)[f])
    out = ["<defs>%s</defs>" % "".join(d.defs)] if d.defs else []
    out += night_badge() if asleep else badge(tint(GRASS, 0.6))
    out.append(waves(170, tint(WATER, 0.3), amp=7, n=5))
    out.append(group([croc], transform="translate(128 134) scale(0.74) translate(-128 -134)"))
    # water in front hides its feet, so the whole crocodile sits inside the disc
    out.append(waves(178, WATER, amp=6, n=4))
    out.append(path("M52 200 q12 -8 24 0 M168 212 q12 -8 24 0", stroke=tint(WATER, 0.5), sw=5))
    out.append(badge_edge())
    return out


# --- lock overlay --------------------------------------------------------------------------------

def lock_overlay():
    steel = "#8D99AE"
    return Doc(256, 256, [
        circle(C, C, RING + 2, fill="#6B7385", op=0.55),
        # Shackle, then the body over its feet.
        path("M94 124 L94 92 A34 34 0 0 1 162 92 L162 124", stroke=INK, sw=30),
        path("M94 124 L94 92 A34 34 0 0 1 162 92 L162 124", stroke=tint(steel, 0.3), sw=16),
        rect(70, 116, 116, 92, 20, fill=SUN, stroke=INK, sw=7),
        highlight(98, 134, 18, 8, rot=-15, op=0.45),
        circle(128, 152, 13, fill=INK),
        polygon([(120, 156), (136, 156), (132, 186), (124, 186)], fill=INK),
    ])


ANIMALS = {
    "panda": panda, "bird": bird, "chick": chick, "snake": snake,
    "turtle": turtle, "owl": owl, "crab": crab, "crocodile": crocodile,
}


@precision(SCENE_PLACES)
def build():
    files = []
    for name, draw in ANIMALS.items():
        for f in range(FRAMES):
            fn = os.path.join(OUT, "%s_0_%d.svg" % (name, f))
            Doc(256, 256, draw(f)).write(fn)
            files.append(fn)
    fn = os.path.join(OUT, "lock_overlay.svg")
    lock_overlay().write(fn)
    files.append(fn)
    return files


if __name__ == "__main__":
    for fn in build():
        print(fn)
