#pragma once
// The textures made from PixelImages on a window's renderer, each named by a TextureHandle: a slot
// index and the slot's generation, so that a handle of a destroyed texture never names the texture
// made in its slot later.
//
// Main thread only. A handle stays valid until Destroy or the table's destruction; a destroyed
// handle reads as no texture. The table borrows the window, which must outlive it.
#include <cstdint>
#include <vector>

#include "platform/render/backend/device_values.h"

struct SDL_Texture;

namespace engine {

class Log;
class PixelImage;
class RenderWindow;

class TextureTable {
public:
    /// What a live handle names.
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;  // every pixel fully opaque: hides what it is drawn over
    };

    TextureTable(RenderWindow& window, Log& log);
    /// Destroys every texture.
    ~TextureTable();
    TextureTable(const TextureTable&) = delete;
    TextureTable& operator=(const TextureTable&) = delete;

    /// Makes a texture from a picture (linear filtering, alpha blending). An empty picture gives no
    /// texture; one the renderer cannot take (too large) is logged and replaced by a placeholder.
    TextureHandle Create(const PixelImage& image);
    /// Replaces a live texture's pixels with a picture that is not empty, remaking the texture when
    /// the size changed (keeping the old pixels, logged, when that fails); the handle stays the same.
    bool Update(TextureHandle handle, const PixelImage& image);
    /// Frees a texture; the handle (and every copy of it) then reads as no texture.
    void Destroy(TextureHandle handle);
    /// The texture a handle names; nullptr when it names none.
    const Texture* Find(TextureHandle handle) const;
    /// True once any texture was made (its handle may be gone since).
    bool MadeAny() const { return !slots.empty(); }

private:
    struct Slot {
        Texture texture;
        std::uint32_t generation = 1;
    };

    SDL_Texture* MakeSdlTexture(const PixelImage& image);
    /// The image's pixels in the texture format (converted into a reused buffer when needed).
    const void* UploadPixels(const PixelImage& image);
    void ReleaseLargeScratch();

    RenderWindow& window;
    Log& log;
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint8_t> convertScratch;
};

}  // namespace engine
