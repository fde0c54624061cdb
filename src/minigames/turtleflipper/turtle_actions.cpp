/*
 * Runs one turtle's jump from press to landing. A press stores the arrow's angle and sets
 * isJumping; Update then moves the turtle up or down by whichever flag is set, and two named
 * triggers switch the flags: the upper one turns the rise into a fall, the lower one ends it. A
 * turtle that lands inside the window has the game check its condition.
 */
#include "minigames/turtleflipper/turtle_actions.h"

#include <cmath>

#include "minigames/turtleflipper/turtle_flipper.h"
#include "platform/app/application.h"
#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/render/sprite_view.h"
#include "presentation/sprite_renderer_animator2.h"
#include "services/audio_manager.h"

namespace game {

namespace {
/// A crooked tilt: mostly towards the side the turtle faces.
float CrookedTilt(engine::Random& random, bool flipped) {
    // Each range spans 80 degrees, 60 of them on one side of upright and 20 on the other.
    return flipped ? random.Range(-20.0f, 60.0f) : random.Range(-60.0f, 20.0f);
}
}  // namespace

void TurtleActions::Awake() {
    const engine::SpriteView* view = sr.Get();
    Owner().GetTransform().SetRotation(CrookedTilt(App().GetRandom(), view && view->flipX));
}

float TurtleActions::ReadArrow(float degrees) {
    const float whole = std::trunc(degrees);
    // A reading of 350.7 is cut to 350 and becomes -10; 179.9 stays 179, and 180 becomes -180.
    return whole < 180 ? whole : whole - 360;
}

void TurtleActions::OnPointerDown(const engine::PointerEvent&) {
    // Refusing presses in mid-air keeps desiredAngle fixed, so the top of the jump and the landing
    // judge the same angle.
    if (Owner().Tag() != TAG || isJumping || isFaling) return;
    TurtleFlipper* game = angle.Get();
    if (!game || game->IsFirstClick()) return;  // the press that clears the help card jumps nobody
    isJumping = true;
    desiredAngle = ReadArrow(game->ArrowAngle());
    AudioManager::Instance().PlaySound(jumpClip);
    game->screen.SetDebugText("Desired angle : " + std::to_string(static_cast<int>(desiredAngle)) + " " +
                              Truth(InWindow(desiredAngle)));
}

void TurtleActions::Update() {
    const float dt = App().GetTime().DeltaTime();
    engine::Transform& t = Owner().GetTransform();
    const engine::Vec3 at = t.Position();
    if (isJumping)
        t.SetPosition({at.x, at.y + RISE_SPEED * dt, at.z});
    else if (isFaling)
        t.SetPosition({at.x, at.y - FALL_SPEED * dt, at.z});
}

void TurtleActions::OnTriggerEnter(engine::SceneObject& other) {
    if (other.Name() == MAX_HEIGHT) {
        isJumping = false;
        isFaling = true;
        isStay = InWindow(desiredAngle);
        Owner().GetTransform().SetRotation(isStay ? desiredAngle : CrookedTilt(App().GetRandom(), false));
        // Written straight: the animator shows it at its next frame step.
        if (SpriteRendererAnimator2* frames = sranim.Get()) frames->currSequence = isStay ? 1 : 0;
    }
    // Touching the lower trigger at rest or while rising is no landing.
    if (other.Name() == MIN_HEIGHT && isFaling) {
        isFaling = false;
        isStay = InWindow(desiredAngle);
        AudioManager::Instance().PlaySound(isStay ? standClip : wobbleClip);
        // A crooked landing leaves both flags clear, so the turtle can be pressed again while it
        // keeps its tag.
        if (isStay)
            if (TurtleFlipper* game = angle.Get()) game->GameCondition();
    }
}

}  // namespace game
