#include "scenes/settings_popup.h"

#include <string>

#include "flow/play_on_click.h"
#include "menus/menu_manager.h"
#include "menus/settings_menu.h"
#include "platform/app/application.h"
#include "platform/core/world.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "presentation/palette.h"
#include "presentation/ui_kit.h"

namespace game {

namespace {

using engine::Vec2;

// Pictures.
constexpr const char* PANEL_SPRITE = "ui/panel";
constexpr const char* SLIDER_TRACK_SPRITE = "ui/slider_track";
constexpr const char* SLIDER_FILL_SPRITE = "ui/slider_fill";
constexpr const char* SLIDER_KNOB_SPRITE = "ui/slider_knob";
constexpr const char* TOGGLE_CHOSEN_SPRITE = "ui/bubble";
constexpr const char* SOUND_ON_SPRITE = "menu/icon_sound_on";
constexpr const char* SOUND_OFF_SPRITE = "menu/icon_sound_off";
constexpr const char* FULLSCREEN_ON_SPRITE = "ui/icon_fullscreen_on";
constexpr const char* FULLSCREEN_OFF_SPRITE = "ui/icon_fullscreen_off";
constexpr const char* CALM_ON_SPRITE = "ui/icon_calm_on";
constexpr const char* CALM_OFF_SPRITE = "ui/icon_calm_off";
constexpr const char* DROPDOWN_SPRITE = "ui/dropdown";
constexpr const char* DROPDOWN_LIST_SPRITE = "ui/dropdown_list";
constexpr const char* DROPDOWN_ITEM_SPRITE = "ui/dropdown_item";
constexpr const char* DROPDOWN_CHOSEN_SPRITE = "ui/dropdown_item_chosen";
// Row pictures, so a parent who skims (or a child who cannot read) tells the four sound rows apart.
constexpr const char* MASTER_ICON = "ui/label_master";
constexpr const char* MUSIC_ICON = "ui/label_music";
constexpr const char* SOUNDS_ICON = "ui/label_sound";
constexpr const char* SOUND_SWITCH_ICON = "ui/label_mute";
constexpr const char* FULLSCREEN_ICON = "ui/label_fullscreen";
constexpr const char* RESOLUTION_ICON = "ui/label_resolution";
constexpr const char* CALM_ICON = "ui/label_calm";
constexpr const char* BACK_SPRITE = "menu/icon_back";
// The full-screen icons say it without words.
constexpr const char* FULLSCREEN_ON_CAPTION = "";
constexpr const char* FULLSCREEN_OFF_CAPTION = "";

// Layout of the 1920 x 1080 reference screen (y up); rows measured from the panel's top-left.
constexpr Vec2 OPEN_AT{960, 540};
constexpr Vec2 PANEL_SIZE{1600, 1080};  // the whole height: seven finger-high rows
constexpr Vec2 CLOSED_AT{960, -PANEL_SIZE.y * 0.5f - 40};  // wholly below the screen
constexpr Vec2 ANCHOR_SIZE{10, 10};
constexpr Vec2 HEADING_CENTRE{0, -90};  // from the panel's top middle
constexpr Vec2 HEADING_SIZE{900, 110};
constexpr float HEADING_FONT = 80;
constexpr Vec2 BACK_CENTRE{140, -95};
constexpr float BACK_SIZE = 120;
constexpr float FIRST_ROW_Y = -200;  // the first row's picture stays clear of the back button
constexpr float ROW_PITCH = 120;
constexpr float ICON_X = 150;
constexpr float ICON_SIZE = 88;
constexpr float LABEL_X = 410;
constexpr Vec2 LABEL_SIZE{360, 120};
constexpr float LABEL_FONT = 52;
constexpr float CONTROL_X = 1040;
constexpr Vec2 WIDE_CONTROL_SIZE{860, 120};  // sliders and the resolution list: a finger-high strip
constexpr float TRACK_INSET = 40;            // the track is drawn thinner than the strip it reacts in
constexpr float KNOB_SIZE = 100;
constexpr float TOGGLE_SIZE = 120;
constexpr float TOGGLE_GAP = 220;  // between the centres of a switch's two toggles
constexpr float CHOSEN_MARGIN = 0;  // rows are as tall as a toggle
constexpr float CAPTION_FONT = 48;
constexpr float DROPDOWN_ITEM_HEIGHT = 120;
constexpr float DROPDOWN_ITEM_INSET = 8;     // options stand apart as separate pills
constexpr float DROPDOWN_LIST_PADDING = 16;
constexpr float DROPDOWN_SHADE_ALPHA = 0.3f;  // the popup under an open list steps back
constexpr float BOTTOM_CLEAR = 60;            // where small hands rest on a touch screen

float RowY(int row) { return FIRST_ROW_Y - ROW_PITCH * static_cast<float>(row); }

engine::Sprite Picture(engine::SceneObject& o, const char* name) { return o.App().GetGraphics().Sprites().Get(name); }

engine::SceneObject& RowElement(engine::SceneObject& panel, const std::string& name, float x, int row, Vec2 size) {
    return ui::Element(panel, name, {0, 1}, {x, RowY(row)}, size);
}

/// A row's picture and its word.
void RowLabel(engine::SceneObject& panel, const std::string& name, int row, const char* icon, const char* text) {
    engine::SceneObject& picture = RowElement(panel, name + "Icon", ICON_X, row, {ICON_SIZE, ICON_SIZE});
    ui::AddImage(picture, Picture(panel, icon)).raycastTarget = false;
    engine::SceneObject& label = RowElement(panel, name + "Label", LABEL_X, row, LABEL_SIZE);
    ui::AddText(label, text, LABEL_FONT, palette::INK, engine::TextAlign::Left);
}

engine::Slider& VolumeSlider(engine::SceneObject& panel, const char* name, int row, const char* icon,
                             const char* label) {
    RowLabel(panel, name, row, icon, label);
    engine::SceneObject& o = RowElement(panel, name, CONTROL_X, row, WIDE_CONTROL_SIZE);
    ui::AddImage(o, {}, {0, 0, 0, 0});  // the whole strip takes the finger, not only the thin track
    engine::SceneObject& track = o.CreateChild("Track");
    track.AddComponent<engine::RectTransform>().Stretch(0, TRACK_INSET, 0, TRACK_INSET);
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

/// One toggle of a switch, at `x` from the switch's centre: its face, lit from behind while chosen.
engine::Toggle& SwitchToggle(engine::SceneObject& holder, const std::string& name, float x, const char* sprite,
                             const char* caption, engine::ToggleGroup& group) {
    engine::SceneObject& o = ui::Element(holder, name, {0.5f, 0.5f}, {x, 0}, {TOGGLE_SIZE, TOGGLE_SIZE});
    engine::SceneObject& chosen = o.CreateChild("Chosen");
    chosen.AddComponent<engine::RectTransform>().Stretch(-CHOSEN_MARGIN, -CHOSEN_MARGIN, -CHOSEN_MARGIN, -CHOSEN_MARGIN);
    ui::AddImage(chosen, Picture(o, TOGGLE_CHOSEN_SPRITE), palette::SUN).raycastTarget = false;
    engine::SceneObject& face = ui::Fill(o, "Face");
    engine::Image& faceImage = ui::AddImage(face, Picture(o, sprite));
    if (caption[0] != '\0') ui::AddText(ui::Fill(face, "Caption"), caption, CAPTION_FONT, palette::INK);
    auto& toggle = o.AddComponent<engine::Toggle>();
    toggle.graphic = engine::Ref<engine::SceneObject>(&chosen);
    toggle.targetGraphic = engine::Ref<engine::Graphic>(&faceImage);
    toggle.SetGroup(&group);
    AddClickNoise(o, toggle);
    return toggle;
}

struct SwitchLook {
    const char* name;  // the toggles are <name>On and <name>Off
    const char* icon;
    const char* label;
    const char* onSprite;
    const char* offSprite;
    const char* onCaption;
    const char* offCaption;
};

struct Switch {
    engine::ToggleGroup* group;
    engine::Toggle* on;
    engine::Toggle* off;
};

/// A row with an on toggle and an off toggle of which exactly one is chosen.
Switch OnOffSwitch(engine::SceneObject& panel, int row, const SwitchLook& look) {
    const std::string name = look.name;
    RowLabel(panel, name, row, look.icon, look.label);
    engine::SceneObject& holder =
        RowElement(panel, name + "Switch", CONTROL_X - TOGGLE_GAP * 0.5f, row, {TOGGLE_GAP + TOGGLE_SIZE, TOGGLE_SIZE});
    auto& group = holder.AddComponent<engine::ToggleGroup>();
    engine::Toggle& on = SwitchToggle(holder, name + "On", -TOGGLE_GAP * 0.5f, look.onSprite, look.onCaption, group);
    engine::Toggle& off = SwitchToggle(holder, name + "Off", TOGGLE_GAP * 0.5f, look.offSprite, look.offCaption, group);
    return {&group, &on, &off};
}

engine::Dropdown& ResolutionList(engine::SceneObject& panel, int row) {
    RowLabel(panel, "Resolution", row, RESOLUTION_ICON, "Screen size");
    engine::SceneObject& o = RowElement(panel, "Resolution", CONTROL_X, row, WIDE_CONTROL_SIZE);
    engine::Image& image = ui::AddImage(o, Picture(o, DROPDOWN_SPRITE));
    engine::SceneObject& caption = o.CreateChild("Caption");
    caption.AddComponent<engine::RectTransform>().Stretch(30, 0, 30, 0);
    engine::Text& text = ui::AddText(caption, "", CAPTION_FONT, palette::INK);
    auto& dropdown = o.AddComponent<engine::Dropdown>();
    dropdown.captionText = engine::Ref<engine::Text>(&text);
    dropdown.targetGraphic = engine::Ref<engine::Graphic>(&image);
    dropdown.itemHeight = DROPDOWN_ITEM_HEIGHT;
    dropdown.fontSize = CAPTION_FONT;
    dropdown.listSprite = Picture(o, DROPDOWN_LIST_SPRITE);
    dropdown.listPadding = DROPDOWN_LIST_PADDING;
    dropdown.itemSprite = Picture(o, DROPDOWN_ITEM_SPRITE);
    dropdown.chosenSprite = Picture(o, DROPDOWN_CHOSEN_SPRITE);
    dropdown.itemInset = DROPDOWN_ITEM_INSET;
    dropdown.textColor = palette::INK;
    dropdown.shadeColor = palette::INK.WithAlpha(DROPDOWN_SHADE_ALPHA);
    dropdown.bottomMargin = BOTTOM_CLEAR;
    AddClickNoise(o, dropdown);
    return dropdown;
}

template <class T>
engine::Ref<T> RefTo(T* target) {
    return engine::Ref<T>(target);
}

engine::Ref<engine::RectTransform> RectOf(engine::SceneObject& o) { return RefTo(o.GetComponent<engine::RectTransform>()); }

}  // namespace

SettingsMenu& BuildSettingsPopup(engine::SceneObject& canvas) {
    engine::World::Batch batch(canvas.GetWorld());  // the menu is created once its controls are set
    engine::SceneObject& root = ui::Fill(canvas, "SettingsMenu");
    ui::AddGroup(root, 1, true);
    engine::SceneObject& openPos = ui::At(root, "OpenPos", OPEN_AT, ANCHOR_SIZE);
    engine::SceneObject& closePos = ui::At(root, "ClosePos", CLOSED_AT, ANCHOR_SIZE);
    engine::SceneObject& panel = ui::At(root, "Panel", OPEN_AT, PANEL_SIZE);
    ui::AddImage(panel, Picture(root, PANEL_SPRITE));
    ui::AddText(ui::Element(panel, "Heading", {0.5f, 1}, HEADING_CENTRE, HEADING_SIZE), "Settings", HEADING_FONT,
                palette::LEAF);

    engine::Slider& master = VolumeSlider(panel, "MasterVolume", 0, MASTER_ICON, "Volume");
    engine::Slider& music = VolumeSlider(panel, "MusicVolume", 1, MUSIC_ICON, "Music");
    engine::Slider& sound = VolumeSlider(panel, "SoundVolume", 2, SOUNDS_ICON, "Sounds");
    const Switch audio =
        OnOffSwitch(panel, 3, {"Sound", SOUND_SWITCH_ICON, "Sound", SOUND_ON_SPRITE, SOUND_OFF_SPRITE, "", ""});
    const Switch fullscreen = OnOffSwitch(panel, 4, {"Fullscreen", FULLSCREEN_ICON, "Full screen", FULLSCREEN_ON_SPRITE,
                                                     FULLSCREEN_OFF_SPRITE, FULLSCREEN_ON_CAPTION, FULLSCREEN_OFF_CAPTION});
    const Switch calm = OnOffSwitch(panel, 5, {"Calm", CALM_ICON, "Calm", CALM_ON_SPRITE, CALM_OFF_SPRITE, "", ""});
    // In a browser the page sizes the canvas: there is no size to pick.
    engine::Dropdown* resolution = engine::Screen::CanChooseSize() ? &ResolutionList(panel, 6) : nullptr;

    auto& menu = root.AddComponent<SettingsMenu>();
    menu.popupTransform = RectOf(panel);
    menu.openPos = RectOf(openPos);
    menu.closePos = RectOf(closePos);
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

    engine::SceneObject& back = ui::Element(panel, "BackButton", {0, 1}, BACK_CENTRE, {BACK_SIZE, BACK_SIZE});
    AddClickButton(back, ui::AddImage(back, Picture(back, BACK_SPRITE)), [self = engine::Ref<SettingsMenu>(&menu)] {
        SettingsMenu* m = self.Get();
        if (!m) return;
        if (MenuManager* manager = m->menuManager.Get())
            manager->HideIfTop(*m, false);
        else
            m->Hide(false);  // not yet handed to a manager: still let the player out
    });
    return menu;
}

}  // namespace game
