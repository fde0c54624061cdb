#pragma once
// The loading screen's behaviour. It follows the scene loads announced on the bus (see
// services/scene_loader.h); for a load that asks for a screen it shows "TIP: " and a random tip
// and fills the bar with the load's progress. A load that also asks for a delay is held back until
// a random 0.5 to 1.5 s have passed as well, and the bar then moves no faster than that clock, so
// the screen never just flickers.
//
// Idle (hidden, no load recorded) -> Showing on a start event that asks for a screen and names a
// scene and an operation; -> Idle on any end event. A second start while Showing is logged and
// ignored. The end event comes after the new scene is active, so the screen's object has to
// persist across loads (MoveToDontDestroyOnload).
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/locale/text_marker.h"

namespace engine {
class Image;
class SceneLoadOperation;
class Text;
class UiGroup;
}  // namespace engine

namespace game {

class EventData;

class LoadingBar : public engine::Component {
public:
    /// How a tip is shown, the tip in place of %1$s: in English TIP_PREFIX and the tip.
    // TRANSLATORS: the loading screen's tip; %1$s is the tip itself (translated on its own).
    static constexpr const char* TIP_TEXT = N_("TIP: %1$s");
    static constexpr const char* TIP_PREFIX = "TIP: ";
    /// Bounds of the random minimum display time of a delayed load, seconds.
    static constexpr float MIN_DELAY = 0.5f, MAX_DELAY = 1.5f;
    /// A load's progress once it has loaded and only waits for activation.
    static constexpr float LOADED_PROGRESS = 0.9f;

    /// One of them is shown per load; an empty list is logged and shows no tip.
    std::vector<std::string> tips;
    engine::Ref<engine::Text> tipText;
    /// The whole screen.
    engine::Ref<engine::UiGroup> canvasGroup;
    /// Its fill amount (0 to 1) is the bar.
    engine::Ref<engine::Image> loadingBar;

    /// Build index of the load on show; -1 after a load has ended; 0 before the first one.
    int SceneId() const { return sceneId; }
    /// The load on show; nullptr when idle.
    const engine::SceneLoadOperation* Loader() const { return loader; }
    /// The minimum display time drawn for the latest delayed load; 0 before the first one.
    float DelayMax() const { return delayMax; }

protected:
    /// Hides the screen and follows the bus.
    void Awake() override;
    /// A screen that goes away never keeps a load waiting.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSceneLoadStart(const EventData* data);
    void OnSceneLoadEnd(const EventData* data);
    void Show();
    void Hide();
    void ShowTip();
    void SetFill(float amount);
    void HoldActivation(engine::SceneLoadOperation& operation);
    void ReleaseActivation();
    /// Fills the bar with the progress until the load is done.
    engine::Routine LoadingBarUpdate(engine::SceneLoadOperation& operation);
    /// Holds activation until the load has loaded and the drawn minimum has passed.
    engine::Routine LoadingBarUpdateWithDelay(engine::SceneLoadOperation& operation);

    int sceneId = 0;
    engine::SceneLoadOperation* loader = nullptr;
    engine::RoutineHandle loadingBarRoutine;
    engine::SceneLoadOperation* heldOperation = nullptr;  // its activation gate closed by this screen
    float delayMax = 0;
    float delayCurr = 0;
};

}  // namespace game
