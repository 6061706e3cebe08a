#pragma once

#include "Voice.h"

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

struct Echo {
    double delay = 0; // seconds; 0: off
    double feedback = 0;
    double mix = 0;
};

struct Reverb {
    double mix = 0; // 0: off
    double size = 1.0;
};

// A note of a music loop, placed in beats.
struct NoteEvent {
    size_t instrument = 0;
    double beat = 0;
    double beats = 1;
    double freq = 0; // 0: the instrument's own pitch (drums)
    double velocity = 1;
};

struct Instrument {
    std::string name;
    Voice voice;
};

// What one description file asks for: a one-shot effect or a music loop.
struct Description {
    enum class Kind { Effect, Music };
    Kind kind = Kind::Effect;
    uint64_t seed = 1;
    Echo echo;
    Reverb reverb;

    std::vector<Voice> voices; // effects

    double tempo = 120; // music
    int beatsPerBar = 4;
    int bars = 16;
    bool stereo = true;
    std::vector<Instrument> instruments;
    std::vector<NoteEvent> events;

    // Length of one music loop in seconds.
    double LoopSeconds() const;
    // Length of one music loop in beats.
    double LoopBeats() const;
};

} // namespace synth
