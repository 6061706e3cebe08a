/*
 * Works out a loop's length: 16 bars of 4 beats at tempo 120 are 64 beats, or 32 seconds.
 */
#include "Description.h"

namespace synth {

double Description::LoopBeats() const
{
    return double(bars) * beatsPerBar;
}

double Description::LoopSeconds() const
{
    return LoopBeats() * 60.0 / tempo;
}

} // namespace synth
