#pragma once
// Critically damped smoothing of a value towards a target (Game Programming Gems 4, 1.10): the
// value eases in without overshooting, its rate carried from step to step in `velocity`.
#include "platform/core/math.h"

namespace engine {

/// One step of `deltaTime` seconds from `current` towards `target` that takes about
/// `smoothTime` seconds to settle (raised to at least 0.0001); updates `velocity`. A step that
/// would pass the target lands on it and stops (velocity zero). No rate limit.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace engine
