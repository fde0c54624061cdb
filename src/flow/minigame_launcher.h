#pragma once
// A single-play button for one minigame. Locked until the progress unlocks it: not clickable, its
// animation frozen, the lock overlay shown and the hover hint saying how to unlock it.
#include <string>

#include "flow/minigame_type.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class Player;
class ShowTextPopupOnMouseHover;
class SpriteRendererAnimator;

class MinigameLauncher : public engine::Component {
public:
    static constexpr const char* LOCKED_TEXT = "Progress through game\nto unlock";

    MinigameType type = MinigameType::None;
    engine::Ref<Player> player;
    engine::Ref<engine::SceneObject> locked;
    engine::Ref<SpriteRendererAnimator> srAnim;
    engine::Ref<ShowTextPopupOnMouseHover> popupShower;
    engine::Ref<engine::Button> btn;

    void Enable();
    void Disable();
    void OnClick();
    bool IsUnlocked() const { return unlocked; }

protected:
    void Awake() override;

private:
    std::string enabledText;
    bool unlocked = false;
};

}  // namespace game
