#include "minigames/panda/panda_choice.h"

#include "minigames/panda/panda_minigame.h"
#include "platform/app/application.h"

namespace game {

void PandaChoice::OnPointerDown(const engine::PointerEvent&) {
    PandaMinigame* game = minigame.Get();
    // After the outcome the spot stays still, so nothing suggests the tap counted.
    if (!game || !game->AcceptsPicks()) return;
    Squash();
    if (isLeft)
        game->LeftClick();
    else
        game->RightClick();
}

void PandaChoice::Update() {
    const PandaMinigame* game = minigame.Get();
    const bool on = game && game->AcceptsPicks();
    if (engine::SceneObject* g = glow.Get(); g && g->ActiveSelf() != on) g->SetActive(on);
}

void PandaChoice::Squash() {
    engine::SceneObject& spot = Owner();
    App().Tweens().CancelAll(spot);
    spot.GetTransform().SetLocalScale({SQUASH_X, SQUASH_Y, 1});
    App().Tweens()
        .Value(&spot, 0, 1, SQUASH_TIME,
               [s = engine::Ref<engine::SceneObject>(spot)](float t) {
                   if (engine::SceneObject* o = s.Get())
                       o->GetTransform().SetLocalScale(
                           {SQUASH_X + (1 - SQUASH_X) * t, SQUASH_Y + (1 - SQUASH_Y) * t, 1});
               })
        .SetEase(engine::Ease::OutBack);
}

}  // namespace game
