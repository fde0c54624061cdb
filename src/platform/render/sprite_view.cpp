/*
 * Shows one sprite as a textured quad placed by its object's world matrix. Enabling registers the
 * view with Graphics and disabling removes it. The bounds query and the drawing share one corner
 * calculation, so the reported rectangle encloses the quad that is drawn.
 */
#include "platform/render/sprite_view.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/render/backend/render_device.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"

namespace engine {

void SpriteView::Awake() { serial = App().GetGraphics().NextDrawSerial(); }
void SpriteView::OnEnable() { App().GetGraphics().Add(static_cast<WorldDrawable*>(this)); }
void SpriteView::OnDisable() { App().GetGraphics().Remove(static_cast<WorldDrawable*>(this)); }

// Both components must be positive: a size of (3, 0) falls back to the sprite's own size as a
// whole.
Vec2 SpriteView::DrawSize() const { return size.x > 0 && size.y > 0 ? size : sprite.WorldSize(); }

QuadCorners SpriteView::Corners(const Affine2& worldToScreen) const {
    const Vec2 half = DrawSize() * 0.5f;
    // A flip swaps the local sides while the corner order stays, so the fixed texture rectangle
    // comes out mirrored: at width 2, flipX gives left = 1, right = -1.
    const float left = flipX ? half.x : -half.x, right = -left;
    const float top = flipY ? -half.y : half.y, bottom = -top;
    const Affine2 m = worldToScreen * GetTransform().WorldMatrix();
    return {m.Apply({left, top}), m.Apply({right, top}), m.Apply({right, bottom}), m.Apply({left, bottom})};
}

std::optional<Rect> SpriteView::ScreenRect() const {
    if (!sprite) return std::nullopt;
    const QuadCorners c = Corners(App().GetGraphics().WorldToScreen());
    const Vec2 corners[4] = {c[0], c[1], c[2], c[3]};
    return BoundsOf(corners);
}

void SpriteView::DrawWorld(DrawContext& context) {
    if (!sprite || color.a <= 0) return;
    const QuadCorners c = Corners(context.worldToScreen);
    // Measured along the left edge, so rotation does not change the height asked for.
    const float pixelHeight = (c[3] - c[0]).Length();
    const TextureHandle texture = context.sprites.TextureFor(*sprite.Asset(), pixelHeight);
    if (texture.IsSet()) context.device.DrawQuad(texture, c, {0, 0, 1, 1}, color);
}

}  // namespace engine
