#pragma once
// A small toolkit for synthesising the game's sounds at load time: oscillators, noise, envelopes,
// glides, filters, a room, and the buffer chores (mixing at an offset, panning, fades, peak
// normalisation). Buffers are plain float spans at 48 kHz; stereo ones are interleaved L R.
// Everything works on whole buffers or inline per-sample objects, never through per-sample callbacks,
// so a full sound set renders in a few milliseconds.
#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

inline constexpr int SYNTH_RATE = AudioClip::GAME_SAMPLE_RATE;
inline constexpr float SYNTH_PI = 3.14159265358979323846f;

/// Frequency of a MIDI note number (69 = A4 = 440 Hz; fractions are cents away).
float MidiToHz(float note);
/// Whole frames in a duration at 48 kHz (rounded).
int SecondsToFrames(double seconds);
/// sin(2π·cycles) from a table; cycles may be any value.
float SineOfCycles(double cycles);

// ---- sources --------------------------------------------------------------------------------

enum class Waveform { Sine, Triangle, SoftSquare, SoftSaw };

/// A phase-accumulating oscillator. The square and saw are band-limited (polyBLEP) and then rounded
/// by a gentle low-pass that follows the pitch, so they buzz softly instead of rasping.
class Oscillator {
public:
    /// An oscillator of the given shape starting at startPhase (0..1 of a cycle).
    explicit Oscillator(Waveform wave, float startPhase = 0.0f) : wave(wave), phase(startPhase) {}
    /// Next sample at frequency hz.
    float Next(float hz);

private:
    Waveform wave;
    double phase;
    float smooth = 0;
    float smoothHz = -1;
    float smoothCoefficient = 1;
};

/// A white-noise source in -1..1 (xorshift: cheap, deterministic from its seed).
class Noise {
public:
    /// A source whose sequence is fixed by its seed.
    explicit Noise(std::uint32_t seed = 0x9E3779B9u) : state(seed ? seed : 1u) {}
    /// Next sample.
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(static_cast<std::int32_t>(state)) * (1.0f / 2147483648.0f);
    }

private:
    std::uint32_t state;
};

/// A pitch contour: an exponential (even in pitch) glide from fromHz to toHz over glideSeconds, then
/// held, with optional vibrato of vibratoSemitones either side at vibratoHz.
struct PitchGlide {
    float fromHz = 440;
    float toHz = 440;
    float glideSeconds = 0;
    float vibratoHz = 0;
    float vibratoSemitones = 0;
    /// Holds one frequency.
    static PitchGlide Steady(float hz) { return {hz, hz, 0, 0, 0}; }
};

/// Adds a tone following the contour to out, times amplitude (apply an envelope afterwards).
void AddTone(std::span<float> out, Waveform wave, const PitchGlide& pitch, float amplitude = 1.0f);

/// One sine partial of a struck tone: frequency ratio to the fundamental, level, and the time it
/// takes to die away to -60 dB.
struct Partial {
    float ratio = 1;
    float amplitude = 1;
    float decaySeconds = 1;
};

/// Adds a struck tone (mallet, bell) at hz: its partials, each decaying exponentially, after a short
/// attack. Partials at or above 20 kHz are left out.
void AddStruck(std::span<float> out, float hz, std::span<const Partial> partials, float amplitude = 1.0f,
               float attackSeconds = 0.002f);

/// Adds white noise times amplitude.
void AddNoise(std::span<float> out, float amplitude, std::uint32_t seed);

// ---- envelopes ------------------------------------------------------------------------------

/// Attack, decay to a sustain level, held until holdSeconds, then released; times in seconds.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.2f;
    /// Level at time t of a note held for holdSeconds.
    float At(float t, float holdSeconds) const;
    /// Multiplies a mono buffer by the envelope of a note held for holdSeconds.
    void Apply(std::span<float> mono, float holdSeconds) const;
};

/// Multiplies by a linear attack then an exponential decay that reaches -60 dB after decaySeconds.
void ApplyExpEnvelope(std::span<float> mono, float attackSeconds, float decaySeconds);

// ---- filters --------------------------------------------------------------------------------

/// One-pole low-pass (6 dB per octave).
class OnePoleLowPass {
public:
    /// A filter at rest with its cutoff in Hz.
    explicit OnePoleLowPass(float cutoffHz = 1000) { SetCutoff(cutoffHz); }
    /// Moves the cutoff (costs one exp).
    void SetCutoff(float hz);
    /// Filters one sample.
    float Process(float x) { return state += coefficient * (x - state); }

private:
    float coefficient = 1;
    float state = 0;
};

/// One-pole high-pass (6 dB per octave); at 20 Hz it removes DC.
class OnePoleHighPass {
public:
    /// A filter at rest with its cutoff in Hz.
    explicit OnePoleHighPass(float cutoffHz = 20) : lowPass(cutoffHz) {}
    /// Moves the cutoff.
    void SetCutoff(float hz) { lowPass.SetCutoff(hz); }
    /// Filters one sample.
    float Process(float x) { return x - lowPass.Process(x); }

private:
    OnePoleLowPass lowPass;
};

/// Two-pole state-variable filter; its cutoff may move every sample (sweeps, whooshes).
class StateVariableFilter {
public:
    struct Outputs {
        float low, band, high;
    };
    /// A filter at rest; q from 0.5 (broad) to 10 (sharp).
    explicit StateVariableFilter(float cutoffHz = 1000, float q = 0.707f) { Set(cutoffHz, q); }
    /// Moves cutoff and resonance (costs one tan).
    void Set(float cutoffHz, float q);
    /// Filters one sample, giving all three responses.
    Outputs Process(float x);

private:
    float g = 0, k = 1.414f, a1 = 0, a2 = 0, a3 = 0;
    float ic1 = 0, ic2 = 0;
};

/// Low-passes each channel of an interleaved buffer. looped: the filter starts in the state the end
/// leaves it in, so a loop's seam stays continuous.
void LowPass(std::span<float> samples, int channels, float cutoffHz, bool looped = false);
/// High-passes each channel, as LowPass; at 20 Hz it removes DC.
void HighPass(std::span<float> samples, int channels, float cutoffHz, bool looped = false);

// ---- space ----------------------------------------------------------------------------------

/// A small room: a few damped feedback combs and diffusers per channel, decorrelated left and right.
struct Room {
    float size = 1.0f;          // scales the delay lengths (1 ≈ a living room)
    float feedback = 0.72f;     // 0..0.95: how long the tail rings
    float dampingHz = 5000.0f;  // the tail darkens above this
    float wet = 0.18f;          // level of the reverberation added to the dry signal
};

/// Adds the room's reverberation to an interleaved buffer (mono or stereo). looped: the tail of the
/// end rings on into the start, so the buffer can loop without a seam.
void ApplyRoom(std::span<float> samples, int channels, const Room& room, bool looped = false);
/// Adds a feedback echo (delaySeconds apart, each repeat times feedback) at level mix; looped as above.
void ApplyEcho(std::span<float> samples, int channels, float delaySeconds, float feedback, float mix,
               bool looped = false);

// ---- buffer chores --------------------------------------------------------------------------

/// Left and right gains of an equal-power pan (-1 left, 0 centre, 1 right).
std::pair<float, float> PanGains(float pan);
/// Adds a mono src into a mono dst starting at offset, times gain. wrap: what runs past the end
/// continues at the start (for loops); otherwise it is cut.
void MixInto(std::span<float> dst, std::span<const float> src, int offset, float gain = 1.0f, bool wrap = false);
/// Adds a mono src into an interleaved stereo dst at offsetFrames, times gain, panned.
void MixIntoStereo(std::span<float> dstStereo, std::span<const float> srcMono, int offsetFrames, float gain, float pan,
                   bool wrap = false);
/// Fades both ends of an interleaved buffer in and out over seconds (5 ms by default) so nothing clicks.
void ApplyFades(std::span<float> samples, int channels, float seconds = 0.005f);
/// Fades the last seconds of an interleaved buffer smoothly to silence (a ringing tail that must end).
void ApplyFadeOut(std::span<float> samples, int channels, float seconds);
/// Largest absolute sample.
float PeakOf(std::span<const float> samples);
/// Scales so the peak sits at (a hair under) peakDb dBFS; a silent buffer stays silent.
void NormalizePeak(std::span<float> samples, float peakDb = -3.0f);

/// Turns a rendered buffer into a finished clip: DC removed, 5 ms fades (left out for loops, whose
/// seam must stay continuous), peak at peakDb.
AudioClip FinishClip(std::string name, std::vector<float> samples, int channels, float peakDb = -3.0f,
                     bool looped = false);

// ---- inline hot paths ------------------------------------------------------------------------

namespace synth_detail {
inline constexpr int SINE_TABLE_SIZE = 4096;
/// SINE_TABLE_SIZE + 1 entries of one sine cycle (the last repeats the first, for interpolation).
const float* SineTable();
inline float PolyBlep(double t, double dt) {
    if (t < dt) {
        const double x = t / dt;
        return static_cast<float>(x + x - x * x - 1.0);
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return static_cast<float>(x * x + x + x + 1.0);
    }
    return 0.0f;
}
}  // namespace synth_detail

inline float SineOfCycles(double cycles) {
    double wrapped = cycles - static_cast<double>(static_cast<long long>(cycles));
    if (wrapped < 0) wrapped += 1.0;
    if (wrapped >= 1.0) wrapped = 0.0;
    const double position = wrapped * synth_detail::SINE_TABLE_SIZE;
    const int i = static_cast<int>(position);
    const float t = static_cast<float>(position - i);
    const float* table = synth_detail::SineTable();
    return table[i] + (table[i + 1] - table[i]) * t;
}

inline float Oscillator::Next(float hz) {
    const double dt = static_cast<double>(hz) * (1.0 / SYNTH_RATE);
    float value = 0;
    switch (wave) {
        case Waveform::Sine: value = SineOfCycles(phase); break;
        case Waveform::Triangle: value = static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase); break;
        case Waveform::SoftSquare: {
            double half = phase + 0.5;
            if (half >= 1.0) half -= 1.0;
            value = (phase < 0.5 ? 1.0f : -1.0f) + synth_detail::PolyBlep(phase, dt) - synth_detail::PolyBlep(half, dt);
            break;
        }
        case Waveform::SoftSaw:
            value = static_cast<float>(2.0 * phase - 1.0) - synth_detail::PolyBlep(phase, dt);
            break;
    }
    if (wave == Waveform::SoftSquare || wave == Waveform::SoftSaw) {
        if (hz != smoothHz) {
            // Cutoff near the 6th harmonic, by a cheap rational approximation of the one-pole coefficient.
            const float x = 2.0f * SYNTH_PI * 6.0f * static_cast<float>(dt);
            smoothCoefficient = x / (1.0f + x);
            smoothHz = hz;
        }
        smooth += smoothCoefficient * (value - smooth);
        value = smooth;
    }
    phase += dt;
    if (phase >= 1.0) phase -= 1.0;
    return value;
}

}  // namespace engine
