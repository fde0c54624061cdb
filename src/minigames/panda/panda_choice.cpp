/*
 * Turns a press on a side panda's spot into a pick and lights its glow, both by the same
 * AcceptsPicks test.
 */
#include "minigames/panda/panda_choice.h"

#include "minigames/panda/panda_minigame.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "presentation/effects.h"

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
    // SetActive is called only on a change, not every frame.
    if (engine::SceneObject* g = glow.Get(); g && g->ActiveSelf() != on) g->SetActive(on);
}

// The namespace is needed: a plain Squash would find this member.
void PandaChoice::Squash() { game::Squash(Owner(), SQUASH, SQUASH_TIME); }

}  // namespace game
