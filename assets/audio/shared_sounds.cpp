/*
 * Renders the shared effects and lists them, with the theme and the lullaby, in one table of names
 * and functions. Each effect follows the same path: start from a silent mono buffer of fixed
 * length, render the voices, shape them and mix them in at their start times, add room and fade
 * where wanted, then hand the buffer to FinishClip with a name and a peak level. The functions
 * share no state, so they can run in any order. A name appears both in the table and in its
 * FinishClip call, and the two must stay alike.
 */
#include "audio/shared_sounds.h"

#include "audio/instruments.h"
#include "platform/audio/synth.h"

#include <array>
#include <cmath>

namespace game {

using engine::AudioClip;
using namespace engine;

// Two layers start together: a sine dropping from 1100 to 480 Hz within 14 ms gives the pop, and 4
// ms of darkened noise gives its attack.
AudioClip SynthClick() {
    std::vector<float> pop = Silence(0.06f);
    AddTone(pop, Waveform::Sine, PitchGlide{.fromHz = 1100.0f, .toHz = 480.0f, .glideSeconds = 0.014f});
    ApplyExpEnvelope(pop, 0.001f, 0.045f);
    std::vector<float> tick = Silence(0.004f);
    AddNoise(tick, 0.25f, 17);
    LowPass(tick, 1, 3500.0f);
    ApplyExpEnvelope(tick, 0.0003f, 0.004f);
    MixInto(pop, tick, 0);
    return FinishClip("Click", std::move(pop), 1, SOFT_PEAK_DB);
}

AudioClip SynthWinJingle() {
    std::vector<float> out = Silence(1.5f);
    // A rising C major arpeggio, then the chord rings with a bell on top.
    constexpr const char* RUN[] = {"C5", "E5", "G5", "C6", "E6"};
    for (int i = 0; i < 5; ++i) {
        const float hz = MidiToHz(static_cast<float>(NoteNumber(RUN[i])));
        // Notes start 90 ms apart, the last at 0.36 s, which leaves a short gap before the chord
        // at 0.5 s.
        const int at = SecondsToFrames(0.09 * i);
        MixInto(out, MarimbaNote(hz, 0.8f + 0.05f * i), at, 0.55f);
        // The bell plays an octave above the marimba and much quieter, so it brightens the run
        // without taking over the tune.
        MixInto(out, BellNote(hz * 2.0f, 0.5f, 0.8f), at, 0.12f);
    }
    const int chordAt = SecondsToFrames(0.5);
    for (const char* name : {"C6", "E6", "G6"}) {
        const float hz = MidiToHz(static_cast<float>(NoteNumber(name)));
        MixInto(out, MarimbaNote(hz, 1.0f), chordAt, 0.3f);
        MixInto(out, BellNote(hz, 0.8f), chordAt, 0.16f);
    }
    MixInto(out, BellNote(MidiToHz(static_cast<float>(NoteNumber("C7"))), 0.7f), chordAt, 0.14f);
    // Sparkles: a few quiet high bells after the chord.
    constexpr const char* SPARKLES[] = {"G7", "E7", "A7", "C8"};
    for (int i = 0; i < 4; ++i)
        MixInto(out, BellNote(MidiToHz(static_cast<float>(NoteNumber(SPARKLES[i]))), 0.6f, 0.7f),
                SecondsToFrames(0.68 + 0.11 * i), 0.06f);
    ApplyRoom(out, 1, Room{.size = 0.8f, .feedback = 0.6f, .dampingHz = 6000.0f, .wet = 0.2f});
    // The chord's bells last 1.65 s from 0.5 s, longer than the 1.5 s buffer can hold, so the fade
    // keeps the end from sounding cut off. It comes after the room so that the echoes fade too.
    ApplyFadeOut(out, 1, 0.45f);
    return FinishClip("WinJingle", std::move(out), 1, FULL_PEAK_DB);
}

AudioClip SynthLoseJingle() {
    std::vector<float> out = Silence(1.5f);
    struct Step {
        const char* note;
        float start, seconds, slideSemitones;
    };
    // Three falling notes, the last sliding a little further down, like a kind "aww".
    constexpr Step STEPS[] = {{"G4", 0.0f, 0.34f, 0.0f}, {"E4", 0.36f, 0.34f, 0.0f}, {"C4", 0.72f, 0.78f, -1.5f}};
    for (const Step& step : STEPS) {
        const float hz = MidiToHz(static_cast<float>(NoteNumber(step.note)));
        std::vector<float> voice = Silence(step.seconds);
        // A slide of 0 gives a ratio of 1, so the first two notes only waver with the vibrato. For
        // the last, exp2(-1.5 / 12) is about 0.917, which takes C4 from about 262 Hz down to 240
        // Hz.
        const PitchGlide pitch{.fromHz = hz,
                               .toHz = hz * std::exp2(step.slideSemitones / 12.0f),
                               .glideSeconds = step.seconds,
                               .vibratoHz = 5.0f,
                               .vibratoSemitones = 0.15f};
        AddTone(voice, Waveform::Triangle, pitch, 0.8f);
        AddTone(voice, Waveform::SoftSaw, pitch, 0.25f);
        // Twice: a gentle 12 dB per octave, so no buzz is left over the "aww".
        LowPass(voice, 1, 1400.0f);
        LowPass(voice, 1, 1800.0f);
        const Adsr envelope{.attack = 0.035f, .decay = 0.12f, .sustain = 0.8f, .release = 0.14f};
        envelope.Apply(voice, step.seconds - envelope.release);
        // The steps do not overlap: they end at 0.34, 0.70 and 1.50 s, the last exactly at the end
        // of the buffer. Lengthening one means moving the next or growing `out`.
        MixInto(out, voice, SecondsToFrames(step.start), 1.0f);
    }
    ApplyRoom(out, 1, Room{.size = 0.9f, .feedback = 0.55f, .dampingHz = 3000.0f, .wet = 0.15f});
    return FinishClip("LoseJingle", std::move(out), 1, SOFT_PEAK_DB);
}

// One swell drives both pitch and loudness, so the noise is brightest when loudest and starts from
// silence. A quarter of the way in, swell squared is 0.5: the band sits at 1500 Hz and the gain is
// one half.
AudioClip SynthWhoosh() {
    constexpr float SECONDS = 0.45f;
    std::vector<float> out = Silence(SECONDS);
    Noise noise(77);
    // The 500 Hz here is replaced before any sample is processed, because the loop retunes at i =
    // 0.
    StateVariableFilter band(500.0f, 1.1f);
    const int frames = static_cast<int>(out.size());
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / frames;
        const float swell = SineOfCycles(0.5 * t);                          // 0 → 1 → 0
        if (i % 32 == 0) band.Set(400.0f + 2200.0f * swell * swell, 1.1f);  // retuning every sample is wasted work
        out[static_cast<size_t>(i)] = band.Process(noise.Next()).band * swell * swell;
    }
    return FinishClip("Whoosh", std::move(out), 1, -8.0f);
}

AudioClip SynthPadlock() {
    // A small padlock shaken on its hasp: two quick metal clinks over a dull knock.
    std::vector<float> out = Silence(0.32f);
    const std::array<Partial, 4> metal = {
        {{1.0f, 1.0f, 0.07f}, {2.76f, 0.6f, 0.05f}, {5.4f, 0.4f, 0.03f}, {8.9f, 0.2f, 0.02f}}};
    for (int i = 0; i < 2; ++i) {
        std::vector<float> clink = Silence(0.1f);
        // The second clink is struck lower than the first, and its noise tick has another seed, so
        // the two do not sound like one sample repeated.
        AddStruck(clink, i == 0 ? 1850.0f : 1640.0f, metal, 0.8f, 0.0005f);
        std::vector<float> tick = Silence(0.006f);
        AddNoise(tick, 0.5f, 31 + i);
        HighPass(tick, 1, 2500.0f);
        ApplyExpEnvelope(tick, 0.0003f, 0.005f);
        MixInto(clink, tick, 0);
        // The clinks start at 0.015 and 0.125 s; the second ends at 0.225 s, well inside the 0.32
        // s buffer.
        MixInto(out, clink, SecondsToFrames(0.015 + 0.11 * i));
    }
    MixInto(out, WoodBlock(420.0f), SecondsToFrames(0.015), 0.5f);
    ApplyFadeOut(out, 1, 0.05f);
    return FinishClip("Padlock", std::move(out), 1, SOFT_PEAK_DB);
}

AudioClip SynthUnlock() {
    // A quick rising twinkle of bells: something new has opened.
    std::vector<float> out = Silence(1.0f);
    constexpr const char* RUN[] = {"G5", "C6", "E6", "G6", "C7"};
    for (int i = 0; i < 5; ++i) {
        const float hz = MidiToHz(static_cast<float>(NoteNumber(RUN[i])));
        // The last bell starts at 0.24 s and its buffer is 0.75 s long, so it ends at 0.99 s, just
        // within `out`. A later start or longer ring needs a longer buffer.
        MixInto(out, BellNote(hz, 0.7f + 0.06f * i, 0.7f), SecondsToFrames(0.06 * i), 0.3f);
    }
    ApplyRoom(out, 1, Room{.size = 0.7f, .feedback = 0.5f, .dampingHz = 7000.0f, .wet = 0.18f});
    ApplyFadeOut(out, 1, 0.3f);
    return FinishClip("Unlock", std::move(out), 1, SOFT_PEAK_DB);
}

std::span<const SoundRecipe> SharedSounds() {
    // Static because the returned span only points at the array, which must outlive the call.
    static constexpr SoundRecipe RECIPES[] = {
        {"Click", SynthClick},         {"WinJingle", SynthWinJingle}, {"LoseJingle", SynthLoseJingle},
        {"Whoosh", SynthWhoosh},       {"Padlock", SynthPadlock},     {"Unlock", SynthUnlock},
        {"MainTheme", SynthMainTheme}, {"Lullaby", SynthLullaby},
    };
    return RECIPES;
}

}  // namespace game
