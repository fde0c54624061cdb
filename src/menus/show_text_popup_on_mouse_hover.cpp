/*
 * Shows a text bubble for two independent reasons: the pointer is over the element, or a countdown
 * started by ShowFor is running. The bubble is hidden when the last of the two ends, in
 * OnPointerExit or in Update. Both ways in make the bubble if needed and then place it, and Update
 * places it again each frame while a reason holds.
 */
#include "menus/show_text_popup_on_mouse_hover.h"

#include <algorithm>

#include "menus/text_popup.h"
#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/render/graphics.h"
#include "platform/ui/rect_transform.h"

namespace game {

TextPopup* ShowTextPopupOnMouseHover::Popup() const { return textPopup.Get(); }

void ShowTextPopupOnMouseHover::OnPointerEnter(const engine::PointerEvent&) {
    isMouseHover = true;
    MakePopupOnce();
    UpdatePos();
}

void ShowTextPopupOnMouseHover::OnPointerExit(const engine::PointerEvent&) {
    isMouseHover = false;
    if (shownForSeconds > 0) return;
    if (TextPopup* popup = textPopup.Get()) popup->Hide();
}

void ShowTextPopupOnMouseHover::ShowFor(float seconds) {
    // A shorter request never cuts a longer one: with 2 seconds left, ShowFor(1) leaves 2.
    shownForSeconds = std::max(shownForSeconds, seconds);
    MakePopupOnce();
    UpdatePos();
}

void ShowTextPopupOnMouseHover::Update() {
    if (shownForSeconds > 0) {
        shownForSeconds -= App().GetTime().DeltaTime();
        // The outer test lets this run only on the frame where the countdown crosses zero: 0.01
        // left less 0.016 gives -0.006, and Hide is called once.
        if (shownForSeconds <= 0 && !isMouseHover)
            if (TextPopup* popup = textPopup.Get()) popup->Hide();
    }
    if (isMouseHover || shownForSeconds > 0) UpdatePos();
}

void ShowTextPopupOnMouseHover::MakePopupOnce() {
    if (textPopup || !textPopupTemplate) return;
    engine::SceneObject& made = GetWorld().Instantiate(textPopupTemplate, &Owner());
    TextPopup* popup = made.GetComponentInChildren<TextPopup>(true);
    if (!popup) {
        App().GetLog().Error("Hover popup template '" + textPopupTemplate.name + "' has no TextPopup");
        return;
    }
    textPopup = engine::Ref<TextPopup>(popup);
    popup->isUp = isUp;
    // A scaled element would scale its bubble too; undo it so the bubble keeps its size.
    const float sx = GetTransform().LocalScale().x;
    // An element scaled by 2 gives its bubble 0.5. A zero scale is skipped, as it would divide by
    // zero.
    if (sx != 0) made.GetTransform().SetLocalScale({1 / sx, 1 / sx, 1 / sx});
}

void ShowTextPopupOnMouseHover::UpdatePos() {
    TextPopup* popup = textPopup.Get();
    engine::RectTransform* rect = rc.Get();
    if (!popup || !rect) return;
    // Canvas space stands in for world space: x is the pointer's offset from the element's pivot.
    const engine::Vec2 pointer = App().GetGraphics().GetViewport().ScreenToCanvas(App().Input().PointerPosition());
    const float x = pointer.x - rect->CanvasMatrix().Apply({0, 0}).x;
    const float y = isUp ? rect->Size().y : 0;
    // This runs every frame, yet the fade is not restarted, because TextPopup ignores a repeated
    // fade to the same target.
    popup->Show(text, {x, y, 0});
}

}  // namespace game
