#pragma once
// The contract of the timed minigames: a help card shown until the first click or until the
// record's delayBeforePlay has passed, then a countdown shown on the screen's slider whose end
// decides the outcome by the record's isWinIfTimerEnds. A derived per-frame step calls
// BaseMinigame::Update() first and then acts only while isPlaying.
//
// The help button brings the card back during play: the countdown holds and isFirstClick is true
// again while it is up, so the press that clears it is taken by it, as at the start.
#include "flow/base_base_minigame.h"

namespace game {

class BaseMinigame : public BaseBaseMinigame {
public:
    /// Base Init, then the countdown at full length, the slider at 1, and the help card up until
    /// the first click or delayBeforePlay seconds (a call cancelled by the teardown).
    void Init(uint8_t usedDifficulty) override;

    /// Seconds left on the countdown.
    float CurrTime() const { return currTime; }
    /// True while the help card is up: from Init until it is hidden, and again while the help
    /// button has it up.
    bool IsFirstClick() const { return isFirstClick; }

protected:
    /// During play: holds the countdown and shows the help card until the next press.
    void ShowHelpAgain() override;
    /// Hides the help card on the first press, then runs the countdown while isPlaying.
    void Update() override;

private:
    /// Starts play; the first of the click and the delayed call wins, the later does nothing.
    void HideHelpMenu();

    engine::TweenHandle firstHide;
    float currTime = 0;
    bool isFirstClick = false;
};

}  // namespace game
