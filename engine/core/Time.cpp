/*
 * Holds one process-wide clock that BeginFrame advances and the getters read. Totals are summed in
 * double and narrowed to float only when returned, so float rounding does not pile up over a long
 * run.
 */
#include "engine/core/Time.h"

namespace engine {

namespace {

struct Clock {
    double delta = 0, now = 0, unscaledDelta = 0, unscaledNow = 0, real = 0;
    double scale = 1;
    std::uint64_t frames = 0;
};

Clock g_clock;

} // namespace

float Time::Delta() { return static_cast<float>(g_clock.delta); }
float Time::Now() { return static_cast<float>(g_clock.now); }
float Time::UnscaledDelta() { return static_cast<float>(g_clock.unscaledDelta); }
float Time::UnscaledNow() { return static_cast<float>(g_clock.unscaledNow); }
float Time::RealSinceStart() { return static_cast<float>(g_clock.real); }
std::uint64_t Time::FrameCount() { return g_clock.frames; }
float Time::Scale() { return static_cast<float>(g_clock.scale); }
// The new scale counts from the next BeginFrame; this frame's delta is already worked out.
void Time::SetScale(float scale) { g_clock.scale = scale < 0 ? 0 : scale; }
double Time::NowPrecise() { return g_clock.now; }
double Time::UnscaledNowPrecise() { return g_clock.unscaledNow; }
double Time::RealPrecise() { return g_clock.real; }

void Time::BeginFrame(double unscaledDelta, double realTime)
{
    ++g_clock.frames;
    g_clock.unscaledDelta = unscaledDelta;
    // At scale 0.5 a 0.02 s frame moves game time by 0.01 s.
    g_clock.delta = unscaledDelta * g_clock.scale;
    g_clock.unscaledNow += unscaledDelta;
    g_clock.now += g_clock.delta;
    g_clock.real = realTime;
}

// This also puts the scale back to 1.
void Time::Reset() { g_clock = Clock{}; }

} // namespace engine
