#pragma once
// The big round push buttons of the minigames (the owl's left and right, the crab's up and down):
// they act on the press, never waiting for the finger to lift, with the click, the pressed picture
// and a squash at once, and come back on the release.
#include <functional>
#include <string>

#include "platform/core/math.h"

namespace engine {
class SceneObject;
}

namespace game {

/// A button called `name` on `canvas`, centred at `centre` (reference pixels from the bottom-left),
/// `size` across, showing `sprite` and `pressedSprite` while held; runs `onPress` on every press.
/// Its picture sits on a child "Picture", so the button object itself stays free to be scaled.
engine::SceneObject& BuildPressButton(engine::SceneObject& canvas, const std::string& name, engine::Vec2 centre,
                                      float size, const std::string& sprite, const std::string& pressedSprite,
                                      std::function<void()> onPress);

}  // namespace game
