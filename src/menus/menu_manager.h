#pragma once
// The menus of the main menu scene on a stack: the top is the menu in front. The scene's buttons
// call Show with a menu's class name ("SettingsMenu"); a popup on top is replaced, a plain menu on
// top stays visible under the new one.
//
// An empty stack (after HideAll) has no top to read: HideTopMenu and Show(name) then only warn.
// Escape (a phone's back button) closes the popup in front, as its own back button would; with one
// of its lists open, only the list, as a tap beside it would.
#include <cstdint>
#include <string>
#include <vector>

#include "menus/menu_base.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace game {

class MenuManager : public engine::Component {
public:
    /// Index in Menus of the menu shown at start.
    uint8_t FirstMenuId = 0;
    /// Every menu the manager can show.
    std::vector<engine::Ref<MenuBase>> Menus;

    /// Show(name, hidePrev) with hidePrev = the top of the stack is a popup.
    void Show(const std::string& menuScriptName);
    /// Shows the first menu of that exact class name; logs "Cant find menu with name <name>" when none.
    void Show(const std::string& menuScriptName, bool hidePrev);
    /// Pops and hides (animated) the top first when `hidePrev`, then pushes and shows `menu` animated.
    void Show(MenuBase& menu, bool hidePrev);
    void HideTopMenu(bool isForce);
    /// HideTopMenu when `menu` is the top: a back button pressed again while its popup slides
    /// away must not close the menu under it too, which would leave nothing on the screen.
    void HideIfTop(const MenuBase& menu, bool isForce);
    /// Pops and hides every open menu at once.
    void HideAll();

    /// The first menu that is a T, or nullptr.
    template <class T>
    T* GetNeededMenu() const {
        for (const engine::Ref<MenuBase>& m : Menus)
            if (auto* t = dynamic_cast<T*>(m.Get())) return t;
        return nullptr;
    }
    /// The open menus, bottom first.
    const std::vector<engine::Ref<MenuBase>>& Stack() const { return currMenu; }

protected:
    void Start() override;
    void Update() override;

private:
    bool TopIsPopup() const;
    MenuBase* PopTop();
    /// Closes the open list of one of the popup's dropdowns; false when none is open.
    static bool CloseOpenList(const MenuBase& popup);

    std::vector<engine::Ref<MenuBase>> currMenu;
};

}  // namespace game
