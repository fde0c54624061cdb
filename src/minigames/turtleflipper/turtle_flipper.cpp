/*
 * Turns the arrow and decides when the minigame is won. Init picks a starting angle and a signed
 * speed, Update advances the arrow by that speed while the game plays, and ArrowAngle turns its
 * rotation into one non-negative reading. GameCondition checks the landing state of the turtles in
 * taList and ends the game through the same delayed outcome path a loss takes.
 */
#include "minigames/turtleflipper/turtle_flipper.h"

#include <algorithm>
#include <cmath>

#include "minigames/turtleflipper/turtle_actions.h"
#include "platform/app/application.h"
#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"

namespace game {

void TurtleFlipper::Init(uint8_t usedDifficulty) {
    BaseMinigame::Init(usedDifficulty);
    engine::Random& random = App().GetRandom();
    if (engine::SceneObject* arrow = Arrow.Get()) {
        engine::Transform& t = arrow->GetTransform();
        t.SetLocalRotation(t.LocalRotation() + static_cast<float>(random.Range(0, 360)));
    }
    const bool counterClockwise = random.Range(0, 2) == 1;
    // The range leaves out speeds between -70 and 70, so the arrow always turns noticeably in
    // either sense.
    arrowRotateSpeed = counterClockwise ? random.Range(MIN_ARROW_SPEED, MAX_ARROW_SPEED)
                                        : random.Range(-MAX_ARROW_SPEED, -MIN_ARROW_SPEED);
}

void TurtleFlipper::Update() {
    BaseMinigame::Update();
    if (!isPlaying) return;
    if (engine::SceneObject* arrow = Arrow.Get()) {
        engine::Transform& t = arrow->GetTransform();
        // Kept within one turn, so the angle read at a tap never loses precision.
        t.SetLocalRotation(std::fmod(t.LocalRotation() + arrowRotateSpeed * App().GetTime().DeltaTime(), 360.0f));
    }
}

float TurtleFlipper::ArrowAngle() const {
    const engine::SceneObject* arrow = Arrow.Get();
    if (!arrow) return 0;
    // fmod keeps the sign, so a clockwise arrow at -90 is read as 270.
    const float angle = std::fmod(arrow->GetTransform().LocalRotation(), 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

void TurtleFlipper::GameCondition() {
    if (!isPlaying) return;
    // A turtle whose reference is gone counts as not standing and blocks the win.
    const bool allStay = std::all_of(taList.begin(), taList.end(), [](const engine::Ref<TurtleActions>& turtle) {
        const TurtleActions* t = turtle.Get();
        return t && t->GetWinState();
    });
    if (!allStay) return;
    // Cleared before the ending starts, so a later landing cannot report a second win.
    isPlaying = false;
    ShowWinAnimation();
}

void TurtleFlipper::ShowWinAnimation() { EndWithOutcome(Outcome::Win, END_DELAY); }

void TurtleFlipper::ShowLoseAnimation() { EndWithOutcome(Outcome::Lose, END_DELAY); }

}  // namespace game
