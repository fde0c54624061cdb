#pragma once
// The pieces every minigame shows, built the same way everywhere: the help card (a picture of the
// gesture, one verb and one short line), the countdown bar, the hidden debug line, and the gentle
// win and lose pictures with their sounds and sparkles. Automation finds them by name: "Help",
// "Timer", "DebugText", "WinAnimation", "LoseAnimation".
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class ParticleEmitter;
class SceneObject;
class Slider;
class Text;
class UiGroup;
}  // namespace engine

namespace game {

/// What the help card shows.
struct HelpCard {
    std::string gesture;  ///< frame sequence base, e.g. "minigame/gesture_tap_0"
    std::string verb;     ///< one word in capitals: "TAP!"
    std::string line;     ///< at most one short line
};

/// The UI layer of a minigame, built under its root object.
struct MinigameCanvas {
    engine::SceneObject* canvas = nullptr;
    engine::UiGroup* help = nullptr;
    engine::Slider* timer = nullptr;        ///< nullptr when built without one
    engine::Text* debugText = nullptr;
    engine::SceneObject* winPicture = nullptr;   ///< inactive until the win
    engine::SceneObject* losePicture = nullptr;  ///< inactive until the loss
};

/// Builds the canvas of a minigame under `root`: help card, optional countdown bar, debug line and
/// the two end pictures (inactive). The end pictures play their jingle and sparkles when shown.
MinigameCanvas BuildMinigameCanvas(engine::SceneObject& root, const HelpCard& help, bool withTimer);

/// A burst of sparkles at a world position, for right and wrong picks (stopped by the caller).
engine::ParticleEmitter& AddSparkles(engine::SceneObject& parent, const std::string& name, engine::Vec3 position,
                                     engine::Color tint);

/// Plays the particle emitter on its object whenever the object is shown.
class PlayEffectsOnShow : public engine::Component {
public:
    engine::Ref<engine::ParticleEmitter> emitter;

protected:
    void OnEnable() override;
};

}  // namespace game
