"""How the minigame art scripts write their pictures (Python 3, stdlib only), on top of svgkit.

svgkit holds the palette, the colour operations and the path geometry of every art script; this
module re-exports them and adds the minigames' way of writing elements: styles given by keyword
(fill, stroke, sw, op), outlined unions of shape tuples, and numbers to one decimal, fine enough
on a 256-unit sprite. Only what SDL2_image's rasteriser draws correctly is emitted: plain shapes,
paths, transforms, fill-opacity and gradients in percent coordinates. Elements are plain strings;
Doc collects them with their gradients and writes one SVG file.
"""
import math
import os

import svgkit
from svgkit import (BERRY, CORAL, CREAM, GRASS, INK, LEAF, LILAC, SAND, SKY, SUN, WATER, WHITE,  # noqa: F401
                    WOOD, mix, mute, shade, tint)

ORANGE = "#FF9F1C"

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


# Decimals of every number a minigame picture writes.
PLACES = 1


# ---- colours -------------------------------------------------------------------------------

def calm(c, t=0.35, towards="#EEF2E6"):
    """Backgrounds sit behind the characters: their colours muted towards a soft pale grey."""
    return mute(c, t, towards)


# ---- elements ------------------------------------------------------------------------------

def num(v):
    return svgkit.fmt(v, PLACES)


def _attrs(kw):
    return svgkit._attrs(kw, PLACES)


def style(fill=None, stroke=None, sw=None, op=None, sop=None, cap="round", join="round"):
    d = {"fill": fill if fill is not None else "none"}
    if op is not None:
        d["fill_opacity"] = op
    if stroke:
        d.update(stroke=stroke, stroke_width=sw, stroke_linecap=cap, stroke_linejoin=join)
        if sop is not None:
            d["stroke_opacity"] = sop
    return d


def el(tag, geom, **st):
    kw = dict(geom)
    kw.update(style(**st))
    return "<%s %s/>" % (tag, _attrs(kw))


def circle(cx, cy, r, **st):
    return el("circle", dict(cx=cx, cy=cy, r=r), **st)


def ellipse(cx, cy, rx, ry, rot=0, **st):
    geom = dict(cx=cx, cy=cy, rx=rx, ry=ry)
    if rot:
        geom["transform"] = "rotate(%s %s %s)" % (num(rot), num(cx), num(cy))
    return el("ellipse", geom, **st)


def rect(x, y, w, h, rx=0, rot=0, **st):
    geom = dict(x=x, y=y, width=w, height=h)
    if rx:
        geom.update(rx=rx, ry=rx)
    if rot:
        geom["transform"] = "rotate(%s %s %s)" % (num(rot), num(x + w / 2), num(y + h / 2))
    return el("rect", geom, **st)


def path(d, **st):
    return el("path", dict(d=d), **st)


def line(x1, y1, x2, y2, **st):
    return el("line", dict(x1=x1, y1=y1, x2=x2, y2=y2), **st)


def g(items, transform=None):
    head = '<g transform="%s">' % transform if transform else "<g>"
    return head + "".join(items) + "</g>"


def rotate(a, cx, cy):
    return "rotate(%s %s %s)" % (num(a), num(cx), num(cy))


def about(cx, cy, sx=1.0, sy=None, a=0.0, dx=0.0, dy=0.0):
    """Scale by (sx, sy) and rotate by a about (cx, cy), then shift by (dx, dy)."""
    sy = sx if sy is None else sy
    return "translate(%s %s) rotate(%s) scale(%s %s) translate(%s %s)" % (
        num(cx + dx), num(cy + dy), num(a), round(sx, 4), round(sy, 4), num(-cx), num(-cy))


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


def union(shapes, fill, sw, ink=INK, fills=None):
    """Outline pass then fill pass; `fills` may give each part its own colour."""
    out = [draw(s, fill=ink, stroke=ink, sw=sw * 2) for s in shapes]
    for i, s in enumerate(shapes):
        out.append(draw(s, fill=fills[i] if fills else fill))
    return out


def outlined(shape, fill, sw, ink=INK):
    return [draw(shape, fill=fill, stroke=ink, sw=sw)]


# ---- path builders -------------------------------------------------------------------------

def P(x, y):
    return "%s %s" % (num(x), num(y))


def smooth(points, closed=True, tension=1.0):
    """Catmull-Rom spline through the points, as cubic Bezier path data."""
    return svgkit.smooth(points, closed, tension, PLACES)


def rounded_polygon(points, r):
    """Closed polygon with every corner rounded by r (one, or one per corner)."""
    return svgkit.rounded_polygon(points, r, PLACES, symmetric=True)


def star(cx, cy, n, ro, ri, round_out=10, round_in=4, rot=-90):
    pts = svgkit.star_points(cx, cy, ro, ri, n, rot)
    return rounded_polygon(pts, [round_out if i % 2 == 0 else round_in for i in range(len(pts))])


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
    return ellipse(cx, cy, rx, ry, rot=rot, fill=WHITE, op=op)


def cheek(cx, cy, r, colour=CORAL, op=0.45):
    return ellipse(cx, cy, r, r * 0.68, fill=colour, op=op)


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


def sparkle_path(cx, cy, r, thin=0.28):
    """A four-point star with soft concave sides."""
    k = r * thin
    return ("M%s Q%s %s Q%s %s Q%s %s Q%s %s Z" % (
        P(cx, cy - r), P(cx + k, cy - k), P(cx + r, cy), P(cx + k, cy + k), P(cx, cy + r),
        P(cx - k, cy + k), P(cx - r, cy), P(cx - k, cy - k), P(cx, cy - r)))


# ---- documents -----------------------------------------------------------------------------

class Doc:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.items = []
        self._n = 0

    def _id(self):
        self._n += 1
        return "g%d" % self._n

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            extra = ' stop-opacity="%s"' % num(op) if op is not None else ""
            out.append('<stop offset="%s%%" stop-color="%s"%s/>' % (num(off), col, extra))
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=100):
        """Linear gradient across the shape's box, coordinates in percent (default top to bottom)."""
        i = self._id()
        self.defs.append('<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">%s'
                         '</linearGradient>' % (i, num(x1), num(y1), num(x2), num(y2), self._stops(stops)))
        return "url(#%s)" % i

    def rad(self, stops, cx=50, cy=50, r=50):
        i = self._id()
        self.defs.append('<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%">%s</radialGradient>'
                         % (i, num(cx), num(cy), num(r), self._stops(stops)))
        return "url(#%s)" % i

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            else:
                self.items.append(it)

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.w, self.h, self.w, self.h))
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return head + "\n" + defs + "\n" + "\n".join(self.items) + "\n</svg>\n"

    def write(self, rel):
        out = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w") as f:
            f.write(self.text())
        return out
