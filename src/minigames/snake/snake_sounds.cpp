/*
 * Synthesises the snake's two clips. Each function starts from silence of the clip's full length,
 * mixes its layers into that buffer and passes it to FinishClip with a name and a peak level.
 */
#include "minigames/snake/snake_sounds.h"

#include "audio/instruments.h"
#include "platform/audio/synth.h"

namespace game {

using engine::AudioClip;
using namespace engine;

AudioClip SynthSnakeGrab() {
    std::vector<float> out = Silence(0.18f);
    AddTone(out, Waveform::Sine, PitchGlide{.fromHz = 420.0f, .toHz = 760.0f, .glideSeconds = 0.12f}, 0.9f);
    // A faint overtone: both ends of the glide are twice the sine's, so it stays an octave above
    // throughout.
    AddTone(out, Waveform::Triangle, PitchGlide{.fromHz = 840.0f, .toHz = 1520.0f, .glideSeconds = 0.12f}, 0.15f);
    const Adsr envelope{.attack = 0.008f, .decay = 0.05f, .sustain = 0.6f, .release = 0.08f};
    // Passes 0.18 - 0.08 = 0.10 s, which leaves room for the whole release before the buffer ends.
    envelope.Apply(out, 0.18f - envelope.release);
    return FinishClip("SnakeGrab", std::move(out), 1, SOFT_PEAK_DB);
}

AudioClip SynthSnakeYum() {
    std::vector<float> out = Silence(0.75f);
    // Two soft crunches of an apple: short bursts of low filtered noise over a wooden knock.
    for (float at : {0.0f, 0.16f}) {
        AddCrackle(out, at, 900.0f, 0.05f, 0.8f, static_cast<unsigned>(at * 100) + 7);
        MixInto(out, WoodBlock(520.0f), SecondsToFrames(at), 0.35f);
    }
    // Then a pleased little rising chirp.
    AddChirp(out, 0.36f, 0.28f, PitchGlide{.fromHz = 880.0f, .toHz = 1320.0f, .glideSeconds = 0.14f}, 0.6f);
    return FinishClip("SnakeYum", std::move(out), 1, FULL_PEAK_DB);
}

std::span<const SoundRecipe> SnakeSounds() {
    // Static storage keeps the array alive after the return, since the span only points at it.
    static constexpr SoundRecipe RECIPES[] = {{"SnakeGrab", SynthSnakeGrab}, {"SnakeYum", SynthSnakeYum}};
    return RECIPES;
}

}  // namespace game
