#pragma once
// A scene that shows every kind of thing the engine draws: world sprites (rotated, scaled, tinted,
// flipped), UI images with fill, text, and every control. Used by the screenshot test and by the
// zr_showcase window program.
namespace engine {
class World;
}

namespace testing_support {

void BuildShowcaseScene(engine::World& world);

}  // namespace testing_support
