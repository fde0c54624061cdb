#pragma once
// The turtle tap minigame: turtlesCount sleeping turtles, each with its shadow, on spawn points
// picked at random. A tap makes a turtle hop up, wake at the top of the hop (its second sequence)
// and land one or two units to the side while its shadow slides along, shrinking and fading under
// it; each turtle counts once
// (a woken turtle takes no more taps, so a tap on it reaches a sleeping turtle it landed on).
// Waking every turtle wins; the countdown ends it otherwise.
//
// A turtle lands only on a free spot: inside safeArea (clear of the screen's edges, its bottom
// tenth and the top band) and turtleSpacing away from every other turtle's resting or landing
// spot. The sideways hop is drawn again until it finds one, and a turtle with nowhere free to the
// side hops where it stands.
//
// While the help card is up it takes the first press: a tap on a turtle then only hides the card,
// so no turtle is woken blind. After that taps count whether or not play has started. The counter
// of sleeping turtles shows how many are left.
#include <cstdint>
#include <vector>

#include "flow/base_minigame.h"
#include "minigames/turtletap/turtle_minigame_difficulty.h"
#include "platform/core/handle.h"
#include "platform/core/template.h"
#include "platform/render/pictures/sprite.h"

namespace engine {
struct AudioClip;
class SceneObject;
class SpriteView;
}  // namespace engine

namespace game {

class SpriteRendererAnimator2;

class TurtleTupperMinigame : public BaseMinigame {
public:
    /// The hop: up for HOP_SECONDS, down for as long, while the slide takes both.
    static constexpr float HOP_SECONDS = 0.3f;
    static constexpr float SLIDE_SECONDS = 0.6f;
    static constexpr float MIN_HOP = 1, MAX_HOP = 3;
    static constexpr float MIN_SHIFT = 1, MAX_SHIFT = 2;
    /// Sideways hops drawn for a free landing spot before the turtle hops where it stands.
    static constexpr int LANDING_TRIES = 8;
    /// After the last turtle the field stays this long, then the win picture for WIN_PICTURE_SECONDS.
    static constexpr float WIN_FIELD_SECONDS = 1;
    static constexpr float WIN_PICTURE_SECONDS = 2;
    static constexpr float LOSE_END_DELAY = 2;

    // Template data.
    /// A turtle (sprite view, two-sequence animator, PointerEvents for its taps) and its shadow.
    engine::Template turtleTemplate;
    engine::Template shadowTemplate;
    /// Candidate spawn points; shuffled at Init, the first turtlesCount are used.
    std::vector<engine::Ref<engine::SceneObject>> turtleSpawnPosRandom;
    /// Where a turtle's centre may rest, world units (x, y the lower-left corner).
    engine::Rect safeArea{-7.5f, -2.75f, 15, 5};
    /// Two resting turtles' centres stay this far apart, so neither hides the other or its taps.
    float turtleSpacing = 1.9f;
    /// The playing content; parent of every spawned turtle and shadow.
    engine::Ref<engine::SceneObject> minigame;
    /// One icon per turtle that could be spawned: asleep until its turtle is woken (optional).
    std::vector<engine::Ref<engine::SpriteView>> counterIcons;
    engine::Sprite counterAsleep, counterAwake;
    /// Heard at a tap and at the top of its hop (nothing when absent).
    const engine::AudioClip* hopClip = nullptr;
    const engine::AudioClip* wakeClip = nullptr;

    /// Base Init, then the record, the counter, and the turtles on shuffled spawn points.
    void Init(uint8_t usedDifficulty) override;
    /// A tap on turtle `id` (bound to each turtle's press).
    void OnTutrleClick(int id);

    /// Spawned turtles and their shadows, by id.
    const std::vector<engine::Ref<SpriteRendererAnimator2>>& Turtles() const { return turtles; }
    const std::vector<engine::Ref<SpriteRendererAnimator2>>& TurtleShadows() const { return turtleShadows; }
    /// Where each turtle rests, or will once it has landed, by id (world units).
    const std::vector<engine::Vec2>& Spots() const { return spots; }
    /// A spot turtle `id` may land on: inside safeArea and turtleSpacing clear of every other turtle.
    bool IsFreeSpot(int id, engine::Vec2 spot) const;
    /// True once turtle `id` has been tapped.
    const std::vector<bool>& TurtlesState() const { return turtlesState; }
    /// The record in use (valid after Init).
    const TurtleMinigameDifficulty& Difficulty() const { return difficulty; }

protected:
    /// "You win"; the field a moment longer, then the win picture, then the report.
    void ShowWinAnimation() override;
    /// "Loser, ahahahah"; the field hidden and the lose picture at once, the report after LOSE_END_DELAY.
    void ShowLoseAnimation() override;

private:
    /// A tapped turtle's hop: how high, and how far to the side it lands.
    struct Hop {
        float moveY = 0, moveX = 0;
    };

    void Spawn(int id);
    /// The sideways shift of turtle `id`'s hop: a free landing spot, or 0.
    float LandingShift(int id);
    void TopOfHop(int id);
    void Landed(int id);
    /// Runs `step(id)` on this minigame, unless it has been torn down by then.
    engine::SmallFunction<void()> Guarded(void (TurtleTupperMinigame::*step)(int), int id);
    void SetFlip(int id, bool flip);
    void ShowCounter(size_t id, bool awake);
    void HideField();

    std::vector<engine::Ref<SpriteRendererAnimator2>> turtles;
    std::vector<engine::Ref<SpriteRendererAnimator2>> turtleShadows;
    std::vector<bool> turtlesState;
    std::vector<Hop> hops;
    std::vector<engine::Vec2> spots;
    TurtleMinigameDifficulty difficulty;
};

}  // namespace game
