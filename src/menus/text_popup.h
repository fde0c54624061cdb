#pragma once
// The hover bubble: a text in a speech bubble that stands above its element, or hangs below it
// turned over (with the text kept upright). Shown and hidden by fading its group. Near a screen
// edge the bubble slides back inside the canvas while its arrow stays over the pointer.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/tween/tween_system.h"

namespace engine {
class RectTransform;
class Text;
class UiGroup;
}  // namespace engine

namespace game {

class TextPopup : public engine::Component {
public:
    /// The bubble keeps this far inside the canvas's sides; its arrow keeps this far from its corners.
    static constexpr float CANVAS_MARGIN = 16;
    static constexpr float ARROW_INSET = 56;
    static constexpr float FADE_SECONDS = 0.2f;

    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Text> textField;
    engine::Ref<engine::UiGroup> cg;
    /// The arrow, centred on the bubble's foot in the template.
    engine::Ref<engine::SceneObject> arrow;
    bool isUp = true;

    /// Shows `text` at `pos` (the anchored position) and fades in. Called every hovered frame: a fade
    /// already on its way in keeps its arrival time.
    void Show(const std::string& text, engine::Vec3 pos);
    void Hide();
    void UpdatePos(engine::Vec3 pos);

private:
    void FadeTo(float alpha);
    /// How far (canvas x) the bubble at `box` must slide to lie inside the canvas.
    static float ShiftIntoCanvas(engine::Rect box);

    engine::TweenHandle fade;
    float fadeTarget = -1;
};

}  // namespace game
