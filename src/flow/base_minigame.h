#pragma once
// The contract of the timed minigames: a help panel shown until the first click or until the
// record's delayBeforePlay has passed, then a countdown shown on a slider whose end decides the
// outcome by the record's isWinIfTimerEnds. A derived per-frame step calls BaseMinigame::Update()
// first and then acts only while isPlaying.
#include "flow/base_base_minigame.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_group.h"

namespace game {

class BaseMinigame : public BaseBaseMinigame {
public:
    /// Local y the help panel slides to while it fades out.
    static constexpr float HELP_HIDE_Y = 100;
    /// Seconds the help panel takes to slide and fade away.
    static constexpr float HELP_HIDE_TIME = 0.2f;

    /// Shows the remaining fraction of the countdown (a slider, despite the name).
    engine::Ref<engine::Slider> timerTextField;
    /// The help panel shown at the start.
    engine::Ref<engine::UiGroup> helpGroup;

    /// Base Init, then the countdown at full length, the slider at 1, and the help panel up until
    /// the first click or delayBeforePlay seconds (a call cancelled by the teardown).
    void Init(uint8_t usedDifficulty) override;

    /// Seconds left on the countdown.
    float CurrTime() const { return currTime; }
    /// True from Init until the help panel is hidden.
    bool IsFirstClick() const { return isFirstClick; }

protected:
    /// Hides the help panel on the first press, then runs the countdown while isPlaying.
    void Update() override;

private:
    /// Starts play; the first of the click and the delayed call wins, the later does nothing.
    void HideHelpMenu();

    float currTime = 0;
    bool isFirstClick = false;
};

}  // namespace game
