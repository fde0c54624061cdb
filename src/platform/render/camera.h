#pragma once
// The orthographic camera: centred on its object, showing 2 x orthographicSize world units of
// height (10 by default), so 1 world unit is 108 reference pixels.
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5;
    std::optional<Color> background;  ///< none: the game's background colour (GameInfo)

    /// World to screen pixels for the present viewport.
    Affine2 WorldToScreenMatrix() const;
    Vec2 WorldToScreen(Vec3 world) const { return WorldToScreenMatrix().Apply(world.XY()); }
    /// Screen pixels to a world position (z = 0).
    Vec3 ScreenToWorld(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The matrix for a camera centred at `centre` showing `orthographicSize` half-height.
struct Viewport;
Affine2 CameraMatrix(const Viewport& viewport, Vec2 centre, float orthographicSize);

}  // namespace engine
