#pragma once
// AnimationClip: a length, looping or one-shot, keyframed tracks and timed events, built in C++:
//
//     AnimationClip intro = AnimationClip::OneShot(2.5f);
//     intro.Position("Panel/Logo", {{0, {0, -3}}, {0.5f, {0, 0}, Ease::OutBack}})
//          .GroupAlpha("Panel", {{0, 0}, {0.3f, 1}})
//          .Active("Text", {{0, false}, {1.2f, true}})
//          .Event(2.0f, [button = Ref<SceneObject>(playButton)] { if (button) button->SetActive(true); });
//
// A track names an object by its path below the animator's object ("" is that object itself).
// Float tracks interpolate linearly between keys; a key's ease shapes the segment that ends at it.
// Sprite and active tracks step: they hold a key's value until the next key. Before its first key a
// track holds the first value, after its last key the last value.
//
// An event fires once each time the playhead passes its time, in time order (events at the same
// time in the order they were added); an event at 0 fires when the state starts and, in a looping
// clip, again at the start of every loop. A clip is a plain value: copy it, or share one between
// animators (Animator::AddState takes a shared pointer too). Event callbacks run on the main thread
// inside the animation step; capture Refs, never raw pointers to scene objects.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/pictures/sprite.h"
#include "platform/tween/easing.h"

namespace engine {

/// A key of an interpolated track; `ease` shapes the segment that arrives at this key.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
};

/// A key of a stepped track: the value holds from `time` until the next key.
template <class T>
struct StepKey {
    float time = 0;
    T value{};
};

/// What a track writes on its target object.
enum class AnimatedProperty : unsigned char {
    Position,          ///< Transform local position x, y (z kept)
    Rotation,          ///< Transform local rotation, degrees
    Scale,             ///< Transform local scale x, y (z kept)
    GroupAlpha,        ///< UiGroup::alpha
    SpriteAlpha,       ///< SpriteView::color.a
    GraphicAlpha,      ///< Graphic::color.a (Image, Text)
    SpriteViewSprite,  ///< SpriteView::sprite
    ImageSprite,       ///< Image::sprite
    Active,            ///< SceneObject::SetActive
};

/// Name of a property for log lines ("position", "UiGroup alpha", ...).
const char* PropertyName(AnimatedProperty property);

/// The value of an interpolated track at time `t`. `keys` must not be empty.
template <class T>
T SampleKeys(const std::vector<Keyframe<T>>& keys, float t);
/// The value of a stepped track at time `t`. `keys` must not be empty.
template <class T>
const T& SampleSteps(const std::vector<StepKey<T>>& keys, float t);

class AnimationClip {
public:
    struct Track {
        std::string path;
        AnimatedProperty property;
        unsigned keyList;  ///< index into the key lists of the property's value type
    };
    struct TimedEvent {
        float time;
        std::function<void()> callback;
    };

    /// A clip that plays once and holds its last pose; `length` may be 0 (a pose set at once).
    static AnimationClip OneShot(float length);
    /// A clip that starts over after `length` (> 0) seconds.
    static AnimationClip Looping(float length);

    /// Seconds from the start to the end (one loop for a looping clip).
    float Length() const { return length; }
    /// True when the clip starts over at its end.
    bool IsLooping() const { return looping; }

    // Track builders. Keys are in time order, within 0..Length(); a track needs at least one key.
    /// Local position x, y of the object at `path`.
    AnimationClip& Position(std::string path, std::vector<Keyframe<Vec2>> keys);
    /// Local rotation in degrees.
    AnimationClip& Rotation(std::string path, std::vector<Keyframe<float>> keys);
    /// Local scale x, y.
    AnimationClip& Scale(std::string path, std::vector<Keyframe<Vec2>> keys);
    /// Local scale x and y together (a pop-in: {{0, 0}, {0.2f, 1.1f}, {0.3f, 1}}).
    AnimationClip& UniformScale(std::string path, const std::vector<Keyframe<float>>& keys);
    /// The alpha of the UiGroup on the object.
    AnimationClip& GroupAlpha(std::string path, std::vector<Keyframe<float>> keys);
    /// The colour alpha of the SpriteView on the object.
    AnimationClip& SpriteAlpha(std::string path, std::vector<Keyframe<float>> keys);
    /// The colour alpha of the UI graphic (Image or Text) on the object.
    AnimationClip& GraphicAlpha(std::string path, std::vector<Keyframe<float>> keys);
    /// The sprite of the SpriteView on the object (stepped).
    AnimationClip& SpriteViewSprite(std::string path, std::vector<StepKey<Sprite>> keys);
    /// The sprite of the Image on the object (stepped).
    AnimationClip& ImageSprite(std::string path, std::vector<StepKey<Sprite>> keys);
    /// The object's own active switch (stepped).
    AnimationClip& Active(std::string path, std::vector<StepKey<bool>> keys);
    /// Calls `callback` each time the playhead passes `time` (0..Length()).
    AnimationClip& Event(float time, std::function<void()> callback);

    /// Every track, in the order added.
    const std::vector<Track>& Tracks() const { return tracks; }
    /// Every event, sorted by time (stable).
    const std::vector<TimedEvent>& Events() const { return events; }
    /// The keys of a position or scale track.
    const std::vector<Keyframe<Vec2>>& Vec2Keys(const Track& track) const { return vec2Keys[track.keyList]; }
    /// The keys of a rotation or alpha track.
    const std::vector<Keyframe<float>>& FloatKeys(const Track& track) const { return floatKeys[track.keyList]; }
    /// The keys of a sprite track.
    const std::vector<StepKey<Sprite>>& SpriteKeys(const Track& track) const { return spriteKeys[track.keyList]; }
    /// The keys of an active track.
    const std::vector<StepKey<bool>>& BoolKeys(const Track& track) const { return boolKeys[track.keyList]; }

private:
    AnimationClip(float length, bool looping);
    template <class Key>
    AnimationClip& AddTrack(std::string path, AnimatedProperty property, std::vector<Key> keys,
                            std::vector<std::vector<Key>>& lists);

    float length = 0;
    bool looping = false;
    std::vector<Track> tracks;
    std::vector<TimedEvent> events;
    std::vector<std::vector<Keyframe<Vec2>>> vec2Keys;
    std::vector<std::vector<Keyframe<float>>> floatKeys;
    std::vector<std::vector<StepKey<Sprite>>> spriteKeys;
    std::vector<std::vector<StepKey<bool>>> boolKeys;
};

// ---- sampling ----

template <class T>
T SampleKeys(const std::vector<Keyframe<T>>& keys, float t) {
    // First key after t; keys at equal times make a jump, taken at that time.
    size_t next = 0;
    while (next < keys.size() && keys[next].time <= t) ++next;
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;
    const Keyframe<T>& a = keys[next - 1];
    const Keyframe<T>& b = keys[next];
    const float u = ApplyEase(b.ease, (t - a.time) / (b.time - a.time));
    return a.value + (b.value - a.value) * u;
}

template <class T>
const T& SampleSteps(const std::vector<StepKey<T>>& keys, float t) {
    size_t at = 0;
    while (at + 1 < keys.size() && keys[at + 1].time <= t) ++at;
    return keys[at].value;
}

}  // namespace engine
