#pragma once
// A UI picture stretched over its rectangle; without a sprite, a plain colour panel. A horizontal
// fill amount below 1 shows only the left part (progress bars).
#include "platform/render/pictures/sprite.h"
#include "platform/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    Sprite sprite;
    float fillAmount = 1;
    /// Keeps the sprite's proportions inside the rectangle instead of stretching it.
    bool preserveAspect = false;

    void DrawUi(DrawContext& context, const RectTransform& rect, float groupAlpha) override;
};

}  // namespace engine
