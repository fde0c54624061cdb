"""The game's icon for desktops and software centres: the lion keeper of the logo in a round badge
like the launchers, the sun and a sparkle in the sky behind him.

Drawn on a 256 viewBox with bolder outlines and fewer details than the logo, because desktops show
it as small as 48 pixels (the build rasterises the PNG sizes from this file). Writes
packaging/icon.svg.
"""
import os

from scene_logo import CAP, FUR, MANE, NOSE, paw
from artkit import (CORAL, CREAM, INK, ROOT, SCENE_PLACES, SKY, SUN, WHITE, WOOD, Doc, about, cheek, circle,
                    ellipse, eyeball, group, highlight, linear, path, precision, rounded_polygon, scallop,
                    shade, star_points, tint)

OUT = os.path.join(ROOT, "packaging", "icon.svg")

C = 128      # badge centre
RING = 120   # outer edge of the cream ring
DISC = 100   # the picture inside the ring
LW = 8       # outline: bolder than a 256 character's, so it still reads at 48 pixels
FX, FY = 128, 150   # lion face centre


def badge():
    defs = [linear("icon_sky", [(0, tint(SKY, 0.1)), (100, tint(SKY, 0.6))])]
    out = [circle(C, C, RING, fill=CREAM, stroke=INK, sw=LW),
           circle(C, C, DISC, fill="url(#icon_sky)"),
           circle(66, 74, 22, fill=SUN, op=0.9)]
    out.append(circle(C, C, DISC, stroke=shade(CREAM, 0.3), sw=5))
    return defs, out


def lion():
    out = [path(scallop(FX, FY - 2, 82, 78, 12, bulge=0.62), fill=MANE, stroke=INK, sw=LW)]
    for side in (-1, 1):
        out.append(circle(FX + side * 58, FY - 50, 17, fill=FUR, stroke=INK, sw=LW))
    out.append(ellipse(FX, FY + 6, 60, 54, fill=FUR, stroke=INK, sw=LW))
    out.append(highlight(FX - 30, FY - 22, 16, 8, rot=-30, op=0.4))
    for side in (-1, 1):
        out += eyeball(FX + side * 24, FY + 4, 14, look=(0.1, 0.1), sw=LW * 0.75)
        out.append(cheek(FX + side * 42, FY + 24, 9, squash=0.65))
    for side in (-1, 1):
        out.append(ellipse(FX + side * 13, FY + 32, 17, 13, fill=CREAM, stroke=INK, sw=LW * 0.75))
    out.append(path(rounded_polygon([(FX - 14, FY + 16), (FX + 14, FY + 16), (FX, FY + 30)], 5,
                                    symmetric=False), fill=NOSE,
                    stroke=INK, sw=LW * 0.75))
    # An open grin with a tongue, as the logo's lion ends his animation.
    out.append(path("M%d %d Q%d %d %d %d Z" % (FX - 15, FY + 44, FX, FY + 68, FX + 15, FY + 44), fill="#8C2F39",
                    stroke=INK, sw=LW * 0.75))
    out.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (FX - 8, FY + 53, FX, FY + 47, FX + 8, FY + 53,
                                                            FX, FY + 60, FX - 8, FY + 53), fill=CORAL))
    return out


def cap():
    top = FY - 40
    c = [path("M%d %d C%d %d %d %d %d %d Q%d %d %d %d Z" % (
             FX - 64, top, FX - 60, top - 72, FX + 60, top - 72, FX + 64, top, FX, top - 10, FX - 64, top),
              fill=CAP, stroke=INK, sw=LW),
         highlight(FX - 30, top - 40, 14, 7, rot=-25, op=0.35),
         circle(FX, top - 56, 6, fill=shade(CAP, 0.2), stroke=INK, sw=LW * 0.6),
         circle(FX, top - 32, 15, fill=SUN, stroke=INK, sw=LW * 0.6)]
    c += paw(FX, top - 30, 0.38, WOOD)
    c.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
        FX - 68, top - 2, FX, top + 28, FX + 68, top - 2, FX, top - 10, FX - 68, top - 2), fill=shade(CAP, 0.22),
                  stroke=INK, sw=LW))
    # The cap sits a little askew, as on the logo's winking lion.
    return group(c, transform=about(FX + 50, top, a=-5))


def sparkle(cx, cy, r):
    return path(rounded_polygon(star_points(cx, cy, r, r * 0.34, n=4), r * 0.1, symmetric=False), fill=WHITE,
                stroke=INK, sw=LW * 0.6)


@precision(SCENE_PLACES)
def build():
    defs, out = badge()
    out += lion()
    out.append(cap())
    out.append(sparkle(196, 78, 14))
    Doc(256, 256, out, defs=defs).write(OUT)
    return [OUT]


if __name__ == "__main__":
    for fn in build():
        print(fn)
