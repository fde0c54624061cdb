#pragma once
// The crocodile minigame: the player drags the toothbrush (CrocoBrush) over the crocodile's teeth;
// every sugar-bug spot it touches grows paler and goes at an opacity of 0.3 or less. When no spot
// is left the player wins; the countdown ends it otherwise. While playing, the toothbrush turns
// upside down below the mouth's middle line, so its bristles always face the teeth it is on.
//
// The spots are every direct child of FrontCaries, collected when the minigame is created. The
// outcome is decided once: a last spot brushed away during the lose picture changes nothing.
#include <cstdint>
#include <vector>

#include "flow/base_minigame.h"
#include "minigames/croco/croco_minigame_difficulty.h"
#include "platform/core/handle.h"
#include "platform/tween/tween_system.h"

namespace engine {
class SceneObject;
}

namespace game {

class CrocoBrush;

class CrocoMinigame : public BaseMinigame {
public:
    /// The toothbrush's scale, and how long its turn over takes.
    static constexpr float BRUSH_SCALE = 0.46574f;
    static constexpr float FLIP_TIME = 0.2f;
    /// The end pictures show this long before the outcome is reported.
    static constexpr float END_DELAY = 3;

    // Template data.
    engine::Ref<engine::SceneObject> Toothbrush;
    /// The parent of every spot.
    engine::Ref<engine::SceneObject> FrontCaries;
    engine::Ref<CrocoBrush> brush;
    /// Its world y marks the mouth's middle line.
    engine::Ref<engine::SceneObject> center;
    /// The crocodile and its spots; hidden when the end picture shows.
    engine::Ref<engine::SceneObject> minigame;

    /// Base Init, then the record, handed to the brush.
    void Init(uint8_t usedDifficulty) override;
    /// Wins when no spot is left (the brush calls it whenever it removes one).
    void CheckWonState();
    /// Ends the game as won at once.
    void Win();

    /// The spots, in child order.
    const std::vector<engine::Ref<engine::SceneObject>>& Caries() const { return caries; }
    bool IsFlip() const { return flip; }
    bool WonState() const { return wonState; }
    /// The record in use (valid after Init).
    const CrocodileMinigameDifficulty& Difficulty() const { return difficulty; }

protected:
    /// Collects the spots.
    void Awake() override;
    /// The base step, then while playing the toothbrush's turn at the middle line.
    void Update() override;
    /// The field hidden, the happy crocodile; the report after END_DELAY.
    void ShowWinAnimation() override;
    /// The field hidden, the sleepy crocodile; the report after END_DELAY.
    void ShowLoseAnimation() override;

private:
    void Turn(bool upsideDown);
    void HideField();

    std::vector<engine::Ref<engine::SceneObject>> caries;
    engine::TweenHandle flipTween;
    bool flip = false;
    bool wonState = false;
    CrocodileMinigameDifficulty difficulty;
};

}  // namespace game
