/*
 * Runs one frame cursor over whichever sequence the subclass returns for `currSequence`. The
 * sequence is looked up again at every update, so a switch changes the pictures but not the index
 * or phase.
 */
#include "presentation/sprite_sequence_animator.h"

#include "platform/app/application.h"
#include "platform/core/time.h"

namespace game {

void SpriteSequenceAnimator::SetSequenceForce(uint8_t _currSequence) {
    currSequence = _currSequence;
    Show(cursor.currSprite);
}

void SpriteSequenceAnimator::Awake() {
    const size_t count = Sequence(currSequence).size();
    if (startWithRandom && count > 0)
        cursor.StartRandom(App().GetRandom(), count, secondsForOneSprite, App().GetTime().DeltaTime());
    Show(cursor.currSprite);
}

void SpriteSequenceAnimator::Update() {
    const auto step = cursor.Advance(App().GetTime().DeltaTime(), secondsForOneSprite, Sequence(currSequence).size());
    if (step == FrameCursor::Step::None) return;
    if (step == FrameCursor::Step::PassEnded) cursor.currSprite = 0;
    Show(cursor.currSprite);
}

void SpriteSequenceAnimator::Show(size_t index) {
    const auto& sequence = Sequence(currSequence);
    // After a switch to a shorter sequence the kept index may lie past its end: index 4 of 3
    // frames leaves the previous sprite on view.
    if (index >= sequence.size()) return;
    if (auto* view = sr.Get()) view->sprite = sequence[index];
}

}  // namespace game
