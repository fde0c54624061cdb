#pragma once
// The sounds every screen shares, synthesised at load (no recorded files): the button click, the
// win and lose jingles, the menu swish, the padlock and unlock sounds, the main theme and the lullaby. Each
// minigame's own sounds live in its folder (src/minigames/<name>/<name>_sounds.h) and come in
// through its catalog row.
//
// The whole set follows one standard: 48 kHz, effects mono, music stereo, peaks at or below
// -3 dBFS, 5 ms fades. A clip's name is what shows in "Audio: <name>".
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_library.h"

namespace game {

/// The shared sounds, in a fixed order.
std::span<const engine::SoundRecipe> SharedSounds();

/// A soft short pop for buttons.
engine::AudioClip SynthClick();
/// About 1.5 s of rising, bright mallet-and-bell arpeggio for a win.
engine::AudioClip SynthWinJingle();
/// About 1.5 s of a gentle falling "aww" for a loss.
engine::AudioClip SynthLoseJingle();
/// About 0.3 s of a padlock rattled: a locked thing was pressed.
engine::AudioClip SynthPadlock();
/// About 1 s of a rising bell twinkle: something was unlocked.
engine::AudioClip SynthUnlock();
/// A soft air swish for menus.
engine::AudioClip SynthWhoosh();
/// The main theme: a cheerful seamless stereo loop (see main_theme.cpp).
engine::AudioClip SynthMainTheme();
/// The sleeping zoo's lullaby: a slow, quiet music-box loop (see lullaby.cpp).
engine::AudioClip SynthLullaby();

}  // namespace game
