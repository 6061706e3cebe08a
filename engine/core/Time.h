#pragma once

#include <cstdint>

namespace engine {

// Frame time. The engine advances it once at the start of every frame.
class Time {
public:
    // The fixed step of game logic: 1/60 s.
    static constexpr double kFixedStep = 1.0 / 60.0;

    // Scaled seconds of this frame.
    static float Delta();
    // Scaled seconds since start.
    static float Now();
    // Unscaled seconds of this frame.
    static float UnscaledDelta();
    // Unscaled seconds since start.
    static float UnscaledNow();
    // Real seconds since start (wall clock in a window, simulated when headless).
    static float RealSinceStart();
    // Frames run so far; the first frame is 1.
    static std::uint64_t FrameCount();
    // Fixed step length.
    static float FixedStep() { return static_cast<float>(kFixedStep); }
    // Scale of game time (0 stops it).
    static float Scale();
    // Sets it; negative counts as 0.
    static void SetScale(float scale);

    // Precise clocks for the engine's own bookkeeping.
    static double NowPrecise();
    static double UnscaledNowPrecise();
    static double RealPrecise();

    // Engine use: starts a new frame of the given unscaled length at the given real time.
    static void BeginFrame(double unscaledDelta, double realTime);
    // Engine use: back to time zero.
    static void Reset();
};

} // namespace engine
