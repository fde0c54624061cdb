#pragma once
// Names the minigames, so that a template can be looked up and launched on its own.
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

/// The value's name as written above ("Pandas", "EggHatch", ...); "None" for an unnamed value.
constexpr const char* MinigameTypeName(MinigameType type) {
    switch (type) {
        case MinigameType::Pandas: return "Pandas";
        case MinigameType::Bird: return "Bird";
        case MinigameType::EggHatch: return "EggHatch";
        case MinigameType::Snake: return "Snake";
        case MinigameType::TurtleTap: return "TurtleTap";
        case MinigameType::Owl: return "Owl";
        case MinigameType::CrabRun: return "CrabRun";
        case MinigameType::Aligator: return "Aligator";
        case MinigameType::None: break;
    }
    return "None";
}

}  // namespace game
