/*
 * Forwards the static draws to one function-local stream, constructed on first use, so callers
 * share a single sequence.
 */
#include "engine/core/Random.h"

#include "engine/core/RandomStream.h"

namespace engine {

namespace {

RandomStream& Stream()
{
    static RandomStream stream;
    return stream;
}

} // namespace

void Random::Seed(std::uint32_t seed) { Stream().Seed(seed); }

std::uint32_t Random::Next() { return Stream().Next(); }

int Random::Range(int a, int b) { return Stream().Range(a, b); }

float Random::Value() { return Stream().Value(); }

float Random::Range(float a, float b)
{
    // With a 2 and b 6, a value of 0.25 gives 3.
    return a + (b - a) * Value();
}

bool Random::Chance() { return (Next() & 1u) != 0; }

} // namespace engine
