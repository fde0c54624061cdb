#pragma once
// The game's synthetic instruments, shared by the jingles and the theme. Each renders one mono note
// at 48 kHz into a fresh buffer that already holds its whole ring-out.
#include <string_view>
#include <vector>

namespace engine {
struct PitchGlide;
}

namespace game {

/// Short sounds sit a little under the music so a tap never startles; louder ones peak here.
inline constexpr float SOFT_PEAK_DB = -6.0f;
inline constexpr float FULL_PEAK_DB = -3.0f;

/// A buffer of silence, 48 kHz mono.
std::vector<float> Silence(float seconds);
/// One bird-like chirp (a sine with a touch of second harmonic, quick envelope) mixed into `out`.
void AddChirp(std::vector<float>& out, float startSeconds, float seconds, const engine::PitchGlide& pitch, float level);
/// One snap of eggshell: band-passed noise dying within milliseconds, mixed into `out`.
void AddCrackle(std::vector<float>& out, float startSeconds, float centreHz, float decaySeconds, float level,
                unsigned seed);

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
