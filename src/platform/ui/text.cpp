#include "platform/ui/text.h"

#include <cmath>

#include "platform/app/application.h"
#include "platform/locale/translations.h"
#include "platform/render/backend/render_device.h"
#include "platform/render/viewport.h"
#include "platform/ui/rect_transform.h"

namespace engine {

Text::~Text() { ReleaseTexture(); }

void Text::OnDestroy() { ReleaseTexture(); }

void Text::ReleaseTexture() {
    if (textureDevice && texture.IsSet() && textureDevice->IsTexture(texture)) textureDevice->DestroyTexture(texture);
    texture = {};
    textureDevice = nullptr;
}

std::string_view Text::Shown() const { return App().GetTranslations().Translate(text); }

void Text::DrawUi(DrawContext& context, const RectTransform& rect, float groupAlpha) {
    const Color tint = color.WithAlpha(color.a * groupAlpha);
    if (text.empty() || tint.a <= 0) return;
    const std::string_view shown = Shown();

    // Text is rendered at the pixel size it appears on screen, so it stays crisp at every scale.
    const Affine2 matrix = rect.CanvasMatrix();
    const float screenScale = context.viewport.scale * std::sqrt(std::fabs(matrix.Determinant()));
    const Rect local = rect.LocalRect();
    RenderedKey key{std::string(shown), std::max(1, static_cast<int>(std::lround(fontSize * screenScale))),
                    wrap ? std::max(1, static_cast<int>(local.w * screenScale)) : 0, align, lineSpacing};
    if (textureDevice != &context.device || !context.device.IsTexture(texture)) {
        texture = {};
        textureDevice = &context.device;
        rendered = {};
    }
    if (!(key == rendered)) {
        context.text.RenderInto(key.text, {key.pixelSize, key.wrapWidth, align, lineSpacing}, scratch);
        if (scratch.Empty()) return;
        if (texture.IsSet())
            context.device.UpdateTexture(texture, scratch);
        else
            texture = context.device.CreateTexture(scratch);
        rendered = key;
    }
    const PixelSize size = context.device.TextureSize(texture);
    if (size.width == 0) return;
    const float w = size.width / screenScale, h = size.height / screenScale;
    float x = local.x;
    if (align == TextAlign::Center) x = local.x + (local.w - w) * 0.5f;
    if (align == TextAlign::Right) x = local.x + local.w - w;
    float y = local.y + (local.h - h) * 0.5f;
    if (verticalAlign == VerticalAlign::Top) y = local.y + local.h - h;
    if (verticalAlign == VerticalAlign::Bottom) y = local.y;
    context.device.DrawQuad(texture, UiQuad(context, matrix, {x, y, w, h}), {0, 0, 1, 1}, tint);
}

}  // namespace engine
