#include "minigames/crab/crab_minigame.h"

#include <cmath>
#include <numbers>

#include "flow/one_switch_play.h"
#include "minigames/crab/crab_obstacle.h"
#include "platform/anim/animator.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/physics/physics_body.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/text.h"
#include "presentation/random_ex.h"
#include "presentation/tween_ex.h"
#include "services/audio_manager.h"

namespace game {

void CrabMinigame::Init(uint8_t usedDifficulty) {
    BaseMinigame::Init(usedDifficulty);
    difficulty = RecordAs<CrabMinigameDifficulty>("crab run");
    oneSwitch = TakeTheSwitch(Owner());
}

engine::SceneObject* CrabMinigame::ObstacleClone() const { return obstacleClone.Get(); }

void CrabMinigame::GoUp() {
    if (line > HIGHEST_LINE - 1) return;
    ChangeLine(1);
}

void CrabMinigame::GoDown() {
    if (line < LOWEST_LINE + 1) return;
    ChangeLine(-1);
}

void CrabMinigame::ChangeLine(int step) {
    if (IsFirstClick() || IsUninitialized()) return;  // the press that clears the help card moves nothing
    line += step;
    StopMove();
    moveRoutine =
        StartRoutine(Move(lineHeight * static_cast<float>(line), difficulty.speed * static_cast<float>(step)));
    if (!IsDecided()) AudioManager::Instance().PlaySound(moveClip);
}

engine::Routine CrabMinigame::Move(float targetY, float signedSpeed) {
    engine::SceneObject* crab = Crab.Get();
    if (!crab) co_return;
    // Whole frames until the time is used up: the crab may pass the lane's centre by one frame.
    float moveTime = std::fabs((targetY - crab->GetTransform().Position().y) / signedSpeed);
    while (moveTime > 0) {
        if (IsFirstClick()) {  // held with the obstacles while the help card is back
            co_await engine::NextFrame{};
            continue;
        }
        const float dt = App().GetTime().DeltaTime();
        moveTime -= dt;
        if (engine::SceneObject* c = Crab.Get()) {
            const engine::Vec3 at = c->GetTransform().Position();
            c->GetTransform().SetPosition({at.x, at.y + signedSpeed * dt, 0});
        }
        co_await engine::NextFrame{};
    }
}

void CrabMinigame::StopMove() { moveRoutine.Stop(); }

void CrabMinigame::Update() {
    // One-switch play: the switch moves the crab to the next lane, up to the top and back down.
    const engine::InputState& input = App().Input();
    if (oneSwitch && SwitchPressed(input)) {
        if (line >= HIGHEST_LINE) sweepUp = false;
        if (line <= LOWEST_LINE) sweepUp = true;
        sweepUp ? GoUp() : GoDown();
    }
    BaseMinigame::Update();
    HoldObstaclesWhileHelpShows();
    if (spawnTimeObstacle <= 0 && isPlaying) {
        SpawnObstacle();
        spawnTimeObstacle = difficulty.startTime;
        hasPlayed = true;
    } else if (!obstaclesHeld || !hasPlayed) {
        // Runs down under the first card too, so the first obstacle comes in the first playing
        // frame; under a card brought back later it waits with the obstacles.
        spawnTimeObstacle -= App().GetTime().DeltaTime();
    }
}

void CrabMinigame::HoldObstaclesWhileHelpShows() {
    const bool held = IsFirstClick() && !IsDecided();
    if (held == obstaclesHeld) return;
    obstaclesHeld = held;
    const engine::Vec2 velocity = held ? engine::Vec2{} : ObstacleVelocity();
    for (const engine::Ref<engine::SceneObject>& point : spawners) {
        const engine::SceneObject* at = point.Get();
        if (!at) continue;
        std::vector<game::Obstacle*> obstacles;
        at->GetComponentsInChildren(obstacles, true);
        for (game::Obstacle* obstacle : obstacles)
            if (auto* body = obstacle->Owner().GetComponent<engine::PhysicsBody>()) body->SetVelocity(velocity);
    }
}

engine::Vec2 CrabMinigame::ObstacleVelocity() const {
    // Along the minigame's own left, scale aside.
    const float radians = Owner().GetTransform().Rotation() * std::numbers::pi_v<float> / 180;
    return engine::Vec2{-std::cos(radians), -std::sin(radians)} * difficulty.obstacleSpeed;
}

void CrabMinigame::SpawnObstacle() {
    const engine::Ref<engine::SceneObject>* picked = RandomEx::Random(spawners);
    engine::SceneObject* point = picked ? picked->Get() : nullptr;
    if (!point) return;
    engine::SceneObject& obstacle = GetWorld().Instantiate(Obstacle, point, point->GetTransform().Position());
    obstacle.GetTransform().SetRotation(0);
    obstacleClone = engine::Ref<engine::SceneObject>(obstacle);
    if (auto* view = obstacle.GetComponent<engine::SpriteView>())
        if (const engine::Sprite* sprite = RandomEx::Random(AllSprites)) view->sprite = *sprite;
    if (auto* body = obstacle.GetComponent<engine::PhysicsBody>()) body->SetVelocity(ObstacleVelocity());
}

void CrabMinigame::Lose() {
    if (!isPlaying) return;
    StopMove();
    GoHome();
    DestroyNewestObstacle();
    AudioManager::Instance().PlaySound(hitClip);
    ShowLoseAnimation();
    isPlaying = false;
    if (engine::Text* text = LoseText.Get()) TweenEx::ChangeTextAlpha(*text, 1, TEXT_FADE);
}

void CrabMinigame::ShowLoseAnimation() {
    if (!EndWithOutcome(Outcome::Lose, LOSE_END_DELAY)) return;
    HideLines();
    HideFieldCrab();
    SetCrabParameter("Lose");
}

void CrabMinigame::ShowWinAnimation() {
    if (IsDecided()) return;
    // The music's return is scheduled before the report, which comes due in the same frame, so
    // the win is reported with the music back.
    SilenceMusicForFanfare();
    EndWithOutcome(Outcome::Win, WIN_END_DELAY);
    HideLines();
    HideFieldCrab();
    if (engine::Text* text = winText.Get()) TweenEx::ChangeTextAlpha(*text, 1, TEXT_FADE);
    StopMove();
    isPlaying = false;
    DestroyNewestObstacle();
    GoHome();
    SetCrabParameter("Won");
    AudioManager::Instance().PlaySound(winClip);
}

void CrabMinigame::SilenceMusicForFanfare() {
    // Nothing is stored, so no quit or crash during the fanfare can keep the music silent. The
    // call is free-standing: the music comes back even when Escape has torn the minigame down.
    AudioManager::Instance().BeginMusicSilence();
    App().Tweens().DelayedCall(nullptr, WIN_END_DELAY, [] { AudioManager::Instance().EndMusicSilence(); });
}

void CrabMinigame::HideLines() {
    if (engine::SceneObject* lines = BlackLines.Get()) lines->SetActive(false);
}

void CrabMinigame::HideFieldCrab() {
    if (engine::SceneObject* crab = Crab.Get())
        if (auto* view = crab->GetComponent<engine::SpriteView>()) view->SetEnabled(false);
}

void CrabMinigame::SetCrabParameter(const char* name) {
    if (engine::Animator* animator = crabAnimator.Get()) animator->SetBool(name, true);
}

void CrabMinigame::GoHome() {
    if (engine::SceneObject* crab = Crab.Get()) crab->GetTransform().SetPosition({0, 0, 0});
}

void CrabMinigame::DestroyNewestObstacle() {
    // Older obstacles are left to slide on to the kill zone.
    if (engine::SceneObject* newest = obstacleClone.Get()) GetWorld().Destroy(*newest);
}

}  // namespace game
