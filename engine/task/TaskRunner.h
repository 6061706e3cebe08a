#pragma once

#include "engine/task/Task.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class TaskRunner;

// Identifies a pending delayed call; 0 is none.
struct InvokeHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const InvokeHandle&) const = default;
};

enum class WaitKind : std::uint8_t { None, Frame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition };

// One running task or pending delayed call.
struct TaskRecord {
    std::uint64_t id = 0;
    TaskRunner* runner = nullptr;
    Component* owner = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    std::function<void()> callback;
    std::function<bool()> condition;
    double target = 0;
    std::uint64_t frame = 0;
    WaitKind kind = WaitKind::None;
    bool wantCondition = true;
    bool isInvoke = false;
    bool running = false;
    bool stopped = false;
    bool done = false;
    bool failed = false;
    bool dead = false;
};

// Runs tasks and delayed calls in the order they were started.
class TaskRunner {
public:
    TaskRunner() = default;
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;
    ~TaskRunner();

    // Starts a task owned by a component (or none) and runs it to its first wait.
    TaskHandle Start(Component* owner, Task task);
    // Calls fn once after this many scaled seconds.
    InvokeHandle Invoke(Component* owner, std::function<void()> fn, float seconds);

    // Stops one task; it runs nothing more.
    void Stop(TaskHandle handle);
    // Stops every task of the owner (delayed calls stay).
    void StopAll(Component* owner);
    // Cancels one delayed call.
    void Cancel(InvokeHandle handle);
    // Cancels every delayed call of the owner.
    void CancelAll(Component* owner);
    // Stops and cancels everything of the owner (it is going away).
    void Release(Component* owner);
    // Stops and cancels everything.
    void Clear();

    // True while the task has neither ended nor been stopped.
    bool IsRunning(TaskHandle handle) const;
    // True while the delayed call is still to come.
    bool IsPending(InvokeHandle handle) const;
    // True while a task, condition or delayed call is running.
    bool IsResuming() const { return m_resumeDepth > 0; }
    // Number of live tasks and delayed calls.
    size_t Count() const { return m_liveCount; }

    // Frame passes, called by the engine in frame order.
    void ResumeFixedStep();
    void ResumeFrame();
    void ResumeEndOfFrame();

    // Used by the awaiters: the task now waits in this way.
    static void Suspend(TaskRecord* record, std::coroutine_handle<> leaf, WaitKind kind, double target = 0);

private:
    TaskRecord& NewRecord(Component* owner);
    // Sets how a record waits, keeping the count of records waiting each way.
    void SetKind(TaskRecord& r, WaitKind kind);
    // The live record of an id, or none.
    TaskRecord* FindLive(std::uint64_t id) const;
    void Resume(TaskRecord& r);
    void Finish(TaskRecord& r);
    void StopRecord(TaskRecord& r);
    // Stops the owner's tasks, or cancels its delayed calls.
    void StopOwned(Component* owner, bool invokes);
    // Drops the record's owner, and its count there.
    void Disown(TaskRecord& r);
    void Compact();
    bool CheckCondition(TaskRecord& r);
    template <class Pred>
    void Pass(Pred ready);

    // In start order, which is also the order of their ids.
    std::vector<std::unique_ptr<TaskRecord>> m_records;
    // Ended records kept for the next tasks: most tasks are short, and many start a frame.
    std::vector<std::unique_ptr<TaskRecord>> m_spare;
    size_t m_liveCount = 0;
    // Records waiting in each way: a pass that none waits for is skipped.
    size_t m_waiting[static_cast<int>(WaitKind::Condition) + 1] = {};
    std::uint64_t m_nextId = 0;
    int m_passDepth = 0;
    int m_resumeDepth = 0;
    size_t m_dead = 0;
};

} // namespace engine
