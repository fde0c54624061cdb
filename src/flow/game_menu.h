#pragma once
// The in-game menu: the first-run logo and intro, the main menu, the credits page, the end
// animation, the sound switch and quitting. It writes the player's screen state whenever the screen
// changes. Turning a group on is: pointer blocking on, interactable on, then a fade of its alpha to
// 1; off is the reverse flags, then a fade to 0 — so input stops at once while the group fades.
#include <array>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/pictures/sprite.h"

namespace engine {
class Animator;
class Image;
class UiGroup;
}  // namespace engine

namespace game {

class ImageAnimator;
class Player;

class GameMenu : public engine::Component {
public:
    static constexpr const char* CINEMATIC_SHOWED_KEY = "GameMenu.isCinematicShowed";
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float LONG_FADE_SECONDS = 0.5f;

    engine::Ref<Player> player;
    engine::Ref<engine::UiGroup> creditscg;
    engine::Ref<engine::Image> SoundImage;
    std::array<engine::Sprite, 2> SoundImageState;  ///< 0 while sound is off, 1 while on
    engine::Ref<engine::UiGroup> logo;
    engine::Ref<ImageAnimator> logoAnim;
    engine::Ref<engine::UiGroup> cg;
    engine::Ref<engine::Animator> anim;

    /// Fades the main menu in (over an empty field: the minigame has gone by then).
    void ShowMainMenu();
    /// Takes the main menu away at once, input first, for a minigame starting under it.
    void HideMainMenu();
    /// Back to the idle animation, which puts the story away, leaving the screen state as it is
    /// (the end of the story hands over to the credits, which keep their state).
    void ReturnToIdle();
    void PlayEndAnimation();
    void OnPlayClick();
    void OnCreditsClick();
    void ShowCreditsLong();
    void OnCreditsBackClick();
    void OnExitClick();
    void OnSoundClick();

    /// Group switches with the fade used throughout the menu.
    static void TurnOn(engine::UiGroup& group, float seconds = FADE_SECONDS);
    static void TurnOff(engine::UiGroup& group, float seconds = FADE_SECONDS);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetScreenState(int state);
    void ShowSoundIcon();
    void OnLogoFinished();
    void ShowCredits(float seconds);
};

}  // namespace game
