#pragma once
// The contract every minigame fulfils. The sequence driver instantiates a minigame template,
// subscribes to onWinEvent and onLoseEvent, and calls Init(level). The minigame then runs by itself
// until it decides the outcome and calls ShowWinAnimation or ShowLoseAnimation; its override plays
// the end picture and, after a delay of its own (DelayedEnd), calls the base version, which reports
// the outcome exactly once and tears the minigame down. Uninit tears down without a report (the
// player left with Escape).
//
// Deriving a minigame:
//
//   class OwlMinigame : public BaseMinigame {
//   public:
//       void Init(uint8_t level) override {
//           BaseMinigame::Init(level);                     // base first
//           const auto* d = DifficultyAs<OwlMinigameDifficulty>();
//           ...
//       }
//   protected:
//       void ShowWinAnimation() override {
//           isPlaying = false;
//           winPicture->SetActive(true);
//           DelayedEnd(2, [this] { BaseMinigame::ShowWinAnimation(); });
//       }
//   };
#include <cstdint>
#include <functional>

#include "flow/base_minigame_difficulty.h"
#include "flow/minigame_type.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/tween/tween_system.h"

namespace game {

class BaseBaseMinigame : public engine::Component {
public:
    /// Fired once when the minigame is won; handlers run inside the end step.
    engine::Event<> onWinEvent;
    /// Fired once when the minigame is lost.
    engine::Event<> onLoseEvent;
    MinigameType type = MinigameType::None;
    /// True while the player can act and the countdown runs.
    bool isPlaying = false;

    /// Picks the record for `usedDifficulty` (capped at the last one) and logs "Init minigame <name>".
    /// A derived Init calls this first.
    virtual void Init(uint8_t usedDifficulty);
    /// Tears the minigame down without reporting: logs "Uninit minigame <name>", cancels the
    /// object's tweens (no completions) and destroys the object at the end of the frame.
    virtual void Uninit();

    /// The template's records in level order (template data; at least one).
    void SetDifficulties(DifficultyList records);
    const DifficultyList& Difficulties() const { return difficulties; }
    /// Index of the record in use, set by Init.
    uint8_t UsedDifficulty() const { return usedDifficulty; }
    /// The end has been reported.
    bool IsShowAnimation() const { return isShowAnimation; }
    /// Uninit has run; nothing this minigame scheduled acts any more.
    bool IsUninitialized() const { return isUninitialized; }

protected:
    /// Reports a win once (a later request of either outcome does nothing), then calls Uninit.
    virtual void ShowWinAnimation();
    /// Reports a loss once, then calls Uninit.
    virtual void ShowLoseAnimation();

    /// The record in use. Valid after Init.
    const BaseMinigameDifficulty& DifficultyBase() const;
    /// The record in use as the minigame's own record type; nullptr when it is of another type.
    template <class T>
    const T* DifficultyAs() const {
        return dynamic_cast<const T*>(&DifficultyBase());
    }

    /// Runs `step` after `seconds` unless the minigame has been torn down by then: the call is
    /// cancelled by Uninit and dropped with the object. Use it for the delayed end step.
    engine::TweenHandle DelayedEnd(float seconds, std::function<void()> step);

private:
    void Report(bool win);

    DifficultyList difficulties;
    bool isShowAnimation = false;
    bool isUninitialized = false;
    uint8_t usedDifficulty = 0;
};

}  // namespace game
