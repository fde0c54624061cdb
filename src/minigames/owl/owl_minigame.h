#pragma once
// The owl minigame: the owl stands on its two feet and keeps tipping over to one side; the player
// pushes it back with the left and right buttons. Its lean currZ is in degrees about the screen
// axis (positive: towards the left). The owl pivots on the foot it falls towards: each foot is an
// anchor, the owl's body hangs on the active one, and the anchor's rotation tilts the body; the
// legs stay upright. The fall speeds up until the owl passes upright, where it starts falling the
// other way from the small overshoot. Leaning beyond maxAngle loses; holding it up until the
// countdown ends wins (its records say the timer's end wins).
//
// A press on the side the owl leans to pushes it back by chengeByClick and leaves its speed; a
// press on the other side pushes it further over and adds a little speed. While the help card is
// up it takes the first press, so no push is made blind.
#include <cstdint>
#include <string>

#include "flow/base_minigame.h"
#include "minigames/owl/owl_minigame_difficulty.h"
#include "platform/core/handle.h"

namespace engine {
struct AudioClip;
class ParticleEmitter;
class SceneObject;
class SpriteView;
}  // namespace engine

namespace game {

class OwlMinigame : public BaseMinigame {
public:
    /// The end pictures show this long before the outcome is reported.
    static constexpr float END_DELAY = 3;

    // Template data.
    /// The owl's body (its own sprite view goes on a fall) and the two feet it pivots on; each
    /// anchor's parent has its origin where the upright owl stands.
    engine::Ref<engine::SceneObject> owl;
    engine::Ref<engine::SceneObject> leftAhchor, rightAhchor;
    /// The legs, held upright.
    engine::Ref<engine::SpriteView> leftLeg, rightLeg;
    /// Heard and seen at a push (optional).
    const engine::AudioClip* pushClip = nullptr;
    engine::Ref<engine::ParticleEmitter> pushFeathers;

    /// Base Init, then the record, a random side to fall to and a random start lean on it.
    void Init(uint8_t usedDifficulty) override;
    /// The left and right buttons. Not gated by play; the lean shows at the next playing frame.
    void OnLeftClick();
    void OnRightClick();
    /// Applies currZ to the active anchor and holds its leg upright.
    void SetRotation();
    /// Moves the owl onto the other foot once its lean has passed upright.
    void CheckIsNeedOtherSide();

    float FallSpeed() const { return fallSpeed; }
    float CurrZ() const { return currZ; }
    bool IsFallLeft() const { return isFallLeft; }
    /// The record in use (valid after Init).
    const OwlMinigameDifficulty& Difficulty() const { return difficulty; }
    /// "Angle: <lean>/<max>  Speed: <speed>/<max speed>", angles whole (towards zero), speeds to
    /// one decimal.
    std::string AngleLine() const;

protected:
    /// The base step, then while playing: the fall, the side switches, the lean, the fall's end.
    void Update() override;
    /// "You win" and the win picture; the report after END_DELAY.
    void ShowWinAnimation() override;
    /// "Loser, ahahahah", the owl's body gone from its feet, the lose picture; the report after
    /// END_DELAY.
    void ShowLoseAnimation() override;

private:
    bool oneSwitch = false;  // the switch is a move of this game's own
    /// A press: the lean changes by `change`; pushed the way it falls, the fall speeds up a little.
    void Push(float change);
    void SetLegsUpright();

    float fallSpeed = 0;
    float currZ = 0;
    bool isFallLeft = false;
    OwlMinigameDifficulty difficulty;
};

}  // namespace game
