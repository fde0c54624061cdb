#pragma once
// The zoo menu's grounds: the run-down grounds with the mended ones over them, and one pen for each
// launcher, broken or mended with its animal, kept in step with the progress by ZooMending.
//
// Automation names: ZooGrounds (holding Background, MendedGrounds and Festive), Pen<typeName> for each
// launcher's pen, with its Broken and Mended pictures and Mended/Animal.
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class MinigameLauncher;
class Player;
class ZooMending;

/// Builds the grounds under `menu`, filling the whole of it; call before the menu's controls, so
/// they draw over it. Then hand the launchers, in unlock order, to AddZooPens.
engine::SceneObject& BuildZooGrounds(engine::SceneObject& menu);
/// Stands one pen per launcher on `grounds` and returns what mends them, celebrating a newly
/// mended pen when `player` is back on the menu.
ZooMending& AddZooPens(engine::SceneObject& grounds, const std::vector<MinigameLauncher*>& launchers, Player& player);

}  // namespace game
