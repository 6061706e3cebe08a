/*
 * Plays tweens and callbacks along one timeline that is itself a tween. Placing a tween takes it
 * out of the manager's own list, so from then on the sequence drives it. Each frame Tween::Advance
 * calls Goto, which turns elapsed time into a loop and an eased position, then walks the entries
 * in the order they were added, starting, moving and completing the children.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

namespace {

constexpr double kTimeEpsilon = 1e-6;

} // namespace

Sequence::Sequence() : Tween(nullptr, 0)
{
    m_ease = Ease::Linear;
}

// The sequence has to be in the manager before anything is placed, since ownership comes over
// through Adopt.
void Sequence::Place(double at, Tween& tween)
{
    if (&tween == this || tween.m_nested || tween.m_started || !m_manager) {
        Log::EngineError("tween not added to the sequence: it is playing already or belongs to another");
        return;
    }
    std::unique_ptr<Tween> owned = m_manager->Adopt(tween);
    if (!owned) {
        Log::EngineError("tween not added to the sequence: it is not a live tween");
        return;
    }
    owned->m_nested = true;
    // Endless tweens report a FullDuration of -1, which cannot be laid out on a timeline.
    if (owned->m_loops < 0) {
        Log::EngineError("an endless tween cannot play inside a sequence; it plays once");
        owned->m_loops = 1;
    }
    // With a delay of 0.5 and two loops of 1 s the length is 2.5; placed at 1, it stretches the
    // timeline to at least 3.5.
    double length = owned->m_delay + owned->FullDuration();
    m_lastStart = at;
    m_duration = static_cast<float>(std::max<double>(m_duration, at + length));
    m_entries.push_back({at, std::move(owned), nullptr, false});
}

Sequence& Sequence::Append(Tween& tween)
{
    Place(m_duration, tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween)
{
    Place(m_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween& tween)
{
    Place(at < 0 ? 0 : at, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // A Join after the gap starts together with it, at the old end.
    m_lastStart = m_duration;
    if (seconds > 0) m_duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn)
{
    m_entries.push_back({m_duration, nullptr, std::move(fn), false});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn)
{
    if (at < 0) at = 0;
    m_entries.push_back({at, nullptr, std::move(fn), false});
    m_duration = std::max(m_duration, at);
    return *this;
}

// Children take their start values in Goto, when their own turn comes.
void Sequence::Begin() {}

void Sequence::Goto(double t)
{
    float progress;
    int loop;
    // Progress comes back already mirrored on odd yoyo loops: 2.5 s into a 2 s timeline is loop 1,
    // progress 0.75, time 1.5 with a linear ease.
    Locate(t, m_duration, progress, loop);
    bool backward = m_loopType == LoopType::Yoyo && loop % 2 == 1;
    if (loop != m_lastLoop) {
        if (m_lastLoop >= 0) {
            // Re-arms the entries for the new loop; m_started stays set, so children replay from
            // their first start values.
            for (Entry& e : m_entries) {
                e.fired = false;
                if (e.tween && !e.tween->m_killed) e.tween->m_completed = false;
            }
        }
        m_lastLoop = loop;
    }
    double time = static_cast<double>(EaseValue(m_ease, progress)) * m_duration;
    // Everything placed ended earlier in this pass: what is left is empty time (a score that
    // waits to fade, say), so the entries need no visit until the next loop.
    if (!backward && loop == m_settledLoop && time >= m_settledTime && m_entries.size() == m_settledCount) return;
    bool settled = !backward;
    // Index loop: callbacks may append more entries.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_killed) return;
        if (m_entries[i].callback) {
            Entry& e = m_entries[i];
            if (!backward && !e.fired && time + kTimeEpsilon >= e.at) {
                e.fired = true;
                // Copied, because fn may append entries and move the vector's storage; for the
                // same reason the entry is read again by index afterwards.
                auto fn = e.callback;
                fn();
            }
            settled = settled && m_entries[i].fired;
            continue;
        }
        Tween& child = *m_entries[i].tween;
        if (child.m_killed) continue;
        double start = m_entries[i].at + child.m_delay;
        double full = child.FullDuration();
        // A child that ended in this pass already holds its end value: most of a long sequence
        // is children that have finished.
        if (child.m_completed && !backward && time - start + kTimeEpsilon >= full) continue;
        if (!child.m_started) {
            settled = false;
            if (time + kTimeEpsilon < start) continue;
            child.m_started = true;
            child.Begin();
            if (child.m_killed) continue;
        }
        // The clamp gives a child its end value when a frame oversteps it, and its start value
        // when a backward pass goes before it.
        double local = std::clamp(time - start, 0.0, full);
        child.Goto(local);
        if (child.m_killed) continue;
        child.FireUpdate();
        if (!backward && !child.m_completed && !child.m_killed && local + kTimeEpsilon >= full) {
            child.m_completed = true;
            child.FireComplete();
        }
        settled = settled && (child.m_killed || (child.m_completed && local + kTimeEpsilon >= full));
    }
    if (m_killed) return;
    if (settled) {
        m_settledLoop = loop;
        m_settledTime = time;
        m_settledCount = m_entries.size();
    } else {
        m_settledLoop = -1;
    }
}

void Sequence::Retire()
{
    Tween::Retire();
    for (Entry& e : m_entries) {
        if (e.tween) e.tween->Retire();
    }
}

void Sequence::KillNested(const Object* target)
{
    for (Entry& e : m_entries) {
        if (!e.tween) continue;
        // Killing a matching sequence retires its children as well, so only the others are
        // searched deeper.
        if (e.tween->m_target == target) e.tween->Kill();
        else if (auto* s = dynamic_cast<Sequence*>(e.tween.get())) s->KillNested(target);
    }
}

} // namespace engine
