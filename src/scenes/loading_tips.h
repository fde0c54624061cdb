#pragma once
// The tips the loading screen picks from, one per load: how to play, for children and the grown-ups
// beside them. Each minigame's tip is in its catalog row; the general ones are here.
#include <string>
#include <vector>

namespace game {

/// The general tips before the minigames' (the first one), every catalog row's tip in catalog
/// order, then the general tips after them (the grown-ups' one).
std::vector<std::string> LoadingTips();

}  // namespace game
