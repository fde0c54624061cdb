#include "platform/audio/synth.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace engine {

namespace synth_detail {
const float* SineTable() {
    static const std::array<float, SINE_TABLE_SIZE + 1> table = [] {
        std::array<float, SINE_TABLE_SIZE + 1> t{};
        for (int i = 0; i <= SINE_TABLE_SIZE; ++i)
            t[static_cast<size_t>(i)] =
                static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / SINE_TABLE_SIZE));
        return t;
    }();
    return table.data();
}
}  // namespace synth_detail

namespace {

// e^y for the small exponents of vibrato (a few semitones): close to a cent, far cheaper than pow.
inline float SmallExp(float y) { return 1.0f + y * (1.0f + y * (0.5f + y * (1.0f / 6.0f + y * (1.0f / 24.0f)))); }

constexpr float LN2_OVER_12 = 0.057762265f;  // ln(2) / 12: one semitone as an exponent

// Runs process(frame, write) over every frame. For a loop, the effect first runs over the last
// warmupFrames without writing, so it starts the buffer in the state its own end leaves it in, as
// it will be when the loop comes round. warmupFrames need only cover the effect's memory.
template <typename Process>
void RunMaybeLooped(int frames, bool looped, int warmupFrames, Process&& process) {
    if (looped && frames > 0) {
        // A loop shorter than the effect's memory goes round more than once before it settles.
        for (int f = frames - warmupFrames % frames; f < frames; ++f) process(f, false);
        for (int round = 0; round < warmupFrames / frames; ++round)
            for (int f = 0; f < frames; ++f) process(f, false);
    }
    for (int f = 0; f < frames; ++f) process(f, true);
}

// Frames a one-pole filter takes to forget its past to -120 dB.
int OnePoleMemory(float cutoffHz) {
    return static_cast<int>(14.0f * SYNTH_RATE / (2.0f * SYNTH_PI * std::max(cutoffHz, 1.0f))) + 1;
}

// Frames a feedback loop of delayFrames takes to ring down to -100 dB.
int FeedbackMemory(int delayFrames, float feedback) {
    if (feedback <= 0.0f) return delayFrames;
    return static_cast<int>(delayFrames * (std::log(1e-5f) / std::log(feedback) + 1.0f));
}

void AddSpan(float* dst, const float* src, int count, float gain) {
    for (int i = 0; i < count; ++i) dst[i] += src[i] * gain;
}

}  // namespace

float MidiToHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

int SecondsToFrames(double seconds) { return static_cast<int>(std::lround(seconds * SYNTH_RATE)); }

void AddTone(std::span<float> out, Waveform wave, const PitchGlide& pitch, float amplitude) {
    Oscillator osc(wave);
    const int glideFrames = std::max(0, SecondsToFrames(pitch.glideSeconds));
    const float ratio =
        glideFrames > 0 ? std::pow(pitch.toHz / pitch.fromHz, 1.0f / static_cast<float>(glideFrames)) : 1.0f;
    double hz = glideFrames > 0 ? pitch.fromHz : pitch.toHz;
    const double vibratoStep = static_cast<double>(pitch.vibratoHz) / SYNTH_RATE;
    const float vibratoDepth = pitch.vibratoSemitones * LN2_OVER_12;
    double vibratoPhase = 0;
    const int frames = static_cast<int>(out.size());
    for (int i = 0; i < frames; ++i) {
        float now = static_cast<float>(hz);
        if (vibratoDepth != 0.0f) {
            now *= SmallExp(vibratoDepth * SineOfCycles(vibratoPhase));
            vibratoPhase += vibratoStep;
        }
        out[static_cast<size_t>(i)] += amplitude * osc.Next(now);
        if (i < glideFrames) hz = i + 1 == glideFrames ? pitch.toHz : hz * ratio;
    }
}

namespace {

template <int LANES>
void AddStruckLanes(std::span<float> out, float hz, std::span<const Partial> partials, float amplitude,
                    float attackSeconds) {
    const int frames = static_cast<int>(out.size());
    const int attackFrames = std::max(1, SecondsToFrames(attackSeconds));
    // A decaying sine is a point turning and shrinking on the complex plane: one complex multiply a
    // sample, no table and no separate envelope. LANES partials turn side by side (unused lanes stay
    // at zero) so the compiler can do them as one vector; each block of BLOCK samples restarts from
    // exactly computed points, so float rounding never builds up over a long ring.
    constexpr int BLOCK = 512;
    for (size_t first = 0; first < partials.size(); first += LANES) {
        float re[LANES] = {}, im[LANES] = {}, turnRe[LANES] = {}, turnIm[LANES] = {};
        double startAmp[LANES] = {}, decayPerFrame[LANES] = {}, cyclesPerFrame[LANES] = {};
        int last = 0;
        for (size_t p = first; p < partials.size() && p < first + LANES; ++p) {
            const Partial& partial = partials[p];
            const int k = static_cast<int>(p - first);
            const double step = static_cast<double>(hz) * partial.ratio / SYNTH_RATE;
            if (step >= 20000.0 / SYNTH_RATE || partial.amplitude == 0.0f) continue;
            const double decay =
                std::pow(1e-3, 1.0 / std::max(1.0, static_cast<double>(partial.decaySeconds) * SYNTH_RATE));
            startAmp[k] = static_cast<double>(amplitude) * partial.amplitude;
            decayPerFrame[k] = decay;
            cyclesPerFrame[k] = step;
            turnRe[k] = static_cast<float>(decay * std::cos(2.0 * 3.14159265358979323846 * step));
            turnIm[k] = static_cast<float>(decay * std::sin(2.0 * 3.14159265358979323846 * step));
            // Nothing to add once the partial is below -120 dB.
            const double audible =
                decay < 1.0 ? std::log(1e-6 / std::max(std::fabs(startAmp[k]), 1e-12)) / std::log(decay) : frames;
            last = std::max(last, audible < frames ? static_cast<int>(audible) + 1 : frames);
        }
        for (int start = 0; start < last; start += BLOCK) {
            for (int k = 0; k < LANES; ++k) {
                const double amp = startAmp[k] * std::pow(decayPerFrame[k], start);
                const double cycles = cyclesPerFrame[k] * start;
                const double angle = 2.0 * 3.14159265358979323846 * (cycles - std::floor(cycles));
                re[k] = static_cast<float>(amp * std::cos(angle));
                im[k] = static_cast<float>(amp * std::sin(angle));
            }
            const int end = std::min(last, start + BLOCK);
            for (int i = start; i < end; ++i) {
                float sum = 0;
                for (int k = 0; k < LANES; ++k) {
                    sum += im[k];
                    const float nextRe = re[k] * turnRe[k] - im[k] * turnIm[k];
                    im[k] = re[k] * turnIm[k] + im[k] * turnRe[k];
                    re[k] = nextRe;
                }
                const float attack = i < attackFrames ? static_cast<float>(i) / attackFrames : 1.0f;
                out[static_cast<size_t>(i)] += attack * sum;
            }
        }
    }
}

}  // namespace

void AddStruck(std::span<float> out, float hz, std::span<const Partial> partials, float amplitude,
               float attackSeconds) {
    // Four lanes fit most instruments; more partials take eight at a time.
    if (partials.size() <= 4)
        AddStruckLanes<4>(out, hz, partials, amplitude, attackSeconds);
    else
        AddStruckLanes<8>(out, hz, partials, amplitude, attackSeconds);
}

void AddNoise(std::span<float> out, float amplitude, std::uint32_t seed) {
    Noise noise(seed);
    for (float& s : out) s += amplitude * noise.Next();
}

float Adsr::At(float t, float holdSeconds) const {
    const auto held = [this](float time) {
        if (time < attack) return time / attack;
        if (time < attack + decay) return 1.0f - (1.0f - sustain) * (time - attack) / decay;
        return sustain;
    };
    if (t < 0) return 0.0f;
    if (t < holdSeconds) return held(t);
    if (release <= 0) return 0.0f;
    return held(holdSeconds) * std::max(0.0f, 1.0f - (t - holdSeconds) / release);
}

void Adsr::Apply(std::span<float> mono, float holdSeconds) const {
    const float dt = 1.0f / SYNTH_RATE;
    for (size_t i = 0; i < mono.size(); ++i) mono[i] *= At(static_cast<float>(i) * dt, holdSeconds);
}

void ApplyExpEnvelope(std::span<float> mono, float attackSeconds, float decaySeconds) {
    const int attackFrames = std::max(1, SecondsToFrames(attackSeconds));
    const float decayPerFrame = std::pow(1e-3f, 1.0f / std::max(1.0f, decaySeconds * SYNTH_RATE));
    float gain = 1.0f;
    for (size_t i = 0; i < mono.size(); ++i) {
        const int frame = static_cast<int>(i);
        if (frame < attackFrames) {
            mono[i] *= static_cast<float>(frame) / attackFrames;
        } else {
            mono[i] *= gain;
            gain *= decayPerFrame;
        }
    }
}

void OnePoleLowPass::SetCutoff(float hz) {
    const float clamped = std::clamp(hz, 1.0f, 0.49f * SYNTH_RATE);
    coefficient = 1.0f - std::exp(-2.0f * SYNTH_PI * clamped / SYNTH_RATE);
}

void StateVariableFilter::Set(float cutoffHz, float q) {
    const float clamped = std::clamp(cutoffHz, 10.0f, 0.45f * SYNTH_RATE);
    g = std::tan(SYNTH_PI * clamped / SYNTH_RATE);
    k = 1.0f / std::max(q, 0.1f);
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

StateVariableFilter::Outputs StateVariableFilter::Process(float x) {
    const float v3 = x - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    return {v2, v1, x - k * v1 - v2};
}

namespace {

// Runs one filter per channel over an interleaved buffer, the channels side by side so that their
// recurrences overlap.
template <typename Filter>
void FilterChannels(std::span<float> samples, int channels, float cutoffHz, bool looped) {
    assert((channels == 1 || channels == 2) && "filters take mono or stereo buffers");
    const int frames = static_cast<int>(samples.size()) / channels;
    Filter left(cutoffHz), right(cutoffHz);
    float* data = samples.data();
    RunMaybeLooped(frames, looped, OnePoleMemory(cutoffHz), [&](int f, bool write) {
        float* frame = data + static_cast<size_t>(f * channels);
        const float l = left.Process(frame[0]);
        const float r = channels == 2 ? right.Process(frame[1]) : 0.0f;
        if (write) {
            frame[0] = l;
            if (channels == 2) frame[1] = r;
        }
    });
}

}  // namespace

void LowPass(std::span<float> samples, int channels, float cutoffHz, bool looped) {
    FilterChannels<OnePoleLowPass>(samples, channels, cutoffHz, looped);
}

void HighPass(std::span<float> samples, int channels, float cutoffHz, bool looped) {
    FilterChannels<OnePoleHighPass>(samples, channels, cutoffHz, looped);
}

namespace {

// A delay line of the room: a ring of samples read and written at one moving index.
struct DelayLine {
    std::vector<float> ring;
    int index = 0;
    explicit DelayLine(int frames) : ring(static_cast<size_t>(std::max(1, frames)), 0.0f) {}
    int Length() const { return static_cast<int>(ring.size()); }
};

// One bank of four damped feedback combs rings for both sides; each side then has its own pair of
// Schroeder all-pass diffusers, which is enough to make left and right differ.
class RoomNetwork {
public:
    RoomNetwork(float size, float feedback, float damping) : feedback(feedback), damping(damping) {
        constexpr float COMB_SECONDS[4] = {0.0297f, 0.0371f, 0.0411f, 0.0437f};
        constexpr float DIFFUSER_SECONDS[4] = {0.0050f, 0.0017f, 0.0061f, 0.0023f};  // left pair, right pair
        for (float seconds : COMB_SECONDS) lines.emplace_back(SecondsToFrames(seconds * size));
        for (float seconds : DIFFUSER_SECONDS) lines.emplace_back(SecondsToFrames(seconds * size));
    }
    /// Frames the room remembers (its tail to -100 dB).
    int Memory() const {
        return FeedbackMemory(lines[3].Length(), feedback) + 8 * (lines[6].Length() + lines[7].Length());
    }

    /// Feeds frames [from, to) of an interleaved buffer; WRITE adds the wet signal at `wet`.
    template <bool WRITE>
    void Run(float* samples, int channels, int from, int to, float wet) {
        float* ring[8];
        int length[8], index[8];
        for (int i = 0; i < 8; ++i) {
            ring[i] = lines[static_cast<size_t>(i)].ring.data();
            length[i] = lines[static_cast<size_t>(i)].Length();
            index[i] = lines[static_cast<size_t>(i)].index;
        }
        for (int f = from; f < to;) {
            // Run up to the next point where some line wraps, so the inner loop has no wrap tests.
            int run = to - f;
            for (int i = 0; i < 8; ++i) run = std::min(run, length[i] - index[i]);
            for (int n = 0; n < run; ++n, ++f) {
                float* frame = samples + static_cast<size_t>(f) * static_cast<size_t>(channels);
                const float input = channels == 2 ? 0.5f * (frame[0] + frame[1]) : frame[0];
                float sum = 0;
                for (int c = 0; c < 4; ++c) {
                    float* at = ring[c] + index[c] + n;
                    const float y = *at;
                    filtered[c] = y + (filtered[c] - y) * damping;
                    *at = input + filtered[c] * feedback;
                    sum += y;
                }
                float left = 0.25f * sum, right = left;
                for (int d = 4; d < 6; ++d) left = Diffuse(ring[d] + index[d] + n, left);
                if (channels == 2)
                    for (int d = 6; d < 8; ++d) right = Diffuse(ring[d] + index[d] + n, right);
                if (WRITE) {
                    frame[0] += wet * left;
                    if (channels == 2) frame[1] += wet * right;
                }
            }
            for (int i = 0; i < 8; ++i) {
                index[i] += run;
                if (index[i] == length[i]) index[i] = 0;
            }
        }
        for (int i = 0; i < 8; ++i) lines[static_cast<size_t>(i)].index = index[i];
    }

private:
    static float Diffuse(float* at, float x) {
        const float delayed = *at;
        *at = x + 0.5f * delayed;
        return delayed - 0.5f * x;
    }

    std::vector<DelayLine> lines;  // four combs, then the left and the right diffusers
    float filtered[4] = {0, 0, 0, 0};
    float feedback, damping;
};

}  // namespace

void ApplyRoom(std::span<float> samples, int channels, const Room& room, bool looped) {
    assert((channels == 1 || channels == 2) && "ApplyRoom takes mono or stereo buffers");
    const int frames = static_cast<int>(samples.size()) / channels;
    if (frames == 0) return;
    const float feedback = std::clamp(room.feedback, 0.0f, 0.95f);
    const float damping = std::exp(-2.0f * SYNTH_PI * std::clamp(room.dampingHz, 100.0f, 20000.0f) / SYNTH_RATE);
    RoomNetwork net(room.size, feedback, damping);
    if (looped) {
        // Settle on the loop's own end (more than once round if the loop is short), as RunMaybeLooped.
        const int memory = net.Memory();
        net.Run<false>(samples.data(), channels, frames - memory % frames, frames, 0.0f);
        for (int round = 0; round < memory / frames; ++round) net.Run<false>(samples.data(), channels, 0, frames, 0.0f);
    }
    net.Run<true>(samples.data(), channels, 0, frames, room.wet);
}

void ApplyEcho(std::span<float> samples, int channels, float delaySeconds, float feedback, float mix, bool looped) {
    const int frames = static_cast<int>(samples.size()) / channels;
    const size_t length = static_cast<size_t>(std::max(1, SecondsToFrames(delaySeconds)));
    const float fb = std::clamp(feedback, 0.0f, 0.95f);
    for (int c = 0; c < channels; ++c) {
        std::vector<float> line(length, 0.0f);
        size_t index = 0;
        RunMaybeLooped(frames, looped, FeedbackMemory(static_cast<int>(length), fb), [&](int f, bool write) {
            float& s = samples[static_cast<size_t>(f * channels + c)];
            const float delayed = line[index];
            line[index] = s + delayed * fb;
            if (++index == length) index = 0;
            if (write) s += mix * delayed;
        });
    }
}

std::pair<float, float> PanGains(float pan) {
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * SYNTH_PI;
    // Scaled so the centre is unity on both sides: a centred sound keeps its authored level.
    constexpr float CENTRE = 1.41421356f;
    return {std::cos(angle) * CENTRE, std::sin(angle) * CENTRE};
}

void MixInto(std::span<float> dst, std::span<const float> src, int offset, float gain, bool wrap) {
    const int n = static_cast<int>(dst.size());
    int count = static_cast<int>(src.size());
    if (n == 0 || count == 0) return;
    if (!wrap) {
        const int skip = std::max(0, -offset);
        const int start = std::max(0, offset);
        count = std::min(count - skip, n - start);
        if (count > 0) AddSpan(dst.data() + start, src.data() + skip, count, gain);
        return;
    }
    int position = ((offset % n) + n) % n;
    const float* from = src.data();
    while (count > 0) {
        const int run = std::min(count, n - position);
        AddSpan(dst.data() + position, from, run, gain);
        from += run;
        count -= run;
        position = 0;
    }
}

void MixIntoStereo(std::span<float> dstStereo, std::span<const float> srcMono, int offsetFrames, float gain, float pan,
                   bool wrap) {
    const int n = static_cast<int>(dstStereo.size()) / 2;
    int count = static_cast<int>(srcMono.size());
    if (n == 0 || count == 0) return;
    const auto [left, right] = PanGains(pan);
    const float gl = gain * left, gr = gain * right;
    const auto add = [&](int to, const float* from, int run) {
        float* out = dstStereo.data() + 2 * static_cast<size_t>(to);
        for (int i = 0; i < run; ++i) {
            out[2 * i] += gl * from[i];
            out[2 * i + 1] += gr * from[i];
        }
    };
    if (!wrap) {
        const int skip = std::max(0, -offsetFrames);
        const int start = std::max(0, offsetFrames);
        count = std::min(count - skip, n - start);
        if (count > 0) add(start, srcMono.data() + skip, count);
        return;
    }
    int position = ((offsetFrames % n) + n) % n;
    const float* from = srcMono.data();
    while (count > 0) {
        const int run = std::min(count, n - position);
        add(position, from, run);
        from += run;
        count -= run;
        position = 0;
    }
}

void ApplyFades(std::span<float> samples, int channels, float seconds) {
    const int frames = static_cast<int>(samples.size()) / channels;
    const int fade = std::min(frames / 2, std::max(1, SecondsToFrames(seconds)));
    for (int f = 0; f < fade; ++f) {
        const float g = static_cast<float>(f) / fade;
        for (int c = 0; c < channels; ++c) {
            samples[static_cast<size_t>(f * channels + c)] *= g;
            samples[static_cast<size_t>((frames - 1 - f) * channels + c)] *= g;
        }
    }
}

void ApplyFadeOut(std::span<float> samples, int channels, float seconds) {
    const int frames = static_cast<int>(samples.size()) / channels;
    const int fade = std::min(frames, std::max(1, SecondsToFrames(seconds)));
    const int start = frames - fade;
    for (int f = 0; f < fade; ++f) {
        // Raised cosine: no corner where the fade begins.
        const float g = 0.5f + 0.5f * SineOfCycles(0.25 + 0.5 * f / fade);
        for (int c = 0; c < channels; ++c) samples[static_cast<size_t>((start + f) * channels + c)] *= g;
    }
}

float PeakOf(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void NormalizePeak(std::span<float> samples, float peakDb) {
    const float peak = PeakOf(samples);
    if (peak <= 0) return;
    // Aim a hundred-thousandth under the target so float rounding never lands above it.
    const float scale = std::pow(10.0f, peakDb / 20.0f) * 0.99999f / peak;
    for (float& s : samples) s *= scale;
}

AudioClip FinishClip(std::string name, std::vector<float> samples, int channels, float peakDb, bool looped) {
    HighPass(samples, channels, 20.0f, looped);
    if (!looped) ApplyFades(samples, channels);
    NormalizePeak(samples, peakDb);
    AudioClip clip;
    clip.name = std::move(name);
    clip.channels = channels;
    clip.sampleRate = SYNTH_RATE;
    clip.samples = std::move(samples);
    return clip;
}

}  // namespace engine
