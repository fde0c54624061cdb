"""UI pieces: speech bubble, its tail, credits panel, story dialog box, plain round button, hint pill,
and the children's portrait frames (ring, halo of the one playing, add and remove)."""
import os

from artkit import (CORAL, CREAM, GRASS, INK, LINE, ROOT, SCENE_PLACES, SUN, WHITE, WOOD, Doc, circle,
                    dashed_circle, highlight, path, polygon, polyline, precision, rect, shade, tint, write_all)

OUT = os.path.join(ROOT, "assets", "sprites", "ui")


def bubble():
    # Stroke kept inside the viewBox so the game can butt the tail against the bottom edge.
    w, h, s = 520, 200, 6
    return Doc(w, h, [
        rect(s / 2, s / 2, w - s, h - s, 44, fill=CREAM, stroke=INK, sw=s),
        path("M30 92 Q30 34 84 30", stroke=WHITE, sw=10, sop=0.9),
    ])


def bubble_arrow():
    # The top 8 units overlap the bubble's bottom edge so the cream covers its ink line there.
    w, h = 64, 40
    return Doc(w, h, [
        polygon([(2, 0), (62, 0), (34, 36), (30, 36)], fill=CREAM),
        polyline([(4, 5), (29, 35), (35, 35), (60, 5)], stroke=INK, sw=6),
    ])


def panel():
    w, h = 1400, 860
    return Doc(w, h, [
        rect(24, 36, w - 40, h - 44, 64, fill=INK, op=0.18),
        rect(8, 8, w - 40, h - 44, 64, fill=CREAM, stroke=INK, sw=10),
        # A dashed stitch inside the edge: a calm frame that leaves the whole middle for text.
        rect(40, 40, w - 104, h - 108, 40, stroke=tint(WOOD, 0.45), sw=6,
             stroke_dasharray="22 18"),
    ])


def dialog_box():
    w, h = 1600, 300
    return Doc(w, h, [
        rect(18, 26, w - 30, h - 34, 48, fill=INK, op=0.18),
        rect(6, 6, w - 30, h - 34, 48, fill=CREAM, stroke=INK, sw=8),
        rect(30, 30, w - 78, h - 82, 30, stroke=tint(WOOD, 0.5), sw=5,
             stroke_dasharray="20 16"),
    ])


def button_round():
    base = "#FF9F43"  # warm orange between coral and sun
    return Doc(256, 256, [
        circle(128, 136, 112, fill=shade(base, 0.35), stroke=INK, sw=6),
        circle(128, 124, 110, fill=base, stroke=INK, sw=6),
        highlight(104, 78, 56, 26, rot=-20, op=0.4),
    ])


def hint_pill():
    # A dark rounded label for small hints laid over pictures (white text reads on it over any sky).
    w, h = 360, 64
    return Doc(w, h, [
        rect(0, 0, w, h, h / 2, fill=INK, op=0.62),
    ])


# The portraits' outlines keep the rasteriser's plain joins: round ones draw their circles a shade differently.
PLAIN = dict(cap=None, join=None)


def portrait_ring():
    # The white plate behind a child's animal.
    return Doc(256, 256, [circle(128, 128, 122, fill=WHITE, **PLAIN, stroke=INK, sw=LINE),
                          highlight(92, 40, 44, 14, rot=-24, op=0.45)])


def portrait_halo():
    # A sun-yellow band round the portrait of the child playing now, inked on both edges.
    return Doc(256, 256, [
        circle(128, 128, 116, stroke=SUN, sw=20, **PLAIN),
        circle(128, 128, 127, stroke=INK, sw=4, **PLAIN),
        circle(128, 128, 105, stroke=INK, sw=4, **PLAIN),
    ])


def portrait_slot(*items):
    """An empty dashed place for a portrait, with a sign on it."""
    return Doc(256, 256, [dashed_circle(128, 128, 118, 22, 14, fill=CREAM, **PLAIN, stroke=INK, sw=LINE), items])


def bar(x, y, w, h, colour):
    return rect(x, y, w, h, 18, fill=colour, **PLAIN, stroke=INK, sw=LINE)


def portrait_add():
    # A plus: two crossed bars, the inner ink covered where they cross.
    return portrait_slot(bar(110, 58, 36, 140, GRASS), bar(58, 110, 140, 36, GRASS),
                         rect(113, 113, 30, 30, fill=GRASS))


def portrait_remove():
    return portrait_slot(bar(58, 110, 140, 36, CORAL))


@precision(SCENE_PLACES)
def build():
    files = {
        "bubble.svg": bubble(),
        "bubble_arrow.svg": bubble_arrow(),
        "panel.svg": panel(),
        "dialog_box.svg": dialog_box(),
        "button_round.svg": button_round(),
        "hint_pill.svg": hint_pill(),
        "portrait_ring.svg": portrait_ring(),
        "portrait_halo.svg": portrait_halo(),
        "portrait_add.svg": portrait_add(),
        "portrait_remove.svg": portrait_remove(),
    }
    return write_all(OUT, files)


if __name__ == "__main__":
    for f in build():
        print(f)
