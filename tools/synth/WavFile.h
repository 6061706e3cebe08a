#pragma once

#include "Audio.h"

#include <optional>
#include <string>

namespace synth {

// 16-bit PCM WAV files.
class WavFile {
public:
    // Encodes the samples (clamped to [-1, 1]) as WAV bytes.
    static std::string Encode(const Audio& audio);
    // Decodes 16-bit PCM WAV bytes; none for anything else.
    static std::optional<Audio> Decode(const std::string& bytes);
};

} // namespace synth
