// The yardstick for the whole-process benchmark: the least a 60 Hz SDL2 window can cost on this
// machine. `clear` clears and draws one small rectangle a frame; `texture` also draws one blended
// full-screen texture, as the simplest real game screen would. Frames are paced like the game's:
// vsync when the renderer has it, otherwise sleeping out the rest of the refresh.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr Uint64 REFRESH_HZ = 60;

SDL_Texture* MakeGradient(SDL_Renderer* renderer) {
    std::vector<Uint32> pixels(static_cast<size_t>(WIDTH) * HEIGHT);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            pixels[static_cast<size_t>(y) * WIDTH + x] =
                0xE0000000u | (Uint32(x * 255 / WIDTH) << 16) | (Uint32(y * 255 / HEIGHT) << 8) | 0x80u;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, WIDTH, HEIGHT);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), WIDTH * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    const bool withTexture = argc > 1 && std::strcmp(argv[1], "texture") == 0;
    if (argc > 1 && !withTexture && std::strcmp(argv[1], "clear") != 0) {
        std::fprintf(stderr, "usage: %s [clear|texture]\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cannot start SDL video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* texture = withTexture ? MakeGradient(renderer) : nullptr;
    const Uint64 period = SDL_GetPerformanceFrequency() / REFRESH_HZ;
    for (bool running = true; running;) {
        const Uint64 start = SDL_GetPerformanceCounter();
        for (SDL_Event e; SDL_PollEvent(&e);)
            if (e.type == SDL_QUIT) running = false;
        SDL_SetRenderDrawColor(renderer, 0x2B, 0x2D, 0x42, 255);
        SDL_RenderClear(renderer);
        if (texture) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        const SDL_Rect rect{40, 40, 200, 120};
        SDL_SetRenderDrawColor(renderer, 0xF2, 0xB1, 0x34, 255);
        SDL_RenderFillRect(renderer, &rect);
        SDL_RenderPresent(renderer);
        const Uint64 elapsed = SDL_GetPerformanceCounter() - start;
        if (elapsed < period) SDL_Delay(static_cast<Uint32>((period - elapsed) * 1000 / SDL_GetPerformanceFrequency()));
    }
    if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
