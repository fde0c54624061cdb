#pragma once
// Shuffles and random picks over the game's lists, drawn from the engine's shared generator.
#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/random.h"

namespace game {

class RandomEx {
public:
    RandomEx() = delete;

    /// Sattolo's shuffle: the result is always one single cycle through every element, so with two
    /// or more elements none stays at its index. Fewer than two elements are left as they are.
    template <class T>
    static void Shuffle(std::span<T> items, engine::Random& random) {
        for (size_t i = items.size(); i-- > 1;) {
            const size_t k = static_cast<size_t>(random.Range(0, static_cast<int>(i)));  // never i itself
            std::swap(items[i], items[k]);
        }
    }
    /// Shuffles a list with the shared generator of the running application.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(std::span<T>(list), SharedRandom());
    }
    /// Shuffles an array with the shared generator of the running application.
    template <class T, size_t N>
    static void Shuffle(std::array<T, N>& array) {
        Shuffle(std::span<T>(array), SharedRandom());
    }

    /// A uniformly picked element, or nullptr (and an error logged) when the list is empty.
    /// The pointer is valid while the list is unchanged.
    template <class T>
    static T* Random(std::span<T> items, engine::Random& random) {
        if (items.empty()) {
            LogEmptyPick();
            return nullptr;
        }
        return &items[static_cast<size_t>(random.Range(0, static_cast<int>(items.size())))];
    }
    template <class T>
    static T* Random(std::vector<T>& list) {
        return Random(std::span<T>(list), SharedRandom());
    }
    template <class T>
    static const T* Random(const std::vector<T>& list) {
        return Random(std::span<const T>(list), SharedRandom());
    }
    template <class T, size_t N>
    static T* Random(std::array<T, N>& array) {
        return Random(std::span<T>(array), SharedRandom());
    }
    template <class T, size_t N>
    static const T* Random(const std::array<T, N>& array) {
        return Random(std::span<const T>(array), SharedRandom());
    }

private:
    static engine::Random& SharedRandom();
    static void LogEmptyPick();
};

}  // namespace game
