#pragma once
// Layout of a UI element inside its parent's rectangle, in canvas units (reference pixels, y up).
// Anchors are fractions of the parent's rectangle; the pivot is a fraction of this rectangle. The
// object's Transform local position is the anchored position: the offset of the pivot from the
// anchor reference point, so position tweens move UI elements like any other object. Local
// rotation and scale turn and scale the element about its pivot.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class RectTransform : public Component {
public:
    RectTransform() : Component(KIND_RECT) {}
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};  ///< the size, less what the anchors already span

    /// Fixed-size element anchored at one point of the parent (fractions), centred there.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Fills the parent with the given margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The rectangle's size in canvas units.
    Vec2 Size() const;
    /// Sets the size (for stretched anchors, the size beyond what they span).
    void SetSize(Vec2 size);
    /// The rectangle in its own space: the pivot is the origin.
    Rect LocalRect() const;
    /// From this element's own space to canvas space.
    Affine2 CanvasMatrix() const;
    /// Where the pivot lies in canvas space.
    Vec2 CanvasPivot() const { return CanvasMatrix().Apply({0, 0}); }
    /// The anchored position that would put the pivot at `canvasPoint`, through turned or scaled parents.
    Vec2 AnchoredPositionFor(Vec2 canvasPoint) const;
    /// Bounding box in canvas space.
    Rect CanvasRect() const;
    /// Bounding box in screen pixels.
    std::optional<Rect> ScreenRect() const override;
    /// True when the screen point lies inside the (possibly turned) rectangle.
    bool ContainsScreenPoint(Vec2 screen) const;

private:
    /// The parent's rectangle in its own space; the reference canvas at the top.
    Rect ParentRect() const;
    const RectTransform* ParentRectTransform() const;
};

}  // namespace engine
