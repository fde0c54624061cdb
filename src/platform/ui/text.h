#pragma once
// A UI text field. The string is laid out inside the element's rectangle (wrapped to its width when
// `wrap` is on) and drawn in `color`; its picture is re-rendered only when the text, the size or
// the screen scale changes. `text` is the English original: what is drawn (and inspected) is its
// translation in the application's current language, looked up each time, so a language switch
// shows at once.
#include <string>
#include <string_view>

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

    /// What the player reads: the translation of `text`.
    std::optional<std::string> InspectText() const override { return std::string(Shown()); }
    void DrawUi(DrawContext& context, const RectTransform& rect, float groupAlpha) override;

protected:
    void OnDestroy() override;

private:
    std::string_view Shown() const;

    struct RenderedKey {
        std::string text;
        int pixelSize = 0, wrapWidth = 0;
        TextAlign align = TextAlign::Center;
        float lineSpacing = 1;
        bool operator==(const RenderedKey&) const = default;
    };
    void ReleaseTexture();

    RenderedKey rendered;
    TextureHandle texture;
    RenderDevice* textureDevice = nullptr;
    PixelImage scratch;
};

}  // namespace engine
