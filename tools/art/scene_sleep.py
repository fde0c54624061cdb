"""The sleeping zoo: the night picture, the animals asleep (their launcher badges with shut eyes
under a night sky, and the lion of the logo) and the Zzz that floats above each.

Run: python3 tools/art/scene_sleep.py   (also run by scene_art.py; writes assets/sprites/sleep/)
"""
import os

import scene_launchers
import scene_logo
from artkit import CREAM, INK, LINE, ROOT, SCENE_PLACES, Doc, circle, linear, path, precision, rect, write_all

OUT = os.path.join(ROOT, "assets", "sprites", "sleep")

NIGHT = ("#1B1D33", "#3A3F6E")  # the sky, darkest at the top
FAR_HILL = "#2A4F43"
NEAR_HILL = ("#2E5A4A", "#1F3B33")
MOON = "#FFE89A"
RAIL, POST = "#5B4A3A", "#6E5A46"

# (x, y, radius, opacity), all in the upper half of the sky.
STARS = [
    (693, 184, 6, 0.9), (128, 104, 3, 0.7), (1223, 89, 4, 0.5), (206, 474, 6, 0.5), (522, 122, 6, 0.5),
    (1723, 156, 4, 0.9), (1314, 93, 6, 0.5), (482, 77, 4, 0.7), (888, 177, 3, 0.9), (661, 215, 3, 0.9),
    (1199, 222, 5, 0.5), (1151, 94, 3, 0.9), (451, 538, 6, 0.7), (983, 494, 5, 0.7), (538, 214, 4, 0.5),
    (1206, 337, 6, 0.7), (1523, 489, 5, 0.9), (179, 150, 6, 0.5), (1580, 380, 4, 0.7), (893, 70, 3, 0.9),
    (1203, 351, 5, 0.9), (747, 538, 6, 0.5), (1750, 125, 5, 0.7), (1457, 96, 3, 0.9), (1466, 347, 6, 0.7),
    (1497, 425, 5, 0.5), (975, 393, 4, 0.9), (269, 535, 3, 0.5), (1603, 324, 4, 0.9), (537, 437, 6, 0.7),
    (195, 200, 6, 0.7), (1155, 314, 4, 0.7), (1799, 315, 6, 0.7), (1428, 419, 4, 0.5), (199, 210, 4, 0.5),
    (1378, 268, 3, 0.7), (1732, 216, 5, 0.7), (38, 179, 6, 0.9), (786, 356, 4, 0.9), (1789, 557, 3, 0.7),
    (1872, 431, 6, 0.7), (837, 136, 6, 0.9), (850, 93, 4, 0.5), (457, 481, 4, 0.5), (726, 83, 3, 0.5),
    (1190, 184, 3, 0.7),
]
# A crescent: the full disc's edge, then back along a smaller circle that bites into it.
CRESCENT = "M1540.2 91.6 A120 120 0 1 0 1658.8 278.1 A112 112 0 0 1 1540.2 91.6 Z"


def night_sky():
    # The hills run off both sides: plain mitred corners there, as nothing shows of them.
    edge = dict(cap=None, join=None)
    return Doc(1920, 1080, [
        rect(0, 0, 1920, 1080, fill="url(#sky)"),
        [circle(x, y, r, fill=CREAM, op=op) for x, y, r, op in STARS],
        path(CRESCENT, fill=MOON, stroke=INK, sw=LINE),
        path("M0 720 C 320 620 620 640 960 700 C 1300 760 1600 640 1920 680 L 1920 1080 L 0 1080 Z", fill=FAR_HILL,
             **edge, stroke=INK, sw=LINE),
        path("M0 820 C 400 760 760 800 1100 830 C 1420 860 1700 790 1920 800 L 1920 1080 L 0 1080 Z",
             fill="url(#hill)", **edge, stroke=INK, sw=LINE),
        [rect(60, y, 1800, 26, 10, fill=RAIL, stroke=INK, sw=LINE) for y in (880, 940)],
        [rect(x, 850, 34, 150, 12, fill=POST, stroke=INK, sw=LINE) for x in range(80, 1841, 220)],
    ], defs=[linear("sky", [(0, NIGHT[0]), (100, NIGHT[1])]), linear("hill", [(0, NEAR_HILL[0]), (100, NEAR_HILL[1])])])


def zzz():
    # Three Zs, each smaller and higher, drawn as strokes (the rasteriser draws no text).
    out = []
    for x, y, w, h, ink, cream in ((40, 150, 60, 70, 26, 14), (120, 90, 45, 52, 22, 11), (185, 40, 33, 38, 18, 8)):
        z = "M%d %d L%d %d L%d %d L%d %d" % (x, y, x + w, y, x, y + h, x + w, y + h)
        out += [path(z, stroke=INK, sw=ink), path(z, stroke=CREAM, sw=cream)]
    return Doc(256, 256, out)


def sleepers():
    """Each sleeper's file name and picture."""
    badges = {name: Doc(256, 256, scene_launchers.ANIMALS[name](0, asleep=True))
              for name in ("panda", "owl", "turtle", "crocodile")}
    return dict({"%s.svg" % name: text for name, text in badges.items()}, **{"lion.svg": scene_logo.lion_asleep()})


@precision(SCENE_PLACES)
def build():
    return write_all(OUT, dict({"night_sky.svg": night_sky(), "zzz.svg": zzz()}, **sleepers()))


if __name__ == "__main__":
    for f in build():
        print(f)
