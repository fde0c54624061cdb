#pragma once
// The little motions and bursts that tell a child a press was felt: a squash that springs back, a
// pop that swells and settles, and a burst of sparkles. Each tween belongs to the object it moves,
// so it goes with it, and a new one restarts from rest.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class ParticleEmitter;
class SceneObject;
}  // namespace engine

namespace game {

/// 0 at rest, 1 fully squashed, slightly negative (a stretch) on the rebound, 0 again at t = 1:
/// a quick press in over the first fifth, then a spring back past rest.
float SquashAmount(float t);
/// Squashes `o` wider by `amount.x` and lower by `amount.y` (fractions of its size) and lets it
/// spring back over `seconds`. Cancels `o`'s other tweens.
void Squash(engine::SceneObject& o, engine::Vec2 amount, float seconds);
/// Swells `o` evenly by `amount` and lets it settle back over `seconds`. Cancels `o`'s other tweens.
void Pop(engine::SceneObject& o, float amount, float seconds);

/// Rocks `o` about its pivot, up to `degrees` each way, dying out over `seconds`: "no, not yet".
/// Cancels `o`'s other tweens.
void Wiggle(engine::SceneObject& o, float degrees, float seconds);

/// A slow breath on `o`'s sprite view: its scale swells to `scale` and its alpha from `dimAlpha`
/// to 1 and back, every `seconds`. Says "here" without words.
void AddPulse(engine::SceneObject& o, float seconds, float scale, float dimAlpha);

/// A child `name` of `parent` at world `position` with a sparkle emitter tinted `tint`: one burst
/// when played (stopped by the caller).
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
