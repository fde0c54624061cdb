#include "minigames/egg/egg_hatch_minigame.h"

#include <cmath>

#include "flow/one_switch_play.h"
#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/input/input_state.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite_view.h"
#include "presentation/sprite_renderer_animator3.h"

namespace game {

namespace {

/// Below this distance from the origin the last position counts as never seen.
constexpr float UNSEEN_EPSILON = 0.00001f;

/// A whole number, halves away from zero, no separators.
std::string Whole(float value) { return std::to_string(std::llround(static_cast<double>(value))); }

}  // namespace

void EggHatchMinigame::Init(uint8_t usedDifficulty) {
    BaseMinigame::Init(usedDifficulty);
    difficulty = RecordAs<EggHatchMinigameDifficulty>("egg hatch");
    oneSwitch = TakeTheSwitch(Owner());
    neededDistHalf = difficulty.neededDist * CRACK_FRACTION;
    // The egg's stage is kept here, so an egg without its animator still cracks and hatches.
    if (!sranim)
        App().GetLog().Error("Minigame " + Owner().Name() +
                             ": template field sranim (the egg's animator) is missing; "
                             "the egg keeps one picture");
    screen.SetDebugText(ProgressLine());
}

void EggHatchMinigame::SetSequence(uint8_t next) {
    sequence = next;
    if (SpriteRendererAnimator3* anim = sranim.Get()) anim->currSequence = next;
}

void EggHatchMinigame::OnEnterPointer() { isPointerInside = true; }

void EggHatchMinigame::OnExitPointer() { isPointerInside = false; }

void EggHatchMinigame::OnDragEgg() {
    const engine::Vec2 pointer = App().GetGraphics().GetViewport().ScreenToCanvas(App().Input().PointerPosition());
    currPos = {pointer.x, pointer.y, 0};
    if (lastPos.Length() < UNSEEN_EPSILON) lastPos = currPos;

    if (isPointerInside) {
        deltaPos = currPos - lastPos;
        Rub(deltaPos.Length());
    }
    lastPos = currPos;
    screen.SetDebugText(ProgressLine());
}

void EggHatchMinigame::Rub(float length) {
    if (!isPlaying || IsUninitialized()) return;
    dist += length;
    // One step per event: a jump past both lengths cracks now and hatches with the next step.
    if (dist >= neededDistHalf && sequence == SEQUENCE_WHOLE) {
        SetSequence(SEQUENCE_CRACKED);
    } else if (dist >= difficulty.neededDist && (sequence == SEQUENCE_WHOLE || sequence == SEQUENCE_CRACKED)) {
        SetSequence(SEQUENCE_HATCHED);
        isPlaying = false;
        ShowWinAnimation();
    }
}

void EggHatchMinigame::Update() {
    // Left and Right in turn rub from the keys or the pad; the same side twice is no rub. Read
    // before the base hides the help card, so the key that hides it rubs nothing.
    const engine::InputState& input = App().Input();
    for (const engine::Key side : {engine::Key::Left, engine::Key::Right})
        if (input.KeyPressed(side) && side != lastRubKey) {
            lastRubKey = side;
            Rub(KEY_RUB_LENGTH);
            screen.SetDebugText(ProgressLine());
        }
    // One-switch play: each press of the switch is one rub.
    if (oneSwitch && SwitchPressed(input)) {
        Rub(KEY_RUB_LENGTH);
        screen.SetDebugText(ProgressLine());
    }
    BaseMinigame::Update();
}

std::string EggHatchMinigame::ProgressLine() const {
    return "Progress: " + Whole(dist) + "/" + Whole(difficulty.neededDist) + "   Last: " + Whole(deltaPos.Length());
}

void EggHatchMinigame::ShowWinAnimation() {
    if (!EndWithOutcome(Outcome::Win, WIN_END_DELAY)) return;
    if (engine::SceneObject* field = minigame.Get()) field->SetActive(false);  // the chick takes the egg's place
}

void EggHatchMinigame::ShowLoseAnimation() {
    if (!EndWithOutcome(Outcome::Lose, LOSE_END_DELAY)) return;
    if (SpriteRendererAnimator3* anim = sranim.Get()) anim->SetEnabled(false);
    if (engine::SpriteView* egg = sr.Get()) {
        // Owned by the minigame's object, so Escape's teardown stops the fade with everything else.
        App()
            .Tweens()
            .Value(&Owner(), egg->color, loseColor, LOSE_FADE_TIME,
                   [view = engine::Ref<engine::SpriteView>(egg)](engine::Color c) {
                       if (engine::SpriteView* v = view.Get()) v->color = c;
                   })
            .SetDelay(LOSE_FADE_DELAY);
    }
}

}  // namespace game
