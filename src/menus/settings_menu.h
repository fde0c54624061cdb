#pragma once
// The settings popup: the three volumes and the sound switch of the audio service (stored by the
// service at once), the calm switch (calm_mode.h, stored at once), and the video options, applied
// at once and stored when the popup is hidden.
// Opening it shows the stored values without running any handler, so opening changes nothing.
//
// The video controls show the screen as it is, not as stored: the full-screen switch the window's
// real mode, the resolution list the present size (its own text when no listed mode matches), and
// the record takes that mode, so picking a size in a window keeps the window. While open, the
// popup follows the screen when it changes by other means (a window dragged larger, a mode the
// system refused).
//
// The language list names each offered language in itself; a pick is shown at once everywhere and
// stored for the whole machine (language_choice.h).
//
// Each switch is a pair of toggles in a toggle group; the menu reacts only to the on toggle, which
// the group turns off when the player picks the off toggle.
//
// Lifetimes: the controls are the popup's own children (set by its builder before it is created);
// any of them may be left empty.
#include <string>
#include <vector>

#include "menus/popup_menu_base.h"
#include "menus/video_options_data.h"

namespace engine {
class Dropdown;
class Slider;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace game {

class SettingsMenu : public PopupMenuBase {
public:
    engine::Ref<engine::ToggleGroup> enableAudioToggles;
    engine::Ref<engine::Toggle> enableAudioOnToggle;
    engine::Ref<engine::Toggle> enableAudioOffToggle;
    engine::Ref<engine::Slider> mainVolumeSlider;
    engine::Ref<engine::Slider> musicVolumeSlider;
    engine::Ref<engine::Slider> soundVolumeSlider;
    engine::Ref<engine::ToggleGroup> fullscreenToggles;
    engine::Ref<engine::Toggle> fullscreenOnToggle;
    engine::Ref<engine::Toggle> fullscreenOffToggle;
    engine::Ref<engine::ToggleGroup> calmToggles;
    engine::Ref<engine::Toggle> calmOnToggle;
    engine::Ref<engine::Toggle> calmOffToggle;
    engine::Ref<engine::Dropdown> resolutionDropdown;
    engine::Ref<engine::Dropdown> languageDropdown;
    VideoOptionsData videoOptionsData;

    using PopupMenuBase::Hide;
    using PopupMenuBase::Show;
    /// Slides in showing the stored audio values and video options, and the screen's present mode.
    void Show(bool isForce) override;
    /// Slides out, then stores the video options.
    void Hide(bool isForce) override;

    /// The sound switch := value.
    void OnToggleOnAudio(bool value);
    void OnMainVolumeSliderChange(float value);
    void OnMusicVolumeSliderChange(float value);
    void OnSoundVolumeSliderChange(float value);
    /// Calm mode := value, stored and applied at once.
    void OnToggleOnCalm(bool value);
    /// Full screen := value, applied at once.
    void OnToggleOnFullscreen(bool value);
    /// The id-th listed resolution, applied at once; an id past the list is logged and ignored.
    void OnResolutionChanged(int id);
    /// The id-th listed language, shown at once and stored; an id past the list is logged and ignored.
    void OnLanguageChanged(int id);

protected:
    /// Wires the handlers, loads the video options and lists the resolutions.
    void Awake() override;
    /// Shows the screen's mode again when it has changed since last shown.
    void Update() override;

private:
    struct ScreenMode {
        engine::PixelSize size;
        bool fullscreen = false;
        bool operator==(const ScreenMode&) const = default;
    };
    void ListResolutions();
    void ListLanguages();
    ScreenMode PresentScreenMode();
    void ShowScreenMode();
    ScreenMode shownMode;
    std::vector<std::string> languageCodes;  // the list's options, in order
};

}  // namespace game
