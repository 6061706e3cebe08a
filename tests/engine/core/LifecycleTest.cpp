/*
 * Runs a real engine through a harness and checks when component hooks fire as objects are
 * switched on and off, moved, destroyed or left behind by a scene load. Test components write into
 * counters or flags that live outside them, so the results can still be read after the components
 * are gone. The usual path is to build objects, add components, change state or step frames, then
 * compare tallies. Because hooks may also run while the engine shuts down, whatever they write to
 * has to live until their component has been released.
 */
#include "tests/support/EngineHarness.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Tallies of hook calls, kept apart from the component so that a test can read them after the
// component has been released.
struct Counts {
    int create = 0, activate = 0, deactivate = 0, release = 0, begin = 0, frames = 0;
};

// Counts each hook it receives and does nothing else, so a tally changes exactly when the engine
// calls the hook.
class Counter : public Component {
public:
    explicit Counter(Counts& c) : m_c(c) {}

protected:
    void OnCreate() override { ++m_c.create; }
    void OnActivate() override { ++m_c.activate; }
    void OnDeactivate() override { ++m_c.deactivate; }
    void OnRelease() override { ++m_c.release; }
    void OnBegin() override { ++m_c.begin; }
    void OnFrame() override { ++m_c.frames; }

private:
    // A reference, not a copy: the Counts passed to AddComponent must outlive the component.
    Counts& m_c;
};

// One row of the table: the steps to take on a parent and its child, and the totals expected on
// the child's Counter afterwards.
struct ActiveCase {
    const char* name;
    std::function<void(Object& parent, Object& child)> steps;
    // Total, not increase: it includes the activation that AddComponent itself causes, so a row
    // that changes nothing expects 1 here and 0 for deactivate.
    int activate;
    int deactivate;
};

class ActiveChanges : public testing::TestWithParam<ActiveCase> {};

} // namespace

TEST_P(ActiveChanges, HooksRunOnlyOnRealChanges)
{
    Counts c; // outlives the engine, whose end releases what is left
    EngineHarness h;
    Object& parent = h.Create("parent");
    Object& child = h.Create("child", &parent);
    child.AddComponent<Counter>(c);
    // Adding to an active object activates the component at once, without a frame. This is the
    // baseline every row's totals start from, so the test stops if it is wrong.
    ASSERT_EQ(c.activate, 1);
    GetParam().steps(parent, child);
    EXPECT_EQ(c.activate, GetParam().activate) << GetParam().name;
    EXPECT_EQ(c.deactivate, GetParam().deactivate) << GetParam().name;
    // Creation happens once, however often the steps switch the component off and on again.
    EXPECT_EQ(c.create, 1);
}

// What counts is the effective state, the child's own switch combined with those above it. In the
// last row the parent going off deactivates the child (1 on, 1 off), detaching it makes it active
// again (2 on), and moving it back under the inactive parent deactivates it once more (2 and 2).
// In "child off under inactive parent" the second step changes nothing effective, and the parent's
// return does not wake a child that is off itself.
INSTANTIATE_TEST_SUITE_P(Lifecycle, ActiveChanges,
    testing::Values(
        ActiveCase{"off twice", [](Object&, Object& ch) { ch.SetActive(false); ch.SetActive(false); }, 1, 1},
        ActiveCase{"on while on", [](Object&, Object& ch) { ch.SetActive(true); }, 1, 0},
        ActiveCase{"off then on", [](Object&, Object& ch) { ch.SetActive(false); ch.SetActive(true); }, 2, 1},
        ActiveCase{"parent off", [](Object& p, Object&) { p.SetActive(false); }, 1, 1},
        ActiveCase{"child off under inactive parent",
            [](Object& p, Object& ch) { p.SetActive(false); ch.SetActive(false); p.SetActive(true); }, 1, 1},
        ActiveCase{"parent back on with child off",
            [](Object& p, Object& ch) { ch.SetActive(false); p.SetActive(false); p.SetActive(true); }, 1, 1},
        ActiveCase{"component disabled twice",
            [](Object&, Object& ch) { ch.GetComponent<Counter>()->SetEnabled(false); ch.GetComponent<Counter>()->SetEnabled(false); }, 1, 1},
        ActiveCase{"moved under an inactive parent",
            [](Object& p, Object& ch) { p.SetActive(false); ch.SetParent(nullptr, false); ch.SetParent(&p, false); }, 2, 2}),
    [](const testing::TestParamInfo<ActiveCase>& info) {
        // Test names may hold just letters, digits and underscores, so "off twice" becomes
        // "off_twice". Names must also be unique in the suite, so two rows may not share a label.
        std::string n = info.param.name;
        for (char& ch : n) if (ch == ' ') ch = '_';
        return n;
    });

TEST(Lifecycle, CreateWaitsForFirstActivationAndBeginPrecedesFirstFrame)
{
    Counts c; // outlives the engine, whose end releases what is left
    EngineHarness h;
    Object& o = h.Create("o");
    // Switched off before the component is added, so that AddComponent finds an inactive object
    // and the create hook has to wait.
    o.SetActive(false);
    o.AddComponent<Counter>(c);
    h.Step(2);
    EXPECT_EQ(c.create, 0);
    EXPECT_EQ(c.begin, 0);
    // Create and activate run inside this call, while begin is left for the next frame.
    o.SetActive(true);
    EXPECT_EQ(c.create, 1);
    EXPECT_EQ(c.activate, 1);
    EXPECT_EQ(c.begin, 0);
    h.Step();
    EXPECT_EQ(c.begin, 1);
    EXPECT_EQ(c.frames, 1);
    // While the object is inactive, stepping three more frames must leave the frame count at 1.
    o.SetActive(false);
    h.Step(3);
    EXPECT_EQ(c.frames, 1);
}

TEST(Lifecycle, DestroyDeactivatesThenReleasesAtFrameEnd)
{
    EngineHarness h;
    // Declared after the engine, so they go before it does. Both counters have been released by
    // the Step below, and the engine's end has none left to call.
    Counts parentCounts, childCounts;
    Object& parent = h.Create("parent");
    Object& child = h.Create("child", &parent);
    parent.AddComponent<Counter>(parentCounts);
    child.AddComponent<Counter>(childCounts);
    // The id is taken while the child exists, since the reference no longer names an object once
    // the step has freed it.
    std::uint64_t childId = child.Id();
    parent.Destroy();
    // Destroying the parent marks its child at once, but the release hooks wait for the end of the
    // frame.
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_EQ(childCounts.release, 0);
    h.Step();
    EXPECT_EQ(parentCounts.deactivate, 1);
    EXPECT_EQ(parentCounts.release, 1);
    EXPECT_EQ(childCounts.deactivate, 1);
    EXPECT_EQ(childCounts.release, 1);
    EXPECT_EQ(h.Engine().FindObject(childId), nullptr);
    EXPECT_EQ(h.Scene().RootCount(), 0u);
}

TEST(Lifecycle, AnIdFromAnEngineThatIsGoneFindsNothingInTheNextOne)
{
    // A stage played after another builds the same objects in the same order; an id kept
    // from the first must not name the second's object (its address may well be reused).
    std::uint64_t oldId = 0;
    {
        // The inner block ends this engine before the next one starts, so the two never overlap.
        EngineHarness h;
        h.Create("first");
        oldId = h.Create("sound").Id();
    }
    EngineHarness h;
    h.Create("first");
    Object& again = h.Create("sound");
    EXPECT_NE(again.Id(), oldId);
    EXPECT_EQ(h.Engine().FindObject(oldId), nullptr);
}

TEST(Lifecycle, SceneLoadReplacesObjectsButKeepsThoseKeptAcrossLoads)
{
    Counts kept, dropped; // outlive the engine, whose end releases the kept object
    EngineHarness h;
    h.Engine().RegisterScene("one", [](Scene& s) { s.CreateObject("fromOne"); });
    h.Engine().RegisterScene("two", [](Scene& s) { s.CreateObject("fromTwo"); });
    // Outside a frame the load takes effect before the call returns, which is why "fromOne" can be
    // looked up straight away below.
    ASSERT_TRUE(h.Engine().LoadScene("one"));
    Object& keeper = h.Scene().CreateObject("keeper");
    keeper.AddComponent<Counter>(kept);
    // From here the keeper belongs to the persistent scene, which a load does not clear.
    h.Engine().KeepAcrossLoads(keeper);
    h.Scene().Find("fromOne")->AddComponent<Counter>(dropped);

    // Asked during a frame, the load happens at its end.
    struct Loader : Component {
        void OnFrame() override { Engine::Get().LoadScene("two"); }
    };
    keeper.AddComponent<Loader>();
    h.Step();
    EXPECT_EQ(h.Scene().Name(), "two");
    EXPECT_NE(h.Scene().Find("fromTwo"), nullptr);
    EXPECT_EQ(h.Scene().Find("fromOne"), nullptr);
    EXPECT_EQ(dropped.release, 1);
    EXPECT_EQ(kept.release, 0);
    // Comparing addresses shows that the very same object survived, not a new one with its name.
    EXPECT_EQ(h.Engine().PersistentScene().Find("keeper"), &keeper);
}

TEST(Lifecycle, UnknownSceneIsRefusedWithALogLine)
{
    EngineHarness h;
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, const std::string& m) { lines.push_back(m); });
    EXPECT_FALSE(h.Engine().LoadScene("nowhere"));
    // The sink holds a reference to lines, so it is removed before lines goes out of scope. It
    // also has to come before the ASSERT, which would leave the function early.
    Log::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("nowhere"), std::string::npos);
}

TEST(Lifecycle, FindsComponentsAndChildren)
{
    struct A : Component {};
    // Deriving from A lets the searches below show that asking for a base type also finds
    // components of a derived type.
    struct B : A {};
    EngineHarness h;
    Object& root = h.Create("root");
    Object& mid = h.Create("mid", &root);
    Object& leaf = h.Create("leaf", &mid);
    B& b = leaf.AddComponent<B>();
    A& a = root.AddComponent<A>();
    EXPECT_EQ(root.Find("mid/leaf"), &leaf);
    EXPECT_EQ(root.Find("mid/none"), nullptr);
    // FindPath on the scene starts with the name of a root object, while Find on an object starts
    // with one of its children.
    EXPECT_EQ(h.Scene().FindPath("root/mid/leaf"), &leaf);
    EXPECT_EQ(root.GetComponentInChildren<B>(), &b);
    // The search includes the object it starts from: a on root and b on leaf make 2.
    EXPECT_EQ(root.GetComponentsInChildren<A>().size(), 2u);
    // The upward search also begins at the object itself, so leaf answers with its own b before
    // root's a is reached. Mid has no component and falls through to a.
    EXPECT_EQ(leaf.GetComponentInParent<A>(), &b);
    EXPECT_EQ(mid.GetComponentInParent<A>(), &a);
    // Leaf itself stays switched on, but an inactive object above it hides it from the search
    // unless inactive ones are asked for with true.
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<B>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<B>(true), &b);
}

namespace {

// Tells when it is released and when its memory goes.
struct Neighbour : Component {
    // Must be set before the component is destroyed, because the destructor writes through it
    // without a check.
    bool* freed = nullptr;
    bool released = false;
    ~Neighbour() override { *freed = true; }
    void OnRelease() override { released = true; }
};

// Keeps a plain pointer to a neighbour made after it and reads it on release.
struct Watcher : Component {
    Neighbour* neighbour = nullptr;
    // Points at a flag outside both components, so the watcher can learn that its neighbour is
    // gone without touching the neighbour's memory.
    bool* freed = nullptr;
    bool* sawFreed = nullptr;
    bool* sawReleased = nullptr;
    void OnRelease() override
    {
        *sawFreed = *freed;
        // Reads the neighbour only while it still exists, so a wrong order shows up as a failed
        // expectation rather than a read of freed memory.
        if (!*freed) *sawReleased = neighbour->released;
    }
};

} // namespace

// Objects go last-created first; a release hook that reaches an object made after its own
// must still find it in memory, both at a scene load and when the engine ends.
TEST(Lifecycle, ReleaseHooksOfAWholeSceneRunBeforeAnyObjectIsFreed)
{
    for (bool atLoad : {true, false}) {
        // Both results start at the failing value. If the watcher's hook never ran, sawFreed would
        // stay true and sawReleased false, and the test would fail.
        bool freed = false, sawFreed = true, sawReleased = false;
        {
            EngineHarness h;
            h.Engine().RegisterScene("next", [](Scene&) {});
            // Created first and so released last: by the time its hook runs, the neighbour has had
            // its release hook but must not have been freed.
            Watcher& watcher = h.Create("first").AddComponent<Watcher>();
            Neighbour& neighbour = h.Create("second").AddComponent<Neighbour>();
            neighbour.freed = &freed;
            watcher.neighbour = &neighbour;
            watcher.freed = &freed;
            watcher.sawFreed = &sawFreed;
            watcher.sawReleased = &sawReleased;
            // With atLoad the load releases both objects here. Otherwise they stay until the
            // harness goes at the end of this block, so the flags are checked after it.
            if (atLoad) {
                ASSERT_TRUE(h.Engine().LoadScene("next"));
            }
        }
        const char* when = atLoad ? "scene load" : "engine end";
        EXPECT_FALSE(sawFreed) << when;
        EXPECT_TRUE(sawReleased) << when;
    }
}
