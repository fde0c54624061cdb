#pragma once
// Numbers that say whether a clip is sound to ship without listening to it: level, offset, clicks
// at the ends, a loop's seam, and the pitch it sings. Used by the tests and tools/audio.
#include "platform/audio/audio_clip.h"

namespace engine {

struct ClipStats {
    float seconds = 0;
    float peakDbfs = -200;  // largest sample, in dB below full scale
    float dcOffset = 0;     // mean of all samples
    float firstSample = 0;  // largest |sample| of the first frame over its channels
    float lastSample = 0;   // same for the last frame
    float seamJump = 0;     // largest |first - last| over the channels: the step a loop takes
    float largestStep = 0;  // largest |next - this| inside the clip, to compare the seam with
};

/// Measures a clip (any rate, mono or stereo).
ClipStats MeasureClip(const AudioClip& clip);

/// Main pitch of a tonal clip in Hz: the loudness-weighted median of short-window zero-crossing
/// estimates of its first channel. 0 when no window is tonal enough to tell.
float EstimatePitchHz(const AudioClip& clip);

}  // namespace engine
