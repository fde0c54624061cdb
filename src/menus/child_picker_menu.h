#pragma once
// The children's picker: a popup of the main menu scene with a portrait for each child of the
// machine (tap one to play as that child) and a portrait-shaped plus to add a child behind the
// grown-up gate. Big round targets and no words, for children who do not read yet.
#include "menus/popup_menu_base.h"

namespace game {

class ChildPickerMenu : public PopupMenuBase {
public:
    using PopupMenuBase::Hide;
    using PopupMenuBase::Show;
};

}  // namespace game
