#pragma once
// The help card speaks to the hand that plays: the moving finger for a pointer, the keys for a
// keyboard, the buttons for a pad, following the last press (InputState::LastDevice).
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class HelpCardKeys : public engine::Component {
public:
    /// The gesture picture, and the text that stands in for it with the keys or the pad.
    engine::Ref<engine::SceneObject> gesture;
    engine::Ref<engine::Text> keysText;
    std::string keys, pad;

protected:
    void Update() override;
};

}  // namespace game
