#pragma once
// The turtles' sounds: a springy "boing" when a tapped turtle hops, and a cheerful double chirp
// when it wakes at the top of its hop.
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_library.h"

namespace game {

/// The turtle tap minigame's sounds: "TurtleHop", "TurtleWake".
std::span<const engine::SoundRecipe> TurtleTapSounds();
/// A soft springy boing, rising.
engine::AudioClip SynthTurtleHop();
/// Two quick happy chirps.
engine::AudioClip SynthTurtleWake();

}  // namespace game
