#pragma once
// The grown-ups page: a popup of the main menu scene, reached from the settings popup through the
// grown-up gate, with what a grown-up sets for the machine and for the child playing. Each row of
// the page keeps itself up to date: it listens to onShown, which runs every time the page opens,
// and shows the stored value then without raising its control's change event.
//
// Lifetimes: the rows are the page's own children, so a listener that holds a row's Ref never
// outlives it.
#include "menus/popup_menu_base.h"
#include "platform/core/event.h"

namespace game {

class GrownUpsMenu : public PopupMenuBase {
public:
    /// Runs as the page starts to open, after it is activated.
    engine::Event<> onShown;

    using PopupMenuBase::Hide;
    using PopupMenuBase::Show;
    /// Slides in with every row showing what is stored now.
    void Show(bool isForce) override;
};

}  // namespace game
