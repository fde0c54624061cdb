#pragma once
// Plays a list of sprites on a UI image, looping or once. The start step runs when the component
// is created, so set its fields inside the creation batch (a template build or a scene build).
#include <vector>

#include "platform/core/component.h"
#include "platform/render/pictures/sprite.h"
#include "platform/ui/image.h"
#include "presentation/frame_cursor.h"

namespace game {

class ImageAnimator : public engine::Component {
public:
    bool startWithRandom = true;
    /// Switch the component off after one pass, leaving the last frame shown.
    bool stopAfterAnim = false;
    float secondsForOneSprite = DEFAULT_SECONDS_FOR_ONE_SPRITE;
    std::vector<engine::Sprite> sprites;
    engine::Ref<engine::Image> img;

    /// One full pass plus half a frame: how long to wait for a one-pass animation to be seen out.
    float GetDuration() const;

    uint8_t CurrSprite() const { return cursor.currSprite; }
    float Time() const { return cursor.time; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show(size_t index);

    FrameCursor cursor;
    bool stoppedAtEnd = false;  // switched itself off after its pass
};

}  // namespace game
