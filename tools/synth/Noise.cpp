#include "Noise.h"

namespace synth {

Noise::Noise(uint64_t seed)
{
    // Spread small seeds over all the bits; zero would stick.
    state = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
    if (state == 0)
        state = 1;
}

double Noise::Unit()
{
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    uint64_t v = state * 0x2545F4914F6CDD1Dull;
    return double(v >> 11) * (1.0 / 9007199254740992.0);
}

double Noise::Next()
{
    return Unit() * 2.0 - 1.0;
}

} // namespace synth
