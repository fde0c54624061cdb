#pragma once
// The look of the grown-up gate (grown_up_gate.h): a shade over the whole screen, a panel with the
// question, the answer box between Erase and OK, two rows of digits (1 to 5, 6 to 9 and 0) with
// keys large enough for a thumb on a phone held upright, and a close button in the panel's corner
// where the popups have their back button.
namespace engine {
class World;
}

namespace game {

class GrownUpGate;

/// Builds a gate as a root of `world`'s active scene, in front of every other canvas, with a new
/// question drawn. Use GrownUpGate::Ask, which also gives it its action.
GrownUpGate& BuildGrownUpGate(engine::World& world);

}  // namespace game
