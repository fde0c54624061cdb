/*
 * Turns stored linear volumes and an on/off switch into mixer levels, and plays clips on objects
 * created for each playback. Start-up runs from Initialize through the first scene load and a
 * short delay to ApplyStoredSettings, which goes through the public setters. Those setters write
 * the setting even when the switch or a music silence keeps the level from the mixer, so the level
 * can be rebuilt later from GetVolume. Playback passes through CreatePlaySource and then splits:
 * OneShot schedules the destruction of its object, while StartLoop leaves it running.
 */
#include "services/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/app/application.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/tween/tween_system.h"

namespace game {

namespace {
constexpr float SILENT_DB = -80.0f;
// Paired with SILENT_DB: 20 log10(1e-4) is exactly -80, so the curve meets the floor without a
// jump. Change both together.
constexpr float SILENT_VOLUME = 1e-4f;
constexpr const char* MASTER_PARAMETER = "MasterVolume";
constexpr const char* MUSIC_PARAMETER = "MusicVolume";
// The mixer parameter says "Sounds" while the settings key SAVE_KEY_SOUND says "Sound"; the two
// strings are not interchangeable.
constexpr const char* SOUND_PARAMETER = "SoundsVolume";
}  // namespace

// Full volume 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. Zero and negative volumes take
// the floor, so they never reach the logarithm.
float AudioManager::GetAdjustedVolume(float volume) {
    return volume <= SILENT_VOLUME ? SILENT_DB : 20.0f * std::log10(volume);
}

void AudioManager::Initialize() {
    loadListener = App().Scenes().SubscribeLoaded([this](engine::Scene&) { InitAfterLoad(); });
}

void AudioManager::Deinitialize() {
    // Zero means there is no subscription left to drop, which is the case once the first load has
    // been handled.
    if (loadListener) App().Scenes().UnsubscribeLoaded(loadListener);
    loadListener = 0;
}

void AudioManager::InitAfterLoad() {
    // Once only: the first completed load.
    App().Scenes().UnsubscribeLoaded(loadListener);
    // Cleared so that Deinitialize does not unsubscribe the same listener a second time.
    loadListener = 0;
    // The service lives as long as the application that runs the call.
    App().Tweens().DelayedCall(nullptr, INIT_AFTER_LOAD_DELAY, [this] { ApplyStoredSettings(); });
}

void AudioManager::ApplyStoredSettings() {
    const auto& settings = App().Settings();
    // The raw number is read here only for the warning; StoredSwitch makes the actual decision.
    const int enabled = settings.GetInt(SAVE_KEY_ENABLED, defaultEnabled ? 1 : 0);
    if (enabled != 0 && enabled != 1)
        App().GetLog().Warning(std::string("Setting \"") + SAVE_KEY_ENABLED + "\" holds " + std::to_string(enabled) +
                               ", neither 0 nor 1; using " + (defaultEnabled ? "1" : "0"));
    // Sets isEnabled before the loop below, where SetVolume reads it to decide whether the master
    // level may reach the mixer. A switch flipped during the start-up delay is already stored, so
    // it is read back here and survives. A damaged value is overwritten with 0 or 1.
    SetEnabled(StoredSwitch());
    // Written back as read, clamped into range: a stored 1e99 is a full volume, not a broken file.
    for (auto [channel, key] :
         {std::pair{AudioChannel::Master, SAVE_KEY_MASTER}, std::pair{AudioChannel::Music, SAVE_KEY_MUSIC},
          std::pair{AudioChannel::Sound, SAVE_KEY_SOUND}}) {
        // The fallback is the value GetVolume would give, so a missing key compares equal and
        // brings no warning. A stored 1.5 differs from the clamped 1, so it is reported and then
        // replaced by 1.
        const float stored = settings.GetFloat(key, GetVolume(channel));
        if (stored != GetVolume(channel))
            App().GetLog().Warning(std::string("Setting \"") + key + "\" holds " + engine::NumberText(stored) +
                                   ", outside 0 to 1; using " + engine::NumberText(GetVolume(channel)));
        SetVolume(channel, GetVolume(channel));
    }
}

// Used both by the start-up and by IsEnabled before it, so the two agree: a stored 7 with the
// default on reads as on in both.
bool AudioManager::StoredSwitch() const {
    const int enabled = App().Settings().GetInt(SAVE_KEY_ENABLED, defaultEnabled ? 1 : 0);
    return enabled == 0 || enabled == 1 ? enabled == 1 : defaultEnabled;
}

bool AudioManager::IsEnabled() const { return switchApplied ? isEnabled : StoredSwitch(); }

void AudioManager::SetMixerLevel(const char* parameter, float volume) {
    App().Audio().SetFloat(parameter, GetAdjustedVolume(volume));
}

void AudioManager::SetEnabled(bool on) {
    isEnabled = on;
    switchApplied = true;
    App().Settings().SetInt(SAVE_KEY_ENABLED, on ? 1 : 0);
    // The master volume is read afresh: if it was set to 0.5 while the switch was off, turning it
    // on sends about -6 dB.
    if (on)
        SetMixerLevel(MASTER_PARAMETER, GetVolume(AudioChannel::Master));
    else
        App().Audio().SetFloat(MASTER_PARAMETER, SILENT_DB);
}

void AudioManager::SetVolume(AudioChannel channel, float volume) {
    auto& settings = App().Settings();
    switch (channel) {
        case AudioChannel::Sound:
            SetMixerLevel(SOUND_PARAMETER, volume);
            settings.SetFloat(SAVE_KEY_SOUND, volume);
            break;
        case AudioChannel::Music:
            // During a silence the new volume is only stored; EndMusicSilence picks it up from
            // there.
            if (!IsMusicSilenced()) SetMixerLevel(MUSIC_PARAMETER, volume);
            settings.SetFloat(SAVE_KEY_MUSIC, volume);
            break;
        case AudioChannel::Master:
            // While the switch is off the master stays silent; the value applies when it goes on.
            if (isEnabled) SetMixerLevel(MASTER_PARAMETER, volume);
            settings.SetFloat(SAVE_KEY_MASTER, volume);
            break;
        default: break;
    }
}

void AudioManager::BeginMusicSilence() {
    // Counted rather than flagged, so overlapping silences work: after two begins and one end the
    // count is 1 and the music stays silent.
    ++musicSilences;
    App().Audio().SetFloat(MUSIC_PARAMETER, SILENT_DB);
}

void AudioManager::EndMusicSilence() {
    // An unmatched end is ignored. A negative count would let the next begin land on zero, and
    // IsMusicSilenced would then deny a silence in force.
    if (musicSilences == 0) return;
    if (--musicSilences == 0) SetMixerLevel(MUSIC_PARAMETER, GetVolume(AudioChannel::Music));
}

// Reads the settings on every call and keeps no copy. The range is enforced here, on reading, for
// the defaults as well as for stored values.
float AudioManager::GetVolume(AudioChannel channel) const {
    const auto& settings = App().Settings();
    switch (channel) {
        case AudioChannel::Master:
            return std::clamp(settings.GetFloat(SAVE_KEY_MASTER, defaultMasterVolume), 0.0f, 1.0f);
        case AudioChannel::Music: return std::clamp(settings.GetFloat(SAVE_KEY_MUSIC, defaultMusicVolume), 0.0f, 1.0f);
        case AudioChannel::Sound: return std::clamp(settings.GetFloat(SAVE_KEY_SOUND, defaultSoundVolume), 0.0f, 1.0f);
        default: return 0;
    }
}

engine::MixerGroup AudioManager::GetAudioMixer(AudioChannel channel) const {
    switch (channel) {
        case AudioChannel::Master: return engine::MixerGroup::Master;
        case AudioChannel::Music: return engine::MixerGroup::Music;
        case AudioChannel::Sound: return engine::MixerGroup::Sound;
        default: return engine::MixerGroup::None;
    }
}

// ---- playback ----

engine::AudioSource& AudioManager::AddAudioSource(engine::SceneObject& go, const engine::AudioClip& clip, float volume,
                                                  float pitch, AudioChannel channel) {
    auto& source = go.AddComponent<engine::AudioSource>();
    // Only the clip's address is taken, so the clip must outlive the source.
    source.clip = &clip;
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.output = GetAudioMixer(channel);
    return source;
}

engine::AudioSource* AudioManager::CreatePlaySource(const engine::AudioClip* clip, engine::SceneObject* emitter,
                                                    engine::Vec3 point, float volume, float pitch,
                                                    AudioChannel channel) {
    // Checked before the clip's name is used below. OneShot and StartLoop turn the null result
    // into an empty reference.
    if (!clip) {
        App().GetLog().Error("AudioManager: asked to play without a clip");
        return nullptr;
    }
    engine::SceneObject& go = App().GetWorld().CreateObject("Audio: " + clip->name);
    if (emitter) {
        go.GetTransform().SetPosition(emitter->GetTransform().Position());
        go.SetParent(emitter, true);
    } else {
        go.GetTransform().SetPosition(point);
    }
    engine::AudioSource& source = AddAudioSource(go, *clip, volume, pitch, channel);
    return &source;
}

// Tests isEnabled itself, not IsEnabled(), so it also drops one-shots before the stored switch has
// been applied. Music is exempt: it starts even while the switch is off and can be heard if the
// switch comes on before it ends.
bool AudioManager::OneShotDropped(AudioChannel channel) const { return channel != AudioChannel::Music && !isEnabled; }

engine::Ref<engine::AudioSource> AudioManager::OneShot(engine::AudioSource* source) {
    if (!source) return {};
    source->Play();
    // Destruction is timed from the clip's length: a 2.5 s clip has its object removed after 3.5
    // s.
    App().GetWorld().Destroy(source->Owner(), source->clip->Length() + ONE_SHOT_LINGER);
    return source;
}

engine::Ref<engine::AudioSource> AudioManager::Play(const engine::AudioClip* clip, engine::SceneObject& emitter,
                                                    float volume, float pitch, AudioChannel channel) {
    // Tested before anything is created, so a dropped one-shot leaves no object behind and logs no
    // error even without a clip.
    if (OneShotDropped(channel)) return {};
    return OneShot(CreatePlaySource(clip, &emitter, {}, volume, pitch, channel));
}

engine::Ref<engine::AudioSource> AudioManager::Play(const engine::AudioClip* clip, engine::Vec3 point, float volume,
                                                    float pitch, AudioChannel channel) {
    if (OneShotDropped(channel)) return {};
    return OneShot(CreatePlaySource(clip, nullptr, point, volume, pitch, channel));
}

engine::Ref<engine::AudioSource> AudioManager::Play(const engine::AudioClip* clip, float volume, float pitch,
                                                    AudioChannel channel) {
    return Play(clip, engine::Vec3{0, 0, 0}, volume, pitch, channel);
}

engine::Ref<engine::AudioSource> AudioManager::PlaySound(const engine::AudioClip* clip) {
    // Returns before CreatePlaySource could log its own error for the missing clip.
    if (!clip) return {};
    return Play(clip, 1, 1, AudioChannel::Sound);
}

namespace {
// Unlike OneShot it schedules no destruction, so whoever starts a loop must end it or let its
// object go.
engine::Ref<engine::AudioSource> StartLoop(engine::AudioSource* source) {
    if (!source) return {};
    source->loop = true;
    source->Play();
    return source;
}
}  // namespace

engine::Ref<engine::AudioSource> AudioManager::PlayLoop(const engine::AudioClip* clip, engine::SceneObject& emitter,
                                                        float volume, float pitch, AudioChannel channel) {
    // There is no OneShotDropped test here: a loop started while the switch is off runs on unheard
    // under the silent master and becomes audible when the switch goes on.
    return StartLoop(CreatePlaySource(clip, &emitter, {}, volume, pitch, channel));
}

engine::Ref<engine::AudioSource> AudioManager::PlayLoop(const engine::AudioClip* clip, engine::Vec3 point, float volume,
                                                        float pitch, AudioChannel channel) {
    return StartLoop(CreatePlaySource(clip, nullptr, point, volume, pitch, channel));
}

engine::Ref<engine::AudioSource> AudioManager::PlayLoop(const engine::AudioClip* clip, float volume, float pitch,
                                                        AudioChannel channel) {
    return PlayLoop(clip, engine::Vec3{0, 0, 0}, volume, pitch, channel);
}

}  // namespace game
