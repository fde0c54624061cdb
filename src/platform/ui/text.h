#pragma once
// A UI text field. The string stays inside the element's rectangle in every language: it is drawn
// at the largest size down to `minFontScale` of `fontSize` at which it fits, wrapped between words
// to the width when `wrap` is on (a word wider than the field is broken only as a last resort).
// A text too big even then is shrunk further to stay inside and logged as not fitting. Its picture
// is re-rendered only when the text, the size or the screen scale changes. `text` is the English
// original: what is drawn (and inspected) is its translation in the application's current
// language, looked up each time, so a language switch shows at once.
#include <string>
#include <string_view>

#include "platform/locale/phrase.h"
#include "platform/render/pictures/text_fit.h"
#include "platform/render/pictures/text_rasterizer.h"
#include "platform/ui/graphic.h"

namespace engine {

enum class VerticalAlign { Top, Middle, Bottom };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    ~Text() override;

    std::string text;
    float fontSize = 48;  ///< reference pixels
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1.0f;
    /// When not empty, the size is chosen for this text (translated as `text` is) in place of
    /// `text`: a line typed a letter at a time sets its whole self here, so it keeps one size.
    std::string sizedFor;
    /// The smallest share of fontSize the text may shrink to before it counts as not fitting (1: the
    /// size is fixed, as for a title that must match its neighbours).
    float minFontScale = DEFAULT_MIN_FONT_SCALE;
    static constexpr float DEFAULT_MIN_FONT_SCALE = 0.7f;

    /// How the shown text fits the field when the canvas is drawn at `scale` screen pixels per
    /// reference pixel (Viewport::scale); fits is false for a text that does not fit even shrunk.
    TextFit Fit(TextRasterizer& rasterizer, float scale) const;

    /// Shows `phrase` (a text in a context, a counter, a text with placeholders): `text` becomes
    /// its English, and what is drawn its translation with the values filled in. Setting `text`
    /// itself afterwards shows that text instead.
    void Say(Phrase phrase);

    /// What the player reads: the translation of `text`.
    std::optional<std::string> InspectText() const override { return std::string(Shown()); }
    void DrawUi(DrawContext& context, const RectTransform& rect, float groupAlpha) override;

protected:
    void OnDestroy() override;

private:
    std::string_view Shown() const;

    TextFitRequest FitRequest(Rect local, float scale) const;
    std::string_view SizedFor() const;
    /// How the shown text fits now, fitted again only when the text, the field or the screen's
    /// scale changed (not while a tween scales the field, which scales text and field alike).
    const TextFit& FittedFor(TextRasterizer& rasterizer, Rect local, float viewportScale);

    Phrase phrase;  ///< what `text` says, while `text` is still `phraseEnglish`
    std::string phraseEnglish;
    mutable std::string said;  ///< the phrase in the current language, as last drawn

    // The text itself is kept beside the key (renderedText), so the key made each frame copies no string.
    struct RenderedKey {
        int pixelSize = 0, wrapWidth = 0;
        TextAlign align = TextAlign::Center;
        float lineSpacing = 1;
        bool breakWords = false;
        bool operator==(const RenderedKey&) const = default;
    };
    struct FitKey {
        float fontSize = 0, width = 0, height = 0, scale = 0, lineSpacing = 0, minFontScale = 0;
        bool wrap = false;
        bool operator==(const FitKey&) const = default;
    };
    void ReleaseTexture();

    std::string fittedText;
    FitKey fitted;
    TextFit fit;
    RenderedKey rendered;
    std::string renderedText;
    TextureHandle texture;
    RenderDevice* textureDevice = nullptr;
    PixelImage scratch;
};

}  // namespace engine
