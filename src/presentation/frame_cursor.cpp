#include "presentation/frame_cursor.h"

#include "platform/core/random.h"

namespace game {

void FrameCursor::StartRandom(engine::Random& random, size_t frameCount, float secondsForOneSprite, float deltaTime) {
    currSprite = static_cast<uint8_t>(random.Range(0, static_cast<int>(frameCount)));
    // A negative upper end (a frame longer than one sprite) draws between it and 0.
    time = random.Range(0.0f, secondsForOneSprite - deltaTime);
}

FrameCursor::Step FrameCursor::Advance(float deltaTime, float secondsForOneSprite, size_t frameCount) {
    if (frameCount == 0) return Step::None;
    time += deltaTime;
    if (time < secondsForOneSprite) return Step::None;
    time -= secondsForOneSprite;
    ++currSprite;
    // At or past the end: a switch to a shorter sequence can leave the index beyond it.
    return currSprite >= frameCount ? Step::PassEnded : Step::Advanced;
}

}  // namespace game
