#pragma once
// The egg's sounds: the small crack of the shell and the hatch with the chick's first cheeps.
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_library.h"

namespace game {

/// The egg hatch minigame's sounds: "EggCrack", "EggHatch".
std::span<const engine::SoundRecipe> EggHatchSounds();
/// A small crisp eggshell crack.
engine::AudioClip SynthEggCrack();
/// A bigger crack and then a happy chick's cheep.
engine::AudioClip SynthEggHatch();

}  // namespace game
