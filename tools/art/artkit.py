"""How every art script writes the game's SVG pictures (Python 3, stdlib only).

A picture is a Doc: its size, its gradients and its elements, written to one file. A new
minigame's script starts like the others:

    from artkit import *

    OUT = "assets/sprites/mygame/"      # files go relative to the repository

    def badge():
        d = Doc(256, 256)
        sky = d.lin([(0, tint(SKY, 0.3)), (100, SKY)])      # gradient stops in percent
        d.add(circle(128, 128, 110, fill=sky, stroke=INK, sw=LINE))
        d.add(ellipse(128, 170, 60, 30, rot=-10, fill=SUN))    # rot turns a shape about its centre
        d.add(rect(60, 200, 136, 24, 12, fill=WOOD))           # the fifth number is the corner radius
        d.add(highlight(100, 90, 20, 8, rot=-25))
        d.write(OUT + "badge.svg")

    if __name__ == "__main__":
        badge()

and goes into make_all.py's DRAWING_SCRIPTS, so the test that every shipped SVG comes from a
script knows its pictures.

Conventions, the same in every script:
  - Geometry is positional, paint is by keyword: fill (default "none"), stroke (default none: a
    shape has an outline only when given one, usually stroke=INK, sw=LINE), sw (stroke width), op
    (fill opacity), sop (stroke opacity), cap and join (both "round"; None leaves them out). Any
    other keyword is written as an SVG attribute, underscores as dashes (transform=,
    stroke_dasharray=, fill_rule=).
  - Elements are plain strings; a list of them (nested lists too) goes wherever one element does.
    group() puts a transform on several.
  - Path data written by hand uses P(x, y) and num(v), as the shapes do: numbers get PLACES
    decimals (1, enough on a 256-unit sprite). The scene pictures (menus, zoo, story, launchers,
    logo, icon) have always had 2: their build() runs under @precision(SCENE_PLACES), and where
    a scene lays a minigame's own picture into itself, that part is drawn under
    precision(PLACES) again, so every picture keeps the numbers it has always had.
  - Colours come from the palette below (the look guide's; palette_check.py proves the game's C++
    palette holds the same) and the colour operations mix, tint, shade, mute and calm.
  - Several overlapping parts outlined as one silhouette: union() of shape tuples (sc, se, sr,
    sp), no seams inside. A thick line with an ink edge: outlined_stroke().
  - Faces: eye() is the minigames' dark bead eye, eyeball() the scenes' white eye with a pupil;
    cheek, highlight, shadow, smile, closed_eye complete them.
  - Buttons: icon_disc() is the body of every round icon button (menus, a minigame's home and
    help); push_button_face() and push_button_arrow() make a minigame's big push buttons.
  - Only what SDL2_image's rasteriser draws correctly is emitted: plain shapes, paths, transforms,
    fill-opacity and gradients in percent coordinates. Never give a group opacity: the rasteriser
    applies it to each child, so overlaps darken; set op on each shape instead.
  - A circle's outline is never dashed with stroke_dasharray (circle() refuses it);
    dashed_circle() draws each dash as an arc of its own, the same dashes to the eye. The
    rasteriser strokes the last dash of any dashed outline with the joins of the dash before; on
    a circle those come from memory it never wrote, so the picture changed from load to load.
    raster_check.py (run with the tests) names any shipped picture that does.
"""
import contextlib
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# ---- palette -------------------------------------------------------------------------------
# From the look guide. The game's code holds the same colours (src/presentation/palette.h);
# palette_check.py, run with the unit tests, says where the two differ.
SKY = "#8ED1FC"
GRASS = "#7BC96F"
LEAF = "#3FA34D"
SAND = "#F6D186"
WOOD = "#B5793E"
WATER = "#4FB3E8"
SUN = "#FFD23F"
CORAL = "#FF6B6B"
BERRY = "#C0457A"
LILAC = "#9B8DE8"
CREAM = "#FFF5E1"
INK = "#2B2D42"
WHITE = "#FFFFFF"
PALETTE = dict(SKY=SKY, GRASS=GRASS, LEAF=LEAF, SAND=SAND, WOOD=WOOD, WATER=WATER, SUN=SUN, CORAL=CORAL,
               BERRY=BERRY, LILAC=LILAC, CREAM=CREAM, INK=INK, WHITE=WHITE)
# The minigames' warm orange, not one of the look guide's colours.
ORANGE = "#FF9F1C"

# Outline width for a 256-unit character.
LINE = 6

# ---- numbers -------------------------------------------------------------------------------

# Decimals of the minigame pictures, and of the scene pictures.
PLACES = 1
SCENE_PLACES = 2
_places = [PLACES]


@contextlib.contextmanager
def precision(places):
    """Numbers written inside the block get at most `places` decimals."""
    _places.append(places)
    try:
        yield
    finally:
        _places.pop()


def num(v):
    """Short number text: integers stay integers, others get the drawing's decimals at most."""
    if isinstance(v, str):
        return v
    places = _places[-1]
    r = round(v, places)
    if r == int(r):
        return str(int(r))
    return ("%.*f" % (places, r)).rstrip("0").rstrip(".")


def P(x, y):
    """A point in path data."""
    return "%s %s" % (num(x), num(y))


# ---- colours -------------------------------------------------------------------------------

def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


def tint(c, t):
    return mix(c, WHITE, t)


def shade(c, t):
    return mix(c, INK, t)


def mute(c, t, toward="#B8C2CC"):
    """Calmer version of a colour for scene backgrounds: pulled toward a soft grey-blue."""
    return mix(c, toward, t)


def calm(c, t=0.35, towards="#EEF2E6"):
    """Minigame backgrounds sit behind the characters: their colours muted towards a soft pale grey."""
    return mute(c, t, towards)


# ---- elements ------------------------------------------------------------------------------

def _attrs(kw):
    """Attribute text; keyword underscores become dashes, None leaves an attribute out."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), num(v)))
    return " ".join(out)


def style(fill=None, stroke=None, sw=None, op=None, sop=None, cap="round", join="round"):
    d = {"fill": fill if fill is not None else "none"}
    if op is not None:
        d["fill_opacity"] = op
    if stroke:
        d.update(stroke=stroke, stroke_width=sw, stroke_linecap=cap, stroke_linejoin=join)
        if sop is not None:
            d["stroke_opacity"] = sop
    return d


_PAINT = ("fill", "stroke", "sw", "op", "sop", "cap", "join")


def el(tag, geom, **st):
    """Any self-closing element: its geometry (a dict, in attribute order), then other attributes
    given by keyword, then its paint."""
    kw = dict(geom)
    kw.update({k: v for k, v in st.items() if k not in _PAINT})
    kw.update(style(**{k: v for k, v in st.items() if k in _PAINT}))
    return "<%s %s/>" % (tag, _attrs(kw))


def rotate(a, cx, cy):
    return "rotate(%s %s %s)" % (num(a), num(cx), num(cy))


def translate(x, y):
    return "translate(%s %s)" % (num(x), num(y))


def about(cx, cy, sx=1.0, sy=None, a=0.0, dx=0.0, dy=0.0):
    """Scale by (sx, sy) and rotate by a about (cx, cy), then shift by (dx, dy)."""
    sy = sx if sy is None else sy
    return "translate(%s %s) rotate(%s) scale(%s %s) translate(%s %s)" % (
        num(cx + dx), num(cy + dy), num(a), round(sx, 4), round(sy, 4), num(-cx), num(-cy))


def circle(cx, cy, r, **st):
    assert "stroke_dasharray" not in st, "a dashed circle rasterises differently on each load; use dashed_circle()"
    return el("circle", dict(cx=cx, cy=cy, r=r), **st)


def dashed_circle(cx, cy, r, dash, gap, fill=None, op=None, **st):
    """A circle with a dashed outline, as stroke_dasharray="dash gap" would draw it (the pattern
    starts at the circle's right and runs clockwise), each dash an arc of its own. The fill, if
    any, is a plain circle under the dashes."""
    out = [circle(cx, cy, r, fill=fill, op=op)] if fill else []
    around = 2 * math.pi * r
    pieces, start = [], 0.0
    while start < around:
        end = min(start + dash, around)
        if end - start > 0.1:  # a sliver left at the end would not show
            pieces.append(arc(cx, cy, r, math.degrees(start / r), math.degrees(end / r)))
        start += dash + gap
    out.append(path(" ".join(pieces), **st))
    return out


def ellipse(cx, cy, rx, ry, rot=0, **st):
    return draw(se(cx, cy, rx, ry, rot), **st)


def rect(x, y, w, h, rx=0, rot=0, **st):
    return draw(sr(x, y, w, h, rx, rot), **st)


def path(d, **st):
    return el("path", dict(d=d), **st)


def line(x1, y1, x2, y2, **st):
    return el("line", dict(x1=x1, y1=y1, x2=x2, y2=y2), **st)


def _points(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


def polygon(points, **st):
    return el("polygon", dict(points=_points(points)), **st)


def polyline(points, **st):
    return el("polyline", dict(points=_points(points)), **st)


def group(items, transform=None, **attrs):
    """A <g> around items (nested lists are flattened)."""
    assert "opacity" not in attrs, "group opacity darkens overlaps; set op per shape"
    attrs = dict(transform=transform or None, **attrs)
    head = "<g %s>" % _attrs(attrs) if any(v is not None for v in attrs.values()) else "<g>"
    return head + "".join(flat(items)) + "</g>"


def flat(items):
    """The elements of a (nested) list, in order."""
    if isinstance(items, str):
        yield items
        return
    for it in items:
        if isinstance(it, str):
            yield it
        else:
            yield from flat(it)


# ---- outlined unions -----------------------------------------------------------------------
# A shape is (tag, geometry). Drawing every part first as a thick ink silhouette and then every
# fill on top outlines the union once, with no seams where parts overlap.

def S(tag, **geom):
    return (tag, geom)


def sc(cx, cy, r):
    return S("circle", cx=cx, cy=cy, r=r)


def se(cx, cy, rx, ry, rot=0):
    geom = dict(cx=cx, cy=cy, rx=rx, ry=ry)
    if rot:
        geom["transform"] = rotate(rot, cx, cy)
    return ("ellipse", geom)


def sr(x, y, w, h, rx=0, rot=0):
    geom = dict(x=x, y=y, width=w, height=h)
    if rx:
        geom.update(rx=rx, ry=rx)
    if rot:
        geom["transform"] = rotate(rot, x + w / 2, y + h / 2)
    return ("rect", geom)


def sp(d):
    return S("path", d=d)


def draw(shape, **st):
    tag, geom = shape
    return el(tag, geom, **st)


def union(shapes, fill, sw, ink=INK, fills=None, under=None):
    """Outline pass then fill pass; `fills` may give each part its own colour. The outline pass is
    filled with ink, or with `under` (the scenes' flowers and birds take their own colour there,
    which shows a little at the anti-aliased edges of very small parts)."""
    out = [draw(s, fill=under or ink, stroke=ink, sw=sw * 2) for s in shapes]
    for i, s in enumerate(shapes):
        out.append(draw(s, fill=fills[i] if fills else fill))
    return out


def outlined(shape, fill, sw, ink=INK):
    return [draw(shape, fill=fill, stroke=ink, sw=sw)]


def outlined_stroke(d, colour, w, ink=LINE):
    """A thick stroked line (a limb, a branch, a tick) with its outline: ink underneath, ink wider
    on each side, colour on top."""
    return [path(d, stroke=INK, sw=w + 2 * ink), path(d, stroke=colour, sw=w)]


# ---- path geometry -------------------------------------------------------------------------

def smooth(points, closed=True, tension=1.0):
    """Catmull-Rom spline through the points, as cubic Bezier path data."""
    n = len(points)
    if n < 2:
        return ""
    d = ["M" + P(*points[0])]
    segs = n if closed else n - 1
    for i in range(segs):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[-1]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append("C%s %s %s" % (P(*c1), P(*c2), P(*p2)))
    if closed:
        d.append("Z")
    return " ".join(d)


def rounded_polygon(points, r, symmetric=True):
    """Path data for a closed polygon with every corner rounded by r (one, or one per corner).

    A corner never takes more than half of an edge beside it; `symmetric` makes both its sides as
    long as the shorter one allows, so a small stone keeps even corners where a plain rounding
    would run one side further.
    """
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        radius = r[i] if isinstance(r, (list, tuple)) else r
        if symmetric:
            radius = min(radius, math.dist(p1, p0) / 2, math.dist(p1, p2) / 2)
        a = _toward(p1, p0, radius)
        b = _toward(p1, p2, radius)
        d.append(("M" if i == 0 else "L") + P(*a))
        d.append("Q%s %s" % (P(*p1), P(*b)))
    d.append("Z")
    return " ".join(d)


def _toward(p, q, dist):
    dx, dy = q[0] - p[0], q[1] - p[1]
    ln = math.hypot(dx, dy) or 1.0
    t = min(dist, ln / 2) / ln
    return (p[0] + dx * t, p[1] + dy * t)


def ring_points(cx, cy, r, n, wobble=0.0, phase=0.0, rx=None, ry=None):
    """n points round an ellipse; every other point pushed out by wobble (for manes, clouds, bushes)."""
    rx = r if rx is None else rx
    ry = r if ry is None else ry
    pts = []
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        k = 1 + (wobble if i % 2 == 0 else -wobble)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return pts


def scallop(cx, cy, rx, ry, n, bulge=0.65, phase=-90.0, flat_bottom=False):
    """Path data for a bumpy outline (bush, cloud, mane): n round bumps around an ellipse.

    bulge is each bump's radius relative to its chord (0.5 = half circles). flat_bottom keeps the
    lower half as a plain ellipse arc, for bushes and clouds that sit on something.
    """
    pts = []
    for i in range(n + 1):
        a = math.radians(phase) + 2 * math.pi * i / n
        pts.append((cx + math.cos(a) * rx, cy + math.sin(a) * ry))
    d = ["M" + P(*pts[0])]
    for i in range(n):
        mid_angle = math.radians(phase) + 2 * math.pi * (i + 0.5) / n
        if flat_bottom and math.sin(mid_angle) > 0.2:
            d.append("A%s 0 0 1 %s" % (P(rx, ry), P(*pts[i + 1])))
            continue
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        r = math.hypot(x1 - x0, y1 - y0) * bulge
        d.append("A%s 0 0 1 %s" % (P(r, r), P(*pts[i + 1])))
    d.append("Z")
    return " ".join(d)


def star_points(cx, cy, r_out, r_in, n=5, rotate=-90.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rotate) + math.pi * i / n
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def star(cx, cy, n, ro, ri, round_out=10, round_in=4, rot=-90):
    pts = star_points(cx, cy, ro, ri, n, rot)
    return rounded_polygon(pts, [round_out if i % 2 == 0 else round_in for i in range(len(pts))])


def bezier_point(p0, p1, p2, p3, t):
    """Point on a cubic Bezier, for placing spots or stripes along a body."""
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
            u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])


def heart(cx, cy, w, h):
    """Plump heart, w wide and h tall, centred on (cx, cy)."""
    x0, y0 = cx - w / 2, cy - h / 2
    top = y0 + h * 0.26
    return ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" % (
        P(cx, top),
        P(cx - w * 0.06, y0 - h * 0.04), P(x0 - w * 0.02, y0 + h * 0.02), P(x0, y0 + h * 0.32),
        P(x0 + w * 0.02, y0 + h * 0.62), P(cx - w * 0.25, y0 + h * 0.82), P(cx, y0 + h),
        P(cx + w * 0.25, y0 + h * 0.82), P(x0 + w * 0.98, y0 + h * 0.62), P(x0 + w, y0 + h * 0.32),
        P(x0 + w * 1.02, y0 + h * 0.02), P(cx + w * 0.06, y0 - h * 0.04), P(cx, top)))


def egg_points(cx, cy, rx, ry, k=0.12, n=28, wobble=None):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = cx + rx * math.sin(t) * (1 - k * math.cos(t))
        y = cy - ry * math.cos(t)
        if wobble:
            x, y = wobble(i, x, y)
        pts.append((x, y))
    return pts


def arc(cx, cy, r, a0, a1):
    """Open circular arc path from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return "M%s A%s %s 0 %d %d %s" % (P(x0, y0), num(r), num(r), large, sweep, P(x1, y1))


def sparkle_path(cx, cy, r, thin=0.28):
    """A four-point star with soft concave sides."""
    k = r * thin
    return ("M%s Q%s %s Q%s %s Q%s %s Q%s %s Z" % (
        P(cx, cy - r), P(cx + k, cy - k), P(cx + r, cy), P(cx + k, cy + k), P(cx, cy + r),
        P(cx - k, cy + k), P(cx - r, cy), P(cx - k, cy - k), P(cx, cy - r)))


# ---- recurring bits ------------------------------------------------------------------------

def eye(cx, cy, rx, ry, look=(0, 0), glint=True):
    """Big dark eye with a white glint (and a smaller second one)."""
    out = [ellipse(cx, cy, rx, ry, fill=INK)]
    if glint:
        out.append(ellipse(cx + look[0] + rx * 0.28, cy + look[1] - ry * 0.34, rx * 0.38, ry * 0.34,
                           fill=WHITE))
        out.append(circle(cx + look[0] - rx * 0.32, cy + look[1] + ry * 0.38, rx * 0.16, fill=WHITE))
    return out


def closed_eye(cx, cy, w, sw, happy=False):
    """A shut eye: a gentle downward curve (sleeping) or an upward arch (happy)."""
    h = w * 0.45
    if happy:
        d = "M%s Q%s %s" % (P(cx - w / 2, cy + h / 3), P(cx, cy - h), P(cx + w / 2, cy + h / 3))
    else:
        d = "M%s Q%s %s" % (P(cx - w / 2, cy - h / 4), P(cx, cy + h * 0.8), P(cx + w / 2, cy - h / 4))
    return [path(d, stroke=INK, sw=sw)]


def highlight(cx, cy, rx, ry, rot=0, op=0.45):
    """The one soft highlight per form: a white ellipse without outline."""
    return ellipse(cx, cy, rx, ry, rot=rot, fill=WHITE, op=op)


def cheek(cx, cy, r, colour=CORAL, op=0.45, squash=0.68):
    """A blush: an ellipse r wide and squash times r tall, without outline."""
    return ellipse(cx, cy, r, r * squash, fill=colour, op=op)


def shadow(cx, cy, rx, ry, op=0.18):
    """Soft ground shadow under a character or prop."""
    return ellipse(cx, cy, rx, ry, fill=INK, op=op)


def eyeball(cx, cy, r, look=(0.0, 0.0), closed=0.0, sw=LINE, iris=INK, lid=None):
    """A big friendly eye: white ball, dark pupil, white glint (the scenes' characters).

    closed: 0 open, 1 shut (drawn as a smiling lid line), between: a lid coloured `lid` covers
    the top part. look shifts the pupil by a fraction of r.
    """
    if closed >= 1.0:
        return path("M%s Q%s %s" % (P(cx - r, cy), P(cx, cy + r * 0.7), P(cx + r, cy)),
                    stroke=INK, sw=sw * 1.1)
    out = [circle(cx, cy, r, fill=WHITE, stroke=INK, sw=sw)]
    px, py = cx + look[0] * r * 0.35, cy + look[1] * r * 0.35
    out.append(circle(px, py, r * 0.62, fill=iris))
    out.append(circle(px - r * 0.22, py - r * 0.24, r * 0.22, fill=WHITE))
    if closed > 0:
        # Lid: the top of the eye circle cut by a chord at height h.
        h = cy - r + 2 * r * closed
        half = math.sqrt(max(r * r - (h - cy) ** 2, 0.0))
        large = 1 if h > cy else 0
        d = "M%s A%s 0 %d 1 %s Z" % (P(cx - half, h), P(r, r), large, P(cx + half, h))
        out.append(path(d, fill=lid or "#CCCCCC", stroke=INK, sw=sw))
    return out


def smile(cx, cy, w, depth, sw=LINE, open_fill=None):
    """A simple mouth: an arc, or an open smile filled with open_fill."""
    d = "M%s Q%s %s" % (P(cx - w / 2, cy), P(cx, cy + depth * 2), P(cx + w / 2, cy))
    if open_fill:
        return path(d + " Z", fill=open_fill, stroke=INK, sw=sw)
    return path(d, stroke=INK, sw=sw)


def music_note(x, y, s, fill=INK, stroke=None, sw=0):
    """An eighth note drawn as shapes; (x, y) is the centre of its head, s its head width."""
    stem_x = x + s * 0.42
    out = []
    parts = [
        se(x, y, s * 0.5, s * 0.38, -20),
        sr(stem_x - s * 0.11, y - s * 1.6, s * 0.22, s * 1.6, s * 0.08),
        sp("M%s C%s %s %s C%s %s %s Z" % (
            P(stem_x - s * 0.05, y - s * 1.6), P(stem_x + s * 0.5, y - s * 1.45),
            P(stem_x + s * 0.85, y - s * 1.1), P(stem_x + s * 0.6, y - s * 0.6),
            P(stem_x + s * 0.6, y - s * 0.95), P(stem_x + s * 0.35, y - s * 1.15),
            P(stem_x - s * 0.05, y - s * 1.2))),
    ]
    if stroke:
        out += union(parts, fill, sw, ink=stroke)
    else:
        out += [draw(p, fill=fill) for p in parts]
    return out


# ---- buttons -------------------------------------------------------------------------------
# The round icon buttons of the menus (and the minigames' home and help) stand on one body; the
# big push buttons a minigame is played with (the owl's left and right, the crab's up and down)
# on another, each game drawing its own marks and arrow on the face.

ICON_CX, ICON_CY, ICON_R = 128, 122, 108  # a round icon's disc in its 256 box; the rim shows 10 lower


def icon_disc(colour):
    """A round icon button's base: a darker rim below gives it a little thickness to squash."""
    return [
        circle(ICON_CX, ICON_CY + 10, ICON_R, fill=shade(colour, 0.35), stroke=INK, sw=LINE),
        circle(ICON_CX, ICON_CY, ICON_R, fill=colour, stroke=INK, sw=LINE),
        highlight(ICON_CX - 36, ICON_CY - 62, 46, 20, rot=-22, op=0.38),
    ]


def push_button_face(d, cx, cy, r, colour, pressed, lw=LINE):
    """A push button of radius r seen from the front: its shadow, its side, and the face, sunk
    when pressed, with a rim and (when up) a shine. Returns the elements, the face's centre height
    and the face's colour (darker when pressed)."""
    base = shade(colour, 0.14) if pressed else colour
    depth = r * 0.11
    sink = depth * 0.7 if pressed else 0.0
    out = [ellipse(cx, cy + r + depth * 0.6, r * 0.88, r * 0.1, fill=INK, op=0.12)]
    out.append(circle(cx, cy + depth, r, fill=shade(base, 0.3), stroke=INK, sw=lw))
    fy = cy + sink
    out.append(circle(cx, fy, r, fill=d.rad([(0, tint(base, 0.3)), (65, base), (100, shade(base, 0.08))], 40, 30, 75),
                      stroke=INK, sw=lw))
    out.append(circle(cx, fy, r * 0.84, stroke=tint(base, 0.25), sw=lw * 0.9, sop=0.6))
    if not pressed:
        out.append(highlight(cx - r * 0.34, fy - r * 0.56, r * 0.34, r * 0.14, rot=-24, op=0.45))
    return out, fy, base


def push_button_arrow(points, s, lw=LINE):
    """The white arrow on a push button's face, through `points` (tip first), s its half length."""
    corners = [s * 0.16, s * 0.1, s * 0.06, s * 0.12, s * 0.12, s * 0.06, s * 0.1]
    return path(rounded_polygon(points, corners), fill=WHITE, stroke=INK, sw=lw * 1.15)


# ---- gradients and documents ---------------------------------------------------------------

def _stops(stops):
    """(offset in percent, colour[, opacity]) each."""
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else None
        extra = ' stop-opacity="%s"' % num(op) if op is not None else ""
        out.append('<stop offset="%s%%" stop-color="%s"%s/>' % (num(off), col, extra))
    return "".join(out)


def linear(gid, stops, x1=0, y1=0, x2=0, y2=100):
    """A linear gradient across the shape's box, coordinates in percent (default top to bottom)."""
    return '<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">%s</linearGradient>' % (
        gid, num(x1), num(y1), num(x2), num(y2), _stops(stops))


def radial(gid, stops, cx=50, cy=50, r=50):
    return '<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%">%s</radialGradient>' % (
        gid, num(cx), num(cy), num(r), _stops(stops))


class Doc:
    """One SVG picture: w x h units, its gradients (defs) and its elements, one per line.

    Its gradients get ids g1, g2, ... from lin and rad; a gradient made by linear or radial
    under a name of its own goes in through defs."""

    def __init__(self, w, h, items=(), defs=(), origin=(0, 0)):
        self.w, self.h = w, h
        self.origin = origin  # the viewBox's top left corner, for a layer cut from a bigger picture
        self.defs = list(flat(defs))
        self.items = []
        self._n = 0
        self.add(items)

    def _id(self):
        self._n += 1
        return "g%d" % self._n

    def lin(self, stops, x1=0, y1=0, x2=0, y2=100):
        """Adds a linear gradient with an id of its own; returns the fill that paints with it."""
        i = self._id()
        self.defs.append(linear(i, stops, x1, y1, x2, y2))
        return "url(#%s)" % i

    def rad(self, stops, cx=50, cy=50, r=50):
        i = self._id()
        self.defs.append(radial(i, stops, cx, cy, r))
        return "url(#%s)" % i

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            else:
                self.items.append(it)

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">'
                % (num(self.w), num(self.h), num(self.origin[0]), num(self.origin[1]), num(self.w), num(self.h)))
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return head + "\n" + defs + "\n" + "\n".join(self.items) + "\n</svg>\n"

    def write(self, rel):
        """Writes the picture to rel (relative to the repository, or absolute); returns its path."""
        out = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w", encoding="utf-8") as f:
            f.write(self.text())
        return out


def write_all(folder, docs):
    """Writes each {file name: Doc} into folder; returns the paths written."""
    return [doc.write(os.path.join(folder, name)) for name, doc in docs.items()]
