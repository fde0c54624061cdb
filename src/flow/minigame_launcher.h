#pragma once
// A single-play button for one minigame. Locked until the progress unlocks it: not clickable, its
// animation frozen, the lock overlay shown and the hover hint saying how to unlock it. A press on a
// locked launcher is still answered (a wiggle, the padlock's rattle and the hint, as a touch screen
// never hovers), and a launcher the progress has just opened celebrates once.
#include <string>

#include "flow/minigame_type.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/input/pointer_events.h"
#include "platform/locale/text_marker.h"

namespace engine {
struct AudioClip;
class Button;
}  // namespace engine

namespace game {

class Player;
class ShowTextPopupOnMouseHover;
class SpriteRendererAnimator;

class MinigameLauncher : public engine::Component, public engine::PointerDownHandler {
public:
    // TRANSLATORS: the hint over an animal not yet opened, two short lines.
    static constexpr const char* LOCKED_TEXT = N_("Progress through game\nto unlock");
    /// A pressed locked launcher shows its hint this long.
    static constexpr float LOCKED_HINT_SECONDS = 2.5f;
    /// The celebration waits for the menu to fade in.
    static constexpr float CELEBRATION_DELAY_SECONDS = 0.5f;

    MinigameType type = MinigameType::None;
    engine::Ref<Player> player;
    engine::Ref<engine::SceneObject> locked;
    engine::Ref<SpriteRendererAnimator> srAnim;
    engine::Ref<ShowTextPopupOnMouseHover> popupShower;
    engine::Ref<engine::Button> btn;
    const engine::AudioClip* padlockSound = nullptr;
    const engine::AudioClip* unlockSound = nullptr;

    void Enable();
    void Disable();
    void OnClick();
    /// The badge pops with sparkles and a twinkle, once the menu is back: the progress opened it.
    void CelebrateUnlock();
    void OnPointerDown(const engine::PointerEvent& e) override;
    bool IsUnlocked() const { return unlocked; }

protected:
    void Awake() override;

private:
    std::string enabledText;
    bool unlocked = false;
};

}  // namespace game
