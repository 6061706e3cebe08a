#pragma once

namespace synth {

// Two-pole filter; the cutoff may change while it runs.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad(Kind kind, double sampleRate);
    // Sets cutoff (Hz) and resonance; values are clamped to a stable range.
    void Set(double cutoff, double q);
    // Filters one sample.
    double Process(double x);

private:
    Kind kind;
    double rate;
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

} // namespace synth
