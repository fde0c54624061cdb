#pragma once
// Sprites: pictures named by their path under assets/sprites without the extension
// ("bird/note_0"), drawn from SVG (rasterised at the size they are shown) or PNG. A Sprite is a
// cheap value that names a SpriteAsset owned by the application's SpriteLibrary for the whole run.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/math.h"
#include "platform/render/backend/device_values.h"

namespace engine {

struct SpriteAsset {
    std::string name;
    std::filesystem::path file;
    bool isSvg = false;
    bool unusable = false;      ///< missing or damaged: drawn as a placeholder, reported once
    Vec2 nativeSize{256, 256};  ///< reference pixels: the SVG viewBox or the PNG's pixels
    TextureHandle texture;      ///< the raster uploaded so far (may be smaller than wanted)
    int textureHeight = 0;
    int loadingHeight = 0;    ///< raster being made on a worker, 0 when none
    uint64_t lastDrawn = 0;   ///< frame of the last draw, for dropping rasters no longer shown
    uint32_t outputSize = 0;  ///< the library's output-size count when the raster was judged
};

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(SpriteAsset* a) : asset(a) {}

    explicit operator bool() const { return asset != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// "" for no sprite.
    const std::string& Name() const;
    /// Size in reference pixels.
    Vec2 NativeSize() const { return asset ? asset->nativeSize : Vec2{}; }
    /// Size in world units (reference pixels / 108).
    Vec2 WorldSize() const;
    SpriteAsset* Asset() const { return asset; }

private:
    SpriteAsset* asset = nullptr;
};

}  // namespace engine
