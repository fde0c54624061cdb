/*
 * Fades a menu in or out and keeps its object active for as long as the fade needs it. Both
 * directions cancel the running fade first, so the latest request wins.
 */
#include "menus/menu_base.h"

#include "platform/core/scene_object.h"
#include "platform/ui/ui_group.h"
#include "presentation/tween_ex.h"

namespace game {

void MenuBase::Awake() { canvasGroup = engine::Ref<engine::UiGroup>(Owner().GetComponent<engine::UiGroup>()); }

void MenuBase::Show(bool isForce) {
    Owner().SetActive(true);
    fade.Cancel();
    engine::UiGroup* group = canvasGroup.Get();
    if (!group) return;
    if (isForce)
        group->alpha = 1;
    else
        fade = TweenEx::ChangeCanvasGroupAlpha(*group, 1, animTime);
}

void MenuBase::Hide(bool isForce) {
    fade.Cancel();
    engine::UiGroup* group = canvasGroup.Get();
    // Without a group there is nothing to fade, so the menu goes at once even when not forced.
    if (isForce || !group) {
        if (group) group->alpha = 0;
        Owner().SetActive(false);
        return;
    }
    fade = TweenEx::ChangeCanvasGroupAlpha(*group, 0, animTime).OnComplete([self = engine::Ref<MenuBase>(this)] {
        if (self) self->Owner().SetActive(false);
    });
}

}  // namespace game
