#pragma once
// One-switch play for a minigame that gives the switch a move of its own instead of scanning (the
// owl is pushed upright, the crab goes to the next lane, the egg is rubbed once): the minigame
// takes the switch at its Init, so the focus neither scans nor presses while it plays.
namespace engine {
class InputState;
class SceneObject;
}  // namespace engine

namespace game {

/// Whether one-switch play is on; when it is, the switch (Enter, Space, a pad's A) is the play's
/// on `root` from now on. Call at Init.
bool TakeTheSwitch(engine::SceneObject& root);
/// The switch went down this frame.
bool SwitchPressed(const engine::InputState& input);

}  // namespace game
