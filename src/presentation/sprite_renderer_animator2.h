#pragma once
// The game's two-sequence frame animator: `currSequence` 1 picks `sprites1`, any other value
// `sprites0`. See SpriteSequenceAnimator for when it starts and how switching works.
#include <vector>

#include "presentation/sprite_sequence_animator.h"

namespace game {

class SpriteRendererAnimator2 : public SpriteSequenceAnimator {
public:
    std::vector<engine::Sprite> sprites0;
    std::vector<engine::Sprite> sprites1;

protected:
    const std::vector<engine::Sprite>& Sequence(uint8_t id) const override { return id == 1 ? sprites1 : sprites0; }
};

}  // namespace game
