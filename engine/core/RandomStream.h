#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A random stream of its own, for draws that must leave the game's one stream (Random) where
// it is, so that what a seed plays stays the same with or without them. Seeded from the system.
class RandomStream {
public:
    RandomStream();

    // Restarts the stream from a seed.
    void Seed(std::uint32_t seed);
    // Integer in [a, b); a when b <= a.
    int Range(int a, int b);
    // Float in [0, 1].
    float Value();
    // Raw 32-bit draw.
    std::uint32_t Next();

private:
    std::mt19937 m_stream;
};

} // namespace engine
