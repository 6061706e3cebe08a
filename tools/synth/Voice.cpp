/*
 * Renders one voice into mono samples. For each sample, Render works out the frequency from sweep,
 * arpeggio and vibrato, adds up the detuned oscillators, runs the sum through the filters that are
 * on, and scales it by envelope and tremolo. Oscillators and filters carry state from one sample
 * to the next, so samples have to be made in order. The random values come from a generator seeded
 * by the caller, so equal settings and seed repeat the result.
 */
#include "Voice.h"

#include "Biquad.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace synth {

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

// Softens the steps of square and saw so high notes do not alias into hiss.
double PolyBlep(double t, double dt)
{
    // Here t is the phase in 0..1 and dt the phase step per sample. The correction is nonzero only
    // within one step of the wrap: it runs from -1 to 0 after the jump and from 0 to 1 before it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Envelope(const Voice& v, double t)
{
    // The level while the gate is open. The release also uses it, to start from the level reached
    // at that moment: a length of 0.05 with an attack of 0.1 falls from 0.5, with no jump to full
    // level.
    auto held = [&](double time) {
        if (time < v.attack)
            return time / v.attack;
        double d = time - v.attack;
        if (v.decay <= 0)
            return v.sustain;
        // Exponential fall that lands on the sustain level at the end of the decay.
        double k = std::exp(-5.0 * d / v.decay);
        // Subtracting exp(-5) and rescaling makes the fall run from exactly 1 to exactly 0.
        return v.sustain + (1.0 - v.sustain) * (d >= v.decay ? 0.0 : (k - std::exp(-5.0)) / (1.0 - std::exp(-5.0)));
    };
    if (t < v.length)
        return held(t);
    double r = t - v.length;
    if (r >= v.release)
        return 0.0;
    double x = 1.0 - r / v.release;
    return held(v.length) * x * x;
}

// State of one unison copy. phase and mod count cycles and are kept in 0..1; held is the current
// noise value.
struct Oscillator {
    double phase = 0;
    double mod = 0;
    double held = 0;
};

} // namespace

double Voice::Duration() const
{
    return length + release;
}

std::vector<float> Voice::Render(double sampleRate, uint64_t seed) const
{
    size_t count = size_t(std::ceil(Duration() * sampleRate)) + 1;
    std::vector<float> out(count, 0.0f);
    Noise noise(seed);

    int copies = std::max(1, unison);
    std::vector<Oscillator> oscillators(static_cast<size_t>(copies));
    std::vector<double> detune(size_t(copies), 1.0);
    for (int i = 0; i < copies; ++i) {
        // Random start phases keep the copies from beginning in step. A single copy starts at 0
        // and draws nothing from the generator.
        oscillators[size_t(i)].phase = copies > 1 ? noise.Unit() : 0.0;
        if (copies > 1) {
            // A spread of 20 over three copies gives -10, 0 and 10 cents.
            double cents = spread * (double(i) / (copies - 1) - 0.5);
            detune[size_t(i)] = std::pow(2.0, cents / 1200.0);
        }
    }
    // Detuned copies add up roughly by power, so four copies get a gain of 0.5 each, not 0.25.
    double copyGain = 1.0 / std::sqrt(double(copies));

    std::unique_ptr<Biquad> low, high, band;
    if (lowpass.cutoff > 0)
        low = std::make_unique<Biquad>(Biquad::Kind::LowPass, sampleRate);
    if (highpass.cutoff > 0)
        high = std::make_unique<Biquad>(Biquad::Kind::HighPass, sampleRate);
    if (bandpass.cutoff > 0)
        band = std::make_unique<Biquad>(Biquad::Kind::BandPass, sampleRate);
    double total = Duration();
    auto cutoffAt = [&](const FilterSpec& f, double t) {
        if (f.cutoffEnd <= 0)
            return f.cutoff;
        // Glides by equal ratios over the whole sound, release included: 400 to 1600 is at 800
        // halfway.
        return f.cutoff * std::pow(f.cutoffEnd / f.cutoff, std::min(1.0, t / total));
    };

    double sweepSpan = sweepTime > 0 ? sweepTime : length;
    for (size_t n = 0; n < count; ++n) {
        double t = double(n) / sampleRate;
        // Cutoffs move slowly enough to be updated every 16 samples; sample 0 is included, so the
        // filters are set before their first use.
        if (n % 16 == 0) {
            if (low)
                low->Set(cutoffAt(lowpass, t), lowpass.q);
            if (high)
                high->Set(cutoffAt(highpass, t), highpass.q);
            if (band)
                band->Set(cutoffAt(bandpass, t), bandpass.q);
        }

        double f = freq;
        if (freqEnd > 0) {
            double x = std::min(1.0, t / sweepSpan);
            // Halfway from 880 to 220 the linear sweep is at 550 and the other at 440. After the
            // span the end frequency holds.
            f = sweepLinear ? freq + (freqEnd - freq) * x : freq * std::pow(freqEnd / freq, x);
        }
        if (!arp.empty() && arpStep > 0) {
            size_t step = size_t(t / arpStep) % arp.size();
            f *= std::pow(2.0, arp[step] / 12.0);
        }
        if (vibratoRate > 0)
            f *= std::pow(2.0, vibratoDepth * std::sin(twoPi * vibratoRate * t) / 12.0);

        double fmAmount = fmIndex;
        if (fmDecay > 0)
            fmAmount *= std::exp(-t / fmDecay);

        double sample = 0;
        for (int i = 0; i < copies; ++i) {
            Oscillator& o = oscillators[size_t(i)];
            double fi = f * detune[size_t(i)];
            double dt = std::min(0.5, fi / sampleRate);
            double p = o.phase;
            if (fmRatio > 0) {
                // The modulation shifts only the phase that is read, not the stored one, so the
                // pitch does not drift. floor also brings a negative phase back into 0..1.
                p += fmAmount * std::sin(twoPi * o.mod) / twoPi;
                p -= std::floor(p);
                o.mod += fi * fmRatio / sampleRate;
                o.mod -= std::floor(o.mod);
            }
            double v = 0;
            switch (wave) {
            case Wave::Sine:
                v = std::sin(twoPi * p);
                break;
            case Wave::Triangle:
                v = 1.0 - 4.0 * std::abs(p - 0.5);
                break;
            case Wave::Saw:
                v = 2.0 * p - 1.0 - PolyBlep(p, dt);
                break;
            case Wave::Square: {
                v = p < duty ? 1.0 : -1.0;
                v += PolyBlep(p, dt);
                // Phase counted from the falling edge at duty, so the same correction serves both
                // edges.
                double q = p + 1.0 - duty;
                v -= PolyBlep(q - std::floor(q), dt);
                v -= 2.0 * duty - 1.0; // a narrow pulse would otherwise sit off zero
                break;
            }
            case Wave::Noise:
                // With a frequency, the value is held until the phase wraps, so a lower frequency
                // gives coarser noise.
                if (freq <= 0 || o.phase + fi / sampleRate >= 1.0 || n == 0)
                    o.held = noise.Next();
                v = o.held;
                break;
            }
            o.phase += fi / sampleRate;
            o.phase -= std::floor(o.phase);
            sample += v;
        }
        sample *= copyGain;

        if (low)
            sample = low->Process(sample);
        if (high)
            sample = high->Process(sample);
        if (band)
            sample = band->Process(sample);

        // Applied after the filters, so their ringing fades with the envelope too.
        double amp = volume * Envelope(*this, t);
        // The factor starts at 1 and dips to 1 - tremoloDepth.
        if (tremoloRate > 0)
            amp *= 1.0 - tremoloDepth * 0.5 * (1.0 - std::cos(twoPi * tremoloRate * t));
        out[n] = float(sample * amp);
    }
    return out;
}

} // namespace synth
