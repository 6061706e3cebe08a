#pragma once

#include <cstddef>
#include <vector>

namespace synth {

// Rendered samples, interleaved when stereo, nominally within [-1, 1].
struct Audio {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<float> samples;

    // Number of frames (samples per channel).
    size_t Frames() const { return samples.size() / size_t(channels); }
    // Length in seconds.
    double Seconds() const { return double(Frames()) / sampleRate; }
};

} // namespace synth
