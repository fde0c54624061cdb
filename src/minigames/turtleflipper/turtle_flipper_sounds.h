#pragma once
// The flipper turtles' sounds: a springy jump, a happy ding for an upright landing and a wobbly
// "whoa" for a crooked one, so a child hears at once how the jump went.
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_library.h"

namespace game {

/// The turtle flipper's sounds: "FlipperJump", "FlipperStand", "FlipperWobble".
std::span<const engine::SoundRecipe> TurtleFlipperSounds();
engine::AudioClip SynthFlipperJump();
engine::AudioClip SynthFlipperStand();
engine::AudioClip SynthFlipperWobble();

}  // namespace game
