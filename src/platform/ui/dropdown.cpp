/*
 * Builds the option list on demand as a separate object tree and tears it down again. A click
 * toggles between Show and Hide. Show creates a root canvas, a full-screen catcher and a panel
 * with one button per option, and the `list` handle to that root is what IsOpen reads. Picking an
 * option runs Hide and then SetValue, which clamps, refreshes the caption and notifies. The rows
 * hold copies of the option strings, so edits to `options` appear at the next Show.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/render/viewport.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {

namespace {
constexpr int LIST_SORTING_ORDER = 30000;  // above every other canvas
const Color LIST_BACKGROUND = Color::FromHex(0xFFF5E1);
const Color LIST_INK = Color::FromHex(0x2B2D42);

struct ListLayout {
    size_t columns = 1;
    size_t rows = 1;
    float rowHeight = 0;
};

/// A list taller than the canvas folds into columns side by side; when even those would not fit
/// across, its rows get lower. Every option stays on the canvas, where a finger can reach it.
ListLayout LayOut(size_t count, float columnWidth, float itemHeight) {
    // Both lower limits of 1 matter: the inner one prevents a division by zero, and the outer one
    // keeps the divisor and the clamp bounds below valid.
    const auto howMany = [](float room, float size) {
        return std::max<size_t>(1, static_cast<size_t>(room / std::max(1.0f, size)));
    };
    const size_t rowsThatFit = howMany(Viewport::REFERENCE_HEIGHT, itemHeight);
    const size_t columnsThatFit = howMany(Viewport::REFERENCE_WIDTH, columnWidth);
    ListLayout layout;
    // Rounds up. With 40 options 72 high and 300 wide, 15 rows and 6 columns fit, so (40 + 14) /
    // 15 gives 3 columns and the next line gives 14 rows.
    layout.columns = std::clamp<size_t>((count + rowsThatFit - 1) / rowsThatFit, 1, columnsThatFit);
    layout.rows = std::max<size_t>(1, (count + layout.columns - 1) / layout.columns);
    // Matters once the column count is capped: 40 options 1000 wide get one column of 40 rows,
    // each 1080 / 40 = 27 high.
    layout.rowHeight = std::min(itemHeight, Viewport::REFERENCE_HEIGHT / static_cast<float>(layout.rows));
    return layout;
}

}  // namespace

bool Dropdown::IsOpen() const { return static_cast<bool>(list); }

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0; an empty list gives 0.
    v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    const bool changed = v != value;
    value = v;
    // Done even for an unchanged index, since the option text behind it may have been replaced.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get())
        caption->text = value >= 0 && value < static_cast<int>(options.size()) ? options[value] : "";
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (IsOpen())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsOpen() || options.empty()) return;
    World& world = GetWorld();
    SceneObject& root = world.CreateObject("DropdownList");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().sortingOrder = LIST_SORTING_ORDER;
    list = Ref<SceneObject>(root);

    // Clicking anywhere outside the list closes it.
    SceneObject& catcher = root.CreateChild("Blocker");
    catcher.AddComponent<RectTransform>().Stretch();
    // Zero alpha makes Image::DrawUi skip drawing, but the image is still a raycast target, so
    // Canvas::HitTest finds it.
    catcher.AddComponent<Image>().color = {0, 0, 0, 0};
    Ref<Dropdown> self(this);
    catcher.AddComponent<Button>().onClick.AddListener([self] {
        if (self) self->Hide();
    });

    const Rect area = Owner().GetComponent<RectTransform>()->CanvasRect();
    const ListLayout layout = LayOut(options.size(), area.w, itemHeight);
    const float width = area.w * static_cast<float>(layout.columns);
    const float height = layout.rowHeight * static_cast<float>(layout.rows);
    SceneObject& panel = root.CreateChild("Options");
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.anchorMin = panelRect.anchorMax = {0, 0};
    // The pivot is the panel's top-left corner, so the position below is that corner in canvas
    // units. For a control whose bottom is at 200 and a list 720 high, the top is raised to 720
    // and the list ends at 0.
    panelRect.pivot = {0, 1};
    panelRect.sizeDelta = {width, height};
    // Below the control where there is room, and never past an edge of the canvas.
    panelRect.SetAnchoredPosition({std::clamp(area.x, 0.0f, std::max(0.0f, Viewport::REFERENCE_WIDTH - width)),
                                   std::clamp(area.y, height, std::max(height, Viewport::REFERENCE_HEIGHT))});
    panel.AddComponent<Image>().color = LIST_BACKGROUND;

    for (size_t i = 0; i < options.size(); ++i) {
        SceneObject& item = panel.CreateChild("Item" + std::to_string(i));
        auto& r = item.AddComponent<RectTransform>();
        r.anchorMin = r.anchorMax = {0, 1};
        r.pivot = {0, 1};
        r.sizeDelta = {area.w, layout.rowHeight};
        // Fills column by column: with 14 rows, item 16 lands in column 1, row 2. The y offset is
        // negative because rows go down from the panel's top edge.
        r.SetAnchoredPosition({area.w * static_cast<float>(i / layout.rows),
                               -layout.rowHeight * static_cast<float>(i % layout.rows)});
        auto& background = item.AddComponent<Image>();
        background.color = LIST_BACKGROUND;
        auto& button = item.AddComponent<Button>();
        button.targetGraphic = Ref<Graphic>(&background);
        button.pressScale = 1;
        const int index = static_cast<int>(i);
        button.onClick.AddListener([self, index] {
            if (!self) return;
            // Closing first means onValueChanged listeners see IsOpen() as false, and one that
            // calls Show does not hit its early return.
            self->Hide();
            self->SetValue(index);
        });
        SceneObject& label = item.CreateChild("Label");
        label.AddComponent<RectTransform>().Stretch(16, 0, 16, 0);
        // Text turns raycastTarget off by default, so a press on the label reaches the row's image
        // and button.
        auto& text = label.AddComponent<Text>();
        text.text = options[i];
        text.fontSize = fontSize;
        text.color = LIST_INK;
    }
}

void Dropdown::Hide() {
    if (SceneObject* l = list.Get()) GetWorld().Destroy(*l);
    list.Reset();
}

// The list is not a child of this object, so it has to be closed explicitly when the dropdown is
// disabled.
void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace engine
