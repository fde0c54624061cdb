#pragma once
// Names the minigames, so that a template can be looked up and launched on its own. The numbers
// are template data and stay as they are. A minigame added later takes the next free number in its
// own catalog row (`.type = MinigameType{9}`), which also gives its name; the catalog's tests check
// that no two launchers share a type.
#include <cstdint>

namespace game {

enum class MinigameType : int32_t {
    None = 0,
    Pandas = 1,
    Bird = 2,
    EggHatch = 3,
    Snake = 4,
    TurtleTap = 5,
    Owl = 6,
    CrabRun = 7,
    Aligator = 8,
};

}  // namespace game
