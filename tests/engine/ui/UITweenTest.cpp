/*
 * Runs tweens over simulated time and compares the animated value with the one expected at that
 * moment. A table covers once, loop, ping-pong and delay with a single position tween. The other
 * tests follow a tween through finishing, resetting, replaying and reversing, and check rotation
 * and alpha together on one object.
 */
#include "tests/support/EngineHarness.h"

#include "engine/ui/UITweenAlpha.h"
#include "engine/ui/UITweenPosition.h"
#include "engine/ui/UITweenRotation.h"
#include "engine/ui/UITweenScale.h"
#include "engine/ui/UIWidget.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct TweenCase {
    const char* name;
    UITweener::Style style;
    float delay;
    // Seconds to advance after the starting frame, with the delay counted in.
    float at;
    float expectedX;
};

class TweenStyles : public testing::TestWithParam<TweenCase> {};

TEST_P(TweenStyles, PositionFollowsTheStyle)
{
    const TweenCase& c = GetParam();
    EngineHarness h;
    Object& o = h.Create("o");
    UITweenPosition& tween = o.AddComponent<UITweenPosition>();
    tween.from = {0, 0, 0};
    tween.to = {100, 0, 0};
    tween.SetDuration(1.0f);
    tween.SetDelay(c.delay);
    tween.SetStyle(c.style);
    h.Step();  // the tween starts with the frame that activates it
    h.Advance(c.at);
    // The tween moves 100 units in a second, so 2.5 units allow for 25 ms of frame rounding.
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, c.expectedX, 2.5f);
}

using S = UITweener::Style;
INSTANTIATE_TEST_SUITE_P(Styles, TweenStyles,
                         testing::Values(TweenCase{"onceHalfway", S::Once, 0, 0.5f, 50},
                                         TweenCase{"onceStopsAtTheEnd", S::Once, 0, 1.7f, 100},
                                         TweenCase{"loopStartsOver", S::Loop, 0, 1.25f, 25},
                                         TweenCase{"pingPongComesBack", S::PingPong, 0, 1.25f, 75},
                                         TweenCase{"pingPongGoesOutAgain", S::PingPong, 0, 2.25f, 25},
                                         TweenCase{"delayHolds", S::Once, 0.5f, 0.4f, 0},
                                         TweenCase{"delayThenRuns", S::Once, 0.5f, 0.75f, 25}),
                         [](const testing::TestParamInfo<TweenCase>& info) { return std::string(info.param.name); });

TEST(UITweener, FinishesOnceAndReplaysFromTheBeginning)
{
    EngineHarness h;
    Object& o = h.Create("o");
    UITweenScale& tween = o.AddComponent<UITweenScale>();
    tween.from = {1, 1, 1};
    tween.to = {2, 2, 2};
    tween.SetDuration(0.5f);
    int finished = 0;
    tween.Finished().Add([&] { ++finished; });
    // Twice the duration, so an event repeated after the end would be counted.
    h.Advance(1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween.IsEnabled());
    EXPECT_EQ(o.GetTransform().LocalScale(), (Vec3{2, 2, 2}));

    tween.ResetToBeginning();
    // The reset applies the start value at once, without waiting for a frame.
    EXPECT_EQ(o.GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    tween.PlayForward();
    h.Advance(0.25f);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.5f, 0.05f);
    h.Advance(0.5f);
    EXPECT_EQ(finished, 2);

    // Playing back from the end returns to the start value.
    tween.PlayReverse();
    h.Advance(1.0f);
    EXPECT_EQ(o.GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    // Finishing in reverse raises the event as well.
    EXPECT_EQ(finished, 3);
}

TEST(UITweener, RotationAndAlphaReachTheirTargets)
{
    EngineHarness h;
    Object& o = h.Create("o");
    UIWidget& widget = o.AddComponent<UIWidget>();
    UITweenRotation& spin = o.AddComponent<UITweenRotation>();
    spin.to = {0, 0, 720};  // two whole turns, not none
    UITweenAlpha& fade = o.AddComponent<UITweenAlpha>();
    fade.from = 1;
    fade.to = 0;
    h.Advance(0.5f);
    // No duration is set, so being halfway at 0.5 s also pins the default of one second.
    EXPECT_NEAR(o.GetTransform().LocalEuler().z, 360, 12);
    EXPECT_NEAR(widget.Alpha(), 0.5f, 0.03f);
    h.Advance(1.0f);
    // The angle has to be kept as written: one rebuilt from the orientation would read 0, since
    // two whole turns look like none.
    EXPECT_EQ(o.GetTransform().LocalEuler().z, 720);
    EXPECT_EQ(widget.Alpha(), 0.0f);
}

}  // namespace
