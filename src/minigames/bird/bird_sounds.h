#pragma once
// The bird's song: one note per note button, each on the pentatonic scale with its own contour.
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_library.h"

namespace game {

/// Number of bird notes (one per note button), clips "BirdNote0" ... "BirdNote4".
inline constexpr int BIRD_NOTE_COUNT = 5;

/// The bird song minigame's sounds.
std::span<const engine::SoundRecipe> BirdSounds();
/// The pentatonic pitch (C D E G A, sixth octave) bird note `index` sings, in Hz.
float BirdNoteHz(int index);
/// Bird note 0..4, each with its own contour: up-sweep, down-sweep, trill, double chirp, warble.
engine::AudioClip SynthBirdNote(int index);

}  // namespace game
