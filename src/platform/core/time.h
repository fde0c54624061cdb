#pragma once
// Game time. Windowed runs advance by the real frame time, capped so a stall does not teleport the
// game; headless runs advance by a fixed virtual frame time, so they are deterministic.
#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float FIXED_STEP = 0.02f;  ///< physics step, seconds
    static constexpr float MAX_FRAME = 0.1f;    ///< cap on one windowed frame, seconds

    /// Seconds since the start; the same value all frame long.
    double Now() const { return now; }
    /// Seconds this frame covers (FIXED_STEP while physics steps run).
    float DeltaTime() const { return inFixedStep ? FIXED_STEP : deltaTime; }
    /// Frames begun so far; the first frame is frame 1.
    uint64_t FrameCount() const { return frameCount; }

    /// Starts a new frame lasting `seconds`.
    void BeginFrame(float seconds) {
        deltaTime = seconds;
        now += seconds;
        ++frameCount;
        fixedOwed += seconds;
    }
    /// Takes one owed physics step, if the clock owes one.
    bool TakeFixedStep() {
        if (fixedOwed + 1e-6 < FIXED_STEP) return false;
        fixedOwed -= FIXED_STEP;
        return true;
    }
    void SetInFixedStep(bool on) { inFixedStep = on; }

private:
    double now = 0;
    double fixedOwed = 0;
    float deltaTime = 0;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
