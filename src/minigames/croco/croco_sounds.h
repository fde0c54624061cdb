#pragma once
// The crocodile's sound: a bubbly pop when a sugar-bug spot is brushed away.
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_library.h"

namespace game {

/// The crocodile minigame's sounds: "CrocoPop".
std::span<const engine::SoundRecipe> CrocoSounds();
/// A round, bubbly pop rising in pitch, with a little sparkle on top.
engine::AudioClip SynthCrocoPop();

}  // namespace game
