#pragma once
// The panda minigame: a centre panda and two side pandas of the two looks (0 and 1); the side
// pandas always differ from each other. The player taps the side panda that looks different from
// the centre one; every pick brings a fresh trio. `matchs` right picks win, `maxWrongMatchs`
// wrong picks lose (one heart each), and the countdown limits the whole game.
//
// Two rules settle what the pick handling leaves open: a wrong pick does not use up a right pick
// (the player always needs `matchs` right picks), and once the outcome is decided further picks are
// ignored, so the counter never passes zero. The particle stops and the end step are delayed calls
// that do nothing once the minigame has been torn down (Escape).
#include <array>
#include <cstdint>
#include <vector>

#include "flow/base_minigame.h"
#include "minigames/panda/panda_minigame_difficulty.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/template.h"
#include "platform/render/pictures/sprite.h"

namespace engine {
struct AudioClip;
class ParticleEmitter;
class SceneObject;
}  // namespace engine

namespace game {

class BurstPicture;

class PandaMinigame : public BaseMinigame {
public:
    /// Seconds the win picture shows before the win is reported.
    static constexpr float WIN_END_DELAY = 2;
    /// Seconds the lose picture shows before the loss is reported.
    static constexpr float LOSE_END_DELAY = 2.5f;
    /// A pick's sparkles emit for this long; the particles emitted live on.
    static constexpr float PARTICLE_BURST_TIME = 0.1f;

    // Template data.
    /// The current pandas: at first the template's own (they fix the places and side scales and
    /// are destroyed at Init), then the spawned copies.
    engine::Ref<engine::SceneObject> centerPanda, leftPanda, rightPanda;
    /// One heart per allowed wrong pick; hearts beyond the record's maxWrongMatchs are hidden.
    std::vector<engine::Ref<engine::SceneObject>> health;
    engine::Ref<engine::ParticleEmitter> winParticles, loseParticles;
    /// The panda of look 0 and the panda of look 1.
    std::array<engine::Template, 2> genders;
    /// The playing content; parent of every spawned panda; hidden on a loss.
    engine::Ref<engine::SceneObject> minigame;
    /// Shown on the pick itself for a moment (the new trio is already there): a right or a wrong
    /// mark, and a breaking heart where the lost heart was (all optional).
    engine::Ref<BurstPicture> pickMark, heartBreak;
    engine::Sprite pickRight, pickWrong;
    std::vector<engine::Sprite> heartBreakFrames;
    /// Played on a right and on a wrong pick (nothing when absent).
    const engine::AudioClip* rightClip = nullptr;
    const engine::AudioClip* wrongClip = nullptr;

    /// Base Init, then the record's counters, the hearts, and the first trio.
    void Init(uint8_t usedDifficulty) override;
    /// The player picked the left / right panda (the choice controls call these).
    void LeftClick();
    void RightClick();

    /// True while a pick counts: after Init and until the outcome is decided or the game is torn down.
    bool AcceptsPicks() const;
    /// Right picks still needed.
    uint8_t Matchs() const { return matchs; }
    /// Wrong picks so far.
    uint8_t WrongMatchs() const { return wrongMatchs; }
    /// The look of each current panda (false: look 0, true: look 1).
    bool CenterGender() const { return centerGender; }
    bool LeftGender() const { return leftGender; }
    bool RightGender() const { return rightGender; }
    /// The record in use (valid after Init).
    const PandaMinigameDifficulty& Difficulty() const { return difficulty; }

protected:
    /// "You win", the win picture, and the report after WIN_END_DELAY; the pandas stay.
    void ShowWinAnimation() override;
    /// "Loser, ahahahah", the pandas hidden, the lose picture, and the report after LOSE_END_DELAY.
    void ShowLoseAnimation() override;

private:
    void SpawnNewPanda();
    void Pick(bool pickedGender, engine::Vec3 at);
    void RightMatch(engine::Vec3 at);
    void WrongMatch(engine::Vec3 at);
    /// Starts `play` at `at` for PARTICLE_BURST_TIME (replacing a pending stop) and stops `other`.
    void Burst(const engine::Ref<engine::ParticleEmitter>& play, const engine::Ref<engine::ParticleEmitter>& other,
               engine::Vec3 at);
    engine::Ref<engine::SceneObject> Spawn(bool gender, engine::Vec3 at);

    uint8_t matchs = 0;
    uint8_t wrongMatchs = 0;
    engine::Vec3 centerPos, leftPos, rightPos;
    engine::Vec3 leftScale{1, 1, 1}, rightScale{1, 1, 1};
    bool centerGender = false, leftGender = false, rightGender = true;
    PandaMinigameDifficulty difficulty;
    bool isInitialized = false;
};

}  // namespace game
