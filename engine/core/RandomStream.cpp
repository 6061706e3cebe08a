/*
 * Draws numbers from one Mersenne Twister, so after a seed the order of calls decides the results.
 */
#include "engine/core/RandomStream.h"

namespace engine {

RandomStream::RandomStream() : m_stream(std::random_device{}()) {}

void RandomStream::Seed(std::uint32_t seed) { m_stream.seed(seed); }

int RandomStream::Range(int a, int b)
{
    if (b <= a) return a;
    // The distribution includes both its ends, so Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<long long> d(a, static_cast<long long>(b) - 1);
    return static_cast<int>(d(m_stream));
}

std::uint32_t RandomStream::Next() { return m_stream(); }

float RandomStream::Value()
{
    // Dividing by the largest draw includes both 0 and 1.
    return static_cast<float>(static_cast<double>(Next()) / static_cast<double>(std::mt19937::max()));
}

} // namespace engine
