/*
 * Loops one of three sprite lists, chosen by `currSequence`, on a single view. Each advance checks
 * the cursor against the length of the list selected at that moment, so a switch needs no reset.
 */
#include "presentation/sprite_renderer_animator3.h"

#include "platform/app/application.h"

namespace game {

const std::vector<engine::Sprite>& SpriteRendererAnimator3::GetCurrSequence() const {
    switch (currSequence) {
        case 1: return sprites1;
        case 2: return sprites2;
        default: return sprites0;
    }
}

void SpriteRendererAnimator3::Awake() {
    const size_t count = GetCurrSequence().size();
    if (startWithRandom && count > 0)
        cursor.StartRandom(App().GetRandom(), count, secondsForOneSprite, App().GetTime().DeltaTime());
    Show(cursor.currSprite);
}

void SpriteRendererAnimator3::Update() {
    const auto step = cursor.Advance(App().GetTime().DeltaTime(), secondsForOneSprite, GetCurrSequence().size());
    if (step == FrameCursor::Step::None) return;
    // This also recovers from a switch to a shorter list: index 5 in a list of three advances to
    // 6, counts as past the end and wraps to 0.
    if (step == FrameCursor::Step::PassEnded) cursor.currSprite = 0;
    Show(cursor.currSprite);
}

void SpriteRendererAnimator3::Show(size_t index) {
    const auto& sequence = GetCurrSequence();
    // Covers an empty list and an index left over from a longer one; the view keeps its picture.
    if (index >= sequence.size()) return;
    if (auto* view = sr.Get()) view->sprite = sequence[index];
}

}  // namespace game
