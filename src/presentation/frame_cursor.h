#pragma once
// The frame bookkeeping the frame animators share: which frame is shown and how long it has
// been shown, the random start, and the per-frame advance.
#include <cstddef>
#include <cstdint>

namespace engine {
class Random;
}

namespace game {

/// Seconds per frame the animators use unless their data says otherwise.
inline constexpr float DEFAULT_SECONDS_FOR_ONE_SPRITE = 0.35f;

struct FrameCursor {
    uint8_t currSprite = 0;  ///< index of the frame shown
    float time = 0;          ///< seconds spent on the current frame

    enum class Step : unsigned char {
        None,       ///< the current frame stays
        Advanced,   ///< currSprite moved on to the next frame
        PassEnded,  ///< currSprite moved past the last frame (equals or exceeds the frame count)
    };

    /// A random frame of `frameCount` and a random phase in [0, secondsForOneSprite - deltaTime],
    /// so many copies of one animation do not move in step.
    void StartRandom(engine::Random& random, size_t frameCount, float secondsForOneSprite, float deltaTime);

    /// Adds the frame time and advances at most one frame; the remainder carries over, so after a
    /// long frame the animation catches up one frame per engine frame. An empty sequence never
    /// advances.
    Step Advance(float deltaTime, float secondsForOneSprite, size_t frameCount);
};

}  // namespace game
