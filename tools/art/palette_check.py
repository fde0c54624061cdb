"""Checks that the art scripts and the game paint with one palette: every colour of artkit.PALETTE
stands in src/presentation/palette.h under the same name with the same value, and the other way round.

Run: python3 tools/art/palette_check.py [path/to/palette.h]   (exit status 1 names each difference)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artkit import PALETTE  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
HEADER = os.path.join(ROOT, "src", "presentation", "palette.h")
# Only the colours written as hex are the look guide's; computed ones (LOCKED_TINT) are the game's own.
CPP_COLOUR = re.compile(r"constexpr\s+engine::Color\s+(\w+)\s*=\s*engine::Color::FromHex\(0x([0-9A-Fa-f]{6})\)")


def game_palette(header):
    with open(header, encoding="utf-8") as f:
        return {name: "#" + value.upper() for name, value in CPP_COLOUR.findall(f.read())}


def differences(art, game):
    out = []
    for name in sorted(set(art) | set(game)):
        if name not in game:
            out.append("%s %s is in artkit.PALETTE but not in the game's palette" % (name, art[name]))
        elif name not in art:
            out.append("%s %s is in the game's palette but not in artkit.PALETTE" % (name, game[name]))
        elif art[name].upper() != game[name]:
            out.append("%s is %s in artkit.PALETTE but %s in the game's palette" % (name, art[name], game[name]))
    return out


def main(argv):
    header = argv[1] if len(argv) > 1 else HEADER
    game = game_palette(header)
    if not game:
        print("no FromHex colours found in %s: has the way it writes them changed?" % header)
        return 1
    problems = differences(PALETTE, game)
    for line in problems:
        print(line)
    if not problems:
        print("%d colours agree between artkit.PALETTE and %s" % (len(game), header))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
