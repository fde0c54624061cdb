#pragma once
// What the player sees and hears while rubbing the egg, on top of the minigame's own rules: the egg
// rocks on its base while it is being rubbed (more the closer it is to hatching), sparkles follow
// the finger, a press squashes it, the crack is heard when the cracked egg shows, and small chips
// and softer cracks mark each quarter of the way from the crack to the hatch.
//
// Sits on the egg's pivot object (at the egg's base) and only reads the minigame's progress.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/pictures/sprite.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
class SpriteView;
}  // namespace engine

namespace game {

class EggHatchMinigame;

class EggRubFeedback : public engine::Component {
public:
    /// Most the egg rocks either way, degrees, at the start and near the hatch.
    static constexpr float ROCK_DEGREES_START = 4, ROCK_DEGREES_END = 9;
    /// Rocks a second while rubbed.
    static constexpr float ROCK_HZ = 6;
    /// Rubbing counts as going on this long after the last counted step.
    static constexpr float RUB_HOLD_SECONDS = 0.15f;
    /// The press squash: how much wider and lower the egg gets, and how long it takes.
    static constexpr engine::Vec2 SQUASH{0.08f, 0.1f};
    static constexpr float SQUASH_SECONDS = 0.25f;
    /// Marks between the crack and the hatch (quarters: three marks).
    static constexpr int MILESTONES = 4;
    static constexpr float MILESTONE_VOLUME = 0.6f, MILESTONE_PITCH = 1.25f;

    engine::Ref<EggHatchMinigame> game;
    /// The egg's picture; the crack is heard once it shows one of `crackedFrames`.
    engine::Ref<engine::SpriteView> egg;
    std::vector<engine::Sprite> crackedFrames;
    /// Plays the egg's crack on the sound channel.
    engine::Ref<engine::AudioSource> crackSound;
    /// Emits at the finger while rubbing.
    engine::Ref<engine::ParticleEmitter> rubSparkles;
    /// A burst of shell chips at the crack and at each milestone.
    engine::Ref<engine::ParticleEmitter> chips;

    /// Squashes the egg, springing back (the press on the egg calls it).
    void Squash();

    /// The crack sound has played.
    bool HasCracked() const { return cracked; }
    /// Milestones marked so far.
    int MilestonesMarked() const { return milestones; }

protected:
    void Update() override;

private:
    void PlayCrack(float volume, float pitch);

    float lastDist = 0;
    float rubHold = 0;
    float amplitude = 0;
    float phase = 0;
    bool cracked = false;
    int milestones = 0;
};

}  // namespace game
