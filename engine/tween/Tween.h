#pragma once

#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {

class Object;
class TweenManager;

enum class LoopType { Restart, Yoyo, Incremental };

// Identifies a tween across frames; 0 is none. Keep a handle, not a reference.
struct TweenHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TweenHandle&) const = default;
};

// A value animated over time. Made by the Tweens factory and owned by the engine; it first
// advances in the frame after it was made and completes exactly once unless killed.
class Tween {
public:
    // Applies eased progress; step counts finished incremental loops; begin asks the
    // driver to take its start values (no value is applied then).
    using Driver = std::function<void(Tween& tween, float eased, int step, bool begin)>;

    Tween(Driver driver, float duration);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    // The easing curve (OutQuad unless set).
    Tween& SetEase(Ease ease) { m_ease = ease; return *this; }
    // Waits this many seconds before it starts (start values are taken then).
    Tween& SetDelay(float seconds) { m_delay = seconds > 0 ? seconds : 0; m_delayLeft = m_delay; return *this; }
    // Plays this many times (-1: for ever).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true) { m_relative = relative; return *this; }
    // Runs on unscaled time.
    Tween& SetIgnoreTimeScale(bool ignore = true) { m_ignoreTimeScale = ignore; return *this; }
    // The object this tween belongs to (killed with it).
    Tween& SetTarget(Object* target);
    // Called after every update.
    Tween& OnUpdate(std::function<void()> fn) { m_onUpdate = std::move(fn); return *this; }
    // Called once when the last loop ends.
    Tween& OnComplete(std::function<void()> fn) { m_onComplete = std::move(fn); return *this; }

    // Stops it without completion.
    void Kill();
    // True until it completes or is killed.
    bool IsPlaying() const { return !m_killed && !m_completed; }
    // True once the last loop ended.
    bool IsComplete() const { return m_completed; }
    // Settings and identity.
    bool IsRelative() const { return m_relative; }
    Object* Target() const { return m_target; }
    float Duration() const { return m_duration; }
    TweenHandle Handle() const { return {m_id}; }
    // Length of all loops after the delay; negative for endless.
    double FullDuration() const { return m_loops < 0 ? -1 : static_cast<double>(m_duration) * m_loops; }

protected:
    friend class TweenManager;
    friend class Sequence;

    // Takes start values.
    virtual void Begin();
    // Shows the state at time t after the delay.
    virtual void Goto(double t);
    // Moves on by dt; true when it completed now.
    bool Advance(double dt);
    // Marks it finished (completed or killed) for bookkeeping, once.
    virtual void Retire();
    // Progress and loop index of time t for a span of this length.
    void Locate(double t, double span, float& progress, int& loop) const;
    void FireUpdate();
    void FireComplete();

    Driver m_driver;
    std::function<void()> m_onUpdate;
    std::function<void()> m_onComplete;
    TweenManager* m_manager = nullptr;
    Object* m_target = nullptr;
    std::uint64_t m_id = 0;
    std::uint64_t m_createdFrame = 0;
    double m_elapsed = 0;
    float m_duration;
    float m_delay = 0;
    float m_delayLeft = 0;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    Ease m_ease = Ease::OutQuad;
    bool m_relative = false;
    bool m_ignoreTimeScale = false;
    bool m_started = false;
    bool m_completed = false;
    bool m_killed = false;
    bool m_retired = false;
    bool m_nested = false;
};

} // namespace engine
