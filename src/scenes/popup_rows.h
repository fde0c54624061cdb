#pragma once
// The parts the main menu's popups (settings, grown-ups) are built from, so they look and behave
// as one family: a frame (a panel that slides up from below the screen, its heading and its back
// button) and finger-high rows measured from the panel's top, each starting with a picture of
// what it sets and its word, with the control on the right.
#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/locale/phrase.h"

namespace engine {
class Dropdown;
class SceneObject;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace game {

class PopupMenuBase;

namespace rows {

// Layout of the 1920 x 1080 reference screen (y up); rows measured from the panel's top-left.
inline constexpr engine::Vec2 PANEL_SIZE{1600, 1080};  // the whole height: eight rows
inline constexpr float FIRST_ROW_TOP = -150;           // the first row's picture stays clear of the back button
// A finger's width (the touch area of a toggle or a button), and the slimmer strip a slider or a
// list reacts in where eight rows must share the panel: slim enough that the last list's box stays
// inside the panel's dashed border. No control's touch area reaches into another row.
inline constexpr float FINGER_ROW = 120;
inline constexpr float SLIM_ROW = 96;
inline constexpr float ICON_X = 150;
inline constexpr float ICON_SIZE = 88;
inline constexpr float LABEL_X = 410;
inline constexpr float LABEL_WIDTH = 360;
inline constexpr float LABEL_FONT = 52;
inline constexpr float CONTROL_X = 1040;
inline constexpr float WIDE_CONTROL_WIDTH = 860;  // sliders and lists
inline constexpr float CAPTION_FONT = 48;

/// A row: its centre's height from the panel's top, and its height, which its controls' touch
/// areas fill.
struct Row {
    float y;
    float height;
};
/// Row `index` of rows all `height` tall from the panel's first.
Row EvenRow(int index, float height);
/// The row `height` tall just below `above`.
Row RowBelow(const Row& above, float height);

/// The popup's root `name` (active, its UI group shown) on `canvas`, with its open and closed
/// anchors and its panel, headed `heading`.
struct Frame {
    engine::SceneObject* root;
    engine::SceneObject* panel;
    engine::SceneObject* openPos;
    engine::SceneObject* closePos;
};
Frame PopupFrame(engine::SceneObject& canvas, const std::string& name, const engine::Phrase& heading);
/// Places `menu`'s panel and anchors from `frame`, and adds the back button (BackButton) that
/// closes it through its manager.
void FinishPopup(const Frame& frame, PopupMenuBase& menu);

/// Makes `o` a button whose whole rect takes the finger while its picture `sprite`, tinted `face`,
/// sits `inset` inside it (<o>/Face, for a word on it); `onClick` runs on a tap.
engine::SceneObject& InsetButton(engine::SceneObject& o, const char* sprite, engine::Color face, float inset,
                                 std::function<void()> onClick);
/// An element of `row`, centred at `x` from the panel's left.
engine::SceneObject& RowElement(engine::SceneObject& panel, const std::string& name, float x, const Row& row,
                                engine::Vec2 size);
/// A row's picture (<name>Icon) and its word (<name>Label).
void RowLabel(engine::SceneObject& panel, const std::string& name, const Row& row, const char* icon,
              const engine::Phrase& text);

struct SwitchLook {
    const char* name;  // the toggles are <name>On and <name>Off
    const char* icon;
    engine::Phrase label;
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
Switch OnOffSwitch(engine::SceneObject& panel, const Row& row, const SwitchLook& look);
/// A row with a list (`name`) to pick one of, captioned with the chosen item.
engine::Dropdown& ListRow(engine::SceneObject& panel, const char* name, const Row& row, const char* icon,
                          const engine::Phrase& label);

}  // namespace rows
}  // namespace game
