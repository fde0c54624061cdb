#pragma once
// Pictures rasterised on the page, kept for its next visits. Rasterising a screen's SVG pictures on
// the page's one thread takes seconds on a phone, which is most of a repeat visit's wait for the
// menu. The page (its Module.zrKeptPictures) keeps each finished picture in the browser's storage
// under the build's version, as the raw pixels the game holds (copied in and out in milliseconds;
// decoding a PNG on the page would cost much of the rasterising it saves), and reads them back at
// the start of the next visit, beside the download. A picture is named by RasterKey (its SVG's
// bytes and pixel size), so changed art or another screen size simply misses. Where there is no
// such store (the desktop, a page without one, a browser storage full or denied) nothing is found
// and nothing kept.
//
// Main thread only.
#include <cstdint>
#include <optional>

#include "platform/render/pictures/pixel_image.h"

namespace engine {

class PageRasterStore {
public:
    /// False while the page is still reading what its earlier visits kept (it gives up after a
    /// few seconds); true at once where there is no store.
    static bool Ready();
    /// The picture kept under key, when one of exactly width x height is.
    static std::optional<PixelImage> Find(std::uint64_t key, int width, int height);
    /// Gives the page a copy of a finished picture to keep; it writes it to storage once the first
    /// screen is up, and keeps no more once its share of storage is used.
    static void Keep(std::uint64_t key, const PixelImage& image);
};

}  // namespace engine
