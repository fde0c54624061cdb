/*
 * Loads the snake's record at Init and runs both endings. Win closes play, switches the picture
 * and plays the treat's effects before it starts the presentation. A win leaves the field visible
 * for a while, whereas a loss hides it at once.
 */
#include "minigames/snake/snake_minigame.h"

#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_view.h"
#include "presentation/sprite_renderer_animator.h"

namespace game {

void SnakeMinigame::Init(uint8_t usedDifficulty) {
    BaseMinigame::Init(usedDifficulty);
    difficulty = RecordAs<SnakeMinigameDifficulty>("snake");
}

void SnakeMinigame::Win() {
    isPlaying = false;
    // The slither is disabled first, so its frames do not replace winSprite.
    if (SpriteRendererAnimator* slither = srAnim.Get()) slither->SetEnabled(false);
    if (engine::SpriteView* view = sr.Get()) view->sprite = winSprite;
    if (engine::AudioSource* yum = yumSound.Get()) yum->Play();
    if (engine::ParticleEmitter* sparkles = treatSparkles.Get()) {
        sparkles->Play();  // one burst
        sparkles->Stop();
    }
    ShowWinAnimation();
}

void SnakeMinigame::ShowWinAnimation() {
    // When the ending is refused, the field stays as it is.
    if (!EndWithOutcome(Outcome::Win, WIN_END_DELAY, WIN_PICTURE_DELAY)) return;
    Later(WIN_PICTURE_DELAY, [this] { HideField(); });
}

void SnakeMinigame::ShowLoseAnimation() {
    if (!EndWithOutcome(Outcome::Lose, LOSE_END_DELAY)) return;
    HideField();
}

void SnakeMinigame::HideField() {
    if (engine::SceneObject* field = minigame.Get()) field->SetActive(false);
}

}  // namespace game
