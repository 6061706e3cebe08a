/*
 * Tests keyframe clips, the state machine that plays them and the simpler ClipPlayer, on a small
 * tree of Root, Icon and Glow. A clip is parsed from JSON, sampled onto the tree by path, and its
 * events are sent to a receiver on the root, which records them for comparison. The Animator tests
 * step time by hand with Advance, so that state changes and events fall on known times. Parsing
 * tests count log lines to prove that each problem is reported once.
 */
#include "engine/core/Log.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationEventReceiver.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Atlas.h"
#include "engine/render/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"
#include "tests/support/ScratchFolder.h"
#include "engine/io/Resources.h"

#include <fstream>

#include <gtest/gtest.h>

using namespace engine;
using nlohmann::json;

namespace {

// Receives clip events and keeps them in order. Returning false for "Unknown" means the event was
// not taken, which the logging test relies on. "JumpToIdle" calls Play from inside the event, so
// the animator changes state while it is still firing events.
class EventLog : public Component, public AnimationEventReceiver {
public:
    bool OnAnimationEvent(const std::string& method, const std::string& argument) override
    {
        if (method == "Unknown")
            return false;
        // An argument is added in brackets: "Half" with "x" is kept as "Half(x)", while "Begin"
        // stays as it is.
        calls.push_back(method + (argument.empty() ? "" : "(" + argument + ")"));
        if (method == "JumpToIdle" && animator)
            animator->Play("Idle");
        return true;
    }
    std::vector<std::string> calls;
    // Null unless a test sets it; "JumpToIdle" is then just recorded.
    Animator* animator = nullptr;
};

// A clip that doesn't parse marks the test as failed but returns an empty clip, so the empty
// optional is never dereferenced.
AnimationClip Clip(const char* text)
{
    auto clip = AnimationClip::FromJson(json::parse(text), "test");
    EXPECT_TRUE(clip.has_value());
    return clip ? *clip : AnimationClip{};
}

// One second long, with a curve of each kind. An empty path means the root itself, and the other
// paths lead down from it. The scale keys end at 0.5, before the clip does, so the second half
// also tests holding a last key.
const char* kPop = R"({
  "length": 1,
  "curves": [
    {"property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [2, 4, 0]}]},
    {"path": "Icon", "property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 3}]},
    {"path": "Icon", "property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
    {"path": "Icon", "property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
    {"path": "Icon", "property": "sprite", "keys": [{"time": 0, "value": "anim/a"}, {"time": 0.5, "value": "anim/b"}]},
    {"path": "Icon/Glow", "property": "active", "keys": [{"time": 0, "value": false}, {"time": 0.75, "value": true}]}
  ],
  "events": [{"time": 0, "method": "Begin"}, {"time": 0.5, "method": "Half", "argument": "x"}, {"time": 1, "method": "End"}]
})";

class Animation : public ::testing::Test {
protected:
    Animation() : capture(harness)
    {
        // The atlas has to be in place before a clip is sampled, as the sprite keys "anim/a" and
        // "anim/b" name an atlas and a picture in it.
        capture.AddAtlas("anim", {{"a", FrameCapture::SolidSvg("#ff0000")}, {"b", FrameCapture::SolidSvg("#00ff00")}});
        root = &harness.Create("Root");
        icon = &harness.Create("Icon", root);
        glow = &harness.Create("Glow", icon);
        sprite = &icon->AddComponent<SpriteRenderer>();
        events = &root->AddComponent<EventLog>();
    }

    // Declared before capture, which is built from it, so it is constructed first and destroyed
    // last.
    EngineHarness harness;
    FrameCapture capture;
    Object* root = nullptr;
    Object* icon = nullptr;
    Object* glow = nullptr;
    SpriteRenderer* sprite = nullptr;
    EventLog* events = nullptr;
};

} // namespace

TEST_F(Animation, SamplingInterpolatesNumbersAndStepsSpritesAndActiveState)
{
    AnimationClip clip = Clip(kPop);
    struct Case {
        float time;
        Vec3 position;
        float scale, rotation, alpha;
        const char* sprite;
        bool glowActive;
    };
    // At 0.25 the position is a quarter of the way to (2, 4), so (0.5, 1); the scale is halfway
    // between its keys at 0 and 0.5, so 2; the rotation is 22.5 and alpha 0.75. Sprite and active
    // state never blend: they keep the latest key reached, so Glow is still off at 0.5 and on at
    // 0.8.
    const Case cases[] = {
        {0.0f, {0, 0, 0}, 1, 0, 1, "a", false},
        {0.25f, {0.5f, 1, 0}, 2, 22.5f, 0.75f, "a", false},
        {0.5f, {1, 2, 0}, 3, 45, 0.5f, "b", false},
        {0.8f, {1.6f, 3.2f, 0}, 3, 72, 0.2f, "b", true},
        {5.0f, {2, 4, 0}, 3, 90, 0, "b", true}, // past the end holds the last keys
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        clip.Sample(*root, c.time);
        Vec3 p = root->GetTransform().LocalPosition();
        EXPECT_NEAR(p.x, c.position.x, 1e-4f);
        EXPECT_NEAR(p.y, c.position.y, 1e-4f);
        EXPECT_NEAR(icon->GetTransform().LocalScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(icon->GetTransform().LocalEuler().z, c.rotation, 1e-3f);
        EXPECT_NEAR(sprite->GetColor().a, c.alpha, 1e-4f);
        ASSERT_NE(sprite->GetSprite(), nullptr);
        EXPECT_EQ(sprite->GetSprite()->name, c.sprite);
        EXPECT_EQ(glow->ActiveSelf(), c.glowActive);
    }
}

TEST_F(Animation, MalformedClipsAreRefusedWithALogLine)
{
    // In turn: not an object, curves not a list, an unknown property, no keys, a value of the
    // wrong type, a key without a time, an event without a method.
    const char* cases[] = {
        R"([1, 2])",
        R"({"curves": {"property": "position"}})",
        R"({"curves": [{"property": "colour", "keys": [{"time": 0, "value": 1}]}]})",
        R"({"curves": [{"property": "position", "keys": []}]})",
        R"({"curves": [{"property": "position", "keys": [{"time": 0, "value": "up"}]}]})",
        R"({"curves": [{"property": "active", "keys": [{"value": true}]}]})",
        R"({"events": [{"time": 0.5}]})",
    };
    int lines = 0;
    Log::SetSink([&](Log::Level, const std::string&) { ++lines; });
    for (const char* text : cases)
        EXPECT_FALSE(AnimationClip::FromJson(json::parse(text), "bad").has_value()) << text;
    Log::SetSink({});
    // One line for each refused clip, neither silent nor repeated. The sink is already reset here,
    // so the lookup below doesn't add to the count.
    EXPECT_EQ(lines, static_cast<int>(std::size(cases)));
    EXPECT_EQ(AnimationClip::Find("no/such/clip"), nullptr);
}

TEST_F(Animation, OptionalFieldsOfTheWrongTypeFallBackWithALogLine)
{
    int lines = 0;
    Log::SetSink([&](Log::Level, const std::string&) { ++lines; });
    // Unlike the malformed clips, these wrong values have a usable fallback, so the clip is still
    // built. The name falls back to the one passed in, "odd".
    auto clip = AnimationClip::FromJson(json::parse(R"({"name": 3, "loop": 1, "length": "long",
        "curves": [{"path": 7, "property": "alpha", "keys": [{"time": 2, "value": 1}]}],
        "events": [{"time": 1, "method": "Hit", "argument": 5}]})"), "odd");
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->Name(), "odd");
    EXPECT_FALSE(clip->Loop());
    // With "long" unusable, the length comes from the content: the key at 2 lies later than the
    // event at 1.
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f);
    EXPECT_EQ(clip->Curves()[0].path, "");
    EXPECT_EQ(clip->Events()[0].argument, "");

    auto controller = AnimatorController::FromJson(json::parse(R"({"defaultState": 1,
        "states": [{"name": "Idle", "speed": "fast"}, {"name": "Open"}],
        "transitions": [{"from": 2, "to": "Open"}]})"), "odd");
    Log::SetSink({});
    ASSERT_TRUE(controller.has_value());
    // The default state falls back to the first one listed.
    EXPECT_EQ(controller->DefaultState(), "Idle");
    EXPECT_FLOAT_EQ(controller->States()[0].speed, 1.0f);
    // "*" stands for a transition from any state.
    EXPECT_EQ(controller->Transitions()[0].from, "*");
    // Five from the clip (name, loop, length, path, argument) and three from the controller
    // (defaultState, speed, from).
    EXPECT_EQ(lines, 8);
}

TEST_F(Animation, ControllerFollowsBoolsExitTimesAndPlayByName)
{
    // The text of kPop is spliced in as the clip of "Open", so that state has a one-second clip,
    // its curves and its three events.
    auto controller = AnimatorController::FromJson(json::parse(std::string(R"({
      "parameters": {"isOpen": false, "isClose": false},
      "defaultState": "Idle",
      "states": [
        {"name": "Idle", "clip": {"length": 1, "loop": true, "curves": [{"property": "position", "keys": [{"time": 0, "value": [0, 0]}]}]}},
        {"name": "Open", "clip": )") + kPop + R"(, "speed": 2},
        {"name": "Close", "clip": {"length": 0.5, "curves": [{"property": "position", "keys": [{"time": 0, "value": [9, 9]}]}]}}
      ],
      "transitions": [
        {"from": "Idle", "to": "Open", "conditions": {"isOpen": true}},
        {"from": "Open", "to": "Idle", "exitTime": 1},
        {"from": "*", "to": "Close", "conditions": {"isClose": true}}
      ]
    })"), "window");
    ASSERT_TRUE(controller.has_value());
    Animator& animator = root->AddComponent<Animator>();
    animator.SetOwnedController(std::make_unique<AnimatorController>(std::move(*controller)));
    EXPECT_TRUE(animator.IsInState("Idle"));

    animator.Advance(0.1f);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetBool("isOpen", true);
    // The change of state happens within Advance, not in SetBool. The new state starts at 0 and
    // doesn't use up the 0.1 that triggered it, as the normalized time below shows.
    animator.Advance(0.1f);
    ASSERT_TRUE(animator.IsInState("Open"));
    // Speed 2 halves the state's length.
    EXPECT_FLOAT_EQ(animator.CurrentStateLength(), 0.5f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);

    // Cleared now, or "Idle" would meet the condition for "Open" again after the exit below.
    animator.SetBool("isOpen", false);
    // 0.25 seconds at speed 2 is 0.5 of clip time, half of its length, so y is half of 4.
    animator.Advance(0.25f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-5f);
    EXPECT_NEAR(root->GetTransform().LocalPosition().y, 2.0f, 1e-4f);
    animator.Advance(0.25f);
    EXPECT_TRUE(animator.IsInState("Idle")); // exit time reached
    // "End" sits exactly at the clip's end, so it must fire before the exit transition leaves the
    // state.
    EXPECT_EQ(events->calls, (std::vector<std::string>{"Begin", "Half(x)", "End"}));

    // Play by name starts the state again from its beginning.
    events->calls.clear();
    animator.Play("Open");
    animator.Advance(0.1f);
    animator.Play("Open");
    // Play samples the start of the state at once, so position and time are already back at 0
    // without another Advance.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);
    EXPECT_NEAR(root->GetTransform().LocalPosition().x, 0.0f, 1e-5f);
    animator.Advance(0.01f);
    // Each start fires "Begin" anew with its first Advance. "Half" is missing because 0.1 seconds
    // at speed 2 only reaches 0.2 of clip time.
    EXPECT_EQ(events->calls, (std::vector<std::string>{"Begin", "Begin"}));

    animator.SetBool("isClose", true);
    animator.Advance(0.01f);
    EXPECT_TRUE(animator.IsInState("Close"));
    // The any-state transition does not restart the state it leads to.
    animator.Advance(0.2f);
    EXPECT_TRUE(animator.IsInState("Close"));
    // isClose is still true here. 0.2 of a 0.5 second clip gives 0.4, so the 0.01 step that
    // entered the state wasn't counted either.
    EXPECT_NEAR(animator.NormalizedTime(), 0.4f, 1e-5f);

    // Coming back into the scene starts from the default state with fresh parameters.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FALSE(animator.GetBool("isClose"));
    // An unknown state name leaves the current state alone.
    animator.Play("Nowhere");
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(Animation, LoopingStatesFireTheirEventsEveryPassAndEventsMayChangeState)
{
    auto controller = AnimatorController::FromJson(json::parse(R"({
      "states": [
        {"name": "Idle", "clip": {"length": 1, "loop": true, "events": [{"time": 0, "method": "Tick"}, {"time": 0.5, "method": "Tock"}]}},
        {"name": "Jump", "clip": {"length": 1, "events": [{"time": 0.2, "method": "JumpToIdle"}, {"time": 0.3, "method": "Never"}]}}
      ]
    })"), "loop");
    ASSERT_TRUE(controller.has_value());
    Animator& animator = root->AddComponent<Animator>();
    // Lets the "JumpToIdle" event call back into this animator.
    events->animator = &animator;
    animator.SetOwnedController(std::make_unique<AnimatorController>(std::move(*controller)));

    animator.Advance(0.4f);  // (0, 0.4]: Tick
    animator.Advance(0.8f);  // (0.4, 1.2]: Tock, Tick
    animator.Advance(1.0f);  // (1.2, 2.2]: Tock, Tick
    // Ticks at 0, 1 and 2 and Tocks at 0.5 and 1.5. The ranges are open at their start, so an
    // event on a boundary doesn't fire twice, but the first step of a state includes time 0.
    EXPECT_EQ(events->calls, (std::vector<std::string>{"Tick", "Tock", "Tick", "Tock", "Tick"}));
    // The time of a looping state keeps counting over the passes instead of wrapping to 0.2.
    EXPECT_NEAR(animator.NormalizedTime(), 2.2f, 1e-4f);

    events->calls.clear();
    animator.Play("Jump");
    // One step covers both events, at 0.2 and 0.3. The first one changes the state, so the rest of
    // the old clip's events are dropped, and the "Tick" at the start of "Idle" waits for the next
    // Advance.
    animator.Advance(0.5f);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(events->calls, (std::vector<std::string>{"JumpToIdle"}));
}

TEST_F(Animation, EventNobodyTakesIsLoggedOnce)
{
    AnimationClip clip = Clip(R"({"length": 1, "events": [{"time": 0.5, "method": "Unknown"}]})");
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
    // The same range is fired twice and the receiver turns the event down both times; a looping
    // clip would otherwise fill the log.
    clip.FireEvents(*root, 0, 1);
    clip.FireEvents(*root, 0, 1);
    Log::SetSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Unknown"), std::string::npos);
}

TEST_F(Animation, ClipPlayerPlaysOnceOrLoopsAndRunsWithTheFrames)
{
    AnimationClip once = Clip(R"({"name": "once", "length": 0.5, "curves": [{"property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [1, 0]}]}]})");
    AnimationClip loop = Clip(R"({"name": "spin", "length": 1, "loop": true, "curves": [{"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 360}]}]})");
    ClipPlayer& player = root->AddComponent<ClipPlayer>();
    player.AddClip(&once);
    player.AddClip(&loop);

    // Without a name, the first clip added is played.
    ASSERT_TRUE(player.Play());
    EXPECT_TRUE(player.IsPlaying("once"));
    harness.Advance(0.25f);
    // Half of the clip's 0.5 seconds, so x is about 0.5. The tolerance is wide because the time
    // arrives through the harness's frames, not in one exact step.
    EXPECT_NEAR(root->GetTransform().LocalPosition().x, 0.5f, 0.05f);
    harness.Advance(0.5f);
    EXPECT_FALSE(player.IsPlaying());
    // 0.75 seconds in total is past the end: the player stops and leaves the last key applied.
    EXPECT_FLOAT_EQ(root->GetTransform().LocalPosition().x, 1.0f);

    ASSERT_TRUE(player.Play("spin"));
    // Advanced directly, so the time is exact: 2.25 wraps to 0.25 of a full turn, which is 90
    // degrees.
    player.Advance(2.25f);
    EXPECT_TRUE(player.IsPlaying("spin"));
    EXPECT_NEAR(root->GetTransform().LocalEuler().z, 90.0f, 1e-3f);
    // A failed Play must not stop the clip that is running.
    EXPECT_FALSE(player.Play("missing"));
    EXPECT_TRUE(player.IsPlaying("spin"));
}

TEST_F(Animation, ClipsAndControllersAreFoundByResourcePath)
{
    auto folder = testing_support::ScratchFolder();
    std::filesystem::create_directories(folder / "animations" / "ui");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(folder / "animations" / "ui" / "pop.json") << kPop;
    // Here the clip is a resource path instead of an inline object, so loading the controller also
    // looks up the clip.
    std::ofstream(folder / "animations" / "ui" / "window.json")
        << R"({"parameters": {"isOpen": false}, "states": [{"name": "Idle", "clip": "ui/pop"}]})";
    std::ofstream(folder / "animations" / "ui" / "broken.json") << "{ not json";
    Resources::SetRoot(folder);
    // Both caches keep their results by path, so they are emptied after the root has moved.
    AnimationClip::ClearCache();
    AnimatorController::ClearCache();

    const AnimationClip* pop = AnimationClip::Find("ui/pop");
    ASSERT_NE(pop, nullptr);
    // The same pointer means the clip was cached, not parsed again.
    EXPECT_EQ(AnimationClip::Find("ui/pop"), pop);
    EXPECT_FLOAT_EQ(pop->Length(), 1.0f);

    Animator& animator = root->AddComponent<Animator>();
    ASSERT_TRUE(animator.SetController("ui/window"));
    EXPECT_FLOAT_EQ(animator.CurrentStateLength(), 1.0f);

    int lines = 0;
    Log::SetSink([&](Log::Level, const std::string&) { ++lines; });
    EXPECT_EQ(AnimationClip::Find("ui/broken"), nullptr);
    EXPECT_EQ(AnimationClip::Find("ui/broken"), nullptr); // remembered, not read and logged again
    EXPECT_FALSE(animator.SetController("ui/missing"));
    Log::SetSink({});
    // One for the broken clip, despite two lookups, and one for the missing controller.
    EXPECT_EQ(lines, 2);
    // A failed SetController also drops the controller that was set before.
    EXPECT_EQ(animator.Controller(), nullptr);
    animator.Advance(0.5f); // no controller: nothing happens
}
