/*
 * Checks the synthesized sound set by measuring the rendered samples, without playing anything.
 * The recipes are rendered into one name-to-clip map that the tests share and read but do not
 * change, so the tests can run in any order. Some tests measure whole clips for level, length and
 * loop seam. Others cut short windows out of a clip and compare their pitch in semitones or their
 * loudness in decibels. The last one calls two synthesizers directly and compares the results with
 * the shared clips.
 */
#include "audio/instruments.h"
#include "audio/shared_sounds.h"
#include "minigames/bird/bird_sounds.h"
#include "minigames/minigame_catalog.h"
#include "platform/audio/clip_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace game {
namespace {

using engine::AudioClip;
using engine::ClipStats;

// The small allowance absorbs float rounding: a clip levelled to exactly -3 dBFS may measure a
// hair above it.
const float MAX_PEAK_DBFS = -3.0f + 1e-4f;

// The whole set, rendered once for the suite.
struct SoundBankFixture : ::testing::Test {
    // GoogleTest builds a new fixture object for each test, so the clips live in a function-local
    // static, filled on the first call. emplace keeps the first clip of a repeated name and drops
    // the later one, so a duplicate makes the map smaller than the recipe list.
    static const std::map<std::string, AudioClip>& Bank() {
        static const std::map<std::string, AudioClip> bank = [] {
            std::map<std::string, AudioClip> clips;
            for (const engine::SoundRecipe& recipe : GameSounds()) clips.emplace(recipe.name, recipe.synthesize());
            return clips;
        }();
        return bank;
    }
};

// Times are cut to whole frames before multiplying by the channel count, so a stereo slice starts
// on a left sample: 0.25 s at 48000 Hz is 12000 frames, or 24000 stereo samples. The end is
// clamped to the clip but the start is not, so callers must keep fromSeconds inside the clip.
AudioClip Slice(const AudioClip& clip, float fromSeconds, float seconds) {
    AudioClip part = clip;
    const size_t from = static_cast<size_t>(fromSeconds * clip.sampleRate) * static_cast<size_t>(clip.channels);
    const size_t count = static_cast<size_t>(seconds * clip.sampleRate) * static_cast<size_t>(clip.channels);
    part.samples.assign(clip.samples.begin() + static_cast<long>(from),
                        clip.samples.begin() + static_cast<long>(std::min(from + count, clip.samples.size())));
    return part;
}

// Ten times the log of the mean square equals twenty times the log of the RMS. The 1e-20 term
// turns pure silence into -200 dB instead of minus infinity. The clip needs at least one sample,
// since the sum is divided by the count.
float RmsDb(const AudioClip& clip) {
    double sum = 0;
    for (float s : clip.samples) sum += static_cast<double>(s) * s;
    return 10.0f * static_cast<float>(std::log10(sum / static_cast<double>(clip.samples.size()) + 1e-20));
}

// Signed distance: double the reference gives 12, half gives -12. Both frequencies must be above
// zero.
float Semitones(float hz, float reference) { return 12.0f * std::log2(hz / reference); }

TEST_F(SoundBankFixture, EveryClipIsNamedLevelledAndClickFree) {
    std::set<std::string> names;
    for (const engine::SoundRecipe& recipe : GameSounds()) names.insert(recipe.name);
    EXPECT_EQ(names.size(), GameSounds().size()) << "two recipes share a name";
    EXPECT_EQ(Bank().size(), names.size());
    for (const char* expected :
         {"Click", "WinJingle", "LoseJingle", "BirdNote0", "BirdNote1", "BirdNote2", "BirdNote3", "BirdNote4",
          "EggCrack", "EggHatch", "PandaRight", "PandaWrong", "Whoosh", "Padlock", "Unlock", "MainTheme"})
        EXPECT_TRUE(names.count(expected)) << expected;

    for (const auto& [name, clip] : Bank()) {
        SCOPED_TRACE(name);
        const ClipStats stats = engine::MeasureClip(clip);
        EXPECT_EQ(clip.name, name);  // what "Audio: <name>" will show
        EXPECT_EQ(clip.sampleRate, 48000);
        EXPECT_FALSE(clip.Empty());
        // The seam tests rely on this: the theme is indexed as left-right pairs, the lullaby as
        // one sample per frame.
        EXPECT_EQ(clip.channels, name == "MainTheme" ? 2 : 1);
        EXPECT_LE(stats.peakDbfs, MAX_PEAK_DBFS);
        EXPECT_GT(stats.peakDbfs, -12.0f) << "too quiet to be heard over the music";
        EXPECT_LT(std::fabs(stats.dcOffset), 2e-3f);
        // A loop's ends carry the music's own ring across the join (checked as a seam below), so
        // they sit near zero only by the standard of a start: below -34 dBFS.
        const bool loop = name == "MainTheme" || name == "Lullaby";
        const float endLimit = loop ? 0.02f : 1e-3f;
        EXPECT_LT(stats.firstSample, endLimit);
        EXPECT_LT(stats.lastSample, endLimit);
        // ASSERT rather than EXPECT, so a broken clip reports one bad sample instead of thousands;
        // it also ends the test before the remaining clips.
        for (float s : clip.samples) ASSERT_TRUE(std::isfinite(s));
    }
}

TEST_F(SoundBankFixture, LengthsFitTheirUse) {
    struct Case {
        const char* name;
        float minSeconds, maxSeconds;
    };
    const Case cases[] = {{"Click", 0.02f, 0.15f},     {"WinJingle", 1.3f, 1.7f}, {"LoseJingle", 1.3f, 1.7f},
                          {"EggCrack", 0.05f, 0.4f},   {"EggHatch", 0.4f, 1.2f},  {"PandaRight", 0.3f, 1.2f},
                          {"PandaWrong", 0.15f, 0.6f}, {"Whoosh", 0.2f, 0.8f},    {"MainTheme", 30.0f, 60.0f},
                          {"Padlock", 0.15f, 0.5f},    {"Unlock", 0.5f, 1.3f},    {"Lullaby", 12.0f, 40.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // at() throws for a missing name, so a sound dropped from the recipes fails here too.
        const float seconds = Bank().at(c.name).Length();
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
    }
}

TEST_F(SoundBankFixture, BirdNotesSingThePentatonicScaleWithTheirOwnContours) {
    // Semitones above note 0: the last, 9, puts 1046.5 Hz at about 1760 Hz.
    const float scale[BIRD_NOTE_COUNT] = {0, 2, 4, 7, 9};  // C D E G A
    const float c6 = BirdNoteHz(0);
    EXPECT_NEAR(c6, 1046.5f, 0.5f);
    for (int i = 0; i < BIRD_NOTE_COUNT; ++i) {
        SCOPED_TRACE(i);
        const AudioClip& clip = Bank().at("BirdNote" + std::to_string(i));
        EXPECT_GE(clip.Length(), 0.35f);
        EXPECT_LE(clip.Length(), 0.6f);
        EXPECT_NEAR(Semitones(BirdNoteHz(i), c6), scale[i], 1e-3f);
        // The rendered sound gets half a semitone, about 3 %, because its pitch is estimated from
        // a clip that may sweep or wobble; the formula above is held to a thousandth.
        EXPECT_NEAR(Semitones(engine::EstimatePitchHz(clip), BirdNoteHz(i)), 0.0f, 0.5f);
    }
    // A 35 ms window is short enough to follow a sweep yet holds about 36 cycles of the lowest
    // note.
    const auto pitchAt = [](const AudioClip& clip, float seconds) {
        return engine::EstimatePitchHz(Slice(clip, seconds, 0.035f));
    };
    // Up-sweep and down-sweep: where they start against where they settle.
    const AudioClip& up = Bank().at("BirdNote0");
    const AudioClip& down = Bank().at("BirdNote1");
    // 1.5 semitones under 1046.5 Hz is about 960 Hz, so the window from 15 to 50 ms must read
    // lower than that.
    EXPECT_LT(Semitones(pitchAt(up, 0.015f), BirdNoteHz(0)), -1.5f);
    EXPECT_GT(Semitones(pitchAt(down, 0.015f), BirdNoteHz(1)), 1.5f);
    // Trill and warble wobble; the trill faster and wider.
    const auto wobble = [&pitchAt](const AudioClip& clip) {
        // The extremes start reversed so that the first reading replaces both. Windows start
        // before 0.35 s, the shortest length accepted above, and Slice trims one that runs past
        // the end.
        float low = 1e9f, high = 0;
        for (float t = 0.1f; t < 0.35f; t += 0.01f) {
            const float hz = pitchAt(clip, t);
            low = std::min(low, hz);
            high = std::max(high, hz);
        }
        return Semitones(high, low);
    };
    EXPECT_GT(wobble(Bank().at("BirdNote2")), 0.5f);
    EXPECT_GT(wobble(Bank().at("BirdNote4")), 0.5f);
    // The control case: the up-sweep has settled by 0.1 s, so a steady reading here shows that the
    // wobble measured above comes from the notes and not from the estimator.
    EXPECT_LT(wobble(up), 0.3f);
    // The double chirp has a gap between its two calls.
    const AudioClip& twice = Bank().at("BirdNote3");
    // The window from 205 to 225 ms must be 15 dB quieter than the first call, and the second call
    // at most 3 dB weaker than it.
    EXPECT_LT(RmsDb(Slice(twice, 0.205f, 0.02f)), RmsDb(Slice(twice, 0.08f, 0.05f)) - 15.0f);
    EXPECT_GT(RmsDb(Slice(twice, 0.3f, 0.05f)), RmsDb(Slice(twice, 0.08f, 0.05f)) - 3.0f);
}

TEST_F(SoundBankFixture, LullabyLoopsWithoutSeamAndStaysSoft) {
    const AudioClip& lullaby = Bank().at("Lullaby");
    const ClipStats stats = engine::MeasureClip(lullaby);
    float localStep = 0;
    const int frames = lullaby.Frames();
    for (int f = 1; f < frames; ++f)
        if (f <= 480 || f >= frames - 480)
            localStep = std::max(localStep, std::fabs(lullaby.samples[static_cast<size_t>(f)] -
                                                      lullaby.samples[static_cast<size_t>(f - 1)]));
    EXPECT_LE(stats.seamJump, localStep);
    EXPECT_LE(stats.peakDbfs, SOFT_PEAK_DB + 0.1f) << "a lullaby never startles";
}

TEST_F(SoundBankFixture, ThemeLoopsWithoutSeamOrGap) {
    const AudioClip& theme = Bank().at("MainTheme");
    const ClipStats stats = engine::MeasureClip(theme);
    // Across the seam the wave takes no bigger step than it does in the 10 ms either side.
    float localStep = 0;
    const int frames = theme.Frames();
    for (int f = 1; f < frames; ++f) {
        if (f > 480 && f < frames - 480) continue;
        // Each channel is compared with its own previous sample, two places back; neighbouring
        // samples would measure the left-right difference instead.
        for (int c = 0; c < 2; ++c)
            localStep = std::max(localStep, std::fabs(theme.samples[static_cast<size_t>(2 * f + c)] -
                                                      theme.samples[static_cast<size_t>(2 * (f - 1) + c)]));
    }
    EXPECT_LE(stats.seamJump, localStep);
    // The music runs on through the join: no stretch of silence at either end.
    EXPECT_GT(RmsDb(Slice(theme, 0.0f, 0.25f)), -40.0f);
    EXPECT_GT(RmsDb(Slice(theme, theme.Length() - 0.25f, 0.25f)), -40.0f);
    // Both sides carry sound, and differently (it is really stereo).
    double left = 0, right = 0, difference = 0;
    for (int f = 0; f < frames; ++f) {
        const float l = theme.samples[static_cast<size_t>(2 * f)], r = theme.samples[static_cast<size_t>(2 * f + 1)];
        left += l * l;
        right += r * r;
        difference += (l - r) * (l - r);
    }
    EXPECT_GT(left, 0.0);
    // Within 3 dB, neither side carries more than about twice the energy of the other.
    EXPECT_NEAR(10.0 * std::log10(left / right), 0.0, 3.0);
    // Identical channels would give a difference of zero; at least 1 % of the left side's energy
    // is required.
    EXPECT_GT(difference, 0.01 * left);
}

TEST_F(SoundBankFixture, ASoundRenderedAgainIsTheSame) {
    // Deterministic: no hidden state between renders, so a clip made on demand matches the prefetched one.
    EXPECT_EQ(SynthClick().samples, Bank().at("Click").samples);
    EXPECT_EQ(SynthBirdNote(2).samples, Bank().at("BirdNote2").samples);
}

}  // namespace
}  // namespace game
