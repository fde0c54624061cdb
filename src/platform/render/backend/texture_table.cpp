/*
 * Turns pictures into SDL textures and hands out handles made of a slot index and a generation.
 * Create and Update both go through UploadPixels, which brings the pixels into the window's
 * texture format, using one shared conversion buffer. Update and Destroy first ask Find whether
 * the handle is still live, so a stale one changes nothing. Destroy raises the slot's generation
 * and puts its index on the free list, from which Create takes slots before growing the table.
 */
#include "platform/render/backend/texture_table.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"
#include "platform/render/backend/render_window.h"
#include "platform/render/pictures/image_loader.h"
#include "platform/render/pictures/pixel_image.h"

namespace engine {

TextureTable::TextureTable(RenderWindow& window_, Log& log_) : window(window_), log(log_) {}

// Must run while the window's renderer still exists, since SDL frees a renderer's textures along
// with it. Freed slots hold a null texture and are passed over.
TextureTable::~TextureTable() {
    for (Slot& slot : slots)
        if (slot.texture.texture) SDL_DestroyTexture(slot.texture.texture);
}

// The result points either into the image or into convertScratch, so use it before the next
// conversion overwrites that buffer.
const void* TextureTable::UploadPixels(const PixelImage& image) {
    const std::uint32_t format = window.TextureFormat();
    if (format == SDL_PIXELFORMAT_RGBA32) return image.Data();
    convertScratch.resize(image.SizeBytes());
    // Source and target both take 4 bytes a pixel, so the image's pitch and byte size serve for
    // both.
    SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch(), format,
                      convertScratch.data(), image.Pitch());
    return convertScratch.data();
}

SDL_Texture* TextureTable::MakeSdlTexture(const PixelImage& image) {
    const int maxSide = window.MaxTextureSide();
    if (image.Width() > maxSide || image.Height() > maxSide) {
        // Setting SDL's error lets the callers log this refusal through SDL_GetError like any
        // failure of SDL itself.
        SDL_SetError("larger than the renderer's limit of %d pixels a side", maxSide);
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(window.Renderer(), window.TextureFormat(), SDL_TEXTUREACCESS_STATIC,
                                             image.Width(), image.Height());
    if (!texture) return nullptr;
    if (SDL_UpdateTexture(texture, nullptr, UploadPixels(image), image.Pitch()) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void TextureTable::ReleaseLargeScratch() {
    // Backgrounds are uploaded once; keeping their conversion buffer would hold megabytes for
    // nothing, while text lines, re-uploaded often, are small.
    constexpr std::size_t KEEP_BYTES = 256 * 1024;
    if (convertScratch.capacity() > KEEP_BYTES) convertScratch = {};
}

TextureHandle TextureTable::Create(const PixelImage& image) {
    if (image.Empty()) return {};
    SDL_Texture* texture = MakeSdlTexture(image);
    ReleaseLargeScratch();
    int width = image.Width(), height = image.Height();
    if (!texture) {
        log.Error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " texture (" +
                  SDL_GetError() + "); showing a placeholder");
        width = height = PLACEHOLDER_SIZE;
        texture = MakeSdlTexture(PixelImage::Placeholder(width, height));
        if (!texture) return {};
    }
    std::uint32_t index;
    // A reused slot keeps the generation Destroy gave it. If slot 3 was freed at generation 1, the
    // new handle is {3, 2}, and an old {3, 1} no longer matches in Find.
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    Slot& slot = slots[index];
    slot.texture = {texture, width, height, image.IsOpaque() && width == image.Width()};
    return {index, slot.generation};
}

// The pointer leads into slots, so a later Create that grows the vector can leave it dangling;
// look the handle up again instead of storing it.
const TextureTable::Texture* TextureTable::Find(TextureHandle handle) const {
    if (!handle.IsSet() || handle.index >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation && slot.texture.texture ? &slot.texture : nullptr;
}

bool TextureTable::Update(TextureHandle handle, const PixelImage& image) {
    if (!Find(handle) || image.Empty()) return false;
    Texture& texture = slots[handle.index].texture;
    texture.opaque = image.IsOpaque();
    if (texture.width == image.Width() && texture.height == image.Height()) {
        const bool updated = SDL_UpdateTexture(texture.texture, nullptr, UploadPixels(image), image.Pitch()) == 0;
        ReleaseLargeScratch();
        return updated;
    }
    // The new texture is made before the old one is destroyed, so a failure leaves the handle with
    // something to draw.
    SDL_Texture* replacement = MakeSdlTexture(image);
    ReleaseLargeScratch();
    if (!replacement) {
        log.Error("cannot remake a texture at " + std::to_string(image.Width()) + "x" + std::to_string(image.Height()) +
                  " (" + SDL_GetError() + "); keeping the old pixels");
        return false;
    }
    SDL_DestroyTexture(texture.texture);
    texture = {replacement, image.Width(), image.Height(), texture.opaque};
    return true;
}

void TextureTable::Destroy(TextureHandle handle) {
    if (!Find(handle)) return;
    Slot& slot = slots[handle.index];
    SDL_DestroyTexture(slot.texture.texture);
    slot.texture = {};
    if (++slot.generation == 0) slot.generation = 1;  // 0 is reserved for "no texture"
    freeSlots.push_back(handle.index);
}

}  // namespace engine
