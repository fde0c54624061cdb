#pragma once
// Shows the build name once when its scene starts, then leaves (the label keeps the text).
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Text;
}

namespace game {

class VersionText : public engine::Component {
public:
    engine::Ref<engine::Text> textField;

protected:
    void Start() override;
};

}  // namespace game
