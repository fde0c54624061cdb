/*
 * Times the minigame in two phases. Init fills the countdown and schedules the end of the help
 * card, and Update watches for the first press and then counts down. Both ways to start meet in
 * HideHelpMenu, where isFirstClick lets only the first one act.
 */
#include "flow/base_minigame.h"

#include "platform/app/application.h"
#include "platform/ui/slider.h"

namespace game {

void BaseMinigame::Init(uint8_t usedDifficulty) {
    BaseBaseMinigame::Init(usedDifficulty);
    currTime = DifficultyBase().timer;
    if (auto* slider = screen.timerTextField.Get()) slider->SetValueWithoutNotify(1);
    isFirstClick = true;
    Later(DifficultyBase().delayBeforePlay, [this] { HideHelpMenu(); });
}

void BaseMinigame::Update() {
    if (isFirstClick && App().Input().PointerPressed()) HideHelpMenu();
    if (!isPlaying) return;

    currTime -= App().GetTime().DeltaTime();
    if (currTime <= 0) {
        // Cleared before the end step, so later frames return early and do not decide again.
        isPlaying = false;
        if (DifficultyBase().isWinIfTimerEnds)
            ShowWinAnimation();
        else
            ShowLoseAnimation();
        // The last frame usually overshoots zero; this keeps the slider from getting a negative
        // share.
        currTime = 0;
    }
    const float timer = DifficultyBase().timer;
    // With a timer of 10 and 2.5 seconds left, the slider stands at 0.25.
    if (auto* slider = screen.timerTextField.Get()) slider->SetValueWithoutNotify(timer > 0 ? currTime / timer : 0);
}

void BaseMinigame::HideHelpMenu() {
    if (!isFirstClick) return;
    isPlaying = true;
    isFirstClick = false;
    screen.HideHelp();
}

}  // namespace game
