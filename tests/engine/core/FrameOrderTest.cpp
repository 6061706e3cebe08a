/*
 * Pins down the order inside a frame: which parts run when, in what order components take their
 * turns, and what happens when one is destroyed, idled or woken in mid-pass. Probes append to a
 * trace or raise counters as they run, and the tests compare these after stepping the harness. The
 * probes hold references to traces and counters owned by the test, which must stay alive while
 * frames run.
 */
#include "tests/support/EngineHarness.h"

#include "engine/input/BoxCollider.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Camera.h"
#include "engine/task/Task.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

// Records every part of the frame it takes part in.
class FrameProbe : public Component, public PointerHandler {
public:
    explicit FrameProbe(Trace& trace) : m_trace(trace) {}

    // Starts three tasks that each wait for a different point of the frame, plus a tween that
    // traces its updates.
    void Arm()
    {
        StartTask(Waiter(WaitKindFixed()));
        StartTask(FrameWaiter());
        StartTask(EndWaiter());
        Tweens::Value(0, 1, 1, [this](float v) { m_value = v; }).OnUpdate([this] { m_trace.push_back("tween"); });
    }

    void OnPointerPress(const PointerEvent&) override { m_trace.push_back("input"); }

protected:
    void OnFrame() override { m_trace.push_back("frame"); }
    void OnLateFrame() override { m_trace.push_back("late"); }

private:
    struct WaitKindFixed {};
    Task Waiter(WaitKindFixed)
    {
        co_await WaitFixedStep{};
        m_trace.push_back("fixed");
    }
    Task FrameWaiter()
    {
        co_await WaitFrame{};
        m_trace.push_back("task");
    }
    Task EndWaiter()
    {
        // Goes on to the next frame first, then to that frame's end, so the entry belongs after
        // the late pass.
        co_await WaitFrame{};
        co_await WaitEndOfFrame{};
        m_trace.push_back("end");
    }

    Trace& m_trace;
    float m_value = 0;
};

} // namespace

TEST(Frame, RunsItsPartsInTheAgreedOrder)
{
    EngineHarness h;
    Trace trace;
    h.AddCamera("cam", 0, 5);
    Object& o = h.Create("probe");
    o.AddComponent<BoxCollider>().SetSize({2, 2, 0});
    FrameProbe& probe = o.AddComponent<FrameProbe>(trace);
    h.Backend().SetDrawHook([&] { trace.push_back("draw"); });
    h.Step();
    probe.Arm();
    trace.clear();

    // Press runs the frame too, so no Step follows; input leads the trace because the press is
    // handled before the components are updated.
    h.Press({0, 0, 0});

    Trace expected{"input", "fixed", "frame", "task", "tween", "late", "end", "draw"};
    EXPECT_EQ(trace, expected);
}

TEST(Frame, ComponentsRunInRegistrationOrderAndBeginFirst)
{
    struct Named : Component {
        Named(Trace& t, std::string n) : trace(t), name(std::move(n)) {}
        void OnBegin() override { trace.push_back("begin " + name); }
        void OnFrame() override { trace.push_back(name); }
        Trace& trace;
        std::string name;
    };
    EngineHarness h;
    Trace trace;
    Object& b = h.Create("b");
    Object& a = h.Create("a");
    // Adding b1, a1, b2 tells the order of adding components apart from an order by object, which
    // would give b1, b2, a1.
    b.AddComponent<Named>(trace, "b1");
    a.AddComponent<Named>(trace, "a1");
    b.AddComponent<Named>(trace, "b2");
    h.Step(2);
    Trace expected{"begin b1", "begin a1", "begin b2", "b1", "a1", "b2", "b1", "a1", "b2"};
    EXPECT_EQ(trace, expected);
}

TEST(Frame, DestroyedObjectsGoAtTheEndOfTheFrameWithoutBreakingTheLoop)
{
    // Each object destroys the next one during its OnFrame; all still run this frame.
    struct Killer : Component {
        // Keeps the id, not the pointer, since the victim may be gone in a later frame and the
        // lookup then gives null. The last object has no victim and stores 0.
        Killer(int& runs, int& released, Object* victim)
            : runs(runs), released(released), victim(victim ? victim->Id() : 0) {}
        void OnFrame() override
        {
            ++runs;
            if (Object* o = Engine::Get().FindObject(victim)) o->Destroy();
        }
        void OnRelease() override { ++released; }
        int& runs;
        int& released;
        std::uint64_t victim;
    };
    // The counts outlive the engine, whose end releases what is left.
    int runs = 0, released = 0;
    EngineHarness h;
    std::vector<Object*> objects;
    for (int i = 0; i < 5; ++i) objects.push_back(&h.Create("o" + std::to_string(i)));
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < 5; ++i) {
        objects[i]->AddComponent<Killer>(runs, released, i + 1 < 5 ? objects[i + 1] : nullptr);
        ids.push_back(objects[i]->Id());
    }
    h.Step();
    EXPECT_EQ(runs, 5);
    // o0 to o3 each destroy the next, which makes four; o0 is nobody's victim and survives to make
    // the sixth run below.
    EXPECT_EQ(released, 4);
    EXPECT_NE(h.Engine().FindObject(ids[0]), nullptr);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(h.Engine().FindObject(ids[i]), nullptr);
    h.Step();
    EXPECT_EQ(runs, 6);
}

TEST(Frame, IdleComponentsLeaveAPassAndRejoinInTheirPlace)
{
    // Each records its turn ("late " marks the late pass). One may go idle in a pass on its
    // turn, or wake another: one later in the order then runs in the same pass, one earlier
    // from the next frame.
    struct Turn : Component {
        Turn(Trace& t, std::string n) : trace(t), name(std::move(n)) {}
        void OnFrame() override { Run(""); }
        void OnLateFrame() override { Run("late "); }
        void Run(const std::string& pass)
        {
            trace.push_back(pass + name);
            // An empty pass name is the normal pass; "-" matches neither pass, so it means no
            // idling is planned.
            const bool late = !pass.empty();
            if (idleIn == pass) {
                idleIn = "-";
                late ? SetLateFrameIdle(true) : SetFrameIdle(true);
            }
            if (wake && wakeIn == pass) {
                late ? wake->SetLateFrameIdle(false) : wake->SetFrameIdle(false);
                wake = nullptr;
            }
        }
        Trace& trace;
        std::string name;
        std::string idleIn = "-";
        Turn* wake = nullptr;
        std::string wakeIn;
    };
    EngineHarness h;
    Trace trace;
    Object& o = h.Create("o");
    Turn& a = o.AddComponent<Turn>(trace, "a");
    Turn& b = o.AddComponent<Turn>(trace, "b");
    Turn& c = o.AddComponent<Turn>(trace, "c");
    h.Step();
    auto step = [&] {
        trace.clear();
        h.Step();
        return trace;
    };

    // b still takes the turn in which it goes idle; it is missing from the next late pass, while
    // its normal turns continue.
    b.idleIn = "late ";
    EXPECT_EQ(step(), (Trace{"a", "b", "c", "late a", "late b", "late c"}));
    EXPECT_EQ(step(), (Trace{"a", "b", "c", "late a", "late c"}));
    a.wake = &b;
    // a comes before b, so b wakes in time for the same late pass.
    a.wakeIn = "late ";
    EXPECT_EQ(step(), (Trace{"a", "b", "c", "late a", "late b", "late c"}));

    b.idleIn = "";
    EXPECT_EQ(step(), (Trace{"a", "b", "c", "late a", "late b", "late c"}));
    EXPECT_EQ(step(), (Trace{"a", "c", "late a", "late b", "late c"}));
    c.wake = &b;
    // c comes after b, whose turn is already past, so b is back one frame later.
    c.wakeIn = "";
    EXPECT_EQ(step(), (Trace{"a", "c", "late a", "late b", "late c"}));
    EXPECT_EQ(step(), (Trace{"a", "b", "c", "late a", "late b", "late c"}));

    // An idle one stays out after its object is switched off and on again.
    b.idleIn = "";
    // b runs once more here and goes idle before the object is switched.
    step();
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(step(), (Trace{"a", "c", "late a", "late b", "late c"}));
}
