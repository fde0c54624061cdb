/*
 * Builds every sound from a buffer of zeros: sine or saw tones, struck partials or filtered noise
 * are added to it, with levels that die away over the length the buffer was sized for. AddChirp
 * and AddCrackle mix their result into the caller's buffer at a given time, while the note
 * functions return a fresh one. Nothing is kept between calls, so a caller can render a note once
 * and reuse it.
 */
#include "audio/instruments.h"

#include "platform/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

using namespace engine;

// The length must not be negative: a negative frame count would wrap to a huge size_t.
std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<size_t>(SecondsToFrames(seconds)), 0.0f);
}

// The chirp is rendered in its own buffer, so the envelope shapes it alone and leaves what `out`
// already holds untouched.
void AddChirp(std::vector<float>& out, float startSeconds, float seconds, const PitchGlide& pitch, float level) {
    std::vector<float> chirp = Silence(seconds);
    AddTone(chirp, Waveform::Sine, pitch, 1.0f);
    PitchGlide octave = pitch;
    octave.fromHz *= 2.0f;
    octave.toHz *= 2.0f;
    AddTone(chirp, Waveform::Sine, octave, 0.12f);
    const Adsr envelope{.attack = 0.012f, .decay = 0.06f, .sustain = 0.75f, .release = 0.07f};
    // The release starts early enough to end with the buffer, so `seconds` has to be longer than
    // the 0.07 s release.
    envelope.Apply(chirp, seconds - envelope.release);
    MixInto(out, chirp, SecondsToFrames(startSeconds), level);
}

void AddCrackle(std::vector<float>& out, float startSeconds, float centreHz, float decaySeconds, float level,
                unsigned seed) {
    std::vector<float> snap = Silence(decaySeconds + 0.01f);
    Noise noise(seed);
    StateVariableFilter band(centreHz, 1.6f);
    for (float& s : snap) s = band.Process(noise.Next()).band;
    ApplyExpEnvelope(snap, 0.0005f, decaySeconds);
    MixInto(out, snap, SecondsToFrames(startSeconds), level);
}

// Accepts a capital letter, at most one '#' or 'b', then one octave digit. Valid names give at
// least 11 ("Cb0"), so -1 cannot be mistaken for a note.
int NoteNumber(std::string_view name) {
    if (name.size() < 2) return -1;
    static constexpr int SEMITONES[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return -1;
    int note = SEMITONES[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++note;
        ++i;
    } else if (name[i] == 'b') {
        --note;
        ++i;
    }
    // The length test comes first, so for "C#" the missing digit is never read; it also rejects
    // trailing characters.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return -1;
    // The +1 puts C4 at 60: "Bb3" is 11 - 1 + 12 * 4 = 58.
    return note + 12 * (name[i] - '0' + 1);
}

// Ring time falls with the square root of pitch: 0.9 s at 392 Hz, 0.45 s at 1568 Hz, held between
// 0.35 s and 1.6 s. `hz` must be above zero.
std::vector<float> MarimbaNote(float hz, float velocity) {
    // Low bars ring longer than high ones.
    const float ring = std::clamp(0.9f * std::sqrt(392.0f / hz), 0.35f, 1.6f);
    const std::array<Partial, 4> partials = {{
        {1.0f, 1.0f, ring},
        {4.0f, 0.22f * velocity, ring * 0.22f},
        {9.9f, 0.06f * velocity, ring * 0.08f},
        {2.0f, 0.05f, ring * 0.5f},
    }};
    std::vector<float> note(static_cast<size_t>(SecondsToFrames(ring + 0.02f)), 0.0f);
    AddStruck(note, hz, partials, velocity, 0.0015f);
    // The mallet's knock: a few milliseconds of dark noise.
    const int knock = SecondsToFrames(0.006f);
    // Seeding from the pitch gives neighbouring notes different knocks.
    Noise noise(static_cast<unsigned>(hz * 7.0f));
    OnePoleLowPass lowPass(2500.0f);
    for (int i = 0; i < knock && i < static_cast<int>(note.size()); ++i) {
        const float env = 1.0f - static_cast<float>(i) / knock;
        note[static_cast<size_t>(i)] += 0.08f * velocity * env * env * lowPass.Process(noise.Next());
    }
    return note;
}

std::vector<float> BellNote(float hz, float velocity, float ringSeconds) {
    // Scales every partial's ring together: at 0.8 s, r is 0.5 and the partials ring for 0.8,
    // 0.45, 0.3, 0.15 and 0.075 s.
    const float r = ringSeconds / 1.6f;
    const std::array<Partial, 5> partials = {{
        {1.0f, 1.0f, 1.6f * r},
        {2.0f, 0.25f, 0.9f * r},
        {2.76f, 0.35f, 0.6f * r},
        {5.40f, 0.15f, 0.3f * r},
        {8.93f, 0.06f, 0.15f * r},
    }};
    std::vector<float> note(static_cast<size_t>(SecondsToFrames(ringSeconds + 0.05f)), 0.0f);
    AddStruck(note, hz, partials, velocity, 0.001f);
    return note;
}

std::vector<float> BassNote(float hz, float holdSeconds) {
    const Adsr envelope{.attack = 0.01f, .decay = 0.25f, .sustain = 0.55f, .release = 0.12f};
    // The buffer has room for the release after the hold, plus 10 ms.
    std::vector<float> note(static_cast<size_t>(SecondsToFrames(holdSeconds + envelope.release + 0.01f)), 0.0f);
    AddTone(note, Waveform::Sine, PitchGlide::Steady(hz), 0.8f);
    // A little rounded saw an octave up lets the bass be heard on small speakers.
    AddTone(note, Waveform::SoftSaw, PitchGlide::Steady(hz * 2.0f), 0.12f);
    LowPass(note, 1, 900.0f);
    envelope.Apply(note, holdSeconds);
    return note;
}

std::vector<float> SoftKick() {
    std::vector<float> kick(static_cast<size_t>(SecondsToFrames(0.3f)), 0.0f);
    AddTone(kick, Waveform::Sine, PitchGlide{.fromHz = 140.0f, .toHz = 52.0f, .glideSeconds = 0.07f});
    ApplyExpEnvelope(kick, 0.002f, 0.28f);
    return kick;
}

std::vector<float> ShakerTick(unsigned seed, float brightness) {
    std::vector<float> tick(static_cast<size_t>(SecondsToFrames(0.09f)), 0.0f);
    Noise noise(seed);
    StateVariableFilter band(6500.0f * brightness, 0.9f);
    for (float& s : tick) s = band.Process(noise.Next()).band;
    ApplyExpEnvelope(tick, 0.004f, 0.07f);
    return tick;
}

std::vector<float> WoodBlock(float hz) {
    const std::array<Partial, 3> partials = {{{1.0f, 1.0f, 0.09f}, {2.71f, 0.35f, 0.05f}, {4.3f, 0.15f, 0.03f}}};
    std::vector<float> block(static_cast<size_t>(SecondsToFrames(0.12f)), 0.0f);
    AddStruck(block, hz, partials, 1.0f, 0.0008f);
    return block;
}

}  // namespace game
