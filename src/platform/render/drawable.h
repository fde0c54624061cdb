#pragma once
// What the frame draws: world drawables (sprite views, particles), sorted by SortingOrder() then
// DrawSerial(), and screen layers (UI canvases) over them by LayerOrder(). Graphics holds the
// registered ones and hands each a DrawContext, valid for that one call.
#include <cstdint>

#include "platform/core/math.h"

namespace engine {

class RenderDevice;
class SpriteLibrary;
class TextRasterizer;
struct Viewport;

struct DrawContext {
    RenderDevice& device;
    SpriteLibrary& sprites;
    TextRasterizer& text;
    const Viewport& viewport;
    Affine2 worldToScreen;
};

/// Something drawn in world space (sorted by SortingOrder(), then DrawSerial()).
class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    virtual int SortingOrder() const = 0;
    virtual uint64_t DrawSerial() const = 0;
    virtual void DrawWorld(DrawContext& context) = 0;
};

/// Something drawn over the world in screen space (a UI canvas).
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    virtual int LayerOrder() const = 0;
    virtual void DrawLayer(DrawContext& context) = 0;
};

}  // namespace engine
