/*
 * Builds clips by appending tracks and timed events, with the checks that the samplers and the
 * animator rely on. Each track builder names a property and passes its keys to AddTrack, which
 * files them in the list for their value type and leaves an index in the track. Builders return
 * the clip itself, so calls can be chained. Tracks keep the order they were added in, while events
 * are kept sorted by time.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <cassert>

namespace engine {

// The switch has no default, so a compiler can warn when a new property lacks a name; "?" is
// reached only by a value outside the enum.
const char* PropertyName(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Position: return "position";
        case AnimatedProperty::Rotation: return "rotation";
        case AnimatedProperty::Scale: return "scale";
        case AnimatedProperty::GroupAlpha: return "UiGroup alpha";
        case AnimatedProperty::SpriteAlpha: return "SpriteView alpha";
        case AnimatedProperty::GraphicAlpha: return "Graphic alpha";
        case AnimatedProperty::SpriteViewSprite: return "SpriteView sprite";
        case AnimatedProperty::ImageSprite: return "Image sprite";
        case AnimatedProperty::Active: return "active";
    }
    return "?";
}

AnimationClip::AnimationClip(float length_, bool looping_) : length(length_), looping(looping_) {}

AnimationClip AnimationClip::OneShot(float length) {
    assert(length >= 0 && "a clip cannot be shorter than 0 s");
    return AnimationClip(length, false);
}

// Length 0 is refused here though OneShot takes it: the animator subtracts the length at each
// wrap, and with 0 the playhead would make no progress.
AnimationClip AnimationClip::Looping(float length) {
    assert(length > 0 && "a looping clip needs a length above 0 s");
    return AnimationClip(length, true);
}

// Properties with the same value type share a list, so keyList means something only together with
// the property. Adding Position, Rotation and Scale gives the indices 0, 0 and 1: both vector
// tracks are in vec2Keys, the rotation is in floatKeys.
template <class Key>
AnimationClip& AnimationClip::AddTrack(std::string path, AnimatedProperty property, std::vector<Key> keys,
                                       std::vector<std::vector<Key>>& lists) {
    // Sampling reads the first key without a check, so an empty track must not get in.
    assert(!keys.empty() && "an animation track needs at least one key");
    // Equal times pass this check; two keys at the same time make a jump.
    assert(std::is_sorted(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; }) &&
           "animation keys must be in time order");
    assert(keys.front().time >= 0 && keys.back().time <= length && "animation keys must lie within the clip");
    // The index is taken before the keys are pushed, when the list's size is still the slot they
    // will fill.
    tracks.push_back({std::move(path), property, static_cast<unsigned>(lists.size())});
    lists.push_back(std::move(keys));
    return *this;
}

AnimationClip& AnimationClip::Position(std::string path, std::vector<Keyframe<Vec2>> keys) {
    return AddTrack(std::move(path), AnimatedProperty::Position, std::move(keys), vec2Keys);
}

AnimationClip& AnimationClip::Rotation(std::string path, std::vector<Keyframe<float>> keys) {
    return AddTrack(std::move(path), AnimatedProperty::Rotation, std::move(keys), floatKeys);
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<Keyframe<Vec2>> keys) {
    return AddTrack(std::move(path), AnimatedProperty::Scale, std::move(keys), vec2Keys);
}

// Expands each key into a vector key and keeps its time and ease: {0.2, 1.1} becomes {0.2, {1.1,
// 1.1}}. The result is an ordinary Scale track.
AnimationClip& AnimationClip::UniformScale(std::string path, const std::vector<Keyframe<float>>& keys) {
    std::vector<Keyframe<Vec2>> both;
    both.reserve(keys.size());
    for (const auto& k : keys) both.push_back({k.time, {k.value, k.value}, k.ease});
    return Scale(std::move(path), std::move(both));
}

AnimationClip& AnimationClip::GroupAlpha(std::string path, std::vector<Keyframe<float>> keys) {
    return AddTrack(std::move(path), AnimatedProperty::GroupAlpha, std::move(keys), floatKeys);
}

AnimationClip& AnimationClip::SpriteAlpha(std::string path, std::vector<Keyframe<float>> keys) {
    return AddTrack(std::move(path), AnimatedProperty::SpriteAlpha, std::move(keys), floatKeys);
}

AnimationClip& AnimationClip::GraphicAlpha(std::string path, std::vector<Keyframe<float>> keys) {
    return AddTrack(std::move(path), AnimatedProperty::GraphicAlpha, std::move(keys), floatKeys);
}

AnimationClip& AnimationClip::SpriteViewSprite(std::string path, std::vector<StepKey<Sprite>> keys) {
    return AddTrack(std::move(path), AnimatedProperty::SpriteViewSprite, std::move(keys), spriteKeys);
}

AnimationClip& AnimationClip::ImageSprite(std::string path, std::vector<StepKey<Sprite>> keys) {
    return AddTrack(std::move(path), AnimatedProperty::ImageSprite, std::move(keys), spriteKeys);
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<StepKey<bool>> keys) {
    return AddTrack(std::move(path), AnimatedProperty::Active, std::move(keys), boolKeys);
}

// Both ends are allowed: an event at 0 fires on entry and one at Length() when the playhead
// reaches the end. Calling an empty std::function would throw, so a callback is required.
AnimationClip& AnimationClip::Event(float time, std::function<void()> callback) {
    assert(time >= 0 && time <= length && "an animation event must lie within the clip");
    assert(callback && "an animation event needs a callback");
    // Insert after every event at the same time, so equal times keep the order they were added in.
    const auto at =
        std::upper_bound(events.begin(), events.end(), time, [](float t, const TimedEvent& e) { return t < e.time; });
    events.insert(at, TimedEvent{time, std::move(callback)});
    return *this;
}

}  // namespace engine
