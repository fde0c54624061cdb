#pragma once
// The game's synthetic instruments, shared by the jingles and the theme. Each renders one mono note
// at 48 kHz into a fresh buffer that already holds its whole ring-out.
#include <string_view>
#include <vector>

namespace game {

/// MIDI number of a note name such as "C5", "F#4" or "Bb3" (C4 = 60); -1 when it is not one.
int NoteNumber(std::string_view name);

/// A wooden mallet bar: warm fundamental, the marimba's bright fourth harmonic, a soft knock.
std::vector<float> MarimbaNote(float hz, float velocity = 1.0f);
/// A small glockenspiel bell: inharmonic partials that shimmer; ringSeconds until it has died away.
std::vector<float> BellNote(float hz, float velocity = 1.0f, float ringSeconds = 1.6f);
/// A round, soft bass note held for holdSeconds and then released.
std::vector<float> BassNote(float hz, float holdSeconds);
/// A soft kick: a short sine thump falling in pitch.
std::vector<float> SoftKick();
/// A light shaker tick of filtered noise.
std::vector<float> ShakerTick(unsigned seed, float brightness = 1.0f);
/// A hollow wood-block knock.
std::vector<float> WoodBlock(float hz = 950.0f);

}  // namespace game
