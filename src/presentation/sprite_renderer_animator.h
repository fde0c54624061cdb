#pragma once
// Plays a list of sprites on a sprite view, a UI image, or both (either may be absent), looping.
// Its start step runs before its first frame. One that only decorates stands still in light
// graphics (Application::LightGraphics).
#include <vector>

#include "platform/core/component.h"
#include "platform/render/pictures/sprite.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/image.h"
#include "presentation/frame_cursor.h"

namespace game {

class SpriteRendererAnimator : public engine::Component {
public:
    bool startWithRandom = true;
    bool decoration = false;  ///< an idle loop that only decorates
    float secondsForOneSprite = DEFAULT_SECONDS_FOR_ONE_SPRITE;
    std::vector<engine::Sprite> sprites;
    engine::Ref<engine::SpriteView> sr;
    engine::Ref<engine::Image> image;

    uint8_t CurrSprite() const { return cursor.currSprite; }
    float Time() const { return cursor.time; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show(size_t index, bool onImage);

    FrameCursor cursor;
};

}  // namespace game
