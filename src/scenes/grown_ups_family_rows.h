#pragma once
// The grown-ups page's rows for the family (grown_ups_popup.h): the play-time limit, and adding a
// child. The page is behind the gate already, so they act at once.
//
// Automation names: TimeLimit (a list: off, 10, 20, 30, 45 minutes), AddChild (adds a child, who
// plays next; gone once there are six).
namespace engine {
class SceneObject;
}

namespace game {

class GrownUpsMenu;

/// The TimeLimit row.
void TimeLimitRow(engine::SceneObject& panel, GrownUpsMenu& menu);
/// The Children row: the child playing now and AddChild.
void ChildrenRow(engine::SceneObject& panel, GrownUpsMenu& menu);

}  // namespace game
