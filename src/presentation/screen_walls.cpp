/*
 * Puts four box colliders on one child object, each placed by its offset so that its inner face
 * lies on the edge of the visible world.
 */
#include "presentation/screen_walls.h"

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "presentation/sprite_kit.h"

namespace game {

namespace {
constexpr float WALL_THICKNESS = 2;
}  // namespace

engine::SceneObject& AddScreenWalls(engine::SceneObject& parent, const char* name) {
    engine::SceneObject& walls = parent.CreateChild(name);
    const engine::Vec2 half = WORLD_SIZE * 0.5f;
    // The side walls are 10 + 2 * 2 = 14 high, which closes the corners that the screen-wide top
    // and bottom walls leave open.
    const float tall = WORLD_SIZE.y + 2 * WALL_THICKNESS;
    // Offsets are box centres, half a thickness beyond the edge: the right edge is at 8.89, so
    // that wall is centred at 9.89.
    const struct {
        engine::Vec2 offset, size;
    } sides[] = {{{-half.x - WALL_THICKNESS / 2, 0}, {WALL_THICKNESS, tall}},
                 {{half.x + WALL_THICKNESS / 2, 0}, {WALL_THICKNESS, tall}},
                 {{0, -half.y - WALL_THICKNESS / 2}, {WORLD_SIZE.x, WALL_THICKNESS}},
                 {{0, half.y + WALL_THICKNESS / 2}, {WORLD_SIZE.x, WALL_THICKNESS}}};
    for (const auto& side : sides) {
        auto& box = walls.AddComponent<engine::BoxCollider>();
        box.offset = side.offset;
        box.size = side.size;
    }
    return walls;
}

}  // namespace game
