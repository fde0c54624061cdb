#pragma once
// The sleeping zoo's screen (menus/zoo_asleep_screen.h), built into every scene the child plays in,
// on a canvas in front of the game and behind the grown-up gate.
//
// Automation names: ZooAsleep (the night picture, only while the zoo sleeps), WakeButton (the
// grown-ups' corner button, which asks the gate).
namespace engine {
class World;
}

namespace game {

/// Builds the sleep screen, the play-time meter and their canvas in `world`.
void BuildZooAsleep(engine::World& world);

}  // namespace game
