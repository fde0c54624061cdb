/*
 * Draws a picture by narrowing one rectangle in its own space, first to the sprite's proportions
 * and then to the filled part, and only then turning it into screen corners.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/render/backend/render_device.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/render/viewport.h"
#include "platform/ui/rect_transform.h"

namespace engine {

QuadCorners UiQuad(const DrawContext& context, const Affine2& canvasMatrix, Rect local) {
    // Applied from right to left: the element's own space to the canvas, then the canvas to the
    // screen.
    const Affine2 m = context.viewport.CanvasToScreenMatrix() * canvasMatrix;
    // Top-left, top-right, bottom-right, bottom-left of the picture (canvas space is y up).
    return {m.Apply({local.x, local.y + local.h}), m.Apply({local.x + local.w, local.y + local.h}),
            m.Apply({local.x + local.w, local.y}), m.Apply({local.x, local.y})};
}

void Image::DrawUi(DrawContext& context, const RectTransform& rect, float groupAlpha) {
    const Color tint = color.WithAlpha(color.a * groupAlpha);
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (tint.a <= 0 || fill <= 0) return;
    Rect local = rect.LocalRect();
    if (preserveAspect && sprite) {
        const Vec2 native = sprite.NativeSize();
        // The tighter side decides: a 200 by 100 sprite in a 100 by 100 rectangle gets 0.5 and
        // becomes 100 by 50, with 25 free above and below.
        const float s = std::min(local.w / native.x, local.h / native.y);
        const Vec2 size{native.x * s, native.y * s};
        local = {local.x + (local.w - size.x) * 0.5f, local.y + (local.h - size.y) * 0.5f, size.x, size.y};
    }
    // Follows the fitting, so the fill is a share of the visible picture. The texture range below
    // ends at the same fraction, which cuts the picture instead of squeezing it.
    local.w *= fill;
    const Affine2 matrix = rect.CanvasMatrix();
    const QuadCorners corners = UiQuad(context, matrix, local);
    if (!sprite) {
        context.device.DrawSolidQuad(corners, tint);
        return;
    }
    // Measured along the left edge, so it holds for a turned picture too.
    const float pixelHeight = (corners[3] - corners[0]).Length();
    const TextureHandle texture = context.sprites.TextureFor(*sprite.Asset(), pixelHeight);
    if (texture.IsSet()) context.device.DrawQuad(texture, corners, {0, 0, fill, 1}, tint);
}

}  // namespace engine
