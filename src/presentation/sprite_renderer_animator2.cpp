/*
 * Loops whichever of two sprite lists `currSequence` selects, with one cursor shared by both. The
 * list is looked up afresh at each use, so a switch keeps the frame index and the time already
 * spent on it.
 */
#include "presentation/sprite_renderer_animator2.h"

#include "platform/app/application.h"

namespace game {

const std::vector<engine::Sprite>& SpriteRendererAnimator2::GetCurrSequence() const {
    // Any value other than 1 selects `sprites0`.
    return currSequence == 1 ? sprites1 : sprites0;
}

void SpriteRendererAnimator2::SetSequenceForce(uint8_t _currSequence) {
    currSequence = _currSequence;
    // Shows the new list's picture at once instead of at the next advance. If the index is beyond
    // a shorter list, the old picture stays until then.
    Show(cursor.currSprite);
}

void SpriteRendererAnimator2::Awake() {
    const size_t count = GetCurrSequence().size();
    if (startWithRandom && count > 0)
        cursor.StartRandom(App().GetRandom(), count, secondsForOneSprite, App().GetTime().DeltaTime());
    Show(cursor.currSprite);
}

void SpriteRendererAnimator2::Update() {
    const auto step = cursor.Advance(App().GetTime().DeltaTime(), secondsForOneSprite, GetCurrSequence().size());
    if (step == FrameCursor::Step::None) return;
    if (step == FrameCursor::Step::PassEnded) cursor.currSprite = 0;
    Show(cursor.currSprite);
}

void SpriteRendererAnimator2::Show(size_t index) {
    const auto& sequence = GetCurrSequence();
    if (index >= sequence.size()) return;
    if (auto* view = sr.Get()) view->sprite = sequence[index];
}

}  // namespace game
