/*
 * Synthesises the clips for a jump, an upright landing and a crooked one. Each function mixes
 * tones or notes into a silent buffer, shapes how it ends and passes it to FinishClip.
 * TurtleFlipperSounds lists them under the names by which the template fetches them.
 */
#include "minigames/turtleflipper/turtle_flipper_sounds.h"

#include "audio/instruments.h"
#include "platform/audio/synth.h"

namespace game {

using engine::AudioClip;
using namespace engine;

AudioClip SynthFlipperJump() {
    constexpr float SECONDS = 0.25f;
    std::vector<float> out = Silence(SECONDS);
    AddTone(out, Waveform::Sine, PitchGlide{.fromHz = 300.0f, .toHz = 900.0f, .glideSeconds = 0.18f}, 0.9f);
    const Adsr envelope{.attack = 0.01f, .decay = 0.06f, .sustain = 0.5f, .release = 0.1f};
    // The release begins at 0.25 - 0.1 = 0.15 s, so the fade ends with the buffer instead of being
    // cut off.
    envelope.Apply(out, SECONDS - envelope.release);
    return FinishClip("FlipperJump", std::move(out), 1, SOFT_PEAK_DB);
}

AudioClip SynthFlipperStand() {
    std::vector<float> out = Silence(0.7f);
    MixInto(out, MarimbaNote(MidiToHz(static_cast<float>(NoteNumber("G5"))), 0.9f), 0, 0.5f);
    MixInto(out, MarimbaNote(MidiToHz(static_cast<float>(NoteNumber("C6"))), 1.0f), SecondsToFrames(0.1), 0.5f);
    // The bell enters together with the C6, an octave higher and much quieter (0.12 against 0.5),
    // so it only adds sparkle.
    MixInto(out, BellNote(MidiToHz(static_cast<float>(NoteNumber("C7"))), 0.6f, 0.5f), SecondsToFrames(0.1), 0.12f);
    ApplyFadeOut(out, 1, 0.2f);
    return FinishClip("FlipperStand", std::move(out), 1, FULL_PEAK_DB);
}

AudioClip SynthFlipperWobble() {
    constexpr float SECONDS = 0.45f;
    std::vector<float> out = Silence(SECONDS);
    AddTone(
        out, Waveform::Triangle,
        PitchGlide{.fromHz = 420.0f, .toHz = 260.0f, .glideSeconds = 0.4f, .vibratoHz = 9.0f, .vibratoSemitones = 1.5f},
        0.8f);
    // Softens the triangle wave's upper harmonics.
    LowPass(out, 1, 1600.0f);
    const Adsr envelope{.attack = 0.02f, .decay = 0.1f, .sustain = 0.6f, .release = 0.15f};
    envelope.Apply(out, SECONDS - envelope.release);
    return FinishClip("FlipperWobble", std::move(out), 1, SOFT_PEAK_DB);
}

std::span<const SoundRecipe> TurtleFlipperSounds() {
    static constexpr SoundRecipe RECIPES[] = {
        {"FlipperJump", SynthFlipperJump}, {"FlipperStand", SynthFlipperStand}, {"FlipperWobble", SynthFlipperWobble}};
    // The table is static, so the span stays valid after the return.
    return RECIPES;
}

}  // namespace game
