#include "platform/render/pictures/raster_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Bump when the way entries are produced changes (for example the fitting of odd aspect ratios).
constexpr std::uint32_t ENTRY_FORMAT = 1;
constexpr const char* RASTER_FOLDER = "raster";

constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325ull;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3ull;

std::uint64_t Fnv1a(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * FNV_PRIME;
    return hash;
}

std::filesystem::path EnvFolder(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

/// The entry file read as ReadRasterEntry reads its bytes.
LoadedImage ReadRasterEntryFile(const std::filesystem::path& entry, int width, int height) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(entry);
    if (bytes) return ReadRasterEntry(*bytes, width, height, entry.string());
    LoadedImage unreadable;
    unreadable.log.Error(std::string("it cannot be read: ") + SDL_GetError());
    return unreadable;
}

}  // namespace

std::uint64_t RasterKey(std::span<const std::uint8_t> svg, int width, int height) {
    const SDL_version* image = IMG_Linked_Version();
    const std::uint32_t header[] = {ENTRY_FORMAT,
                                    image->major,
                                    image->minor,
                                    image->patch,
                                    static_cast<std::uint32_t>(width),
                                    static_cast<std::uint32_t>(height)};
    return Fnv1a(Fnv1a(FNV_OFFSET, header, sizeof header), svg.data(), svg.size());
}

LoadedImage ReadRasterEntry(std::span<const std::uint8_t> bytes, int width, int height, std::string_view name) {
    // Entries are PNGs of a size known before reading, so anything else is turned away before a
    // decoder sees it: a damaged file could otherwise claim a huge picture in any format the
    // decoder knows (a BMP header of 0x2425fa29 pixels a row, for one).
    const std::optional<std::pair<std::uint32_t, std::uint32_t>> claimed = PngHeaderSize(bytes);
    if (!claimed || claimed->first != static_cast<std::uint32_t>(width) ||
        claimed->second != static_cast<std::uint32_t>(height)) {
        LoadedImage refused;
        refused.log.Error(claimed ? "its header claims a picture of " + std::to_string(claimed->first) + "x" +
                                        std::to_string(claimed->second) + " pixels"
                                  : "it is no PNG picture");
        return refused;
    }
    // The rasteriser already filled in edge colours before the entry was written.
    LoadedImage entry = DecodeImage(bytes, name, EdgeColours::AsStored);
    if (entry.ok && (entry.image.Width() != width || entry.image.Height() != height)) {
        entry.ok = false;
        entry.log.Error("it holds a picture of another size");
    }
    return entry;
}

RasterCache::RasterCache(std::filesystem::path folder_, FileWriter writer_)
    : folder(std::move(folder_)),
      writer(writer_ ? std::move(writer_) : FileWriter([](const auto& file, auto bytes, std::string& error) {
          return WriteFileBytes(file, bytes, FileSync::No, error);
      })) {}

std::filesystem::path RasterCache::DefaultFolder(const std::string& gameId) {
#ifdef __EMSCRIPTEN__
    // The browser's files live in memory and die with the page: a cache there would only cost
    // the PNG encoding.
    (void)gameId;
    return {};
#endif
    if (std::filesystem::path xdg = EnvFolder("XDG_CACHE_HOME"); !xdg.empty()) return xdg / gameId / RASTER_FOLDER;
    if (std::filesystem::path home = EnvFolder("HOME"); !home.empty()) return home / ".cache" / gameId / RASTER_FOLDER;
    // Windows and Android have neither; SDL knows their per-user folder.
    if (char* pref = SDL_GetPrefPath("", gameId.c_str())) {
        std::filesystem::path result = std::filesystem::path(pref) / RASTER_FOLDER;
        SDL_free(pref);
        return result;
    }
    return {};
}

std::filesystem::path RasterCache::EntryPath(std::span<const std::uint8_t> svg, int width, int height) const {
    if (folder.empty()) return {};
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.png",
                  static_cast<unsigned long long>(RasterKey(svg, width, height)), width, height);
    return folder / name;
}

LoadedImage RasterCache::Rasterize(const std::filesystem::path& svgFile, int width, int height) const {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(svgFile);
    // A missing file is reported by the rasteriser, with a placeholder of the right size.
    if (!bytes) return RasterizeSvgFile(svgFile, width, height);
    return Rasterize(*bytes, width, height, svgFile.string());
}

LoadedImage RasterCache::Rasterize(std::span<const std::uint8_t> svg, int width, int height,
                                   std::string_view name) const {
    const std::filesystem::path entry = EntryPath(svg, width, height);
    LogBuffer cacheLog;
    if (!entry.empty()) {
        std::error_code ec;
        if (std::filesystem::exists(entry, ec)) {
            LoadedImage cached = ReadRasterEntryFile(entry, width, height);
            if (cached.ok) {
                cached.fromCache = true;
                return cached;
            }
            const std::string& why = cached.log.Entries().front().text;
            cacheLog.Warning("ignoring raster cache entry for '" + std::string(name) + "' (" + why +
                             "); rasterising again");
        }
    }
    LoadedImage result = RasterizeSvg(svg, width, height, name);
    if (result.ok && !entry.empty()) Store(result.image, entry, cacheLog);
    cacheLog.Append(result.log);
    result.log = std::move(cacheLog);
    return result;
}

void RasterCache::Store(const PixelImage& image, const std::filesystem::path& entry, LogBuffer& log) const {
    const auto warnOnce = [&](const std::string& why) {
        if (!warnedUnwritable.exchange(true))
            log.Warning("raster cache folder '" + folder.string() + "' is not writable (" + why +
                        "); pictures will be rasterised on every start");
    };
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return warnOnce(ec.message());

    // Unique per call, thread and moment, so writers of the same entry never share a temporary.
    const std::uint64_t unique =
        tempCounter.fetch_add(1) ^ (std::hash<std::thread::id>{}(std::this_thread::get_id()) << 16) ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::filesystem::path temp = entry;
    temp += ".tmp" + std::to_string(unique);

    // A full disk can take a file's name and none of its bytes: only a temporary that holds the
    // whole picture, checked after it was closed, becomes an entry.
    std::string error;
    const std::optional<std::vector<std::uint8_t>> png = EncodePng(image, error);
    if (!png) return warnOnce(error);
    if (writer(temp, *png, error)) {
        const std::uintmax_t written = std::filesystem::file_size(temp, ec);
        if (!ec && written == png->size()) std::filesystem::rename(temp, entry, ec);
        if (ec)
            error = ec.message();
        else if (written != png->size())
            error = "a picture of " + std::to_string(png->size()) + " bytes took " + std::to_string(written) +
                    " on the disk";
        else
            return;
    }
    std::filesystem::remove(temp, ec);
    warnOnce(error);
}

}  // namespace engine
