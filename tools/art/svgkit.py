"""Small helpers for writing the game's SVG art by script (Python 3, stdlib only).

Everything here emits only what SDL2_image's rasteriser draws correctly: plain shapes, paths,
transforms, fill-opacity and percent/userSpaceOnUse gradients. Element helpers return strings;
`document()` wraps them into a file. Keep signatures stable: other art scripts import this module.

The palette, the colour operations and the path geometry here serve every art script; the
minigame pictures reach them through minigame_common, which adds their own way of writing
elements (styles by keyword, numbers to one decimal on a 256-unit sprite).
"""
import math
import os

# Palette from the look guide. The game's code holds the same colours (src/presentation/palette.h);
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

# Outline width for a 256-unit character.
LINE = 6


def fmt(v, places=2):
    """Short number text: integers stay integers, others get at most `places` decimals."""
    if isinstance(v, str):
        return v
    r = round(v, places)
    if r == int(r):
        return str(int(r))
    return ("%.*f" % (places, r)).rstrip("0").rstrip(".")


def _attrs(kw, places=2):
    """Attribute text; keyword underscores become dashes, None leaves an attribute out."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v, places)))
    return " ".join(out)


def el(tag, **kw):
    """Any self-closing element; keyword underscores become dashes (stroke_width -> stroke-width)."""
    return "<%s %s/>" % (tag, _attrs(kw))


def _paint(fill, stroke, width, kw):
    kw.setdefault("fill", fill)
    if stroke and width:
        kw.setdefault("stroke", stroke)
        kw.setdefault("stroke_width", width)
        kw.setdefault("stroke_linejoin", "round")
        kw.setdefault("stroke_linecap", "round")
    return kw


def circle(cx, cy, r, fill, stroke=INK, width=LINE, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **_paint(fill, stroke, width, kw))


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=LINE, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **_paint(fill, stroke, width, kw))


def rect(x, y, w, h, fill, rx=0, stroke=INK, width=LINE, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx if rx else None,
              **_paint(fill, stroke, width, kw))


def path(d, fill, stroke=INK, width=LINE, **kw):
    return el("path", d=d, **_paint(fill, stroke, width, kw))


def _pts(points):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)


def polygon(points, fill, stroke=INK, width=LINE, **kw):
    return el("polygon", points=_pts(points), **_paint(fill, stroke, width, kw))


def polyline(points, stroke=INK, width=LINE, fill="none", **kw):
    return el("polyline", points=_pts(points), **_paint(fill, stroke, width, kw))


def line(x1, y1, x2, y2, stroke=INK, width=LINE, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **_paint("none", stroke, width, kw))


def group(items, transform=None, **kw):
    """A <g> around items. Never pass opacity here: the rasteriser applies it per child."""
    assert "opacity" not in kw, "group opacity darkens overlaps; set fill-opacity per shape"
    head = "<g %s>" % _attrs(dict(transform=transform, **kw)) if (transform or kw) else "<g>"
    return head + "".join(_flat(items)) + "</g>"


def _flat(items):
    if isinstance(items, str):
        yield items
        return
    for it in items:
        if isinstance(it, str):
            yield it
        else:
            yield from _flat(it)


def translate(x, y):
    return "translate(%s %s)" % (fmt(x), fmt(y))


def about(px, py, scale=1.0, rotate=0.0, sx=None, sy=None, dx=0.0, dy=0.0):
    """Transform that scales/rotates around pivot (px, py), then shifts by (dx, dy)."""
    sx = scale if sx is None else sx
    sy = scale if sy is None else sy
    parts = ["translate(%s %s)" % (fmt(px + dx), fmt(py + dy))]
    if rotate:
        parts.append("rotate(%s)" % fmt(rotate))
    if sx != 1 or sy != 1:
        parts.append("scale(%s %s)" % (fmt(sx), fmt(sy)))
    parts.append("translate(%s %s)" % (fmt(-px), fmt(-py)))
    return " ".join(parts)


def _stops(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else None
        out.append(el("stop", offset="%s%%" % fmt(off * 100), stop_color=col, stop_opacity=op))
    return "".join(out)


def linear(gid, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
    """A linear gradient in percent coordinates (top-to-bottom by default); stops: (t, colour[, opacity])."""
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
        gid, x1, y1, x2, y2, _stops(stops))


def radial(gid, stops, cx="50%", cy="50%", r="50%"):
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (
        gid, cx, cy, r, _stops(stops))


def document(w, h, items, defs=()):
    defs = list(_flat(defs))
    body = "".join(_flat(items))
    head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
            % (fmt(w), fmt(h), fmt(w), fmt(h)))
    d = "<defs>%s</defs>" % "".join(defs) if defs else ""
    # One element per line keeps diffs readable.
    return (head + "\n" + d + "\n" + body.replace("><", ">\n<") + "\n</svg>\n")


def write(filename, text):
    os.makedirs(os.path.dirname(filename) or ".", exist_ok=True)
    with open(filename, "w", encoding="utf-8") as f:
        f.write(text)


def write_all(folder, files):
    """Writes each {file name: SVG text} into folder; returns the paths written."""
    for name, text in files.items():
        write(os.path.join(folder, name), text)
    return [os.path.join(folder, name) for name in files]


# --- colour -------------------------------------------------------------------------------------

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
    """Calmer version of a colour for backgrounds: pulled toward a soft grey-blue."""
    return mix(c, toward, t)


# --- geometry -----------------------------------------------------------------------------------

def smooth(points, closed=True, tension=1.0, places=2):
    """Path data for a smooth curve through points (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    if n < 2:
        return ""
    d = ["M%s %s" % (fmt(points[0][0], places), fmt(points[0][1], places))]
    segs = n if closed else n - 1
    for i in range(segs):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[-1]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append("C%s %s %s %s %s %s" % tuple(fmt(v, places) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])))
    if closed:
        d.append("Z")
    return " ".join(d)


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
    d = ["M%s %s" % (fmt(pts[0][0]), fmt(pts[0][1]))]
    for i in range(n):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        mid_angle = math.radians(phase) + 2 * math.pi * (i + 0.5) / n
        if flat_bottom and math.sin(mid_angle) > 0.2:
            d.append("A%s %s 0 0 1 %s %s" % (fmt(rx), fmt(ry), fmt(x1), fmt(y1)))
            continue
        r = math.hypot(x1 - x0, y1 - y0) * bulge
        d.append("A%s %s 0 0 1 %s %s" % (fmt(r), fmt(r), fmt(x1), fmt(y1)))
    d.append("Z")
    return " ".join(d)


def star_points(cx, cy, r_out, r_in, n=5, rotate=-90.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rotate) + math.pi * i / n
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def rounded_polygon(points, radius, places=2, symmetric=False):
    """Path data for a polygon with rounded corners (quadratic corner arcs).

    radius is one for every corner or a list, one per corner. A corner never takes more than half
    of an edge beside it; `symmetric` makes both its sides as long as the shorter one allows, so a
    small stone keeps even corners where a plain rounding would run one side further.
    """
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        r = radius[i] if isinstance(radius, (list, tuple)) else radius
        if symmetric:
            r = min(r, math.dist(p1, p0) / 2, math.dist(p1, p2) / 2)
        a = _toward(p1, p0, r)
        b = _toward(p1, p2, r)
        d.append(("M" if i == 0 else "L") + "%s %s" % (fmt(a[0], places), fmt(a[1], places)))
        d.append("Q%s %s %s %s" % (fmt(p1[0], places), fmt(p1[1], places), fmt(b[0], places), fmt(b[1], places)))
    d.append("Z")
    return " ".join(d)


def _toward(p, q, dist):
    dx, dy = q[0] - p[0], q[1] - p[1]
    ln = math.hypot(dx, dy) or 1.0
    t = min(dist, ln / 2) / ln
    return (p[0] + dx * t, p[1] + dy * t)


def union(makers, fill, stroke=INK, width=LINE):
    """Several overlapping shapes drawn as one outlined silhouette.

    Each maker is f(fill, stroke, width) -> element. All outlines go down first at double width,
    then all fills on top, so the inner seams disappear and only the outer outline shows.
    """
    out = [mk(fill, stroke, width * 2) for mk in makers]
    out += [mk(fill, None, 0) for mk in makers]
    return out


def bezier_point(p0, p1, p2, p3, t):
    """Point on a cubic Bezier, for placing spots or stripes along a body."""
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
            u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])


# --- recurring character parts -----------------------------------------------------------------

def highlight(cx, cy, rx, ry, rotate=0, opacity=0.35):
    """The one soft highlight per form: a white ellipse without outline."""
    tr = "rotate(%s %s %s)" % (fmt(rotate), fmt(cx), fmt(cy)) if rotate else None
    return ellipse(cx, cy, rx, ry, WHITE, stroke=None, fill_opacity=opacity, transform=tr)


def eye(cx, cy, r, look=(0.0, 0.0), closed=0.0, width=LINE, iris=INK, lid=None):
    """A big friendly eye: white ball, dark pupil, white glint.

    closed: 0 open, 1 shut (drawn as a smiling lid line), between: a lid coloured `lid` covers
    the top part. look shifts the pupil by a fraction of r.
    """
    if closed >= 1.0:
        return path("M%s %s Q%s %s %s %s" % (fmt(cx - r), fmt(cy), fmt(cx), fmt(cy + r * 0.7),
                                             fmt(cx + r), fmt(cy)), "none", width=width * 1.1)
    out = [circle(cx, cy, r, WHITE, width=width)]
    px, py = cx + look[0] * r * 0.35, cy + look[1] * r * 0.35
    out.append(circle(px, py, r * 0.62, iris, stroke=None))
    out.append(circle(px - r * 0.22, py - r * 0.24, r * 0.22, WHITE, stroke=None))
    if closed > 0:
        # Lid: the top of the eye circle cut by a chord at height h.
        h = cy - r + 2 * r * closed
        half = math.sqrt(max(r * r - (h - cy) ** 2, 0.0))
        large = 1 if h > cy else 0
        d = "M%s %s A%s %s 0 %d 1 %s %s Z" % (fmt(cx - half), fmt(h), fmt(r), fmt(r), large,
                                              fmt(cx + half), fmt(h))
        out.append(path(d, lid or "#CCCCCC", width=width))
    return out


def smile(cx, cy, w, depth, width=LINE, open_fill=None):
    """A simple mouth: an arc, or an open smile filled with open_fill."""
    if open_fill:
        d = "M%s %s Q%s %s %s %s Z" % (fmt(cx - w / 2), fmt(cy), fmt(cx), fmt(cy + depth * 2),
                                        fmt(cx + w / 2), fmt(cy))
        return path(d, open_fill, width=width)
    d = "M%s %s Q%s %s %s %s" % (fmt(cx - w / 2), fmt(cy), fmt(cx), fmt(cy + depth * 2),
                                  fmt(cx + w / 2), fmt(cy))
    return path(d, "none", width=width)


def cheek(cx, cy, r, colour=CORAL, opacity=0.45):
    return ellipse(cx, cy, r, r * 0.65, colour, stroke=None, fill_opacity=opacity)


def shadow(cx, cy, rx, ry, opacity=0.18):
    """Soft ground shadow under a character or prop."""
    return ellipse(cx, cy, rx, ry, INK, stroke=None, fill_opacity=opacity)
