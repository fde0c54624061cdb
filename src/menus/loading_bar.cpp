/*
 * Turns the scene loader's start and end events into a visible screen and a per-frame routine that
 * fills the bar. The loader pointer doubles as the busy flag: a start event sets it and the end
 * event clears it. A delayed load also has its activation gate closed, and heldOperation remembers
 * which operation to reopen, whether the routine finishes, the end event arrives or the component
 * is disabled. The operation has to stay alive until then, as only its address is kept.
 */
#include "menus/loading_bar.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/core/time.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "presentation/random_ex.h"
#include "services/event_data.h"
#include "services/event_manager.h"
#include "services/scene_loader.h"

namespace game {

namespace {
constexpr const char* MISSING_ARGUMENTS = "LoadingBar data does not contains all necessary arguments";
}  // namespace

void LoadingBar::Awake() {
    Hide();
    EventManager::Subscribe(BusEvent::OnSceneLoadStart, MethodContainer::Of<&LoadingBar::OnSceneLoadStart>(*this));
    EventManager::Subscribe(BusEvent::OnSceneLoadEnd, MethodContainer::Of<&LoadingBar::OnSceneLoadEnd>(*this));
}

void LoadingBar::OnDisable() {
    // The engine stops the routine with the component; the gate it closed must not stay closed.
    ReleaseActivation();
}

void LoadingBar::OnDestroy() {
    EventManager::Unsubscribe(BusEvent::OnSceneLoadStart, MethodContainer::Of<&LoadingBar::OnSceneLoadStart>(*this));
    EventManager::Unsubscribe(BusEvent::OnSceneLoadEnd, MethodContainer::Of<&LoadingBar::OnSceneLoadEnd>(*this));
}

void LoadingBar::OnSceneLoadStart(const EventData* data) {
    if (loader) {
        App().GetLog().Error("Cant display LoadingBar for 2 scenes");
        return;
    }
    if (!data) {
        App().GetLog().Error(MISSING_ARGUMENTS);
        return;
    }
    // A load without a screen is left unrecorded, so loader stays null and a later start is still
    // accepted.
    if (!data->Get<bool>(SceneLoader::NEED_UI_KEY)) return;

    // get_if yields null when the value holds another type, which becomes -1 and is rejected
    // below.
    const int* id = std::get_if<int>(&(*data)[SceneLoader::ID_KEY]);
    sceneId = id ? *id : -1;
    const EventObject* object = std::get_if<EventObject>(&(*data)[SceneLoader::LOADER_KEY]);
    loader = object ? object->TryAs<engine::SceneLoadOperation>() : nullptr;
    if (sceneId == -1 || !loader) {
        App().GetLog().Error(MISSING_ARGUMENTS);
        return;
    }
    const bool delayed = data->Get<bool>(SceneLoader::UI_NEED_DELAY_KEY);
    loadingBarRoutine = StartRoutine(delayed ? LoadingBarUpdateWithDelay(*loader) : LoadingBarUpdate(*loader));
    ShowTip();
    Show();
}

void LoadingBar::OnSceneLoadEnd(const EventData*) {
    // Stopped before loader is cleared, because the routine works on a reference to that
    // operation.
    loadingBarRoutine.Stop();
    // An earlier load can end while this screen holds a later one back; holding on would keep that
    // one waiting for good.
    ReleaseActivation();
    Hide();
    sceneId = -1;
    loader = nullptr;
    loadingBarRoutine = {};
}

engine::Routine LoadingBar::LoadingBarUpdate(engine::SceneLoadOperation& operation) {
    while (!operation.IsDone()) {
        // Progress 0.45 shows as a half-full bar (0.45 / 0.9); progress above 0.9 would pass 1 and
        // is clamped in SetFill.
        SetFill(operation.Progress() / LOADED_PROGRESS);
        co_await engine::NextFrame{};
    }
}

engine::Routine LoadingBar::LoadingBarUpdateWithDelay(engine::SceneLoadOperation& operation) {
    delayMax = App().GetRandom().Range(MIN_DELAY, MAX_DELAY);
    delayCurr = 0;
    HoldActivation(operation);
    // Ends only when the load has reached 0.9 and the clock has passed the drawn minimum.
    while (operation.Progress() < LOADED_PROGRESS || delayCurr <= delayMax) {
        delayCurr += App().GetTime().DeltaTime();
        // The slower of the two leads: a loaded scene at 0.3 s of a 1.2 s minimum shows 0.25.
        SetFill(std::min(operation.Progress() / LOADED_PROGRESS, delayCurr / delayMax));
        co_await engine::NextFrame{};
    }
    ReleaseActivation();
}

void LoadingBar::HoldActivation(engine::SceneLoadOperation& operation) {
    operation.allowSceneActivation = false;
    heldOperation = &operation;
}

// Repeat calls do nothing, since the pointer is cleared after the first.
void LoadingBar::ReleaseActivation() {
    if (heldOperation) heldOperation->allowSceneActivation = true;
    heldOperation = nullptr;
}

void LoadingBar::ShowTip() {
    const std::string* tip = RandomEx::Random(tips);
    if (engine::Text* field = tipText.Get())
        field->Say(tip ? engine::Phrase(TIP_TEXT).WithPhrase(*tip) : engine::Phrase());
}

void LoadingBar::SetFill(float amount) {
    if (engine::Image* bar = loadingBar.Get()) bar->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void LoadingBar::Show() {
    if (engine::UiGroup* group = canvasGroup.Get()) {
        group->alpha = 1;
        group->interactable = true;
        group->blocksPointer = true;
    }
}

void LoadingBar::Hide() {
    if (engine::UiGroup* group = canvasGroup.Get()) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksPointer = false;
    }
}

}  // namespace game
