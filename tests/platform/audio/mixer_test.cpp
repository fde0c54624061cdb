/*
 * Checks the mixer's arithmetic and its handling of voices, without any audio device. Play starts
 * a clip and returns a handle, Mix writes interleaved stereo floats and moves the voices on, and
 * the handle is then used to ask about a voice or change it. Clips are constant or a ramp, so
 * levels and positions can be worked out by hand and read from the output. Positions are in
 * seconds at 48000 frames per second.
 */
#include "platform/audio/mixer.h"
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// The length is in frames, so a stereo clip gets twice as many samples.
AudioClip Constant(float value, int frames, int channels = 1) {
    AudioClip clip;
    clip.name = "constant";
    clip.channels = channels;
    clip.samples.assign(static_cast<size_t>(frames * channels), value);
    return clip;
}

// Frame i holds i / frames: position and interpolation can be read straight off the output.
AudioClip Ramp(int frames) {
    AudioClip clip;
    clip.name = "ramp";
    for (int i = 0; i < frames; ++i) clip.samples.push_back(static_cast<float>(i) / frames);
    return clip;
}

struct MixerFixture : ::testing::Test {
    Mixer mixer;
    std::vector<float> out;
    /// Mixes frames and returns the left channel of the first one.
    float MixLeft(int frames) {
        // The buffer is filled with 99, far outside the output range, so a sample that Mix adds to
        // or leaves unwritten shows up. Frame i has its left sample at out[2 * i] and its right at
        // the next index.
        out.assign(static_cast<size_t>(frames) * 2, 99.0f);
        mixer.Mix(out.data(), frames);
        return out[0];
    }
};

// The gain is 10 to the power dB / 20, so -20 dB gives 0.1 and 6.0206 dB gives 2. From -80 dB
// downwards the gain is cut to exact zero, while -79.9 dB still gives about 0.0001; NaN is silent
// too.
TEST(DecibelRule, GainsAndLevels) {
    struct Case {
        float dB, gain;
    };
    const Case cases[] = {{0.0f, 1.0f},         {-6.0206f, 0.5f}, {-20.0f, 0.1f},  {6.0206f, 2.0f},
                          {-79.9f, 1.0116e-4f}, {-80.0f, 0.0f},   {-120.0f, 0.0f}, {NAN, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dB);
        if (c.gain == 0.0f)
            EXPECT_EQ(DecibelsToGain(c.dB), 0.0f);  // exact silence, not merely quiet
        else
            EXPECT_NEAR(DecibelsToGain(c.dB), c.gain, c.gain * 1e-3f);
    }
    struct VolumeCase {
        float volume, dB;
    };
    // The reverse is 20 times the base-10 logarithm, so 0.0001 gives -80 dB. Zero and negative
    // volumes, which have no logarithm, stop at that same floor.
    const VolumeCase volumes[] = {{1.0f, 0.0f},    {0.5f, -6.0206f}, {2.0f, 6.0206f},
                                  {1e-4f, -80.0f}, {0.0f, -80.0f},   {-1.0f, -80.0f}};
    for (const VolumeCase& v : volumes) {
        SCOPED_TRACE(v.volume);
        EXPECT_NEAR(VolumeToDecibels(v.volume), v.dB, 1e-3f);
    }
}

// Parameters start at 0 dB and names must match in full, including their case.
TEST_F(MixerFixture, ParametersByName) {
    float value = 42.0f;
    for (const char* name : {"MasterVolume", "MusicVolume", "SoundsVolume"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(mixer.GetFloat(name, value));
        EXPECT_EQ(value, 0.0f);
        EXPECT_TRUE(mixer.SetFloat(name, -12.5f));
        EXPECT_TRUE(mixer.GetFloat(name, value));
        EXPECT_EQ(value, -12.5f);
    }
    // The 42 is a marker: a failed GetFloat must leave the caller's variable as it was.
    value = 42.0f;
    for (const char* name : {"SoundVolume", "mastervolume", "", "Master"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(mixer.SetFloat(name, -3.0f));
        EXPECT_FALSE(mixer.GetFloat(name, value));
        EXPECT_EQ(value, 42.0f);
    }
    // The level set by name is the one kept for the group.
    EXPECT_EQ(mixer.GroupLevel(MixerGroup::Music), -12.5f);
}

// Music and Sound voices are scaled by their own group and then by Master; None skips both. With
// both levels at -6.0206 dB the gain is 0.5 * 0.5 = 0.25, so the clip's 0.25 comes out as 0.0625.
TEST_F(MixerFixture, GroupRouting) {
    struct Case {
        MixerGroup group;
        float masterDb, musicDb, soundDb, gain;
    };
    const Case cases[] = {
        {MixerGroup::Master, 0, 0, 0, 1.0f},
        {MixerGroup::Master, -6.0206f, -20, -20, 0.5f},
        {MixerGroup::Music, 0, -6.0206f, -20, 0.5f},
        {MixerGroup::Music, -6.0206f, -6.0206f, 0, 0.25f},
        {MixerGroup::Sound, 0, -20, -6.0206f, 0.5f},
        {MixerGroup::Sound, -6.0206f, 0, -6.0206f, 0.25f},
        {MixerGroup::Sound, 6.0206f, 0, 0, 2.0f},  // positive levels amplify
        {MixerGroup::Master, -80, 0, 0, 0.0f},
        {MixerGroup::Music, -80, 0, 0, 0.0f},
        {MixerGroup::Sound, -80, 0, 0, 0.0f},
        {MixerGroup::Music, 0, -80, 0, 0.0f},
        {MixerGroup::None, -80, -80, -80, 1.0f},  // unrouted: no group touches it
        {MixerGroup::None, -6.0206f, 6.0206f, 6.0206f, 1.0f},
    };
    const AudioClip clip = Constant(0.25f, 4800);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "group " << static_cast<int>(c.group) << " master " << c.masterDb
                                          << " music " << c.musicDb << " sound " << c.soundDb);
        // Removes the last case's voice, which would otherwise be added to this one. The levels
        // are set before Play, so the first mixed frame can already be checked.
        mixer.StopAll();
        mixer.SetFloat("MasterVolume", c.masterDb);
        mixer.SetFloat("MusicVolume", c.musicDb);
        mixer.SetFloat("SoundsVolume", c.soundDb);
        mixer.Play(&clip, c.group, 1.0f);
        MixLeft(64);
        EXPECT_NEAR(out[0], 0.25f * c.gain, 1e-4f);
        EXPECT_NEAR(out[127], 0.25f * c.gain, 1e-4f);  // right channel of the last frame
    }
}

// A mono sample goes to both sides, scaled by the voice's volume: 0.4 * 0.5 = 0.2. The stereo clip
// adds 0.3 on the left and -0.2 on the right, which gives 0.5 and 0.
TEST_F(MixerFixture, VoiceVolumeMonoStereoAndClamp) {
    const AudioClip mono = Constant(0.4f, 100);
    AudioClip stereo = Constant(0.0f, 100, 2);
    for (int f = 0; f < 100; ++f)
        stereo.samples[static_cast<size_t>(2 * f)] = 0.3f, stereo.samples[static_cast<size_t>(2 * f + 1)] = -0.2f;
    mixer.Play(&mono, MixerGroup::Sound, 0.5f);
    mixer.Play(&stereo, MixerGroup::Sound, 1.0f);
    MixLeft(10);
    EXPECT_NEAR(out[0], 0.2f + 0.3f, 1e-6f);
    EXPECT_NEAR(out[1], 0.2f - 0.2f, 1e-6f);

    mixer.StopAll();
    const AudioClip loud = Constant(0.8f, 100);
    mixer.Play(&loud, MixerGroup::None);
    // Two voices of 0.8 add up to 1.6, which the output limits to exactly 1.
    mixer.Play(&loud, MixerGroup::None);
    MixLeft(10);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[1], 1.0f);
}

TEST_F(MixerFixture, OneShotEndsAndFreesItsHandle) {
    const AudioClip clip = Constant(0.5f, 480);
    const VoiceHandle first = mixer.Play(&clip, MixerGroup::Sound);
    ASSERT_TRUE(first.IsSet());
    // Plays all but one of the 480 frames; the voice must live up to the last frame and end with
    // it, not on the next call.
    MixLeft(479);
    EXPECT_TRUE(mixer.IsPlaying(first));
    EXPECT_NEAR(mixer.Position(first), 479.0 / 48000.0, 1e-9);
    MixLeft(1);
    EXPECT_FALSE(mixer.IsPlaying(first));
    EXPECT_EQ(mixer.PlayingCount(), 0);
    EXPECT_EQ(MixLeft(4), 0.0f);

    // The freed slot is reused; the old handle must not reach the new voice.
    const VoiceHandle second = mixer.Play(&clip, MixerGroup::Sound);
    // Both handles have the same index, so only the rest of the handle tells the old voice from
    // the new one. Each call through the old handle must fail or do nothing.
    EXPECT_EQ(second.index, first.index);
    EXPECT_NE(second, first);
    EXPECT_FALSE(mixer.SetVolume(first, 0.0f));
    EXPECT_FALSE(mixer.SetPitch(first, 2.0f));
    EXPECT_FALSE(mixer.SetLoop(first, true));
    mixer.Stop(first);
    EXPECT_TRUE(mixer.IsPlaying(second));
    EXPECT_EQ(mixer.Position(first), 0.0);
    // Full level here shows that the volume change through the old handle did not reach the new
    // voice.
    EXPECT_FLOAT_EQ(MixLeft(1), 0.5f);
}

// A missing clip, one without samples and one with three channels are refused at Play, which
// returns an unset handle.
TEST_F(MixerFixture, UnplayableClipsGiveNoVoice) {
    AudioClip empty;
    AudioClip badChannels = Constant(0.1f, 10, 1);
    badChannels.channels = 3;
    EXPECT_FALSE(mixer.Play(nullptr, MixerGroup::Sound).IsSet());
    EXPECT_FALSE(mixer.Play(&empty, MixerGroup::Sound).IsSet());
    EXPECT_FALSE(mixer.Play(&badChannels, MixerGroup::Sound).IsSet());
    EXPECT_FALSE(mixer.IsPlaying(VoiceHandle{}));
    // An index beyond the pool must be turned down before it is used to look up a voice.
    EXPECT_FALSE(mixer.IsPlaying(VoiceHandle{Mixer::MAX_VOICES + 5, 1}));
}

// The ramp has 100 frames, so after 250 the voice is halfway through its third pass, at frame 50,
// and output frame 237 holds clip frame 37, or 0.37.
TEST_F(MixerFixture, LoopWrapsUntilTurnedOff) {
    const AudioClip clip = Ramp(100);
    const VoiceHandle voice = mixer.Play(&clip, MixerGroup::Music, 1.0f, 1.0f, true);
    MixLeft(250);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_NEAR(out[2 * 99], 0.99f, 1e-6f);
    EXPECT_NEAR(out[2 * 100], 0.0f, 1e-6f);  // back at the start, not past the end
    EXPECT_NEAR(out[2 * 237], 0.37f, 1e-6f);
    EXPECT_NEAR(mixer.Position(voice), 50.0 / 48000.0, 1e-9);

    // Turning the loop off lets the current pass finish: 50 frames are left, so the voice survives
    // 49 and ends with one more.
    EXPECT_TRUE(mixer.SetLoop(voice, false));
    MixLeft(49);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    MixLeft(1);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

// A clip of 4800 frames lasts 4800 / pitch output frames, for example 3200 at 1.5. Each voice ends
// within its case, so the next starts with none playing.
TEST_F(MixerFixture, PitchScalesDuration) {
    struct Case {
        float pitch;
        int framesToEnd;
    };
    const Case cases[] = {{1.0f, 4800}, {2.0f, 2400}, {0.5f, 9600}, {1.5f, 3200}};
    const AudioClip clip = Constant(0.5f, 4800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        const VoiceHandle voice = mixer.Play(&clip, MixerGroup::Sound, 1.0f, c.pitch);
        MixLeft(c.framesToEnd - 1);
        EXPECT_TRUE(mixer.IsPlaying(voice));
        MixLeft(1);
        EXPECT_FALSE(mixer.IsPlaying(voice));
    }
}

// At pitch 0.5 the first four frames read positions 0, 0.5, 1 and 1.5, and values between two
// samples are blended. The voice then stands at 2, so after the change to pitch 4 it reads 2 and
// then 6, giving 0.002 and 0.006.
TEST_F(MixerFixture, PitchInterpolatesAndChangesMidway) {
    const AudioClip clip = Ramp(1000);
    const VoiceHandle voice = mixer.Play(&clip, MixerGroup::Sound, 1.0f, 0.5f);
    MixLeft(4);
    EXPECT_NEAR(out[2 * 1], 0.0005f, 1e-6f);  // halfway between frames 0 and 1
    EXPECT_NEAR(out[2 * 3], 0.0015f, 1e-6f);
    EXPECT_TRUE(mixer.SetPitch(voice, 4.0f));
    MixLeft(2);
    EXPECT_NEAR(out[0], 0.002f, 1e-6f);
    EXPECT_NEAR(out[2], 0.006f, 1e-6f);
    // The position is set in seconds: 500 / 48000 is clip frame 500, whose value is 0.5.
    EXPECT_TRUE(mixer.SetPosition(voice, 500.0 / 48000.0));
    EXPECT_NEAR(MixLeft(1), 0.5f, 1e-6f);
}

// A sudden jump in level is heard as a click, so the level moves in a straight line over
// RAMP_FRAMES. Starting from 0.5, it is near 0.25 halfway and exactly zero at the end of the ramp.
TEST_F(MixerFixture, StopAndVolumeChangesGlideInsteadOfClicking) {
    const AudioClip clip = Constant(0.5f, 48000);
    const VoiceHandle voice = mixer.Play(&clip, MixerGroup::Sound);
    MixLeft(10);
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));  // stopped at once for the caller...
    // A voice that is fading out no longer counts as playing, although it is still heard in the
    // mix.
    EXPECT_EQ(mixer.PlayingCount(), 0);
    MixLeft(Mixer::RAMP_FRAMES + 10);
    EXPECT_GT(out[0], 0.45f);  // ...but the sound fades out over 5 ms
    EXPECT_NEAR(out[2 * (Mixer::RAMP_FRAMES / 2)], 0.25f, 0.01f);
    EXPECT_EQ(out[2 * Mixer::RAMP_FRAMES], 0.0f);
    EXPECT_EQ(MixLeft(8), 0.0f);

    const VoiceHandle other = mixer.Play(&clip, MixerGroup::Sound);
    MixLeft(10);
    EXPECT_TRUE(mixer.SetVolume(other, 0.0f));
    MixLeft(Mixer::RAMP_FRAMES + 10);
    EXPECT_GT(out[0], 0.45f);
    EXPECT_EQ(out[2 * Mixer::RAMP_FRAMES], 0.0f);
    EXPECT_TRUE(mixer.IsPlaying(other));  // silent but still running, as its owner may raise it again

    mixer.SetFloat("SoundsVolume", -80.0f);
    EXPECT_TRUE(mixer.SetVolume(other, 1.0f));
    EXPECT_EQ(MixLeft(Mixer::RAMP_FRAMES), 0.0f);
}

// The loop is started first and is thus the oldest voice of all, yet it must be spared: only
// one-shots may give up their place to a new sound.
TEST_F(MixerFixture, FullPoolTakesOverTheOldestOneShot) {
    const AudioClip clip = Constant(0.001f, 48000);
    const VoiceHandle loop = mixer.Play(&clip, MixerGroup::Music, 1.0f, 1.0f, true);
    std::vector<VoiceHandle> shots;
    // Starts at 1 because the loop already holds one place in the pool.
    for (int i = 1; i < Mixer::MAX_VOICES; ++i) shots.push_back(mixer.Play(&clip, MixerGroup::Sound));
    EXPECT_EQ(mixer.PlayingCount(), Mixer::MAX_VOICES);

    const VoiceHandle extra = mixer.Play(&clip, MixerGroup::Sound);
    ASSERT_TRUE(extra.IsSet());
    EXPECT_TRUE(mixer.IsPlaying(loop));
    EXPECT_FALSE(mixer.IsPlaying(shots.front()));
    EXPECT_TRUE(mixer.IsPlaying(shots[1]));
    EXPECT_EQ(mixer.PlayingCount(), Mixer::MAX_VOICES);

    mixer.StopAll();
    for (int i = 0; i < Mixer::MAX_VOICES; ++i) mixer.Play(&clip, MixerGroup::Music, 1.0f, 1.0f, true);
    // With only loops in the pool there is nothing to take over, so the new sound gets an unset
    // handle and callers must expect that.
    EXPECT_FALSE(mixer.Play(&clip, MixerGroup::Sound).IsSet());
}

// Unlike Stop, StopClip may not fade, since a fade would go on reading the clip's samples. It
// reaches each voice of that clip, in any group, looping or not. The next frame holds only the
// 0.125 of the other clip; a fade would still add nearly 0.5 from the two stopped voices.
TEST_F(MixerFixture, StopClipLeavesOtherClipsPlaying) {
    const AudioClip a = Constant(0.25f, 4800), b = Constant(0.125f, 4800);
    const VoiceHandle a1 = mixer.Play(&a, MixerGroup::Sound);
    const VoiceHandle a2 = mixer.Play(&a, MixerGroup::Music, 1.0f, 1.0f, true);
    const VoiceHandle b1 = mixer.Play(&b, MixerGroup::Sound);
    mixer.StopClip(&a);
    EXPECT_FALSE(mixer.IsPlaying(a1));
    EXPECT_FALSE(mixer.IsPlaying(a2));
    EXPECT_TRUE(mixer.IsPlaying(b1));
    EXPECT_FLOAT_EQ(MixLeft(1), 0.125f);  // immediately: the clip may be gone after the call
}

}  // namespace
}  // namespace engine
