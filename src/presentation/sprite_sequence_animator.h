#pragma once
// Plays one of several sprite sequences on a sprite view, looping. A subclass owns the sequences
// and says which one an id picks; this class keeps the frame cursor. The start step runs when the
// component is created, so set its fields inside the creation batch. Sequences should have equal
// lengths: switching keeps the frame index.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/pictures/sprite.h"
#include "platform/render/sprite_view.h"
#include "presentation/frame_cursor.h"

namespace game {

class SpriteSequenceAnimator : public engine::Component {
public:
    /// Written directly, it takes effect at the next frame advance.
    uint8_t currSequence = 0;
    bool startWithRandom = true;
    float secondsForOneSprite = DEFAULT_SECONDS_FOR_ONE_SPRITE;
    engine::Ref<engine::SpriteView> sr;

    /// Switches the sequence and shows the present frame of the new one at once (frame index and
    /// phase are kept).
    void SetSequenceForce(uint8_t _currSequence);

    uint8_t CurrSprite() const { return cursor.currSprite; }
    float Time() const { return cursor.time; }

protected:
    /// The sequence `id` picks; an id with no sequence of its own picks the first.
    virtual const std::vector<engine::Sprite>& Sequence(uint8_t id) const = 0;

    void Awake() override;
    void Update() override;

private:
    void Show(size_t index);

    FrameCursor cursor;
};

}  // namespace game
