#pragma once
// Small builders for the world pictures of the game's scenes and minigames, so a template builder
// reads as layout. Sizes are in world units (the screen is WORLD_SIZE, y up, origin in the middle).
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/pictures/sprite.h"
#include "platform/render/viewport.h"

namespace engine {
class Application;
class SceneObject;
class SpriteLibrary;
class SpriteView;
}  // namespace engine

namespace game {

/// The visible world at 16:9: 10 units tall, 108 reference pixels a unit.
inline constexpr engine::Vec2 WORLD_SIZE{17.78f, 10};
/// A point of a full-screen picture (art pixels of the 1920 x 1080 reference, top-left origin, y
/// down) in world units.
constexpr engine::Vec3 ArtToWorld(float x, float y) {
    using engine::Viewport;
    return {(x - Viewport::REFERENCE_WIDTH / 2) / Viewport::PIXELS_PER_UNIT,
            (Viewport::REFERENCE_HEIGHT / 2 - y) / Viewport::PIXELS_PER_UNIT, 0};
}
/// A world point on the reference canvas (pixels from the bottom-left), where screen overlays such
/// as the end pictures are placed.
constexpr engine::Vec2 WorldToCanvas(float x, float y) {
    using engine::Viewport;
    return {Viewport::REFERENCE_WIDTH / 2 + x * Viewport::PIXELS_PER_UNIT,
            Viewport::REFERENCE_HEIGHT / 2 + y * Viewport::PIXELS_PER_UNIT};
}
/// A minigame's background draws under everything else.
inline constexpr int BACKGROUND_ORDER = -100;

/// The application's sprites.
engine::SpriteLibrary& Sprites(engine::Application& app);
/// Adds a sprite view of `sprite` at `size` (world units) drawn in `sortingOrder`.
engine::SpriteView& AddView(engine::SceneObject& o, engine::Sprite sprite, engine::Vec2 size, int sortingOrder);
/// The frames "<base>_0", "<base>_1", ... in order; never empty: when there are none the missing
/// picture is logged and its placeholder is the one frame, so an animator always has a frame.
std::vector<engine::Sprite> Frames(engine::Application& app, const std::string& base);
/// A sequence an animator switches to keeping its frame index needs at least the frames of the one
/// it switches from: `frames` when it has as many as `from`, otherwise (logged as an error naming
/// `who` and `field`) `from` itself, so the switch never shows nothing.
std::vector<engine::Sprite> SwitchableFrames(engine::Application& app, std::vector<engine::Sprite> frames,
                                             const std::vector<engine::Sprite>& from, const std::string& who,
                                             const std::string& field);
/// A child "Background" of `root` showing `sprite` over the whole screen, under everything else.
engine::SpriteView& AddBackground(engine::SceneObject& root, const std::string& sprite);

}  // namespace game
