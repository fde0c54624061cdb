/*
 * Mixes a fixed pool of voices into stereo float and keeps the levels of three groups. Play claims
 * a voice and returns a handle made of index and generation; calls that take a handle go through
 * Find, which rejects it once the voice has been stopped, freed or reused. Mix renders the voices,
 * while Skip moves them on by the same time without samples, so the two must agree on ramps, loops
 * and endings. Nothing here locks, so callers must keep calls from overlapping.
 */
#include "platform/audio/mixer.h"

#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The order is tied to MixerGroup: SetFloat casts the index straight to a group, and TargetGain
// reads gains 0, 1 and 2 as master, music and sounds.
constexpr std::string_view PARAMETER_NAMES[3] = {"MasterVolume", "MusicVolume", "SoundsVolume"};

int ParameterIndex(std::string_view name) {
    for (int i = 0; i < 3; ++i)
        if (PARAMETER_NAMES[i] == name) return i;
    return -1;
}

}  // namespace

// Every 20 dB is a factor of ten in amplitude: -20 dB gives 0.1 and -6 dB about 0.5. At or below
// SILENCE_DB the gain is exactly 0.
float DecibelsToGain(float dB) {
    if (!(dB > SILENCE_DB)) return 0.0f;  // also catches NaN
    return std::pow(10.0f, dB / 20.0f);
}

float VolumeToDecibels(float volume) {
    // Volumes up to 1e-4, which is -80 dB, count as silence, as do negative values and NaN, so
    // log10 gets only positive input.
    if (!(volume > 1e-4f)) return SILENCE_DB;
    return 20.0f * std::log10(volume);
}

Mixer::Mixer() {
    levelDb.fill(0.0f);
    gains.fill(1.0f);
}

bool Mixer::SetFloat(std::string_view name, float dB) {
    const int index = ParameterIndex(name);
    if (index < 0) return false;
    SetGroupLevel(static_cast<MixerGroup>(index), dB);
    return true;
}

bool Mixer::GetFloat(std::string_view name, float& out) const {
    const int index = ParameterIndex(name);
    if (index < 0) return false;
    out = levelDb[static_cast<size_t>(index)];
    return true;
}

float Mixer::GroupLevel(MixerGroup group) const {
    return group == MixerGroup::None ? 0.0f : levelDb[static_cast<size_t>(group)];
}

// Keeps the level in dB for reading back and the gain for mixing. Both must be set together, and
// voices pick up the new gain through a ramp on the next Mix or Skip.
void Mixer::SetGroupLevel(MixerGroup group, float dB) {
    if (group == MixerGroup::None) return;
    levelDb[static_cast<size_t>(group)] = dB;
    gains[static_cast<size_t>(group)] = DecibelsToGain(dB);
}

VoiceHandle Mixer::Play(const AudioClip* clip, MixerGroup group, float volume, float pitch, bool loop) {
    // Unusable clips are refused here because the mixing code reads the first frame and wraps by
    // the clip's length without checking.
    if (!clip || clip->Empty() || clip->sampleRate <= 0 || (clip->channels != 1 && clip->channels != 2)) return {};
    Voice* chosen = nullptr;
    for (Voice& v : voices)
        if (v.state == VoiceState::Free) {
            chosen = &v;
            break;
        }
    // A full pool: a voice already fading out goes first, then the oldest one-shot.
    if (!chosen)
        for (Voice& v : voices)
            if (v.state == VoiceState::Releasing && (!chosen || v.startOrder < chosen->startOrder)) chosen = &v;
    if (!chosen)
        for (Voice& v : voices)
            if (!v.loop && (!chosen || v.startOrder < chosen->startOrder)) chosen = &v;
    // Reached when the whole pool is playing loops; those are not cut off for a new sound.
    if (!chosen) return {};
    // Freeing raises the generation, so the handle of the displaced sound cannot control the new
    // one.
    if (chosen->state != VoiceState::Free) Free(*chosen);

    Voice& v = *chosen;
    v.clip = clip;
    v.position = 0;
    v.volume = std::max(volume, 0.0f);
    v.pitch = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
    v.group = group;
    v.loop = loop;
    v.state = VoiceState::Playing;
    v.startOrder = nextStartOrder++;
    // The gain starts on its target, so a new voice begins at full level instead of ramping up.
    v.gain = v.lastTarget = TargetGain(v);
    v.gainStep = 0;
    v.rampLeft = 0;
    return {static_cast<std::uint32_t>(&v - voices.data()), v.generation};
}

// Only playing voices are found. One that is fading out still sounds, but no handle reaches it.
Mixer::Voice* Mixer::Find(VoiceHandle voice) {
    if (voice.index >= voices.size()) return nullptr;
    Voice& v = voices[voice.index];
    return v.state == VoiceState::Playing && v.generation == voice.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceHandle voice) const { return const_cast<Mixer*>(this)->Find(voice); }

void Mixer::Free(Voice& voice) {
    voice.state = VoiceState::Free;
    voice.clip = nullptr;
    if (++voice.generation == 0) voice.generation = 1;
}

void Mixer::Stop(VoiceHandle voice) {
    Voice* v = Find(voice);
    if (!v) return;
    // The voice keeps its slot while it fades. TargetGain returns 0 in this state, which makes the
    // next Mix or Skip start the ramp down.
    v->state = VoiceState::Releasing;
    if (++v->generation == 0) v->generation = 1;  // the caller's handle is stale from now on
}

// Covers fading voices as well, since they still read the clip's samples.
void Mixer::StopClip(const AudioClip* clip) {
    // Immediately, not faded: the clip may be freed as soon as this returns.
    for (Voice& v : voices)
        if (v.state != VoiceState::Free && v.clip == clip) Free(v);
}

void Mixer::StopAll() {
    for (Voice& v : voices)
        if (v.state != VoiceState::Free) Free(v);
}

bool Mixer::IsPlaying(VoiceHandle voice) const { return Find(voice) != nullptr; }

bool Mixer::SetVolume(VoiceHandle voice, float volume) {
    Voice* v = Find(voice);
    if (!v) return false;
    v->volume = std::max(volume, 0.0f);
    return true;
}

bool Mixer::SetPitch(VoiceHandle voice, float pitch) {
    Voice* v = Find(voice);
    if (!v) return false;
    v->pitch = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
    return true;
}

bool Mixer::SetLoop(VoiceHandle voice, bool loop) {
    Voice* v = Find(voice);
    if (!v) return false;
    v->loop = loop;
    return true;
}

double Mixer::Position(VoiceHandle voice) const {
    const Voice* v = Find(voice);
    // The position counts frames at the clip's own rate, so pitch changes how fast it moves but
    // not this conversion.
    return v ? v->position / v->clip->sampleRate : 0.0;
}

bool Mixer::SetPosition(VoiceHandle voice, double seconds) {
    Voice* v = Find(voice);
    if (!v) return false;
    const double frames = v->clip->Frames();
    // nextafter gives the largest value below the frame count, so a seek past the end lands inside
    // the last frame; MixVoice reads there before it checks for the end.
    v->position = std::clamp(seconds * v->clip->sampleRate, 0.0, std::nextafter(frames, 0.0));
    return true;
}

int Mixer::PlayingCount() const {
    int count = 0;
    for (const Voice& v : voices) count += v.state == VoiceState::Playing ? 1 : 0;
    return count;
}

// Gains multiply: music at 0.5 under a master at 0.5 plays at a quarter of the voice's volume. A
// voice in group None skips the master too.
float Mixer::TargetGain(const Voice& voice) const {
    if (voice.state == VoiceState::Releasing) return 0.0f;
    switch (voice.group) {
        case MixerGroup::Master: return voice.volume * gains[0];
        case MixerGroup::Music: return voice.volume * gains[1] * gains[0];
        case MixerGroup::Sound: return voice.volume * gains[2] * gains[0];
        case MixerGroup::None: break;
    }
    return voice.volume;
}

void Mixer::MixVoice(Voice& v, float* out, int frames) {
    const float target = TargetGain(v);
    // A new target starts a ramp from the current gain, even in the middle of another ramp,
    // because a sudden jump in level would click.
    if (target != v.lastTarget) {
        v.lastTarget = target;
        v.gainStep = (target - v.gain) / RAMP_FRAMES;
        v.rampLeft = RAMP_FRAMES;
    }
    const AudioClip& clip = *v.clip;
    const float* data = clip.samples.data();
    const int clipFrames = clip.Frames();
    // Clip frames per output frame: a 24 kHz clip at pitch 2 moves 2 * 24000 / 48000 = 1 frame.
    const double step = static_cast<double>(v.pitch) * clip.sampleRate / SAMPLE_RATE;
    const bool stereo = clip.channels == 2;
    double position = v.position;
    float gain = v.gain;

    for (int f = 0; f < frames; ++f) {
        // The whole part picks the frame and the fraction blends towards the next: position 10.25
        // takes three quarters of frame 10 and a quarter of frame 11.
        const int i = static_cast<int>(position);
        const float t = static_cast<float>(position - i);
        // The frame after the last is the first one for a loop, and silence for a one-shot.
        const int next = i + 1 < clipFrames ? i + 1 : (v.loop ? 0 : -1);
        if (stereo) {
            const float l0 = data[2 * i], r0 = data[2 * i + 1];
            const float l1 = next >= 0 ? data[2 * next] : 0.0f, r1 = next >= 0 ? data[2 * next + 1] : 0.0f;
            out[2 * f] += gain * (l0 + (l1 - l0) * t);
            out[2 * f + 1] += gain * (r0 + (r1 - r0) * t);
        } else {
            const float s0 = data[i], s1 = next >= 0 ? data[next] : 0.0f;
            const float s = gain * (s0 + (s1 - s0) * t);
            out[2 * f] += s;
            out[2 * f + 1] += s;
        }
        if (v.rampLeft > 0) {
            // The last step sets the target itself, so rounding in the repeated additions leaves
            // no remainder.
            gain = --v.rampLeft == 0 ? target : gain + v.gainStep;
            if (v.rampLeft == 0 && v.state == VoiceState::Releasing) {
                Free(v);
                return;
            }
        }
        position += step;
        if (position >= clipFrames) {
            if (!v.loop) {
                Free(v);
                return;
            }
            // Keeps the fraction across the seam, so the loop stays in time: in a clip of 1000
            // frames, 1000.5 becomes 0.5. It also holds when one step is longer than the clip.
            position = std::fmod(position, static_cast<double>(clipFrames));
        }
    }
    v.position = position;
    v.gain = gain;
    // Catches a voice that was already at gain 0 when stopped: its target did not change, so no
    // ramp ran that could free it.
    if (v.state == VoiceState::Releasing && gain == 0.0f) Free(v);
}

// Does MixVoice's bookkeeping in one step. With 100 ramp frames left, skipping 40 leaves 60 and
// adds 40 gain steps, while skipping 100 or more lands on the target.
void Mixer::SkipVoice(Voice& v, int frames) {
    const float target = TargetGain(v);
    if (target != v.lastTarget) {
        v.lastTarget = target;
        v.gainStep = (target - v.gain) / RAMP_FRAMES;
        v.rampLeft = RAMP_FRAMES;
    }
    if (v.rampLeft > 0) {
        if (frames >= v.rampLeft) {
            v.rampLeft = 0;
            v.gain = target;
            if (v.state == VoiceState::Releasing) {
                Free(v);
                return;
            }
        } else {
            v.rampLeft -= frames;
            v.gain += v.gainStep * static_cast<float>(frames);
        }
    }
    const AudioClip& clip = *v.clip;
    const int clipFrames = clip.Frames();
    const double step = static_cast<double>(v.pitch) * clip.sampleRate / SAMPLE_RATE;
    v.position += step * frames;
    if (v.position >= clipFrames) {
        if (!v.loop) {
            Free(v);
            return;
        }
        v.position = std::fmod(v.position, static_cast<double>(clipFrames));
    }
    if (v.state == VoiceState::Releasing && v.gain == 0.0f) Free(v);
}

void Mixer::Skip(int frames) {
    if (frames <= 0) return;
    for (Voice& v : voices)
        if (v.state != VoiceState::Free) SkipVoice(v, frames);
}

void Mixer::Mix(float* stereoInterleaved, int frames) {
    if (!stereoInterleaved || frames <= 0) return;
    // Voices add to what is in the buffer, so it has to start at zero.
    std::fill(stereoInterleaved, stereoInterleaved + 2 * static_cast<size_t>(frames), 0.0f);
    for (Voice& v : voices)
        if (v.state != VoiceState::Free) MixVoice(v, stereoInterleaved, frames);
    // Limited after all voices are summed: two at 0.8 make 1.6, which becomes 1.
    for (int i = 0; i < 2 * frames; ++i) stereoInterleaved[i] = std::clamp(stereoInterleaved[i], -1.0f, 1.0f);
}

}  // namespace engine
