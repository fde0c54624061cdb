#pragma once
// The game scene "TeamScene2D": the player with the minigame sequence, the in-game menu with its
// launchers, credits, the first-run logo, and the story told by the intro and end animations.
namespace engine {
class World;
}

namespace game {

inline constexpr const char* TEAM_SCENE_NAME = "TeamScene2D";

void BuildTeamScene(engine::World& world);

}  // namespace game
