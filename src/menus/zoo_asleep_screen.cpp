/*
 * Polls the play time limit every frame and switches the night picture, the music and the lullaby
 * when its answer changes. The shown flag holds the state last applied, which keeps
 * BeginMusicSilence and EndMusicSilence paired. PlayTimeMeter feeds frame time into the same
 * limit.
 */
#include "menus/zoo_asleep_screen.h"

#include "platform/app/application.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_library.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"
#include "services/audio_manager.h"
#include "services/play_time_limit.h"

namespace game {

void ZooAsleepScreen::Update() {
    const bool asleep = PlayTimeLimit::Instance().Asleep();
    if (asleep != shown) Show(asleep);
}

void ZooAsleepScreen::Show(bool asleep) {
    shown = asleep;
    if (engine::RectTransform* t = screen.Get()) t->Owner().SetActive(asleep);
    AudioManager& audio = AudioManager::Instance();
    if (asleep) {
        App().GetLog().Info("The zoo is asleep");
        audio.BeginMusicSilence();
        // Without a screen object no lullaby starts, though the music is still silenced.
        if (engine::RectTransform* t = screen.Get())
            song = audio.PlayLoop(App().Clips().Get(lullaby), t->Owner(), LULLABY_VOLUME, 1,
                                  AudioManager::AudioChannel::Sound);
    } else {
        App().GetLog().Info("The zoo is awake");
        audio.EndMusicSilence();
        // The handle is empty if no lullaby was started, so waking then only restores the music.
        if (engine::AudioSource* s = song.Get()) s->Stop();
        song.Reset();
    }
}

void ZooAsleepScreen::OnDestroy() {
    if (shown) AudioManager::Instance().EndMusicSilence();  // the next scene's music plays as stored
}

void PlayTimeMeter::Update() { PlayTimeLimit::Instance().AddPlay(App().GetTime().DeltaTime()); }

}  // namespace game
