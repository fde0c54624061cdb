#pragma once
// The owl's sound: a soft wing flap when a button pushes it.
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_library.h"

namespace game {

/// The owl minigame's sounds: "OwlPush".
std::span<const engine::SoundRecipe> OwlSounds();
/// Two quick soft flaps of air.
engine::AudioClip SynthOwlPush();

}  // namespace game
