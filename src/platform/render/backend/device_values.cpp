/*
 * Carries a rectangle's four corners through an affine transform, so a turned or sheared one keeps
 * its shape.
 */
#include "platform/render/backend/device_values.h"

namespace engine {

QuadCorners TransformRect(const Affine2& transform, Rect rect) {
    return {transform.Apply({rect.x, rect.y}), transform.Apply({rect.x + rect.w, rect.y}),
            transform.Apply({rect.x + rect.w, rect.y + rect.h}), transform.Apply({rect.x, rect.y + rect.h})};
}

}  // namespace engine
