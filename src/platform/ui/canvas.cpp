#include "platform/ui/canvas.h"

#include "platform/app/application.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_group.h"

namespace engine {

namespace {

template <class F>
void Walk(SceneObject& object, float alpha, F&& visit) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* g = object.GetComponent<UiGroup>(); g && g->IsEnabled()) alpha *= g->alpha;
    visit(object, alpha);
    for (size_t i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), alpha, visit);
}

}  // namespace

void Canvas::Awake() {
    auto* rect = Owner().GetComponent<RectTransform>();
    if (!rect) rect = &Owner().AddComponent<RectTransform>();
    rect->Stretch();
}

void Canvas::OnEnable() { App().GetGraphics().Add(static_cast<ScreenLayer*>(this)); }
void Canvas::OnDisable() { App().GetGraphics().Remove(static_cast<ScreenLayer*>(this)); }

void Canvas::DrawLayer(DrawContext& context) {
    Walk(Owner(), 1.0f, [&](SceneObject& o, float alpha) {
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
