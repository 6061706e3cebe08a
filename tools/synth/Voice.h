#pragma once

#include <cstdint>
#include <vector>

namespace synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Cutoff of a filter, optionally gliding to a second value over the sound.
struct FilterSpec {
    double cutoff = 0; // 0: filter off
    double cutoffEnd = 0; // 0: fixed cutoff
    double q = 0.707;
};

// One sounding layer: an oscillator through an envelope and filters.
struct Voice {
    Wave wave = Wave::Sine;
    double duty = 0.5;
    double start = 0; // seconds from the clip's start
    double length = 0.1; // gate time; the release follows it
    double attack = 0.002, decay = 0.05, sustain = 1.0, release = 0.05;
    double freq = 440;
    double freqEnd = 0; // 0: no sweep
    double sweepTime = 0; // 0: sweep over the gate time
    bool sweepLinear = false;
    std::vector<double> arp; // semitone offsets stepped through
    double arpStep = 0;
    double vibratoRate = 0, vibratoDepth = 0; // Hz, semitones
    double tremoloRate = 0, tremoloDepth = 0;
    double fmRatio = 0, fmIndex = 0, fmDecay = 0; // phase modulation; decay in seconds, 0 = steady
    FilterSpec lowpass, highpass, bandpass;
    int unison = 1;
    double spread = 0; // cents across the unison copies
    double volume = 1.0;
    double pan = 0; // -1 left .. 1 right (music)
    double gate = 0.9; // share of a music note's length that is held

    // Length in seconds the voice sounds for, release included.
    double Duration() const;
    // Renders the voice alone, starting at its own time 0.
    std::vector<float> Render(double sampleRate, uint64_t seed) const;
};

} // namespace synth
