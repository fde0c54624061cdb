#pragma once
// One flipper turtle: it starts at a random tilt; a tap makes it rise; entering the zone named
// "MaxHeight" turns it to the arrow's angle taken at the tap when that lies within winAngle of
// upright (it will stay), else to a new random tilt, and it falls; entering the zone "MinHeight"
// while falling lands it, and an upright landing asks the minigame whether every turtle stands.
// Taps count only on an object tagged "Turtle" that rests; while the help card is up the first
// press only hides it.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/input/pointer_events.h"

namespace engine {
struct AudioClip;
class SpriteView;
}  // namespace engine

namespace game {

class SpriteRendererAnimator2;
class TurtleFlipper;

class TurtleActions : public engine::Component, public engine::PointerDownHandler {
public:
    static constexpr const char* TAG = "Turtle";
    static constexpr const char* MAX_HEIGHT = "MaxHeight";
    static constexpr const char* MIN_HEIGHT = "MinHeight";
    /// World units a second.
    static constexpr float RISE_SPEED = 14, FALL_SPEED = 12;

    engine::Ref<TurtleFlipper> angle;
    /// Half the window around upright that counts as standing, degrees, ends included.
    float winAngle = 25;
    /// Its picture (its flip picks the start tilt's range) and its frames: sequence 0 after a
    /// crooked landing, 1 after an upright one.
    engine::Ref<engine::SpriteView> sr;
    engine::Ref<SpriteRendererAnimator2> sranim;
    /// Heard at a jump and at an upright or crooked landing (nothing when absent).
    const engine::AudioClip* jumpClip = nullptr;
    const engine::AudioClip* standClip = nullptr;
    const engine::AudioClip* wobbleClip = nullptr;

    void OnPointerDown(const engine::PointerEvent& e) override;

    /// The last landing decision: it stands upright.
    bool GetWinState() const { return isStay; }
    bool IsJumping() const { return isJumping; }
    bool IsFaling() const { return isFaling; }
    float DesiredAngle() const { return desiredAngle; }
    /// The arrow angle `degrees` (0 up to 360) as this turtle reads it: whole degrees, 180 and
    /// more as negative (359 is -1, 180 is -180).
    static float ReadArrow(float degrees);
    bool InWindow(float degrees) const { return -winAngle <= degrees && degrees <= winAngle; }

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::SceneObject& other) override;

private:
    static std::string Truth(bool value) { return value ? "True" : "False"; }

    bool isJumping = false;
    bool isFaling = false;
    bool isStay = false;
    float desiredAngle = 0;
};

}  // namespace game
