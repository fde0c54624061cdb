/*
 * Synthesises the two pick sounds, a rising chime and a falling tone, and lists them under the
 * names the panda template asks for.
 */
#include "minigames/panda/panda_sounds.h"

#include "audio/instruments.h"
#include "platform/audio/synth.h"

namespace game {

using engine::AudioClip;
using namespace engine;

AudioClip SynthPandaRight() {
    std::vector<float> out = Silence(0.8f);
    const float first = MidiToHz(static_cast<float>(NoteNumber("E6")));
    const float second = MidiToHz(static_cast<float>(NoteNumber("A6")));
    MixInto(out, MarimbaNote(first, 0.9f), 0, 0.5f);
    MixInto(out, BellNote(first, 0.7f), 0, 0.3f);
    const int secondAt = SecondsToFrames(0.12);
    MixInto(out, MarimbaNote(second, 1.0f), secondAt, 0.5f);
    MixInto(out, BellNote(second, 0.8f), secondAt, 0.35f);
    // The room goes on before the fade, so its echoes fade too instead of being cut off where the
    // 0.8 s buffer ends.
    ApplyRoom(out, 1, Room{.size = 0.7f, .feedback = 0.55f, .dampingHz = 7000.0f, .wet = 0.15f});
    ApplyFadeOut(out, 1, 0.25f);
    return FinishClip("PandaRight", std::move(out), 1, FULL_PEAK_DB);
}

AudioClip SynthPandaWrong() {
    std::vector<float> out = Silence(0.36f);
    const PitchGlide pitch{.fromHz = 250.0f, .toHz = 196.0f, .glideSeconds = 0.26f};
    AddTone(out, Waveform::Sine, pitch, 0.85f);
    AddTone(out, Waveform::Triangle, pitch, 0.25f);
    LowPass(out, 1, 1200.0f);
    const Adsr envelope{.attack = 0.018f, .decay = 0.1f, .sustain = 0.7f, .release = 0.13f};
    // Release starts at 0.23 s and reaches silence at 0.36 s, the buffer's end; the pitch glide
    // finishes inside it, at 0.26 s.
    envelope.Apply(out, 0.36f - envelope.release);
    return FinishClip("PandaWrong", std::move(out), 1, SOFT_PEAK_DB);
}

std::span<const SoundRecipe> PandaSounds() {
    // Static storage keeps the array alive after the return, since the span does not own its
    // elements.
    static constexpr SoundRecipe RECIPES[] = {{"PandaRight", SynthPandaRight}, {"PandaWrong", SynthPandaWrong}};
    return RECIPES;
}

}  // namespace game
