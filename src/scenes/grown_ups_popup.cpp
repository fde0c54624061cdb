#include "scenes/grown_ups_popup.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "flow/child_progress.h"
#include "flow/play_on_click.h"
#include "menus/grown_ups_menu.h"
#include "platform/app/application.h"
#include "platform/core/world.h"
#include "platform/locale/text_marker.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/store/settings_store.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "presentation/palette.h"
#include "presentation/ui_kit.h"
#include "scenes/grown_ups_family_rows.h"
#include "scenes/popup_rows.h"
#include "services/grown_up_settings.h"
#include "services/one_switch.h"

namespace game {

namespace {

constexpr const char* LOCK_ICON = "launchers/lock_overlay";
constexpr const char* ONE_SWITCH_ICON = "minigame/gesture_tap_0_0";  // one press does it
constexpr const char* GRAPHICS_ICON = "ui/label_resolution";
constexpr const char* LEVEL_ICON = "launchers/owl_0_0";
constexpr const char* RESET_ICON = "launchers/chick_0_0";
constexpr const char* BUTTON_SPRITE = "ui/panel";
constexpr const char* RESET_CONFIRM = "ResetConfirm";
// TRANSLATORS: the grown-ups' row that locks quitting and the settings behind their question.
constexpr engine::TextInContext LOCK_LABEL = NC_("grown-ups row", "Lock");
// TRANSLATORS: asked before a grown-up wipes the playing child's progress; at most three lines.
constexpr const char* FORGET_QUESTION =
    N_("Forget this child's zoo? The animals helped and the story seen will be forgotten.");

using engine::Vec2;

// Layout of the 1920 x 1080 reference screen, from the panel's top-left (popup_rows.h).
// Every row is a finger high; the level's and the reset's buttons take their whole rows, their
// pictures inset so that the two stand apart.
constexpr float ROW_HEIGHT = rows::FINGER_ROW;
constexpr float STEP_SIZE = ROW_HEIGHT;
constexpr float BUTTON_PICTURE_INSET = 8;
constexpr float STEP_GAP = 200;  // from the level's number to each step button
constexpr Vec2 LEVEL_SIZE{200, ROW_HEIGHT};
constexpr float LEVEL_FONT = 64;
constexpr float STEP_FONT = 80;
constexpr Vec2 RESET_SIZE{520, ROW_HEIGHT};
constexpr float BUTTON_FONT = 48;
constexpr Vec2 CONFIRM_PANEL_SIZE{1200, 560};
constexpr Vec2 CONFIRM_TEXT_CENTRE{0, 90};
constexpr Vec2 CONFIRM_TEXT_SIZE{1040, 240};
constexpr float CONFIRM_FONT = 52;
constexpr Vec2 KEEP_CENTRE{-260, -150};
constexpr Vec2 FORGET_CENTRE{260, -150};
constexpr Vec2 ANSWER_SIZE{420, 120};
constexpr float CONFIRM_SHADE_ALPHA = 0.85f;
// In the order of GraphicsChoice.
// TRANSLATORS: the two kinds of graphics a grown-up picks from: full animation, or a lighter
// picture for slow computers.
const std::vector<std::string> GRAPHICS_OPTIONS = {N_("Smooth"), N_("Light (weak machines)")};
constexpr const char* SWITCH_ON_SPRITE = "ui/toggle_on";
constexpr const char* SWITCH_OFF_SPRITE = "ui/toggle_off";  // a tick and a cross: no words needed

/// Shows `on` on both toggles of a switch without running its handler.
void ShowSwitch(const engine::Ref<engine::Toggle>& on, const engine::Ref<engine::Toggle>& off, bool value) {
    if (on) on->SetIsOnWithoutNotify(value);
    if (off) off->SetIsOnWithoutNotify(!value);
}

/// The lock in front of quitting and the settings: LockOn, LockOff.
void LockRow(engine::SceneObject& panel, GrownUpsMenu& menu) {
    const rows::Switch lock = rows::OnOffSwitch(
        panel, RowOf(GrownUpsRow::Lock), {"Lock", LOCK_ICON, LOCK_LABEL, SWITCH_ON_SPRITE, SWITCH_OFF_SPRITE, "", ""});
    engine::Application& app = panel.App();
    // A school's kiosk keeps its lock: the switch shows it and cannot change it.
    lock.on->interactable = lock.off->interactable = !app.Options().kiosk;
    lock.on->onValueChanged.AddListener([&app](bool on) { SetLock(app, on); });
    menu.onShown.AddListener([&app, on = engine::Ref<engine::Toggle>(lock.on),
                              off = engine::Ref<engine::Toggle>(lock.off)] { ShowSwitch(on, off, LockOn(app)); });
}

/// Smooth or Light: Graphics.
void GraphicsRow(engine::SceneObject& panel, GrownUpsMenu& menu) {
    engine::Dropdown& list =
        rows::ListRow(panel, "Graphics", RowOf(GrownUpsRow::Graphics), GRAPHICS_ICON, N_("Graphics"));
    list.options = GRAPHICS_OPTIONS;
    engine::Application& app = panel.App();
    list.onValueChanged.AddListener([&app](int choice) { SetGraphics(app, static_cast<GraphicsChoice>(choice)); });
    menu.onShown.AddListener([&app, shown = engine::Ref<engine::Dropdown>(&list)] {
        if (shown) shown->SetValueWithoutNotify(static_cast<int>(StoredGraphics(app)));
    });
}

engine::Sprite Picture(engine::SceneObject& o, const char* name) { return o.App().GetGraphics().Sprites().Get(name); }

// A button's word keeps this far from its rim.
constexpr float WORD_MARGIN = 12;

struct WordLook {
    engine::Phrase word;
    float font;
    engine::Color face;
    float inset;  // of the picture in the touch area
};

/// A button with a word on it.
engine::SceneObject& WordButton(engine::SceneObject& parent, const char* name, Vec2 anchor, Vec2 centre, Vec2 size,
                                const WordLook& look, std::function<void()> onClick) {
    engine::SceneObject& o = ui::Element(parent, name, anchor, centre, size);
    engine::SceneObject& face = rows::InsetButton(o, BUTTON_SPRITE, look.face, look.inset, std::move(onClick));
    ui::AddText(ui::Inset(face, "Label", WORD_MARGIN), look.word, look.font, palette::INK);
    return o;
}

/// The level of the child playing, stepped by hand: LevelDown, the level (LevelValue), LevelUp.
/// The level rises after every round, won or lost; a grown-up steps it back for a child who
/// struggles.
void LevelRow(engine::SceneObject& panel, GrownUpsMenu& menu) {
    const rows::Row row = RowOf(GrownUpsRow::Level);
    // TRANSLATORS: the row where a grown-up steps the child's level (how hard the games are) up or down.
    rows::RowLabel(panel, "Level", row, LEVEL_ICON, NC_("grown-ups row", "Level"));
    engine::SceneObject& value = rows::RowElement(panel, "LevelValue", rows::CONTROL_X, row, LEVEL_SIZE);
    engine::Text& text = ui::AddText(value, "", LEVEL_FONT, palette::INK);
    engine::SettingsStore& settings = panel.App().Settings();
    const engine::Ref<engine::Text> shown(&text);
    auto show = [&settings, shown] {
        if (shown) shown->text = std::to_string(StoredLevel(settings));
    };
    const struct {
        const char* name;
        const char* word;
        float x;
        int step;
    } steps[] = {{"LevelDown", "\u2212", -STEP_GAP, -1}, {"LevelUp", "+", STEP_GAP, 1}};
    for (const auto& s : steps) {
        engine::SceneObject& o = rows::RowElement(panel, s.name, rows::CONTROL_X + s.x, row, {STEP_SIZE, STEP_SIZE});
        engine::SceneObject& face =
            rows::InsetButton(o, BUTTON_SPRITE, palette::WHITE, BUTTON_PICTURE_INSET, [&settings, show, step = s.step] {
                SetStoredLevel(settings, StoredLevel(settings) + step);
                show();
            });
        ui::AddText(ui::Fill(face, "Label"), s.word, STEP_FONT, palette::INK);
    }
    menu.onShown.AddListener(show);
}

/// ResetProgress, which asks first (ForgetQuestion).
void ResetRow(engine::SceneObject& panel) {
    const rows::Row row = RowOf(GrownUpsRow::Reset);
    // TRANSLATORS: the row that wipes the child's progress, and its button.
    rows::RowLabel(panel, "Reset", row, RESET_ICON, N_("Start again"));
    WordButton(panel, "ResetProgress", {0, 1}, {rows::CONTROL_X, row.y}, RESET_SIZE,
               {N_("Forget this zoo"), BUTTON_FONT, palette::WHITE, BUTTON_PICTURE_INSET},
               [page = engine::Ref<engine::SceneObject>(&panel)] {
                   if (engine::SceneObject* question = page ? page->FindChild(RESET_CONFIRM) : nullptr)
                       question->SetActive(true);
               });
}

/// The question that says what is lost before anything is: ResetConfirm, with ResetKeep and
/// ResetForget. Built after every row, so it covers them all.
void ForgetQuestion(engine::SceneObject& panel, GrownUpsMenu& menu) {
    engine::SceneObject& confirm = ui::Fill(panel, RESET_CONFIRM);
    ui::AddImage(confirm, {}, palette::CREAM.WithAlpha(CONFIRM_SHADE_ALPHA));  // the page steps back
    engine::SceneObject& box = ui::Element(confirm, "Panel", {0.5f, 0.5f}, {0, 0}, CONFIRM_PANEL_SIZE);
    ui::AddImage(box, Picture(box, "ui/panel"));
    ui::AddText(ui::Element(box, "Question", {0.5f, 0.5f}, CONFIRM_TEXT_CENTRE, CONFIRM_TEXT_SIZE), FORGET_QUESTION,
                CONFIRM_FONT, palette::INK);
    const engine::Ref<engine::SceneObject> asking(&confirm);
    auto close = [asking] {
        if (asking) asking->SetActive(false);
    };
    engine::SettingsStore& settings = panel.App().Settings();
    // TRANSLATORS: the two answers to the question whether to forget the child's zoo.
    const WordLook keep{NC_("button", "Keep it"), BUTTON_FONT, palette::GRASS, 0};
    const WordLook forget{NC_("button", "Forget"), BUTTON_FONT, palette::WHITE, 0};
    WordButton(box, "ResetKeep", {0.5f, 0.5f}, KEEP_CENTRE, ANSWER_SIZE, keep, close);
    WordButton(box, "ResetForget", {0.5f, 0.5f}, FORGET_CENTRE, ANSWER_SIZE, forget,
               [&settings, close, self = engine::Ref<GrownUpsMenu>(&menu)] {
                   ForgetProgress(settings);
                   close();
                   if (self) self->onShown.Invoke();  // every row shows what is stored now
               });
    confirm.SetActive(false);
    menu.onShown.AddListener(close);
}

/// One-switch play and its pace (OneSwitch): off, or a step every 1 to 4 s.
void OneSwitchRow(engine::SceneObject& panel, GrownUpsMenu& menu) {
    engine::Dropdown& list =
        // TRANSLATORS: play with one big button: the focus steps by itself and one press picks. The
        // choices are off, or how long each step waits, in seconds.
        rows::ListRow(panel, "OneSwitch", RowOf(GrownUpsRow::OneSwitch), ONE_SWITCH_ICON, N_("One switch"));
    list.options = {N_("Off"), N_("1 s"), N_("1.5 s"), N_("2 s"), N_("3 s"), N_("4 s")};
    static_assert(std::size(ONE_SWITCH_CHOICES) == 6, "one caption per pace");
    engine::Application& app = panel.App();
    list.onValueChanged.AddListener([&app](int chosen) {
        if (chosen >= 0 && chosen < static_cast<int>(std::size(ONE_SWITCH_CHOICES)))
            SetOneSwitch(app, ONE_SWITCH_CHOICES[chosen]);
    });
    menu.onShown.AddListener([&app, ref = engine::Ref<engine::Dropdown>(&list)] {
        const int stored = StoredOneSwitchTenths(app.Settings());
        const int* at = std::find(std::begin(ONE_SWITCH_CHOICES), std::end(ONE_SWITCH_CHOICES), stored);
        if (engine::Dropdown* shown = ref.Get())
            shown->SetValueWithoutNotify(
                at == std::end(ONE_SWITCH_CHOICES) ? 0 : static_cast<int>(at - std::begin(ONE_SWITCH_CHOICES)));
    });
}

}  // namespace

rows::Row RowOf(GrownUpsRow row) { return rows::EvenRow(static_cast<int>(row), ROW_HEIGHT); }

GrownUpsMenu& BuildGrownUpsPopup(engine::SceneObject& canvas) {
    engine::World::Batch batch(canvas.GetWorld());  // the menu is created once its rows are set
    const rows::Frame frame = rows::PopupFrame(canvas, "GrownUps", N_("Grown-ups"));
    auto& menu = frame.root->AddComponent<GrownUpsMenu>();
    LockRow(*frame.panel, menu);
    GraphicsRow(*frame.panel, menu);
    LevelRow(*frame.panel, menu);
    ResetRow(*frame.panel);
    TimeLimitRow(*frame.panel, menu);
    ChildrenRow(*frame.panel, menu);
    ForgetQuestion(*frame.panel, menu);
    OneSwitchRow(*frame.panel, menu);
    rows::FinishPopup(frame, menu);
    return menu;
}

}  // namespace game
