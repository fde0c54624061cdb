#pragma once
// Shared helpers for the physics suites: bodies built in one line and a per-step record of the
// trigger lists, so a test can ask on which steps a pair entered, stayed or left.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/physics/physics_world.h"

namespace engine::test {

using IdPair = std::pair<uint64_t, uint64_t>;  // (triggerUserId, otherUserId)

inline BodyHandle MakeBox(PhysicsWorld& world, BodyType type, Vec2 position, Vec2 size, uint64_t userId,
                          bool isTrigger = false, float gravityScale = 1) {
    const BodyHandle body =
        world.CreateBody({.type = type, .position = position, .gravityScale = gravityScale, .userId = userId});
    world.AddBox(body, {.size = size, .isTrigger = isTrigger});
    return body;
}

inline std::vector<IdPair> Ids(std::span<const TriggerPair> pairs) {
    std::vector<IdPair> ids;
    for (const TriggerPair& pair : pairs) ids.emplace_back(pair.triggerUserId, pair.otherUserId);
    return ids;
}

/// The trigger lists of every step taken through it; step numbers start at 1.
class TriggerRecord {
public:
    void Capture(const PhysicsWorld& world) {
        enters.push_back(Ids(world.TriggerEnters()));
        stays.push_back(Ids(world.TriggerStays()));
        exits.push_back(Ids(world.TriggerExits()));
    }
    /// Steps on which `pair` appears in the list, in order (a step twice if it appears twice).
    static std::vector<int> StepsWith(const std::vector<std::vector<IdPair>>& list, IdPair pair) {
        std::vector<int> steps;
        for (size_t i = 0; i < list.size(); ++i)
            for (const IdPair& p : list[i])
                if (p == pair) steps.push_back(static_cast<int>(i) + 1);
        return steps;
    }
    /// Steps on which any pair names `userId`, on either side.
    static std::vector<int> StepsNaming(const std::vector<std::vector<IdPair>>& list, uint64_t userId) {
        std::vector<int> steps;
        for (size_t i = 0; i < list.size(); ++i)
            for (const IdPair& p : list[i])
                if (p.first == userId || p.second == userId) steps.push_back(static_cast<int>(i) + 1);
        return steps;
    }

    std::vector<std::vector<IdPair>> enters, stays, exits;
};

inline std::vector<int> StepRange(int first, int last) {
    std::vector<int> steps;
    for (int i = first; i <= last; ++i) steps.push_back(i);
    return steps;
}

}  // namespace engine::test
