// The lullaby of the sleeping zoo: a slow music-box tune over soft low notes, quiet and round,
// looping without a seam so it can play for as long as the zoo sleeps.
#include "audio/instruments.h"
#include "audio/shared_sounds.h"
#include "platform/audio/synth.h"

namespace game {

using namespace engine;

namespace {

constexpr float BEAT_SECONDS = 0.75f;  // 80 beats a minute: slower than a resting heart
constexpr int BEATS = 24;              // six bars of four
// One note a beat (or a rest, ""), on the pentatonic scale, so it never sounds unsettled.
constexpr const char* TUNE[BEATS] = {"E5", "G5", "E5", "", "D5", "E5", "C5", "", "A4", "C5", "D5", "E5",
                                     "G5", "E5", "D5", "", "C5", "D5", "A4", "", "G4", "A4", "C5", ""};
constexpr const char* LOW[BEATS / 4] = {"C3", "A2", "F2", "C3", "A2", "G2"};

float Hz(const char* note) { return MidiToHz(static_cast<float>(NoteNumber(note))); }

}  // namespace

AudioClip SynthLullaby() {
    const int frames = SecondsToFrames(BEAT_SECONDS * BEATS);
    std::vector<float> out(static_cast<size_t>(frames), 0.0f);
    for (int beat = 0; beat < BEATS; ++beat) {
        if (!*TUNE[beat]) continue;
        const int at = SecondsToFrames(BEAT_SECONDS * beat);
        MixInto(out, BellNote(Hz(TUNE[beat]), 0.45f, 2.2f), at, 0.3f, true);
        MixInto(out, MarimbaNote(Hz(TUNE[beat]) * 0.5f, 0.35f), at, 0.18f, true);
    }
    for (int bar = 0; bar < BEATS / 4; ++bar)
        MixInto(out, BassNote(Hz(LOW[bar]), BEAT_SECONDS * 3.5f), SecondsToFrames(BEAT_SECONDS * 4 * bar), 0.22f, true);
    ApplyRoom(out, 1, Room{.size = 0.9f, .feedback = 0.7f, .dampingHz = 3500.0f, .wet = 0.3f}, true);
    return FinishClip("Lullaby", std::move(out), 1, SOFT_PEAK_DB, true);
}

}  // namespace game
