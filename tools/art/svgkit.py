"""Small helpers for writing the game's SVG art by script (Python 3, stdlib only).

Everything here emits only what SDL2_image's rasteriser draws correctly: plain shapes, paths,
transforms, fill-opacity and percent/userSpaceOnUse gradients. Element helpers return strings;
`document()` wraps them into a file. Keep signatures stable: other art scripts import this module.

The scene pictures' way of writing elements (fill by position, an ink outline unless told
otherwise, two decimals), on top of artkit, which holds the palette, the colour operations and
the path geometry.
"""
import math
import os

import artkit
from artkit import (BERRY, CORAL, CREAM, GRASS, INK, LEAF, LILAC, PALETTE, SAND, SKY, SUN,  # noqa: F401
                    WATER, WHITE, WOOD, bezier_point, flat, mix, mute, ring_points, shade, star_points, tint)

# Outline width for a 256-unit character.
LINE = 6


def fmt(v, places=2):
    """Short number text: integers stay integers, others get at most `places` decimals."""
    with artkit.precision(places):
        return artkit.num(v)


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
    return head + "".join(flat(items)) + "</g>"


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
    defs = list(flat(defs))
    body = "".join(flat(items))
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


# --- geometry -----------------------------------------------------------------------------------

def smooth(points, closed=True, tension=1.0, places=2):
    with artkit.precision(places):
        return artkit.smooth(points, closed, tension)


def scallop(cx, cy, rx, ry, n, bulge=0.65, phase=-90.0, flat_bottom=False):
    with artkit.precision(2):
        return artkit.scallop(cx, cy, rx, ry, n, bulge, phase, flat_bottom)


def rounded_polygon(points, radius, places=2, symmetric=False):
    with artkit.precision(places):
        return artkit.rounded_polygon(points, radius, symmetric)


def union(makers, fill, stroke=INK, width=LINE):
    """Several overlapping shapes drawn as one outlined silhouette.

    Each maker is f(fill, stroke, width) -> element. All outlines go down first at double width,
    then all fills on top, so the inner seams disappear and only the outer outline shows.
    """
    out = [mk(fill, stroke, width * 2) for mk in makers]
    out += [mk(fill, None, 0) for mk in makers]
    return out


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
