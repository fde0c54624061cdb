/*
 * Drives the audio service inside a headless test app and checks it from three sides: the mixer
 * levels it sets, the values it keeps in the settings store, and the sources it creates in the
 * world. The fixture makes the app, adds the service and registers a half-second clip. Nothing
 * stored reaches the mixer until a scene has loaded and a short delay has passed, so most tests
 * call StartUp first. Those about the start-up itself step the clock by hand to stop before or
 * after that moment.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_library.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "services/audio_manager.h"
#include "test_app.h"

using namespace game;
using engine::MixerGroup;
using testing_support::RunFor;
using testing_support::RunFrames;

namespace {

// Added to or taken from a deadline to stop just past it or just short of it.
constexpr double FRAME = 1.0 / 64;

TEST(AudioDecibels, LinearVolumesTurnIntoMixerLevels) {
    // The level is 20 * log10(volume): 0.5 gives -6.02 dB and 2 gives +6.02, so there is no cap at
    // 0 dB. 5e-5 would come to about -86 and is held at the -80 floor, which also covers 0 and
    // negatives, where the logarithm has no value.
    struct Case {
        float volume, dB;
    } cases[] = {{1, 0}, {0.5f, -6.0206f}, {0.1f, -20}, {2, 6.0206f}, {1e-4f, -80}, {5e-5f, -80}, {0, -80}, {-1, -80}};
    for (const Case& c : cases) EXPECT_NEAR(AudioManager::GetAdjustedVolume(c.volume), c.dB, 1e-3) << c.volume;
    // 20 * log10(1.0002e-4) is about -79.998, so the floor must not swallow volumes slightly above
    // 1e-4.
    EXPECT_GT(AudioManager::GetAdjustedVolume(1.0002e-4f), -80) << "just above the floor is no longer silent";
}

// The members initialise in the order they are declared: app has to stay first, because the
// service, the settings reference and the clip are all taken from it.
class AudioManagerTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Application> app = testing_support::MakeTestApp();
    AudioManager& audio = app->AddService<AudioManager>();
    engine::SettingsStore& settings = app->Settings();
    const engine::AudioClip* beep = MakeClip("Beep", 0.5f);

    /// A fresh app whose audio service starts from a stored sound switch (-1: nothing stored).
    AudioManager& RestartWithStoredSwitch(int stored) {
        // Destroying the first app leaves the fixture's audio and settings members dangling. After
        // this call, use the returned service and app->Settings() instead.
        app.reset();
        app = testing_support::MakeTestApp();
        auto& service = app->AddService<AudioManager>();
        // Written before Start, so the value is already there when the service reads it. -1 stands
        // for an absent key and is never stored itself.
        if (stored != -1) app->Settings().SetInt(AudioManager::SAVE_KEY_ENABLED, stored);
        app->Scenes().Register("Startup", [](engine::World&) {});
        app->Start();
        return service;
    }

    // The clip's length is its sample count over the sample rate, so 0.5 s here is what the
    // lifetime tests below count on. The sample value itself does not matter to them.
    const engine::AudioClip* MakeClip(const std::string& name, float seconds) {
        engine::AudioClip clip;
        clip.name = name;
        clip.samples.assign(static_cast<size_t>(seconds * engine::AudioClip::GAME_SAMPLE_RATE), 0.25f);
        return app->Clips().Add(std::move(clip));
    }
    float Level(const char* parameter) {
        // A value no mixer level here takes, so a failed lookup that leaves it alone also fails
        // the caller's comparison.
        float dB = 1234;
        EXPECT_TRUE(app->Audio().GetFloat(parameter, dB));
        return dB;
    }
    /// Starts the application (its first scene loads at once) and waits out the 0.1 s start-up.
    void StartUp() {
        app->Scenes().Register("Startup", [](engine::World&) {});
        app->Start();
        // One frame more than the delay, so the start-up has run by the time this returns.
        RunFor(*app, AudioManager::INIT_AFTER_LOAD_DELAY + FRAME);
    }
    size_t Objects() const { return app->GetWorld().ObjectCount(); }
};

// Only the music volume is stored beforehand, so the same run shows a stored value being used and
// the defaults filling in for the other three keys.
TEST_F(AudioManagerTest, StoredSettingsApplyTenthOfASecondAfterTheFirstSceneLoad) {
    settings.SetFloat(AudioManager::SAVE_KEY_MUSIC, 0.25f);
    app->Scenes().Register("Startup", [](engine::World&) {});
    app->Start();
    // Ends at about 0.084 s, one frame before the settings are due.
    RunFor(*app, 0.1 - FRAME);
    EXPECT_FALSE(audio.Play(beep, 1, 1, AudioChannel::Sound)) << "one-shots are dropped until then";
    EXPECT_FALSE(settings.HasKey(AudioManager::SAVE_KEY_ENABLED));

    // This single frame crosses the 0.1 s mark.
    RunFrames(*app, 1);
    EXPECT_TRUE(audio.IsEnabled());
    EXPECT_NEAR(Level("MasterVolume"), AudioManager::GetAdjustedVolume(0.75f), 1e-4);
    EXPECT_NEAR(Level("MusicVolume"), AudioManager::GetAdjustedVolume(0.25f), 1e-4);
    EXPECT_NEAR(Level("SoundsVolume"), 0, 1e-4);
    // Defaults are stored where nothing was.
    EXPECT_EQ(settings.GetInt(AudioManager::SAVE_KEY_ENABLED, -1), 1);
    // The fallback of -1 is no valid volume, so a key that was never written cannot pass for a
    // stored default.
    EXPECT_FLOAT_EQ(settings.GetFloat(AudioManager::SAVE_KEY_MASTER, -1), 0.75f);
    EXPECT_FLOAT_EQ(settings.GetFloat(AudioManager::SAVE_KEY_MUSIC, -1), 0.25f);
    EXPECT_FLOAT_EQ(settings.GetFloat(AudioManager::SAVE_KEY_SOUND, -1), 1);

    // Later scene loads do not apply them again.
    settings.SetFloat(AudioManager::SAVE_KEY_SOUND, 0.5f);
    app->Scenes().LoadScene("Startup");
    RunFor(*app, 0.5);
    EXPECT_NEAR(Level("SoundsVolume"), 0, 1e-4);
}

// Each case needs its own app, because the stored switch is applied only once per start.
TEST_F(AudioManagerTest, StoredSwitchIsOneOrZeroAndAnythingElseIsTheDefaultWithAWarning) {
    struct Case {
        int stored;  // -1: nothing stored
        bool on;
    } cases[] = {{-1, true}, {1, true}, {0, false}, {2, true}, {-5, true}, {7, true}};
    for (const Case& c : cases) {
        AudioManager& service = RestartWithStoredSwitch(c.stored);
        RunFor(*app, 0.2);
        EXPECT_EQ(service.IsEnabled(), c.on) << c.stored;
        float master = 0;
        app->Audio().GetFloat("MasterVolume", master);
        // With the switch on, the default master volume of 0.75 gives about -2.5 dB, so a level at
        // the floor can only mean the switch is off.
        EXPECT_EQ(master <= -80, !c.on) << c.stored;
        const bool odd = c.stored != -1 && c.stored != 0 && c.stored != 1;
        EXPECT_EQ(testing_support::LogTexts(*app).size() > 0 && odd, odd) << c.stored << ": a warning names it";
        // An odd value such as 7 is replaced in the store by the 1 it was taken for.
        EXPECT_EQ(app->Settings().GetInt(AudioManager::SAVE_KEY_ENABLED), c.on ? 1 : 0);
    }
}

TEST_F(AudioManagerTest, StoredVolumesOutOfRangeAreClampedAndWrittenBack) {
    settings.SetFloat(AudioManager::SAVE_KEY_MASTER, 5.0f);
    settings.SetFloat(AudioManager::SAVE_KEY_MUSIC, -1.0f);
    // This literal rounds to the next float above 1, the smallest excess a stored volume can have.
    settings.SetFloat(AudioManager::SAVE_KEY_SOUND, 1.0000001f);
    StartUp();
    EXPECT_FLOAT_EQ(audio.GetVolume(AudioChannel::Master), 1);
    EXPECT_FLOAT_EQ(audio.GetVolume(AudioChannel::Music), 0);
    EXPECT_FLOAT_EQ(settings.GetFloat(AudioManager::SAVE_KEY_MASTER), 1);
    EXPECT_FLOAT_EQ(settings.GetFloat(AudioManager::SAVE_KEY_MUSIC), 0);
    // Compared exactly: EXPECT_FLOAT_EQ allows four units in the last place and would accept the
    // unclamped 1.0000001 as 1.
    EXPECT_EQ(settings.GetFloat(AudioManager::SAVE_KEY_SOUND), 1);
    const auto lines = testing_support::LogTexts(*app);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("outside 0 to 1") != std::string::npos; }),
              3);
    // The warning shows the value as stored, not rounded to look like the 1 it is not.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Setting \"AudioManager.SoundVolume\" holds 1.0000001, outside 0 to 1; using 1"),
              lines.end());
}

// Covers the gap between the start and the delayed start-up: reads already go to the stored value,
// and a change made in the gap must survive the start-up.
TEST_F(AudioManagerTest, TheSwitchReadBeforeTheStartUpAppliesItIsTheStoredOne) {
    // A menu opened in that first moment must not show the sound as off while it is on.
    struct Case {
        int stored;  // -1: nothing stored
        bool reads;
    } cases[] = {{-1, true}, {1, true}, {0, false}, {2, true}};
    for (const Case& c : cases) {
        AudioManager& service = RestartWithStoredSwitch(c.stored);
        // One frame is well inside the 0.1 s delay, so the start-up has not run yet.
        RunFor(*app, FRAME);
        EXPECT_EQ(service.IsEnabled(), c.reads) << c.stored;
        service.SetEnabled(!c.reads);  // the player flips it at once
        EXPECT_EQ(service.IsEnabled(), !c.reads) << c.stored;
        // Now the start-up runs. For a stored 0 that the player flipped to on, it must find on and
        // not bring the old 0 back.
        RunFor(*app, 0.2);
        EXPECT_EQ(service.IsEnabled(), !c.reads) << c.stored << ": the start-up applies what the player chose";
    }
}

// Volume and switch are kept apart: the switch only decides whether the master level follows the
// stored volume or sits at -80 dB.
TEST_F(AudioManagerTest, TheSwitchMutesOnlyThroughTheMasterLevel) {
    StartUp();
    audio.SetVolume(AudioChannel::Master, 0.5f);
    audio.SetEnabled(false);
    EXPECT_EQ(settings.GetInt(AudioManager::SAVE_KEY_ENABLED, -1), 0);
    EXPECT_EQ(Level("MasterVolume"), -80);
    EXPECT_FLOAT_EQ(audio.GetVolume(AudioChannel::Master), 0.5f) << "the stored master volume is untouched";

    audio.SetVolume(AudioChannel::Master, 0.25f);
    EXPECT_EQ(Level("MasterVolume"), -80) << "stored, not applied, while off";
    EXPECT_FLOAT_EQ(settings.GetFloat(AudioManager::SAVE_KEY_MASTER, -1), 0.25f);
    audio.SetVolume(AudioChannel::Music, 0.5f);
    EXPECT_NEAR(Level("MusicVolume"), AudioManager::GetAdjustedVolume(0.5f), 1e-4) << "other channels still apply";

    // Switching on reads the volume stored meanwhile, 0.25 or about -12 dB, and not the 0.5 in
    // force when the sound went off.
    audio.SetEnabled(true);
    EXPECT_EQ(settings.GetInt(AudioManager::SAVE_KEY_ENABLED, -1), 1);
    EXPECT_NEAR(Level("MasterVolume"), AudioManager::GetAdjustedVolume(0.25f), 1e-4);
}

// Silences are counted: two begins need two ends before the music returns to its stored 0.5, about
// -6 dB.
TEST_F(AudioManagerTest, AMusicSilenceStoresNothingAndNestedOnesEndWithTheLast) {
    StartUp();
    audio.SetVolume(AudioChannel::Music, 0.5f);
    const float heard = AudioManager::GetAdjustedVolume(0.5f);
    audio.BeginMusicSilence();
    audio.BeginMusicSilence();
    EXPECT_EQ(Level("MusicVolume"), -80);
    EXPECT_FLOAT_EQ(settings.GetFloat(AudioManager::SAVE_KEY_MUSIC), 0.5f);
    audio.EndMusicSilence();
    EXPECT_EQ(Level("MusicVolume"), -80) << "one silence is still on";
    audio.EndMusicSilence();
    EXPECT_NEAR(Level("MusicVolume"), heard, 1e-4);
    audio.EndMusicSilence();  // one too many: nothing to end
    // Had the extra end taken the count to -1, this begin would only bring it back to 0 and the
    // music would stay audible.
    audio.BeginMusicSilence();
    EXPECT_EQ(Level("MusicVolume"), -80) << "an unmatched end left no credit behind";
    audio.EndMusicSilence();
    EXPECT_NEAR(Level("MusicVolume"), heard, 1e-4);
}

TEST_F(AudioManagerTest, VolumesAreStoredPerChannelAndLastChannelIsNoChannel) {
    StartUp();
    audio.SetVolume(AudioChannel::Music, 0);
    EXPECT_EQ(audio.GetVolume(AudioChannel::Music), 0) << "silencing music leaves 0 stored";
    EXPECT_EQ(Level("MusicVolume"), -80);
    audio.SetVolume(AudioChannel::Sound, 0.3f);
    EXPECT_FLOAT_EQ(audio.GetVolume(AudioChannel::Sound), 0.3f);
    EXPECT_NEAR(Level("SoundsVolume"), AudioManager::GetAdjustedVolume(0.3f), 1e-4);

    // Taken before the invalid channels are tried, so that a write landing on a real channel shows
    // up below.
    const float master = Level("MasterVolume"), music = Level("MusicVolume"), sound = Level("SoundsVolume");
    // Both the enum's end marker and a number beyond it must be ignored on writing, read as 0 and
    // map to no mixer group.
    for (auto channel : {AudioChannel::LastChannel, static_cast<AudioChannel>(9)}) {
        audio.SetVolume(channel, 0.9f);
        EXPECT_EQ(audio.GetVolume(channel), 0);
        EXPECT_EQ(audio.GetAudioMixer(channel), MixerGroup::None);
    }
    EXPECT_EQ(Level("MasterVolume"), master);
    EXPECT_EQ(Level("MusicVolume"), music);
    EXPECT_EQ(Level("SoundsVolume"), sound);
    // Still the default, since this test never set the master volume.
    EXPECT_FLOAT_EQ(audio.GetVolume(AudioChannel::Master), 0.75f);
    EXPECT_EQ(audio.GetAudioMixer(AudioChannel::Master), MixerGroup::Master);
    EXPECT_EQ(audio.GetAudioMixer(AudioChannel::Music), MixerGroup::Music);
    EXPECT_EQ(audio.GetAudioMixer(AudioChannel::Sound), MixerGroup::Sound);
}

// A one-shot gets a root object of its own that lives for the clip's 0.5 s plus 1 s. The returned
// handle turns false once that object is gone.
TEST_F(AudioManagerTest, OneShotPlaysOnItsGroupAndGoesAfterItsClipAndASecond) {
    StartUp();
    const auto source = audio.Play(beep, engine::Vec3{1, 2, 0}, 0.5f, 1.5f, AudioChannel::Sound);
    ASSERT_TRUE(source);
    engine::SceneObject& object = source->Owner();
    EXPECT_EQ(object.Name(), "Audio: Beep");
    EXPECT_EQ(object.Parent(), nullptr);
    EXPECT_EQ(object.GetTransform().Position(), (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(source->output, MixerGroup::Sound);
    EXPECT_EQ(source->Volume(), 0.5f);
    EXPECT_EQ(source->Pitch(), 1.5f);
    EXPECT_FALSE(source->loop);
    EXPECT_TRUE(source->IsPlaying());

    // At pitch 1.5 the clip is over in a third of a second, yet the object is still here just
    // before 1.5 s: the lifetime goes by the clip's length, not by its pitch.
    RunFor(*app, 1.5 - FRAME);
    EXPECT_TRUE(source);
    RunFrames(*app, 2);
    EXPECT_FALSE(source);

    // With only a clip given, the sound sits at the origin and goes to the Master group, whereas
    // PlaySound below picks Sound.
    const auto atOrigin = audio.Play(beep);
    ASSERT_TRUE(atOrigin);
    EXPECT_EQ(atOrigin->GetTransform().Position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(atOrigin->output, MixerGroup::Master);

    const auto effect = audio.PlaySound(beep);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->output, MixerGroup::Sound);
    EXPECT_EQ(effect->Volume(), 1.0f);
    EXPECT_EQ(effect->Pitch(), 1.0f);
}

// The sound's object is a child of the emitter, which is why it moves with it and is destroyed
// with it, even a loop.
TEST_F(AudioManagerTest, EmitterSoundsFollowTheEmitterAndGoWithIt) {
    StartUp();
    engine::SceneObject& emitter = app->GetWorld().CreateObject("Bird");
    emitter.GetTransform().SetLocalPosition({3, -1, 0});
    emitter.GetTransform().SetLocalScale({2, 2, 1});
    const auto oneShot = audio.Play(beep, emitter, 1, 1, AudioChannel::Sound);
    const auto loop = audio.PlayLoop(beep, emitter);
    ASSERT_TRUE(oneShot && loop);
    EXPECT_EQ(oneShot->Owner().Parent(), &emitter);
    EXPECT_EQ(oneShot->GetTransform().Position(), (engine::Vec3{3, -1, 0}));
    emitter.GetTransform().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(oneShot->GetTransform().Position(), (engine::Vec3{0, 0, 0}));

    app->GetWorld().Destroy(emitter);
    RunFrames(*app, 1);
    EXPECT_FALSE(oneShot);
    EXPECT_FALSE(loop);
}

// With the switch off, one-shots on Master and Sound are dropped, while a Music one-shot and loops
// on any channel tried here still start. They are muted only by the master level, so they can be
// heard once the switch is back on.
TEST_F(AudioManagerTest, LoopsLiveOnAndPlayWhateverTheSwitch) {
    StartUp();
    audio.SetEnabled(false);
    const size_t before = Objects();
    EXPECT_FALSE(audio.Play(beep, 1, 1, AudioChannel::Master));
    EXPECT_FALSE(audio.Play(beep, engine::Vec3{1, 1, 0}, 1, 1, AudioChannel::Sound));
    EXPECT_EQ(Objects(), before) << "a dropped one-shot creates nothing";

    const auto music = audio.Play(beep, 1, 1, AudioChannel::Music);
    const auto loop = audio.PlayLoop(beep, 0.7f, 1, AudioChannel::Music);
    // A channel without a mixer group does not stop the loop; it plays with no output group.
    const auto unrouted = audio.PlayLoop(beep, 1, 1, AudioChannel::LastChannel);
    ASSERT_TRUE(music && loop && unrouted);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(loop->loop);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(unrouted->output, MixerGroup::None);

    // Twice the Music one-shot's 1.5 s lifetime, so it is gone while the loop remains. Whoever
    // starts a loop has to end it.
    RunFor(*app, 3);
    EXPECT_FALSE(music);
    EXPECT_TRUE(loop) << "the service never destroys a loop";
    EXPECT_TRUE(loop->IsPlaying());
}

// A null clip gives an empty handle in all three calls. Play and PlayLoop log an error for it,
// PlaySound stays quiet.
TEST_F(AudioManagerTest, NoClipPlaysNothing) {
    StartUp();
    EXPECT_FALSE(audio.Play(nullptr));
    EXPECT_FALSE(audio.PlayLoop(nullptr));
    EXPECT_EQ(app->GetLog().Captured().back().level, engine::LogLevel::Error);

    // A sound effect's missing clip was reported by its lookup; each press says nothing more.
    const size_t logged = app->GetLog().Captured().size();
    EXPECT_FALSE(audio.PlaySound(nullptr));
    EXPECT_EQ(app->GetLog().Captured().size(), logged);
}

}  // namespace
