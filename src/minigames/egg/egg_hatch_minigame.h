#pragma once
// The egg hatch minigame: the player rubs the egg with the pointer. The pointer's path over the egg,
// in pixels of the 1920 x 1080 reference canvas, adds up (so every window needs the same rubbing); at a tenth of the
// record's neededDist the egg cracks (its animator's second sequence), at the full length it hatches (the third) and
// the player wins. The countdown ends it otherwise, a loss unless the record says the timer's end wins.
//
// The egg's pointer binding calls OnEnterPointer, OnExitPointer and OnDragEgg. Only drag events
// count: the first one of the game seeds the last position and counts nothing, steps taken while
// the pointer is off the egg are skipped but still move the last position, and the last position
// is kept between drags, so a new drag that starts on the egg counts the jump from where the
// previous one ended. The end steps are delayed calls that do nothing once the minigame has been
// torn down (Escape).
#include <cstdint>
#include <string>

#include "flow/base_minigame.h"
#include "minigames/egg/egg_hatch_minigame_difficulty.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/input/input_state.h"

namespace engine {
class SceneObject;
class SpriteView;
}  // namespace engine

namespace game {

class SpriteRendererAnimator3;

class EggHatchMinigame : public BaseMinigame {
public:
    /// The egg cracks after this fraction of neededDist (a tenth, however small it looks).
    static constexpr float CRACK_FRACTION = 0.1f;
    /// Seconds the win picture shows before the win is reported.
    static constexpr float WIN_END_DELAY = 4.3f;
    /// Seconds the lose picture shows before the loss is reported.
    static constexpr float LOSE_END_DELAY = 2;
    /// The egg's fade to loseColor: its wait, then its length.
    static constexpr float LOSE_FADE_DELAY = 0.5f;
    static constexpr float LOSE_FADE_TIME = 1;
    /// Animator sequences of the egg.
    static constexpr uint8_t SEQUENCE_WHOLE = 0, SEQUENCE_CRACKED = 1, SEQUENCE_HATCHED = 2;

    // Template data.
    /// The egg's three-sequence animator (whole, cracked, hatched); its sequence is set from here.
    engine::Ref<SpriteRendererAnimator3> sranim;
    /// The egg's picture; faded to loseColor on a loss.
    engine::Ref<engine::SpriteView> sr;
    engine::Color loseColor{1, 1, 1, 1};
    /// The playing field; hidden on a win.
    engine::Ref<engine::SceneObject> minigame;

    /// Base Init, then the record, the crack length and the progress line.
    void Init(uint8_t usedDifficulty) override;
    /// The pointer entered / left the egg.
    void OnEnterPointer();
    void OnExitPointer();
    /// A drag event on the egg: counts the pointer's step while playing and over the egg.
    void OnDragEgg();

    /// Pointer path counted so far, reference pixels; never reset.
    float Dist() const { return dist; }
    /// The path length that cracks the egg.
    float NeededDistHalf() const { return neededDistHalf; }
    bool IsPointerInside() const { return isPointerInside; }
    /// The record in use (valid after Init).
    const EggHatchMinigameDifficulty& Difficulty() const { return difficulty; }
    /// "Progress: <dist>/<neededDist>   Last: <last step>", whole numbers.
    std::string ProgressLine() const;

    /// Reference pixels one turn of Left then Right (or Right then Left) rubs.
    static constexpr float KEY_RUB_LENGTH = 250;

protected:
    void Update() override;
    /// "You win", the playing field hidden, the win picture, the report after WIN_END_DELAY.
    void ShowWinAnimation() override;
    /// "Loser, ahahahah", the egg stopped and fading to loseColor, the lose picture, the report
    /// after LOSE_END_DELAY.
    void ShowLoseAnimation() override;

private:
    bool oneSwitch = false;  // the switch is a move of this game's own
    /// Adds `length` reference pixels of rubbing while the egg plays: cracks it halfway, hatches it at the end.
    void Rub(float length);
    engine::Key lastRubKey = engine::Key::Other;
    void SetSequence(uint8_t next);

    float neededDistHalf = 0;
    uint8_t sequence = SEQUENCE_WHOLE;
    bool isPointerInside = false;
    float dist = 0;
    engine::Vec3 lastPos, currPos, deltaPos;
    EggHatchMinigameDifficulty difficulty;
};

}  // namespace game
