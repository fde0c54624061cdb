#include "menus/text_popup.h"

#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "presentation/tween_ex.h"

namespace game {

namespace {
constexpr float FADE_SECONDS = 0.2f;
}

void TextPopup::Show(const std::string& text, engine::Vec3 pos) {
    if (engine::Text* t = textField.Get()) t->text = text;
    UpdatePos(pos);
    if (engine::UiGroup* group = cg.Get()) TweenEx::ChangeCanvasGroupAlpha(*group, 1, FADE_SECONDS);
    if (engine::RectTransform* r = rt.Get()) r->GetTransform().SetLocalRotation(isUp ? 0 : 180);
    if (engine::Text* t = textField.Get()) t->GetTransform().SetRotation(0);
}

void TextPopup::Hide() {
    if (engine::UiGroup* group = cg.Get()) TweenEx::ChangeCanvasGroupAlpha(*group, 0, FADE_SECONDS);
}

void TextPopup::UpdatePos(engine::Vec3 pos) {
    if (engine::RectTransform* r = rt.Get()) r->SetAnchoredPosition({pos.x, pos.y});
}

}  // namespace game
