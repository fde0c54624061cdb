#pragma once
// Rasterising SVG costs 10-100 ms a sprite, decoding a PNG of the same size a fraction of that, so
// every picture rasterised at a size is kept as a PNG in the user's cache folder and decoded on the
// next start. An entry is named by a hash of the SVG's bytes, the pixel size and the rasteriser's
// version, so changed art or a new SDL2_image simply misses. Entries are written to a temporary
// file and renamed into place once the whole file is known to be written, so a reader (another
// thread, another running copy of the game) sees either no entry or a complete one, and a full
// disk leaves no entry at all. A corrupt or unreadable entry is reported as a warning,
// rasterised again and overwritten.
//
// Thread-safe: Rasterize() may run on several worker threads at once. Nothing here writes to the
// Log; messages travel back in LoadedImage::log.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/render/pictures/image_loader.h"
#include "platform/store/file_writer.h"

namespace engine {

/// Names an SVG's content rasterised at width x height by this rasteriser: a hash of the bytes, the
/// size and the rasteriser's version, the same on every run.
std::uint64_t RasterKey(std::span<const std::uint8_t> svg, int width, int height);

/// Reads the bytes of a cache entry, which must be a picture of exactly width x height. When it is
/// not (damaged, truncated, another size), ok is false and log says why; nothing is rasterised.
LoadedImage ReadRasterEntry(std::span<const std::uint8_t> bytes, int width, int height, std::string_view name);

class RasterCache {
public:
    /// Keeps entries in folder, created on the first write. An empty folder turns caching off
    /// (every call rasterises). Entries are written with `writer` (WriteFileBytes when empty), and
    /// need no flush to the disk: a torn one reads as damaged and is made again.
    explicit RasterCache(std::filesystem::path folder, FileWriter writer = {});

    /// The per-user default for the game with that id (GameInfo::id): $XDG_CACHE_HOME/ID/raster,
    /// else ~/.cache/ID/raster, else a "raster" folder in SDL's per-user folder; empty when none
    /// of them is known, and always in the browser (off there).
    static std::filesystem::path DefaultFolder(const std::string& gameId);

    /// Rasterises an SVG file at exactly width x height, decoding the cached PNG when there is one.
    LoadedImage Rasterize(const std::filesystem::path& svgFile, int width, int height) const;
    /// The same for SVG text in memory; name appears in messages.
    LoadedImage Rasterize(std::span<const std::uint8_t> svg, int width, int height, std::string_view name) const;

    /// The file that holds (or would hold) the entry for this content at this size; empty when
    /// caching is off.
    std::filesystem::path EntryPath(std::span<const std::uint8_t> svg, int width, int height) const;
    /// The folder given at construction.
    const std::filesystem::path& Folder() const { return folder; }

private:
    /// Writes the entry through a temporary file; failures go to log (once per cache).
    void Store(const PixelImage& image, const std::filesystem::path& entry, LogBuffer& log) const;

    std::filesystem::path folder;
    FileWriter writer;
    mutable std::atomic<bool> warnedUnwritable{false};
    mutable std::atomic<std::uint64_t> tempCounter{0};
};

}  // namespace engine
