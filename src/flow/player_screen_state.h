#pragma once
#include <cstdint>

namespace game {

/// Which screen the game scene shows; decides what Escape and the any-key skip do.
enum class PlayerScreenState : uint8_t { None = 0, MainMenu = 1, SubMainMenu = 2, Cinematic = 3, Minigame = 4 };

}  // namespace game
