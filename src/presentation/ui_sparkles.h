#pragma once
// A ring of sparkles that flies out of a UI element and fades: "look, this is new". The sparkles
// live on their own canvas inside the element, so they draw over its neighbours, and they remove
// themselves once faded.
#include "platform/core/math.h"

namespace engine {
class SceneObject;
}

namespace game {

/// `count` sparkles tinted `tint` fly `radius` reference pixels out of `element`'s centre over `seconds`.
void BurstUiSparkles(engine::SceneObject& element, engine::Color tint, int count, float radius, float seconds);

}  // namespace game
