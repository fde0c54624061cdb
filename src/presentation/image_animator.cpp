/*
 * Steps an image through its sprites, with FrameCursor keeping the time and this component
 * deciding what the end of a pass means. The pass either wraps to the first sprite or disables the
 * component with the last sprite still showing.
 */
#include "presentation/image_animator.h"

#include "platform/app/application.h"
#include "platform/core/time.h"

namespace game {

float ImageAnimator::GetDuration() const {
    // Half a frame is added to the full pass: four sprites at 0.35 seconds give 1.4 + 0.175 =
    // 1.575.
    return secondsForOneSprite * 0.5f + secondsForOneSprite * static_cast<float>(sprites.size());
}

void ImageAnimator::Awake() {
    if (startWithRandom && !sprites.empty())
        cursor.StartRandom(App().GetRandom(), sprites.size(), secondsForOneSprite, App().GetTime().DeltaTime());
    Show(cursor.currSprite);
}

void ImageAnimator::OnEnable() {
    // Switched on again after a finished pass: play the pass again from the start.
    if (!stoppedAtEnd) return;
    stoppedAtEnd = false;
    cursor = {};
    Show(0);
}

void ImageAnimator::Update() {
    switch (cursor.Advance(App().GetTime().DeltaTime(), secondsForOneSprite, sprites.size())) {
        case FrameCursor::Step::None: return;
        case FrameCursor::Step::PassEnded:
            if (stopAfterAnim) {
                // This flag tells a finished pass from a switch-off by other code, after which
                // OnEnable leaves the cursor where it was.
                stoppedAtEnd = true;
                SetEnabled(false);
                return;
            }
            cursor.currSprite = 0;
            break;
        case FrameCursor::Step::Advanced: break;
    }
    Show(cursor.currSprite);
}

void ImageAnimator::Show(size_t index) {
    if (index >= sprites.size()) return;
    if (auto* image = img.Get()) image->sprite = sprites[index];
}

}  // namespace game
