#pragma once
// The click every button of the game makes, and the builder of such buttons. The click sounds on
// the press rather than the release, so a child hears the button at the moment the finger lands.
#include <functional>

#include "platform/core/component.h"

namespace engine {
struct AudioClip;
class Button;
class Image;
class SceneObject;
class Selectable;
}  // namespace engine

namespace game {

/// Plays a click through the sound channel (bound to buttons' presses).
class PlayOnClick : public engine::Component {
public:
    const engine::AudioClip* noise = nullptr;
    /// Plays `noise` once at volume 1 and pitch 1 on the sound channel.
    void PlayNoise();
};

/// A button on the element's Image in the game's colours that clicks on press (while it is
/// interactable) and runs `onClick`.
engine::Button& AddClickButton(engine::SceneObject& o, engine::Image& image, std::function<void()> onClick);
/// The same click for any control on `o` (toggles, sliders): on press, while it is interactable.
void AddClickNoise(engine::SceneObject& o, engine::Selectable& control);

}  // namespace game
