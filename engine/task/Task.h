#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

struct TaskRecord;

// Identifies a running task; 0 is none.
struct TaskHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TaskHandle&) const = default;
};

// A resumable task (a C++20 coroutine). Started with Component::StartTask, it runs at once
// up to its first wait; co_await of another Task runs that one inside it.
class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        TaskRecord* record = nullptr;
        std::coroutine_handle<> continuation;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;
    };

    Task() = default;
    Task(Task&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    // True when it holds a body that has not been handed on.
    bool Valid() const { return static_cast<bool>(m_handle); }
    // Hands the coroutine over (the runner owns it from then on).
    Handle Release();

    // Awaiting a Task runs it inside the awaiting one; the awaiter goes on when it ends.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Task(Handle h) : m_handle(h) {}
    Handle m_handle;
};

// Resumes in the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after the late pass.
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the fixed step at the start of the next frame.
struct WaitFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the first frame at which this many scaled seconds have passed.
struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the first frame at which this many real seconds have passed.
struct WaitRealSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Goes on at once when the condition holds, else on the first frame at which it holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Goes on at once when the condition fails, else on the first frame at which it fails.
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const { return !condition || !condition(); }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

} // namespace engine
