#pragma once
// The snake's sounds: a soft rising "bloop" when the child grabs it, and a happy munch when it
// reaches its treat.
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_library.h"

namespace game {

/// The snake minigame's sounds: "SnakeGrab", "SnakeYum".
std::span<const engine::SoundRecipe> SnakeSounds();
/// A short soft rising bloop.
engine::AudioClip SynthSnakeGrab();
/// Two quick munches and a happy chirp.
engine::AudioClip SynthSnakeYum();

}  // namespace game
