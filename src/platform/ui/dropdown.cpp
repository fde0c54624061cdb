#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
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
// A row's own picture darkens a little under the pointer and when pressed.
const Color ROW_HOVER{0.94f, 0.94f, 0.94f, 1};
const Color ROW_PRESSED{0.8f, 0.8f, 0.8f, 1};

struct ListLayout {
    size_t columns = 1;
    size_t rows = 1;
    float rowHeight = 0;
};

/// A list taller than `roomHeight` folds into columns side by side; when even those would not fit
/// across, its rows get lower. Every option stays on the canvas, where a finger can reach it.
ListLayout LayOut(size_t count, float columnWidth, float itemHeight, float roomWidth, float roomHeight) {
    const auto howMany = [](float room, float size) {
        return std::max<size_t>(1, static_cast<size_t>(room / std::max(1.0f, size)));
    };
    const size_t rowsThatFit = howMany(roomHeight, itemHeight);
    const size_t columnsThatFit = howMany(roomWidth, columnWidth);
    ListLayout layout;
    layout.columns = std::clamp<size_t>((count + rowsThatFit - 1) / rowsThatFit, 1, columnsThatFit);
    layout.rows = std::max<size_t>(1, (count + layout.columns - 1) / layout.columns);
    layout.rowHeight = std::min(itemHeight, roomHeight / static_cast<float>(layout.rows));
    return layout;
}

/// The list's top edge (y up): hanging below the control where that stays clear of the bottom
/// margin, else standing on the control, else as high as the canvas goes.
float ListTop(Rect control, float height, float bottomMargin) {
    if (control.y - height >= bottomMargin) return control.y;
    if (control.y + control.h + height <= Viewport::REFERENCE_HEIGHT) return control.y + control.h + height;
    return Viewport::REFERENCE_HEIGHT;
}

}  // namespace

bool Dropdown::IsOpen() const { return static_cast<bool>(list); }

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::ShowUnlisted(Phrase caption) {
    value = -1;
    unlistedCaption = std::move(caption);
    RefreshShownValue();
}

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
    Text* caption = captionText.Get();
    if (!caption) return;
    if (value < 0)
        caption->Say(unlistedCaption);
    else if (value < static_cast<int>(options.size()))
        ShowOption(*caption, static_cast<size_t>(value));
    else
        caption->text.clear();
}

void Dropdown::ShowOption(Text& field, size_t index) const {
    if (index < optionPhrases.size())
        field.Say(optionPhrases[index]);
    else
        field.text = options[index];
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
    catcher.AddComponent<Image>().color = shadeColor;
    Ref<Dropdown> self(this);
    auto& catcherButton = catcher.AddComponent<Button>();
    catcherButton.focusable = false;  // Escape closes the list from the keys
    catcherButton.onClick.AddListener([self] {
        if (self) self->Hide();
    });

    const Rect area = Owner().GetComponent<RectTransform>()->CanvasRect();
    const float pad = listPadding;
    const ListLayout layout = LayOut(options.size(), area.w, itemHeight, Viewport::REFERENCE_WIDTH - 2 * pad,
                                     Viewport::REFERENCE_HEIGHT - bottomMargin - 2 * pad);
    const float width = area.w * static_cast<float>(layout.columns) + 2 * pad;
    const float height = layout.rowHeight * static_cast<float>(layout.rows) + 2 * pad;
    SceneObject& panel = root.CreateChild("Options");
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.anchorMin = panelRect.anchorMax = {0, 0};
    panelRect.pivot = {0, 1};
    panelRect.sizeDelta = {width, height};
    // The options line up with the control, and no edge of the list leaves the canvas.
    // The options line up with the control, and no edge of the list leaves the canvas.
    panelRect.SetAnchoredPosition({std::clamp(area.x - pad, 0.0f, std::max(0.0f, Viewport::REFERENCE_WIDTH - width)),
                                   ListTop(area, height, bottomMargin)});
    auto& background = panel.AddComponent<Image>();
    background.sprite = listSprite;
    if (!listSprite) background.color = itemSprite ? Color{0, 0, 0, 0} : LIST_BACKGROUND;

    for (size_t i = 0; i < options.size(); ++i) {
        const Rect at{pad + area.w * static_cast<float>(i / layout.rows),
                      -pad - layout.rowHeight * static_cast<float>(i % layout.rows), area.w, layout.rowHeight};
        AddItem(panel, i, at);
    }
}

void Dropdown::AddItem(SceneObject& panel, size_t index, Rect at) {
    SceneObject& item = panel.CreateChild("Item" + std::to_string(index));
    auto& r = item.AddComponent<RectTransform>();
    r.anchorMin = r.anchorMax = {0, 1};
    r.pivot = {0, 1};
    r.sizeDelta = {at.w, at.h};
    r.SetAnchoredPosition({at.x, at.y});
    // The whole row takes the finger; its picture may be drawn a little lower, so rows stand apart.
    auto& catcher = item.AddComponent<Image>();
    catcher.color = {0, 0, 0, 0};
    auto& button = item.AddComponent<Button>();
    if (itemSprite) {
        SceneObject& face = item.CreateChild("Face");
        face.AddComponent<RectTransform>().Stretch(0, itemInset, 0, itemInset);
        auto& faceImage = face.AddComponent<Image>();
        faceImage.sprite = chosenSprite && static_cast<int>(index) == value ? chosenSprite : itemSprite;
        faceImage.raycastTarget = false;
        button.colors.highlighted = ROW_HOVER;
        button.colors.pressed = ROW_PRESSED;
        button.targetGraphic = Ref<Graphic>(&faceImage);
    } else {
        button.colors.normal = button.colors.highlighted = button.colors.selected = LIST_BACKGROUND;
        catcher.color = LIST_BACKGROUND;
        button.targetGraphic = Ref<Graphic>(&catcher);
    }
    button.pressScale = 1;
    const int pick = static_cast<int>(index);
    button.onClick.AddListener([self = Ref<Dropdown>(this), pick] {
        if (!self) return;
        self->Hide();
        self->SetValue(pick);
    });
    SceneObject& label = item.CreateChild("Label");
    label.AddComponent<RectTransform>().Stretch(16, 0, 16, 0);
    auto& text = label.AddComponent<Text>();
    ShowOption(text, index);
    text.fontSize = fontSize;
    text.color = textColor;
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
