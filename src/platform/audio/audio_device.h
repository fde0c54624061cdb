#pragma once
// The sound output: owns the Mixer and the one device that drains it.
//
// Windowed, that is the SDL audio device (48 kHz stereo float); SDL calls the mixer from its own
// audio thread, so every call below takes the device lock. Headless, or when no device can be
// opened, it is a null device: the voices move on as the application advances the clock by each
// frame's time (without making samples), so they end at the same game times as they would aloud.
#include "platform/audio/mixer.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Log;

class AudioOutput {
public:
    /// Opens the SDL audio device, unless headless (which never touches the audio subsystem). When
    /// no device opens, logs one warning and runs on the null device instead.
    AudioOutput(Log& log, bool headless);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// True when a real device plays the mix; false on the null device.
    bool HasDevice() const { return device != 0; }
    /// Stops the device's sound (the voices keep their places) or lets it play on. In the browser the
    /// page's audio context is suspended too, so a hidden page costs no sound work. The null
    /// device has nothing to stop: a paused application simply stops advancing it.
    void SetPaused(bool paused);
    /// Called once per frame with the frame time. The null device mixes that much time; a real
    /// device runs on its own clock, so there it does nothing.
    void Advance(double seconds);

    /// Holds the device lock for several mixer calls at once; keep it only for the duration of a call.
    class Lock {
    public:
        explicit Lock(AudioOutput& output);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        /// The locked mixer; do not keep the reference past the lock.
        Mixer& operator*() const { return output.mixer; }
        Mixer* operator->() const { return &output.mixer; }

    private:
        AudioOutput& output;
    };

    // Each of these takes the device lock for the one call; see Mixer for what they do.
    /// Mixer::Play under the lock.
    VoiceHandle Play(const AudioClip* clip, MixerGroup group, float volume = 1.0f, float pitch = 1.0f,
                     bool loop = false);
    /// Mixer::Stop under the lock.
    void Stop(VoiceHandle voice);
    /// Mixer::StopClip under the lock; call before freeing a clip that may be playing.
    void StopClip(const AudioClip* clip);
    /// Mixer::StopAll under the lock.
    void StopAll();
    /// Mixer::IsPlaying under the lock.
    bool IsPlaying(VoiceHandle voice);
    /// Mixer::SetVolume under the lock.
    bool SetVolume(VoiceHandle voice, float volume);
    /// Mixer::SetPitch under the lock.
    bool SetPitch(VoiceHandle voice, float pitch);
    /// Mixer::SetLoop under the lock.
    bool SetLoop(VoiceHandle voice, bool loop);
    /// Mixer::Position under the lock.
    double Position(VoiceHandle voice);
    /// Mixer::SetFloat under the lock ("MasterVolume", "MusicVolume", "SoundsVolume", in dB).
    bool SetFloat(std::string_view name, float dB);
    /// Mixer::GetFloat under the lock.
    bool GetFloat(std::string_view name, float& out);

    /// Frames the null device mixes at most per step of Advance.
    static constexpr int NULL_DEVICE_CHUNK = 1024;
    /// Device buffer size asked of SDL: about 11 ms, so a click follows the finger.
    static constexpr int DEVICE_FRAMES = 512;

private:
    static void MixFromDevice(void* self, std::uint8_t* stream, int bytes);
    void LockDevice();
    void UnlockDevice();

    Log& log;
    Mixer mixer;
    std::uint32_t device = 0;
    bool ownsAudioSubsystem = false;
    double owedFrames = 0;
};

}  // namespace engine
