#pragma once
// The hover bubble: a text in a speech bubble that stands above its element, or hangs below it
// turned over (with the text kept upright). Shown and hidden by fading its group.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class RectTransform;
class Text;
class UiGroup;
}  // namespace engine

namespace game {

class TextPopup : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Text> textField;
    engine::Ref<engine::UiGroup> cg;
    engine::Ref<engine::SceneObject> arrow;
    bool isUp = true;

    /// Shows `text` at `pos` (the anchored position) and fades in.
    void Show(const std::string& text, engine::Vec3 pos);
    void Hide();
    void UpdatePos(engine::Vec3 pos);
};

}  // namespace game
