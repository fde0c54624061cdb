#pragma once
// The grown-ups page's rows for the family (grown_ups_popup.h): the play-time limit, and adding and
// removing a child. The page is behind the gate already, so they act at once, but a removal asks
// once more, saying what is lost.
//
// Automation names: TimeLimit (a list: off, 10, 20, 30, 45 minutes), AddChild (adds a child, who
// plays next; gone once there are six), RemoveChild (the child playing now; not the first child),
// RemoveChildConfirm with RemoveChildYes and RemoveChildNo.
namespace engine {
class SceneObject;
}

namespace game {

class GrownUpsMenu;

/// The TimeLimit row.
void TimeLimitRow(engine::SceneObject& panel, GrownUpsMenu& menu);
/// The Children row: AddChild, RemoveChild and the removal's confirmation on the row below.
void ChildrenRow(engine::SceneObject& panel, GrownUpsMenu& menu);

}  // namespace game
