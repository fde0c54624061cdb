/*
 * Ties a row of buttons to a set of pages. TabControl::Awake gives each button its page index and
 * a handler, then puts every page into its starting state. A click goes through the button's
 * OnClick to OnTabClick, which deselects the old page before it selects the new one. Both paths
 * use Select, which switches the page object and passes the state on to the button.
 */
#include "menus/tab_control.h"

#include <string>
#include <utility>

#include "platform/app/application.h"
#include "platform/core/bind_ref.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace game {

void TabControlButton::Init(ClickHandler handler, uint8_t pageId) {
    button = engine::Ref<engine::Button>(Owner().GetComponent<engine::Button>());
    engine::Button* b = button.Get();
    if (!b) {
        App().GetLog().Error("TabControlButton on " + Owner().Name() + " has no button beside it");
        isDisabledByDefault = true;
        return;
    }
    // Has to be read before the first SetSelection, which overwrites this same field with the
    // selected colour.
    defaultColor = b->colors.disabled;
    // The scene's own switch, not the groups above: a strip in a menu that is fading in still counts.
    isDisabledByDefault = !b->interactable;
    if (isDisabledByDefault) return;
    onClick = std::move(handler);
    id = pageId;
    // A listener of 0 means not yet subscribed, so a repeated Init does not make one click count
    // twice.
    if (listener == 0) listener = b->onClick.AddListener(engine::BindRef(*this, &TabControlButton::OnClick));
}

void TabControlButton::SetSelection(bool isSelected) {
    if (isDisabledByDefault) return;
    engine::Button* b = button.Get();
    if (!b) return;
    b->colors.disabled = isSelected ? selectedColor : defaultColor;
    b->interactable = !isSelected;
    // The button tints on a change of state only; one already disabled by a group above would
    // otherwise keep the old colour.
    if (b->CurrentState() == engine::Selectable::State::Disabled)
        if (engine::Graphic* g = b->targetGraphic.Get()) g->color = b->colors.disabled;
}

void TabControlButton::OnClick() {
    if (isDisabledByDefault) return;
    if (onClick) onClick(id);
}

void TabControl::Awake() {
    for (size_t page = 0; page < content.size(); ++page) {
        if (page < buttons.size() && buttons[page]) {
            buttons[page]->Init(
                [self = engine::Ref<TabControl>(this)](uint8_t tabId) {
                    if (self) self->OnTabClick(tabId);
                },
                static_cast<uint8_t>(page));
        } else {
            App().GetLog().Error("TabControl on " + Owner().Name() + ": page " + std::to_string(page) +
                                 " has no button");
        }
        // Runs for a page without a button too, so that page still starts active or inactive. A
        // currTab past the last page leaves every page inactive.
        Select(page, page == currTab);
    }
}

void TabControl::OnTabClick(uint8_t tabId) {
    if (tabId >= content.size()) {
        App().GetLog().Error("TabControl on " + Owner().Name() + ": no page " + std::to_string(tabId) + " among its " +
                             std::to_string(content.size()));
        return;
    }
    // The old page goes first so that the last call wins: if tabId equals currTab, the page is
    // switched off and on again and ends up active.
    Select(currTab, false);
    currTab = tabId;
    Select(currTab, true);
}

void TabControl::Select(size_t page, bool isSelected) {
    if (page >= content.size()) return;
    if (engine::SceneObject* o = content[page].Get()) o->SetActive(isSelected);
    if (page < buttons.size())
        if (TabControlButton* b = buttons[page].Get()) b->SetSelection(isSelected);
}

}  // namespace game
