/*
 * Synthesises the hop and wake clips and lists them as named recipes. Both start from a silent
 * buffer and end in FinishClip; the hop is shaped by an envelope, the wake by the timing of its
 * two chirps.
 */
#include "minigames/turtletap/turtle_tap_sounds.h"

#include "audio/instruments.h"
#include "platform/audio/synth.h"

namespace game {

using engine::AudioClip;
using namespace engine;

AudioClip SynthTurtleHop() {
    constexpr float SECONDS = 0.32f;
    std::vector<float> out = Silence(SECONDS);
    // A springy boing: a sine sweeping up with a fast wobble.
    AddTone(out, Waveform::Sine,
            PitchGlide{
                .fromHz = 220.0f, .toHz = 520.0f, .glideSeconds = 0.22f, .vibratoHz = 18.0f, .vibratoSemitones = 1.2f},
            0.9f);
    // The same glide an octave higher, faint and without vibrato, to brighten the sine.
    AddTone(out, Waveform::Triangle, PitchGlide{.fromHz = 440.0f, .toHz = 1040.0f, .glideSeconds = 0.22f}, 0.12f);
    const Adsr envelope{.attack = 0.01f, .decay = 0.08f, .sustain = 0.55f, .release = 0.12f};
    envelope.Apply(out, SECONDS - envelope.release);
    return FinishClip("TurtleHop", std::move(out), 1, SOFT_PEAK_DB);
}

AudioClip SynthTurtleWake() {
    std::vector<float> out = Silence(0.4f);
    AddChirp(out, 0.0f, 0.12f, PitchGlide{.fromHz = 1100.0f, .toHz = 1500.0f, .glideSeconds = 0.06f}, 0.7f);
    // Starts 0.03 s after the first chirp ends, so the two are heard apart, and begins higher.
    AddChirp(out, 0.15f, 0.16f, PitchGlide{.fromHz = 1300.0f, .toHz = 1800.0f, .glideSeconds = 0.07f}, 0.7f);
    return FinishClip("TurtleWake", std::move(out), 1, SOFT_PEAK_DB);
}

std::span<const SoundRecipe> TurtleTapSounds() {
    // Static, because the returned span only points at this table.
    static constexpr SoundRecipe RECIPES[] = {{"TurtleHop", SynthTurtleHop}, {"TurtleWake", SynthTurtleWake}};
    return RECIPES;
}

}  // namespace game
