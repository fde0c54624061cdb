#pragma once
// Keyboard, pad and one-switch reach for every screen, with no code of the screen's own: the focus
// goes to whatever the pointer could press. The focus order is every interactable, focusable
// control (Selectable) and every Focusable object that a tap at its centre would reach (so nothing
// under a popup, behind a shade or switched off), in reading order: rows from the top, each from
// the left. Tab steps through it; the arrows go to the nearest control that way (the previous or
// next in order when there is none); Enter or Space presses the focused control as a tap on it
// would; a focused slider takes Left and Right as its own. Escape is left to the screens.
//
// The ring (FocusRing, a child object of that name) shows once a key or a pad button is used and
// goes as soon as the pointer presses. A control that loses its reach (a popup opens over it)
// hands the focus, once the screen has settled, to the nearest one left, and gets it back when it
// is reachable again. With scanning on (one-switch play) the focus steps on by
// itself every `scanSeconds` and Enter or Space presses what it has reached.
//
// One per application, on a persistent object; it runs in the update step.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {

class FocusRing;

class FocusNavigator : public Component {
public:
    /// The tag of the navigator's object, by which the game finds it.
    static constexpr const char* TAG = "FocusNavigator";
    /// The scanning step's range in seconds, and the usual step.
    static constexpr float MIN_SCAN_SECONDS = 1;
    static constexpr float MAX_SCAN_SECONDS = 4;
    static constexpr float DEFAULT_SCAN_SECONDS = 1.5f;

    /// Switches scanning on (with a step of `seconds`, kept in range) or off.
    void SetScanning(bool on, float seconds = DEFAULT_SCAN_SECONDS);
    bool Scanning() const { return scanning; }
    float ScanSeconds() const { return scanSeconds; }

    /// The focused object, or nullptr. Do not keep the pointer past the frame.
    SceneObject* Focused() const;
    /// Whether the ring shows.
    bool RingShown() const;
    /// The focus order as the screen stands now. Do not keep the pointers past the frame.
    std::vector<SceneObject*> FocusOrder() const;

    /// Moves the focus `by` places along the order (wrapping), from the focused object; with
    /// nothing focused, focuses the control nearest the middle of the screen.
    void Step(int by);
    /// Moves the focus to the nearest reachable object in `direction` (screen axes, y down).
    void Move(Vec2 direction);
    /// Presses the focused object as a tap on it would.
    void PressFocused();

protected:
    void Awake() override;
    void Update() override;

private:
    bool TakeFocusKeys();
    bool IsReachable(const SceneObject& object) const;
    void FocusOn(SceneObject* object);
    /// A control a popup covered gets the focus back once it is reachable again.
    void RememberCovered(SceneObject& object);
    SceneObject* ReturnToCovered();
    void HideRing();
    /// The screen rectangle the ring surrounds for `object`.
    Rect RingRectOf(const SceneObject& object) const;
    SceneObject* NearestTo(Vec2 screenPoint, const std::vector<SceneObject*>& order) const;
    void FollowFocus();

    Ref<SceneObject> focused;
    Ref<FocusRing> ring;
    static constexpr size_t MAX_COVERED = 8;
    std::vector<Ref<SceneObject>> covered;  // most recently covered last
    double lostAt = 0;
    Rect lastRect;
    bool keysUsed = false;
    bool hadFocus = false;  // the focus was somewhere since the pointer last pressed
    double nextLookAround = 0;
    bool scanning = false;
    float scanSeconds = DEFAULT_SCAN_SECONDS;
    double nextScanStep = 0;
};

}  // namespace engine
