#pragma once
// A tab strip: one TabControlButton per page. The selected page is active and the others are
// inactive; the selected button shows a colour of its own (through its disabled look) and cannot
// be clicked again. The strip starts on page currTab and keeps its selection for its whole life.
//
// A strip button that is switched off in the scene keeps that look for good: no colour change and
// no clicks, even for the selected page. The buttons and pages are the scene's; set them before the
// strip is created.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

class TabControlButton : public engine::Component {
public:
    using ClickHandler = std::function<void(uint8_t)>;

    /// The button's disabled colour while its page is selected.
    engine::Color selectedColor;
    /// The button's own disabled colour, read by Init.
    engine::Color defaultColor;
    /// The button on this object, taken by Init.
    engine::Ref<engine::Button> button;
    /// The button was switched off when the strip started; it takes no part in the strip.
    bool isDisabledByDefault = false;
    ClickHandler onClick;
    /// The page of this button.
    uint8_t id = 0;

    /// Takes the button on this object and its disabled colour; unless the button is switched off,
    /// its clicks then call `handler(pageId)`. The strip calls it when it starts.
    void Init(ClickHandler handler, uint8_t pageId);
    /// Shows the button as selected (its selected colour, not clickable) or as a plain tab.
    void SetSelection(bool isSelected);

private:
    void OnClick();

    int listener = 0;
};

class TabControl : public engine::Component {
public:
    /// Entry i belongs to page i; at least as many as there are pages.
    std::vector<engine::Ref<TabControlButton>> buttons;
    /// The pages.
    std::vector<engine::Ref<engine::SceneObject>> content;
    /// The selected page.
    uint8_t currTab = 0;

    /// Selects page `tabId`: the old page goes inactive and its button plain, the new one active
    /// and selected. A page the strip does not have is logged and changes nothing.
    void OnTabClick(uint8_t tabId);

protected:
    void Awake() override;

private:
    void Select(size_t page, bool isSelected);
};

}  // namespace game
