#include "flow/base_minigame.h"

#include "platform/app/application.h"
#include "platform/core/time.h"
#include "platform/input/input_state.h"
#include "platform/ui/slider.h"

namespace game {

void BaseMinigame::Init(uint8_t usedDifficulty) {
    BaseBaseMinigame::Init(usedDifficulty);
    currTime = DifficultyBase().timer;
    if (auto* slider = screen.timerTextField.Get()) slider->SetValueWithoutNotify(1);
    isFirstClick = true;
    firstHide = Later(DifficultyBase().delayBeforePlay, [this] { HideHelpMenu(); });
}

void BaseMinigame::ShowHelpAgain() {
    if (!isPlaying) return;  // up already, or play is over
    isPlaying = false;
    isFirstClick = true;
    screen.ShowHelp();
}

void BaseMinigame::Update() {
    if (isFirstClick && App().Input().AnyKeyPressed()) HideHelpMenu();  // a tap, a key or a pad button
    if (!isPlaying) return;

    currTime -= App().GetTime().DeltaTime();
    if (currTime <= 0) {
        isPlaying = false;
        if (DifficultyBase().isWinIfTimerEnds)
            ShowWinAnimation();
        else
            ShowLoseAnimation();
        currTime = 0;
    }
    const float timer = DifficultyBase().timer;
    if (auto* slider = screen.timerTextField.Get()) slider->SetValueWithoutNotify(timer > 0 ? currTime / timer : 0);
}

void BaseMinigame::HideHelpMenu() {
    if (!isFirstClick) return;
    firstHide.Cancel();  // a card brought back by the help button stays until a press
    isPlaying = true;
    isFirstClick = false;
    screen.HideHelp();
}

}  // namespace game
