#!/usr/bin/python3
"""tools/web/subset-font.py FONT OUT - the page's copy of the game's font: only the letters its
languages are written in (Latin with its extensions, Greek, Cyrillic, punctuation, arrows and a
few symbols), which takes the font from about 280 kB to 120 kB on the wire. Hinting, kerning and
every layout feature are kept, so the letters look as they do from the whole font.

The font's licence (SIL Open Font License) reserves its name for the unchanged font, so the copy
is named "Zoo Rescue Letters" inside, and its file ZooRescueLetters-Regular.ttf; it keeps the licence,
shipped beside the page with a note saying what was changed (font-licence-note.txt)."""
import logging
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

LETTERS = ",".join([
    "U+0020-007E", "U+00A0-024F",  # Latin, Latin-1 and Latin Extended A and B
    "U+02B0-036F",                 # spacing modifiers and combining accents
    "U+0370-03FF", "U+0400-04FF",  # Greek, Cyrillic
    "U+2000-206F", "U+20A0-20CF",  # punctuation (dashes, quotes, ellipsis), currency
    "U+2100-214F", "U+2190-21FF", "U+2200-22FF", "U+25A0-25FF",  # letterlike, arrows, maths, shapes
    "U+FFFD",
])
FAMILY = "Zoo Rescue Letters"
POSTSCRIPT = "ZooRescueLetters"


NAMES = (1, 3, 4, 16, 17, 21)  # family, unique id, full name, typographic and WWS families
POSTSCRIPT_NAME = 6


def rename(font, old_family):
    """The font's own names carry the new name; its copyright and licence records stay as they are."""
    for record in font["name"].names:
        if record.nameID in NAMES:
            record.string = record.toUnicode().replace(old_family, FAMILY)
        elif record.nameID == POSTSCRIPT_NAME:
            record.string = record.toUnicode().replace(old_family.replace(" ", ""), POSTSCRIPT)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: subset-font.py FONT OUT")
    source, out = sys.argv[1:]
    try:
        font = TTFont(source)
    except Exception as error:  # a broken or missing font file is named, not traced
        sys.exit(f"subset-font.py: cannot read the font {source}: {error}")
    old_family = font["name"].getDebugName(1)
    # The Graphite tables go without a word: SDL_ttf draws without them.
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = True
    options.layout_features = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(LETTERS))
    subsetter.subset(font)
    if old_family:
        rename(font, old_family)
    font.save(out)


if __name__ == "__main__":
    main()
