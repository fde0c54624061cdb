#include "platform/render/pictures/page_raster_store.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdio>

// The store itself is the page's (index.html), opened before the game's script arrives.
// clang-format off
EM_JS(int, zr_kept_pictures_ready, (), {
    return !Module.zrKeptPictures || Module.zrKeptPictures.ready ? 1 : 0;
});
EM_JS(int, zr_has_kept_picture, (const char* name, int bytes), {
    return Module.zrKeptPictures && Module.zrKeptPictures.has(UTF8ToString(name), bytes) ? 1 : 0;
});
EM_JS(int, zr_find_kept_picture, (const char* name, unsigned char* pixels, int bytes), {
    const kept = Module.zrKeptPictures && Module.zrKeptPictures.find(UTF8ToString(name), bytes);
    if (!kept) return 0;
    HEAPU8.set(kept, pixels);
    return 1;
});
EM_JS(void, zr_keep_picture, (const char* name, const unsigned char* pixels, int bytes), {
    const store = Module.zrKeptPictures;
    if (store && store.wants(UTF8ToString(name), bytes)) store.keep(UTF8ToString(name), HEAPU8.slice(pixels, pixels + bytes));
});
// clang-format on

namespace {

struct PictureName {
    char text[48];
};

PictureName NameOf(std::uint64_t key, int width, int height) {
    PictureName name;
    std::snprintf(name.text, sizeof name.text, "%016llx-%dx%d", static_cast<unsigned long long>(key), width, height);
    return name;
}

}  // namespace
#endif

namespace engine {

bool PageRasterStore::Ready() {
#ifdef __EMSCRIPTEN__
    return zr_kept_pictures_ready() != 0;
#else
    return true;
#endif
}

std::optional<PixelImage> PageRasterStore::Find([[maybe_unused]] std::uint64_t key, [[maybe_unused]] int width,
                                                [[maybe_unused]] int height) {
#ifdef __EMSCRIPTEN__
    if (width <= 0 || height <= 0) return std::nullopt;
    const PictureName name = NameOf(key, width, height);
    // A miss (every picture of a first visit) makes no picture: clearing a full-screen one costs
    // a phone tens of milliseconds at 4x, in the frame that looks.
    if (!zr_has_kept_picture(name.text, width * height * 4)) return std::nullopt;
    PixelImage image(width, height);
    if (zr_find_kept_picture(name.text, image.Data(), static_cast<int>(image.SizeBytes()))) return image;
#endif
    return std::nullopt;
}

void PageRasterStore::Keep([[maybe_unused]] std::uint64_t key, [[maybe_unused]] const PixelImage& image) {
#ifdef __EMSCRIPTEN__
    if (image.Empty()) return;
    zr_keep_picture(NameOf(key, image.Width(), image.Height()).text, image.Data(), static_cast<int>(image.SizeBytes()));
#endif
}

}  // namespace engine
