#pragma once
// Animator: a small state machine of named states, each playing an AnimationClip at a speed, with
// bool parameters and transitions between states.
//
//     auto& animator = menu.AddComponent<Animator>();
//     animator.AddState("Intro", std::move(intro));          // the first state is the default
//     animator.AddState("Idle", AnimationClip::Looping(2).Rotation("Logo", {{0, -3}, {1, 3}, {2, -3}}));
//     animator.AddState("Outro", std::move(outro), 1.5f);
//     animator.AddTransition("Intro", "Idle", {.afterFinish = true});
//     animator.AddAnyStateTransition("Outro", {.parameter = "leaving"});
//     ...
//     animator.SetBool("leaving", true);                    // Outro starts at the next animation step
//
// Timing. Animators advance once per frame at the animation step (after tweens, before
// end-of-frame destruction) by the frame time times the state's speed. A state entered during a
// frame (Play, the default state starting, a transition) sits at time 0 for that frame and moves on
// from the next one, so an event at time T fires T seconds after the frame it was entered in.
// Within one step: the playhead moves (events fire as it passes them), the pose is written, then
// transitions are checked in the order they were added and the first that holds starts its target
// at time 0 (the time left over in the frame is dropped). One transition per step at most.
// A one-shot writes its last pose in the step it reaches its end and then leaves its objects
// alone, so other code may move them afterwards; a looping or running state writes every step.
//
// Targets. Track paths are looked up when a clip is first played by this animator; a path that
// names no object, or an object without the component the track writes, logs one warning for the
// clip and that track is skipped. A target destroyed later is skipped silently (and looked up again
// the next time a state with that clip starts).
//
// A disabled animator, or one on an inactive object, does not advance: its pose and playhead stay
// where they were and it carries on from there when switched on again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/core/component.h"

namespace engine {

/// When a transition may fire: a bool parameter's value, waiting for the clip's end, or both.
struct TransitionCondition {
    std::string parameter{};   ///< bool parameter to test; empty: no parameter condition
    bool value = true;         ///< the value the parameter must have
    bool afterFinish = false;  ///< only once the source clip has finished (a loop: at a loop's end)
};

class Animator : public Component {
public:
    /// It only decorates (a breath, a wobble): in light graphics (Application::LightGraphics) it
    /// does not advance, as if switched off.
    bool decoration = false;

    /// Adds a state playing `clip` at `speed` (>= 0). The first state added is the default one,
    /// entered when the animator starts unless something was played before.
    void AddState(std::string name, AnimationClip clip, float speed = 1);
    /// The same with a clip shared between states or animators.
    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    /// Picks the state entered when the animator starts; an unknown name logs an error.
    void SetDefaultState(const std::string& name);
    /// A transition from the state `from` to `to`. Both states must exist (an unknown name logs an
    /// error and adds nothing); the condition needs a parameter or afterFinish.
    void AddTransition(const std::string& from, const std::string& to, TransitionCondition condition);
    /// A transition from whichever state plays to `to`; it never restarts `to` while `to` plays.
    void AddAnyStateTransition(const std::string& to, TransitionCondition condition);

    /// Starts `stateName` from time 0 at once (restarting it if it is the state playing): writes its
    /// pose at 0 and fires its events at 0 before returning. An unknown name logs one error and
    /// changes nothing.
    void Play(const std::string& stateName);

    /// Sets a bool parameter (created on first use); transitions see it at the next step.
    void SetBool(const std::string& name, bool value);
    /// A bool parameter's value; false for one never set.
    bool GetBool(const std::string& name) const;

    /// The name of the state playing, or "" before any state started.
    const std::string& CurrentStateName() const;
    /// True while a state plays and has not reached its end (a looping state never does).
    bool IsPlaying() const;
    /// Seconds into the current loop of the state playing.
    float StateTime() const { return time; }
    /// Loops completed plus the fraction of the current one (a one-shot stops at 1); 0 without a
    /// state, 1 for a finished clip of length 0.
    float NormalizedTime() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;

    struct ClipBinding;
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        ClipBinding* binding = nullptr;  // made when the state is first entered
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        int parameter;  // -1: none
        bool value;
        bool afterFinish;
    };
    struct Parameter {
        std::string name;
        bool value = false;
    };
    struct BoundTrack {
        Ref<SceneObject> object;
        Ref<Component> component;
        bool found = false;  // false: skipped for good (warned once)
    };
    struct ClipBinding {
        const AnimationClip* clip = nullptr;
        std::vector<BoundTrack> tracks;
    };

    /// Moves the playing state on by `seconds` of frame time (the animation step).
    void Advance(float seconds);

    int FindState(const std::string& name) const;
    int ParameterIndex(const std::string& name);
    void AddTransitionAt(int from, const std::string& to, const TransitionCondition& condition);
    void Enter(int state);
    ClipBinding& Bind(const AnimationClip& clip, const std::string& stateName);
    /// Looks the track's target up; the reason it cannot be animated, or nullptr.
    const char* Resolve(const AnimationClip::Track& track, BoundTrack& bound);
    /// Fires the events with lo < time <= hi (lo < 0 takes events at 0 too). False when an event
    /// restarted or destroyed the animator, or (with needRunning) switched it off; the playhead
    /// then stays at that event.
    bool FireEvents(const AnimationClip& clip, float lo, float hi, bool needRunning, uint32_t serial);
    /// Writes the pose at `t`; false when writing restarted or destroyed the animator (through
    /// the OnEnable of an object an Active track switched on).
    bool Evaluate(const AnimationClip& clip, ClipBinding& binding, float t, uint32_t serial);
    void CheckTransitions(bool loopEnded);
    std::string Label() const;

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<Parameter> parameters;
    std::vector<std::unique_ptr<ClipBinding>> bindings;  // stable addresses while events run
    int defaultState = -1;
    int current = -1;
    float time = 0;
    int loops = 0;
    bool finished = false;
    uint64_t enteredFrame = 0;
    uint32_t entrySerial = 0;  // bumped on every state entry, so a run can tell it was restarted
};

}  // namespace engine
