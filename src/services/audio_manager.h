#pragma once
// The audio service: three stored linear volumes (master, music, sound) and a master sound switch,
// applied in dB to the mixer's "MasterVolume", "MusicVolume" and "SoundsVolume", and playback of
// clips through short-lived "Audio: <clip>" objects carrying one audio source each.
//
// The stored switch and volumes are applied 0.1 s after the first completed scene load; until then
// one-shots on Master and Sound are dropped (the switch still reads as stored).
#include <cstdint>

#include "platform/app/service.h"
#include "platform/audio/mixer.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
struct AudioClip;
class AudioSource;
class SceneObject;
}  // namespace engine

namespace game {

class AudioManager : public engine::ServiceSingleton<AudioManager> {
public:
    enum class AudioChannel : uint8_t { Master = 0, Music = 1, Sound = 2, LastChannel = 3 };

    static constexpr const char* SAVE_KEY_MASTER = "AudioManager.MasterVolume";
    static constexpr const char* SAVE_KEY_MUSIC = "AudioManager.MusicVolume";
    static constexpr const char* SAVE_KEY_SOUND = "AudioManager.SoundVolume";
    static constexpr const char* SAVE_KEY_ENABLED = "AudioManager.Enabled";
    /// Delay after the first completed scene load before the stored settings are applied.
    static constexpr float INIT_AFTER_LOAD_DELAY = 0.1f;
    /// A one-shot's object outlives its clip by this long.
    static constexpr float ONE_SHOT_LINGER = 1;

    float defaultMasterVolume = 0.75f;
    float defaultMusicVolume = 1.0f;
    float defaultSoundVolume = 1.0f;
    bool defaultEnabled = true;

    /// The decibel rule: -80 dB at and below 1e-4, else 20 log10(volume).
    static float GetAdjustedVolume(float volume);

    /// Follows the first completed scene load to apply the stored settings.
    void Initialize() override;
    void Deinitialize() override;

    /// The master switch as last applied; before the start-up has applied it, as stored, so a menu
    /// opened in that first moment shows the sound as it is about to be (one-shots are still
    /// dropped until then).
    bool IsEnabled() const;
    /// Applies and stores the switch; it mutes only through "MasterVolume", never touching the
    /// stored master volume.
    void SetEnabled(bool on);

    /// Applies and stores one channel's linear volume; the master level waits while the switch is
    /// off. LastChannel and beyond: nothing happens.
    void SetVolume(AudioChannel channel, float volume);
    /// The stored volume of the channel, or its default; 0 for LastChannel and beyond.
    float GetVolume(AudioChannel channel) const;
    /// Silences the music without storing anything (under a fanfare): until the matching
    /// EndMusicSilence the music plays at -80 dB and SetVolume(Music) stores without applying, so
    /// a quit, a kill or a crash in between leaves the stored volume as the player set it.
    /// Silences nest.
    void BeginMusicSilence();
    /// Ends one silence; the last one gives the music its stored volume back.
    void EndMusicSilence();
    bool IsMusicSilenced() const { return musicSilences > 0; }
    /// The mixer group the channel plays on; MixerGroup::None (direct output) for LastChannel.
    engine::MixerGroup GetAudioMixer(AudioChannel channel) const;

    /// One-shot at the emitter, moving with it (and going with it). Empty when the switch is off
    /// and the channel is not Music, or when there is no clip.
    engine::Ref<engine::AudioSource> Play(const engine::AudioClip* clip, engine::SceneObject& emitter, float volume = 1,
                                          float pitch = 1, AudioChannel channel = AudioChannel::Master);
    /// One-shot at a world point.
    engine::Ref<engine::AudioSource> Play(const engine::AudioClip* clip, engine::Vec3 point, float volume = 1,
                                          float pitch = 1, AudioChannel channel = AudioChannel::Master);
    /// One-shot at the world origin.
    engine::Ref<engine::AudioSource> Play(const engine::AudioClip* clip, float volume = 1, float pitch = 1,
                                          AudioChannel channel = AudioChannel::Master);
    /// A sound effect: a one-shot at the world origin on the Sound channel, as it was made. Nothing
    /// plays, and nothing more is logged, for no clip (its lookup already reported it missing).
    engine::Ref<engine::AudioSource> PlaySound(const engine::AudioClip* clip);

    /// Loops at the emitter whatever the switch; it ends with its object (never destroyed here).
    /// Empty only when there is no clip.
    engine::Ref<engine::AudioSource> PlayLoop(const engine::AudioClip* clip, engine::SceneObject& emitter,
                                              float volume = 1, float pitch = 1,
                                              AudioChannel channel = AudioChannel::Master);
    /// Loops at a world point, at the scene's top level.
    engine::Ref<engine::AudioSource> PlayLoop(const engine::AudioClip* clip, engine::Vec3 point, float volume = 1,
                                              float pitch = 1, AudioChannel channel = AudioChannel::Master);
    /// Loops at the world origin (the main theme).
    engine::Ref<engine::AudioSource> PlayLoop(const engine::AudioClip* clip, float volume = 1, float pitch = 1,
                                              AudioChannel channel = AudioChannel::Master);

private:
    void InitAfterLoad();
    void ApplyStoredSettings();
    bool OneShotDropped(AudioChannel channel) const;
    /// The stored switch: on exactly when it is 1; a value other than 0 or 1 is the default.
    bool StoredSwitch() const;
    engine::Ref<engine::AudioSource> OneShot(engine::AudioSource* source);
    engine::AudioSource* CreatePlaySource(const engine::AudioClip* clip, engine::SceneObject* emitter,
                                          engine::Vec3 point, float volume, float pitch, AudioChannel channel);
    engine::AudioSource& AddAudioSource(engine::SceneObject& go, const engine::AudioClip& clip, float volume,
                                        float pitch, AudioChannel channel);
    void SetMixerLevel(const char* parameter, float volume);

    bool isEnabled = false;      // what the mixer was last given
    bool switchApplied = false;  // isEnabled has been set (by the start-up or the player)
    int musicSilences = 0;
    int loadListener = 0;  // scene-loaded subscription until the first load, 0 afterwards
};

using AudioChannel = AudioManager::AudioChannel;

}  // namespace game
