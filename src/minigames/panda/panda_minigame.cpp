/*
 * Runs the game of picking the odd panda out. Init loads the record, stores where the template's
 * three pandas stand and the scale of the side ones, and spawns the first trio. A click that
 * passes AcceptsPicks goes to Pick, which compares looks and hands over to RightMatch or
 * WrongMatch. These update their counter, play the effects, then either spawn the next trio or end
 * the game. Places and scales are kept apart from the pandas because each new trio destroys the
 * one before.
 */
#include "minigames/panda/panda_minigame.h"

#include <string>

#include "platform/app/application.h"
#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/text.h"
#include "presentation/burst_picture.h"
#include "services/audio_manager.h"

namespace game {

namespace {
engine::Vec3 PositionOf(const engine::Ref<engine::SceneObject>& o) {
    const engine::SceneObject* object = o.Get();
    return object ? object->GetTransform().Position() : engine::Vec3{};
}
// A missing panda gives scale 1, since a zero scale would leave its spawned copy invisible.
engine::Vec3 ScaleOf(const engine::Ref<engine::SceneObject>& o) {
    const engine::SceneObject* object = o.Get();
    return object ? object->GetTransform().LocalScale() : engine::Vec3{1, 1, 1};
}
}  // namespace

void PandaMinigame::Init(uint8_t usedDifficulty) {
    BaseMinigame::Init(usedDifficulty);
    difficulty = RecordAs<PandaMinigameDifficulty>("panda");
    if (difficulty.maxWrongMatchs > health.size()) {
        // Every allowed wrong pick needs a heart to take away; play with the hearts there are.
        App().GetLog().Error("Minigame " + Owner().Name() + ": maxWrongMatchs " +
                             std::to_string(difficulty.maxWrongMatchs) + " is more than its " +
                             std::to_string(health.size()) + " hearts; allowing " + std::to_string(health.size()));
        // The cast loses nothing, as the heart count is below a uint8_t value here. With no hearts
        // it gives 0, and the first wrong pick loses.
        difficulty.maxWrongMatchs = static_cast<uint8_t>(health.size());
    }
    matchs = difficulty.matchs;
    wrongMatchs = 0;

    // Must come before SpawnNewPanda, which destroys these objects and places the copies from the
    // stored values.
    centerPos = PositionOf(centerPanda);
    leftPos = PositionOf(leftPanda);
    rightPos = PositionOf(rightPanda);
    leftScale = ScaleOf(leftPanda);
    rightScale = ScaleOf(rightPanda);

    if (engine::Text* text = screen.debugTextField.Get()) text->SetEnabled(false);
    // With three hearts and maxWrongMatchs 2, only health[2] is hidden.
    for (size_t i = difficulty.maxWrongMatchs; i < health.size(); ++i)
        if (engine::SceneObject* heart = health[i].Get()) heart->SetActive(false);

    isInitialized = true;
    SpawnNewPanda();
}

bool PandaMinigame::AcceptsPicks() const {
    // While the help card is up it takes the first press: no pick is made blind.
    return isInitialized && !IsFirstClick() && !IsDecided() && !IsUninitialized();
}

void PandaMinigame::LeftClick() {
    if (AcceptsPicks()) Pick(leftGender, leftPos);
}

void PandaMinigame::RightClick() {
    if (AcceptsPicks()) Pick(rightGender, rightPos);
}

void PandaMinigame::Pick(bool pickedGender, engine::Vec3 at) {
    // The side looks are always opposite, so exactly one of the two picks is right, whatever look
    // the centre has.
    if (pickedGender != centerGender)
        RightMatch(at);
    else
        WrongMatch(at);
}

void PandaMinigame::SpawnNewPanda() {
    screen.SetDebugText(screen.DebugText() + " Total: " + std::to_string(matchs) +
                        " WrongLeft: " + std::to_string(wrongMatchs));

    engine::Random& random = App().GetRandom();
    centerGender = random.Range(0, 2) == 0;
    if (difficulty.randomLeftRight) {
        const int b = random.Range(0, 2);
        leftGender = b == 0;
        rightGender = b != 0;
    } else {
        leftGender = false;
        rightGender = true;
    }

    for (const engine::Ref<engine::SceneObject>* panda : {&centerPanda, &leftPanda, &rightPanda})
        if (engine::SceneObject* o = panda->Get()) GetWorld().Destroy(*o);

    centerPanda = Spawn(centerGender, centerPos);
    leftPanda = Spawn(leftGender, leftPos);
    rightPanda = Spawn(rightGender, rightPos);
    // Only the side copies take over the template's scale; the centre one keeps the size it was
    // spawned with.
    leftPanda->GetTransform().SetLocalScale(leftScale);
    rightPanda->GetTransform().SetLocalScale(rightScale);
}

engine::Ref<engine::SceneObject> PandaMinigame::Spawn(bool gender, engine::Vec3 at) {
    // The copy keeps its template's name ("Panda0", "Panda1"), so a tester sees each panda's look.
    engine::SceneObject& panda = GetWorld().Instantiate(genders[gender ? 1 : 0], minigame.Get(), at);
    panda.GetTransform().SetRotation(0);
    return engine::Ref<engine::SceneObject>(panda);
}

void PandaMinigame::RightMatch(engine::Vec3 at) {
    if (matchs > 0) --matchs;
    Burst(winParticles, loseParticles, at);
    if (BurstPicture* mark = pickMark.Get()) mark->Show(at, {pickRight});
    AudioManager::Instance().PlaySound(rightClip);
    screen.SetDebugText("Prev math right.");
    if (matchs != 0) {
        SpawnNewPanda();
        return;
    }
    isPlaying = false;
    ShowWinAnimation();
}

void PandaMinigame::WrongMatch(engine::Vec3 at) {
    if (difficulty.maxWrongMatchs != 0 && wrongMatchs < difficulty.maxWrongMatchs) {
        // Hearts go from the last shown to the first: with maxWrongMatchs 2, the first wrong pick
        // takes index 1 and the second index 0. The condition around this keeps the subtraction
        // from going below zero.
        const size_t heart = difficulty.maxWrongMatchs - 1u - wrongMatchs;
        if (engine::SceneObject* o = heart < health.size() ? health[heart].Get() : nullptr) {
            o->SetActive(false);
            if (BurstPicture* broken = heartBreak.Get()) broken->Show(o->GetTransform().Position(), heartBreakFrames);
        }
    }
    ++wrongMatchs;
    Burst(loseParticles, winParticles, at);
    if (BurstPicture* mark = pickMark.Get()) mark->Show(at, {pickWrong});
    AudioManager::Instance().PlaySound(wrongClip);
    screen.SetDebugText("Prev math wrong.");
    // With maxWrongMatchs 2, the first wrong pick counts 1 and play goes on; the second counts 2
    // and loses. With 0 the first one already loses, as 1 is not below 0.
    if (wrongMatchs < difficulty.maxWrongMatchs) {
        SpawnNewPanda();
        return;
    }
    isPlaying = false;
    ShowLoseAnimation();
}

void PandaMinigame::Burst(const engine::Ref<engine::ParticleEmitter>& play,
                          const engine::Ref<engine::ParticleEmitter>& other, engine::Vec3 at) {
    if (engine::ParticleEmitter* o = other.Get()) o->Stop();
    engine::ParticleEmitter* emitter = play.Get();
    if (!emitter) return;
    engine::SceneObject& object = emitter->Owner();
    // The burst comes from the panda that was picked.
    object.GetTransform().SetPosition(at);
    emitter->Play();
    // Drops a stop still pending from a pick under PARTICLE_BURST_TIME ago, which would cut this
    // burst short.
    App().Tweens().CancelAll(object);
    // Bound to the particles' object, so the next pick's burst replaces this stop.
    Later(
        PARTICLE_BURST_TIME,
        [play] {
            // Looked up again, as the emitter may be gone when the delay ends.
            if (engine::ParticleEmitter* e = play.Get()) e->Stop();
        },
        &object);
}

void PandaMinigame::ShowWinAnimation() {
    // The pandas stay in view under the win picture.
    EndWithOutcome(Outcome::Win, WIN_END_DELAY);
}

void PandaMinigame::ShowLoseAnimation() {
    // A loss after the outcome is settled must not hide the pandas under the win picture.
    if (IsDecided()) return;
    if (engine::SceneObject* content = minigame.Get()) content->SetActive(false);
    EndWithOutcome(Outcome::Lose, LOSE_END_DELAY);
}

}  // namespace game
