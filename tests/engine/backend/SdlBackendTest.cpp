/*
 * Feeds hand-made SDL events through SdlBackend into the engine's input and checks what game
 * components then notice. Pointer and key tests follow one path: Translate hands an event to the
 * input, a harness step runs the frame, and components note what reached them, in order. The focus
 * test adds a recording audio backend to see sound held and resumed. Events are translated before
 * the step, so what belongs to one frame must go in before it. The window size check needs neither
 * window nor engine.
 */
#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineHarness.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Points at the running fixture's list so that the recorders write to one place; it must be set
// before a recorder takes a note.
std::vector<std::string>* g_calls = nullptr;

// Writes the object's name and the event as one entry, such as "front press", so one list shows
// both receiver and order.
class Recorder : public Component, public PointerHandler {
public:
    void OnPointerPress(const PointerEvent&) override { Note("press"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerRelease(const PointerEvent&) override { Note("release"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }

protected:
    void OnFrame() override
    {
        if (Input::Get().BackKeyDown())
            Note("back");
    }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }

private:
    void Note(const std::string& what) { g_calls->push_back(GetObject().Name() + " " + what); }
};

// SDL_Event is a union, so the type decides which member to fill: motion and button events keep
// their coordinates in different places. Button events come as the left button.
SDL_Event Mouse(Uint32 type, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Window(Uint8 what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Key(SDL_Keycode key)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

// Two overlapping boxes (the sprite with the higher sorting order in front) and one apart,
// seen by a camera with 40 pixels per unit on a 200 x 400 screen.
class SdlInput : public ::testing::Test {
protected:
    // 400 pixels over a height of ten world units, twice the 5 given to the camera, make the 40
    // pixels per unit; y = 2 lies 80 pixels from the middle.
    SdlInput() : harness(200, 400)
    {
        g_calls = &calls;
        SdlBackend::Options options;
        options.offscreen = true;
        options.width = 200;
        options.height = 400;
        sdl = SdlBackend::Create(options);
        camera = &harness.AddCamera("Camera", 0, 5.0f);
        // Same place as the next box, so sorting order alone decides which of the two is hit.
        Add("front", {0, 0, 0}, 2);
        Add("back", {0, 0, 0}, 1);
        Add("apart", {0, 2, 0}, 0);
    }
    // The list is destroyed before the harness, as members go in reverse order, so the global must
    // not keep pointing at it.
    ~SdlInput() override { g_calls = nullptr; }

    void Add(const std::string& name, Vec3 position, int sortingOrder)
    {
        Object& o = harness.Create(name);
        o.GetTransform().SetPosition(position);
        o.AddComponent<SpriteRenderer>().SetSortingOrder(sortingOrder);
        o.AddComponent<BoxCollider>().SetSize({1, 1, 0});
        o.AddComponent<Recorder>();
    }

    // Feeds the events and runs one frame.
    void Feed(std::initializer_list<SDL_Event> events)
    {
        // Several events in one call share a frame; a press and release given together test a tap
        // shorter than a frame.
        for (const SDL_Event& e : events)
            sdl->Translate(e, harness.Engine().GetInput());
        harness.Step();
    }

    Vec2 At(Vec3 world) const { return camera->WorldToScreen(world); }

    EngineHarness harness;
    std::unique_ptr<SdlBackend> sdl;
    Camera* camera = nullptr;
    std::vector<std::string> calls;
};

} // namespace

TEST_F(SdlInput, PressDragAndReleaseReachTheFrontMostColliders)
{
    ASSERT_NE(sdl, nullptr);
    Vec2 middle = At({0, 0, 0}), apart = At({0, 2, 0});
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, int(middle.x), int(middle.y))});
    EXPECT_EQ(calls, (std::vector<std::string>{"front press"}));

    calls.clear();
    Feed({Mouse(SDL_MOUSEMOTION, int(apart.x), int(apart.y))});
    EXPECT_EQ(calls, (std::vector<std::string>{"front exit", "apart enter"}));

    calls.clear();
    Feed({Mouse(SDL_MOUSEBUTTONUP, int(apart.x), int(apart.y))});
    ASSERT_FALSE(calls.empty());
    // The release goes to the box that was pressed, not the one under the pointer, and brings it
    // no click since the pointer ended elsewhere. What follows the first entry is left open.
    EXPECT_EQ(calls.front(), "front release");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "front click"), 0);
}

TEST_F(SdlInput, ATapClicksAndAHoverWithoutButtonDoesNothing)
{
    Vec2 apart = At({0, 2, 0}), middle = At({0, 0, 0});
    Feed({Mouse(SDL_MOUSEMOTION, int(middle.x), int(middle.y))});
    EXPECT_TRUE(calls.empty());
    // A release with no press before it (the press went to another window) is ignored.
    Feed({Mouse(SDL_MOUSEBUTTONUP, int(middle.x), int(middle.y))});
    EXPECT_TRUE(calls.empty());

    Feed({Mouse(SDL_MOUSEBUTTONDOWN, int(apart.x), int(apart.y)), Mouse(SDL_MOUSEBUTTONUP, int(apart.x), int(apart.y))});
    EXPECT_EQ(calls, (std::vector<std::string>{"apart press", "apart release", "apart click"}));
}

TEST_F(SdlInput, EscapeIsTheBackKeyForOneFrame)
{
    Feed({Key(SDLK_ESCAPE)});
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "front back"), 1);
    calls.clear();
    // Another key in the next frame shows two things: the back key is gone again, and Space does
    // not act as one.
    Feed({Key(SDLK_SPACE)});
    EXPECT_TRUE(calls.empty());
}

TEST_F(SdlInput, FocusLossAndMinimisingPauseOnceAndComingBackResumes)
{
    auto recorder = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend* sound = recorder.get();
    AudioBackend::Set(std::move(recorder));
    bool lastFocus = true;
    int focusChanges = 0;
    harness.Engine().GetInput().AppFocusChanged().Add([&](bool focused) {
        lastFocus = focused;
        ++focusChanges;
    });

    // Both events mean going away; arriving together they must count as one pause.
    Feed({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "front pause"), 1);
    EXPECT_FALSE(lastFocus);

    calls.clear();
    // Restored but not yet focused: still in the background.
    Feed({Window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_TRUE(calls.empty());
    Feed({Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "front resume"), 1);
    EXPECT_TRUE(lastFocus);
    // One change for the loss and one for the gain; minimising and restoring add none of their
    // own.
    EXPECT_EQ(focusChanges, 2);

    // Sound held while away and resumed on return.
    ASSERT_EQ(sound->Calls().size(), 2u);
    EXPECT_EQ(sound->Calls()[0].kind, RecordingAudioBackend::Kind::Pause);
    EXPECT_EQ(sound->Calls()[1].kind, RecordingAudioBackend::Kind::Resume);
    AudioBackend::Set(nullptr);
}

TEST_F(SdlInput, ClosingTheWindowQuits)
{
    Feed({Window(SDL_WINDOWEVENT_CLOSE)});
    EXPECT_TRUE(harness.Engine().QuitRequested());
}

TEST(SdlWindowSize, PortraitWindowFitsTheDesktop)
{
    struct Case {
        int desktopW, desktopH, w, h;
    };
    // Expected sizes are nine tenths of the limiting side, shaped 9:16 and rounded down: 1080
    // gives 972, and 972 * 9 / 16 = 546.75 becomes 546. For 400 x 1600 the height would give 1440
    // and a width of 810, too wide, so the width gives 360 and from it the height 640.
    const Case cases[] = {
        {1920, 1080, 546, 972},  // a landscape desktop: height decides
        {720, 1280, 648, 1152},  // a tall screen: height still fits
        {400, 1600, 360, 640},   // a narrow screen: width decides
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        SdlBackend::FitPortrait(c.desktopW, c.desktopH, w, h);
        EXPECT_EQ(w, c.w) << c.desktopW << "x" << c.desktopH;
        EXPECT_EQ(h, c.h) << c.desktopW << "x" << c.desktopH;
        EXPECT_LE(w, c.desktopW);
        EXPECT_LE(h, c.desktopH);
    }
}

namespace {

// Mouse fills in the left button, which is replaced here. The type must be a button event, as a
// motion event uses other fields of the union.
SDL_Event Button(Uint32 type, Uint8 button, Vec2 at)
{
    SDL_Event e = Mouse(type, int(at.x), int(at.y));
    e.button.button = button;
    return e;
}

SDL_Event KeyEdge(Uint32 type, SDL_Keycode key)
{
    SDL_Event e = Key(key);
    e.type = type;
    return e;
}

// SDL marks a reversed scroll direction beside the value, so the receiver has to turn the sign
// itself: 2 flipped counts as -2.
SDL_Event WheelBy(int y, bool flipped = false)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

// Records which button each press and release came with.
class ButtonRecorder : public Component, public PointerHandler {
public:
    std::vector<std::string> seen;
    void OnPointerPress(const PointerEvent& e) override { seen.push_back("press " + Name(e.button)); }
    void OnPointerEnter(const PointerEvent& e) override { seen.push_back("enter " + Name(e.button)); }
    void OnPointerRelease(const PointerEvent& e) override { seen.push_back("release " + Name(e.button)); }

private:
    static std::string Name(PointerButton b)
    {
        return b == PointerButton::Left ? "left" : b == PointerButton::Right ? "right" : "middle";
    }
};

} // namespace

// The desktop extras: each mouse button holds the one pointer until it comes up, another button
// pressed meanwhile is no new touch, the wheel counts for one frame, modifier keys stay held.
TEST_F(SdlInput, RightAndMiddleButtonsTheWheelAndModifierKeysReachTheInput)
{
    ButtonRecorder& recorder = harness.Create("buttons").AddComponent<ButtonRecorder>();
    // Clear of the fixture's boxes at y = 0 and y = 2, so hits here come to this recorder alone.
    recorder.GetObject().GetTransform().SetPosition({0, -2, 0});
    recorder.GetObject().AddComponent<BoxCollider>().SetSize({1, 1, 0});
    const Vec2 on = At({0, -2, 0}), apart = At({0, 2, 0});
    Input& input = harness.Engine().GetInput();

    Feed({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, on)});
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.HeldButton(), PointerButton::Right);
    // The left button while the right one holds: ignored, and its release too.
    Feed({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, on), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, on)});
    EXPECT_TRUE(input.PointerHeld());
    Feed({Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, on)});
    EXPECT_FALSE(input.PointerHeld());
    Feed({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, on), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, on)});
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"press right", "release right", "press middle", "release middle"}));

    // Without a button the pointer still moves, so what lies under it is known; nothing is told.
    recorder.seen.clear();
    Feed({Mouse(SDL_MOUSEMOTION, int(apart.x), int(apart.y))});
    EXPECT_NEAR(input.PointerScreen().y, apart.y, 1);
    EXPECT_TRUE(recorder.seen.empty());

    struct WheelCase {
        std::vector<SDL_Event> events;
        float delta;
    };
    // Each row is one frame: -1 and -2 add up to -3. The empty row comes last to show that the -2
    // before it is not carried over.
    const WheelCase wheels[] = {
        {{WheelBy(1)}, 1},
        {{WheelBy(-1), WheelBy(-2)}, -3},
        {{WheelBy(2, true)}, -2},
        {{}, 0},
    };
    for (const WheelCase& c : wheels) {
        for (const SDL_Event& e : c.events)
            sdl->Translate(e, input);
        harness.Step();
        EXPECT_EQ(input.WheelDelta(), c.delta);
    }

    struct KeyCase {
        SDL_Event event;
        bool leftControl, rightShift;
    };
    // Rows build on each other, so their order matters: a key stays held until its own release,
    // and left Control, pressed in the first row, is still down in the second.
    const KeyCase keys[] = {
        {KeyEdge(SDL_KEYDOWN, SDLK_LCTRL), true, false},
        {KeyEdge(SDL_KEYDOWN, SDLK_RSHIFT), true, true},
        {KeyEdge(SDL_KEYUP, SDLK_LCTRL), false, true},
        {KeyEdge(SDL_KEYUP, SDLK_RSHIFT), false, false},
    };
    for (const KeyCase& c : keys) {
        Feed({c.event});
        EXPECT_EQ(input.ModifierHeld(Input::LeftControl), c.leftControl);
        EXPECT_EQ(input.ModifierHeld(Input::RightShift), c.rightShift);
    }
    // A modifier is no back key.
    EXPECT_FALSE(input.BackKeyDown());
}
