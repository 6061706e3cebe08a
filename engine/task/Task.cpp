/*
 * Ties coroutines to the record the runner schedules them by. Awaiting a Task hands the parent's
 * record to the child and makes the child the leaf, the coroutine that is resumed next; when the
 * child ends, FinalAwaiter makes the parent the leaf again. The wait types park the leaf through
 * TaskRunner::Suspend, with a kind and, for timed waits, an absolute target time.
 */
#include "engine/task/Task.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/task/TaskRunner.h"

#include <exception>
#include <string>

namespace engine {

Task& Task::operator=(Task&& other) noexcept
{
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = {};
    }
    return *this;
}

Task::~Task()
{
    if (m_handle) m_handle.destroy();
}

Task::Handle Task::Release()
{
    // Emptying the member keeps the destructor from destroying a frame that now belongs to the
    // caller.
    Handle h = m_handle;
    m_handle = {};
    return h;
}

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept
{
    promise_type& p = h.promise();
    TaskRecord* r = p.record;
    if (p.continuation) {
        // A failed or stopped task goes no further up; the runner ends it.
        if (r && (r->failed || r->stopped)) return std::noop_coroutine();
        if (r) r->leaf = p.continuation;
        return p.continuation;
    }
    // The outermost coroutine has no continuation. It stays suspended here, and done tells
    // TaskRunner::Resume to finish the record and destroy the frame.
    if (r) r->done = true;
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() noexcept
{
    std::string what = "unknown exception";
    // Rethrows the exception being handled, just to reach its message.
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::EngineError("task stopped by an exception: " + what);
    // The flag ends the whole chain: FinalAwaiter sees it and does not continue the parent, so an
    // awaiting task cannot catch a child's exception.
    if (record) record->failed = true;
}

std::coroutine_handle<> Task::await_suspend(Handle parent) noexcept
{
    promise_type& child = m_handle.promise();
    child.record = parent.promise().record;
    child.continuation = parent;
    if (child.record) {
        // A task stopped while running does not enter the child; control goes back to the runner,
        // which finishes it.
        if (child.record->stopped) return std::noop_coroutine();
        child.record->leaf = m_handle;
    }
    return m_handle;
}

void WaitFrame::await_suspend(Task::Handle h) const noexcept
{
    TaskRunner::Suspend(h.promise().record, h, WaitKind::Frame);
}

void WaitEndOfFrame::await_suspend(Task::Handle h) const noexcept
{
    TaskRunner::Suspend(h.promise().record, h, WaitKind::EndOfFrame);
}

void WaitFixedStep::await_suspend(Task::Handle h) const noexcept
{
    TaskRunner::Suspend(h.promise().record, h, WaitKind::FixedStep);
}

void WaitSeconds::await_suspend(Task::Handle h) const noexcept
{
    TaskRunner::Suspend(h.promise().record, h, WaitKind::Seconds, Time::NowPrecise() + seconds);
}

void WaitRealSeconds::await_suspend(Task::Handle h) const noexcept
{
    TaskRunner::Suspend(h.promise().record, h, WaitKind::RealSeconds, Time::RealPrecise() + seconds);
}

namespace {

// The task waits until the condition gives `want`.
void SuspendOnCondition(Task::Handle h, std::function<bool()> condition, bool want)
{
    // The condition moves into the record because the runner polls it there while the coroutine
    // stays suspended.
    if (TaskRecord* r = h.promise().record) {
        r->condition = std::move(condition);
        r->wantCondition = want;
    }
    TaskRunner::Suspend(h.promise().record, h, WaitKind::Condition);
}

} // namespace

void WaitUntil::await_suspend(Task::Handle h)
{
    SuspendOnCondition(h, std::move(condition), true);
}

void WaitWhile::await_suspend(Task::Handle h)
{
    SuspendOnCondition(h, std::move(condition), false);
}

} // namespace engine
