#include "flow/minigame_launcher.h"

#include "flow/player.h"
#include "menus/show_text_popup_on_mouse_hover.h"
#include "platform/app/application.h"
#include "platform/ui/button.h"
#include "presentation/sprite_renderer_animator.h"

namespace game {

void MinigameLauncher::Awake() {
    if (ShowTextPopupOnMouseHover* popup = popupShower.Get()) enabledText = popup->text;
    Disable();
}

void MinigameLauncher::Disable() {
    unlocked = false;
    if (engine::Button* b = btn.Get()) b->interactable = false;
    if (SpriteRendererAnimator* a = srAnim.Get()) a->SetEnabled(false);
    if (ShowTextPopupOnMouseHover* popup = popupShower.Get()) popup->text = LOCKED_TEXT;
    if (engine::SceneObject* l = locked.Get()) l->SetActive(true);
}

void MinigameLauncher::Enable() {
    unlocked = true;
    if (engine::Button* b = btn.Get()) b->interactable = true;
    if (SpriteRendererAnimator* a = srAnim.Get()) a->SetEnabled(true);
    if (ShowTextPopupOnMouseHover* popup = popupShower.Get()) popup->text = enabledText;
    if (engine::SceneObject* l = locked.Get()) l->SetActive(false);
}

void MinigameLauncher::OnClick() {
    if (Player* p = player.Get()) p->PlayMinigame(type);
}

}  // namespace game
