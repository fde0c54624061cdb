#include "platform/ui/canvas.h"

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/render/graphics.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_group.h"

namespace engine {

namespace {

/// Pre-order over the canvas's elements with their combined group alpha. A nested object with a
/// canvas of its own is left out: it is a layer of its own, drawn at its own sorting order.
template <class F>
void Walk(SceneObject& object, float alpha, F&& visit, bool isRoot = true) {
    if (!object.ActiveInHierarchy()) return;
    if (!isRoot && object.FindKind<Canvas>(Component::KIND_CANVAS)) return;
    if (auto* g = object.FindKind<UiGroup>(Component::KIND_GROUP); g && g->IsEnabled()) alpha *= g->alpha;
    visit(object, alpha);
    for (size_t i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), alpha, visit, false);
}

}  // namespace

void Canvas::Awake() {
    // A root canvas covers the reference screen; a nested one keeps the layout its builder gave it.
    auto* rect = Owner().GetComponent<RectTransform>();
    if (!rect) rect = &Owner().AddComponent<RectTransform>();
    SceneObject* parent = Owner().Parent();
    if (!parent || !parent->GetComponent<RectTransform>()) rect->Stretch();
}

void Canvas::OnEnable() { App().GetGraphics().Add(static_cast<ScreenLayer*>(this)); }
void Canvas::OnDisable() { App().GetGraphics().Remove(static_cast<ScreenLayer*>(this)); }

void Canvas::DrawLayer(DrawContext& context) {
    // A nested canvas still fades with the groups above it.
    const float inherited = Owner().Parent() ? UiGroup::EffectiveAlpha(*Owner().Parent()) : 1.0f;
    Walk(Owner(), inherited, [&](SceneObject& o, float alpha) {
        if (alpha <= 0) return;
        const RectTransform* rect = o.FindKind<RectTransform>(Component::KIND_RECT);
        if (!rect) return;
        for (size_t i = 0; i < o.ComponentCount(); ++i) {
            Component& c = o.ComponentAt(i);
            if (c.IsKind(Component::KIND_GRAPHIC) && c.IsActiveAndEnabled())
                static_cast<Graphic&>(c).DrawUi(context, *rect, alpha);
        }
    });
}

namespace {

/// Topmost first: later children draw over earlier ones, and children over their parent.
SceneObject* HitWalk(SceneObject& object, Vec2 canvasPoint, bool isRoot) {
    if (!object.ActiveSelf()) return nullptr;
    if (!isRoot && object.FindKind<Canvas>(Component::KIND_CANVAS)) return nullptr;  // a layer of its own
    if (auto* g = object.FindKind<UiGroup>(Component::KIND_GROUP); g && g->IsEnabled() && !g->blocksPointer)
        return nullptr;
    for (size_t i = object.ChildCount(); i-- > 0;)
        if (SceneObject* hit = HitWalk(object.Child(i), canvasPoint, false)) return hit;
    const RectTransform* rect = nullptr;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (!c.IsKind(Component::KIND_GRAPHIC)) continue;
        auto& graphic = static_cast<Graphic&>(c);
        if (!graphic.raycastTarget || !graphic.IsEnabled()) continue;
        if (!rect) rect = object.FindKind<RectTransform>(Component::KIND_RECT);
        if (!rect) return nullptr;
        const Vec2 local = rect->CanvasMatrix().Inverse().Apply(canvasPoint);
        return rect->LocalRect().Contains(local) ? &object : nullptr;
    }
    return nullptr;
}

}  // namespace

SceneObject* Canvas::HitTest(Vec2 screen) const {
    SceneObject& root = Owner();
    if (!root.ActiveInHierarchy()) return nullptr;
    if (SceneObject* parent = root.Parent(); parent && !UiGroup::EffectiveBlocksPointer(*parent)) return nullptr;
    return HitWalk(root, App().GetGraphics().GetViewport().ScreenToCanvas(screen), true);
}

}  // namespace engine
