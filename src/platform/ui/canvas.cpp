#include "platform/ui/canvas.h"

#include "platform/app/application.h"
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
    if (!isRoot && object.GetComponent<Canvas>()) return;
    if (auto* g = object.GetComponent<UiGroup>(); g && g->IsEnabled()) alpha *= g->alpha;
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
        const RectTransform* rect = o.GetComponent<RectTransform>();
        if (!rect) return;
        for (size_t i = 0; i < o.ComponentCount(); ++i)
            if (auto* g = dynamic_cast<Graphic*>(&o.ComponentAt(i)); g && g->IsActiveAndEnabled())
                g->DrawUi(context, *rect, alpha);
    });
}

void Canvas::CollectPointerTargets(std::vector<Graphic*>& out) const {
    Walk(Owner(), 1.0f, [&](SceneObject& o, float) {
        for (size_t i = 0; i < o.ComponentCount(); ++i)
            if (auto* g = dynamic_cast<Graphic*>(&o.ComponentAt(i)); g && g->raycastTarget && g->IsActiveAndEnabled())
                out.push_back(g);
    });
}

}  // namespace engine
