/*
 * Synthesises the owl's push sound from filtered noise and lists it as a recipe under the same
 * name the owl's template uses to fetch its clip.
 */
#include "minigames/owl/owl_sounds.h"

#include "audio/instruments.h"
#include "platform/audio/synth.h"

namespace game {

using engine::AudioClip;
using namespace engine;

AudioClip SynthOwlPush() {
    std::vector<float> out = Silence(0.3f);
    // Each flap: a short swell of low band-passed noise, the second a little softer.
    unsigned seed = 31;
    for (const auto& [at, level] : {std::pair{0.0f, 1.0f}, std::pair{0.12f, 0.7f}}) {
        std::vector<float> flap = Silence(0.11f);
        Noise noise(seed += 7);
        StateVariableFilter band(700.0f, 1.3f);
        for (float& s : flap) s = band.Process(noise.Next()).band;
        const Adsr envelope{.attack = 0.03f, .decay = 0.04f, .sustain = 0.3f, .release = 0.03f};
        // Release starts at 0.08 s, just after attack and decay end at 0.07 s, so each flap has
        // faded out by the end of its 0.11 s buffer.
        envelope.Apply(flap, 0.11f - envelope.release);
        MixInto(out, flap, SecondsToFrames(at), level);
    }
    LowPass(out, 1, 2200.0f);
    return FinishClip("OwlPush", std::move(out), 1, SOFT_PEAK_DB);
}

std::span<const SoundRecipe> OwlSounds() {
    static constexpr SoundRecipe RECIPES[] = {{"OwlPush", SynthOwlPush}};
    return RECIPES;
}

}  // namespace game
