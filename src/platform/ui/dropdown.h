#pragma once
// A drop-down list. Clicking it opens its options in a list that shows over everything (its own
// top canvas, with a full-screen catcher that closes it when clicked outside); picking an option
// sets the value and closes the list. The list stays on the canvas: one too long for the canvas's
// height folds into columns (a display may offer dozens of screen modes).
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Text;

class Dropdown : public Selectable, public PointerClickHandler {
public:
    std::vector<std::string> options;
    /// Shows the chosen option's text.
    Ref<Text> captionText;
    Event<int> onValueChanged;
    /// Height of one option row in canvas units.
    float itemHeight = 72;
    float fontSize = 40;

    int Value() const { return value; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    /// Writes the chosen option into the caption.
    void RefreshShownValue();

    bool IsOpen() const;
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& e) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int v, bool notify);
    Ref<SceneObject> list;
    int value = 0;
};

}  // namespace engine
