/*
 * Draws a string as one textured quad in three steps: choose the string for the current language,
 * fit it to the field, and render it to a texture. Fitting uses the viewport's scale alone, while
 * rendering also counts the element's own transform, so a scaling tween can re-render the picture
 * without fitting it again. DrawUi runs the steps, and the fit and the picture are each kept with
 * a key and the string they were made from. The string that sets the size may differ from the one
 * drawn.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/app/application.h"
#include "platform/app/object_query.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/locale/translations.h"
#include "platform/render/backend/render_device.h"
#include "platform/render/viewport.h"
#include "platform/ui/rect_transform.h"

namespace engine {

Text::~Text() { ReleaseTexture(); }

void Text::OnDestroy() { ReleaseTexture(); }

void Text::ReleaseTexture() {
    // The handle is destroyed only if its device still knows it; the fields are then cleared, so a
    // second release, from the destructor after OnDestroy, does nothing.
    if (textureDevice && texture.IsSet() && textureDevice->IsTexture(texture)) textureDevice->DestroyTexture(texture);
    texture = {};
    textureDevice = nullptr;
}

void Text::Say(Phrase shown) {
    // The English is taken first, because the phrase may be moved from in the next step.
    text = shown.English();
    // A plain text is looked up as it is drawn, with no string made each frame.
    phrase = shown.Plain() ? Phrase() : std::move(shown);
    phraseEnglish = phrase.Empty() ? std::string() : text;
}

std::string_view Text::Shown() const {
    const Translations& translations = App().GetTranslations();
    // Code may assign text directly after Say; the mismatch with phraseEnglish is what retires the
    // phrase, with no call needed.
    if (phrase.Empty() || text != phraseEnglish) return translations.Translate(text);
    if (translations.Language() == Translations::ENGLISH) return text;
    // Kept unless it changed: a view handed out earlier in this frame must stay valid.
    if (std::string now = translations.Say(phrase); now != said) said = std::move(now);
    return said;
}

TextFitRequest Text::FitRequest(Rect local, float scale) const {
    // The size rounds to the nearest pixel but not below 1, while the field's width and height
    // round down so that the fit does not count a partial pixel as room.
    return {std::max(1, static_cast<int>(std::lround(fontSize * scale))),
            minFontScale,
            static_cast<int>(std::floor(local.w * scale)),
            static_cast<int>(std::floor(local.h * scale)),
            wrap,
            align,
            lineSpacing,
            verticalAlign == VerticalAlign::Top      ? 0.0f
            : verticalAlign == VerticalAlign::Bottom ? 1.0f
                                                     : 0.5f};
}

TextFit Text::Fit(TextRasterizer& rasterizer, float scale) const {
    const auto* rect = Owner().GetComponent<RectTransform>();
    if (!rect) return {};
    return FitText(rasterizer, SizedFor(), FitRequest(rect->LocalRect(), scale));
}

std::string_view Text::SizedFor() const {
    return sizedFor.empty() ? Shown() : App().GetTranslations().Translate(sizedFor);
}

const TextFit& Text::FittedFor(TextRasterizer& rasterizer, Rect local, float viewportScale) {
    const std::string_view shown = SizedFor();
    const FitKey key{fontSize, local.w, local.h, viewportScale, lineSpacing, minFontScale, wrap};
    // The string compared is already translated, so a language switch causes a new fit when the
    // wording differs. The warning below sits inside this branch and is therefore logged once per
    // fit, not on each draw.
    if (!(key == fitted) || fittedText != shown) {
        fittedText.assign(shown);
        fitted = key;
        fit = FitText(rasterizer, shown, FitRequest(local, viewportScale));
        if (!fit.fits)
            App().GetLog().Warning("The text \"" + fittedText + "\" does not fit its field " + PathOf(Owner()) +
                                   " in language " + App().GetTranslations().Language() + " at scale " +
                                   std::to_string(viewportScale) + ", even shrunk to " + std::to_string(fit.pixelSize) +
                                   " px: it is drawn smaller still");
    }
    return fit;
}

void Text::DrawUi(DrawContext& context, const RectTransform& rect, float groupAlpha) {
    const Color tint = color.WithAlpha(color.a * groupAlpha);
    // Leaving here spares a fully transparent text the fitting and rendering.
    if (text.empty() || tint.a <= 0) return;
    const std::string_view shown = Shown();

    // Text is rendered at the pixel size it appears on screen, so it stays crisp at every scale.
    const Affine2 matrix = rect.CanvasMatrix();
    // The square root of the determinant's size is the transform's average linear scale: scaling
    // by 2 across and 2 up gives 4, hence 2. The absolute value keeps a mirrored element valid.
    const float screenScale = context.viewport.scale * std::sqrt(std::fabs(matrix.Determinant()));
    const Rect local = rect.LocalRect();
    const TextFit& sized = FittedFor(context.text, local, context.viewport.scale);
    // This turns fitted pixels back into reference pixels. A fit of 40 px at viewport scale 2 is
    // 20 reference pixels; if the element is also scaled by 1.5, screenScale is 3 and the text is
    // rendered at 60 px.
    const float drawnSize = static_cast<float>(sized.pixelSize) / context.viewport.scale;
    const RenderedKey key{std::max(1, static_cast<int>(std::lround(drawnSize * screenScale))),
                          sized.wrapped ? std::max(1, static_cast<int>(local.w * screenScale)) : 0, align, lineSpacing,
                          sized.breakWords};
    // A new device, or one that no longer knows the texture, makes the cached picture useless.
    // Clearing the key and the string forces a render below, and the empty handle makes it create
    // a texture instead of updating one.
    if (textureDevice != &context.device || !context.device.IsTexture(texture)) {
        texture = {};
        textureDevice = &context.device;
        rendered = {};
        renderedText.clear();
    }
    if (!(key == rendered) || renderedText != shown) {
        context.text.RenderInto(shown, {key.pixelSize, key.wrapWidth, align, lineSpacing, key.breakWords}, scratch);
        // The key is not recorded for an empty picture, so the next draw tries again.
        if (scratch.Empty()) return;
        if (texture.IsSet())
            context.device.UpdateTexture(texture, scratch);
        else
            texture = context.device.CreateTexture(scratch);
        rendered = key;
        renderedText.assign(shown);
    }
    const PixelSize size = context.device.TextureSize(texture);
    if (size.width == 0) return;
    // A text that does not fit even at its smallest is drawn smaller still, and one rendered a
    // pixel larger than it was fitted (a tween scales its field, the size rounds up) is squeezed
    // back: never past the field's edges.
    float w = size.width / screenScale, h = size.height / screenScale;
    const float vs = context.viewport.scale;
    float shrink = sized.drawScale;
    // The limits are the fitted size in reference pixels. If the fit is 200 px wide at scale 2,
    // the limit is 100; a picture 102 wide is multiplied by 100/102. The 1.0 keeps a smaller
    // picture from being enlarged.
    if (sized.width > 0 && sized.height > 0) shrink *= std::min({1.0f, sized.width / vs / w, sized.height / vs / h});
    w *= shrink;
    h *= shrink;
    float x = local.x;
    if (align == TextAlign::Center) x = local.x + (local.w - w) * 0.5f;
    if (align == TextAlign::Right) x = local.x + local.w - w;
    // Middle is the starting case, and y grows upwards, so Top puts the quad's upper edge at
    // local.y + local.h.
    float y = local.y + (local.h - h) * 0.5f;
    if (verticalAlign == VerticalAlign::Top) y = local.y + local.h - h;
    if (verticalAlign == VerticalAlign::Bottom) y = local.y;
    context.device.DrawQuad(texture, UiQuad(context, matrix, {x, y, w, h}), {0, 0, 1, 1}, tint);
}

}  // namespace engine
