/*
 * Turns note names and chord symbols into numbers the synthesizer can work with. PitchClass reads
 * the letter and accidental and moves the position past them; its caller reads the rest, an octave
 * for a note or a quality for a chord. A note goes on through a note number and FromNumber to
 * hertz, whereas a chord stays a root and a list of intervals.
 */
#include "Notes.h"

#include <charconv>
#include <cmath>
#include <string>

namespace synth {

namespace {

// Pitch class of a letter with an optional accidental; advances pos past them.
std::optional<int> PitchClass(std::string_view text, size_t& pos)
{
    if (pos >= text.size())
        return std::nullopt;
    static constexpr int classes[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    char letter = text[pos];
    if (letter < 'A' || letter > 'G')
        return std::nullopt;
    // The result may leave 0..11: "Cb" gives -1 and "B#" gives 12. Frequency relies on this, as
    // Cb4 becomes 60 - 1 = 59, the note below C4.
    int pc = classes[letter - 'A'];
    ++pos;
    if (pos < text.size() && text[pos] == '#') {
        ++pc;
        ++pos;
    } else if (pos < text.size() && text[pos] == 'b') {
        --pc;
        ++pos;
    }
    return pc;
}

} // namespace

double Notes::FromNumber(double number)
{
    return 440.0 * std::pow(2.0, (number - 69.0) / 12.0);
}

std::optional<double> Notes::Frequency(std::string_view name)
{
    size_t pos = 0;
    auto pc = PitchClass(name, pos);
    if (!pc || pos >= name.size())
        return std::nullopt;
    int octave = 0;
    auto [end, ec] = std::from_chars(name.data() + pos, name.data() + name.size(), octave);
    if (ec != std::errc() || end != name.data() + name.size() || octave < 0 || octave > 9)
        return std::nullopt;
    // "A4" gives 12 * 5 + 9 = 69, which FromNumber maps to 440 Hz.
    return FromNumber(12.0 * (octave + 1) + *pc);
}

std::optional<double> Notes::FrequencyOrHz(std::string_view text)
{
    if (auto f = Frequency(text))
        return f;
    double hz = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), hz);
    // The negated test also turns away a parsed NaN, for which each comparison is false.
    if (ec != std::errc() || end != text.data() + text.size() || !(hz > 0) || hz > 20000)
        return std::nullopt;
    return hz;
}

std::optional<Notes::Chord> Notes::ParseChord(std::string_view symbol)
{
    size_t pos = 0;
    auto pc = PitchClass(symbol, pos);
    if (!pc)
        return std::nullopt;
    std::string_view quality = symbol.substr(pos);
    struct Quality {
        std::string_view name;
        std::vector<int> intervals;
    };
    static const Quality qualities[] = {
        {"", {0, 4, 7}},        {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}},   {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},    {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}},
        {"6", {0, 4, 7, 9}},    {"m6", {0, 3, 7, 9}},    {"add9", {0, 4, 7, 14}},
        {"5", {0, 7}},
    };
    // The whole rest must match, so "Am" finds "m" and a bare "A" the empty name. The root is
    // wrapped here, Cb from -1 to 11.
    for (const auto& q : qualities)
        if (q.name == quality)
            return Chord{((*pc % 12) + 12) % 12, q.intervals};
    return std::nullopt;
}

} // namespace synth
