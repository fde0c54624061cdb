/*
 * Checks loading and saving of sound files with tones whose pitch, length and loudness are known.
 * Sine makes a clip, SaveWav writes it to a folder of the test's own, and the loaders read it
 * back; Ogg input comes from a file stored beside the tests. Loaded clips are compared by samples,
 * length and estimated pitch, and come out at 48000 Hz. Failures must give an empty result and
 * exactly one logged error, which the fixture captures.
 */
#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_stats.h"
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Samples are interleaved, so a stereo clip holds two per frame. The left channel peaks at 0.5 and
// the right is the left times -0.5, peaking at 0.25, so swapped or merged channels show up in a
// comparison.
AudioClip Sine(float hz, float seconds, int rate, int channels) {
    AudioClip clip;
    clip.name = "sine";
    clip.sampleRate = rate;
    clip.channels = channels;
    const int frames = static_cast<int>(seconds * rate);
    for (int f = 0; f < frames; ++f) {
        const float s = 0.5f * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(f) / static_cast<float>(rate));
        clip.samples.push_back(s);
        if (channels == 2) clip.samples.push_back(-0.5f * s);  // right differs from left
    }
    return clip;
}

struct ClipFileFixture : ::testing::Test {
    Log log;
    fs::path dir;
    void SetUp() override {
        log.SetEchoToStderr(false);
        log.SetCapture(true);
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("zr_audio_clip_test_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Binary mode keeps the bytes as given, and the temporary stream is closed before the path is
    // returned, so a loader sees the full file.
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    /// The one logged error, which must name the file.
    void ExpectOneErrorNaming(const std::string& path) {
        // This assertion leaves only the helper, not the calling test; its use is to keep the
        // lines below from reading an empty list.
        ASSERT_EQ(log.Captured().size(), 1u);
        EXPECT_EQ(log.Captured()[0].level, LogLevel::Error);
        EXPECT_NE(log.Captured()[0].text.find(path), std::string::npos) << log.Captured()[0].text;
        // Clearing lets the next call count from zero, so one test can check several failures in
        // turn.
        log.ClearCaptured();
    }
};

TEST_F(ClipFileFixture, BadFilesGiveNoClipAndOneError) {
    // The length is given because the text holds zero bytes, at which a plain literal would end.
    // The 16 bytes are "RIFF", a four-byte size, "WAVE" and "fmt ", so the file ends before the
    // format chunk says how long it is.
    const std::string riffHeaderOnly = std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
    struct Case {
        const char* label;
        std::string path;
    };
    const Case cases[] = {
        {"missing", (dir / "nothing_here.wav").string()},
        {"empty", Write("empty.wav", "")},
        {"text", Write("text.wav", "this is not a sound at all, just words")},
        {"truncated header", Write("truncated.wav", riffHeaderOnly)},
    };
    // Both loaders get every file, and each must log its own error; the helper clears the log
    // between the two.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_FALSE(AudioClip::LoadWav(c.path, log).has_value());
        ExpectOneErrorNaming(c.path);
        EXPECT_FALSE(AudioClip::LoadOgg(c.path, log).has_value());
        ExpectOneErrorNaming(c.path);
    }
}

TEST_F(ClipFileFixture, OggLoaderRejectsAWavFile) {
    if (!AudioClip::CanLoadOgg()) GTEST_SKIP() << "built without libvorbisfile";
    const std::string path = (dir / "tone.wav").string();
    ASSERT_TRUE(Sine(440.0f, 0.1f, 48000, 1).SaveWav(path, log));
    EXPECT_FALSE(AudioClip::LoadOgg(path, log).has_value());
    ASSERT_FALSE(log.Captured().empty());
    // The wording is checked first, because ExpectOneErrorNaming empties the captured list.
    EXPECT_NE(log.Captured()[0].text.find("not an Ogg Vorbis file"), std::string::npos) << log.Captured()[0].text;
    ExpectOneErrorNaming(path);
}

// At 48000 Hz no resampling takes place, so samples can be compared one by one. The clip was named
// "sine" when saved, yet it comes back named after its file without the extension.
TEST_F(ClipFileFixture, WavRoundTripKeepsSamplesAndChannels) {
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const AudioClip original = Sine(440.0f, 0.1f, 48000, channels);
        const std::string path = (dir / ("pop_" + std::to_string(channels) + ".wav")).string();
        ASSERT_TRUE(original.SaveWav(path, log));
        const std::optional<AudioClip> loaded = AudioClip::LoadWav(path, log);
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->name, "pop_" + std::to_string(channels));
        EXPECT_EQ(loaded->channels, channels);
        EXPECT_EQ(loaded->sampleRate, 48000);
        // Stops the test on a length mismatch, as the loop below indexes both clips by the
        // original's size.
        ASSERT_EQ(loaded->samples.size(), original.samples.size());
        float worst = 0;
        for (size_t i = 0; i < original.samples.size(); ++i)
            worst = std::max(worst, std::fabs(loaded->samples[i] - original.samples[i]));
        // The bound is 0.0000625, about two steps of 1/32768, which leaves room for rounding on
        // the way out and back.
        EXPECT_LT(worst, 1.0f / 16000.0f);  // 16-bit steps
        EXPECT_TRUE(log.Captured().empty());
    }
}

// Length and pitch together prove the conversion. If 22050 Hz samples were only relabelled as
// 48000 Hz, the half second would shrink to about 0.23 s and the 1000 Hz tone would rise to about
// 2177 Hz.
TEST_F(ClipFileFixture, WavAtAnotherRateIsResampledTo48k) {
    struct Case {
        int rate, channels;
    };
    for (const Case c : {Case{22050, 1}, Case{44100, 2}, Case{96000, 1}}) {
        SCOPED_TRACE(c.rate);
        const std::string path = (dir / ("tone_" + std::to_string(c.rate) + ".wav")).string();
        ASSERT_TRUE(Sine(1000.0f, 0.5f, c.rate, c.channels).SaveWav(path, log));
        const std::optional<AudioClip> loaded = AudioClip::LoadWav(path, log);
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->sampleRate, 48000);
        EXPECT_EQ(loaded->channels, c.channels);
        EXPECT_NEAR(loaded->Length(), 0.5f, 0.01f);
        EXPECT_NEAR(EstimatePitchHz(*loaded), 1000.0f, 5.0f);  // same pitch, so really resampled
    }
}

// Found from the path this source was compiled under, so the source tree must still be in place
// when the test runs.
const fs::path OGG_TONE = fs::path(__FILE__).parent_path() / "data" / "tone_44k_stereo.ogg";

TEST_F(ClipFileFixture, OggLoadsAsStereoAt48k) {
    if (!AudioClip::CanLoadOgg()) GTEST_SKIP() << "built without libvorbisfile";
    const std::optional<AudioClip> clip = AudioClip::LoadOgg(OGG_TONE.string(), log);
    ASSERT_TRUE(clip.has_value()) << (log.Captured().empty() ? "" : log.Captured()[0].text);
    EXPECT_EQ(clip->name, "tone_44k_stereo");
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->sampleRate, 48000);
    EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);
    EXPECT_NEAR(EstimatePitchHz(*clip), 660.0f, 5.0f);
    // Interleaving: the file's right channel is half its left.
    float left = 0, right = 0;
    // Takes the peak of each channel: frame f has its left sample at 2f and its right at 2f + 1.
    // Equal peaks would mean the channels were mixed together, and exchanged ones that they were
    // swapped.
    for (int f = 0; f < clip->Frames(); ++f) {
        left = std::max(left, std::fabs(clip->samples[static_cast<size_t>(2 * f)]));
        right = std::max(right, std::fabs(clip->samples[static_cast<size_t>(2 * f + 1)]));
    }
    EXPECT_NEAR(left, 0.5f, 0.05f);
    EXPECT_NEAR(right, 0.25f, 0.03f);
    EXPECT_TRUE(log.Captured().empty());
}

TEST_F(ClipFileFixture, OggCutInsideItsHeadersIsRejected) {
    if (!AudioClip::CanLoadOgg()) GTEST_SKIP() << "built without libvorbisfile";
    std::ifstream file(OGG_TONE, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Guards the cut below: had the file been missing or short, the test would check an empty or a
    // whole file instead of a cut one.
    ASSERT_GT(bytes.size(), 200u);
    const std::string path = Write("cut.ogg", bytes.substr(0, 200));
    EXPECT_FALSE(AudioClip::LoadOgg(path, log).has_value());
    ExpectOneErrorNaming(path);
}

// The parent folders do not exist, so opening fails for any user, which a folder without write
// permission would not ensure for root.
TEST_F(ClipFileFixture, SaveToAnUnwritablePlaceLogsAndFails) {
    const std::string path = (dir / "no" / "such" / "folder.wav").string();
    EXPECT_FALSE(Sine(440.0f, 0.01f, 48000, 1).SaveWav(path, log));
    ExpectOneErrorNaming(path);
}

}  // namespace
}  // namespace engine
