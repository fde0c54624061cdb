#include "platform/core/random.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps the draw exactly uniform for every span.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw;
    do draw = engine();
    while (draw >= limit);
    return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::Range(float min, float max) {
    const double unit = static_cast<double>(engine()) / 4294967295.0;  // both ends reachable
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

}  // namespace engine
