/*
 * Keeps at most one current voice handle per source and passes each start, stop and change through
 * the application's audio output; volume and pitch are stored too, so values set while silent
 * apply at the next Play.
 */
#include "platform/audio/audio_source.h"

#include "platform/app/application.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"

namespace engine {

void AudioSource::SetVolume(float v) {
    volume = v;
    if (voice.IsSet()) App().Audio().SetVolume(voice, v);
}

void AudioSource::SetPitch(float p) {
    pitch = p;
    if (voice.IsSet()) App().Audio().SetPitch(voice, p);
}

void AudioSource::Play() {
    Stop();
    // Stop has already run, so an empty clip still silences the previous sound.
    if (!clip || clip->Empty()) return;
    voice = App().Audio().Play(clip, output, volume, pitch, loop);
}

void AudioSource::Stop() {
    if (voice.IsSet()) App().Audio().Stop(voice);
    voice = {};
}

bool AudioSource::IsPlaying() const { return voice.IsSet() && App().Audio().IsPlaying(voice); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
