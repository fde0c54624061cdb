/*
 * Reduces a clip to a few figures by plain passes over its samples. MeasureClip takes level,
 * offset and edge steps from all channels, while EstimatePitchHz reads the first channel alone, in
 * overlapping windows, and lets the louder ones decide. Neither changes the clip.
 */
#include "platform/audio/clip_stats.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {

ClipStats MeasureClip(const AudioClip& clip) {
    ClipStats stats;
    const int frames = clip.Frames();
    const int channels = clip.channels;
    stats.seconds = clip.Length();
    // Without frames there is no first or last sample to read and the mean would divide by zero,
    // so the defaults stand.
    if (frames == 0) return stats;
    double sum = 0;
    float peak = 0;
    for (float s : clip.samples) {
        sum += s;
        peak = std::max(peak, std::fabs(s));
    }
    // A peak of 0.5 gives about -6 dB; silence, whose logarithm is not finite, gets -200.
    stats.peakDbfs = peak > 0 ? 20.0f * std::log10(peak) : -200.0f;
    stats.dcOffset = static_cast<float>(sum / static_cast<double>(clip.samples.size()));
    const float* first = clip.samples.data();
    const float* last = first + static_cast<size_t>((frames - 1) * channels);
    for (int c = 0; c < channels; ++c) {
        stats.firstSample = std::max(stats.firstSample, std::fabs(first[c]));
        stats.lastSample = std::max(stats.lastSample, std::fabs(last[c]));
        stats.seamJump = std::max(stats.seamJump, std::fabs(first[c] - last[c]));
    }
    // Starting one frame in and looking back by the channel count compares each sample with its
    // own channel: in stereo, sample 2 with 0 and 3 with 1.
    for (size_t i = static_cast<size_t>(channels); i < clip.samples.size(); ++i)
        stats.largestStep =
            std::max(stats.largestStep, std::fabs(clip.samples[i] - clip.samples[i - static_cast<size_t>(channels)]));
    return stats;
}

float EstimatePitchHz(const AudioClip& clip) {
    const int frames = clip.Frames();
    // 30 ms: long enough for three periods of a low note, short enough to follow a glide.
    const int window = std::max(16, clip.sampleRate * 3 / 100);
    // Windows overlap by two thirds. The minimum window of 16 keeps the hop at 5 or more, so the
    // loop below always moves on.
    const int hop = window / 3;
    const auto at = [&clip](int f) { return clip.samples[static_cast<size_t>(f * clip.channels)]; };

    struct Estimate {
        float hz, weight;
    };
    std::vector<Estimate> estimates;
    float loudest = 0;
    for (int start = 0; start + window <= frames; start += hop) {
        double energy = 0;
        double firstCrossing = -1, lastCrossing = -1;
        int crossings = 0;
        for (int f = start; f < start + window; ++f) {
            const float s = at(f);
            energy += static_cast<double>(s) * s;
            if (f > start && at(f - 1) < 0 && s >= 0) {
                // With -0.2 before and 0.6 after, the crossing lies 0.25 of a frame past f - 1;
                // whole frames would be too coarse for high notes.
                const double where = f - 1 + at(f - 1) / (at(f - 1) - s);  // interpolated crossing
                if (crossings == 0) firstCrossing = where;
                lastCrossing = where;
                ++crossings;
            }
        }
        // Three upward crossings span two full periods, the least accepted as a pitch.
        if (crossings < 3) continue;
        const float rms = static_cast<float>(std::sqrt(energy / window));
        loudest = std::max(loudest, rms);
        // One period fewer than crossings: 4 crossings over 1200 frames at 48000 Hz give 3 * 48000
        // / 1200 = 120 Hz. The weight is the mean power.
        estimates.push_back(
            {static_cast<float>((crossings - 1) * clip.sampleRate / (lastCrossing - firstCrossing)), rms * rms});
    }
    // Quiet windows (onsets, tails, the room) say little about the note.
    std::erase_if(estimates, [loudest](const Estimate& e) { return e.weight < 0.1f * loudest * loudest; });
    // Also the result for a clip shorter than one window.
    if (estimates.empty()) return 0.0f;
    std::sort(estimates.begin(), estimates.end(), [](const Estimate& a, const Estimate& b) { return a.hz < b.hz; });
    float total = 0;
    for (const Estimate& e : estimates) total += e.weight;
    float running = 0;
    for (const Estimate& e : estimates) {
        running += e.weight;
        // Weights 1, 5 and 2 in order of pitch total 8, so the second reaches half and wins; a
        // stray octave error in a few windows cannot pull the result as it would a mean.
        if (running >= 0.5f * total) return e.hz;
    }
    return estimates.back().hz;
}

}  // namespace engine
