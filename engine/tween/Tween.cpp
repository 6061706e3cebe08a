#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

#include <cmath>

namespace engine {

namespace {

// Frame times are sums of 1/60; a 0.1 s tween must end on its sixth frame, not the seventh.
constexpr double kTimeEpsilon = 1e-6;

} // namespace

Tween::Tween(Driver driver, float duration) : m_driver(std::move(driver)), m_duration(duration > 0 ? duration : 0) {}

Tween::~Tween()
{
    if (m_manager) m_manager->Forget(*this);
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    m_loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    m_loopType = type;
    return *this;
}

Tween& Tween::SetTarget(Object* target)
{
    if (m_retired) return *this;
    if (m_manager) m_manager->Retarget(*this, m_target, target);
    m_target = target;
    return *this;
}

void Tween::Kill()
{
    if (m_killed || m_completed) return;
    m_killed = true;
    Retire();
}

void Tween::Retire()
{
    if (m_retired) return;
    m_retired = true;
    if (m_manager && m_target) m_manager->Retarget(*this, m_target, nullptr);
    m_target = nullptr;
}

void Tween::Locate(double t, double span, float& progress, int& loop) const
{
    if (span <= 0) {
        loop = m_loops > 0 ? m_loops - 1 : 0;
        progress = 1;
    } else if (m_loops == 1 && t >= 0 && t + kTimeEpsilon < span) {
        // Inside a single play: a quotient below one floors to loop zero.
        loop = 0;
        progress = static_cast<float>(t / span);
    } else if (m_loops > 0 && t + kTimeEpsilon >= span * m_loops) {
        loop = m_loops - 1;
        progress = 1;
    } else {
        double n = std::floor((t + kTimeEpsilon) / span);
        loop = static_cast<int>(n);
        progress = static_cast<float>((t - n * span) / span);
        if (progress < 0) progress = 0;
    }
    if (m_loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
}

void Tween::Begin()
{
    if (m_driver) m_driver(*this, 0, 0, true);
}

void Tween::Goto(double t)
{
    float progress;
    int loop;
    Locate(t, m_duration, progress, loop);
    int step = m_loopType == LoopType::Incremental ? loop : 0;
    if (m_driver) m_driver(*this, EaseValue(m_ease, progress), step, false);
}

bool Tween::Advance(double dt)
{
    if (m_killed || m_completed) return false;
    if (m_delayLeft > 0) {
        m_delayLeft -= static_cast<float>(dt);
        if (m_delayLeft > kTimeEpsilon) return false;
        dt = m_delayLeft < 0 ? -m_delayLeft : 0;
        m_delayLeft = 0;
    }
    if (!m_started) {
        m_started = true;
        Begin();
        if (m_killed) return false;
    }
    m_elapsed += dt;
    double full = FullDuration();
    bool done = full >= 0 && m_elapsed + kTimeEpsilon >= full;
    Goto(done ? full : m_elapsed);
    if (m_killed) return false;
    FireUpdate();
    if (m_killed) return false;
    if (done) {
        m_completed = true;
        Retire();
        FireComplete();
        return true;
    }
    return false;
}

void Tween::FireUpdate()
{
    if (m_onUpdate) {
        // Moved out, not copied (a copy may allocate every frame): the call may set another.
        auto fn = std::move(m_onUpdate);
        m_onUpdate = nullptr;
        fn();
        if (!m_onUpdate) m_onUpdate = std::move(fn);
    }
}

void Tween::FireComplete()
{
    if (m_onComplete) {
        // Moved out: it runs once, and may start new tweens that reuse nothing of this one.
        auto fn = std::move(m_onComplete);
        m_onComplete = nullptr;
        fn();
    }
}

} // namespace engine
