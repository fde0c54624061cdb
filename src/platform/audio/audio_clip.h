#pragma once
// A decoded sound: interleaved float samples in -1..1, mono or stereo, normally at the game's rate
// of 48 kHz. Clips are plain values; whoever plays one (the mixer) only borrows it.
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Log;

struct AudioClip {
    /// The rate every loader converts to and the mixer runs at.
    static constexpr int GAME_SAMPLE_RATE = 48000;

    std::string name;
    int sampleRate = GAME_SAMPLE_RATE;
    int channels = 1;            // 1 (mono) or 2 (stereo, interleaved L R)
    std::vector<float> samples;  // frames * channels values

    /// Number of frames (one sample per channel each).
    int Frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    /// Length in seconds.
    float Length() const {
        return sampleRate > 0 ? static_cast<float>(Frames()) / static_cast<float>(sampleRate) : 0.0f;
    }
    /// True when there is nothing to play.
    bool Empty() const { return Frames() == 0; }

    /// Loads a WAV file (any format SDL reads), converted to float at 48 kHz; more than two channels
    /// are mixed down to stereo. On failure logs an error naming the file and the reason.
    static std::optional<AudioClip> LoadWav(const std::string& path, Log& log);
    /// Loads an Ogg Vorbis file, converted like LoadWav. A build without Ogg support (see
    /// CanLoadOgg) logs an error naming the file instead.
    static std::optional<AudioClip> LoadOgg(const std::string& path, Log& log);
    /// Whether this build decodes Ogg Vorbis (libvorbisfile is optional).
    static bool CanLoadOgg();
    /// Writes the clip as a 16-bit PCM WAV file (for listening and for tools); logs and returns false
    /// on failure.
    bool SaveWav(const std::string& path, Log& log) const;
};

}  // namespace engine
