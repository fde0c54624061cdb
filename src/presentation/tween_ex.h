#pragma once
// Fades built on the tween system: UI groups and text fields from their present alpha, and sprite
// cross-fades through a temporary child object called "newSprite".
//
// The cross-fade overlay is a child of the faded sprite's object with the same sorting order; it
// is created later, so it draws just above the original (views of equal order draw in creation
// order). It moves with the original, copies its flips and drawn size, and is destroyed with it.
#include "platform/render/pictures/sprite.h"
#include "platform/tween/tween_system.h"

namespace engine {
class SceneObject;
class SpriteView;
class Text;
class UiGroup;
}  // namespace engine

namespace game {

class TweenEx {
public:
    TweenEx() = delete;

    /// Name of the temporary overlay object of a cross-fade.
    static constexpr const char* OVERLAY_NAME = "newSprite";

    /// Fades the group's alpha from its present value to `alpha`, linearly, attached to the
    /// group's object. Interactivity and pointer blocking are the caller's business.
    static engine::TweenHandle ChangeCanvasGroupAlpha(engine::UiGroup& canvasGroup, float alpha, float animTime);
    /// Fades the text's colour alpha from its present value to `alpha`, attached to its object.
    static engine::TweenHandle ChangeTextAlpha(engine::Text& text, float alpha, float animTime);
    /// Moves the object's local x (or y) from where it is to `to`, linearly (set an ease on the
    /// handle), attached to the object.
    static engine::TweenHandle MoveLocalX(engine::SceneObject& object, float to, float animTime);
    static engine::TweenHandle MoveLocalY(engine::SceneObject& object, float to, float animTime);
    /// Fades `newSprite` in over `orig`'s present sprite; `orig` takes it when the fade completes.
    static void FadeToSprite(engine::SpriteView& orig, engine::Sprite newSprite, float time);
    /// Gives `orig` `newSprite` at once and fades its old sprite out on top.
    static void FadeFromSprite(engine::SpriteView& orig, engine::Sprite newSprite, float time);
};

}  // namespace game
