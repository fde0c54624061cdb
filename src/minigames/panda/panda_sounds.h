#pragma once
// The panda's sounds: a happy chime for a right pick, a soft "boop" for a wrong one.
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_library.h"

namespace game {

/// The panda minigame's sounds: "PandaRight", "PandaWrong".
std::span<const engine::SoundRecipe> PandaSounds();
/// A happy two-note chime for a right pick.
engine::AudioClip SynthPandaRight();
/// A soft low "boop" for a wrong pick.
engine::AudioClip SynthPandaWrong();

}  // namespace game
