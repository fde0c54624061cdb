/*
 * Runs a round in which sleeping turtles are tapped awake. Init sizes a set of parallel arrays by
 * turtle id and spawns a turtle with its shadow for each id; the id bound to a turtle's press then
 * picks the slot in those arrays. A tap draws the hop, reserves the landing spot and starts the
 * tweens, whose completions lead on to TopOfHop and then Landed. The round is won at the tap that
 * wakes the last turtle, while that turtle is still in the air.
 */
#include "minigames/turtletap/turtle_tupper_minigame.h"

#include <algorithm>
#include <string>

#include "minigames/turtletap/turtle_tap_shadow.h"
#include "platform/app/application.h"
#include "platform/core/bind_ref.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/pointer_events.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_view.h"
#include "platform/tween/easing.h"
#include "presentation/random_ex.h"
#include "presentation/sprite_renderer_animator2.h"
#include "presentation/tween_ex.h"
#include "services/audio_manager.h"

namespace game {

namespace {
// Null when either the animator or its sprite view is missing, so callers test one pointer for
// both.
engine::SpriteView* ViewOf(const engine::Ref<SpriteRendererAnimator2>& animator) {
    const SpriteRendererAnimator2* a = animator.Get();
    return a ? a->sr.Get() : nullptr;
}
}  // namespace

void TurtleTupperMinigame::Init(uint8_t usedDifficulty) {
    BaseMinigame::Init(usedDifficulty);
    difficulty = RecordAs<TurtleMinigameDifficulty>("turtle tap");
    size_t count = difficulty.turtlesCount;
    if (count > turtleSpawnPosRandom.size()) {
        // Each turtle needs a place of its own; play with the places there are.
        App().GetLog().Error("Minigame " + Owner().Name() + ": turtlesCount " + std::to_string(count) +
                             " is more than its " + std::to_string(turtleSpawnPosRandom.size()) +
                             " spawn points; spawning " + std::to_string(turtleSpawnPosRandom.size()));
        count = turtleSpawnPosRandom.size();
    }
    // These sizes must be set before the calls below: ShowCounter compares its id with
    // turtlesState.size(), and Spawn writes its slots by index.
    turtles.assign(count, {});
    turtleShadows.assign(count, {});
    turtlesState.assign(count, false);
    hops.assign(count, {});
    spots.assign(count, {});
    // Runs over every icon, not just the first `count`: with 6 icons and 4 turtles, icons 4 and 5
    // are switched off.
    for (size_t i = 0; i < counterIcons.size(); ++i) ShowCounter(i, false);

    RandomEx::Shuffle(turtleSpawnPosRandom);
    // The id is also the index into the shuffled points, so no two turtles share an entry. It is
    // signed so that the loop can end below 0; a count of 0 starts at -1 and spawns nothing.
    for (int id = static_cast<int>(count) - 1; id >= 0; --id) Spawn(id);
}

void TurtleTupperMinigame::Spawn(int id) {
    engine::World& world = GetWorld();
    // A point that no longer exists puts the turtle at the origin. Only x and y are taken from a
    // point; z is 0 for each copy.
    const engine::SceneObject* point = turtleSpawnPosRandom[static_cast<size_t>(id)].Get();
    const engine::Vec3 p = point ? point->GetTransform().Position() : engine::Vec3{};
    const engine::Vec3 at{p.x, p.y, 0};
    // Copies are named by id ("Turtle0", "Shadow0"), so a tester can tap a turtle by name.
    const std::string index = std::to_string(id);
    engine::SceneObject& turtle =
        world.Instantiate(engine::Template{"Turtle" + index, turtleTemplate.build}, minigame.Get(), at);
    turtle.GetTransform().SetRotation(0);
    engine::SceneObject& shadow =
        world.Instantiate(engine::Template{"Shadow" + index, shadowTemplate.build}, minigame.Get(), at);
    turtles[static_cast<size_t>(id)] =
        engine::Ref<SpriteRendererAnimator2>(turtle.GetComponent<SpriteRendererAnimator2>());
    turtleShadows[static_cast<size_t>(id)] =
        engine::Ref<SpriteRendererAnimator2>(shadow.GetComponent<SpriteRendererAnimator2>());
    if (auto* events = turtle.GetComponent<engine::PointerEvents>())
        events->onDown = engine::BindRef(*this, &TurtleTupperMinigame::OnTutrleClick, id);
    if (auto* below = shadow.GetComponent<TurtleTapShadow>()) below->turtle = engine::Ref<engine::SceneObject>(turtle);
    turtlesState[static_cast<size_t>(id)] = false;
    // The spawn place counts as taken from the start, so turtles tapped earlier cannot land on
    // this one.
    spots[static_cast<size_t>(id)] = {at.x, at.y};
    SetFlip(id, App().GetRandom().Range(0, 2) == 1);
}

// Spots of turtles in the air are their landing places, so two hops cannot aim at the same ground.
// The turtle's own spot is left out, since a shift of 1 to 1.9 would otherwise be refused by the
// place it is leaving. With a spacing of 1.9, a neighbour offset by (1.5, 1) is about 1.8 away and
// blocks the spot; one exactly 1.9 away does not.
bool TurtleTupperMinigame::IsFreeSpot(int id, engine::Vec2 spot) const {
    if (!safeArea.Contains(spot)) return false;
    for (size_t other = 0; other < spots.size(); ++other)
        if (static_cast<int>(other) != id && (spots[other] - spot).Length() < turtleSpacing) return false;
    return true;
}

// Draws a side first and then a distance, so a drawn shift is at least MIN_SHIFT long either way.
// Only x is tested, because the turtle comes back down to the height it left. From x = 7 a shift
// of 1.5 gives 8.5, outside the default safeArea that ends at 7.5, and is drawn again; -1.5 gives
// 5.5 and passes if no neighbour is near.
float TurtleTupperMinigame::LandingShift(int id) {
    engine::Random& random = App().GetRandom();
    const engine::Vec2 from = spots[static_cast<size_t>(id)];
    for (int i = 0; i < LANDING_TRIES; ++i) {
        const int side = random.Range(0, 2);
        const float shift = side == 1 ? random.Range(MIN_SHIFT, MAX_SHIFT) : random.Range(-MAX_SHIFT, -MIN_SHIFT);
        if (IsFreeSpot(id, {from.x + shift, from.y})) return shift;
    }
    return 0;  // nowhere free to either side: it hops where it stands
}

void TurtleTupperMinigame::OnTutrleClick(int id) {
    if (id < 0 || static_cast<size_t>(id) >= turtlesState.size() || IsUninitialized()) return;
    if (IsFirstClick()) return;  // this press only hides the help card
    if (turtlesState[static_cast<size_t>(id)]) return;
    // Set before anything moves, so a second press during the hop returns at the check above.
    turtlesState[static_cast<size_t>(id)] = true;

    Hop& hop = hops[static_cast<size_t>(id)];
    hop.moveY = App().GetRandom().Range(MIN_HOP, MAX_HOP);
    hop.moveX = LandingShift(id);
    // Reserved at the tap rather than on landing, so a turtle tapped during this hop already
    // avoids the place. LandingShift has to run first, as it measures from the old spot.
    spots[static_cast<size_t>(id)].x += hop.moveX;

    // The turtle and its shadow move as whole objects; the shadow's picture sits under the feet.
    if (SpriteRendererAnimator2* turtle = turtles[static_cast<size_t>(id)].Get()) {
        if (engine::SpriteView* view = turtle->sr.Get()) view->sortingOrder = id + 1;  // over the resting ones
        engine::SceneObject& body = turtle->Owner();
        const engine::Vec3 from = body.GetTransform().Position();
        // The rise and the later fall are two tweens of 0.3 s, while the slide below runs once for
        // 0.6 s, so both motions end together.
        TweenEx::MoveLocalY(body, from.y + hop.moveY, HOP_SECONDS)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete(Guarded(&TurtleTupperMinigame::TopOfHop, id));
        TweenEx::MoveLocalX(body, from.x + hop.moveX, SLIDE_SECONDS);
        // A woken turtle takes no more taps, so one that lands over a sleeping one never hides it
        // from the next tap.
        if (auto* touch = body.GetComponent<engine::Collider>()) touch->SetEnabled(false);
    }
    if (SpriteRendererAnimator2* shadow = turtleShadows[static_cast<size_t>(id)].Get()) {
        engine::SceneObject& below = shadow->Owner();
        TweenEx::MoveLocalX(below, below.GetTransform().Position().x + hop.moveX, SLIDE_SECONDS);
    }
    ShowCounter(static_cast<size_t>(id), true);
    AudioManager::Instance().PlaySound(hopClip);

    // Landing is not awaited here: the hop takes 0.6 s and ShowWinAnimation keeps the field up for
    // 1 s.
    if (std::all_of(turtlesState.begin(), turtlesState.end(), [](bool tapped) { return tapped; })) {
        isPlaying = false;
        ShowWinAnimation();
    }
}

// Turns both pictures to the woken sequence, faces them along the slide and starts the fall. The
// fall takes off the same moveY that the rise added: from y = -1 with a hop of 2 the turtle peaks
// at 1 and returns to -1. A shift of 0 leaves the pictures unflipped.
void TurtleTupperMinigame::TopOfHop(int id) {
    const Hop& hop = hops[static_cast<size_t>(id)];
    for (const auto* animator : {&turtleShadows[static_cast<size_t>(id)], &turtles[static_cast<size_t>(id)]})
        if (SpriteRendererAnimator2* a = animator->Get()) a->SetSequenceForce(1);
    SetFlip(id, hop.moveX < 0);
    AudioManager::Instance().PlaySound(wakeClip);
    if (SpriteRendererAnimator2* animator = turtles[static_cast<size_t>(id)].Get()) {
        engine::SceneObject& turtle = animator->Owner();
        TweenEx::MoveLocalY(turtle, turtle.GetTransform().Position().y - hop.moveY, HOP_SECONDS)
            .SetEase(engine::Ease::InCubic)
            .OnComplete(Guarded(&TurtleTupperMinigame::Landed, id));
    }
}

// Back to the order of the resting turtles, after id + 1 had lifted it above them.
void TurtleTupperMinigame::Landed(int id) {
    if (engine::SpriteView* view = ViewOf(turtles[static_cast<size_t>(id)])) view->sortingOrder = 0;
}

// The tween holds a Ref instead of `this`, so a completion that comes after the minigame is
// destroyed or uninitialized does nothing.
engine::SmallFunction<void()> TurtleTupperMinigame::Guarded(void (TurtleTupperMinigame::*step)(int), int id) {
    return [self = engine::Ref<TurtleTupperMinigame>(this), step, id] {
        if (TurtleTupperMinigame* m = self.Get(); m && !m->IsUninitialized()) (m->*step)(id);
    };
}

void TurtleTupperMinigame::SetFlip(int id, bool flip) {
    for (const auto* animator : {&turtles[static_cast<size_t>(id)], &turtleShadows[static_cast<size_t>(id)]})
        if (engine::SpriteView* view = ViewOf(*animator)) view->flipX = flip;
}

// Ids without an icon are ignored, so a short or empty icon list is fine. An icon whose id has no
// turtle is hidden.
void TurtleTupperMinigame::ShowCounter(size_t id, bool awake) {
    if (id >= counterIcons.size()) return;
    engine::SpriteView* icon = counterIcons[id].Get();
    if (!icon) return;
    icon->Owner().SetActive(id < turtlesState.size());
    icon->sprite = awake ? counterAwake : counterAsleep;
}

// The report comes after 1 + 2 = 3 s, and the field is hidden at 1 s. When EndWithOutcome refuses,
// the field is left as it is.
void TurtleTupperMinigame::ShowWinAnimation() {
    // The last turtle's hop plays out in the field before the win picture takes over.
    if (!EndWithOutcome(Outcome::Win, WIN_FIELD_SECONDS + WIN_PICTURE_SECONDS, WIN_FIELD_SECONDS)) return;
    Later(WIN_FIELD_SECONDS, [this] { HideField(); });
}

void TurtleTupperMinigame::ShowLoseAnimation() {
    if (!EndWithOutcome(Outcome::Lose, LOSE_END_DELAY)) return;
    HideField();
}

// Hiding the parent takes the spawned turtles and shadows with it, as Spawn puts them under
// `minigame`.
void TurtleTupperMinigame::HideField() {
    if (engine::SceneObject* field = minigame.Get()) field->SetActive(false);
}

}  // namespace game
