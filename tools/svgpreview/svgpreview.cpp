// Rasterises SVG files with the same SDL2_image rasteriser the game uses and writes PNGs, so art
// can be checked exactly as the game will show it.
//   svgpreview OUT.png WIDTH HEIGHT IN.svg          one picture
//   svgpreview --sheet OUT.png CELL IN.svg...        a contact sheet of many, CELL pixels square
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

static SDL_Surface* Load(const char* path, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(path, "rb");
    if (!rw) {
        std::fprintf(stderr, "cannot open %s\n", path);
        return nullptr;
    }
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) std::fprintf(stderr, "cannot rasterise %s: %s\n", path, IMG_GetError());
    return s;
}

/// Writes and frees the picture; the build runs this under the sanitizers, which count a leak.
static int Save(SDL_Surface* s, const char* path) {
    const bool saved = IMG_SavePNG(s, path) == 0;
    if (!saved) std::fprintf(stderr, "cannot write %s: %s\n", path, IMG_GetError());
    SDL_FreeSurface(s);
    return saved ? 0 : 1;
}

int main(int argc, char** argv) {
    if (argc >= 5 && std::strcmp(argv[1], "--sheet") != 0) {
        SDL_Surface* s = Load(argv[4], std::atoi(argv[2]), std::atoi(argv[3]));
        if (!s) return 1;
        return Save(s, argv[1]);
    }
    if (argc >= 5) {
        const int cell = std::atoi(argv[3]);
        const int count = argc - 4;
        const int cols = count < 6 ? count : 6;
        const int rows = (count + cols - 1) / cols;
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * cell, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 200, 200, 200, 255));
        for (int i = 0; i < count; ++i) {
            SDL_Surface* s = Load(argv[4 + i], cell, cell);
            if (!s) continue;
            SDL_Rect dst{(i % cols) * cell, (i / cols) * cell, cell, cell};
            SDL_BlitSurface(s, nullptr, sheet, &dst);
            SDL_FreeSurface(s);
        }
        return Save(sheet, argv[2]);
    }
    std::fprintf(stderr, "usage: svgpreview OUT.png W H IN.svg | svgpreview --sheet OUT.png CELL IN.svg...\n");
    return 2;
}
