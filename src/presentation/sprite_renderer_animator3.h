#pragma once
// Plays one of three sprite lists on a sprite view, looping; `currSequence` 1 picks `sprites1`, 2
// picks `sprites2`, any other value `sprites0`. The start step runs when the component is created,
// so set its fields inside the creation batch. Sequences should have equal lengths: switching
// keeps the frame index.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_view.h"
#include "presentation/frame_cursor.h"

namespace game {

class SpriteRendererAnimator3 : public engine::Component {
public:
    /// Written directly, it takes effect at the next frame advance.
    uint8_t currSequence = 0;
    bool startWithRandom = true;
    float secondsForOneSprite = DEFAULT_SECONDS_FOR_ONE_SPRITE;
    std::vector<engine::Sprite> sprites0;
    std::vector<engine::Sprite> sprites1;
    std::vector<engine::Sprite> sprites2;
    engine::Ref<engine::SpriteView> sr;

    uint8_t CurrSprite() const { return cursor.currSprite; }
    float Time() const { return cursor.time; }

protected:
    void Awake() override;
    void Update() override;

private:
    const std::vector<engine::Sprite>& GetCurrSequence() const;
    void Show(size_t index);

    FrameCursor cursor;
};

}  // namespace game
