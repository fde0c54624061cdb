/*
 * Advances a frame cursor by the delta time and copies the sprite it points at to whichever
 * targets are set. Start picks the first frame, Update wraps to 0 when a pass ends, and both draw
 * through Show.
 */
#include "presentation/sprite_renderer_animator.h"

#include "platform/app/application.h"
#include "platform/core/time.h"

namespace game {

void SpriteRendererAnimator::Start() {
    if (!startWithRandom) {
        // Without a random start a UI image keeps its authored picture until the first advance.
        Show(cursor.currSprite, false);
        return;
    }
    if (!sprites.empty())
        cursor.StartRandom(App().GetRandom(), sprites.size(), secondsForOneSprite, App().GetTime().DeltaTime());
    Show(cursor.currSprite, true);
}

void SpriteRendererAnimator::Update() {
    // Leaving before Advance also freezes the cursor, so the loop later resumes from the same
    // frame and phase.
    if (decoration && App().LightGraphics()) return;
    const auto step = cursor.Advance(App().GetTime().DeltaTime(), secondsForOneSprite, sprites.size());
    if (step == FrameCursor::Step::None) return;
    if (step == FrameCursor::Step::PassEnded) cursor.currSprite = 0;
    Show(cursor.currSprite, true);
}

void SpriteRendererAnimator::Show(size_t index, bool onImage) {
    // Covers the empty list too, where even index 0 is out of range.
    if (index >= sprites.size()) return;
    if (auto* view = sr.Get()) view->sprite = sprites[index];
    if (!onImage) return;
    if (auto* picture = image.Get()) picture->sprite = sprites[index];
}

}  // namespace game
