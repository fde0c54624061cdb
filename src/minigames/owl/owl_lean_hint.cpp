/*
 * Swells a button while the owl leans to its side, setting the scale anew each frame so that it
 * drops back to 1 once hinting ends.
 */
#include "minigames/owl/owl_lean_hint.h"

#include <cmath>
#include <numbers>

#include "minigames/owl/owl_minigame.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"

namespace game {

bool OwlLeanHint::IsHinting() const {
    const OwlMinigame* game = minigame.Get();
    return game && game->isPlaying && game->IsFallLeft() == isLeft;
}

void OwlLeanHint::Update() {
    float scale = 1;
    if (IsHinting()) {
        phase = std::fmod(phase + App().GetTime().DeltaTime() / BREATH_SECONDS, 1.0f);
        // Half a sine wave: 1 at phase 0, 1.1 at 0.5, then back towards 1, so the wrap does not
        // jump.
        scale = 1 + BREATH_SCALE * std::sin(std::numbers::pi_v<float> * phase);
    } else {
        phase = 0;
    }
    Owner().GetTransform().SetLocalScale({scale, scale, 1});
}

}  // namespace game
