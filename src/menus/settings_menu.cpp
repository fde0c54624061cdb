/*
 * Connects the settings controls to the audio service, calm mode, the screen and the translations.
 * Awake hooks a handler to each control that is present and fills the two lists; from then on a
 * player's change goes from the control through its handler to the service. Values travel the
 * other way in Show, which uses the silent setters so that no handler answers. videoOptionsData is
 * the working record: the video handlers change and apply it, and Hide saves it. shownMode
 * remembers the screen mode the controls display, which lets Update redraw them only when the
 * screen differs.
 */
#include "menus/settings_menu.h"

#include "platform/app/application.h"
#include "platform/app/screen.h"
#include "platform/core/log.h"
#include "platform/locale/language_choice.h"
#include "platform/locale/translations.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "services/audio_manager.h"
#include "services/calm_mode.h"

namespace game {

namespace {

/// Runs `Handler` on the menu whenever the control's value changes, while the menu exists.
template <auto Handler, class Control>
void Wire(const engine::Ref<Control>& control, SettingsMenu& menu) {
    Control* c = control.Get();
    if (!c) return;
    // The listener holds a Ref instead of a plain pointer and looks the menu up at each call, so a
    // change that arrives after the menu is gone does nothing. `auto value` lets one template
    // serve the bool, float and int controls.
    c->onValueChanged.AddListener([menu = engine::Ref<SettingsMenu>(&menu)](auto value) {
        if (SettingsMenu* m = menu.Get()) (m->*Handler)(value);
    });
}

/// Shows a switch's state on both of its toggles, silently. Turning the on toggle off alone would
/// leave neither toggle lit, so the off toggle is lit for it.
void ShowSwitch(engine::Toggle* on, engine::Toggle* off, bool value) {
    if (on) on->SetIsOnWithoutNotify(value);
    if (off) off->SetIsOnWithoutNotify(!value);
}

void ShowVolume(engine::Slider* slider, AudioChannel channel) {
    if (slider) slider->SetValueWithoutNotify(AudioManager::Instance().GetVolume(channel));
}

}  // namespace

void SettingsMenu::Awake() {
    PopupMenuBase::Awake();
    Wire<&SettingsMenu::OnToggleOnAudio>(enableAudioOnToggle, *this);
    Wire<&SettingsMenu::OnMainVolumeSliderChange>(mainVolumeSlider, *this);
    Wire<&SettingsMenu::OnMusicVolumeSliderChange>(musicVolumeSlider, *this);
    Wire<&SettingsMenu::OnSoundVolumeSliderChange>(soundVolumeSlider, *this);
    Wire<&SettingsMenu::OnToggleOnCalm>(calmOnToggle, *this);
    Wire<&SettingsMenu::OnToggleOnFullscreen>(fullscreenOnToggle, *this);
    Wire<&SettingsMenu::OnResolutionChanged>(resolutionDropdown, *this);
    Wire<&SettingsMenu::OnLanguageChanged>(languageDropdown, *this);
    // ListResolutions copies its options out of this record, so the load has to come first.
    videoOptionsData.Load(App());
    ListResolutions();
    ListLanguages();
}

void SettingsMenu::Show(bool isForce) {
    // The base does nothing when the popup is already shown, but the lines below still run and
    // refresh the controls.
    PopupMenuBase::Show(isForce, nullptr, nullptr);
    const AudioManager& audio = AudioManager::Instance();
    ShowSwitch(enableAudioOnToggle.Get(), enableAudioOffToggle.Get(), audio.IsEnabled());
    ShowVolume(mainVolumeSlider.Get(), AudioChannel::Master);
    ShowVolume(musicVolumeSlider.Get(), AudioChannel::Music);
    ShowVolume(soundVolumeSlider.Get(), AudioChannel::Sound);
    ShowSwitch(calmOnToggle.Get(), calmOffToggle.Get(), App().CalmMotion());

    videoOptionsData.Load(App());  // the store may have changed since the menu was created
    // The display may list other modes by now (another monitor); the options must name what picking them applies.
    ListResolutions();
    // Must follow both the load and ListResolutions: it replaces the loaded full-screen flag with
    // the window's own, and it selects by index in the list just filled.
    ShowScreenMode();
    ListLanguages();
}

void SettingsMenu::Update() {
    // A hidden popup is not polled, since Show reads the mode afresh. If the window goes from
    // 1280x720 to 1400x800 while the popup is open, the modes differ once; ShowScreenMode stores
    // the new one and the next frame compares equal.
    if (isShowed && PresentScreenMode() != shownMode) ShowScreenMode();
}

SettingsMenu::ScreenMode SettingsMenu::PresentScreenMode() {
    const engine::Screen& screen = App().GetScreen();
    return {screen.CurrentResolution(), screen.IsFullscreen()};
}

void SettingsMenu::ShowScreenMode() {
    shownMode = PresentScreenMode();
    videoOptionsData.isFullscreen = shownMode.fullscreen;
    ShowSwitch(fullscreenOnToggle.Get(), fullscreenOffToggle.Get(), shownMode.fullscreen);
    engine::Dropdown* dropdown = resolutionDropdown.Get();
    const auto& modes = videoOptionsData.avaliableResolutions;
    // Only width and height are compared, and the first match wins. With 800x600 and 1280x720
    // listed and the screen at 1280x720, entry 0 is passed over, the list is set to 1 and the
    // record takes that mode.
    for (size_t i = 0; i < modes.size(); ++i) {
        if (modes[i].height != shownMode.size.height || modes[i].width != shownMode.size.width) continue;
        if (dropdown) dropdown->SetValueWithoutNotify(static_cast<int>(i));
        videoOptionsData.resolution = modes[i];
        return;
    }
    // Reached only without a match: the record keeps the resolution it had, and the list shows the
    // screen's size as text.
    if (dropdown) dropdown->ShowUnlisted(VideoOptionsData::DisplayPhrase(shownMode.size));
}

void SettingsMenu::Hide(bool isForce) {
    PopupMenuBase::Hide(isForce, nullptr, nullptr);
    // Saves at once, without waiting for the slide to end, and also when the base finds the popup
    // already hidden.
    videoOptionsData.Save(App());
}

void SettingsMenu::OnToggleOnAudio(bool value) { AudioManager::Instance().SetEnabled(value); }
void SettingsMenu::OnMainVolumeSliderChange(float value) {
    AudioManager::Instance().SetVolume(AudioChannel::Master, value);
}
void SettingsMenu::OnMusicVolumeSliderChange(float value) {
    AudioManager::Instance().SetVolume(AudioChannel::Music, value);
}
void SettingsMenu::OnSoundVolumeSliderChange(float value) {
    AudioManager::Instance().SetVolume(AudioChannel::Sound, value);
}

void SettingsMenu::OnToggleOnCalm(bool value) { SetCalmMode(App(), value); }

void SettingsMenu::OnToggleOnFullscreen(bool value) {
    videoOptionsData.isFullscreen = value;
    videoOptionsData.ApplyResolutionSettings(App());
    // The switch shows `value` now; should the system refuse the mode, the next frame shows the truth.
    shownMode.fullscreen = value;
}

void SettingsMenu::OnResolutionChanged(int id) {
    const auto& modes = videoOptionsData.avaliableResolutions;
    // The sign is tested before the cast to an unsigned type. With 3 modes, ids 0 to 2 pass, while
    // -1 and 3 are logged and leave the record alone.
    if (id < 0 || static_cast<size_t>(id) >= modes.size()) {
        App().GetLog().Error("SettingsMenu: resolution " + std::to_string(id) + " is not among the " +
                             std::to_string(modes.size()) + " listed");
        return;
    }
    videoOptionsData.resolution = modes[static_cast<size_t>(id)];
    // shownMode is left as it was: once the screen reports another size, Update sees the
    // difference and sets the list and the record from the screen.
    videoOptionsData.ApplyResolutionSettings(App());
}

void SettingsMenu::OnLanguageChanged(int id) {
    if (id < 0 || static_cast<size_t>(id) >= languageCodes.size()) {
        App().GetLog().Error("SettingsMenu: language " + std::to_string(id) + " is not among the " +
                             std::to_string(languageCodes.size()) + " listed");
        return;
    }
    // The id finds the right code because ListLanguages fills the codes and the visible names in
    // the same order.
    const std::string& code = languageCodes[static_cast<size_t>(id)];
    if (std::string error; !engine::ChooseLanguage(App().GetTranslations(), App().DeviceSettings(), code, &error)) {
        App().GetLog().Warning("SettingsMenu: " + error);
        // This call replaces languageCodes, into which `code` refers, so `code` must not be used
        // after it.
        ListLanguages();  // the list shows the language still in use
        return;
    }
    App().GetLog().Info("SettingsMenu: language " + code);
}

void SettingsMenu::ListLanguages() {
    engine::Dropdown* dropdown = languageDropdown.Get();
    if (!dropdown) return;
    languageCodes = engine::OfferedLanguages(App().GetTranslations());
    std::vector<std::string> names;
    int shown = -1;
    for (const std::string& code : languageCodes) {
        // Taken before the push, names.size() is the index this code's name is about to get: 2 for
        // the third language. If no code matches, shown stays -1.
        if (code == App().GetTranslations().Language()) shown = static_cast<int>(names.size());
        names.push_back(engine::OwnLanguageName(code));
    }
    dropdown->options = names;
    if (shown >= 0)
        dropdown->SetValueWithoutNotify(shown);
    else  // --lang pseudo: a language the family cannot pick
        dropdown->ShowUnlisted(App().GetTranslations().Language());
}

void SettingsMenu::ListResolutions() {
    engine::Dropdown* dropdown = resolutionDropdown.Get();
    // Equal texts mean the list is up to date, and its options and phrases are left untouched.
    if (!dropdown || dropdown->options == videoOptionsData.avaliableResolutionsStr) return;
    dropdown->options = videoOptionsData.avaliableResolutionsStr;
    dropdown->optionPhrases.clear();
    // Phrases belong to options by index, so they are added only when both lists have the same
    // length; otherwise optionPhrases stays empty.
    if (videoOptionsData.avaliableResolutions.size() == videoOptionsData.avaliableResolutionsStr.size())
        for (const engine::DisplayMode& mode : videoOptionsData.avaliableResolutions)
            dropdown->optionPhrases.push_back(VideoOptionsData::DisplayPhrase(mode));
    dropdown->SetValueWithoutNotify(dropdown->Value());  // kept inside the new list, and shown
}

}  // namespace game
