/*
 * Advances a damped spring by one step, using a rational approximation of the exponential decay,
 * then clamps the result at the target.
 */
#include "platform/core/smooth_damp.h"

#include <algorithm>

namespace engine {

namespace {
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // A cheap, close fit of exp(-x).
    const float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = current - target;
    const Vec3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * k;
    Vec3 result = target + (change + temp) * k;
    // A positive product means the result lies beyond the target: from 0 towards 10, a result of
    // 11 gives 10 * 1 > 0.
    if (Dot(target - current, result - target) > 0) {
        result = target;
        velocity = {};
    }
    return result;
}

}  // namespace engine
