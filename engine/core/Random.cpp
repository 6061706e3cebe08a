#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {

std::mt19937& Stream()
{
    static std::mt19937 stream{std::random_device{}()};
    return stream;
}

} // namespace

void Random::Seed(std::uint32_t seed) { Stream().seed(seed); }

std::uint32_t Random::Next() { return Stream()(); }

int Random::Range(int a, int b)
{
    if (b <= a) return a;
    std::uniform_int_distribution<long long> d(a, static_cast<long long>(b) - 1);
    return static_cast<int>(d(Stream()));
}

float Random::Value()
{
    // Dividing by the largest draw includes both 0 and 1.
    return static_cast<float>(static_cast<double>(Next()) / static_cast<double>(std::mt19937::max()));
}

float Random::Range(float a, float b)
{
    return a + (b - a) * Value();
}

bool Random::Chance() { return (Next() & 1u) != 0; }

} // namespace engine
