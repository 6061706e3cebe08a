#pragma once

#include <cstdint>

namespace synth {

// Seeded noise source, so every build writes the same samples.
class Noise {
public:
    explicit Noise(uint64_t seed);
    // Next value in [-1, 1).
    double Next();
    // Next value in [0, 1).
    double Unit();

private:
    uint64_t state;
};

} // namespace synth
