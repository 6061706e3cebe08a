#pragma once

namespace engine {

class Input;

// What the engine needs from the platform: events, a clock and drawing.
class Backend {
public:
    virtual ~Backend() = default;
    // Hands this frame's events to the input.
    virtual void PumpEvents(Input& input) = 0;
    // Seconds of real time since the backend started.
    virtual double RealTime() = 0;
    // Draws the frame (called last in every frame).
    virtual void Draw() {}
};

} // namespace engine
