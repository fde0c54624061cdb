#pragma once
// Types the story texts into a text field one character every 0.05 s (half as slow again in calm
// motion), and opens the credits. The intro and end animations call it through their timed events.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Application;
class Text;
}  // namespace engine

namespace game {

class GameMenu;

class DialogPlayer : public engine::Component {
public:
    static constexpr int DIALOG_COUNT = 6;
    static constexpr float SECONDS_PER_CHARACTER = 0.05f;
    static constexpr float CALM_SLOWDOWN = 1.5f;

    /// Seconds between two typed characters in `app`'s present motion.
    static float SecondsPerCharacter(const engine::Application& app);

    engine::Ref<engine::Text> text;
    engine::Ref<GameMenu> menu;

    /// Empties the text field and makes `id` (low 8 bits) the next text to show.
    void SetDialogId(int id);
    /// Starts typing the next text and moves on to the one after. Past the last text it logs an
    /// error and types nothing.
    void ShowDialog();
    /// The typing routine: the first k characters at SecondsPerCharacter x k seconds after the start.
    engine::Routine Show(std::string english);
    /// Opens the credits (slow fade) from the end animation.
    void ShowCredits();

    /// The index of the next text.
    uint8_t NextId() const { return i; }
    static const std::string& Dialog(int index);

private:
    uint8_t i = 0;
};

}  // namespace game
