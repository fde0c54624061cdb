/*
 * Each frame, picks the text for the device used last and shows either that text or the gesture
 * picture; if the text is empty, the picture stays.
 */
#include "flow/help_card_keys.h"

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/input/input_state.h"
#include "platform/ui/text.h"

namespace game {

void HelpCardKeys::Update() {
    const engine::InputDevice device = App().Input().LastDevice();
    // The literal makes this a temporary string, which the const reference keeps alive until the
    // function returns.
    const std::string& shown = device == engine::InputDevice::Pad    ? pad
                               : device == engine::InputDevice::Keys ? keys
                                                                     : "";
    engine::Text* text = keysText.Get();
    if (!text) return;
    const bool showKeys = !shown.empty();
    if (text->Owner().ActiveSelf() != showKeys) text->Owner().SetActive(showKeys);
    if (showKeys && text->text != shown) text->text = shown;
    if (engine::SceneObject* g = gesture.Get(); g && g->ActiveSelf() == showKeys) g->SetActive(!showKeys);
}

}  // namespace game
