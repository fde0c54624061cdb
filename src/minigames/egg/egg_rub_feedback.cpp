/*
 * Turns the minigame's rub distance into rocking, sparkles, crack sounds and shell chips. Each
 * Update compares the distance with the last frame's to tell whether rubbing goes on, eases the
 * rocking and moves the sparkles, then looks for the cracked picture and the marks after it. The
 * marks wait for the crack, and both sound through PlayCrack.
 */
#include "minigames/egg/egg_rub_feedback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "minigames/egg/egg_hatch_minigame.h"
#include "platform/app/application.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/input/input_state.h"
#include "platform/render/graphics.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_view.h"
#include "presentation/effects.h"

namespace game {

namespace {
/// How quickly the rocking follows the rubbing, per second.
constexpr float ROCK_FOLLOW = 12;
}  // namespace

// Qualified to reach the free function, as a bare Squash would find this method.
void EggRubFeedback::Squash() { game::Squash(Owner(), SQUASH, SQUASH_SECONDS); }

void EggRubFeedback::Update() {
    const EggHatchMinigame* minigame = game.Get();
    if (!minigame) return;
    const float dt = App().GetTime().DeltaTime();

    const float dist = minigame->Dist();
    // Each increase refills the hold, so a short gap between counted steps does not stop the
    // rocking.
    if (dist > lastDist) rubHold = RUB_HOLD_SECONDS;
    lastDist = dist;
    rubHold = std::max(0.0f, rubHold - dt);
    const bool rubbing = rubHold > 0 && minigame->isPlaying;

    const float needed = minigame->Difficulty().neededDist;
    const float progress = needed > 0 ? std::clamp(dist / needed, 0.0f, 1.0f) : 0;
    // Halfway to the hatch the target is 4 + 5 * 0.5 = 6.5 degrees.
    const float target = rubbing ? ROCK_DEGREES_START + (ROCK_DEGREES_END - ROCK_DEGREES_START) * progress : 0;
    // The cap at 1 keeps a long frame from overshooting the target.
    amplitude += (target - amplitude) * std::min(1.0f, ROCK_FOLLOW * dt);
    phase = std::fmod(phase + dt * ROCK_HZ * 2 * std::numbers::pi_v<float>, 2 * std::numbers::pi_v<float>);
    Owner().GetTransform().SetLocalRotation(amplitude * std::sin(phase));

    if (engine::ParticleEmitter* sparkles = rubSparkles.Get()) {
        if (rubbing) {
            const engine::Vec2 at = App().GetGraphics().ScreenToWorld(App().Input().PointerPosition());
            sparkles->Owner().GetTransform().SetPosition({at.x, at.y, 0});
            if (!sparkles->IsPlaying()) sparkles->Play();
        } else if (sparkles->IsPlaying()) {
            sparkles->Stop();
        }
    }

    const engine::SpriteView* view = egg.Get();
    if (!cracked && view &&
        std::find(crackedFrames.begin(), crackedFrames.end(), view->sprite) != crackedFrames.end()) {
        cracked = true;
        PlayCrack(1, 1);
    }

    // Quarters of the way from the crack to the hatch, so the long middle of the rub is heard too.
    const float crackAt = minigame->NeededDistHalf();
    if (cracked && needed > crackAt && milestones < MILESTONES - 1) {
        const float along = (dist - crackAt) / (needed - crackAt);
        // With the crack at 50 and the hatch at 100, the marks fall at 62.5, 75 and 87.5; a frame
        // that passes several plays one and leaves the next to the following frame.
        if (along >= static_cast<float>(milestones + 1) / MILESTONES) {
            ++milestones;
            PlayCrack(MILESTONE_VOLUME, MILESTONE_PITCH + 0.1f * static_cast<float>(milestones));
        }
    }
}

void EggRubFeedback::PlayCrack(float volume, float pitch) {
    if (engine::AudioSource* sound = crackSound.Get()) {
        sound->SetVolume(volume);
        sound->SetPitch(pitch);
        sound->Play();
    }
    if (engine::ParticleEmitter* burst = chips.Get()) burst->Play();
}

}  // namespace game
