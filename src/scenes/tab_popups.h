#pragma once
// The tabbed popups of the main menu: the credits and the how-to-play pages. Each is a popup
// object under the canvas, built active (see PopupMenuBase) and named after its class, with a
// tall panel ("Panel") that slides between "OpenPos" and "ClosePos" from below, round arrows
// "ArrowLeft" and "ArrowRight" at the panel's sides, a "BackButton" that closes the top menu, and
// its pages "Page0", "Page1", ... under "Panel/Pages".
//
// The scene lists the popup in its MenuManager's Menus: the manager hides it at start and hands
// it the manager its back button closes through. The scene also needs the GameManager service
// (popups follow screen-mode changes on its bus).
#include <span>

namespace engine {
class SceneObject;
}

namespace game {

class CreditsMenu;
class HowToPlayMenu;
struct HowToPlayPage;

/// The round page arrows.
inline constexpr const char* ARROW_LEFT_SPRITE = "ui/arrow_left";
inline constexpr const char* ARROW_RIGHT_SPRITE = "ui/arrow_right";

/// The credits popup "CreditsMenu": the game, who made it, the font and thanks.
CreditsMenu& BuildCreditsPopup(engine::SceneObject& canvas);
/// The how-to-play popup "HowToPlayMenu", one page per entry of `pages` in order (the game's are
/// HowToPlayPages()).
HowToPlayMenu& BuildHowToPlayPopup(engine::SceneObject& canvas, std::span<const HowToPlayPage> pages);

}  // namespace game
