#include "scenes/settings_popup.h"

#include <string>

#include "flow/grown_up_gate.h"
#include "flow/play_on_click.h"
#include "menus/menu_manager.h"
#include "menus/settings_menu.h"
#include "platform/app/application.h"
#include "platform/app/screen.h"
#include "platform/core/world.h"
#include "platform/locale/text_marker.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "presentation/palette.h"
#include "presentation/ui_kit.h"
#include "scenes/grown_ups_popup.h"
#include "scenes/popup_rows.h"

namespace game {

namespace {

using engine::Vec2;
using namespace rows;

// Pictures.
constexpr const char* SLIDER_TRACK_SPRITE = "ui/slider_track";
constexpr const char* SLIDER_FILL_SPRITE = "ui/slider_fill";
constexpr const char* SLIDER_KNOB_SPRITE = "ui/slider_knob";
constexpr const char* SOUND_ON_SPRITE = "menu/icon_sound_on";
constexpr const char* SOUND_OFF_SPRITE = "menu/icon_sound_off";
constexpr const char* FULLSCREEN_ON_SPRITE = "ui/icon_fullscreen_on";
constexpr const char* FULLSCREEN_OFF_SPRITE = "ui/icon_fullscreen_off";
constexpr const char* CALM_ON_SPRITE = "ui/icon_calm_on";
constexpr const char* CALM_OFF_SPRITE = "ui/icon_calm_off";
constexpr const char* GROWN_UPS_SPRITE = "ui/panel";
// Row pictures, so a parent who skims (or a child who cannot read) tells the four sound rows apart.
constexpr const char* MASTER_ICON = "ui/label_master";
constexpr const char* MUSIC_ICON = "ui/label_music";
constexpr const char* SOUNDS_ICON = "ui/label_sound";
constexpr const char* SOUND_SWITCH_ICON = "ui/label_mute";
constexpr const char* FULLSCREEN_ICON = "ui/label_fullscreen";
constexpr const char* RESOLUTION_ICON = "ui/label_resolution";
constexpr const char* CALM_ICON = "ui/label_calm";
constexpr const char* LANGUAGE_ICON = "ui/label_language";
// The full-screen icons say it without words.
constexpr const char* FULLSCREEN_ON_CAPTION = "";
constexpr const char* FULLSCREEN_OFF_CAPTION = "";

// Layout of the 1920 x 1080 reference screen (y up), from the panel's top-left.
constexpr float TRACK_HEIGHT = 40;  // the track is drawn thinner than the strip it reacts in
constexpr float KNOB_SIZE = 100;
// The grown-ups' way in: in the corner opposite the back button, a word a child passes over.
constexpr Vec2 GROWN_UPS_CENTRE{PANEL_SIZE.x - 200, -95};
constexpr Vec2 GROWN_UPS_SIZE{280, 110};
constexpr float GROWN_UPS_FONT = 40;
constexpr float GROWN_UPS_MARGIN = 16;  // the label's room from the button's rim

engine::Sprite Picture(engine::SceneObject& o, const char* name) { return o.App().GetGraphics().Sprites().Get(name); }

engine::Slider& VolumeSlider(engine::SceneObject& panel, const char* name, const Row& row, const char* icon,
                             const engine::Phrase& label) {
    RowLabel(panel, name, row, icon, label);
    engine::SceneObject& o = RowElement(panel, name, CONTROL_X, row, {WIDE_CONTROL_WIDTH, row.height});
    ui::AddImage(o, {}, {0, 0, 0, 0});  // the whole strip takes the finger, not only the thin track
    engine::SceneObject& track = o.CreateChild("Track");
    const float trackInset = (row.height - TRACK_HEIGHT) * 0.5f;
    track.AddComponent<engine::RectTransform>().Stretch(0, trackInset, 0, trackInset);
    ui::AddImage(track, Picture(o, SLIDER_TRACK_SPRITE)).raycastTarget = false;
    engine::SceneObject& fill = ui::Fill(track, "Fill");
    ui::AddImage(fill, Picture(o, SLIDER_FILL_SPRITE)).raycastTarget = false;
    engine::SceneObject& knob = ui::Element(o, "Knob", {0, 0.5f}, {0, 0}, {KNOB_SIZE, KNOB_SIZE});
    engine::Image& knobImage = ui::AddImage(knob, Picture(o, SLIDER_KNOB_SPRITE));
    auto& slider = o.AddComponent<engine::Slider>();
    slider.fillRect = engine::Ref<engine::RectTransform>(fill.GetComponent<engine::RectTransform>());
    slider.handleRect = engine::Ref<engine::RectTransform>(knob.GetComponent<engine::RectTransform>());
    slider.targetGraphic = engine::Ref<engine::Graphic>(&knobImage);
    return slider;
}

/// The button to the grown-ups page, which opens behind the grown-up gate.
void GrownUpsButton(engine::SceneObject& panel, SettingsMenu& menu) {
    engine::SceneObject& o = ui::Element(panel, "GrownUpsButton", {0, 1}, GROWN_UPS_CENTRE, GROWN_UPS_SIZE);
    AddClickButton(o, ui::AddImage(o, Picture(o, GROWN_UPS_SPRITE), palette::CREAM),
                   [self = engine::Ref<SettingsMenu>(&menu)] {
                       SettingsMenu* m = self.Get();
                       if (!m) return;
                       GrownUpGate::Ask(m->GetWorld(), [self] {
                           if (SettingsMenu* shown = self.Get())
                               if (MenuManager* manager = shown->menuManager.Get()) manager->Show(GROWN_UPS_MENU_NAME);
                       });
                   });
    ui::AddText(ui::Inset(o, "Label", GROWN_UPS_MARGIN), N_("Grown-ups"), GROWN_UPS_FONT, palette::INK);
}

// Deduces the component type from the pointer, so the wiring in BuildSettingsPopup need not spell
// it out for each field.
template <class T>
engine::Ref<T> RefTo(T* target) {
    return engine::Ref<T>(target);
}

}  // namespace

SettingsMenu& BuildSettingsPopup(engine::SceneObject& canvas) {
    engine::World::Batch batch(canvas.GetWorld());  // the menu is created once its controls are set
    // TRANSLATORS: the settings popup's heading and its rows' words, each beside a picture; one
    // short word or two each.
    const Frame frame = PopupFrame(canvas, "SettingsMenu", N_("Settings"));
    engine::SceneObject& panel = *frame.panel;

    // Sliders and lists take the slim rows, so that each toggle gets a finger's width.
    const Row masterRow = EvenRow(0, SLIM_ROW);
    const Row musicRow = RowBelow(masterRow, SLIM_ROW);
    const Row soundRow = RowBelow(musicRow, SLIM_ROW);
    const Row audioRow = RowBelow(soundRow, FINGER_ROW);
    const Row fullscreenRow = RowBelow(audioRow, FINGER_ROW);
    const Row calmRow = RowBelow(fullscreenRow, FINGER_ROW);
    const Row resolutionRow = RowBelow(calmRow, SLIM_ROW);
    engine::Slider& master = VolumeSlider(panel, "MasterVolume", masterRow, MASTER_ICON, N_("Volume"));
    engine::Slider& music = VolumeSlider(panel, "MusicVolume", musicRow, MUSIC_ICON, N_("Music"));
    engine::Slider& sound = VolumeSlider(panel, "SoundVolume", soundRow, SOUNDS_ICON, N_("Sounds"));
    const Switch audio =
        OnOffSwitch(panel, audioRow,
                    {"Sound", SOUND_SWITCH_ICON, NC_("setting", "Sound"), SOUND_ON_SPRITE, SOUND_OFF_SPRITE, "", ""});
    const Switch fullscreen = OnOffSwitch(panel, fullscreenRow,
                                          {"Fullscreen", FULLSCREEN_ICON, N_("Full screen"), FULLSCREEN_ON_SPRITE,
                                           FULLSCREEN_OFF_SPRITE, FULLSCREEN_ON_CAPTION, FULLSCREEN_OFF_CAPTION});
    // TRANSLATORS: calm play: slower, softer motion and sound, for children who need it.
    const Switch calm = OnOffSwitch(
        panel, calmRow, {"Calm", CALM_ICON, NC_("setting", "Calm"), CALM_ON_SPRITE, CALM_OFF_SPRITE, "", ""});
    // In a browser the page sizes the canvas: there is no size to pick.
    engine::Dropdown* resolution = engine::Screen::CanChooseSize() ? &ListRow(panel, "Resolution", resolutionRow,
                                                                              RESOLUTION_ICON, N_("Screen size"))
                                                                   : nullptr;
    engine::Dropdown& language =
        ListRow(panel, "Language", resolution ? RowBelow(resolutionRow, SLIM_ROW) : resolutionRow, LANGUAGE_ICON,
                N_("Language"));

    // A kiosk holds the screen: neither the mode nor the size can be changed away from it.
    if (canvas.App().Options().kiosk) {
        fullscreen.on->interactable = fullscreen.off->interactable = false;
        if (resolution) resolution->interactable = false;
    }

    auto& menu = frame.root->AddComponent<SettingsMenu>();
    menu.enableAudioToggles = RefTo(audio.group);
    menu.enableAudioOnToggle = RefTo(audio.on);
    menu.enableAudioOffToggle = RefTo(audio.off);
    menu.mainVolumeSlider = RefTo(&master);
    menu.musicVolumeSlider = RefTo(&music);
    menu.soundVolumeSlider = RefTo(&sound);
    menu.fullscreenToggles = RefTo(fullscreen.group);
    menu.fullscreenOnToggle = RefTo(fullscreen.on);
    menu.fullscreenOffToggle = RefTo(fullscreen.off);
    menu.calmToggles = RefTo(calm.group);
    menu.calmOnToggle = RefTo(calm.on);
    menu.calmOffToggle = RefTo(calm.off);
    menu.resolutionDropdown = RefTo(resolution);
    menu.languageDropdown = RefTo(&language);
    FinishPopup(frame, menu);
    GrownUpsButton(panel, menu);
    return menu;
}

}  // namespace game
