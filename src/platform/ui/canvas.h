#pragma once
// The root of a UI: a screen-space layer with the 1920x1080 reference size, scaled and letterboxed
// to the window. Its elements draw in hierarchy order (children after their parent), so later
// siblings are on top; canvases draw by sortingOrder, over the world. A canvas may sit inside
// another one (a popup that must show above its neighbours): it then draws and takes the pointer as
// a layer of its own, laid out by its RectTransform inside its parent element.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/drawable.h"

namespace engine {

class Graphic;

class Canvas : public Component, public ScreenLayer {
public:
    Canvas() : Component(KIND_CANVAS) {}
    int sortingOrder = 0;

    int LayerOrder() const override { return sortingOrder; }
    void DrawLayer(DrawContext& context) override;

    /// The topmost element of this canvas whose graphic takes the pointer at a screen point, or
    /// nullptr. Elements under a group that does not block the pointer are passed over.
    SceneObject* HitTest(Vec2 screen) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
