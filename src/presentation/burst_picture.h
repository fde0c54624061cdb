#pragma once
// A picture that pops up at a place for a moment and fades away: a pick's right or wrong mark, a
// heart breaking. It sits on its own object with a sprite view, which stays off between shows.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/pictures/sprite.h"

namespace engine {
class SpriteView;
}

namespace game {

class BurstPicture : public engine::Component {
public:
    /// The pop takes this long; the last FADE_PART of a show fades out.
    static constexpr float POP_SECONDS = 0.15f;
    static constexpr float FADE_PART = 0.4f;

    engine::Ref<engine::SpriteView> view;
    /// Seconds a show lasts.
    float lifetime = 0.6f;

    /// Shows `frames` (played evenly across the show; one frame stays) at world `at`, restarting a
    /// show in progress.
    void Show(engine::Vec3 at, std::vector<engine::Sprite> frames);
    bool IsShowing() const { return age >= 0; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<engine::Sprite> frames;
    float age = -1;
};

}  // namespace game
