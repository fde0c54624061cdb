/*
 * Builds the shared pieces of the popups: frame, rows, switches, lists and back button. A caller
 * starts with PopupFrame, stacks rows on the returned panel, adds its menu component to the root
 * and ends with FinishPopup, which needs both the frame and that menu. Controls follow one
 * pattern: a transparent image over the full area takes the finger, and a smaller inset picture
 * that ignores it is what the player sees. Rows carry heights relative to the panel's top, so y
 * values are negative and grow downwards.
 */
#include "scenes/popup_rows.h"

#include "flow/play_on_click.h"
#include "menus/menu_manager.h"
#include "menus/popup_menu_base.h"
#include "platform/app/application.h"
#include "platform/core/world.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "presentation/palette.h"
#include "presentation/ui_kit.h"

namespace game::rows {

namespace {

using engine::Vec2;

// Pictures.
constexpr const char* PANEL_SPRITE = "ui/panel";
constexpr const char* TOGGLE_CHOSEN_SPRITE = "ui/bubble";
constexpr const char* DROPDOWN_SPRITE = "ui/dropdown";
constexpr const char* DROPDOWN_LIST_SPRITE = "ui/dropdown_list";
constexpr const char* DROPDOWN_ITEM_SPRITE = "ui/dropdown_item";
constexpr const char* DROPDOWN_CHOSEN_SPRITE = "ui/dropdown_item_chosen";
constexpr const char* BACK_SPRITE = "menu/icon_back";

constexpr Vec2 OPEN_AT{960, 540};
// With a panel 1080 tall this gives y = -540 - 40 = -580, which puts the panel's top edge at -40,
// just under the screen.
constexpr Vec2 CLOSED_AT{960, -PANEL_SIZE.y * 0.5f - 40};  // wholly below the screen
constexpr Vec2 ANCHOR_SIZE{10, 10};
constexpr Vec2 HEADING_CENTRE{0, -90};  // from the panel's top middle
// Reaches from 35 to 145 below the panel's top, so it ends 5 above the first row at 150.
constexpr Vec2 HEADING_SIZE{900, 110};
constexpr float HEADING_FONT = 80;
// The back button takes a little more than its picture, in the corner where nothing else is.
constexpr Vec2 BACK_CENTRE{140, -90};
// The touch area is 130 square; the inset of 5 leaves a 120 picture whose lower edge lies 150
// below the panel's top, where the rows begin.
constexpr float BACK_SIZE = 130;
constexpr float BACK_PICTURE_INSET = 5;
constexpr float TOGGLE_WIDTH = FINGER_ROW;
// Has to exceed TOGGLE_WIDTH: 220 - 120 leaves 100 between the two touch areas, so a finger does
// not land on both.
constexpr float TOGGLE_GAP = 220;  // between the centres of a switch's two toggles
// A toggle's picture is inset in its touch area so that pictures of rows one under another stand
// apart; a list's box fills its strip but for a rim.
constexpr float PICTURE_INSET = 8;
constexpr float LIST_BOX_INSET = 4;
// An open list's options get a full finger's height, even though the closed list may sit in a slim
// row of 96.
constexpr float DROPDOWN_ITEM_HEIGHT = 120;
constexpr float DROPDOWN_ITEM_INSET = 8;  // options stand apart as separate pills
constexpr float DROPDOWN_LIST_PADDING = 16;
constexpr float DROPDOWN_SHADE_ALPHA = 0.3f;  // the popup under an open list steps back
constexpr float BOTTOM_CLEAR = 60;            // where small hands rest on a touch screen

engine::Sprite Picture(engine::SceneObject& o, const char* name) { return o.App().GetGraphics().Sprites().Get(name); }

template <class T>
engine::Ref<T> RefTo(T* target) {
    return engine::Ref<T>(target);
}

engine::Ref<engine::RectTransform> RectOf(engine::SceneObject& o) {
    return RefTo(o.GetComponent<engine::RectTransform>());
}

// Stretches the rect over its parent less the same margin on each side, so it follows the parent's
// size.
void Inset(engine::RectTransform& rect, float by) { rect.Stretch(by, by, by, by); }

/// One toggle of a switch, at `x` from the switch's centre: its face, lit from behind while chosen.
engine::Toggle& SwitchToggle(engine::SceneObject& holder, const std::string& name, float x, float height,
                             const char* sprite, const char* caption, engine::ToggleGroup& group) {
    engine::SceneObject& o = ui::Element(holder, name, {0.5f, 0.5f}, {x, 0}, {TOGGLE_WIDTH, height});
    // Created before the face so that it lies behind it. Both use the same inset and therefore
    // cover the same area.
    engine::SceneObject& chosen = o.CreateChild("Chosen");
    Inset(chosen.AddComponent<engine::RectTransform>(), PICTURE_INSET);
    ui::AddImage(chosen, Picture(o, TOGGLE_CHOSEN_SPRITE), palette::SUN).raycastTarget = false;
    ui::AddImage(o, {}, {0, 0, 0, 0});  // the whole strip takes the finger
    engine::SceneObject& face = ui::Fill(o, "Face");
    Inset(*face.GetComponent<engine::RectTransform>(), PICTURE_INSET);
    engine::Image& faceImage = ui::AddImage(face, Picture(o, sprite));
    faceImage.raycastTarget = false;
    // An empty caption creates no text object, which suits switches whose pictures say enough. The
    // first character is read unchecked, so pass "" and not null.
    if (caption[0] != '\0') ui::AddText(ui::Fill(face, "Caption"), caption, CAPTION_FONT, palette::INK);
    auto& toggle = o.AddComponent<engine::Toggle>();
    // The toggle shows the backing picture while it is on. Its target graphic is the visible face,
    // since the strip's own image is transparent.
    toggle.graphic = engine::Ref<engine::SceneObject>(&chosen);
    toggle.targetGraphic = engine::Ref<engine::Graphic>(&faceImage);
    // Both toggles of a switch join the same group, which is what ties them together so that one
    // is chosen at a time.
    toggle.SetGroup(&group);
    AddClickNoise(o, toggle);
    return toggle;
}

}  // namespace

Frame PopupFrame(engine::SceneObject& canvas, const std::string& name, const engine::Phrase& heading) {
    engine::SceneObject& root = ui::Fill(canvas, name);
    ui::AddGroup(root, 1, true);
    // The two anchors are siblings of the panel, not children: they have to stay put while the
    // panel moves between them. They carry no picture, and their position is what counts.
    engine::SceneObject& openPos = ui::At(root, "OpenPos", OPEN_AT, ANCHOR_SIZE);
    engine::SceneObject& closePos = ui::At(root, "ClosePos", CLOSED_AT, ANCHOR_SIZE);
    engine::SceneObject& panel = ui::At(root, "Panel", OPEN_AT, PANEL_SIZE);
    ui::AddImage(panel, Picture(root, PANEL_SPRITE));
    ui::AddText(ui::Element(panel, "Heading", {0.5f, 1}, HEADING_CENTRE, HEADING_SIZE), heading, HEADING_FONT,
                palette::LEAF);
    // Plain pointers to objects that belong to the scene; the frame owns nothing and is meant for
    // use while the popup is being built.
    return {&root, &panel, &openPos, &closePos};
}

void FinishPopup(const Frame& frame, PopupMenuBase& menu) {
    menu.popupTransform = RectOf(*frame.panel);
    menu.openPos = RectOf(*frame.openPos);
    menu.closePos = RectOf(*frame.closePos);
    // A child of the panel, so it slides along with it, placed from the panel's top left corner.
    engine::SceneObject& back = ui::Element(*frame.panel, "BackButton", {0, 1}, BACK_CENTRE, {BACK_SIZE, BACK_SIZE});
    // Keeps a Ref and looks the menu up at each tap, so a menu that is gone by then makes the tap
    // do nothing.
    InsetButton(back, BACK_SPRITE, palette::WHITE, BACK_PICTURE_INSET, [self = engine::Ref<PopupMenuBase>(&menu)] {
        PopupMenuBase* m = self.Get();
        if (!m) return;
        // Read at tap time because the manager is not known yet while the popup is built: the main
        // menu scene fills the manager's list after the popups are finished.
        if (MenuManager* manager = m->menuManager.Get())
            manager->HideIfTop(*m, false);
        else
            m->Hide(false);  // not yet handed to a manager: still let the player out
    });
}

// Puts the click on `o` but hands the visible face to the button as its graphic. The face is
// returned so that a caller can place a word on it.
engine::SceneObject& InsetButton(engine::SceneObject& o, const char* sprite, engine::Color face, float inset,
                                 std::function<void()> onClick) {
    ui::AddImage(o, {}, {0, 0, 0, 0});  // the whole rect takes the finger
    engine::SceneObject& picture = ui::Inset(o, "Face", inset);
    engine::Image& image = ui::AddImage(picture, Picture(o, sprite), face);
    image.raycastTarget = false;
    AddClickButton(o, image, std::move(onClick));
    return picture;
}

// Half a height is added to reach the row's centre. With height 96, row 0 lies at -150 - 48 = -198
// and row 1 at -294.
Row EvenRow(int index, float height) { return {FIRST_ROW_TOP - height * (static_cast<float>(index) + 0.5f), height}; }

// Centres are half of each height apart, so rows of different heights touch without overlapping:
// below a 96 row at -390, a 120 row lies at -390 - 108 = -498.
Row RowBelow(const Row& above, float height) { return {above.y - (above.height + height) * 0.5f, height}; }

// The row supplies just the vertical centre; the size is the caller's. Controls pass the row's
// height to fill it with touch area, while pictures may be smaller.
engine::SceneObject& RowElement(engine::SceneObject& panel, const std::string& name, float x, const Row& row,
                                Vec2 size) {
    return ui::Element(panel, name, {0, 1}, {x, row.y}, size);
}

// The icon spans x 106 to 194 and the word 230 to 590, which leaves 20 before a wide control,
// whose left edge is 1040 - 430 = 610.
void RowLabel(engine::SceneObject& panel, const std::string& name, const Row& row, const char* icon,
              const engine::Phrase& text) {
    engine::SceneObject& picture = RowElement(panel, name + "Icon", ICON_X, row, {ICON_SIZE, ICON_SIZE});
    ui::AddImage(picture, Picture(panel, icon)).raycastTarget = false;
    engine::SceneObject& label = RowElement(panel, name + "Label", LABEL_X, row, {LABEL_WIDTH, row.height});
    ui::AddText(label, text, LABEL_FONT, palette::INK, engine::TextAlign::Left);
}

Switch OnOffSwitch(engine::SceneObject& panel, const Row& row, const SwitchLook& look) {
    const std::string name = look.name;
    RowLabel(panel, name, row, look.icon, look.label);
    // Centred at 1040 - 110 = 930 and 340 wide, so it just holds both toggles: on at x 820, off at
    // 1040, right on CONTROL_X.
    engine::SceneObject& holder =
        RowElement(panel, name + "Switch", CONTROL_X - TOGGLE_GAP * 0.5f, row, {TOGGLE_GAP + TOGGLE_WIDTH, row.height});
    auto& group = holder.AddComponent<engine::ToggleGroup>();
    engine::Toggle& on =
        SwitchToggle(holder, name + "On", -TOGGLE_GAP * 0.5f, row.height, look.onSprite, look.onCaption, group);
    engine::Toggle& off =
        SwitchToggle(holder, name + "Off", TOGGLE_GAP * 0.5f, row.height, look.offSprite, look.offCaption, group);
    // Neither toggle is switched on here. The caller passes the three pointers on to its menu.
    return {&group, &on, &off};
}

engine::Dropdown& ListRow(engine::SceneObject& panel, const char* name, const Row& row, const char* icon,
                          const engine::Phrase& label) {
    RowLabel(panel, name, row, icon, label);
    engine::SceneObject& o = RowElement(panel, name, CONTROL_X, row, {WIDE_CONTROL_WIDTH, row.height});
    ui::AddImage(o, {}, {0, 0, 0, 0});  // the whole strip takes the finger
    // The box and the caption are both children of the strip, with the caption made second so that
    // the word lies over the box.
    engine::SceneObject& box = o.CreateChild("Box");
    Inset(box.AddComponent<engine::RectTransform>(), LIST_BOX_INSET);
    engine::Image& image = ui::AddImage(box, Picture(o, DROPDOWN_SPRITE));
    image.raycastTarget = false;
    engine::SceneObject& caption = o.CreateChild("Caption");
    // Keeps the word 30 clear of the strip's left and right ends while using its full height.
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
    // The list is styled but still has no options; whoever receives the dropdown has to fill it.
    return dropdown;
}

}  // namespace game::rows
