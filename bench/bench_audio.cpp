// Audio costs: the mixer's share of the audio thread, and the sound set's share of a scene load.
#include "audio/shared_sounds.h"
#include "minigames/minigame_catalog.h"
#include "platform/audio/mixer.h"
#include "platform/audio/synth.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One second at 48 kHz of 16 voices (mono and stereo, several pitches, all looping so none drops
// out), in the device's 512-frame blocks.
void BM_MixOneSecondOf16Voices(benchmark::State& state) {
    engine::AudioClip mono, stereo;
    mono.samples.assign(48000, 0.0f);
    stereo.channels = 2;
    stereo.samples.assign(2 * 48000, 0.0f);
    engine::AddTone(mono.samples, engine::Waveform::Sine, engine::PitchGlide::Steady(440.0f), 0.1f);
    engine::AddTone(stereo.samples, engine::Waveform::Triangle, engine::PitchGlide::Steady(220.0f), 0.1f);
    engine::Mixer mixer;
    mixer.SetFloat("MusicVolume", -6.0f);
    for (int i = 0; i < 16; ++i)
        mixer.Play(i % 4 == 0 ? &stereo : &mono, i % 2 ? engine::MixerGroup::Sound : engine::MixerGroup::Music, 0.5f,
                   i % 3 == 0 ? 1.0f : 0.75f + 0.1f * static_cast<float>(i % 5), true);
    constexpr int BLOCK = 512;
    std::vector<float> out(2 * BLOCK);
    for (auto _ : state) {
        for (int done = 0; done < 48000; done += BLOCK) mixer.Mix(out.data(), BLOCK);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voices"] = mixer.PlayingCount();
}
BENCHMARK(BM_MixOneSecondOf16Voices)->Unit(benchmark::kMillisecond);

void BM_SynthesizeSoundBank(benchmark::State& state) {
    for (auto _ : state) {
        for (const engine::SoundRecipe& recipe : game::GameSounds()) {
            engine::AudioClip clip = recipe.synthesize();
            benchmark::DoNotOptimize(clip);
        }
    }
}
BENCHMARK(BM_SynthesizeSoundBank)->Unit(benchmark::kMillisecond);

void BM_SynthesizeMainTheme(benchmark::State& state) {
    for (auto _ : state) {
        auto theme = game::SynthMainTheme();
        benchmark::DoNotOptimize(theme.samples.data());
    }
}
BENCHMARK(BM_SynthesizeMainTheme)->Unit(benchmark::kMillisecond);

}  // namespace
