/*
 * Plays clips as named states on an object and the objects below it. States must be added before
 * the transitions that name them; both are then referred to by index. Enter starts a state, binds
 * its tracks to live objects, writes the pose at 0 and fires the events there; Advance moves the
 * playhead, fires the events it passes, writes the pose and then looks for a transition. Event
 * callbacks and SetActive can re-enter or destroy the animator in the middle of this, so each
 * entry gets a serial and the helpers return false when their run is over.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/anim/animator_system.h"
#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"

namespace engine {

namespace {
// A frame far longer than a tiny loop would fire its events thousands of times; past this many
// wraps in one step the rest of the time is skipped without events.
constexpr int MAX_WRAPS_PER_STEP = 1000;

// Separates a track whose null component is normal from one whose component has been destroyed;
// Enter uses this to decide what to look up again.
bool NeedsComponent(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Rotation:
        case AnimatedProperty::Scale:
        case AnimatedProperty::Active: return false;
        default: return true;
    }
}
}  // namespace

// ---- building ----

void Animator::AddState(std::string name, AnimationClip clip, float speed) {
    AddState(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)), speed);
}

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    assert(clip && "an animator state needs a clip");
    assert(speed >= 0 && "an animator state cannot play backwards");
    assert(FindState(name) < 0 && "two animator states with the same name");
    states.push_back({std::move(name), std::move(clip), speed});
    // The first state added becomes the default until SetDefaultState picks another.
    if (defaultState < 0) defaultState = 0;
}

// An unknown name is logged and leaves the earlier default in place.
void Animator::SetDefaultState(const std::string& name) {
    const int index = FindState(name);
    if (index < 0) {
        App().GetLog().Error(Label() + ": no state '" + name + "' to make the default");
        return;
    }
    defaultState = index;
}

void Animator::AddTransition(const std::string& from, const std::string& to, TransitionCondition condition) {
    const int source = FindState(from);
    if (source < 0) {
        App().GetLog().Error(Label() + ": no state '" + from + "' to leave for '" + to + "'");
        return;
    }
    AddTransitionAt(source, to, condition);
}

void Animator::AddAnyStateTransition(const std::string& to, TransitionCondition condition) {
    AddTransitionAt(-1, to, condition);
}

// `from` is -1 for a transition out of any state. An unknown target is logged and the transition
// dropped, so the stored indices are valid ones. A parameter of -1 means that only afterFinish
// decides.
void Animator::AddTransitionAt(int from, const std::string& to, const TransitionCondition& condition) {
    assert((!condition.parameter.empty() || condition.afterFinish) &&
           "a transition needs a parameter or afterFinish, or it would fire every step");
    const int target = FindState(to);
    if (target < 0) {
        App().GetLog().Error(Label() + ": no state '" + to + "' to go to");
        return;
    }
    const int parameter = condition.parameter.empty() ? -1 : ParameterIndex(condition.parameter);
    transitions.push_back({from, target, parameter, condition.value, condition.afterFinish});
}

int Animator::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Creates a missing parameter as false, so a transition may name one before SetBool does.
// Parameters are only appended, which keeps the indices stored in transitions valid.
int Animator::ParameterIndex(const std::string& name) {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    parameters.push_back({name, false});
    return static_cast<int>(parameters.size() - 1);
}

// ---- control ----

void Animator::Play(const std::string& stateName) {
    const int index = FindState(stateName);
    if (index < 0) {
        App().GetLog().Error(Label() + ": no state '" + stateName + "' to play");
        return;
    }
    Enter(index);
}

void Animator::SetBool(const std::string& name, bool value) { parameters[ParameterIndex(name)].value = value; }

// An unknown name reads as false, the value it would be created with, and is not added.
bool Animator::GetBool(const std::string& name) const {
    for (const Parameter& p : parameters)
        if (p.name == name) return p.value;
    return false;
}

// Returns a reference, so the case with no state needs a static string that outlives the call.
const std::string& Animator::CurrentStateName() const {
    static const std::string NONE;
    return current < 0 ? NONE : states[current].name;
}

bool Animator::IsPlaying() const { return current >= 0 && (states[current].clip->IsLooping() || !finished); }

// Whole loops plus the fraction of the current one: two loops and 0.25 s into a 0.5 s clip give
// 2.5. A one-shot stops at 1, and a clip of length 0 reports 1 instead of dividing by 0.
float Animator::NormalizedTime() const {
    if (current < 0) return 0;
    const AnimationClip& clip = *states[current].clip;
    if (clip.Length() <= 0) return 1;
    if (!clip.IsLooping()) return std::min(time / clip.Length(), 1.0f);
    return static_cast<float>(loops) + time / clip.Length();
}

// A Play call made before Start has already entered a state, and the default must not replace it.
void Animator::Start() {
    if (current < 0 && defaultState >= 0) Enter(defaultState);
}

void Animator::OnEnable() { App().Animators().Add(this); }
void Animator::OnDisable() { App().Animators().Remove(this); }

std::string Animator::Label() const { return "Animator on '" + Owner().Name() + "'"; }

// ---- playing ----

void Animator::Enter(int index) {
    State& state = states[index];
    current = index;
    time = 0;
    loops = 0;
    // A one-shot of length 0 is done on entry. Its pose is still written below, and an afterFinish
    // transition can leave it at a later step.
    finished = !state.clip->IsLooping() && state.clip->Length() <= 0;
    enteredFrame = App().GetTime().FrameCount();
    // Entering the same state again also changes the serial, which comparing `current` would miss.
    const uint32_t serial = ++entrySerial;
    if (!state.binding) {
        state.binding = &Bind(*state.clip, state.name);
    } else {
        // Targets destroyed since the last run may have been rebuilt under the same path; look
        // again, quietly, and keep looking at later runs if they have not.
        const auto& tracks = state.clip->Tracks();
        for (size_t i = 0; i < tracks.size(); ++i) {
            BoundTrack& bound = state.binding->tracks[i];
            // Tracks that Bind could not resolve are skipped for good, as they were logged then.
            // Those still bound need no lookup either.
            if (!bound.found || (bound.object && (bound.component || !NeedsComponent(tracks[i].property)))) continue;
            Resolve(tracks[i], bound);
            // Resolve clears `found` when it fails; setting it again is what makes the next entry
            // retry this track.
            bound.found = true;
        }
    }
    // Held for the run: an event may add states (moving `state`) or, at worst, destroy us.
    const std::shared_ptr<const AnimationClip> clip = state.clip;
    ClipBinding& binding = *state.binding;
    // The pose comes first, so events at 0 see the objects already in place. The lower bound of -1
    // lets events at 0 count as passed, and they fire here even while the animator is inactive.
    if (!Evaluate(*clip, binding, 0, serial)) return;
    FireEvents(*clip, -1, 0, false, serial);
}

void Animator::Advance(float seconds) {
    if (current < 0 || !IsActiveAndEnabled()) return;
    if (enteredFrame == App().GetTime().FrameCount()) return;  // entered this frame: at 0 until the next
    // Holds the clip through callbacks that may destroy the animator. The binding is a separate
    // heap object, so its reference survives growth of `states` and `bindings`.
    const std::shared_ptr<const AnimationClip> clip = states[current].clip;
    ClipBinding& binding = *states[current].binding;
    const uint32_t serial = entrySerial;
    const float length = clip->Length();
    float remaining = seconds * states[current].speed;
    // Read before the step, so the step that reaches the end still writes the last pose. Later
    // steps write nothing, which leaves the objects free for other code to change.
    const bool wasFinished = finished;
    bool loopEnded = false;

    if (clip->IsLooping()) {
        for (int wraps = 0;; ++wraps) {
            const float end = time + remaining;
            if (end < length) {
                if (!FireEvents(*clip, time, end, true, serial)) return;
                time = end;
                break;
            }
            if (wraps == MAX_WRAPS_PER_STEP) {
                time = std::fmod(end, length);
                break;
            }
            // A wrap fires the events up to the end and then those at 0. With length 1, time 0.9
            // and 0.3 s to go, this covers 0.9 to 1, then 0, and the next pass covers 0 to 0.2.
            if (!FireEvents(*clip, time, length, true, serial)) return;
            remaining = end - length;
            time = 0;
            ++loops;
            loopEnded = true;
            if (!FireEvents(*clip, -1, 0, true, serial)) return;
        }
    } else if (!finished) {
        // Clamped to the end: at 2.4 of 2.5 s a step of 0.3 stops at 2.5, fires an event placed
        // there and marks the state finished.
        const float end = std::min(time + remaining, length);
        if (!FireEvents(*clip, time, end, true, serial)) return;
        time = end;
        finished = time >= length;
    }

    if (!wasFinished && !Evaluate(*clip, binding, time, serial)) return;
    CheckTransitions(loopEnded);
}

// Fires the events with lo < time <= hi, so a step that starts where the last one stopped does not
// repeat an event. Returns false when a callback destroyed the animator, entered a state or, with
// needRunning, switched it off; the caller must then stop at once.
bool Animator::FireEvents(const AnimationClip& clip, float lo, float hi, bool needRunning, uint32_t serial) {
    const auto& events = clip.Events();
    auto it = std::upper_bound(events.begin(), events.end(), lo,
                               [](float t, const AnimationClip::TimedEvent& e) { return t < e.time; });
    const Ref<Animator> self(this);
    for (; it != events.end() && it->time <= hi; ++it) {
        // Set before the call, so a callback that asks for the time sees its own moment. If the
        // callback disables the animator, the playhead stays here and playing resumes from this
        // point.
        time = it->time;
        it->callback();
        // This test must come before the next one, which reads members.
        if (!self) return false;  // gone with its object: touch nothing of it
        if (entrySerial != serial || (needRunning && !IsActiveAndEnabled())) return false;
    }
    return true;
}

// Takes the first match in the order added, and at most one per step. A finished one-shot stays
// done, so a parameter set later can still release it; a looping clip counts as done only in a
// step that wrapped.
void Animator::CheckTransitions(bool loopEnded) {
    const bool clipDone = states[current].clip->IsLooping() ? loopEnded : finished;
    for (const Transition& t : transitions) {
        // A transition from any state is skipped when its target is already playing, or it would
        // restart that state at each step while its condition held.
        if (t.from >= 0 ? t.from != current : t.to == current) continue;
        if (t.parameter >= 0 && parameters[t.parameter].value != t.value) continue;
        if (t.afterFinish && !clipDone) continue;
        const int target = t.to;
        Enter(target);  // may run events that add transitions: leave the loop at once
        return;
    }
}

// ---- targets and poses ----

Animator::ClipBinding& Animator::Bind(const AnimationClip& clip, const std::string& stateName) {
    for (auto& b : bindings)
        if (b->clip == &clip) return *b;
    auto binding = std::make_unique<ClipBinding>();
    binding->clip = &clip;
    binding->tracks.resize(clip.Tracks().size());
    std::string skipped;
    for (size_t i = 0; i < clip.Tracks().size(); ++i) {
        const AnimationClip::Track& track = clip.Tracks()[i];
        if (const char* reason = Resolve(track, binding->tracks[i])) {
            if (!skipped.empty()) skipped += ", ";
            skipped += "'" + track.path + "' (" + reason + ")";
        }
    }
    if (!skipped.empty()) App().GetLog().Warning(Label() + ": state '" + stateName + "' skips tracks for " + skipped);
    bindings.push_back(std::move(binding));
    return *bindings.back();
}

// Returns null on success, or the reason for the log. The binding is reset first, so a failed
// lookup leaves no old target behind.
const char* Animator::Resolve(const AnimationClip::Track& track, BoundTrack& bound) {
    SceneObject* object = track.path.empty() ? &Owner() : Owner().FindPath(track.path);
    bound.object = object;
    bound.component = nullptr;
    bound.found = false;
    if (!object) return "no object";
    Component* component = nullptr;
    const char* reason = nullptr;
    switch (track.property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Rotation:
        case AnimatedProperty::Scale:
        case AnimatedProperty::Active: break;
        case AnimatedProperty::GroupAlpha:
            component = object->GetComponent<UiGroup>();
            reason = "no UiGroup";
            break;
        case AnimatedProperty::SpriteAlpha:
        case AnimatedProperty::SpriteViewSprite:
            component = object->GetComponent<SpriteView>();
            reason = "no SpriteView";
            break;
        case AnimatedProperty::GraphicAlpha:
            component = object->GetComponent<Graphic>();
            reason = "no Image or Text";
            break;
        case AnimatedProperty::ImageSprite:
            component = object->GetComponent<Image>();
            reason = "no Image";
            break;
    }
    if (reason && !component) {
        bound.object = nullptr;
        return reason;
    }
    bound.component = component;
    bound.found = true;
    return nullptr;
}

// Writes each track's value at `t` in the order added, so of two tracks on the same property the
// later one wins. Targets destroyed since binding are passed over. False means that the run ended
// during a SetActive call.
bool Animator::Evaluate(const AnimationClip& clip, ClipBinding& binding, float t, uint32_t serial) {
    const auto& tracks = clip.Tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        const AnimationClip::Track& track = tracks[i];
        const BoundTrack& bound = binding.tracks[i];
        SceneObject* object = bound.object.Get();
        if (!object) continue;
        Transform& transform = object->GetTransform();
        Component* component = bound.component.Get();
        switch (track.property) {
            case AnimatedProperty::Position: {
                const Vec2 p = SampleKeys(clip.Vec2Keys(track), t);
                // Only x and y are animated; the object keeps its own z.
                transform.SetLocalPosition({p.x, p.y, transform.LocalPosition().z});
                break;
            }
            case AnimatedProperty::Rotation: transform.SetLocalRotation(SampleKeys(clip.FloatKeys(track), t)); break;
            case AnimatedProperty::Scale: {
                const Vec2 s = SampleKeys(clip.Vec2Keys(track), t);
                transform.SetLocalScale({s.x, s.y, transform.LocalScale().z});
                break;
            }
            case AnimatedProperty::GroupAlpha:
                if (component) static_cast<UiGroup*>(component)->alpha = SampleKeys(clip.FloatKeys(track), t);
                break;
            case AnimatedProperty::SpriteAlpha:
                if (component) static_cast<SpriteView*>(component)->color.a = SampleKeys(clip.FloatKeys(track), t);
                break;
            case AnimatedProperty::GraphicAlpha:
                if (component) static_cast<Graphic*>(component)->color.a = SampleKeys(clip.FloatKeys(track), t);
                break;
            case AnimatedProperty::SpriteViewSprite:
                if (component) static_cast<SpriteView*>(component)->sprite = SampleSteps(clip.SpriteKeys(track), t);
                break;
            case AnimatedProperty::ImageSprite:
                if (component) static_cast<Image*>(component)->sprite = SampleSteps(clip.SpriteKeys(track), t);
                break;
            case AnimatedProperty::Active: {
                // Switching an object can run enable and disable handlers, which may destroy this
                // animator or enter another state. Going on would then write the old clip's pose
                // over the new one.
                const Ref<Animator> self(this);
                object->SetActive(SampleSteps(clip.BoolKeys(track), t));
                if (!self || entrySerial != serial) return false;
                break;
            }
        }
    }
    return true;
}

}  // namespace engine
