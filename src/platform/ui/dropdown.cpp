#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/app/application.h"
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
}  // namespace

bool Dropdown::IsOpen() const { return static_cast<bool>(list); }

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
    v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    const bool changed = v != value;
    value = v;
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
    catcher.AddComponent<Image>().color = {0, 0, 0, 0};
    Ref<Dropdown> self(this);
    catcher.AddComponent<Button>().onClick.AddListener([self] {
        if (self) self->Hide();
    });

    const Rect area = Owner().GetComponent<RectTransform>()->CanvasRect();
    const float height = itemHeight * static_cast<float>(options.size());
    SceneObject& panel = root.CreateChild("Options");
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.anchorMin = panelRect.anchorMax = {0, 0};
    panelRect.pivot = {0, 1};
    panelRect.sizeDelta = {area.w, height};
    panelRect.SetAnchoredPosition({area.x, std::max(height, area.y)});
    panel.AddComponent<Image>().color = LIST_BACKGROUND;

    for (size_t i = 0; i < options.size(); ++i) {
        SceneObject& item = panel.CreateChild("Item" + std::to_string(i));
        auto& r = item.AddComponent<RectTransform>();
        r.anchorMin = {0, 1};
        r.anchorMax = {1, 1};
        r.pivot = {0.5f, 1};
        r.sizeDelta = {0, itemHeight};
        r.SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        auto& background = item.AddComponent<Image>();
        background.color = LIST_BACKGROUND;
        auto& button = item.AddComponent<Button>();
        button.targetGraphic = Ref<Graphic>(&background);
        button.pressScale = 1;
        const int index = static_cast<int>(i);
        button.onClick.AddListener([self, index] {
            if (!self) return;
            self->Hide();
            self->SetValue(index);
        });
        SceneObject& label = item.CreateChild("Label");
        label.AddComponent<RectTransform>().Stretch(16, 0, 16, 0);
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

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace engine
