#pragma once
// The crab's sounds: a quick scuttle for a lane change, a soft bonk when it is hit, and the bright
// fanfare of about 3 s that plays over the silenced music when it wins.
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_library.h"

namespace game {

/// The crab run minigame's sounds: "CrabMove", "CrabHit", "CrabFanfare".
std::span<const engine::SoundRecipe> CrabSounds();
/// Three tiny quick clicks, like little legs on sand.
engine::AudioClip SynthCrabMove();
/// A soft round bonk, falling.
engine::AudioClip SynthCrabHit();
/// About 3 s of a bright, rising fanfare on mallets and bells.
engine::AudioClip SynthCrabFanfare();

}  // namespace game
