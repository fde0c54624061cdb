#pragma once
// The snake minigame: the player drags the snake (MouseController on its body) across the garden
// to its treat. The first touch of the treat while playing wins: the snake stops slithering and
// shows its happy face, and two seconds later the win picture takes over. The countdown ends it
// otherwise, a loss unless the record says the timer's end wins.
#include <cstdint>

#include "flow/base_minigame.h"
#include "minigames/snake/snake_minigame_difficulty.h"
#include "platform/core/handle.h"
#include "platform/render/pictures/sprite.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
class SceneObject;
class SpriteView;
}  // namespace engine

namespace game {

class SpriteRendererAnimator;

class SnakeMinigame : public BaseMinigame {
public:
    /// After a win the happy snake stays in its garden this long before the win picture shows...
    static constexpr float WIN_PICTURE_DELAY = 2;
    /// ... and the win is reported this long after the win.
    static constexpr float WIN_END_DELAY = 3;
    /// The lose picture shows at once; the loss is reported this long after.
    static constexpr float LOSE_END_DELAY = 2;

    // Template data.
    /// The snake's picture and its slither; on a win the slither stops on winSprite.
    engine::Ref<engine::SpriteView> sr;
    engine::Ref<SpriteRendererAnimator> srAnim;
    engine::Sprite winSprite;
    /// The playing field; hidden when the end picture shows.
    engine::Ref<engine::SceneObject> minigame;
    /// Heard and seen at the treat the moment the snake reaches it (optional).
    engine::Ref<engine::AudioSource> yumSound;
    engine::Ref<engine::ParticleEmitter> treatSparkles;

    /// Base Init, then the record.
    void Init(uint8_t usedDifficulty) override;
    /// The snake reached its treat (its MouseController calls this): play stops, the slither stops
    /// on the win sprite, the treat sparkles with a munch, and the win presentation starts.
    void Win();

    /// The record in use (valid after Init).
    const SnakeMinigameDifficulty& Difficulty() const { return difficulty; }

protected:
    /// The field with the happy snake for WIN_PICTURE_DELAY, then the win picture; the report after
    /// WIN_END_DELAY.
    void ShowWinAnimation() override;
    /// The field hidden and the lose picture at once; the report after LOSE_END_DELAY.
    void ShowLoseAnimation() override;

private:
    void HideField();

    SnakeMinigameDifficulty difficulty;
};

}  // namespace game
