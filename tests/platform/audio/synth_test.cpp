/*
 * Checks sound synthesis by measuring what it produces instead of comparing stored samples. Tests
 * fill a plain float buffer, run a generator, filter, envelope or mixer over it in place, then
 * read back peak, RMS level, pitch or single samples. AsClip wraps a raw buffer where the
 * clip-measuring functions need an AudioClip, and SineBuffer supplies the input for the filter and
 * finishing tests. Times become indexes at 48000 frames a second, and stereo buffers are
 * interleaved, so a frame number is doubled to reach its left sample.
 */
#include "platform/audio/synth.h"
#include "platform/audio/clip_stats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Takes the samples by value so that a temporary can be moved in while a named buffer stays
// usable. The sample rate is left at whatever AudioClip starts with.
AudioClip AsClip(std::vector<float> samples, int channels = 1) {
    AudioClip clip;
    clip.channels = channels;
    clip.samples = std::move(samples);
    return clip;
}

// The buffer gets its length first because AddTone is given no duration here: it works on the
// frames it finds. For example, 0.5 s gives 24000 frames.
std::vector<float> SineBuffer(float hz, float seconds) {
    std::vector<float> out(static_cast<size_t>(SecondsToFrames(seconds)), 0.0f);
    AddTone(out, Waveform::Sine, PitchGlide::Steady(hz));
    return out;
}

// Averages only the samples after the first `from`, which lets a filter settle before it is
// measured. `from` must be below the size: equal would divide by zero, and larger would wrap the
// unsigned subtraction. The sum is a double so that long buffers do not lose small squares.
float Rms(const std::vector<float>& v, size_t from = 0) {
    double sum = 0;
    for (size_t i = from; i < v.size(); ++i) sum += static_cast<double>(v[i]) * v[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(v.size() - from)));
}

TEST(Synth, NotesAndTableSine) {
    EXPECT_FLOAT_EQ(MidiToHz(69), 440.0f);
    // Nine semitones below note 69: 440 * 2^(-9/12) is about 261.626. Note 81 is twelve above,
    // which doubles 440 to 880.
    EXPECT_NEAR(MidiToHz(60), 261.626f, 1e-3f);
    EXPECT_NEAR(MidiToHz(81), 880.0f, 1e-3f);
    EXPECT_EQ(SecondsToFrames(0.5), 24000);
    // Negative and large values check the wrap into a single cycle: -0.25 must read as 0.75,
    // giving -1, and 12345.678 as 0.678.
    for (double cycles : {0.0, 0.1, 0.25, 0.7, 1.0, 3.3, -0.25, -1.0, -2.6, 12345.678}) {
        SCOPED_TRACE(cycles);
        EXPECT_NEAR(SineOfCycles(cycles), std::sin(2.0 * 3.14159265358979 * cycles), 1e-5);
    }
}

TEST(Synth, OscillatorsSingAtTheirPitchWithoutOffset) {
    for (Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::SoftSquare, Waveform::SoftSaw}) {
        for (float hz : {110.0f, 440.0f, 1760.0f}) {
            SCOPED_TRACE(::testing::Message() << "wave " << static_cast<int>(wave) << " at " << hz);
            std::vector<float> out(24000, 0.0f);
            AddTone(out, wave, PitchGlide::Steady(hz), 0.5f);
            const AudioClip clip = AsClip(out);
            const ClipStats stats = MeasureClip(clip);
            // The tolerance is one percent of the pitch, so 1.1 Hz at 110 Hz and 17.6 Hz at 1760
            // Hz.
            EXPECT_NEAR(EstimatePitchHz(clip), hz, hz * 0.01f);
            EXPECT_LT(std::fabs(stats.dcOffset), 0.01f);
            // A gain of 0.5 is about -6 dBFS. The floor of -12 dBFS, a quarter of full scale,
            // leaves room for waveforms whose peaks differ.
            EXPECT_GT(stats.peakDbfs, -12.0f);
            EXPECT_LE(stats.peakDbfs, 0.0f);
        }
    }
}

TEST(Synth, GlideLandsOnItsTargetAndVibratoCentresOnIt) {
    std::vector<float> glide(24000, 0.0f);
    AddTone(glide, Waveform::Sine, PitchGlide{.fromHz = 300.0f, .toHz = 1200.0f, .glideSeconds = 0.1f});
    // The head is the first 30 ms. A rise that is even in octaves gets to about 455 Hz by then and
    // averages about 372 Hz, within the bounds, whereas a rise even in Hz would average 435 Hz and
    // fail. The tail starts at 0.125 s, after the glide's end at 0.1 s.
    const std::vector<float> head(glide.begin(), glide.begin() + 1440);
    const std::vector<float> tail(glide.begin() + 6000, glide.end());
    EXPECT_NEAR(EstimatePitchHz(AsClip(head)), 360.0f, 40.0f);  // 300 Hz rising two octaves in 0.1 s
    EXPECT_NEAR(EstimatePitchHz(AsClip(tail)), 1200.0f, 6.0f);

    // Half a second holds three whole 6 Hz swings, so the parts above and below 800 Hz balance out
    // in the estimate.
    std::vector<float> warble(24000, 0.0f);
    AddTone(warble, Waveform::Sine,
            PitchGlide{.fromHz = 800.0f, .toHz = 800.0f, .vibratoHz = 6.0f, .vibratoSemitones = 1.0f});
    EXPECT_NEAR(EstimatePitchHz(AsClip(warble)), 800.0f, 25.0f);
}

TEST(Synth, StruckPartialsDecayOnTimeAndSkipInaudibleOnes) {
    std::vector<float> out(48000, 0.0f);
    // The fields act as frequency ratio, level and the seconds taken to fall by 60 dB. 60 * 500 Hz
    // lies above the 24 kHz limit of this sample rate, so if it were rendered it would fold back
    // to an audible 18 kHz and spoil the peaks below.
    const Partial partials[] = {{1.0f, 1.0f, 0.5f}, {60.0f, 1.0f, 1.0f}};  // the second is at 30 kHz
    AddStruck(out, 500.0f, partials, 1.0f, 0.002f);
    // Looks at 200 frames, about two cycles of 500 Hz at 96 frames each, so that a crest is
    // included wherever the window starts. The window must end inside the buffer.
    const auto peakAround = [&out](float seconds) {
        float peak = 0;
        const int at = SecondsToFrames(seconds);
        for (int i = at; i < at + 200; ++i) peak = std::max(peak, std::fabs(out[static_cast<size_t>(i)]));
        return peak;
    };
    // After 0.01 s of a 0.5 s decay the level should be 0.001^0.02, about 0.871.
    EXPECT_NEAR(peakAround(0.01f), std::pow(1e-3f, 0.01f / 0.5f), 0.02f);
    // 0.0025 s is just past the 2 ms attack, the earliest point where the full level can be read.
    EXPECT_NEAR(20.0f * std::log10(peakAround(0.5f) / peakAround(0.0025f)), -60.0f, 1.5f);
    EXPECT_NEAR(EstimatePitchHz(AsClip(std::vector<float>(out.begin(), out.begin() + 12000))), 500.0f, 2.0f);
    EXPECT_EQ(out[0], 0.0f);  // the attack starts from silence
}

TEST(Synth, Envelopes) {
    const Adsr adsr{.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    struct Case {
        float t, level;
    };
    // The second argument is how long the note is held, 0.5 s here. At 0.15 s the decay is halfway
    // from 1 to 0.5, so 0.75; at 0.6 s half of the 0.2 s release has gone, so 0.25.
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.05f, 0.5f}, Case{0.1f, 1.0f}, Case{0.15f, 0.75f}, Case{0.3f, 0.5f},
                         Case{0.5f, 0.5f}, Case{0.6f, 0.25f}, Case{0.7f, 0.0f}, Case{2.0f, 0.0f}}) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(adsr.At(c.t, 0.5f), c.level, 1e-4f);
    }
    // Held for 0.05 s, the attack reaches 0.5. Another 0.05 s is a quarter of the release, leaving
    // 0.5 * 0.75 = 0.375.
    EXPECT_NEAR(adsr.At(0.1f, 0.05f), 0.375f, 1e-4f);  // released during its attack: from where it got to

    std::vector<float> ones(48000, 1.0f);
    ApplyExpEnvelope(ones, 0.01f, 0.5f);
    EXPECT_EQ(ones[0], 0.0f);
    EXPECT_NEAR(ones[static_cast<size_t>(SecondsToFrames(0.01))], 1.0f, 1e-3f);
    // The decay time counts from the peak at 0.01 s, so the 60 dB point is at 0.51 s.
    EXPECT_NEAR(20.0f * std::log10(ones[static_cast<size_t>(SecondsToFrames(0.51))]), -60.0f, 0.5f);
}

TEST(Synth, FiltersPassAndStopWhereTheyShould) {
    struct Case {
        bool lowPass;
        float cutoff, toneHz, gainDb, toleranceDb;
    };
    // Gains expected of a first-order filter: 3 dB down at the cutoff and 20 dB down a factor of
    // ten beyond it.
    const Case cases[] = {
        {true, 1000, 100, 0.0f, 0.3f},    {true, 1000, 1000, -3.0f, 0.7f},  {true, 1000, 10000, -20.0f, 2.0f},
        {false, 1000, 10000, 0.0f, 1.0f}, {false, 1000, 1000, -3.0f, 0.7f}, {false, 1000, 100, -20.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.lowPass ? "low" : "high") << "-pass, tone " << c.toneHz);
        std::vector<float> tone = SineBuffer(c.toneHz, 0.5f);
        // Skips the first 0.1 s here and after filtering, so that the filter's start-up does not
        // count towards the level.
        const float before = Rms(tone, 4800);
        if (c.lowPass)
            LowPass(tone, 1, c.cutoff);
        else
            HighPass(tone, 1, c.cutoff);
        EXPECT_NEAR(20.0f * std::log10(Rms(tone, 4800) / before), c.gainDb, c.toleranceDb);
    }
    std::vector<float> offset(48000, 0.3f);
    HighPass(offset, 1, 20.0f);
    EXPECT_LT(std::fabs(offset.back()), 1e-3f);

    StateVariableFilter band(2000.0f, 2.0f);
    std::vector<float> atCentre = SineBuffer(2000.0f, 0.2f), farAway = SineBuffer(200.0f, 0.2f);
    for (float& s : atCentre) s = band.Process(s).band;
    // A filter carries state from sample to sample, so the second tone gets a fresh one and no
    // ringing from the first.
    StateVariableFilter band2(2000.0f, 2.0f);
    for (float& s : farAway) s = band2.Process(s).band;
    EXPECT_GT(Rms(atCentre, 2000), 10.0f * Rms(farAway, 2000));
}

// A looped effect must give exactly what the buffer sounds like when it plays round and round:
// the second of two back-to-back passes of the plain effect.
TEST(Synth, LoopedEffectsMatchTheSteadyStateOfTheLoop) {
    // The second burst runs right up to the seam, so its tail has to spill over into the start of
    // the loop.
    std::vector<float> loop(2 * 9600, 0.0f);  // 0.2 s stereo
    Noise noise(5);
    for (size_t i = 0; i < 1200; ++i) loop[i] = noise.Next();  // a burst right at the start...
    for (size_t i = loop.size() - 2400; i < loop.size(); ++i) loop[i] = 0.5f * noise.Next();  // ...and one at the end
    using Effect = void (*)(std::vector<float>&, bool);
    // Lambdas without captures convert to plain function pointers, which gives effects with
    // different parameters one signature.
    const Effect effects[] = {
        [](std::vector<float>& b, bool looped) { ApplyRoom(b, 2, Room{.feedback = 0.6f, .wet = 0.5f}, looped); },
        [](std::vector<float>& b, bool looped) { ApplyEcho(b, 2, 0.03f, 0.5f, 0.5f, looped); },
        [](std::vector<float>& b, bool looped) { HighPass(b, 2, 200.0f, looped); },
        [](std::vector<float>& b, bool looped) { LowPass(b, 2, 300.0f, looped); },
    };
    for (size_t e = 0; e < std::size(effects); ++e) {
        SCOPED_TRACE(e);
        std::vector<float> looped = loop;
        effects[e](looped, true);
        // Several rounds settle every tail, as a real loop would.
        std::vector<float> rounds;
        for (int r = 0; r < 12; ++r) rounds.insert(rounds.end(), loop.begin(), loop.end());
        effects[e](rounds, false);
        float worst = 0;
        // Compares against the last of the twelve rounds, 2.2 s in, when the silence before the
        // first round no longer matters.
        for (size_t i = 0; i < loop.size(); ++i)
            worst = std::max(worst, std::fabs(looped[i] - rounds[rounds.size() - loop.size() + i]));
        EXPECT_LT(worst, 1e-3f);
    }
}

TEST(Synth, MixingAtOffsetsWrapsOrCuts) {
    const std::vector<float> src = {1, 2, 3, 4};
    std::vector<float> cut(6, 0.0f), wrapped(6, 0.0f), early(6, 0.0f);
    // Source samples 3 and 4 fall past the end of the six slots: they are dropped here, and
    // wrapped to slots 0 and 1 as 1.5 and 2.0 in the next call. A negative offset skips the start
    // of the source instead.
    MixInto(cut, src, 4, 0.5f);
    MixInto(wrapped, src, 4, 0.5f, true);
    MixInto(early, src, -2, 1.0f);
    EXPECT_EQ(cut, (std::vector<float>{0, 0, 0, 0, 0.5f, 1.0f}));
    EXPECT_EQ(wrapped, (std::vector<float>{1.5f, 2.0f, 0, 0, 0.5f, 1.0f}));
    EXPECT_EQ(early, (std::vector<float>{3, 4, 0, 0, 0, 0}));

    std::vector<float> stereo(8, 0.0f);
    // The offset counts frames, so frame 3 is values 6 and 7, and the next source sample wraps to
    // value 0.
    MixIntoStereo(stereo, src, 3, 1.0f, 0.0f, true);
    EXPECT_NEAR(stereo[6], 1.0f, 1e-6f);  // centred: unity on both sides
    EXPECT_NEAR(stereo[7], 1.0f, 1e-6f);
    EXPECT_NEAR(stereo[0], 2.0f, 1e-6f);
    struct PanCase {
        float pan, left, right;
    };
    for (const PanCase c : {PanCase{-1, 1.41421f, 0}, PanCase{1, 0, 1.41421f}, PanCase{0, 1, 1}}) {
        SCOPED_TRACE(c.pan);
        const auto [l, r] = PanGains(c.pan);
        EXPECT_NEAR(l, c.left, 1e-4f);
        EXPECT_NEAR(r, c.right, 1e-4f);
        EXPECT_NEAR(l * l + r * r, 2.0f, 1e-4f);  // equal power across the field
    }
}

TEST(Synth, FadesNormaliseAndFinish) {
    std::vector<float> stereo(2 * 4800, 0.8f);
    ApplyFades(stereo, 2);
    EXPECT_EQ(stereo[0], 0.0f);
    EXPECT_EQ(stereo[1], 0.0f);
    EXPECT_EQ(stereo[stereo.size() - 1], 0.0f);
    EXPECT_LT(stereo[2 * 120], 0.5f);  // halfway through 5 ms
    // The fade covers 240 frames, so frame 240 is the first that must be exactly untouched.
    EXPECT_EQ(stereo[2 * 240], 0.8f);
    EXPECT_EQ(stereo[2 * 2400 + 1], 0.8f);

    std::vector<float> tail(4800, 1.0f);
    // 0.05 s is 2400 frames, so the fade fills the second half of the buffer and must never rise
    // there.
    ApplyFadeOut(tail, 1, 0.05f);
    EXPECT_EQ(tail[2000], 1.0f);
    EXPECT_LT(tail.back(), 0.01f);
    for (size_t i = 2401; i < tail.size(); ++i) ASSERT_LE(tail[i], tail[i - 1]);

    std::vector<float> quiet = {0.01f, -0.02f, 0.005f};
    NormalizePeak(quiet, -3.0f);
    // Rounding may not lift the peak above the target, hence a strict upper bound besides the near
    // check.
    EXPECT_LE(PeakOf(quiet), std::pow(10.0f, -3.0f / 20.0f));
    EXPECT_NEAR(20.0f * std::log10(PeakOf(quiet)), -3.0f, 1e-3f);
    // One gain for the whole buffer keeps ratios and signs as they were.
    EXPECT_NEAR(quiet[0] / quiet[1], -0.5f, 1e-6f);
    std::vector<float> silent(10, 0.0f);
    NormalizePeak(silent);
    EXPECT_EQ(PeakOf(silent), 0.0f);

    const AudioClip effect = FinishClip("Beep", SineBuffer(440.0f, 0.2f), 1);
    // Whole cycles make the end of the buffer meet its start, which the seam check below depends
    // on.
    const AudioClip loop = FinishClip("Hum", SineBuffer(400.0f, 0.2f), 1, -6.0f, true);  // 80 whole cycles
    EXPECT_EQ(effect.name, "Beep");
    EXPECT_EQ(effect.sampleRate, 48000);
    EXPECT_EQ(effect.samples.back(), 0.0f);
    EXPECT_NEAR(MeasureClip(effect).peakDbfs, -3.0f, 0.01f);
    const ClipStats loopStats = MeasureClip(loop);
    EXPECT_NEAR(loopStats.peakDbfs, -6.0f, 0.01f);
    EXPECT_GT(std::fabs(loop.samples[SecondsToFrames(0.001)]), 0.02f);  // a loop is not faded in
    // A click would show as a jump at the seam larger than the steps the wave takes anyway.
    EXPECT_LT(loopStats.seamJump, 1.5f * loopStats.largestStep);
}

}  // namespace
}  // namespace engine
