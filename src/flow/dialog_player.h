#pragma once
// Types the story texts into a text field one character every 0.05 s, and opens the credits. The
// intro and end animations call it through their timed events.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Text;
}

namespace game {

class GameMenu;

class DialogPlayer : public engine::Component {
public:
    static constexpr int DIALOG_COUNT = 6;
    static constexpr float SECONDS_PER_CHARACTER = 0.05f;

    engine::Ref<engine::Text> text;
    engine::Ref<GameMenu> menu;

    /// Empties the text field and makes `id` (low 8 bits) the next text to show.
    void SetDialogId(int id);
    /// Starts typing the next text and moves on to the one after. Past the last text it logs an
    /// error and types nothing.
    void ShowDialog();
    /// The typing routine: the first k characters at 0.05 x k seconds after the start.
    engine::Routine Show(std::string txt);
    /// Opens the credits (slow fade) from the end animation.
    void ShowCredits();

    /// The index of the next text.
    uint8_t NextId() const { return i; }
    static const std::string& Dialog(int index);

private:
    uint8_t i = 0;
};

}  // namespace game
