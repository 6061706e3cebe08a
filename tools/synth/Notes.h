#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace synth {

// Note names ("C4", "F#5", "Bb3") and chord symbols ("Am", "G7", "Fmaj7").
class Notes {
public:
    // Frequency in Hz of a note name, A4 = 440; none for anything else.
    static std::optional<double> Frequency(std::string_view name);
    // Frequency of a plain number ("440") or a note name.
    static std::optional<double> FrequencyOrHz(std::string_view text);
    // Semitones above the chord's root (root first) and the root's pitch class.
    struct Chord {
        int root = 0;
        std::vector<int> intervals;
    };
    // The chord a symbol names; none for an unknown root or quality.
    static std::optional<Chord> ParseChord(std::string_view symbol);
    // Frequency of a MIDI-style note number (69 = A4).
    static double FromNumber(double number);
};

} // namespace synth
