#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

// Tweens and callbacks laid out on one timeline. Tweens placed in it are played by it (and
// no longer on their own). Its default ease is linear.
class Sequence : public Tween {
public:
    Sequence();

    // Places a tween at the current end.
    Sequence& Append(Tween& tween);
    // Places a tween at the start of the one placed last.
    Sequence& Join(Tween& tween);
    // Places a tween at a time from the start.
    Sequence& Insert(float at, Tween& tween);
    // Adds empty time at the end.
    Sequence& AppendInterval(float seconds);
    // Calls fn when the timeline reaches its current end.
    Sequence& AppendCallback(std::function<void()> fn);
    // Calls fn when the timeline reaches a time.
    Sequence& InsertCallback(float at, std::function<void()> fn);

protected:
    friend class TweenManager;

    void Begin() override;
    void Goto(double t) override;
    void Retire() override;
    // Kills the tweens inside that belong to target.
    void KillNested(const Object* target);

private:
    struct Entry {
        double at = 0;
        std::unique_ptr<Tween> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    void Place(double at, Tween& tween);

    std::vector<Entry> m_entries;
    double m_lastStart = 0;
    int m_lastLoop = -1;
    // The loop, time and entry count at which every entry had ended; -1 while some play on.
    int m_settledLoop = -1;
    double m_settledTime = 0;
    std::size_t m_settledCount = 0;
};

} // namespace engine
