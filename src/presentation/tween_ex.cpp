/*
 * Turns alpha, position and cross-fade changes into value tweens on the application's tween
 * system. Each tween is attached to an object, and its callback holds a Ref that it checks at
 * every step, so a target that has gone is skipped. The two cross-fades share CreateOverlay: one
 * fades the new sprite in on top and hands it to the original at the end, the other swaps the
 * original first and fades the old sprite out.
 */
#include "presentation/tween_ex.h"

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"

namespace game {

using engine::Ref;
using engine::SceneObject;
using engine::SpriteView;

engine::TweenHandle TweenEx::ChangeCanvasGroupAlpha(engine::UiGroup& canvasGroup, float alpha, float animTime) {
    return canvasGroup.App().Tweens().Value(&canvasGroup.Owner(), canvasGroup.alpha, alpha, animTime,
                                            [group = Ref<engine::UiGroup>(canvasGroup)](float a) {
                                                if (auto* g = group.Get()) g->alpha = a;
                                            });
}

engine::TweenHandle TweenEx::ChangeTextAlpha(engine::Text& text, float alpha, float animTime) {
    return text.App().Tweens().Value(&text.Owner(), text.color.a, alpha, animTime,
                                     [field = Ref<engine::Text>(text)](float a) {
                                         if (auto* t = field.Get()) t->color.a = a;
                                     });
}

namespace {

/// Tweens one coordinate of the object's local position (0: x, 1: y) to `to`.
engine::TweenHandle MoveLocal(SceneObject& object, int axis, float to, float animTime) {
    // Read only for the starting coordinate; the steps below don't reuse it. Any `axis` other than
    // 0 means y.
    const engine::Vec3 at = object.GetTransform().LocalPosition();
    return object.App().Tweens().Value(&object, axis == 0 ? at.x : at.y, to, animTime,
                                       [o = Ref<SceneObject>(object), axis](float v) {
                                           if (SceneObject* target = o.Get()) {
                                               // The position is read afresh at each step and one
                                               // coordinate replaced, so changes made to the other
                                               // axis meanwhile survive. That lets an x move and a
                                               // y move run on the same object; writing back the
                                               // position from the start would undo one of them.
                                               engine::Vec3 p = target->GetTransform().LocalPosition();
                                               (axis == 0 ? p.x : p.y) = v;
                                               target->GetTransform().SetLocalPosition(p);
                                           }
                                       });
}

}  // namespace

engine::TweenHandle TweenEx::MoveLocalX(SceneObject& object, float to, float animTime) {
    return MoveLocal(object, 0, to, animTime);
}

engine::TweenHandle TweenEx::MoveLocalY(SceneObject& object, float to, float animTime) {
    return MoveLocal(object, 1, to, animTime);
}

namespace {

/// The overlay view, a child of `orig`'s object lined up with it (same placement, flips, size and
/// sorting order), tinted plain white at `alpha`.
SpriteView& CreateOverlay(SpriteView& orig, engine::Sprite sprite, float alpha) {
    // Created straight under the original, so its placement is the original's own, rotation too.
    SceneObject& overlay = orig.GetWorld().CreateObject(TweenEx::OVERLAY_NAME, &orig.Owner());
    // The local position and scale are set to neutral values, so the overlay takes both from its
    // parent, the original's object.
    overlay.GetTransform().SetLocalPosition({0, 0, 0});
    overlay.GetTransform().SetLocalScale({1, 1, 1});
    auto& view = overlay.AddComponent<SpriteView>();
    view.sprite = sprite;
    view.color = engine::Color{1, 1, 1, alpha};
    view.flipX = orig.flipX;
    view.flipY = orig.flipY;
    view.size = orig.size;
    view.sortingOrder = orig.sortingOrder;
    return view;
}

}  // namespace

void TweenEx::FadeToSprite(SpriteView& orig, engine::Sprite newSprite, float time) {
    // Alpha 0 means that adding the overlay changes nothing on screen until the tween raises it.
    // Meanwhile `orig.sprite` still holds the old sprite.
    SpriteView& view = CreateOverlay(orig, newSprite, 0);
    SceneObject& overlay = view.Owner();
    orig.App()
        .Tweens()
        .Value(&overlay, 0, 1, time,
               [v = Ref<SpriteView>(view)](float a) {
                   if (auto* s = v.Get()) s->color.a = a;
               })
        .OnComplete([o = Ref<SceneObject>(overlay), target = Ref<SpriteView>(orig), newSprite] {
            // The overlay is given up and the original takes the sprite in the same callback, so
            // the old picture does not show again in between. Each has its own Ref and check, so
            // one being gone does not stop the other's step.
            if (auto* obj = o.Get()) obj->GetWorld().Destroy(*obj);
            if (auto* t = target.Get()) t->sprite = newSprite;
        });
}

void TweenEx::FadeFromSprite(SpriteView& orig, engine::Sprite newSprite, float time) {
    // Has to come before the assignment below: the overlay takes the old sprite from `orig`, and
    // after the swap it would get the new one and fade that out over itself. At alpha 1 the old
    // picture starts at full strength on top.
    SpriteView& view = CreateOverlay(orig, orig.sprite, 1);
    SceneObject& overlay = view.Owner();
    orig.sprite = newSprite;
    orig.App()
        .Tweens()
        .Value(&overlay, 1, 0, time,
               [v = Ref<SpriteView>(view)](float a) {
                   if (auto* s = v.Get()) s->color.a = a;
               })
        .OnComplete([o = Ref<SceneObject>(overlay)] {
            if (auto* obj = o.Get()) obj->GetWorld().Destroy(*obj);
        });
}

}  // namespace game
