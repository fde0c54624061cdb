#pragma once
// Base of the drawn UI elements (Image, Text): a colour, whether the element takes the pointer,
// and how it draws itself inside its RectTransform.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/backend/device_values.h"
#include "platform/render/drawable.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Graphic() : Component(KIND_GRAPHIC) {}
    Color color;
    /// Takes part in pointer hit-testing (and so blocks what is below it).
    bool raycastTarget = true;

    /// Draws the element with the combined alpha of its groups. `rect` is its RectTransform.
    virtual void DrawUi(DrawContext& context, const RectTransform& rect, float groupAlpha) = 0;
};

/// Screen corners of a rectangle given in an element's own space (canvas units).
QuadCorners UiQuad(const DrawContext& context, const Affine2& canvasMatrix, Rect local);

}  // namespace engine
