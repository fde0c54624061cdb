"""The two small round buttons every minigame shows in its top corner: home (back to the zoo) and
help (the picture of what to do, again). Drawn like the menu's round icons, so a child knows them.

Run: python3 tools/art/minigame_buttons.py   (writes assets/sprites/minigame/button_*.svg)
"""
import os

from scene_menu import disc
from svgkit import INK, LEAF, LILAC, SUN, WHITE, WOOD, circle, document, path, rect, rounded_polygon, write

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "sprites", "minigame")

def button_home():
    # A little house: a red roof over a cream wall with a wooden door, nothing else to read.
    roof = rounded_polygon([(56, 122), (128, 56), (200, 122)], 10)
    return document(256, 256, [
        disc(LEAF),
        rect(82, 112, 92, 72, WHITE, rx=6, width=7),
        path(roof, "#FF6B6B", width=7),
        rect(112, 138, 32, 46, WOOD, rx=6, width=6),
        circle(136, 162, 4, SUN, stroke=None),
    ])


def button_help():
    # A question mark drawn as shapes (the rasteriser draws no text): a hook and a dot.
    hook = "M96 96 Q96 62 128 62 Q162 62 162 94 Q162 116 140 124 Q128 130 128 146"
    return document(256, 256, [
        disc(LILAC),
        path(hook, "none", stroke=INK, width=36),
        path(hook, "none", stroke=WHITE, width=22),
        circle(128, 180, 16, WHITE, width=7),
    ])


if __name__ == "__main__":
    for name, text in {"button_home.svg": button_home(), "button_help.svg": button_help()}.items():
        write(os.path.join(OUT, name), text)
        print(os.path.join(OUT, name))
