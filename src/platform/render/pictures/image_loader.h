#pragma once
// Turning files into PixelImages: PNG and every other format SDL2_image reads, and SVG rasterised
// at an exact pixel size. Everything here may run on worker threads, several at once: each call
// owns all of its state, and SDL2_image's one piece of shared set-up is done once behind a lock.
// (SDL2_image's SVG path keeps all parser and rasteriser state per call, so SVG rasterising is not
// serialised.) Nothing here writes to the Log; messages travel back in LoadedImage::log.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/job_system.h"
#include "platform/render/pictures/pixel_image.h"

struct SDL_Surface;

namespace engine {

/// What a load produced. When ok is false, image is a placeholder (of the asked-for size where
/// there was one) and log says what went wrong; flush it to the Log on the main thread.
struct LoadedImage {
    PixelImage image;
    bool ok = false;
    bool fromCache = false;  // set by RasterCache when the picture came from a cached PNG
    LogBuffer log;
};

/// Side of the placeholder square used when a picture of unknown size fails to load.
inline constexpr int PLACEHOLDER_SIZE = 64;

/// Reads a whole file (through SDL, so packaged assets work too); nullopt when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file);

/// Whether decoding gives invisible pixels the colour of visible neighbours (PixelImage::
/// BleedEdgeColours). Pictures this engine wrote itself already have it and skip the pass.
enum class EdgeColours { Bleed, AsStored };

/// The width and height a PNG's header claims, when `bytes` start like a PNG; read before
/// decoding, so a small file claiming a huge picture can be turned away.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngHeaderSize(std::span<const std::uint8_t> bytes);

/// Decodes a PNG (or any format SDL2_image reads) from a file.
LoadedImage LoadImageFile(const std::filesystem::path& file, EdgeColours edges = EdgeColours::Bleed);
/// Decodes a PNG (or any format SDL2_image reads) from bytes; name appears in messages.
LoadedImage DecodeImage(std::span<const std::uint8_t> bytes, std::string_view name,
                        EdgeColours edges = EdgeColours::Bleed);

/// What keeps SVG text from being a drawing (empty, not an SVG, cut off), or nullopt when it looks
/// whole. With `complete` false, `text` is only the start of a file and only that start is judged.
std::optional<std::string> SvgDamage(std::string_view text, bool complete = true);

/// Rasterises an SVG file to exactly width x height. A drawing of another aspect ratio is scaled to
/// fit and centred on a transparent background.
LoadedImage RasterizeSvgFile(const std::filesystem::path& file, int width, int height);
/// Rasterises SVG text held in memory, as RasterizeSvgFile does; name appears in messages.
LoadedImage RasterizeSvg(std::span<const std::uint8_t> svg, int width, int height, std::string_view name);

/// A drawing as the SVG rasteriser made it, fitted onto exactly width x height: the rasteriser fits
/// the drawing inside the box and rounds its size up, so it is centred on a transparent canvas.
LoadedImage FitRasterized(PixelImage drawn, int width, int height);

/// A picture encoded as the bytes of a PNG file; nothing (and error set) on failure.
std::optional<std::vector<std::uint8_t>> EncodePng(const PixelImage& image, std::string& error);

/// Writes a picture as a PNG file; false (and error set, a full disk included) on failure.
bool SavePng(const PixelImage& image, const std::filesystem::path& file, std::string* error = nullptr);

/// Copies any SDL surface into a PixelImage, converting its format; empty on failure. The caller
/// keeps ownership of the surface.
PixelImage PixelImageFromSurface(SDL_Surface* surface);

}  // namespace engine
