/*
 * Checks how coroutine tasks and delayed calls run on components: when a body starts, on which
 * frame a wait ends, and what stops it. Calling a coroutine method makes a Task, StartTask runs it
 * up to its first wait and returns a handle, and harness steps then resume it. Bodies leave marks
 * in a trace, a flag or a frame number, which the tests compare after a known number of steps. The
 * expected numbers rest on a step of 1/60 s, so 0.1 s takes 6 frames. Tasks end with their owner's
 * activity, while delayed calls outlast deactivation.
 */
#include "tests/support/EngineHarness.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/task/Task.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

// Sets a flag when its coroutine frame goes away (the task ended or was stopped).
struct FrameGuard {
    // Points to a flag outside the coroutine, because the guard itself is gone by the time the
    // flag is read.
    bool* gone;
    ~FrameGuard() { *gone = true; }
};

// Task bodies shared by the tests. The traces and flags are taken by reference and stay references
// inside the coroutine, so they must live as long as the task can still run.
class Runner : public Component {
public:
    Task Steps(Trace& t)
    {
        t.push_back("a");
        co_await WaitFrame{};
        t.push_back("b");
        co_await WaitFrame{};
        t.push_back("c");
    }

    Task NoWait(Trace& t)
    {
        t.push_back("only");
        co_return;
    }

    Task Child(Trace& t)
    {
        t.push_back("child start");
        co_await WaitSeconds{0.05f};
        t.push_back("child end");
    }

    // Awaiting the child starts it at once, within the same StartTask call. When the child ends,
    // the parent goes on in the same frame, without losing one in between.
    Task Parent(Trace& t)
    {
        t.push_back("parent start");
        co_await Child(t);
        t.push_back("parent end");
    }

    Task Guarded(bool& completed, bool& frameGone)
    {
        // Lives in the coroutine frame, so its destructor runs when the body ends and also when a
        // stop destroys the suspended frame.
        FrameGuard guard{&frameGone};
        co_await WaitSeconds{1};
        completed = true;
    }

    Task Throws(Trace& t)
    {
        t.push_back("before");
        // The wait moves the throw out of StartTask and into a later frame, where the engine is
        // the one resuming the task.
        co_await WaitFrame{};
        throw std::runtime_error("broken");
    }

    // The name is taken by value so that the coroutine keeps its own copy. A reference to the
    // caller's temporary string would dangle after the first wait.
    Task Named(Trace& t, std::string name)
    {
        co_await WaitFrame{};
        t.push_back(name);
    }
};

} // namespace

TEST(Task, StartRunsTheBodyUpToItsFirstWaitInTheSameCall)
{
    EngineHarness h;
    Runner& r = h.Create("r").AddComponent<Runner>();
    Trace t;
    TaskHandle steps = r.StartTask(r.Steps(t));
    EXPECT_EQ(t, (Trace{"a"}));
    EXPECT_TRUE(r.IsTaskRunning(steps));
    h.Step();
    EXPECT_EQ(t, (Trace{"a", "b"}));
    h.Step();
    EXPECT_EQ(t, (Trace{"a", "b", "c"}));
    EXPECT_FALSE(r.IsTaskRunning(steps));

    Trace once;
    TaskHandle quick = r.StartTask(r.NoWait(once));
    EXPECT_EQ(once, (Trace{"only"}));
    EXPECT_FALSE(r.IsTaskRunning(quick));
}

TEST(Task, AwaitedTaskRunsInsideAndItsAwaiterGoesOnWhenItEnds)
{
    EngineHarness h;
    Runner& r = h.Create("r").AddComponent<Runner>();
    Trace t;
    r.StartTask(r.Parent(t));
    EXPECT_EQ(t, (Trace{"parent start", "child start"}));
    // The child waits 0.05 s, which is 3 frames: two steps add nothing, and the third lets both
    // child and parent finish.
    h.Step(2);
    EXPECT_EQ(t.size(), 2u);
    h.Step();
    EXPECT_EQ(t, (Trace{"parent start", "child start", "child end", "parent end"}));
}

TEST(Task, TasksResumeInTheOrderTheyWereStarted)
{
    EngineHarness h;
    Runner& r1 = h.Create("r1").AddComponent<Runner>();
    Runner& r2 = h.Create("r2").AddComponent<Runner>();
    Trace t;
    // The starts alternate between two components, and r2 goes first although r1 was created
    // first. The order must come from the starts, not from the objects.
    r2.StartTask(r2.Named(t, "first"));
    r1.StartTask(r1.Named(t, "second"));
    r2.StartTask(r2.Named(t, "third"));
    h.Step();
    EXPECT_EQ(t, (Trace{"first", "second", "third"}));
}

namespace {

struct TimedCase {
    const char* name;
    float seconds;
    bool real;
    float timeScale;
    // Frames expected between the start and the resume, both counted inside a frame.
    std::uint64_t frames;
};

class TimedWaits : public testing::TestWithParam<TimedCase> {};

// Starts the wait inside a frame (like game code does) and notes the frame it resumes on.
class TimedStarter : public Component {
public:
    explicit TimedStarter(const TimedCase& c) : m_case(c) {}
    std::uint64_t startFrame = 0, resumeFrame = 0;

protected:
    void OnFrame() override
    {
        // Zero means not started yet. This works because the first frame is number 1, which the
        // test asserts.
        if (startFrame) return;
        startFrame = Time::FrameCount();
        StartTask(Wait());
    }

private:
    Task Wait()
    {
        if (m_case.real) co_await WaitRealSeconds{m_case.seconds};
        else co_await WaitSeconds{m_case.seconds};
        resumeFrame = Time::FrameCount();
    }
    TimedCase m_case;
};

} // namespace

TEST_P(TimedWaits, ResumeOnTheFirstFrameAtWhichTheTimeHasPassed)
{
    const TimedCase& c = GetParam();
    EngineHarness h;
    Time::SetScale(c.timeScale);
    TimedStarter& s = h.Create("s").AddComponent<TimedStarter>(c);
    h.Step(3);
    ASSERT_EQ(s.startFrame, 1u);
    // 200 steps are plenty for the longest case of 30 frames. If the wait never ended, resumeFrame
    // would stay 0 and the unsigned difference would wrap to a huge number, failing the
    // comparison.
    h.Step(200);
    EXPECT_EQ(s.resumeFrame - s.startFrame, c.frames);
}

// At scale 0.5 a frame brings 1/120 s of game time, so 0.1 s takes 12 frames, while the real-time
// wait still takes 6. A wait of zero costs one frame. For 0.35 s, 21 frames must do: rounding in
// the summed time may not cost a 22nd.
INSTANTIATE_TEST_SUITE_P(Task, TimedWaits,
    testing::Values(TimedCase{"tenth", 0.1f, false, 1, 6},
        TimedCase{"half", 0.5f, false, 1, 30},
        TimedCase{"one_frame", 1.0f / 60, false, 1, 1},
        TimedCase{"zero_waits_a_frame", 0, false, 1, 1},
        TimedCase{"slowed", 0.1f, false, 0.5f, 12},
        TimedCase{"real_ignores_scale", 0.1f, true, 0.5f, 6},
        TimedCase{"odd_length", 0.35f, false, 1, 21}),
    [](const testing::TestParamInfo<TimedCase>& info) { return std::string(info.param.name); });

namespace {

struct StopCase {
    const char* name;
    std::function<void(Object& parent, Object& owner, Runner& r, TaskHandle task)> stop;
};

class Stopping : public testing::TestWithParam<StopCase> {};

} // namespace

// The wait needs 60 frames and is cut off after 10. The owner and parent are then made active
// again, since a stopped task must not pick up where it left off. The frame has to be destroyed as
// well, not just left suspended.
TEST_P(Stopping, AStoppedTaskRunsNoCompletion)
{
    EngineHarness h;
    Object& parent = h.Create("parent");
    Object& owner = h.Create("owner", &parent);
    Runner& r = owner.AddComponent<Runner>();
    // One case destroys the owner, after which the reference can't be used. Looking up the id
    // tells whether it is still there.
    std::uint64_t ownerId = owner.Id();
    bool completed = false, frameGone = false;
    TaskHandle task = r.StartTask(r.Guarded(completed, frameGone));
    h.Step(10);
    GetParam().stop(parent, owner, r, task);
    h.Step(120);
    if (Engine::Get().FindObject(ownerId)) owner.SetActive(true);
    parent.SetActive(true);
    h.Step(120);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(frameGone);
}

INSTANTIATE_TEST_SUITE_P(Task, Stopping,
    testing::Values(StopCase{"owner_deactivated", [](Object&, Object& o, Runner&, TaskHandle) { o.SetActive(false); }},
        StopCase{"parent_deactivated", [](Object& p, Object&, Runner&, TaskHandle) { p.SetActive(false); }},
        StopCase{"component_disabled", [](Object&, Object&, Runner& r, TaskHandle) { r.SetEnabled(false); }},
        StopCase{"owner_destroyed", [](Object&, Object& o, Runner&, TaskHandle) { o.Destroy(); }},
        StopCase{"stop_task", [](Object&, Object&, Runner& r, TaskHandle t) { r.StopTask(t); }},
        StopCase{"stop_all", [](Object&, Object&, Runner& r, TaskHandle) { r.StopAllTasks(); }}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST(Task, ATaskThatStopsItsOwnObjectEndsAtItsNextWait)
{
    struct SelfStopper : Component {
        int after = 0;
        Task Run()
        {
            GetObject().SetActive(false);
            // Still runs after the object is deactivated: a running coroutine can't be cut off
            // between statements, so the stop takes effect at the wait below. The count therefore
            // ends at 1, even after the object is active again.
            ++after;
            co_await WaitFrame{};
            ++after;
        }
    };
    EngineHarness h;
    SelfStopper& s = h.Create("s").AddComponent<SelfStopper>();
    TaskHandle t = s.StartTask(s.Run());
    EXPECT_FALSE(s.IsTaskRunning(t));
    s.GetObject().SetActive(true);
    h.Step(3);
    EXPECT_EQ(s.after, 1);
}

TEST(Task, ConditionWaitsGoOnAtOnceWhenAlreadyMetElseOnTheFrameTheyAreMet)
{
    struct Waiter : Component {
        bool flag = true;
        Trace trace;
        Task Run()
        {
            // The flag is already true, so this wait doesn't suspend and the first mark appears
            // before StartTask returns. The second wait finds it false and has to be polled on
            // later frames.
            co_await WaitUntil{[this] { return flag; }};
            trace.push_back("until met");
            flag = false;
            co_await WaitUntil{[this] { return flag; }};
            trace.push_back("until later");
            co_await WaitWhile{[this] { return flag; }};
            trace.push_back("while later");
        }
    };
    EngineHarness h;
    Waiter& w = h.Create("w").AddComponent<Waiter>();
    w.StartTask(w.Run());
    EXPECT_EQ(w.trace, (Trace{"until met"}));
    h.Step(5);
    EXPECT_EQ(w.trace.size(), 1u);
    w.flag = true;
    h.Step();
    EXPECT_EQ(w.trace, (Trace{"until met", "until later"}));
    w.flag = false;
    h.Step();
    EXPECT_EQ(w.trace.size(), 3u);
}

TEST(Task, StartingOnAnInactiveObjectIsRefusedAndAFailingTaskIsLoggedAndEnded)
{
    EngineHarness h;
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, const std::string& m) { lines.push_back(m); });
    Object& o = h.Create("o");
    Runner& r = o.AddComponent<Runner>();
    o.SetActive(false);
    Trace t;
    // The handle converts to false when the start is refused. The empty trace shows that calling
    // Steps alone runs none of its body.
    EXPECT_FALSE(r.StartTask(r.Steps(t)));
    EXPECT_TRUE(t.empty());
    o.SetActive(true);
    TaskHandle bad = r.StartTask(r.Throws(t));
    h.Step(2);
    Log::SetSink(nullptr);
    EXPECT_FALSE(r.IsTaskRunning(bad));
    EXPECT_EQ(t, (Trace{"before"}));
    ASSERT_EQ(lines.size(), 2u);
    // The first line comes from the refused start, the second from the exception, whose text must
    // be passed on.
    EXPECT_NE(lines[1].find("broken"), std::string::npos);
}

namespace {

struct InvokeCase {
    const char* name;
    std::function<void(Object& owner, Component& c, InvokeHandle h)> act;
    bool fires;
};

class DelayedCalls : public testing::TestWithParam<InvokeCase> {};

} // namespace

// The call is made before any frame, so 0.5 s ends on frame 30, and the act comes after frame 5.
// Stopping tasks or deactivating the owner leaves the call in place. Cancelling it or destroying
// the owner removes it.
TEST_P(DelayedCalls, FireOnceAfterTheirTimeUnlessCancelled)
{
    EngineHarness h;
    Object& owner = h.Create("owner");
    Runner& r = owner.AddComponent<Runner>();
    std::uint64_t ownerId = owner.Id();
    int calls = 0;
    std::uint64_t firedAt = 0;
    InvokeHandle inv = r.Invoke([&] { ++calls; firedAt = Time::FrameCount(); }, 0.5f);
    EXPECT_TRUE(r.IsInvoking(inv));
    h.Step(5);
    GetParam().act(owner, r, inv);
    h.Step(100);
    EXPECT_EQ(calls, GetParam().fires ? 1 : 0);
    if (GetParam().fires) {
        EXPECT_EQ(firedAt, 30u);
    }
    // The component goes with its owner, so it may be asked only while the owner exists.
    if (Engine::Get().FindObject(ownerId)) {
        EXPECT_FALSE(r.IsInvoking(inv));
    }
}

INSTANTIATE_TEST_SUITE_P(Task, DelayedCalls,
    testing::Values(InvokeCase{"left_alone", [](Object&, Component&, InvokeHandle) {}, true},
        InvokeCase{"cancelled", [](Object&, Component& c, InvokeHandle h) { c.CancelInvoke(h); }, false},
        InvokeCase{"all_cancelled", [](Object&, Component& c, InvokeHandle) { c.CancelAllInvokes(); }, false},
        InvokeCase{"owner_destroyed", [](Object& o, Component&, InvokeHandle) { o.Destroy(); }, false},
        InvokeCase{"tasks_stopped_only", [](Object&, Component& c, InvokeHandle) { c.StopAllTasks(); }, true},
        InvokeCase{"owner_deactivated", [](Object& o, Component&, InvokeHandle) { o.SetActive(false); }, true}),
    [](const testing::TestParamInfo<InvokeCase>& info) { return std::string(info.param.name); });

TEST(Task, AConditionThatStopsItsOwnTaskEndsItSafely)
{
    struct Quitter : Component {
        int checks = 0;
        bool after = false;
        Task Run()
        {
            co_await WaitUntil{[this] {
                // The first check happens inside StartTask and the next two on frames 1 and 2. The
                // third stops the task from within its own condition, while the coroutine is
                // suspended in this very wait. The count staying at 3 shows that the condition
                // isn't polled again.
                if (++checks == 3) StopAllTasks();
                return false;
            }};
            after = true;
        }
    };
    EngineHarness h;
    Quitter& q = h.Create("q").AddComponent<Quitter>();
    TaskHandle t = q.StartTask(q.Run());
    h.Step(10);
    EXPECT_EQ(q.checks, 3);
    EXPECT_FALSE(q.after);
    EXPECT_FALSE(q.IsTaskRunning(t));
}

TEST(Task, AHandleOfAnEndedTaskOrCallReachesNothingOnceItsRecordServesANewOne)
{
    // Ended records are kept for the next tasks: an old handle must not reach the new one.
    EngineHarness h;
    Runner& r = h.Create("r").AddComponent<Runner>();
    Trace trace;
    TaskHandle old = r.StartTask(r.Named(trace, "old"));
    // 0.01 s is less than one frame, so the call fires on the next step, as the one-frame task
    // does.
    InvokeHandle oldCall = r.Invoke([&] { trace.push_back("old call"); }, 0.01f);
    h.Step(2);
    ASSERT_EQ(trace, (Trace{"old", "old call"}));
    TaskHandle next = r.StartTask(r.Named(trace, "next"));
    InvokeHandle nextCall = r.Invoke([&] { trace.push_back("next call"); }, 0.01f);
    EXPECT_FALSE(r.IsTaskRunning(old));
    EXPECT_FALSE(r.IsInvoking(oldCall));
    EXPECT_TRUE(r.IsTaskRunning(next));
    EXPECT_TRUE(r.IsInvoking(nextCall));
    r.StopTask(old);
    r.CancelInvoke(oldCall);
    // The manager counts tasks and delayed calls together. Two left means that the old handles hit
    // neither the new task nor the new call.
    EXPECT_EQ(Engine::Get().Tasks().Count(), 2u);
    h.Step(2);
    EXPECT_EQ(trace, (Trace{"old", "old call", "next", "next call"}));
    EXPECT_EQ(Engine::Get().Tasks().Count(), 0u);
}

TEST(Task, EndOfFrameAndFixedStepWaitsResumeAfterOthersOfTheirKindWereStopped)
{
    // Passes that no task waits for are skipped: stopping some waiters must not hide the rest.
    struct Waiter : Component {
        Trace trace;
        Task AtEnd(std::string name)
        {
            co_await WaitEndOfFrame{};
            trace.push_back(name);
        }
        Task Fixed(std::string name)
        {
            co_await WaitFixedStep{};
            trace.push_back(name);
        }
    };
    EngineHarness h;
    Waiter& w = h.Create("w").AddComponent<Waiter>();
    // Two tasks wait for the end of the frame and one is stopped, so the other must still be
    // served. The fixed-step wait loses its sole waiter, and a task started later has to bring
    // that pass back.
    TaskHandle a = w.StartTask(w.AtEnd("end a"));
    w.StartTask(w.AtEnd("end b"));
    TaskHandle c = w.StartTask(w.Fixed("fixed c"));
    w.StopTask(a);
    w.StopTask(c);
    h.Step();
    w.StartTask(w.Fixed("fixed d"));
    h.Step();
    EXPECT_EQ(w.trace, (Trace{"end b", "fixed d"}));
}
