/*
 * Runs the crocodile game from collecting the spots to the end pictures. Init hands the record's
 * numbers to the brush, which wears the spots and calls CheckWonState when it removes one. Update
 * compares the toothbrush's height with the middle line and turns it at a crossing. Both endings
 * go through EndWithOutcome, and the field is hidden only if that call returns true.
 */
#include "minigames/croco/croco_minigame.h"

#include "minigames/croco/croco_brush.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"

namespace game {

void CrocoMinigame::Awake() {
    caries.clear();
    if (engine::SceneObject* front = FrontCaries.Get())
        for (size_t i = 0; i < front->ChildCount(); ++i) caries.emplace_back(front->Child(i));
}

void CrocoMinigame::Init(uint8_t usedDifficulty) {
    BaseMinigame::Init(usedDifficulty);
    difficulty = RecordAs<CrocodileMinigameDifficulty>("crocodile");
    if (CrocoBrush* b = brush.Get()) {
        b->force = static_cast<float>(difficulty.toothBrushFlyForce);
        b->alphaChangePerEnter = difficulty.alphaChangePerEnter;
        b->alphaChangePerUnit = difficulty.alphaChangePerUnit;
    }
}

void CrocoMinigame::CheckWonState() {
    // Assumes a win until a spot disproves it: one whose object is gone or inactive counts as
    // brushed away, so an empty list wins too.
    wonState = true;
    for (const auto& spot : caries)
        if (const engine::SceneObject* s = spot.Get(); s && s->ActiveSelf()) {
            wonState = false;
            break;
        }
    if (!wonState) return;
    isPlaying = false;
    ShowWinAnimation();
}

void CrocoMinigame::Win() {
    isPlaying = false;
    ShowWinAnimation();
}

void CrocoMinigame::Update() {
    BaseMinigame::Update();
    if (!isPlaying) return;
    const engine::SceneObject* line = center.Get();
    const engine::SceneObject* tool = Toothbrush.Get();
    if (!line || !tool) return;
    const float c = line->GetTransform().Position().y;
    const float t = tool->GetTransform().Position().y;
    // Testing flip starts one turn per crossing instead of a new tween each frame; a brush exactly
    // on the line counts as above it.
    if (c > t && !flip)
        Turn(true);
    else if (c <= t && flip)
        Turn(false);
}

void CrocoMinigame::Turn(bool upsideDown) {
    flip = upsideDown;
    engine::SceneObject* tool = Toothbrush.Get();
    if (!tool) return;
    flipTween.Cancel();  // a quick crossing back starts from wherever the turn had got to
    const float from = tool->GetTransform().LocalScale().y;
    // Only y changes sign, which mirrors the picture top to bottom: 0.46574 through 0 to -0.46574.
    // A turn cut short at 0.1 still takes the full FLIP_TIME back.
    flipTween = App().Tweens().Value(tool, from, upsideDown ? -BRUSH_SCALE : BRUSH_SCALE, FLIP_TIME,
                                     [t = engine::Ref<engine::SceneObject>(tool)](float y) {
                                         if (engine::SceneObject* o = t.Get())
                                             o->GetTransform().SetLocalScale({BRUSH_SCALE, y, BRUSH_SCALE});
                                     });
}

void CrocoMinigame::ShowWinAnimation() {
    if (EndWithOutcome(Outcome::Win, END_DELAY)) HideField();
}

void CrocoMinigame::ShowLoseAnimation() {
    if (EndWithOutcome(Outcome::Lose, END_DELAY)) HideField();
}

void CrocoMinigame::HideField() {
    if (engine::SceneObject* field = minigame.Get()) field->SetActive(false);
}

}  // namespace game
