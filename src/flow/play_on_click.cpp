/*
 * Puts a click sound on a control: a PlayOnClick holds the clip, and a PointerEvents handler on
 * the same object plays it when the pointer goes down. AddClickButton builds the button, then
 * takes the same path.
 */
#include "flow/play_on_click.h"

#include "platform/app/application.h"
#include "platform/audio/clip_library.h"
#include "platform/core/scene_object.h"
#include "platform/input/pointer_events.h"
#include "platform/ui/button.h"
#include "presentation/ui_kit.h"
#include "services/audio_manager.h"

namespace game {

void PlayOnClick::PlayNoise() { AudioManager::Instance().PlaySound(noise); }

engine::Button& AddClickButton(engine::SceneObject& o, engine::Image& image, std::function<void()> onClick) {
    engine::Button& button = ui::AddButton(o, image, std::move(onClick));
    AddClickNoise(o, button);
    return button;
}

void AddClickNoise(engine::SceneObject& o, engine::Selectable& control) {
    auto& click = o.AddComponent<PlayOnClick>();
    click.noise = o.App().Clips().Get("Click");
    auto& press = o.AddComponent<engine::PointerEvents>();
    // Assigning onDown sets the whole handler, so code that wants its own press action must call
    // this one from it.
    press.onDown = [clickRef = engine::Ref<PlayOnClick>(&click),
                    controlRef = engine::Ref<engine::Selectable>(&control)](const engine::PointerEvent&) {
        if (clickRef && controlRef && controlRef->IsInteractable()) clickRef->PlayNoise();
    };
}

}  // namespace game
