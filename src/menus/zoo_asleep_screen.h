#pragma once
// The sleeping zoo: once the day's play time is used up (services/play_time_limit.h), a calm night
// picture with the animals asleep covers the screen, takes every press, and a lullaby plays in
// place of the music. It goes when a grown-up wakes the zoo through the gate, or on the next day.
// The component sits on an object that stays active; the screen is its own object, shown only
// while the zoo sleeps, so automation finds ZooAsleep only then.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class AudioSource;
class SceneObject;
class RectTransform;
}  // namespace engine

namespace game {

class ZooAsleepScreen : public engine::Component {
public:
    static constexpr float LULLABY_VOLUME = 0.8f;

    /// The night picture (ZooAsleep), inactive while the zoo is awake.
    engine::Ref<engine::RectTransform> screen;
    /// The lullaby's clip, fetched as the zoo falls asleep: most runs never see it, so the menu is
    /// not held up making it.
    std::string lullaby;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Show(bool asleep);

    engine::Ref<engine::AudioSource> song;
    bool shown = false;
};

/// Counts the frames the game runs as play for the child playing now (services/play_time_limit.h).
class PlayTimeMeter : public engine::Component {
protected:
    void Update() override;
};

}  // namespace game
