#pragma once
// The crab run: the crab stands on one of three lanes (-1, 0, 1, centred at lineHeight x lane) and
// the player moves it up and down while obstacles slide in from random spawn points. An obstacle
// that touches the crab loses; dodging until the countdown ends wins (the records say the timer's
// end wins). The win silences the music (storing nothing), plays the fanfare and gives the music
// back 4 s later, just before the win is reported, even if the minigame has gone by then.
//
// While the help card is up it takes the first press, so no lane change is made blind. When the help
// button brings it back, the obstacles on their way, the crab's move and the next spawn all wait
// until it goes, so nothing slides through the crab unseen.
#include <cstdint>
#include <vector>

#include "flow/base_minigame.h"
#include "minigames/crab/crab_minigame_difficulty.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/template.h"
#include "platform/render/pictures/sprite.h"
#include "platform/routine/routine.h"

namespace engine {
class Animator;
struct AudioClip;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class CrabMinigame : public BaseMinigame {
public:
    /// The tag of the object that carries the minigame; obstacles find it by this.
    static constexpr const char* TAG = "Crab";
    /// The end pictures show this long before a loss is reported...
    static constexpr float LOSE_END_DELAY = 3;
    /// ... and the fanfare this long before a win is, when the music comes back.
    static constexpr float WIN_END_DELAY = 4;
    static constexpr float TEXT_FADE = 0.2f;
    static constexpr int LOWEST_LINE = -1, HIGHEST_LINE = 1;

    // Template data.
    /// The crab, moved between lanes by world position; its home is the world origin.
    engine::Ref<engine::SceneObject> Crab;
    /// Copied for every obstacle: an Obstacle with a physics body, a trigger and a sprite view.
    engine::Template Obstacle;
    std::vector<engine::Ref<engine::SceneObject>> spawners;
    /// The crab's animation states, driven by the bool parameters "Won" and "Lose".
    engine::Ref<engine::Animator> crabAnimator;
    const engine::AudioClip* winClip = nullptr;
    /// The lane lines; hidden when the game ends.
    engine::Ref<engine::SceneObject> BlackLines;
    /// Faded in on a win and on a hit (both start transparent).
    engine::Ref<engine::Text> winText, LoseText;
    float lineHeight = 3.5f;
    /// The obstacles' pictures, one picked at random for each.
    std::vector<engine::Sprite> AllSprites;
    /// Heard when the crab changes lane and when it is hit (nothing when absent).
    const engine::AudioClip* moveClip = nullptr;
    const engine::AudioClip* hitClip = nullptr;

    /// Base Init, then the record.
    void Init(uint8_t usedDifficulty) override;
    /// One lane up or down (the up and down controls); nothing at the edge lane.
    void GoUp();
    void GoDown();
    /// An obstacle touched the crab: while playing, the crab goes home, the newest obstacle goes,
    /// and the loss presentation starts.
    void Lose();

    int Line() const { return line; }
    /// The newest obstacle (older ones are not tracked).
    engine::SceneObject* ObstacleClone() const;
    /// The record in use (valid after Init).
    const CrabMinigameDifficulty& Difficulty() const { return difficulty; }

protected:
    /// The base step, then an obstacle whenever the spawn time has run down while playing.
    void Update() override;
    /// The fanfare under silenced music, the crab's cheer, the win picture; the music back and the
    /// report after WIN_END_DELAY.
    void ShowWinAnimation() override;
    /// The lane lines gone, the crab's dizzy state, the lose picture; the report after LOSE_END_DELAY.
    void ShowLoseAnimation() override;

private:
    bool oneSwitch = false;  // the switch is a move of this game's own
    bool sweepUp = true;     // where the switch sends the crab next
    void ChangeLine(int step);
    engine::Routine Move(float targetY, float signedSpeed);
    void StopMove();
    void SpawnObstacle();
    /// Stops every obstacle on its way while the card is back, and sends them on when it goes.
    void HoldObstaclesWhileHelpShows();
    engine::Vec2 ObstacleVelocity() const;
    void SilenceMusicForFanfare();
    void HideLines();
    /// The end picture shows the crab large; the small one in its lane steps aside.
    void HideFieldCrab();
    void SetCrabParameter(const char* name);
    void GoHome();
    void DestroyNewestObstacle();

    engine::RoutineHandle moveRoutine;
    int line = 0;
    CrabMinigameDifficulty difficulty;
    float spawnTimeObstacle = 0;
    bool obstaclesHeld = false;
    bool hasPlayed = false;  // the first obstacle has come
    engine::Ref<engine::SceneObject> obstacleClone;
};

}  // namespace game
