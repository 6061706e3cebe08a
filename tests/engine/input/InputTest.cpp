/*
 * Drives touch, key and app events through an engine harness and checks what the game objects
 * hear. A typical test adds a camera, places boxes whose handlers write into one shared trace,
 * injects presses, moves and releases in world or screen coordinates, then compares the whole
 * trace, so an extra event fails it as surely as a missing one. Picking is settled between cameras
 * first and by sort key within a camera second. The conversion between screen and world points is
 * checked here too, because a screen tap reaches a box through it.
 */
#include "tests/support/EngineHarness.h"

#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandler.h"
#include "engine/input/SortKeySource.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

// Writes each callback it receives as "name event". All objects of a test share one trace by
// reference, so the order of events between different objects can be compared too.
class Touchable : public Component, public PointerHandler {
public:
    Touchable(Trace& trace, std::string name) : m_trace(trace), m_name(std::move(name)) {}
    void OnPointerPress(const PointerEvent&) override { m_trace.push_back(m_name + " press"); }
    void OnPointerDrag(const PointerEvent& e) override
    {
        // Drags are logged on request, so tests about enter and exit keep short traces. The
        // position is written as rounded tenths, 2.2 becoming 22, which keeps float noise out of
        // the compared text.
        if (m_logDrags) m_trace.push_back(m_name + " drag " + std::to_string(std::lround(e.world.x * 10)));
    }
    void OnPointerEnter(const PointerEvent&) override { m_trace.push_back(m_name + " enter"); }
    bool m_logDrags = false;
    void OnPointerExit(const PointerEvent&) override { m_trace.push_back(m_name + " exit"); }
    void OnPointerRelease(const PointerEvent&) override { m_trace.push_back(m_name + " release"); }
    void OnPointerClick(const PointerEvent&) override { m_trace.push_back(m_name + " click"); }

private:
    Trace& m_trace;
    std::string m_name;
};

// Gives its object a fixed sort key, so a test can set the picking order independently of the
// transform.
class Keyed : public Component, public SortKeySource {
public:
    explicit Keyed(SortKey key) : m_key(key) {}
    SortKey GetSortKey() const override { return m_key; }

private:
    SortKey m_key;
};

// The size is in local units: a local scale of 100 turns the 2 by 2 box into one 200 units wide.
// The object's name doubles as the prefix of its trace entries.
Object& MakeBox(EngineHarness& h, Trace& trace, const std::string& name, const Vec3& pos, int layer = 0)
{
    Object& o = h.Create(name);
    o.SetLayer(layer);
    o.GetTransform().SetPosition(pos);
    o.AddComponent<BoxCollider>().SetSize({2, 2, 0});
    o.AddComponent<Touchable>(trace, name);
    return o;
}

// A board camera seeing layer 0 and, in front, an interface camera seeing layer 5 at one unit
// a pixel.
void InterfaceOverBoard(EngineHarness& h)
{
    // Each mask has one bit per visible layer, so the two cameras share no objects. The interface
    // camera's size of 568 is half its view height: 1136 units on a screen 1136 pixels high give
    // one unit a pixel.
    h.AddCamera("board", 0, 5).SetCullingMask(1u << 0);
    h.AddCamera("ui", 10, 568, {0, 0, -10}).SetCullingMask(1u << 5);
}

// The name becomes the suffix of the generated test name, so it must be unique and made of
// letters, digits and underscores. The winner must be "first" or "second", the names given to the
// boxes.
struct OrderCase {
    const char* name;
    SortKey first;
    SortKey second;
    const char* winner;
};

class HitOrder : public testing::TestWithParam<OrderCase> {};

} // namespace

// The touch at x = 0.2 lies in both boxes, which span -1 to 1 and -0.5 to 1.5, so the keys alone
// decide. Exactly one entry is expected: the loser hears nothing.
TEST_P(HitOrder, ATouchGoesToTheFrontMostColliderOfOneCamera)
{
    const OrderCase& c = GetParam();
    EngineHarness h;
    Trace trace;
    h.AddCamera("cam", 0, 5);
    MakeBox(h, trace, "first", {0, 0, c.first.z}).AddComponent<Keyed>(c.first);
    MakeBox(h, trace, "second", {0.5f, 0, c.second.z}).AddComponent<Keyed>(c.second);
    h.Press({0.2f, 0, 0});
    EXPECT_EQ(trace, (Trace{std::string(c.winner) + " press"}));
}

// Fields are compared in order and the first difference settles it. In "sorting_order" 2 beats 1
// although the second key has larger depths and a nearer z; in "widget_depth" 7 beats 2 although
// its z is farther.
INSTANTIATE_TEST_SUITE_P(Input, HitOrder,
    testing::Values(OrderCase{"sorting_order", {2, 0, 0, 5}, {1, 9, 9, -5}, "first"},
        OrderCase{"panel_depth", {0, 3, 0, 5}, {0, 4, 0, 5}, "second"},
        OrderCase{"widget_depth", {0, 3, 7, 5}, {0, 3, 2, -5}, "first"},
        OrderCase{"smaller_z_is_nearer", {0, 0, 0, 0.5f}, {0, 0, 0, -0.5f}, "second"}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST(Input, TheInterfaceCameraIsInFrontOfTheBoardCamera)
{
    EngineHarness h;
    Trace trace;
    InterfaceOverBoard(h);
    // Nearer in z and higher in its own order, the board box still loses to the interface.
    Object& piece = MakeBox(h, trace, "piece", {0, 0, -3}, 0);
    piece.AddComponent<Keyed>(SortKey{100, 100, 100, -3});
    Object& button = MakeBox(h, trace, "button", {0, 0, 0}, 5);
    // Scaled to 200 by 200 units, the button covers the middle of the screen, right over the
    // piece.
    button.GetTransform().SetLocalScale({100, 100, 1});
    h.TapScreen({320, 568});
    EXPECT_EQ(trace, (Trace{"button press", "button release", "button click"}));

    // Where the interface has nothing, the board camera takes the touch.
    trace.clear();
    button.SetActive(false);
    h.TapScreen({320, 568});
    EXPECT_EQ(trace, (Trace{"piece press", "piece release", "piece click"}));

    // A layer no camera shows takes no touch.
    trace.clear();
    // Layer 3 is in neither culling mask, which hold bits 0 and 5, so the active box can't be
    // picked.
    piece.SetLayer(3);
    h.TapScreen({320, 568});
    EXPECT_TRUE(trace.empty());
}

TEST(Input, ASeeThroughBoxPassesTheTouchPastItsLayerToWhatLiesBehind)
{
    EngineHarness h;
    Trace trace;
    InterfaceOverBoard(h);
    MakeBox(h, trace, "piece", {0, 0, 0}, 0);
    Object& button = MakeBox(h, trace, "button", {-150, 0, 0}, 5);
    button.GetTransform().SetLocalScale({40, 40, 1});
    // An overlay over everything, with a hole over the piece and another over the button.
    Object& overlay = h.Create("overlay");
    overlay.SetLayer(5);
    Object& dim = MakeBox(h, trace, "dim", {0, 0, -5}, 5);
    dim.SetParent(&overlay, true);
    // The dim box spans 2000 units and so covers the whole screen; the holes stand one unit nearer
    // in z and must be met first.
    dim.GetTransform().SetLocalScale({1000, 1000, 1});
    for (float x : {0.0f, -150.0f}) {
        Object& hole = MakeBox(h, trace, "hole", {x, 0, -6}, 5);
        // The holes share the overlay parent with the dim box. A touch in a hole skips that box
        // too, yet still stops at the button, which lies outside the overlay. The holes themselves
        // log nothing.
        hole.SetParent(&overlay, true);
        hole.GetTransform().SetLocalScale({30, 30, 1});
        hole.GetComponent<BoxCollider>()->SetSeeThrough(true);
    }

    h.TapScreen({320, 568});
    EXPECT_EQ(trace, (Trace{"piece press", "piece release", "piece click"})) << "through the overlay to the board";
    trace.clear();
    // Pixel 170 is 150 left of the centre at 320, so the touch lands at x = -150, inside the
    // second hole and the button.
    h.TapScreen({170, 568});
    EXPECT_EQ(trace, (Trace{"button press", "button release", "button click"})) << "to the interface beneath the overlay";
    trace.clear();
    h.TapScreen({500, 300});
    EXPECT_EQ(trace, (Trace{"dim press", "dim release", "dim click"})) << "outside the holes the overlay takes it";
}

// Box a spans x from -1 to 1 and b from 1.2 to 3.2. The move to 0.5 stays inside a and logs
// nothing, and -2.5 is outside both, so b is left without another enter. Having left a in between
// does not spoil the click, as the release is over a again.
TEST(Input, PressEnterExitReleaseAndClickReachTheRightHandlers)
{
    EngineHarness h;
    Trace trace;
    h.AddCamera("cam", 0, 5);
    MakeBox(h, trace, "a", {0, 0, 0});
    MakeBox(h, trace, "b", {2.2f, 0, 0});
    h.Press({0, 0, 0});
    h.Move({0.5f, 0, 0});
    h.Move({2.2f, 0, 0});
    h.Move({-2.5f, 0, 0});
    h.Move({0, 0, 0});
    h.Release({0, 0, 0});
    EXPECT_EQ(trace, (Trace{"a press", "a exit", "b enter", "b exit", "a enter", "a release", "a click"}));

    // Released over another collider: the pressed one hears the release, nobody clicks;
    // every move while held is a drag of the pressed one, wherever the pointer is.
    trace.clear();
    h.Scene().Find("a")->GetComponent<Touchable>()->m_logDrags = true;
    h.Press({0, 0, 0});
    h.Move({2.2f, 0, 0});
    h.Release({2.2f, 0, 0});
    // The drag comes before the exit and enter of the same move, and goes to a although the
    // pointer is already over b.
    EXPECT_EQ(trace, (Trace{"a press", "a drag 22", "a exit", "b enter", "a release"}));
}

// A lock set during a press must not swallow the release, or the pressed object would stay
// pressed. The click still follows as well.
TEST(Input, TouchLockHoldsBackPressesButNotTheRelease)
{
    EngineHarness h;
    Trace trace;
    h.AddCamera("cam", 0, 5);
    MakeBox(h, trace, "a", {0, 0, 0});
    Input::Get().SetTouchLock(true);
    h.Tap({0, 0, 0});
    EXPECT_TRUE(trace.empty());
    Input::Get().SetTouchLock(false);
    h.Press({0, 0, 0});
    Input::Get().SetTouchLock(true);
    h.Release({0, 0, 0});
    EXPECT_EQ(trace, (Trace{"a press", "a release", "a click"}));
}

TEST(Input, BackKeyPauseAndFocusReachTheGame)
{
    struct Listener : Component {
        std::vector<int> backFrames;
        std::vector<bool> pauses;
        void OnFrame() override
        {
            // Records the frame number instead of a flag, so a key reported in two frames would
            // show up as two entries.
            if (Input::Get().BackKeyDown()) backFrames.push_back(static_cast<int>(Time::FrameCount()));
        }
        void OnAppPause(bool paused) override { pauses.push_back(paused); }
    };
    EngineHarness h;
    Listener& l = h.Create("l").AddComponent<Listener>();
    Object& asleep = h.Create("asleep");
    Listener& off = asleep.AddComponent<Listener>();
    // An inactive object must miss the pause calls that the active listener hears.
    asleep.SetActive(false);
    std::vector<bool> focus;
    Input::Get().AppFocusChanged().Add([&](bool f) { focus.push_back(f); });
    h.Step();
    h.BackKey();
    // Two more frames are stepped after the key, yet one frame number is expected: the key reads
    // as down for a single frame.
    h.Step(2);
    h.AppPause(true);
    h.AppPause(false);
    h.AppFocus(false);
    EXPECT_EQ(l.backFrames, (std::vector<int>{2}));
    EXPECT_EQ(l.pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(off.pauses.empty());
    EXPECT_EQ(focus, (std::vector<bool>{false}));
}

TEST(Camera, ScreenAndWorldPointsConvertBothWays)
{
    EngineHarness h(640, 1136);
    Camera& cam = h.AddCamera("cam", 0, 4, {1, 2, -10});
    cam.SetViewport({40, 100, 400, 800});
    // The viewport is 800 pixels high and the camera size 4 is half the view height, so 800 / (2 *
    // 4) = 100 pixels a unit.
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit(), 100);
    Vec2 centre = cam.WorldToScreen({1, 2, 0});
    // The camera's position maps to the middle of the viewport, not of the screen: 40 + 400 / 2 =
    // 240 and 100 + 800 / 2 = 500.
    EXPECT_FLOAT_EQ(centre.x, 240);
    EXPECT_FLOAT_EQ(centre.y, 500);
    Vec2 upRight = cam.WorldToScreen({2, 3, 0});
    EXPECT_FLOAT_EQ(upRight.x, 340);
    // Screen y grows downwards: one world unit up takes 100 pixels off, from 500 to 400.
    EXPECT_FLOAT_EQ(upRight.y, 400);
    Vec3 back = cam.ScreenToWorld({340, 400});
    EXPECT_FLOAT_EQ(back.x, 2);
    EXPECT_FLOAT_EQ(back.y, 3);
    Rect view = cam.WorldView();
    EXPECT_FLOAT_EQ(view.w, 4);
    EXPECT_FLOAT_EQ(view.h, 8);

    // Outside its viewport a camera takes no touch.
    Trace trace;
    // The box is 200 units wide and overfills the 4 by 8 view, so a refused touch at (20, 20) can
    // be due to the viewport alone.
    MakeBox(h, trace, "a", {1, 2, 0}).GetTransform().SetLocalScale({100, 100, 1});
    h.TapScreen({20, 20});
    EXPECT_TRUE(trace.empty());
    h.TapScreen({240, 500});
    EXPECT_EQ(trace.size(), 3u);
}

TEST(Input, ColliderBoxFollowsItsObjectsTransform)
{
    EngineHarness h;
    h.AddCamera("cam", 0, 5);
    Object& parent = h.Create("parent");
    parent.GetTransform().SetLocalScale({2, 1, 1});
    parent.GetTransform().SetLocalEuler({0, 180, 0});
    Object& o = h.Create("o", &parent);
    BoxCollider& box = o.AddComponent<BoxCollider>();
    box.SetSize({1, 1, 0});
    // Locally the box spans x from 0.5 to 1.5. The parent's scale of 2 makes that 1 to 3, and the
    // half turn about y mirrors it to -3 to -1. Height is not stretched, so y = 0.4 is inside and
    // 0.6 outside.
    box.SetCenter({1, 0, 0});
    // Mirrored and stretched: the box spans x in [-3, -1].
    EXPECT_TRUE(box.Contains({-2, 0, 0}));
    EXPECT_TRUE(box.Contains({-2.9f, 0.4f, 0}));
    EXPECT_FALSE(box.Contains({2, 0, 0}));
    EXPECT_FALSE(box.Contains({-2, 0.6f, 0}));
}

TEST(Input, AColliderGoneDuringAPressHearsNothingMore)
{
    struct Closer : Component, PointerHandler {
        explicit Closer(Trace& t) : trace(t) {}
        void OnPointerPress(const PointerEvent&) override
        {
            trace.push_back("press");
            // Switches its own object off from inside the press callback, so dispatch must cope
            // with the target vanishing while it is being called.
            GetObject().SetActive(false);
        }
        void OnPointerRelease(const PointerEvent&) override { trace.push_back("release"); }
        Trace& trace;
    };
    EngineHarness h;
    Trace trace;
    h.AddCamera("cam", 0, 5);
    Object& window = h.Create("window");
    window.AddComponent<BoxCollider>().SetSize({2, 2, 0});
    window.AddComponent<Closer>(trace);
    Object& doomed = MakeBox(h, trace, "doomed", {2, 0, 0});
    h.Press({0, 0, 0});
    h.Release({0, 0, 0});
    EXPECT_EQ(trace, (Trace{"press"}));

    trace.clear();
    h.Press({2, 0, 0});
    doomed.Destroy();
    // A frame runs between the destruction and the release, after which the input must no longer
    // hold a pointer to the dead collider.
    h.Step();
    h.Release({2, 0, 0});
    EXPECT_EQ(trace, (Trace{"doomed press"}));
    EXPECT_EQ(Input::Get().PressedCollider(), nullptr);
}

// The headless backend drives the desktop extras the same way: a right press and its drag over
// another box, the wheel for one frame, modifier keys until released.
TEST(InputExtras, RightButtonWheelAndModifiersThroughQueuedEvents)
{
    EngineHarness h(200, 200);
    Camera& cam = h.AddCamera("cam", 0, 5.0f);
    Trace trace;
    MakeBox(h, trace, "a", {-2, 0, 0});
    MakeBox(h, trace, "b", {2, 0, 0});
    Input& input = h.Engine().GetInput();

    h.PressScreen(h.ToScreen({-2, 0, 0}, &cam), PointerButton::Right);
    EXPECT_EQ(input.HeldButton(), PointerButton::Right);
    h.Move({2, 0, 0}, &cam);
    // A left release does not end a right press.
    h.ReleaseScreen(h.ToScreen({2, 0, 0}, &cam), PointerButton::Left);
    EXPECT_TRUE(input.PointerHeld());
    h.ReleaseScreen(h.ToScreen({2, 0, 0}, &cam), PointerButton::Right);
    // A right press follows the same path as a left one. There is no click, since the release came
    // over b.
    EXPECT_EQ(trace, (Trace{"a press", "a exit", "b enter", "a release"}));

    h.Wheel(-2);
    EXPECT_EQ(input.WheelDelta(), -2);
    // The wheel value lasts until the next frame step, whereas the modifiers below must survive
    // three.
    h.Step();
    EXPECT_EQ(input.WheelDelta(), 0);
    h.HoldModifiers(Input::LeftControl | Input::LeftShift);
    h.Step(3);
    EXPECT_TRUE(input.ModifierHeld(Input::LeftControl));
    EXPECT_TRUE(input.ModifierHeld(Input::LeftShift));
    EXPECT_FALSE(input.ModifierHeld(Input::RightControl));
    // The argument is the full set of held keys, not a change to it, so zero lets go of both.
    h.HoldModifiers(0);
    EXPECT_FALSE(input.ModifierHeld(Input::LeftControl));
}
