#pragma once
// The children's picker of the main menu scene (menus/child_picker_menu.h) and the main menu's
// portrait of the child playing, which opens it.
//
// Automation names: ChildButton (on the main menu, shown with two or more children), ChildPicker
// (the popup) with Child0, Child1, ... and AddChild (behind the grown-up gate), BackButton.
namespace engine {
class SceneObject;
}

namespace game {

class ChildPickerMenu;
class MenuManager;

/// The menu's class name, for MenuManager::Show.
inline constexpr const char* CHILD_PICKER_MENU_NAME = "ChildPickerMenu";

/// Builds the picker on `canvas`, active and open (hand it to the scene's MenuManager), and the
/// ChildButton on `mainMenu`, which opens it through `manager`.
ChildPickerMenu& BuildChildPicker(engine::SceneObject& canvas, engine::SceneObject& mainMenu, MenuManager& manager);

}  // namespace game
