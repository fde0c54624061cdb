"""The two small round buttons every minigame shows in its top corner: home (back to the zoo) and
help (the picture of what to do, again). Drawn like the menu's round icons, so a child knows them.

Run: python3 tools/art/minigame_buttons.py   (writes assets/sprites/minigame/button_*.svg)
"""
import os

from artkit import (INK, LEAF, LILAC, ROOT, SCENE_PLACES, SUN, WHITE, WOOD, Doc, circle, icon_disc, path,
                    precision, rect, rounded_polygon)

OUT = os.path.join(ROOT, "assets", "sprites", "minigame")

def button_home():
    # A little house: a red roof over a cream wall with a wooden door, nothing else to read.
    roof = rounded_polygon([(56, 122), (128, 56), (200, 122)], 10, symmetric=False)
    return Doc(256, 256, [
        icon_disc(LEAF),
        rect(82, 112, 92, 72, 6, fill=WHITE, stroke=INK, sw=7),
        path(roof, fill="#FF6B6B", stroke=INK, sw=7),
        rect(112, 138, 32, 46, 6, fill=WOOD, stroke=INK, sw=6),
        circle(136, 162, 4, fill=SUN),
    ])


def button_help():
    # A question mark drawn as shapes (the rasteriser draws no text): a hook and a dot.
    hook = "M96 96 Q96 62 128 62 Q162 62 162 94 Q162 116 140 124 Q128 130 128 146"
    return Doc(256, 256, [
        icon_disc(LILAC),
        path(hook, stroke=INK, sw=36),
        path(hook, stroke=WHITE, sw=22),
        circle(128, 180, 16, fill=WHITE, stroke=INK, sw=7),
    ])


if __name__ == "__main__":
    with precision(SCENE_PLACES):
        for name, doc in {"button_home.svg": button_home(), "button_help.svg": button_help()}.items():
            print(doc.write(os.path.join(OUT, name)))
