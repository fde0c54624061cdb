#pragma once
// The software mixer: a fixed pool of voices summed into 48 kHz stereo float, with three groups
// (Master, Music, Sound; Music and Sound feed Master) whose levels are exposed as float parameters
// in dB, as the settings screens and the audio service speak of them.
//
// Lifetime: the mixer only borrows clips. A clip must outlive every voice that plays it; stop its
// voices (StopClip) before destroying or changing it.
// Threads: the mixer itself is not locked. On a real device use it through AudioOutput, which
// holds the device lock around every call.
#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

struct AudioClip;

/// Where a voice's output goes. None is the direct output, untouched by every group level.
enum class MixerGroup : std::uint8_t { Master, Music, Sound, None };

/// Names a voice across frames; a handle whose voice has ended or been reused reads as stopped.
struct VoiceHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a voice
    constexpr bool operator==(const VoiceHandle&) const = default;
    /// False for the default handle (what Play returns when it could not start a voice).
    constexpr bool IsSet() const { return generation != 0; }
};

/// Level at and below which a group is exactly silent.
inline constexpr float SILENCE_DB = -80.0f;

/// Linear gain of a level: 10^(dB/20), and exactly 0 at SILENCE_DB and below.
float DecibelsToGain(float dB);
/// Level of a linear volume: SILENCE_DB for 1e-4 and below, else 20·log10(volume).
float VolumeToDecibels(float volume);

class Mixer {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int MAX_VOICES = 64;
    /// Volume changes and stops glide over this many frames (5 ms) so they never click.
    static constexpr int RAMP_FRAMES = 240;
    static constexpr float MIN_PITCH = 1.0f / 64.0f;
    static constexpr float MAX_PITCH = 16.0f;

    /// All three groups at 0 dB, no voices.
    Mixer();

    /// Sets "MasterVolume", "MusicVolume" or "SoundsVolume" in dB; false for any other name.
    bool SetFloat(std::string_view name, float dB);
    /// Reads one of the three levels in dB into out; false (out untouched) for any other name.
    bool GetFloat(std::string_view name, float& out) const;
    /// Level of a group in dB (0 for None, which has no level).
    float GroupLevel(MixerGroup group) const;
    /// Sets a group's level in dB; ignored for None.
    void SetGroupLevel(MixerGroup group, float dB);

    /// Starts a clip from its beginning. volume is linear, pitch a speed factor (2 = an octave up,
    /// twice as fast; clamped to MIN_PITCH..MAX_PITCH). When every voice is busy the oldest
    /// non-looping one is taken over; returns an unset handle for a null or empty clip, or when all
    /// voices loop.
    VoiceHandle Play(const AudioClip* clip, MixerGroup group, float volume = 1.0f, float pitch = 1.0f,
                     bool loop = false);
    /// Stops a voice (with a 5 ms fade); a stale handle is ignored.
    void Stop(VoiceHandle voice);
    /// Stops every voice playing the clip, so its owner can free it.
    void StopClip(const AudioClip* clip);
    /// Stops every voice.
    void StopAll();
    /// True while the voice plays (it has not reached its end and was not stopped).
    bool IsPlaying(VoiceHandle voice) const;
    /// Sets the voice's linear volume; false for a stale handle.
    bool SetVolume(VoiceHandle voice, float volume);
    /// Sets the voice's pitch factor; false for a stale handle.
    bool SetPitch(VoiceHandle voice, float pitch);
    /// Turns looping on or off; false for a stale handle.
    bool SetLoop(VoiceHandle voice, bool loop);
    /// Playback position within the clip in seconds; 0 for a stale handle.
    double Position(VoiceHandle voice) const;
    /// Moves the playback position (clamped to the clip); false for a stale handle.
    bool SetPosition(VoiceHandle voice, double seconds);
    /// Number of voices playing (not counting ones fading out after Stop).
    int PlayingCount() const;

    /// Writes `frames` frames of interleaved stereo: the sum of all voices, clamped to -1..1.
    /// Voices that reach their end (not looping) free themselves. Never allocates.
    /// Moves every voice on by `frames` as if they had been mixed, without computing samples: the
    /// null device keeps voices ending at the right game times at no cost.
    void Skip(int frames);
    void Mix(float* stereoInterleaved, int frames);

private:
    enum class VoiceState : std::uint8_t { Free, Playing, Releasing };

    struct Voice {
        const AudioClip* clip = nullptr;
        double position = 0;  // in clip frames
        float volume = 1;
        float pitch = 1;
        float gain = 0;  // gain applied now, gliding towards the target
        float gainStep = 0;
        float lastTarget = 0;
        int rampLeft = 0;
        std::uint64_t startOrder = 0;
        std::uint32_t generation = 1;
        MixerGroup group = MixerGroup::Master;
        VoiceState state = VoiceState::Free;
        bool loop = false;
    };

    Voice* Find(VoiceHandle voice);
    const Voice* Find(VoiceHandle voice) const;
    float TargetGain(const Voice& voice) const;
    void Free(Voice& voice);
    void MixVoice(Voice& voice, float* out, int frames);
    void SkipVoice(Voice& voice, int frames);

    std::array<Voice, MAX_VOICES> voices;
    std::array<float, 3> levelDb{};  // Master, Music, Sound
    std::array<float, 3> gains{};
    std::uint64_t nextStartOrder = 1;
};

}  // namespace engine
