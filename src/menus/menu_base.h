#pragma once
// A menu of the main menu scene, shown and hidden by its MenuManager. A plain menu fades its UI
// group; popups (PopupMenuBase) slide a panel instead. Show and Hide leave the group's interactable
// and pointer flags alone: a menu under another one stays clickable where it shows.
//
// Lifetimes: the manager and its menus live in one scene; the manager is set by the manager's
// Start and only read by the menu's own buttons.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/tween/tween_system.h"

namespace engine {
class UiGroup;
}

namespace game {

class MenuManager;

class MenuBase : public engine::Component {
public:
    engine::Ref<MenuManager> menuManager;
    /// Seconds of the fade (plain menus) or the slide (popups).
    float animTime = 0.2f;
    /// The UI group on the menu's own object, fetched when the menu is created.
    engine::Ref<engine::UiGroup> canvasGroup;

    /// Activates the menu; fades its alpha to 1 over animTime, or sets it at once with `isForce`.
    virtual void Show(bool isForce);
    /// Fades the alpha to 0 and then deactivates the menu, or both at once with `isForce`.
    virtual void Hide(bool isForce);

protected:
    void Awake() override;

private:
    // A fade-out that is overtaken by a Show must not deactivate the menu the Show brought back.
    engine::TweenHandle fade;
};

}  // namespace game
