#pragma once
// The game's sound set, synthesised at load (no recorded files): 48 kHz, effects mono, music
// stereo, peaks at or below -3 dBFS, 5 ms fades. A clip's name is what shows in "Audio: <name>".
//
// To add a sound: write one function returning its clip and list it in SoundRecipes().
#include "platform/audio/audio_clip.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

/// One sound of the set: its clip name and the function that renders it.
struct SoundRecipe {
    const char* name;
    engine::AudioClip (*synthesize)();
};

/// Every sound of the game, in a fixed order.
std::span<const SoundRecipe> SoundRecipes();
/// Renders the whole set, keyed by clip name.
std::map<std::string, engine::AudioClip> SynthesizeSoundBank();
/// Renders one sound by name; empty for a name not in the set.
std::optional<engine::AudioClip> SynthesizeSound(std::string_view name);

/// Number of bird notes (one per note button).
inline constexpr int BIRD_NOTE_COUNT = 5;
/// The pentatonic pitch (C D E G A, sixth octave) bird note `index` sings, in Hz.
float BirdNoteHz(int index);

/// A soft short pop for buttons.
engine::AudioClip SynthClick();
/// About 1.5 s of rising, bright mallet-and-bell arpeggio for a win.
engine::AudioClip SynthWinJingle();
/// About 1.5 s of a gentle falling "aww" for a loss.
engine::AudioClip SynthLoseJingle();
/// Bird note 0..4, each with its own contour: up-sweep, down-sweep, trill, double chirp, warble.
engine::AudioClip SynthBirdNote(int index);
/// A small crisp eggshell crack.
engine::AudioClip SynthEggCrack();
/// A bigger crack and then a happy chick's cheep.
engine::AudioClip SynthEggHatch();
/// A happy two-note chime for a right pick.
engine::AudioClip SynthPandaRight();
/// A soft low "boop" for a wrong pick.
engine::AudioClip SynthPandaWrong();
/// A soft air swish for menus.
engine::AudioClip SynthWhoosh();
/// The main theme: a cheerful seamless stereo loop (see main_theme.cpp).
engine::AudioClip SynthMainTheme();

}  // namespace game
