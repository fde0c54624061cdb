/*
 * Synthesises the egg's two sounds as buffers of samples. Each function starts from a stretch of
 * silence, mixes crackles, a wood block and, for the hatch, two chirps into it, then hands the
 * buffer to FinishClip under the clip's name. EggHatchSounds pairs those names with the functions,
 * so that the catalog row can pass them to the game's sound set.
 */
#include "minigames/egg/egg_hatch_sounds.h"

#include "audio/instruments.h"
#include "platform/audio/synth.h"

namespace game {

using engine::AudioClip;
using namespace engine;

AudioClip SynthEggCrack() {
    std::vector<float> out = Silence(0.16f);
    AddCrackle(out, 0.0f, 3200.0f, 0.018f, 1.0f, 3);
    AddCrackle(out, 0.028f, 2400.0f, 0.012f, 0.6f, 5);
    AddCrackle(out, 0.05f, 4100.0f, 0.02f, 0.8f, 9);
    // The shell's small hollow body under the snaps.
    std::vector<float> body = WoodBlock(700.0f);
    MixInto(out, body, 0, 0.25f);
    return FinishClip("EggCrack", std::move(out), 1, FULL_PEAK_DB);
}

AudioClip SynthEggHatch() {
    std::vector<float> out = Silence(0.8f);
    constexpr float SNAPS[][3] = {{0.0f, 3000.0f, 1.0f},
                                  {0.03f, 2300.0f, 0.7f},
                                  {0.07f, 3900.0f, 0.9f},
                                  {0.1f, 2700.0f, 0.8f},
                                  {0.14f, 3400.0f, 0.6f}};
    unsigned seed = 21;
    // The seed steps before it is passed, giving 27, 33, 39, 45 and 51, so no two snaps share one.
    for (const auto& snap : SNAPS) AddCrackle(out, snap[0], snap[1], 0.02f, snap[2], seed += 6);
    MixInto(out, WoodBlock(620.0f), 0, 0.3f);
    // Hello, world: two rising cheeps, the second a little higher.
    AddChirp(out, 0.27f, 0.13f, PitchGlide{.fromHz = 1500.0f, .toHz = 2500.0f, .glideSeconds = 0.08f}, 0.55f);
    AddChirp(out, 0.47f, 0.16f, PitchGlide{.fromHz = 1700.0f, .toHz = 2900.0f, .glideSeconds = 0.09f}, 0.55f);
    ApplyRoom(out, 1, Room{.size = 0.6f, .feedback = 0.4f, .dampingHz = 6000.0f, .wet = 0.1f});
    return FinishClip("EggHatch", std::move(out), 1, FULL_PEAK_DB);
}

std::span<const SoundRecipe> EggHatchSounds() {
    // Static storage keeps the returned span valid after the call.
    static constexpr SoundRecipe RECIPES[] = {{"EggCrack", SynthEggCrack}, {"EggHatch", SynthEggHatch}};
    return RECIPES;
}

}  // namespace game
