#include "platform/render/pictures/image_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/store/file_writer.h"

namespace engine {

namespace {

constexpr int MAX_RASTER_SIDE = 8192;

// IMG_Init loads the codec libraries and sets SDL2_image's global flags. Doing it once here, before
// any decode, means the lazy IMG_Init inside each decoder only re-reads flags that no longer change.
void InitCodecsOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP | IMG_INIT_TIF); });
}

std::string Quote(std::string_view name) {
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted.append(1, '\'').append(name).append(1, '\'');
    return quoted;
}

bool ValidRasterSize(int width, int height) {
    return width > 0 && height > 0 && width <= MAX_RASTER_SIDE && height <= MAX_RASTER_SIDE;
}

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

/// Why a PNG must not reach the decoder, or empty (also for bytes that are no PNG). The decoder
/// allocates for the size the header claims, and reads on past the end of the file when a chunk
/// runs off it, unaware: a 41-byte file whose tRNS chunk claimed 541 bytes looped for ever.
std::string PngProblem(std::span<const std::uint8_t> bytes) {
    const std::optional<std::pair<std::uint32_t, std::uint32_t>> size = PngHeaderSize(bytes);
    if (!size) return "";
    if (size->first > MAX_RASTER_SIDE || size->second > MAX_RASTER_SIDE)
        return "its header claims " + std::to_string(size->first) + "x" + std::to_string(size->second) +
               " pixels, more than " + std::to_string(MAX_RASTER_SIDE) + " a side";
    constexpr size_t SIGNATURE_SIZE = 8, CHUNK_OVERHEAD = 12;  // a chunk's length, type and CRC
    for (size_t at = SIGNATURE_SIZE;;) {
        if (bytes.size() - at < CHUNK_OVERHEAD || BigEndian32(bytes, at) > bytes.size() - at - CHUNK_OVERHEAD)
            return "it is cut short: a chunk runs past the end of the file";
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return "";
        at += CHUNK_OVERHEAD + BigEndian32(bytes, at);
    }
}

LoadedImage Failure(std::string message, int width, int height) {
    LoadedImage result;
    // The placeholder takes the asked-for size, so layout does not jump once the art is fixed.
    if (!ValidRasterSize(width, height)) width = height = PLACEHOLDER_SIZE;
    result.image = PixelImage::Placeholder(width, height);
    result.log.Error(std::move(message));
    return result;
}

}  // namespace

std::optional<std::pair<std::uint32_t, std::uint32_t>> PngHeaderSize(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), SIGNATURE, sizeof SIGNATURE) != 0) return std::nullopt;
    return std::pair{BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
}

std::optional<std::string> SvgDamage(std::string_view text, bool complete) {
    if (text.empty()) return "the file is empty";  // the start of a file is empty only when all of it is
    if (text.find('\0') != std::string_view::npos) return "it is not an SVG drawing (it holds binary data)";
    const size_t start = text.find("<svg");
    if (start == std::string_view::npos)
        return complete ? "it is not an SVG drawing (no <svg> element)" : std::optional<std::string>{};
    const size_t tagEnd = text.find('>', start);
    if (tagEnd == std::string_view::npos)
        return complete ? "it is cut off inside its <svg> tag" : std::optional<std::string>{};
    if (!complete) return std::nullopt;
    const std::string_view tag = text.substr(start, tagEnd - start);
    const bool selfClosed = tag.back() == '/';
    if (!selfClosed && text.find("</svg>", tagEnd) == std::string_view::npos)
        return "it is cut off: the <svg> element is never closed";
    const bool sized = tag.find("viewBox") != std::string_view::npos ||
                       (tag.find("width") != std::string_view::npos && tag.find("height") != std::string_view::npos);
    if (!sized && (selfClosed || text.find('<', tagEnd) == text.find("</svg>", tagEnd)))
        return "it draws nothing and gives no size (no viewBox, width or height)";
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file) {
    // Only regular files: a folder or a device where a picture belongs is refused before any read.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (std::filesystem::is_directory(status)) {
        SDL_SetError("it is a folder, not a file");
        return std::nullopt;
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        SDL_SetError("it is not a regular file");
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return std::nullopt;
    std::size_t size = 0;
    void* data = SDL_LoadFile_RW(rw, &size, 1);
    if (!data) return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::vector<std::uint8_t> result(bytes, bytes + size);
    SDL_free(data);
    return result;
}

PixelImage PixelImageFromSurface(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return {};
    SDL_Surface* converted = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (!converted) return {};
    }
    PixelImage image(converted->w, converted->h);
    const bool locked = SDL_MUSTLOCK(converted) && SDL_LockSurface(converted) == 0;
    for (int y = 0; y < converted->h; ++y)
        std::memcpy(
            image.Data() + static_cast<std::size_t>(y) * image.Pitch(),
            static_cast<const std::uint8_t*>(converted->pixels) + static_cast<std::size_t>(y) * converted->pitch,
            static_cast<std::size_t>(image.Pitch()));
    if (locked) SDL_UnlockSurface(converted);
    if (converted != surface) SDL_FreeSurface(converted);
    return image;
}

LoadedImage DecodeImage(std::span<const std::uint8_t> bytes, std::string_view name, EdgeColours edges) {
    InitCodecsOnce();
    if (bytes.empty())
        return Failure("cannot decode picture " + Quote(name) + ": the file is empty", PLACEHOLDER_SIZE,
                       PLACEHOLDER_SIZE);
    if (const std::string problem = PngProblem(bytes); !problem.empty())
        return Failure("cannot decode picture " + Quote(name) + ": " + problem, PLACEHOLDER_SIZE, PLACEHOLDER_SIZE);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface)
        return Failure("cannot decode picture " + Quote(name) + ": " + IMG_GetError(), PLACEHOLDER_SIZE,
                       PLACEHOLDER_SIZE);
    LoadedImage result;
    result.image = PixelImageFromSurface(surface);
    SDL_FreeSurface(surface);
    if (result.image.Empty())
        return Failure("cannot convert picture " + Quote(name) + ": " + SDL_GetError(), PLACEHOLDER_SIZE,
                       PLACEHOLDER_SIZE);
    if (edges == EdgeColours::Bleed) result.image.BleedEdgeColours();
    result.ok = true;
    return result;
}

LoadedImage LoadImageFile(const std::filesystem::path& file, EdgeColours edges) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(file);
    if (!bytes)
        return Failure("cannot read picture " + Quote(file.string()) + ": " + SDL_GetError(), PLACEHOLDER_SIZE,
                       PLACEHOLDER_SIZE);
    return DecodeImage(*bytes, file.string(), edges);
}

LoadedImage RasterizeSvg(std::span<const std::uint8_t> svg, int width, int height, std::string_view name) {
    if (!ValidRasterSize(width, height))
        return Failure("cannot rasterise " + Quote(name) + " at " + std::to_string(width) + "x" +
                           std::to_string(height) + ": each side must be 1 to " + std::to_string(MAX_RASTER_SIDE) +
                           " pixels",
                       width, height);
    // The parser draws whatever it read before a file was cut off, or nothing, without a word, and
    // SDL2_image 2.6 leaks the parsed drawing when it finds no size in it: damage is named here.
    if (const std::optional<std::string> damage = SvgDamage({reinterpret_cast<const char*>(svg.data()), svg.size()}))
        return Failure("cannot rasterise " + Quote(name) + ": " + *damage, width, height);
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) return Failure("cannot rasterise " + Quote(name) + ": " + IMG_GetError(), width, height);

    PixelImage drawn = PixelImageFromSurface(surface);
    SDL_FreeSurface(surface);
    if (drawn.Empty())
        return Failure("cannot convert rasterised " + Quote(name) + ": " + SDL_GetError(), width, height);

    return FitRasterized(std::move(drawn), width, height);
}

LoadedImage FitRasterized(PixelImage drawn, int width, int height) {
    if (drawn.Empty())
        return Failure(std::string("cannot convert a rasterised drawing: ") + SDL_GetError(), width, height);
    LoadedImage result;
    result.ok = true;
    if (drawn.Width() == width && drawn.Height() == height) {
        result.image = std::move(drawn);
        return result;
    }
    // The rasteriser fits the drawing inside the box and rounds its size up, so the result can be
    // narrower on one axis or a pixel larger; centre it on a canvas of exactly the asked size.
    result.image = PixelImage(width, height);
    const int offsetX = (width - drawn.Width()) / 2;
    const int offsetY = (height - drawn.Height()) / 2;
    const int fromX = std::max(0, -offsetX), toX = std::max(0, offsetX);
    const int copyWidth = std::min(drawn.Width() - fromX, width - toX);
    for (int y = 0; y < drawn.Height(); ++y) {
        const int ty = y + offsetY;
        if (ty < 0 || ty >= height || copyWidth <= 0) continue;
        std::memcpy(result.image.Data() + static_cast<std::size_t>(ty) * result.image.Pitch() + toX * 4,
                    drawn.Data() + static_cast<std::size_t>(y) * drawn.Pitch() + fromX * 4,
                    static_cast<std::size_t>(copyWidth) * 4);
    }
    return result;
}

LoadedImage RasterizeSvgFile(const std::filesystem::path& file, int width, int height) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(file);
    if (!bytes) return Failure("cannot read picture " + Quote(file.string()) + ": " + SDL_GetError(), width, height);
    return RasterizeSvg(*bytes, width, height, file.string());
}

namespace {

/// An SDL stream that appends whatever is written to `bytes`, so a picture is encoded in memory
/// and written to its file in one checked step. It frees itself when closed.
SDL_RWops* AppendingStream(std::vector<std::uint8_t>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    // The stream is written front to back, so its position is always its end: a tell, or a
    // seek to where it already is, is answered; any other seek is refused.
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const Sint64 end = self->size(self);
        const Sint64 target = whence == RW_SEEK_SET ? offset : end + offset;
        return target == end ? end : SDL_SetError("the in-memory picture is written front to back");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), from, from + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodePng(const PixelImage& image, std::string& error) {
    InitCodecsOnce();
    if (image.Empty()) {
        error = "the picture is empty";
        return std::nullopt;
    }
    // SDL only reads through the pointer here; the cast is for its non-const signature.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Data()), image.Width(), image.Height(), 32,
                                           image.Pitch(), SDL_PIXELFORMAT_RGBA32);
    std::vector<std::uint8_t> png;
    SDL_RWops* stream = surface ? AppendingStream(png) : nullptr;
    // With a stream, SDL2_image closes it whatever happens (the last argument).
    const bool encoded = stream && IMG_SavePNG_RW(surface, stream, 1) == 0 && !png.empty();
    if (!encoded)
        error = stream ? (png.empty() && !*IMG_GetError() ? "the PNG encoder wrote nothing" : IMG_GetError())
                       : SDL_GetError();
    SDL_FreeSurface(surface);
    if (!encoded) return std::nullopt;
    return png;
}

bool SavePng(const PixelImage& image, const std::filesystem::path& file, std::string* error) {
    std::string why;
    const std::optional<std::vector<std::uint8_t>> png = EncodePng(image, why);
    const bool saved = png && WriteFileBytes(file, *png, FileSync::No, why);
    if (!saved && error) *error = why;
    return saved;
}

}  // namespace engine
