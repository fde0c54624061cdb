/*
 * Computes layout on demand from the anchors, pivot, sizeDelta and Transform, asking parent
 * rectangles in turn up to the reference canvas. Nothing is cached, so a change to a parent shows
 * in the next query, at the cost of another walk up. Screen queries pass through canvas space.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/render/graphics.h"

namespace engine {

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    // Equal anchors span nothing, so sizeDelta is the whole size.
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    SetAnchoredPosition(position);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // In a parent 200 wide, margins of 10 left and 30 right give a width of 160 and an offset of
    // -10, so the element runs from 10 to 170.
    sizeDelta = {-(left + right), -(bottom + top)};
    SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

Vec2 RectTransform::AnchoredPosition() const { return GetTransform().LocalPosition().XY(); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
    const Vec3 old = GetTransform().LocalPosition();
    // Keeps z, which layout does not use.
    GetTransform().SetLocalPosition({p.x, p.y, old.z});
}

const RectTransform* RectTransform::ParentRectTransform() const {
    SceneObject* parent = Owner().Parent();
    return parent ? parent->FindKind<RectTransform>(KIND_RECT) : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = ParentRectTransform()) return p->LocalRect();
    return {0, 0, Viewport::REFERENCE_WIDTH, Viewport::REFERENCE_HEIGHT};
}

Vec2 RectTransform::Size() const {
    const Rect parent = ParentRect();
    return {parent.w * (anchorMax.x - anchorMin.x) + sizeDelta.x, parent.h * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

void RectTransform::SetSize(Vec2 size) {
    const Rect parent = ParentRect();
    // The inverse of Size: if the anchors span 200 and the size asked for is 250, sizeDelta
    // becomes 50. A later change of the parent's size still changes the result.
    sizeDelta = {size.x - parent.w * (anchorMax.x - anchorMin.x), size.y - parent.h * (anchorMax.y - anchorMin.y)};
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchoredPositionFor(Vec2 canvasPoint) const {
    const RectTransform* p = ParentRectTransform();
    const Vec2 delta = canvasPoint - CanvasPivot();
    // A difference between two points must not pick up the parent's position, so it goes through
    // ApplyVector.
    const Vec2 local = p ? p->CanvasMatrix().Inverse().ApplyVector(delta) : delta;
    return AnchoredPosition() + local;
}

Affine2 RectTransform::CanvasMatrix() const {
    const RectTransform* p = ParentRectTransform();
    const Rect parent = p ? p->LocalRect() : Rect{0, 0, Viewport::REFERENCE_WIDTH, Viewport::REFERENCE_HEIGHT};
    const Affine2 parentMatrix = p ? p->CanvasMatrix() : Affine2{};
    // The point between the two anchors at the pivot's fraction, measured in the parent's own
    // space, where its pivot is the origin.
    const Vec2 anchorRef{parent.x + parent.w * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
                         parent.y + parent.h * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
    const Transform& t = GetTransform();
    // The pivot is the local origin, so scale and rotation act about it before the move.
    return parentMatrix * Affine2::TRS(anchorRef + AnchoredPosition(), t.LocalRotation(), t.LocalScale().XY());
}

Rect RectTransform::CanvasRect() const {
    const Rect r = LocalRect();
    const Affine2 m = CanvasMatrix();
    // A turned rectangle can have its extremes at any corner, so all four are mapped.
    const Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
                       m.Apply({r.x, r.y + r.h})};
    return BoundsOf(c);
}

std::optional<Rect> RectTransform::ScreenRect() const {
    const Viewport& v = App().GetGraphics().GetViewport();
    const Rect c = CanvasRect();
    // Canvas y points up, so the top edge is at y + h.
    const Vec2 topLeft = v.CanvasToScreen({c.x, c.y + c.h});
    return Rect{topLeft.x, topLeft.y, c.w * v.scale, c.h * v.scale};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    const Vec2 canvas = App().GetGraphics().GetViewport().ScreenToCanvas(screen);
    // Bringing the point into local space tests the turned rectangle itself, where ScreenRect's
    // bounding box would also take in its empty corners.
    const Vec2 local = CanvasMatrix().Inverse().Apply(canvas);
    return LocalRect().Contains(local);
}

}  // namespace engine
