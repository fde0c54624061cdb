#pragma once
// The shared random generator. Mersenne Twister outputs are fully specified, and the ranges are
// computed here rather than by <random> distributions, so a seed gives the same game everywhere.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 5489u) { Seed(seed); }
    void Seed(uint64_t seed) { engine.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32))); }

    /// Uniform integer in [min, max); returns min when the range is empty.
    int Range(int min, int max);
    /// Uniform float in [min, max], both ends included.
    float Range(float min, float max);
    /// Uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 engine;
};

}  // namespace engine
