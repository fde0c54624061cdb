/*
 * Maps world units to screen pixels through a fixed reference canvas, and inverts that same matrix
 * for the way back. Nothing is cached: each conversion reads the present viewport, object position
 * and size. Enabling registers the camera with Graphics and disabling takes it out again.
 */
#include "platform/render/camera.h"

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/render/graphics.h"

namespace engine {

Affine2 CameraMatrix(const Viewport& viewport, Vec2 centre, float orthographicSize) {
    // The size is half the height, hence the doubling: a size of 10 shows 20 units. It must not be
    // zero, as it ends up in the divisor.
    const float canvasPerUnit = Viewport::REFERENCE_HEIGHT / (2 * orthographicSize);
    // The offset puts `centre` in the middle of the canvas: its scaled x cancels out and half the
    // reference width remains.
    const Affine2 worldToCanvas{canvasPerUnit,
                                0,
                                0,
                                canvasPerUnit,
                                Viewport::REFERENCE_WIDTH * 0.5f - centre.x * canvasPerUnit,
                                Viewport::REFERENCE_HEIGHT * 0.5f - centre.y * canvasPerUnit};
    return viewport.CanvasToScreenMatrix() * worldToCanvas;
}

Affine2 Camera::WorldToScreenMatrix() const {
    return CameraMatrix(App().GetGraphics().GetViewport(), GetTransform().Position().XY(), orthographicSize);
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const { return Vec3(WorldToScreenMatrix().Inverse().Apply(screen)); }

void Camera::OnEnable() { App().GetGraphics().Add(this); }
void Camera::OnDisable() { App().GetGraphics().Remove(this); }

}  // namespace engine
