#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The one random stream of the game. Seeded from the system at start; tests seed it.
class Random {
public:
    // Restarts the stream from a seed.
    static void Seed(std::uint32_t seed);
    // Integer in [a, b); a when b <= a.
    static int Range(int a, int b);
    // Float in [a, b], both ends included.
    static float Range(float a, float b);
    // Float in [0, 1].
    static float Value();
    // True or false with even chance.
    static bool Chance();
    // An element of the list with equal chance; the fallback for an empty list.
    template <class T>
    static T Pick(const std::vector<T>& items, T fallback = T{})
    {
        if (items.empty()) return fallback;
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
    }
    // Raw 32-bit draw.
    static std::uint32_t Next();
};

} // namespace engine
