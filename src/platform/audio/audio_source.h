#pragma once
// Plays a clip through the mixer, routed to one of its groups. A source can also start by itself
// when its object is shown (playOnEnable), for sounds that belong to a picture. Stopping the source,
// or disabling or destroying it, stops its voice.
#include "platform/audio/mixer.h"
#include "platform/core/component.h"

namespace engine {

struct AudioClip;

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;  ///< borrowed from the clip library; outlives the source
    MixerGroup output = MixerGroup::None;
    bool loop = false;
    bool playOnEnable = false;

    float Volume() const { return volume; }
    void SetVolume(float v);
    float Pitch() const { return pitch; }
    void SetPitch(float p);

    /// Starts the clip from the beginning (stopping what this source played before).
    void Play();
    void Stop();
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float volume = 1, pitch = 1;
    VoiceHandle voice;
};

}  // namespace engine
