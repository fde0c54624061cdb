/*
 * Takes a minigame from its chosen difficulty to one reported result and its removal. Init settles
 * the record and wires the screen's buttons; EndWithOutcome fixes the result, shows the end
 * picture and schedules the base animation step, which goes through Report to fire the win or lose
 * event and then Uninit. Separate flags make a second decision, report or teardown do nothing. The
 * difficulty list must be filled before DifficultyBase is read.
 */
#include "flow/base_base_minigame.h"

#include <cassert>

#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"

namespace game {

void BaseBaseMinigame::SetDifficulties(DifficultyList records) {
    assert(!records.empty() && "a minigame template needs at least one difficulty record");
    difficulties = std::move(records);
}

void BaseBaseMinigame::Init(uint8_t level) {
    if (difficulties.empty()) {
        // Template data without records: play on defaults rather than read past the list.
        App().GetLog().Error("Minigame " + Owner().Name() + " has no difficulty records; using default values");
        difficulties.push_back(std::make_shared<BaseMinigameDifficulty>());
    }
    usedDifficulty = level;
    // A level past the end uses the last record: level 7 with three records gives index 2. The
    // list is not empty here, so the subtraction cannot wrap.
    if (usedDifficulty >= difficulties.size()) usedDifficulty = static_cast<uint8_t>(difficulties.size() - 1);
    BindScreenButtons();
    App().GetLog().Info("Init minigame " + Owner().Name());
}

void BaseBaseMinigame::BindScreenButtons() {
    // The listeners hold a Ref and check it on each click, because a click may come after the
    // minigame is gone.
    const engine::Ref<BaseBaseMinigame> self(this);
    if (engine::Button* home = screen.homeButton.Get())
        home->onClick.AddListener([self] {
            if (BaseBaseMinigame* m = self.Get(); m && !m->isUninitialized) m->onHomeEvent.Invoke();
        });
    if (engine::Button* help = screen.helpButton.Get())
        help->onClick.AddListener([self] {
            if (BaseBaseMinigame* m = self.Get(); m && !m->isUninitialized && !m->isDecided) m->ShowHelpAgain();
        });
}

void BaseBaseMinigame::Uninit() {
    if (isUninitialized) return;  // already torn down, the object goes at the end of the frame
    isUninitialized = true;
    App().GetLog().Info("Uninit minigame " + Owner().Name());
    // Delayed calls belong to the owner object by default and may hold a raw this, so they are
    // cancelled before it is destroyed.
    App().Tweens().CancelAll(Owner());
    GetWorld().Destroy(Owner());
}

const BaseMinigameDifficulty& BaseBaseMinigame::DifficultyBase() const {
    assert(!difficulties.empty() && "DifficultyBase read before Init");
    return *difficulties[usedDifficulty];
}

void BaseBaseMinigame::ShowWinAnimation() { Report(true); }
void BaseBaseMinigame::ShowLoseAnimation() { Report(false); }

void BaseBaseMinigame::Report(bool win) {
    // After Uninit (Escape) there is nothing left to report.
    if (isShowAnimation || isUninitialized) return;
    // Set before the event fires, so a listener that reports again cannot cause a second result.
    isShowAnimation = true;
    App().GetLog().Info((win ? "Win Animation minigame " : "Lose Animation minigame ") + Owner().Name());
    (win ? onWinEvent : onLoseEvent).Invoke();
    Uninit();
}

bool BaseBaseMinigame::EndWithOutcome(Outcome outcome, float seconds, float pictureAfter) {
    // The first outcome wins; later calls change nothing and return false.
    if (isDecided) return false;
    isDecided = true;
    isPlaying = false;
    const bool win = outcome == Outcome::Win;
    screen.SetDebugText(win ? WIN_TEXT : LOSE_TEXT);
    // Zero or a negative delay shows the picture at once.
    if (pictureAfter > 0)
        Later(pictureAfter, [this, win] { screen.ShowEndPicture(win); });
    else
        screen.ShowEndPicture(win);
    // The base steps, not the overrides: the override is what is running now.
    Later(seconds, [this, win] { win ? BaseBaseMinigame::ShowWinAnimation() : BaseBaseMinigame::ShowLoseAnimation(); });
    return true;
}

void BaseBaseMinigame::LogForeignRecord(const char* kind) const {
    const std::string article = std::string("aeiou").find(kind[0]) != std::string::npos ? "an " : "a ";
    App().GetLog().Error("Minigame " + Owner().Name() + ": its difficulty record is not " + article + kind +
                         " record; playing with the " + kind + " defaults");
}

engine::TweenHandle BaseBaseMinigame::ScheduleLater(float seconds, engine::SceneObject* owner,
                                                    engine::TweenSystem::Callback call) {
    return App().Tweens().DelayedCall(owner ? owner : &Owner(), seconds, std::move(call));
}

}  // namespace game
