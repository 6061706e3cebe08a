#pragma once

#include "Audio.h"
#include "Description.h"

namespace synth {

// Turns a description into finished samples: voices mixed, echo and reverb added,
// DC removed, level set, edges faded (effects) or the loop wrapped (music).
class Mixer {
public:
    static constexpr int sampleRate = 44100;
    // Highest sample level, -1 dBFS.
    static constexpr double peakCeiling = 0.891251;
    // Cap on the loudest short stretch, as RMS, so dense clips do not outshout the
    // rest at the same peak; music sits under the effects.
    static constexpr double effectLoudness = 0.5; // -6 dBFS
    static constexpr double musicLoudness = 0.2; // -14 dBFS
    // Window over which loudness is measured.
    static constexpr double effectWindow = 0.05;
    static constexpr double musicWindow = 0.4;

    // Renders the description.
    static Audio Render(const Description& desc);
    // Loudest windowed RMS of the samples, all channels together.
    static double Loudness(const Audio& audio, double windowSeconds);
    // Highest absolute sample.
    static double Peak(const Audio& audio);
};

} // namespace synth
