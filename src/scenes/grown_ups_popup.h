#pragma once
// The grown-ups page (menus/grown_ups_menu.h) of the main menu scene, built from the popups'
// rows (popup_rows.h). Each row is built by a function of its own that wires its control to what
// it sets and refreshes it on GrownUpsMenu::onShown; the rows' places are GrownUpsRow.
//
// Automation names: GrownUps (the page), BackButton, LockOn, LockOff, Graphics (Smooth, Light),
// LevelDown, LevelValue, LevelUp, ResetProgress and its question ResetConfirm (ResetKeep,
// ResetForget), OneSwitch (the pace list).
#include "scenes/popup_rows.h"

namespace engine {
class SceneObject;
}

namespace game {

class GrownUpsMenu;

/// The menu's class name, for MenuManager::Show.
inline constexpr const char* GROWN_UPS_MENU_NAME = "GrownUpsMenu";

/// The page's rows from the top, so each row has one place however many are built.
enum class GrownUpsRow : int { Lock, Graphics, Level, Reset, TimeLimit, Children, OneSwitch };
/// Where `row` sits on the page: every row is a finger high.
rows::Row RowOf(GrownUpsRow row);

/// Builds the page on `canvas`, active and open; hand it to the scene's MenuManager as the
/// settings popup is (settings_popup.h).
GrownUpsMenu& BuildGrownUpsPopup(engine::SceneObject& canvas);

}  // namespace game
