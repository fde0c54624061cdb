#pragma once
// Keeps every child portrait of a screen matching the family (services/family.h): the main menu's
// ChildButton (the child playing now, shown once there are two or more children) and the picker's
// Child0, Child1, ... (one per child, the one playing ringed in gold), with AddChild standing in the
// first free place while there is room. It redraws when the family changes, whoever changed it.
//
// Lifetimes: the portraits are objects of the same scene; a portrait that is gone is skipped.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

struct ChildPortrait;

class ChildPortraits : public engine::Component {
public:
    /// One portrait: a ring in the child's colour, the child's animal in it, a halo for the
    /// child who plays now.
    struct View {
        engine::Ref<engine::Image> target;  ///< the button's own picture, on the portrait's object
        engine::Ref<engine::Image> ring;
        engine::Ref<engine::Image> animal;
        engine::Ref<engine::Image> halo;
    };

    View current;                      ///< ChildButton
    std::vector<View> children;        ///< Child0 ... in the picker, Family::MAX_CHILDREN of them
    std::vector<engine::Vec2> places;  ///< where each of the picker's portraits stands
    engine::Ref<engine::RectTransform> addChild;

    /// The colour of a portrait's ring.
    static engine::Color Colour(int colour);
    /// Shows `portrait` in `view` (the halo when `playing`).
    void Draw(const View& view, const ChildPortrait& portrait, bool playing);

protected:
    void Update() override;

private:
    void Refresh();
    int shownRevision = -1;
};

}  // namespace game
