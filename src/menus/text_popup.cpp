#include "menus/text_popup.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/render/viewport.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "presentation/tween_ex.h"

namespace game {

void TextPopup::Show(const std::string& text, engine::Vec3 pos) {
    if (engine::Text* t = textField.Get()) t->text = text;
    // Turned first, so the slide back inside the canvas sees the bubble as it will be drawn.
    if (engine::RectTransform* r = rt.Get()) r->GetTransform().SetLocalRotation(isUp ? 0 : 180);
    if (engine::Text* t = textField.Get()) t->GetTransform().SetRotation(0);
    UpdatePos(pos);
    FadeTo(1);
}

void TextPopup::Hide() { FadeTo(0); }

void TextPopup::FadeTo(float alpha) {
    // Restarting a fade from the present alpha every frame would only creep towards the target.
    if (fade.IsActive() && fadeTarget == alpha) return;
    engine::UiGroup* group = cg.Get();
    if (!group || (!fade.IsActive() && group->alpha == alpha)) return;
    fade.Cancel();
    fade = TweenEx::ChangeCanvasGroupAlpha(*group, alpha, FADE_SECONDS);
    fadeTarget = alpha;
}

void TextPopup::UpdatePos(engine::Vec3 pos) {
    engine::RectTransform* r = rt.Get();
    if (!r) return;
    r->SetAnchoredPosition({pos.x, pos.y});
    const float shift = ShiftIntoCanvas(r->CanvasRect());
    if (shift != 0) {
        const engine::SceneObject* parent = r->Owner().Parent();
        const auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
        const engine::Vec2 step =
            parentRect ? parentRect->CanvasMatrix().Inverse().ApplyVector({shift, 0}) : engine::Vec2{shift, 0};
        r->SetAnchoredPosition({pos.x + step.x, pos.y + step.y});
    }
    if (engine::SceneObject* a = arrow.Get()) {
        // Back by the slide, in the bubble's own (possibly turned) space: the arrow stays at the pointer.
        const engine::Vec2 back = r->CanvasMatrix().Inverse().ApplyVector({-shift, 0});
        if (auto* arrowRect = a->GetComponent<engine::RectTransform>())
            arrowRect->SetAnchoredPosition({back.x, arrowRect->AnchoredPosition().y});
    }
}

float TextPopup::ShiftIntoCanvas(engine::Rect box) {
    float shift = 0;
    if (box.x < CANVAS_MARGIN)
        shift = CANVAS_MARGIN - box.x;
    else if (box.x + box.w > engine::Viewport::REFERENCE_WIDTH - CANVAS_MARGIN)
        shift = engine::Viewport::REFERENCE_WIDTH - CANVAS_MARGIN - (box.x + box.w);
    // Never so far that the arrow would leave the bubble's foot.
    const float limit = std::max(0.0f, box.w * 0.5f - ARROW_INSET);
    return std::clamp(shift, -limit, limit);
}

}  // namespace game
