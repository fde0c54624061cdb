/*
 * Each Update turns the frame's keys or the scan clock into a focus change, then FollowFocus
 * checks that the focused object can still be reached and places the ring, so both show in the
 * same frame. What is reachable is worked out afresh from screen rectangles and pointer hits, so
 * nothing has to be told when a screen changes. Between frames only the focus, a short list of
 * covered objects, and a few times and flags are kept. Setting the focus goes through FocusOn,
 * which also notes where the object stood, so that a lost focus can land nearby.
 */
#include "platform/ui/focus_navigator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/input/pointer_dispatcher.h"
#include "platform/ui/focus_ring.h"
#include "platform/ui/focusable.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"

namespace engine {

namespace {

constexpr float SLIDER_STEPS = 10;  // Left or Right moves a slider a tenth of its range
// The pause between searches while nothing on the screen can take the focus.
constexpr double LOOK_AROUND_SECONDS = 0.1;
// How long FollowFocus waits after an object loses its reach before it looks for another.
constexpr double SETTLE_SECONDS = 0.5;

// One qualifying component is enough: a Selectable that is disabled or not interactable is passed
// over, and a later component can still let the object in.
bool TakesFocus(const SceneObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& c = object.ComponentAt(i);
        if (!c.IsActiveAndEnabled()) continue;
        if (const auto* s = dynamic_cast<const Selectable*>(&c); s && s->focusable && s->IsInteractable()) return true;
        if (dynamic_cast<const Focusable*>(&c)) return true;
    }
    return false;
}

/// What the play takes for itself now: the union over every active KeysTaken, and the objects
/// whose KeyShortcut went down this frame.
struct Taken {
    bool arrows = false, press = false;
    // Indexed by Key. TakeFocusKeys looks up the pressed arrow here, so that an arrow which
    // pressed a shortcut's object does not also move the focus.
    std::array<bool, static_cast<size_t>(Key::COUNT)> byShortcut{};
    std::vector<Ref<SceneObject>> shortcuts;
};

// Shortcut objects are only collected here and pressed by the caller once the walk is over, so a
// press cannot change the world while it is being walked.
Taken TakenKeys(const World& world, const InputState& input) {
    Taken taken;
    world.ForEachObject([&](SceneObject& o, int) {
        if (!o.ActiveInHierarchy()) return;
        if (const auto* k = o.GetComponent<KeysTaken>(); k && k->IsActiveAndEnabled()) {
            taken.arrows = taken.arrows || k->arrows;
            taken.press = taken.press || k->press;
        }
        if (const auto* s = o.GetComponent<KeyShortcut>(); s && s->IsActiveAndEnabled() && input.KeyPressed(s->key)) {
            taken.byShortcut[static_cast<size_t>(s->key)] = true;
            taken.shortcuts.emplace_back(&o);
        }
    });
    return taken;
}

/// Rows from the top, each from the left: a control whose centre lies within the upper half of
/// the row's first control joins that row.
void SortInReadingOrder(std::vector<SceneObject*>& order, const Application& app) {
    std::vector<std::pair<Rect, SceneObject*>> items;
    items.reserve(order.size());
    for (SceneObject* o : order) items.emplace_back(app.ScreenRectOf(*o), o);
    std::stable_sort(items.begin(), items.end(),
                     [](auto& a, auto& b) { return a.first.Center().y < b.first.Center().y; });
    for (size_t rowStart = 0; rowStart < items.size();) {
        // The limit comes from the row's first control and stays put, so a staircase of controls
        // does not run together into one row. With a centre at y 100 and a height of 40 the limit
        // is 120: a centre at 115 joins, one at 125 starts the next row. The minimum of 1 keeps
        // very flat controls from splitting over a fraction of a pixel.
        const float rowLimit = items[rowStart].first.Center().y + std::max(1.0f, items[rowStart].first.h * 0.5f);
        size_t rowEnd = rowStart + 1;
        while (rowEnd < items.size() && items[rowEnd].first.Center().y <= rowLimit) ++rowEnd;
        std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(rowStart),
                         items.begin() + static_cast<std::ptrdiff_t>(rowEnd),
                         [](auto& a, auto& b) { return a.first.Center().x < b.first.Center().x; });
        rowStart = rowEnd;
    }
    for (size_t i = 0; i < items.size(); ++i) order[i] = items[i].second;
}

}  // namespace

void FocusNavigator::Awake() {
    SceneObject& ringObject = Owner().CreateChild("FocusRing");
    ring = Ref<FocusRing>(ringObject.AddComponent<FocusRing>());
    ringObject.SetActive(false);
}

void FocusNavigator::SetScanning(bool on, float seconds) {
    scanning = on;
    // Clamp would pass NaN through, and a comparison with a NaN time is never true, so the scan
    // would stop stepping; values that are not finite take the default instead. Of the others, 10
    // becomes 4 and 0.2 becomes 1.
    scanSeconds =
        std::clamp(std::isfinite(seconds) ? seconds : DEFAULT_SCAN_SECONDS, MIN_SCAN_SECONDS, MAX_SCAN_SECONDS);
    nextScanStep = App().GetTime().Now() + scanSeconds;
}

SceneObject* FocusNavigator::Focused() const { return focused.Get(); }

bool FocusNavigator::RingShown() const { return (keysUsed || scanning) && focused; }

bool FocusNavigator::IsReachable(const SceneObject& object) const {
    if (!object.ActiveInHierarchy() || !TakesFocus(object)) return false;
    const Rect rect = App().ScreenRectOf(object);
    const Rect screen = App().GetGraphics().GetViewport().ScreenArea();
    if (rect.w <= 0 || rect.h <= 0 || !screen.Contains(rect.Center())) return false;
    // The hit may be a child of the control, such as its label, so the walk goes up through the
    // parents; something unrelated lying on top never leads back to the object.
    for (const SceneObject* hit = App().Pointer().HitAt(rect.Center()); hit; hit = hit->Parent())
        if (hit == &object) return true;
    return false;
}

std::vector<SceneObject*> FocusNavigator::FocusOrder() const {
    std::vector<SceneObject*> order;
    GetWorld().ForEachObject([&](SceneObject& o, int) {
        if (IsReachable(o)) order.push_back(&o);
    });
    SortInReadingOrder(order, App());
    return order;
}

// Null clears the focus but leaves hadFocus and lastRect as they were, so FollowFocus goes on
// searching around the last known place.
void FocusNavigator::FocusOn(SceneObject* object) {
    focused = Ref<SceneObject>(object);
    if (!object) return;
    hadFocus = true;
    lastRect = App().ScreenRectOf(*object);
}

SceneObject* FocusNavigator::NearestTo(Vec2 screenPoint, const std::vector<SceneObject*>& order) const {
    SceneObject* nearest = nullptr;
    float nearestDistance = 0;
    for (SceneObject* o : order) {
        const float d = (App().ScreenRectOf(*o).Center() - screenPoint).Length();
        // The strict comparison lets the earlier object in the order win a tie; an empty order
        // gives null.
        if (!nearest || d < nearestDistance) {
            nearest = o;
            nearestDistance = d;
        }
    }
    return nearest;
}

void FocusNavigator::Step(int by) {
    const std::vector<SceneObject*> order = FocusOrder();
    const auto at = std::find(order.begin(), order.end(), focused.Get());
    // With nothing focused yet the focus starts in the middle, where a screen keeps its main move.
    if (at == order.end()) {
        // Here `by` is not used: the focus is placed, not moved. A covered control that is
        // reachable again comes before the one nearest the middle.
        if (SceneObject* back = ReturnToCovered()) return FocusOn(back);
        return FocusOn(NearestTo(App().GetGraphics().GetViewport().ScreenArea().Center(), order));
    }
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    // The second addition of n keeps a backward step from going negative: from place 0 of 5 by -1,
    // -1 % 5 is -1, and (-1 + 5) % 5 is 4. The focus was found in the order, so n is at least 1.
    const std::ptrdiff_t next = (((at - order.begin()) + by) % n + n) % n;
    FocusOn(order[static_cast<size_t>(next)]);
}

void FocusNavigator::Move(Vec2 direction) {
    const std::vector<SceneObject*> order = FocusOrder();
    SceneObject* from = focused.Get();
    // With no usable starting point, Step(0) only gives the focus a place, and the direction is
    // dropped.
    if (!from || std::find(order.begin(), order.end(), from) == order.end()) return Step(0);
    const Vec2 centre = App().ScreenRectOf(*from).Center();
    SceneObject* best = nullptr;
    float bestScore = 0;
    for (SceneObject* o : order) {
        if (o == from) continue;
        const Vec2 d = App().ScreenRectOf(*o).Center() - centre;
        const float along = d.x * direction.x + d.y * direction.y;
        // Leaves out what lies behind or level with the start, within a pixel; the sideways
        // distance alone must not make a control count as ahead.
        if (along <= 1) continue;
        // Straight ahead beats nearer but off to the side.
        const float score = along + 2 * std::abs(d.x * direction.y - d.y * direction.x);
        if (!best || score < bestScore) {
            best = o;
            bestScore = score;
        }
    }
    if (best) return FocusOn(best);
    // Right and Down sum to a positive number and go to the next in order, Left and Up to the
    // previous.
    Step(direction.x + direction.y > 0 ? 1 : -1);
}

void FocusNavigator::PressFocused() {
    SceneObject* object = focused.Get();
    if (!object || !IsReachable(*object)) return;
    if (object->GetComponent<Slider>()) return;  // a slider moves with Left and Right, a press would jump it
    App().Pointer().Press(*object, App().ScreenRectOf(*object).Center());
}

// Returns true when the frame's keys served the focus or a shortcut; Update then lets the ring
// show and restarts the scan wait.
bool FocusNavigator::TakeFocusKeys() {
    const InputState& in = App().Input();
    // A modal question in front keeps Return and Escape for itself; the focus only ever reaches
    // what is in front, so it still moves there, and Space presses there.
    const auto pressed = [&](Key k) { return in.TakenKeyPressed(k); };
    const bool tab = pressed(Key::Tab);
    const bool press = in.KeyPressed(Key::Return) || pressed(Key::Space);
    const Key arrows[] = {Key::Left, Key::Right, Key::Up, Key::Down};
    // One arrow at most acts in a frame; when several go down together, the first in the array
    // wins.
    const Key* arrow = std::find_if(std::begin(arrows), std::end(arrows), pressed);
    if (!in.AnyKeyPressed() || in.PointerPressed()) return false;
    const Taken taken = TakenKeys(GetWorld(), in);
    // Pressing one object may do away with another, so each is looked up again through its Ref
    // just before its own press.
    for (const Ref<SceneObject>& shortcut : taken.shortcuts)
        if (SceneObject* o = shortcut.Get()) App().Pointer().Press(*o, App().ScreenRectOf(*o).Center());
    const bool anyArrow = arrow != std::end(arrows) && !taken.byShortcut[static_cast<size_t>(*arrow)];
    if (!tab && !press && !anyArrow) return !taken.shortcuts.empty();
    // When the play has taken each focus key that went down, the ring and the scan wait stay as
    // they are.
    if (!tab && (!anyArrow || taken.arrows) && (!press || taken.press)) return false;
    // The first key shows where the focus is before it moves or presses anything.
    if (!RingShown() || !IsReachable(*focused.Get())) {
        if (!focused || !IsReachable(*focused.Get())) Step(0);
        return true;
    }
    if (tab) return Step(1), true;
    if (anyArrow && !taken.arrows) {
        const bool sideways = *arrow == Key::Left || *arrow == Key::Right;
        // Up and Down on a slider fall through to Move, so the focus can leave it. A slider from 0
        // to 5 moves by 0.5 a press, or by 1 with whole numbers.
        if (auto* slider = focused->GetComponent<Slider>(); slider && sideways) {
            const float step = slider->wholeNumbers ? 1 : (slider->maxValue - slider->minValue) / SLIDER_STEPS;
            slider->SetValue(slider->Value() + (*arrow == Key::Left ? -step : step));
        } else {
            const Vec2 direction = *arrow == Key::Left    ? Vec2{-1, 0}
                                   : *arrow == Key::Right ? Vec2{1, 0}
                                   : *arrow == Key::Up    ? Vec2{0, -1}
                                                          : Vec2{0, 1};
            Move(direction);
        }
    }
    // This comes after the move, so an arrow and Space in one frame press the newly focused
    // object; Tab has already returned by then.
    if (press && !taken.press) PressFocused();
    return true;
}

void FocusNavigator::Update() {
    const InputState& in = App().Input();
    // The focused object itself is kept, so the next key can show the ring where it was. Clearing
    // hadFocus stops FollowFocus from seeking a new home for the focus while the pointer is in
    // use.
    if (in.PointerPressed()) keysUsed = hadFocus = false;
    if (TakeFocusKeys()) {
        keysUsed = true;
        nextScanStep = App().GetTime().Now() + scanSeconds;  // a key press starts the wait afresh
    } else if (scanning && App().GetTime().Now() >= nextScanStep) {
        // The time moves on even when the play holds the press key, so scanning resumes on a later
        // beat rather than at once.
        nextScanStep = App().GetTime().Now() + scanSeconds;
        if (!TakenKeys(GetWorld(), App().Input()).press) Step(1);
    }
    FollowFocus();
}

void FocusNavigator::RememberCovered(SceneObject& object) {
    // Taking out the object's old entry along with the dead ones keeps the list free of duplicates
    // and makes this the newest; at the cap of 8 the oldest is dropped.
    std::erase_if(covered, [&](const Ref<SceneObject>& r) { return !r || r.Get() == &object; });
    if (covered.size() == MAX_COVERED) covered.erase(covered.begin());
    covered.emplace_back(&object);
}

Rect FocusNavigator::RingRectOf(const SceneObject& object) const {
    const auto* marker = object.GetComponent<Focusable>();
    if (!marker || marker->ringSize.x <= 0 || marker->ringSize.y <= 0) return App().ScreenRectOf(object);
    const Affine2 toScreen = App().GetGraphics().WorldToScreen();
    const Vec2 centre = object.GetTransform().Position().XY() + marker->ringOffset;
    const Vec2 a = toScreen.Apply(centre - marker->ringSize * 0.5f),
               b = toScreen.Apply(centre + marker->ringSize * 0.5f);
    // The mapping may flip an axis, so either corner can be the smaller one. Two corners are
    // enough only while the mapping does not turn the box.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void FocusNavigator::HideRing() {
    if (FocusRing* r = ring.Get(); r && r->Owner().ActiveSelf()) r->Owner().SetActive(false);
}

SceneObject* FocusNavigator::ReturnToCovered() {
    // Goes from the newest back, so stacked popups give the focus back in reverse order. The entry
    // found is removed; those still out of reach stay for a later try.
    for (size_t i = covered.size(); i-- > 0;)
        if (SceneObject* o = covered[i].Get(); o && IsReachable(*o)) {
            covered.erase(covered.begin() + static_cast<std::ptrdiff_t>(i));
            return o;
        }
    return nullptr;
}

void FocusNavigator::FollowFocus() {
    SceneObject* object = focused.Get();
    // A control that went away (a popup closed over it, a scene changed) hands the focus to the
    // reachable one nearest to where it was; while there is none, it looks again now and then.
    const double now = App().GetTime().Now();
    if ((keysUsed || scanning) && hadFocus && (!object || !IsReachable(*object))) {
        // Runs once per loss: after the reset the object is null, so lostAt keeps the moment the
        // reach was lost.
        if (object) {
            RememberCovered(*object);
            focused.Reset();
            lostAt = now;
        }
        // Popups slide and fade: the screen is given a moment to settle before the focus lands.
        if (now - lostAt < SETTLE_SECONDS || now < nextLookAround) return HideRing();
        // A search hit-tests many objects, so failed ones are spaced out: for a loss at 10.0 s the
        // first comes at about 10.5 and the next at about 10.6.
        nextLookAround = now + LOOK_AROUND_SECONDS;
        object = ReturnToCovered();
        if (!object) object = NearestTo(lastRect.Center(), FocusOrder());
        FocusOn(object);
    }
    FocusRing* r = ring.Get();
    if (!r) return;
    const bool shown = RingShown() && object;
    if (r->Owner().ActiveSelf() != shown) r->Owner().SetActive(shown);
    if (shown) {
        // Refreshed while the ring shows, so that a control which moves before it vanishes is
        // remembered at its latest place.
        lastRect = App().ScreenRectOf(*object);
        r->Surround(RingRectOf(*object));
    }
}

}  // namespace engine
