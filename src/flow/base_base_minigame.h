#pragma once
// The contract every minigame fulfils. The sequence driver instantiates a minigame template,
// subscribes to onWinEvent and onLoseEvent, and calls Init(level). The minigame then runs by itself
// until it decides the outcome and calls ShowWinAnimation or ShowLoseAnimation; its override plays
// the end picture and, after a delay of its own, calls the base version, which reports the outcome
// exactly once and tears the minigame down. Uninit tears down without a report (the player left
// with Escape or the home button).
//
// The base keeps the minigame's common screen (help card, countdown, home and help buttons, debug
// line, end pictures) and the steps every minigame shares, so a minigame writes only its own rules:
//
//   class OwlMinigame : public BaseMinigame {
//   public:
//       void Init(uint8_t level) override {
//           BaseMinigame::Init(level);                               // base first
//           difficulty = RecordAs<OwlMinigameDifficulty>("owl");     // its own record, or defaults
//           screen.SetDebugText(AngleLine());
//       }
//   protected:
//       void ShowWinAnimation() override {
//           if (!EndWithOutcome(Outcome::Win, WIN_END_DELAY)) return;  // decided before
//           if (auto* c = winCanvas.Get()) c->SetActive(true);         // what only the owl shows
//       }
//       void Wobble() {
//           Later(0.3f, [this] { ... });   // never runs once the owl is torn down
//       }
//   };
#include <cstdint>
#include <string>
#include <utility>

#include "flow/base_minigame_difficulty.h"
#include "flow/minigame_screen.h"
#include "flow/minigame_type.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/tween/tween_system.h"

namespace engine {
class SceneObject;
}

namespace game {

class BaseBaseMinigame : public engine::Component {
public:
    /// The debug line's standard texts at the end.
    static constexpr const char* WIN_TEXT = "You win";
    static constexpr const char* LOSE_TEXT = "Loser, ahahahah";

    /// Fired once when the minigame is won; handlers run inside the end step.
    engine::Event<> onWinEvent;
    /// Fired once when the minigame is lost.
    engine::Event<> onLoseEvent;
    /// Fired when the player taps the home button: the driver leaves as on Escape (Uninit, no
    /// outcome). Handlers run inside the pointer step.
    engine::Event<> onHomeEvent;
    MinigameType type = MinigameType::None;
    /// True while the player can act and the countdown runs.
    bool isPlaying = false;
    /// Help card, countdown, debug line and end pictures (template data; parts may be empty).
    MinigameScreen screen;

    /// Picks the record for `usedDifficulty` (capped at the last one), binds the screen's home and
    /// help buttons and logs "Init minigame <name>". A derived Init calls this first.
    virtual void Init(uint8_t usedDifficulty);
    /// Tears the minigame down without reporting: logs "Uninit minigame <name>", cancels the
    /// object's tweens (no completions) and destroys the object at the end of the frame.
    virtual void Uninit();

    /// The template's records in level order (template data; at least one).
    void SetDifficulties(DifficultyList records);
    /// Index of the record in use, set by Init.
    uint8_t UsedDifficulty() const { return usedDifficulty; }
    /// The outcome has been decided (EndWithOutcome ran); the report may still be pending.
    bool IsDecided() const { return isDecided; }
    /// Uninit has run; nothing this minigame scheduled acts any more.
    bool IsUninitialized() const { return isUninitialized; }

protected:
    enum class Outcome { Win, Lose };

    /// The help button: shows the help card again and holds play while it is up. The base does
    /// nothing; a minigame with a help card overrides it.
    virtual void ShowHelpAgain() {}

    /// Reports a win once (a later request of either outcome does nothing), then calls Uninit.
    virtual void ShowWinAnimation();
    /// Reports a loss once, then calls Uninit.
    virtual void ShowLoseAnimation();

    /// The common end: decides the outcome once (false, and nothing happens, when it was decided
    /// before), stops play, writes WIN_TEXT or LOSE_TEXT on the debug line, shows the end picture
    /// `pictureAfter` seconds from now (at once by default), and reports the outcome through the
    /// base step `seconds` from now. Neither happens after Uninit.
    bool EndWithOutcome(Outcome outcome, float seconds, float pictureAfter = 0);

    /// The record in use. Valid after Init.
    const BaseMinigameDifficulty& DifficultyBase() const;
    /// The record in use as the minigame's own record type; nullptr when it is of another type.
    template <class T>
    const T* DifficultyAs() const {
        return dynamic_cast<const T*>(&DifficultyBase());
    }
    /// The record in use as a copy of the minigame's own record type. A record of another type is
    /// logged as an error naming `kind` ("panda"), and the minigame plays on T's defaults with the
    /// record's shared fields (countdown, delay, timer outcome).
    template <class T>
    T RecordAs(const char* kind) const {
        if (const T* own = DifficultyAs<T>()) return *own;
        LogForeignRecord(kind);
        T defaults;
        static_cast<BaseMinigameDifficulty&>(defaults) = DifficultyBase();
        return defaults;
    }

    /// Runs `step` after `seconds` unless the minigame has been torn down by then. The call is
    /// owned by `owner` (default: the minigame's object, so Uninit cancels it); a step that acts on
    /// another object should be owned by that one, so cancelling that object's tweens cancels it.
    template <class Step>
    engine::TweenHandle Later(float seconds, Step step, engine::SceneObject* owner = nullptr) {
        return ScheduleLater(seconds, owner,
                             [self = engine::Ref<BaseBaseMinigame>(this), step = std::move(step)]() mutable {
                                 if (BaseBaseMinigame* m = self.Get(); m && !m->isUninitialized) step();
                             });
    }

private:
    void BindScreenButtons();
    void Report(bool win);
    void LogForeignRecord(const char* kind) const;
    engine::TweenHandle ScheduleLater(float seconds, engine::SceneObject* owner, engine::TweenSystem::Callback call);

    DifficultyList difficulties;
    bool isShowAnimation = false;
    bool isDecided = false;
    bool isUninitialized = false;
    uint8_t usedDifficulty = 0;
};

}  // namespace game
