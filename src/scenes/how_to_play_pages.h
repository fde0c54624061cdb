#pragma once
// What the how-to-play popup says about each minigame: one page per catalog row, in catalog order,
// short enough for a parent to read aloud.
#include <span>

namespace game {

struct HowToPlayPage {
    /// The catalog row's template name (see minigames/minigame_catalog.h).
    const char* minigame = "";
    /// The big picture's sprite name.
    const char* picture = "";
    const char* title = "";
    /// One or two lines.
    const char* text = "";
};

/// Every minigame's page, in catalog order.
std::span<const HowToPlayPage> HowToPlayPages();

}  // namespace game
