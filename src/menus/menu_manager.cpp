/*
 * Keeps the open menus in currMenu, pairing each pop with a hide and each push with a show. The
 * by-name forms of Show end in the one that takes a menu, and closing goes through PopTop, which
 * removes the entry even if its menu is gone, so callers test the result. Update acts on Escape
 * only while a popup is on top, so the key cannot close a plain menu.
 */
#include "menus/menu_manager.h"

#include "menus/popup_menu_base.h"
#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/input/input_state.h"
#include "platform/ui/dropdown.h"

namespace game {

void MenuManager::Start() {
    currMenu.clear();
    if (FirstMenuId < Menus.size()) {
        currMenu.push_back(Menus[FirstMenuId]);
    } else {
        App().GetLog().Error("MenuManager: FirstMenuId " + std::to_string(FirstMenuId) + " is past the " +
                             std::to_string(Menus.size()) + " menus; none is shown");
    }
    // Forced, so nothing animates at start; with FirstMenuId out of range the stack is empty and
    // each listed menu is hidden.
    for (const engine::Ref<MenuBase>& ref : Menus) {
        MenuBase* menu = ref.Get();
        if (!menu) continue;
        if (!currMenu.empty() && currMenu.back().Get() == menu)
            menu->Show(true);
        else
            menu->Hide(true);
        menu->menuManager = engine::Ref<MenuManager>(this);
    }
}

void MenuManager::Show(const std::string& menuScriptName) {
    if (currMenu.empty()) {
        App().GetLog().Warning("MenuManager: no menu is open to show " + menuScriptName + " over");
        return;
    }
    Show(menuScriptName, TopIsPopup());
}

void MenuManager::Show(const std::string& menuScriptName, bool hidePrev) {
    for (const engine::Ref<MenuBase>& ref : Menus) {
        if (MenuBase* menu = ref.Get(); menu && menu->TypeName() == menuScriptName) {
            Show(*menu, hidePrev);
            return;
        }
    }
    App().GetLog().Error("Cant find menu with name " + menuScriptName);
}

// With a plain menu and a popup open, replacing the popup pops it first, so the stack stays two
// deep; pushing first would hide the new menu instead.
void MenuManager::Show(MenuBase& menu, bool hidePrev) {
    if (hidePrev)
        if (MenuBase* top = PopTop()) top->Hide(false);
    currMenu.emplace_back(&menu);
    menu.Show(false);
}

void MenuManager::HideTopMenu(bool isForce) {
    if (currMenu.empty()) {
        App().GetLog().Warning("MenuManager: HideTopMenu with no menu open");
        return;
    }
    if (MenuBase* top = PopTop()) top->Hide(isForce);
}

void MenuManager::HideIfTop(const MenuBase& menu, bool isForce) {
    if (!currMenu.empty() && currMenu.back().Get() == &menu) HideTopMenu(isForce);
}

// PopTop shortens the stack even for a menu that is gone, so the loop ends.
void MenuManager::HideAll() {
    while (!currMenu.empty())
        if (MenuBase* top = PopTop()) top->Hide(true);
}

void MenuManager::Update() {
    if (!TopIsPopup()) return;
    engine::InputState& input = App().Input();
    input.OfferBack();
    if (!input.KeyPressed(engine::Key::Escape)) return;
    // TopIsPopup has shown that the top still exists, so it can be dereferenced here.
    if (!CloseOpenList(*currMenu.back().Get())) HideTopMenu(false);
}

// Stops at the first open list, so one press closes one list.
bool MenuManager::CloseOpenList(const MenuBase& popup) {
    std::vector<engine::Dropdown*> lists;
    popup.Owner().GetComponentsInChildren(lists, false);
    for (engine::Dropdown* list : lists)
        if (list->IsOpen()) {
            list->Hide();
            return true;
        }
    return false;
}

bool MenuManager::TopIsPopup() const {
    // dynamic_cast of a null pointer gives null, so a menu that is gone counts as no popup.
    return !currMenu.empty() && dynamic_cast<PopupMenuBase*>(currMenu.back().Get()) != nullptr;
}

MenuBase* MenuManager::PopTop() {
    if (currMenu.empty()) return nullptr;
    MenuBase* top = currMenu.back().Get();
    currMenu.pop_back();
    return top;
}

}  // namespace game
