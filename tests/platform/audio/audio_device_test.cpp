/*
 * Checks who moves the sound forward in AudioOutput. Without a device, whether headless or because
 * opening one failed, Advance moves the mix by the frame time it is given. With a device, the
 * device's own thread does so and Advance must not. The fixture captures the log to count warnings
 * and errors, and the SDL driver is chosen through an environment variable, which has to be set
 * before the output is built.
 */
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace engine {
namespace {

// The value is constant, as these tests look at how long a clip lasts and not at how it sounds.
AudioClip Tone(float seconds) {
    AudioClip clip;
    clip.name = "tone";
    clip.samples.assign(static_cast<size_t>(seconds * AudioClip::GAME_SAMPLE_RATE), 0.25f);
    return clip;
}

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriverOverride {
public:
    explicit AudioDriverOverride(const char* driver) {
        // The old value is copied into a string first, because setenv may make the pointer from
        // getenv invalid.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverOverride() {
        if (previous)
            setenv("SDL_AUDIODRIVER", previous->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    // Empty means that the variable was not set at all; the destructor then removes it, since an
    // empty value is not the same as none.
    std::optional<std::string> previous;
};

struct AudioOutputFixture : ::testing::Test {
    Log log;
    void SetUp() override {
        log.SetEchoToStderr(false);
        log.SetCapture(true);
    }
    int Count(LogLevel level) const {
        int n = 0;
        for (const Log::Entry& e : log.Captured()) n += e.level == level ? 1 : 0;
        return n;
    }
};

TEST_F(AudioOutputFixture, HeadlessNeverTouchesTheAudioSubsystem) {
    AudioOutput output(log, true);
    EXPECT_FALSE(output.HasDevice());
    // SDL keeps this state for the whole process, so an output left open by an earlier test would
    // show here as well.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(log.Captured().empty());
}

// The frame counts are 0.5 s divided by the frame length, rounded up: at 0.3 s, one frame reaches
// 0.3 and the second passes the end.
TEST_F(AudioOutputFixture, NullDeviceEndsVoicesAtTheirGameTime) {
    struct Case {
        double frameSeconds;
        int framesToEnd;  // frames of that length a 0.5 s clip lasts
    };
    const Case cases[] = {{1.0 / 60.0, 30}, {1.0 / 30.0, 15}, {1.0 / 144.0, 72}, {0.1, 5}, {0.3, 2}};
    const AudioClip clip = Tone(0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameSeconds);
        AudioOutput output(log, true);
        const VoiceHandle voice = output.Play(&clip, MixerGroup::Sound);
        // Runs one frame fewer than needed, so that the checks catch a voice that ends a frame
        // early as well as one that ends late.
        for (int frame = 1; frame < c.framesToEnd; ++frame) output.Advance(c.frameSeconds);
        EXPECT_TRUE(output.IsPlaying(voice));
        output.Advance(c.frameSeconds);
        EXPECT_FALSE(output.IsPlaying(voice));
    }
}

// At pitch 2 the clip moves two seconds for each second of game time: 0.125 s brings it to 0.25 s,
// and a further 0.375 s adds 0.75 and reaches the end at 1 s exactly.
TEST_F(AudioOutputFixture, NullDeviceFollowsPitchAndPosition) {
    const AudioClip clip = Tone(1.0f);
    AudioOutput output(log, true);
    const VoiceHandle voice = output.Play(&clip, MixerGroup::Music, 1.0f, 2.0f);
    output.Advance(0.125);
    EXPECT_NEAR(output.Position(voice), 0.25, 1e-6);
    output.Advance(0.0);
    output.Advance(-1.0);  // a clock never runs backwards
    EXPECT_NEAR(output.Position(voice), 0.25, 1e-6);
    output.Advance(0.375);
    EXPECT_FALSE(output.IsPlaying(voice));
}

TEST_F(AudioOutputFixture, NoDeviceFallsBackToTheNullDeviceWithOneWarning) {
    // Declared before the output, so the variable is set when the device is opened and restored
    // only after the output is gone.
    AudioDriverOverride driver("no_such_audio_driver");
    const AudioClip clip = Tone(0.5f);
    AudioOutput output(log, false);
    EXPECT_FALSE(output.HasDevice());
    EXPECT_EQ(Count(LogLevel::Warning), 1);
    EXPECT_EQ(Count(LogLevel::Error), 0);
    // After the failed opening, the audio subsystem must not stay initialised.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    // Timing is the same as headless: the frame time drives the mix.
    const VoiceHandle voice = output.Play(&clip, MixerGroup::Sound);
    for (int frame = 1; frame < 30; ++frame) output.Advance(1.0 / 60.0);
    EXPECT_TRUE(output.IsPlaying(voice));
    output.Advance(1.0 / 60.0);
    EXPECT_FALSE(output.IsPlaying(voice));
    // Playing and advancing must not repeat the warning from the start.
    EXPECT_EQ(Count(LogLevel::Warning), 1);
}

TEST_F(AudioOutputFixture, RealDeviceMixesOnItsOwnThread) {
    AudioDriverOverride driver("dummy");
    AudioOutput output(log, false);
    if (!output.HasDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    EXPECT_TRUE(log.Captured().empty());
    // Parameters set through the output must read back while the device's thread is running.
    EXPECT_TRUE(output.SetFloat("SoundsVolume", -6.0f));
    float level = 0;
    EXPECT_TRUE(output.GetFloat("SoundsVolume", level));
    EXPECT_EQ(level, -6.0f);

    const AudioClip clip = Tone(0.05f);
    const VoiceHandle voice = output.Play(&clip, MixerGroup::Sound);
    {
        // The mixer is shared with the device's thread, so it is read through the lock. The inner
        // scope releases it before the wait below, during which that thread has to mix.
        AudioOutput::Lock lock(output);
        EXPECT_EQ(lock->PlayingCount(), 1);
    }
    output.Advance(10.0);  // the device keeps its own clock: this must not end the voice
    // The device's thread, not Advance, plays the clip out; allow it plenty of wall time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (output.IsPlaying(voice) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The loop also ends at the deadline, so this check tells a voice that finished from one that
    // never did.
    EXPECT_FALSE(output.IsPlaying(voice));
}

}  // namespace
}  // namespace engine
