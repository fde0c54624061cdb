/*
 * Synthesizes the pop from a short sine glide, 380 to 1200 Hz, with a quiet E7 bell entering 0.05
 * s later, and lists it as a recipe under its clip name.
 */
#include "minigames/croco/croco_sounds.h"

#include "audio/instruments.h"
#include "platform/audio/synth.h"

namespace game {

using engine::AudioClip;
using namespace engine;

AudioClip SynthCrocoPop() {
    constexpr float SECONDS = 0.4f;
    std::vector<float> out = Silence(SECONDS);
    std::vector<float> pop = Silence(0.09f);
    AddTone(pop, Waveform::Sine, PitchGlide{.fromHz = 380.0f, .toHz = 1200.0f, .glideSeconds = 0.06f}, 1.0f);
    ApplyExpEnvelope(pop, 0.002f, 0.06f);
    MixInto(out, pop, 0, 0.9f);
    MixInto(out, BellNote(MidiToHz(static_cast<float>(NoteNumber("E7"))), 0.6f, 0.3f), SecondsToFrames(0.05), 0.12f);
    return FinishClip("CrocoPop", std::move(out), 1, SOFT_PEAK_DB);
}

std::span<const SoundRecipe> CrocoSounds() {
    // Static, because the returned span only points at the table.
    static constexpr SoundRecipe RECIPES[] = {{"CrocoPop", SynthCrocoPop}};
    return RECIPES;
}

}  // namespace game
