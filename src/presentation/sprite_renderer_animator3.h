#pragma once
// The game's three-sequence frame animator: `currSequence` 1 picks `sprites1`, 2 picks `sprites2`,
// any other value `sprites0`. See SpriteSequenceAnimator for when it starts and how switching works.
#include <vector>

#include "presentation/sprite_sequence_animator.h"

namespace game {

class SpriteRendererAnimator3 : public SpriteSequenceAnimator {
public:
    std::vector<engine::Sprite> sprites0;
    std::vector<engine::Sprite> sprites1;
    std::vector<engine::Sprite> sprites2;

protected:
    const std::vector<engine::Sprite>& Sequence(uint8_t id) const override {
        switch (id) {
            case 1: return sprites1;
            case 2: return sprites2;
            default: return sprites0;
        }
    }
};

}  // namespace game
