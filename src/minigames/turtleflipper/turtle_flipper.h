#pragma once
// The turtle flipper: a few turtles stand tilted and an arrow keeps turning. A tapped turtle
// jumps; at the top it takes the arrow's angle of the moment of the tap if that lies within its
// winAngle of upright (landing upright), otherwise a new random tilt; every turtle standing upright
// at once wins. The countdown ends it otherwise. It has no record of its own: only the shared fields.
#include <cstdint>
#include <vector>

#include "flow/base_minigame.h"
#include "platform/core/handle.h"

namespace engine {
class SceneObject;
}

namespace game {

class TurtleActions;

class TurtleFlipper : public BaseMinigame {
public:
    /// The end shows this long before the outcome is reported.
    static constexpr float END_DELAY = 1;
    static constexpr float MIN_ARROW_SPEED = 70, MAX_ARROW_SPEED = 120;

    // Template data.
    /// The turning arrow (its own rotation is all that is used).
    engine::Ref<engine::SceneObject> Arrow;
    std::vector<engine::Ref<TurtleActions>> taList;

    /// Base Init, then the arrow at a random whole angle and a random turning speed and sense.
    void Init(uint8_t usedDifficulty) override;
    /// A turtle landed upright: wins while playing once every turtle stands upright.
    void GameCondition();

    /// Degrees a second; the sign is the turning sense.
    float ArrowRotateSpeed() const { return arrowRotateSpeed; }
    /// The arrow's angle now, 0 up to 360.
    float ArrowAngle() const;

protected:
    /// The base step, then the arrow turns while playing.
    void Update() override;
    /// "You win"; the report after END_DELAY.
    void ShowWinAnimation() override;
    /// "Loser, ahahahah"; the report after END_DELAY.
    void ShowLoseAnimation() override;

private:
    float arrowRotateSpeed = 0;
};

}  // namespace game
