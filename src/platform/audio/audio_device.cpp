#include "platform/audio/audio_device.h"

#include "platform/core/log.h"

#include <SDL.h>

#include <cmath>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// clang-format off
// SDL plays through the page's audio context; suspended, it stops asking for samples at all.
EM_JS(void, zr_page_suspend_audio, (int suspend), {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    const done = suspend ? context.suspend() : context.resume();
    if (done && done.catch) done.catch(() => {});  // a page never tapped may not resume yet
});
// clang-format on
#endif

namespace engine {

AudioOutput::AudioOutput(Log& log_, bool headless) : log(log_) {
    // Leaves device at 0, which the rest of the class reads as the null device.
    if (headless) return;
    std::string problem;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
    } else {
        ownsAudioSubsystem = true;
        SDL_AudioSpec want{};
        want.freq = Mixer::SAMPLE_RATE;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = DEVICE_FRAMES;
        want.callback = &AudioOutput::MixFromDevice;
        want.userdata = this;
        SDL_AudioSpec got{};
        // No allowed changes: SDL converts if the hardware differs, so the mixer always sees 48 kHz stereo float.
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
        if (device == 0) problem = SDL_GetError();
    }
    // Both kinds of failure end here. A subsystem that was started is released at once, and the
    // flag is cleared so that the destructor does not quit it again.
    if (device == 0) {
        if (ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudioSubsystem = false;
        log.Warning("No audio device (" + (problem.empty() ? std::string("unknown reason") : problem) +
                    "); sound is mixed silently");
        return;
    }
    // SDL opens a device paused; the callback starts running with this call.
    SDL_PauseAudioDevice(device, 0);
}

AudioOutput::~AudioOutput() {
    // Closing comes first because the callback uses the mixer, which is destroyed after this body.
    if (device != 0) SDL_CloseAudioDevice(device);
    if (ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::MixFromDevice(void* self, std::uint8_t* stream, int bytes) {
    // SDL holds the device lock while it calls this, so main-thread calls never overlap a mix.
    auto* output = static_cast<AudioOutput*>(self);
    // A stereo frame is two floats, or 8 bytes, so 4096 bytes are 512 frames.
    output->mixer.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void AudioOutput::SetPaused(bool paused) {
    if (device == 0) return;
    SDL_PauseAudioDevice(device, paused ? 1 : 0);
#ifdef __EMSCRIPTEN__
    zr_page_suspend_audio(paused ? 1 : 0);
#endif
}

void AudioOutput::Advance(double seconds) {
    // Written as a negation so that NaN is turned away too; it would otherwise stick in
    // owedFrames.
    if (device != 0 || !(seconds > 0)) return;
    // Fractions of a frame carry over: at 144 calls per second each adds 333.33 frames, so the
    // voices move 333, 333, then 334.
    owedFrames += seconds * Mixer::SAMPLE_RATE;
    // Frame times such as 1/60 s are whole frames up to rounding; do not lose one to it.
    auto whole = static_cast<long long>(std::floor(owedFrames + 1e-6));
    owedFrames -= static_cast<double>(whole);
    // A long frame is split up: 0.05 s is 2400 frames, taken as 1024, 1024 and 352.
    while (whole > 0) {
        const int chunk = whole < NULL_DEVICE_CHUNK ? static_cast<int>(whole) : NULL_DEVICE_CHUNK;
        mixer.Skip(chunk);  // nobody listens: advance the voices without making samples
        whole -= chunk;
    }
}

void AudioOutput::LockDevice() {
    if (device != 0) SDL_LockAudioDevice(device);
}

void AudioOutput::UnlockDevice() {
    if (device != 0) SDL_UnlockAudioDevice(device);
}

// Bound to scope, so the wrappers below unlock only after the mixer call has produced its result.
AudioOutput::Lock::Lock(AudioOutput& output_) : output(output_) { output.LockDevice(); }
AudioOutput::Lock::~Lock() { output.UnlockDevice(); }

VoiceHandle AudioOutput::Play(const AudioClip* clip, MixerGroup group, float volume, float pitch, bool loop) {
    Lock lock(*this);
    return mixer.Play(clip, group, volume, pitch, loop);
}
void AudioOutput::Stop(VoiceHandle voice) {
    Lock lock(*this);
    mixer.Stop(voice);
}
void AudioOutput::StopClip(const AudioClip* clip) {
    Lock lock(*this);
    mixer.StopClip(clip);
}
void AudioOutput::StopAll() {
    Lock lock(*this);
    mixer.StopAll();
}
bool AudioOutput::IsPlaying(VoiceHandle voice) {
    Lock lock(*this);
    return mixer.IsPlaying(voice);
}
bool AudioOutput::SetVolume(VoiceHandle voice, float volume) {
    Lock lock(*this);
    return mixer.SetVolume(voice, volume);
}
bool AudioOutput::SetPitch(VoiceHandle voice, float pitch) {
    Lock lock(*this);
    return mixer.SetPitch(voice, pitch);
}
bool AudioOutput::SetLoop(VoiceHandle voice, bool loop) {
    Lock lock(*this);
    return mixer.SetLoop(voice, loop);
}
double AudioOutput::Position(VoiceHandle voice) {
    Lock lock(*this);
    return mixer.Position(voice);
}
bool AudioOutput::SetFloat(std::string_view name, float dB) {
    Lock lock(*this);
    return mixer.SetFloat(name, dB);
}
bool AudioOutput::GetFloat(std::string_view name, float& out) {
    Lock lock(*this);
    return mixer.GetFloat(name, out);
}

}  // namespace engine
