/*
 * Schedules coroutine tasks and delayed callbacks, both held as records in one list in id order. A
 * record waits under a kind; a pass resumes it once its test is met, and when control comes back
 * it is finished if it ended, failed or was told to stop. Finishing destroys the coroutine but
 * leaves the record in the list, marked dead, until Compact runs with no pass or resume on the
 * stack, so indices and references in use stay valid. Each owner's task and invoke counts follow
 * its records.
 */
#include "engine/task/TaskRunner.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {

// Frame times are sums of 1/60; a wait of 0.1 s must not slip a frame on rounding.
constexpr double kTimeEpsilon = 1e-6;

} // namespace

TaskRunner::~TaskRunner()
{
    Clear();
}

TaskRecord& TaskRunner::NewRecord(Component* owner)
{
    std::unique_ptr<TaskRecord> record;
    if (m_spare.empty()) {
        record = std::make_unique<TaskRecord>();
    } else {
        record = std::move(m_spare.back());
        m_spare.pop_back();
        *record = TaskRecord{};
    }
    // Ids grow and records are appended, which keeps m_records sorted for the binary search in
    // FindLive.
    record->id = ++m_nextId;
    record->runner = this;
    record->owner = owner;
    TaskRecord* r = record.get();
    m_records.push_back(std::move(record));
    ++m_liveCount;
    return *r;
}

TaskRecord* TaskRunner::FindLive(std::uint64_t id) const
{
    auto it = std::lower_bound(m_records.begin(), m_records.end(), id,
                               [](const std::unique_ptr<TaskRecord>& r, std::uint64_t v) { return r->id < v; });
    // A dead record counts as not found, so a handle to a finished task does nothing when used.
    if (it == m_records.end() || (*it)->id != id || (*it)->dead) return nullptr;
    return it->get();
}

TaskHandle TaskRunner::Start(Component* owner, Task task)
{
    if (!task.Valid()) return {};
    Task::Handle h = task.Release();
    TaskRecord& r = NewRecord(owner);
    r.root = h;
    r.leaf = h;
    h.promise().record = &r;
    // Counted before the first resume, because a task that ends at once is taken off the count by
    // Disown inside it.
    if (owner) ++owner->m_taskCount;
    TaskHandle handle{r.id};
    Resume(r);
    return handle;
}

InvokeHandle TaskRunner::Invoke(Component* owner, std::function<void()> fn, float seconds)
{
    if (!fn) return {};
    TaskRecord& r = NewRecord(owner);
    r.callback = std::move(fn);
    r.isInvoke = true;
    SetKind(r, WaitKind::Seconds);
    r.target = Time::NowPrecise() + seconds;
    // ResumeFrame passes over records stamped with the current frame, so even a delay of 0 waits
    // for a later one.
    r.frame = Time::FrameCount();
    if (owner) ++owner->m_invokeCount;
    return InvokeHandle{r.id};
}

void TaskRunner::Suspend(TaskRecord* record, std::coroutine_handle<> leaf, WaitKind kind, double target)
{
    if (!record) return;
    record->leaf = leaf;
    record->runner->SetKind(*record, kind);
    record->target = target;
    record->frame = Time::FrameCount();
}

void TaskRunner::SetKind(TaskRecord& r, WaitKind kind)
{
    // Changes of kind go through here to keep the per-kind counts exact; the fixed-step and
    // end-of-frame passes return early when theirs is 0.
    if (r.kind != WaitKind::None) --m_waiting[static_cast<int>(r.kind)];
    r.kind = kind;
    if (kind != WaitKind::None) ++m_waiting[static_cast<int>(kind)];
}

void TaskRunner::Resume(TaskRecord& r)
{
    // Cleared before the body runs, so that a new wait set by Suspend during the run is kept.
    SetKind(r, WaitKind::None);
    r.running = true;
    ++m_resumeDepth;
    if (r.isInvoke) {
        // Moved to a local, so the callable stays alive for the whole call whatever happens to the
        // record.
        auto fn = std::move(r.callback);
        r.callback = nullptr;
        fn();
        r.done = true;
    } else {
        // Dropped before resuming, since the body may store a new condition before it returns
        // here.
        r.condition = nullptr;
        r.leaf.resume();
    }
    --m_resumeDepth;
    r.running = false;
    // Only now is the body off the stack, so a stop requested during the run can destroy its
    // frame.
    if (r.done || r.stopped || r.failed) Finish(r);
}

void TaskRunner::Disown(TaskRecord& r)
{
    if (!r.owner) return;
    if (r.isInvoke) --r.owner->m_invokeCount;
    else --r.owner->m_taskCount;
    // Clearing the owner makes a second call do nothing, so the count drops once per record.
    r.owner = nullptr;
}

void TaskRunner::Finish(TaskRecord& r)
{
    if (r.dead) return;
    // Marked dead before anything is destroyed, so a destructor that stops this same task returns
    // at the check above.
    r.dead = true;
    ++m_dead;
    SetKind(r, WaitKind::None);
    --m_liveCount;
    Disown(r);
    r.callback = nullptr;
    r.condition = nullptr;
    // Destroying the root is enough for the chain: a child awaited as a temporary lives in its
    // parent's frame and is destroyed with it.
    std::coroutine_handle<> root = r.root;
    r.root = {};
    r.leaf = {};
    // Destroying the frame may run destructors that start or stop other tasks.
    if (root) root.destroy();
}

void TaskRunner::StopRecord(TaskRecord& r)
{
    if (r.dead) return;
    if (r.running) {
        // A coroutine must not be destroyed while it executes, so a running record is only
        // flagged; Resume or CheckCondition finishes it afterwards.
        r.stopped = true;
        return;
    }
    Finish(r);
}

void TaskRunner::Stop(TaskHandle handle)
{
    TaskRecord* r = FindLive(handle.id);
    if (r && !r->isInvoke) StopRecord(*r);
}

void TaskRunner::Cancel(InvokeHandle handle)
{
    TaskRecord* r = FindLive(handle.id);
    if (r && r->isInvoke) StopRecord(*r);
}

void TaskRunner::StopOwned(Component* owner, bool invokes)
{
    if (!owner || (invokes ? owner->m_invokeCount : owner->m_taskCount) == 0) return;
    // Index loop: stopping may run destructors that start more.
    for (size_t i = 0; i < m_records.size(); ++i) {
        // The reference survives growth of the list, as each record has its own allocation.
        TaskRecord& r = *m_records[i];
        if (r.owner == owner && r.isInvoke == invokes) StopRecord(r);
    }
}

void TaskRunner::StopAll(Component* owner) { StopOwned(owner, false); }

void TaskRunner::CancelAll(Component* owner) { StopOwned(owner, true); }

void TaskRunner::Release(Component* owner)
{
    StopAll(owner);
    CancelAll(owner);
    if (!owner) return;
    // What is still on the stack ends when it returns, without the owner that is going away.
    for (auto& r : m_records) {
        if (r->owner == owner) Disown(*r);
    }
}

void TaskRunner::Clear()
{
    for (size_t i = 0; i < m_records.size(); ++i) StopRecord(*m_records[i]);
    Compact();
}

bool TaskRunner::IsRunning(TaskHandle handle) const
{
    const TaskRecord* r = FindLive(handle.id);
    // A task told to stop reports false at once, even while its body is still on the stack.
    return r && !r->isInvoke && !r->stopped;
}

bool TaskRunner::IsPending(InvokeHandle handle) const
{
    const TaskRecord* r = FindLive(handle.id);
    // A callback is no longer pending from the moment it starts to run.
    return r && r->isInvoke && !r->running;
}

void TaskRunner::Compact()
{
    // A pass walks the list by index and Resume holds a reference to its record, so nothing moves
    // until both depths are 0.
    if (m_passDepth > 0 || m_resumeDepth > 0 || m_dead == 0) return;
    constexpr size_t kSpareRecords = 256;
    size_t kept = 0;
    for (size_t i = 0; i < m_records.size(); ++i) {
        // Live records slide forward in their old order, which keeps the ids sorted. With records
        // 1, 2 (dead) and 3, record 2 goes to the spares, 3 moves to index 1 and the list shrinks
        // to 2.
        if (!m_records[i]->dead) {
            if (kept != i) m_records[kept] = std::move(m_records[i]);
            ++kept;
        } else if (m_spare.size() < kSpareRecords) {
            m_spare.push_back(std::move(m_records[i]));
        }
    }
    m_records.resize(kept);
    m_dead = 0;
}

template <class Pred>
void TaskRunner::Pass(Pred ready)
{
    ++m_passDepth;
    // Records started during the pass are first looked at in the next one.
    size_t count = m_records.size();
    for (size_t i = 0; i < count; ++i) {
        TaskRecord& r = *m_records[i];
        if (r.dead || r.running || r.kind == WaitKind::None) continue;
        if (ready(r)) Resume(r);
    }
    --m_passDepth;
    Compact();
}

void TaskRunner::ResumeFixedStep()
{
    if (m_waiting[static_cast<int>(WaitKind::FixedStep)] == 0) return;
    std::uint64_t frame = Time::FrameCount();
    // A wait begun in this frame is left for a later one: stamped 10, it resumes at frame 11 at
    // the earliest.
    Pass([frame](const TaskRecord& r) { return r.kind == WaitKind::FixedStep && r.frame < frame; });
}

bool TaskRunner::CheckCondition(TaskRecord& r)
{
    if (!r.condition) return true;
    // Marked running so that a condition stopping its own task does not free itself mid-call.
    r.running = true;
    ++m_resumeDepth;
    bool met = r.condition() == r.wantCondition;
    --m_resumeDepth;
    r.running = false;
    // The record is dead after Finish, so false keeps Pass from resuming it.
    if (r.stopped) {
        Finish(r);
        return false;
    }
    return met;
}

void TaskRunner::ResumeFrame()
{
    // Read once, so every record in the pass is judged against the same clock.
    std::uint64_t frame = Time::FrameCount();
    double now = Time::NowPrecise();
    double real = Time::RealPrecise();
    Pass([=, this](TaskRecord& r) {
        if (r.frame >= frame) return false;
        switch (r.kind) {
        case WaitKind::Frame: return true;
        // A target of 2.0 counts as reached at 1.9999995.
        case WaitKind::Seconds: return now + kTimeEpsilon >= r.target;
        case WaitKind::RealSeconds: return real + kTimeEpsilon >= r.target;
        case WaitKind::Condition: return CheckCondition(r);
        default: return false;
        }
    });
}

void TaskRunner::ResumeEndOfFrame()
{
    if (m_waiting[static_cast<int>(WaitKind::EndOfFrame)] == 0) return;
    // With no frame test, a wait begun earlier in this frame ends now. A task that waits again
    // when resumed is not visited twice, since the pass looks at each index once.
    Pass([](const TaskRecord& r) { return r.kind == WaitKind::EndOfFrame; });
}

} // namespace engine
