/*
 * Lays a canvas over the element, places the sparkles at its centre and gives each a tween from 0
 * to 1 that drives position, scale and alpha together. A single delayed destroy of the canvas
 * object then removes them all.
 */
#include "presentation/ui_sparkles.h"

#include <cmath>
#include <numbers>

#include "platform/app/application.h"
#include "platform/core/world.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/tween/easing.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "presentation/sprite_kit.h"
#include "presentation/ui_kit.h"

namespace game {

namespace {
constexpr float SPARKLE_SIZE = 56;
constexpr int ABOVE_NEIGHBOURS = 40;  // under the hover bubble's canvas
}  // namespace

void BurstUiSparkles(engine::SceneObject& element, engine::Color tint, int count, float radius, float seconds) {
    engine::SceneObject& burst = ui::Fill(element, "SparkleBurst");
    burst.AddComponent<engine::Canvas>().sortingOrder = ABOVE_NEIGHBOURS;
    const engine::Sprite sparkle = Sprites(element.App()).Get("minigame/sparkle");
    for (int i = 0; i < count; ++i) {
        // The quarter step turns the ring off the axes: 4 sparkles leave at 22.5, 112.5, 202.5 and
        // 292.5 degrees. With a count of 0 the loop body, and so the division, is not reached.
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.25f) / static_cast<float>(count);
        const engine::Vec2 reach{std::cos(angle) * radius, std::sin(angle) * radius};
        engine::SceneObject& o = ui::Element(burst, "Sparkle", {0.5f, 0.5f}, {0, 0}, {SPARKLE_SIZE, SPARKLE_SIZE});
        engine::Image& image = ui::AddImage(o, sparkle, tint);
        // The sparkles fly over the element and its neighbours, so they must not catch the
        // pointer.
        image.raycastTarget = false;
        element.App().Tweens().Value(&o, 0, 1, seconds,
                                     [target = engine::Ref<engine::SceneObject>(o),
                                      img = engine::Ref<engine::Image>(image), reach, tint](float t) {
                                         engine::SceneObject* s = target.Get();
                                         engine::Image* picture = img.Get();
                                         if (!s || !picture) return;
                                         // Travel is eased while size and alpha use plain `t`. At
                                         // t 0.5 a sparkle is 0.875 of the way out, at scale 0.85
                                         // and with 0.75 of the tint's alpha, so most of the
                                         // fading happens near the rim.
                                         const float out = engine::EaseOutCubic(t);
                                         s->GetTransform().SetLocalPosition({reach.x * out, reach.y * out, 0});
                                         const float size = 1.2f - 0.7f * t;
                                         s->GetTransform().SetLocalScale({size, size, 1});
                                         picture->color = tint.WithAlpha(tint.a * (1 - t * t));
                                     });
    }
    // The extra 0.05 seconds gives the tweens time to reach their end before their objects go.
    element.GetWorld().Destroy(burst, seconds + 0.05f);
}

}  // namespace game
