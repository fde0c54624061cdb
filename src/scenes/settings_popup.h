#pragma once
// The settings popup of the main menu scene: a panel that slides up from below the screen with the
// heading "Settings", sliders for the three volumes, the sound switch, the full-screen switch, the
// resolution list (not in a browser, where the page sizes the canvas), the language list and a
// back button that closes
// the popup through its menu manager. Every row starts with a picture of what it sets (a speaker,
// a note, a bell, a speaker crossed out, a screen), so the four sound rows differ without reading.
// In the corner opposite the back button a word, "Grown-ups", opens the grown-ups page behind the
// grown-up gate (grown_ups_popup.h).
//
// Automation names: SettingsMenu (the popup), MasterVolume, MusicVolume, SoundVolume, SoundOn,
// SoundOff, FullscreenOn, FullscreenOff, Resolution, Language, BackButton, GrownUpsButton.
namespace engine {
class SceneObject;
}

namespace game {

class SettingsMenu;

/// Builds the popup on `canvas`, active and open, and returns its menu. Hand the menu to the
/// scene's MenuManager (Menus), whose Start hides it and sets its manager; until then the back
/// button only hides the popup.
SettingsMenu& BuildSettingsPopup(engine::SceneObject& canvas);

}  // namespace game
