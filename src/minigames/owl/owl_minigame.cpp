#include "minigames/owl/owl_minigame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "flow/one_switch_play.h"
#include "platform/app/application.h"
#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/input/input_state.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_view.h"
#include "services/audio_manager.h"

namespace game {

namespace {

/// A speed to one decimal, halves away from zero, and never "-0.0".
std::string OneDecimal(float value) {
    // Rounding first makes 0.25 print as 0.3; -0.04 rounds to a negative zero, which is swapped
    // for a plain 0.
    const double rounded = std::round(static_cast<double>(value) * 10) / 10;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", rounded == 0 ? 0.0 : rounded);
    return text;
}

std::string Whole(float value) { return std::to_string(static_cast<long long>(value)); }

}  // namespace

void OwlMinigame::Init(uint8_t usedDifficulty) {
    BaseMinigame::Init(usedDifficulty);
    difficulty = RecordAs<OwlMinigameDifficulty>("owl");
    oneSwitch = TakeTheSwitch(Owner());
    engine::Random& random = App().GetRandom();
    isFallLeft = random.Range(0, 2) == 1;
    engine::SceneObject* pivot = (isFallLeft ? leftAhchor : rightAhchor).Get();
    if (engine::SceneObject* body = owl.Get(); body && pivot) body->SetParent(pivot, true);
    const float max = difficulty.maxAngle;
    currZ = isFallLeft ? random.Range(0.25f * max, 0.5f * max) : random.Range(-0.5f * max, -0.25f * max);
    CheckIsNeedOtherSide();
    SetRotation();
}

void OwlMinigame::Update() {
    // One-switch play: the switch pushes on the side the owl leans to, which rights it. Read
    // before the base hides the help card, so the press that hides it pushes nothing.
    const engine::InputState& input = App().Input();
    if (oneSwitch && SwitchPressed(input)) currZ > 0 ? OnLeftClick() : OnRightClick();
    BaseMinigame::Update();
    if (!isPlaying) return;
    CheckIsNeedOtherSide();  // a press since the last frame may have carried it past upright
    const float dt = App().GetTime().DeltaTime();
    fallSpeed += (isFallLeft ? 1 : -1) * difficulty.fallSpeedAcceleration * dt;
    fallSpeed = std::clamp(fallSpeed, -difficulty.fallSpeedMax, difficulty.fallSpeedMax);
    currZ += fallSpeed * dt;
    CheckIsNeedOtherSide();
    SetRotation();
    if (currZ < -difficulty.maxAngle || currZ > difficulty.maxAngle) {
        isPlaying = false;
        ShowLoseAnimation();
    }
    screen.SetDebugText(AngleLine());  // also after a fall: the last lean is what a tester wants
}

void OwlMinigame::OnLeftClick() { Push(-difficulty.chengeByClick); }

void OwlMinigame::OnRightClick() { Push(difficulty.chengeByClick); }

void OwlMinigame::Push(float change) {
    if (IsFirstClick() || IsUninitialized()) return;  // the press that clears the help card pushes nothing
    currZ += change;
    if ((change > 0) == isFallLeft) fallSpeed += change * App().GetTime().DeltaTime();
    if (IsDecided()) return;
    AudioManager::Instance().PlaySound(pushClip);
    if (engine::ParticleEmitter* feathers = pushFeathers.Get()) {
        feathers->Play();  // one burst
        feathers->Stop();
    }
}

void OwlMinigame::SetRotation() {
    if (engine::SceneObject* pivot = (isFallLeft ? leftAhchor : rightAhchor).Get())
        pivot->GetTransform().SetRotation(currZ);
    // Comes after the anchor's turn, so a leg hanging on that anchor ends upright.
    if (engine::SpriteView* leg = (isFallLeft ? leftLeg : rightLeg).Get()) leg->Owner().GetTransform().SetRotation(0);
}

// An angle of exactly 0 counts as passed. Falling left at 2, a push of -5 gives -3: the side
// becomes right and the speed restarts at -3, already pointing the new way.
void OwlMinigame::CheckIsNeedOtherSide() {
    if ((isFallLeft && currZ > 0) || (!isFallLeft && currZ < 0)) return;
    isFallLeft = !isFallLeft;
    fallSpeed = currZ;  // the small overshoot starts the new fall slowly
    SetLegsUpright();
    engine::SceneObject* body = owl.Get();
    engine::SceneObject* newPivot = (isFallLeft ? leftAhchor : rightAhchor).Get();
    engine::SceneObject* oldPivot = (isFallLeft ? rightAhchor : leftAhchor).Get();
    if (!body || !newPivot || !oldPivot) return;
    // Stand the owl upright where it belongs, then hang it on the other foot.
    body->SetParent(newPivot->Parent(), true);
    body->GetTransform().SetLocalPosition({0, 0, 0});
    // The foot being left goes back to 0, so it is upright when the owl next returns to it.
    oldPivot->GetTransform().SetRotation(0);
    body->GetTransform().SetRotation(0);
    body->SetParent(newPivot, true);
}

void OwlMinigame::SetLegsUpright() {
    for (const auto* leg : {&leftLeg, &rightLeg})
        if (engine::SpriteView* view = leg->Get()) view->Owner().GetTransform().SetRotation(0);
}

std::string OwlMinigame::AngleLine() const {
    return "Angle: " + Whole(currZ) + "/" + Whole(difficulty.maxAngle) + "  Speed: " + OneDecimal(fallSpeed) + "/" +
           OneDecimal(difficulty.fallSpeedMax);
}

void OwlMinigame::ShowWinAnimation() { EndWithOutcome(Outcome::Win, END_DELAY); }

void OwlMinigame::ShowLoseAnimation() {
    // If the outcome isn't accepted, the owl's body stays visible.
    if (!EndWithOutcome(Outcome::Lose, END_DELAY)) return;
    if (engine::SceneObject* body = owl.Get())
        if (auto* view = body->GetComponent<engine::SpriteView>()) view->SetEnabled(false);
}

}  // namespace game
