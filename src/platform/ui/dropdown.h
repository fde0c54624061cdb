#pragma once
// A drop-down list. Clicking it opens its options in a list that shows over everything (its own
// top canvas, with a full-screen catcher that closes it when clicked outside); picking an option
// sets the value and closes the list. The list stays on the canvas and clear of its bottom margin:
// it hangs below the control where there is room, else stands above it, and one too long for the
// canvas's height folds into columns (a display may offer dozens of screen modes).
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/locale/phrase.h"
#include "platform/render/pictures/sprite.h"
#include "platform/ui/selectable.h"

namespace engine {

class Text;

class Dropdown : public Selectable, public PointerClickHandler {
public:
    std::vector<std::string> options;
    /// How each option reads to the player where that is more than its English text (placeholders,
    /// a context): option i shows `optionPhrases[i]` while there is one. Empty: the options' texts.
    std::vector<Phrase> optionPhrases;
    /// Shows the chosen option's text.
    Ref<Text> captionText;
    Event<int> onValueChanged;
    /// Height of one option row in canvas units.
    float itemHeight = 72;
    float fontSize = 40;
    /// The open list's look: a picture behind the whole list, `listPadding` wider on every side; a
    /// picture behind each option and one behind the chosen option, each inset by `itemInset` from
    /// the top and bottom of its row (no pictures: one plain cream panel); the options' ink; and the
    /// colour laid over the rest of the screen while the list is open.
    Sprite listSprite;
    float listPadding = 0;
    Sprite itemSprite;
    Sprite chosenSprite;
    float itemInset = 0;
    Color textColor = Color::FromHex(0x2B2D42);
    Color shadeColor{0, 0, 0, 0};
    /// Canvas units along the canvas's bottom edge that the open list keeps clear.
    float bottomMargin = 0;

    /// The chosen option, or -1 while ShowUnlisted is in effect.
    int Value() const { return value; }
    /// Chooses option `v` (kept inside the list).
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    /// Shows `caption` with no option chosen (the present state is none of the options), without
    /// notifying; picking any option afterwards counts as a change.
    void ShowUnlisted(Phrase caption);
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
    void AddItem(SceneObject& panel, size_t index, Rect at);
    void ShowOption(Text& field, size_t index) const;
    Ref<SceneObject> list;
    int value = 0;
    Phrase unlistedCaption;
};

}  // namespace engine
