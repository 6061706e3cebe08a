/*
 * Filters a signal sample by sample with a second-order recurrence. Set turns cutoff and q into
 * five coefficients; Process applies them to the last two inputs and outputs. Until Set is called
 * the coefficients pass the input through unchanged.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

Biquad::Biquad(Kind kind, double sampleRate) : kind(kind), rate(sampleRate) {}

// Leaves the sample history alone, so a sound in progress carries on through a cutoff change.
void Biquad::Set(double cutoff, double q)
{
    cutoff = std::clamp(cutoff, 10.0, rate * 0.45);
    q = std::clamp(q, 0.3, 20.0);
    double w = 2.0 * std::numbers::pi * cutoff / rate;
    double cw = std::cos(w);
    double alpha = std::sin(w) / (2.0 * q);
    double a0 = 1.0 + alpha;
    switch (kind) {
    case Kind::LowPass:
        b0 = (1.0 - cw) / 2.0;
        b1 = 1.0 - cw;
        b2 = b0;
        break;
    case Kind::HighPass:
        b0 = (1.0 + cw) / 2.0;
        b1 = -(1.0 + cw);
        b2 = b0;
        break;
    case Kind::BandPass:
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 here spares Process a division per sample.
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 = -2.0 * cw / a0;
    a2 = (1.0 - alpha) / a0;
}

double Biquad::Process(double x)
{
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

} // namespace synth
