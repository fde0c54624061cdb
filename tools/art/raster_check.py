"""Checks that every shipped SVG rasterises to the same pixels each time, through the game's own
rasteriser (SDL2_image, reached with ctypes).

A picture the rasteriser draws partly from memory it never wrote comes out differently once other
pictures have been drawn before it. So every picture is drawn twice in one process, the second
round in the opposite order, each time following other pictures than the first.

Run: python3 tools/art/raster_check.py   (exit status 1 names each picture that changed)
"""
import ctypes
import ctypes.util
import hashlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_all import ROOT, svgs_under  # noqa: E402

# Small enough for every picture to be drawn twice in a few seconds; the fault shows at any size.
BOX = 192


class Surface(ctypes.Structure):
    """The start of SDL2's SDL_Surface, up to the pixels."""
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


def library(name, soname):
    found = ctypes.util.find_library(name) or soname
    try:
        return ctypes.CDLL(found)
    except OSError as e:
        sys.exit("cannot load %s (%s): install the SDL2 libraries the game builds with" % (name, e))


class Rasteriser:
    def __init__(self):
        self.sdl = library("SDL2-2.0", "libSDL2-2.0.so.0")
        self.image = library("SDL2_image-2.0", "libSDL2_image-2.0.so.0")
        self.sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
        self.sdl.SDL_RWFromConstMem.argtypes = [ctypes.c_char_p, ctypes.c_int]
        self.sdl.SDL_RWclose.argtypes = [ctypes.c_void_p]
        self.sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(Surface)]
        self.sdl.SDL_GetError.restype = ctypes.c_char_p
        self.image.IMG_LoadSizedSVG_RW.restype = ctypes.POINTER(Surface)
        self.image.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]

    def digest(self, path):
        """A digest of the picture's pixels at BOX x BOX, or an error text."""
        with open(path, "rb") as f:
            text = f.read()
        rw = self.sdl.SDL_RWFromConstMem(text, len(text))
        surface = self.image.IMG_LoadSizedSVG_RW(rw, BOX, BOX)
        self.sdl.SDL_RWclose(rw)
        if not surface:
            return "cannot rasterise: %s" % self.sdl.SDL_GetError().decode(errors="replace")
        s = surface.contents
        pixels = ctypes.string_at(s.pixels, s.pitch * s.h)
        self.sdl.SDL_FreeSurface(surface)
        return hashlib.sha1(pixels).hexdigest()


def main():
    pictures = sorted(svgs_under(ROOT).items())
    if not pictures:
        print("no SVGs found under %s: is this the game's tree?" % ROOT)
        return 1
    rasteriser = Rasteriser()
    first = [rasteriser.digest(full) for _, full in pictures]
    found = []
    for i in reversed(range(len(pictures))):
        rel, full = pictures[i]
        again = rasteriser.digest(full)
        if first[i].startswith("cannot"):
            found.append("%s %s" % (rel, first[i]))
        elif again != first[i]:
            found.append("%s comes out differently each time it is rasterised" % rel)
    for line in sorted(found):
        print(line)
    if not found:
        print("all %d shipped SVGs rasterise alike each time" % len(pictures))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
