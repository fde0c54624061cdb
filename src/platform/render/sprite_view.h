#pragma once
// Draws a sprite in the world with its object's full transform (rotation and non-uniform scale
// through the parents). The component's switch is the view's on/off.
#include "platform/core/component.h"
#include "platform/render/drawable.h"
#include "platform/render/pictures/sprite.h"

namespace engine {

class SpriteView : public Component, public WorldDrawable {
public:
    Sprite sprite;
    Color color;  ///< tint and alpha
    bool flipX = false, flipY = false;
    int sortingOrder = 0;
    Vec2 size;  ///< world size; zero: the sprite's own size

    /// The drawn size in world units before the object's scale.
    Vec2 DrawSize() const;
    std::optional<Rect> ScreenRect() const override;

    int SortingOrder() const override { return sortingOrder; }
    uint64_t DrawSerial() const override { return serial; }
    void DrawWorld(DrawContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Screen corners: top-left, top-right, bottom-right, bottom-left of the picture.
    QuadCorners Corners(const Affine2& worldToScreen) const;
    uint64_t serial = 0;
};

}  // namespace engine
