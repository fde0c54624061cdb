#pragma once
// Shows a hover bubble with `text` while the pointer is over this UI element: it follows the
// pointer along the element, on its top edge (isUp) or hanging from its bottom edge. The bubble is
// made from its template on the first hover and kept as a child of the element. A touch screen
// never hovers, so a press can also show the bubble for a while (ShowFor).
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/template.h"
#include "platform/input/pointer_events.h"

namespace engine {
class RectTransform;
}

namespace game {

class TextPopup;

class ShowTextPopupOnMouseHover : public engine::Component,
                                  public engine::PointerEnterHandler,
                                  public engine::PointerExitHandler {
public:
    std::string text;
    bool isUp = true;
    engine::Template textPopupTemplate;
    engine::Ref<engine::RectTransform> rc;

    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;

    /// Shows the bubble for `seconds` even without hovering, then hides it unless the pointer is over.
    void ShowFor(float seconds);
    TextPopup* Popup() const;

protected:
    void Update() override;

private:
    void UpdatePos();
    void MakePopupOnce();

    engine::Ref<TextPopup> textPopup;
    bool isMouseHover = false;
    float shownForSeconds = 0;
};

}  // namespace game
