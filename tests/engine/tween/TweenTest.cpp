/*
 * Checks tweens by stepping the engine a set number of frames and comparing values and completion
 * frames. The Tweens functions create a tween and return it for chained settings, and a handle or
 * the target object serves to find or kill it later. Sequences take tweens over as children and
 * place them on one timeline. Expected numbers assume 1/60 s per step, so a tween of 0.1 s ends on
 * its 6th frame. Most cases use a linear ease so that values can be worked out by hand; without
 * one the ease is out-quad.
 */
#include "tests/support/EngineHarness.h"

#include "engine/core/Time.h"
#include "engine/task/Task.h"
#include "engine/tween/IColorTarget.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace engine;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A minimal colour target. It is a component too, so a colour tween can be traced back to the
// object that carries it.
class Tint : public Component, public IColorTarget {
public:
    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }
    Color color = Color::White();
};

} // namespace

// 0.1 s is 6 frames: nothing may complete after 5, and 60 more must not complete it twice. The
// final position is compared exactly, so the end value itself has to be written, not a sum that
// comes close.
TEST(Tween, CompletesExactlyOnceOnTheFrameItsTimeIsReached)
{
    EngineHarness h;
    Object& o = h.Create("o");
    int completions = 0;
    std::uint64_t doneAt = 0;
    Tweens::Move(o.GetTransform(), {1, 2, 0}, 0.1f).OnComplete([&] {
        ++completions;
        doneAt = Time::FrameCount();
    });
    h.Step(5);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Tweens::IsTweening(o));
    h.Step(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(doneAt, 6u);
    EXPECT_EQ(o.GetTransform().Position(), (Vec3{1, 2, 0}));
    EXPECT_FALSE(Tweens::IsTweening(o));
    EXPECT_EQ(h.Engine().Tweens().Count(), 0u);
}

namespace {

struct KillCase {
    const char* name;
    std::function<void(Object& target, TweenHandle handle)> kill;
};

class Killing : public testing::TestWithParam<KillCase> {};

} // namespace

// The tween would take 30 frames and is killed after 6, at about x = 2. The exact comparison
// afterwards means a kill leaves the target where it is: it neither jumps to the end nor goes
// back.
TEST_P(Killing, AKilledTweenNeverCompletesAndStopsMoving)
{
    EngineHarness h;
    Object& o = h.Create("o");
    std::uint64_t id = o.Id();
    int completions = 0;
    TweenHandle handle = Tweens::LocalMove(o.GetTransform(), {10, 0, 0}, 0.5f)
        .SetEase(Ease::Linear).OnComplete([&] { ++completions; }).Handle();
    h.Step(6);
    float x = o.GetTransform().LocalPosition().x;
    EXPECT_GT(x, 0);
    GetParam().kill(o, handle);
    h.Step(60);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Tweens::IsPlaying(handle));
    // Destroying the target is one of the ways to kill, so the object may be read only if its id
    // can still be found.
    if (h.Engine().FindObject(id)) {
        EXPECT_EQ(o.GetTransform().LocalPosition().x, x);
        EXPECT_FALSE(Tweens::IsTweening(o));
    }
}

INSTANTIATE_TEST_SUITE_P(Tween, Killing,
    testing::Values(KillCase{"by_handle", [](Object&, TweenHandle t) { Tweens::Kill(t); }},
        KillCase{"by_target", [](Object& o, TweenHandle) { Tweens::Kill(o); }},
        KillCase{"by_transform", [](Object& o, TweenHandle) { Tweens::Kill(o.GetTransform()); }},
        KillCase{"target_destroyed", [](Object& o, TweenHandle) { o.Destroy(); }}),
    [](const testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

// The task is stopped after 2 frames, while the scaling needs 12. The tween depends on its target
// and not on the coroutine that created it, so it still completes.
TEST(Tween, OutlivesTheTaskThatStartedIt)
{
    struct Starter : Component {
        int completions = 0;
        Task Run()
        {
            Tweens::Scale(GetTransform(), 2, 0.2f).OnComplete([this] { ++completions; });
            co_await WaitSeconds{10};
        }
    };
    EngineHarness h;
    Starter& s = h.Create("s").AddComponent<Starter>();
    TaskHandle t = s.StartTask(s.Run());
    h.Step(2);
    s.StopTask(t);
    h.Step(20);
    EXPECT_EQ(s.completions, 1);
    EXPECT_EQ(s.GetTransform().LocalScale(), (Vec3{2, 2, 2}));
}

namespace {

struct LoopCase {
    const char* name;
    LoopType type;
    // Number of plays in all; a negative number repeats without end.
    int loops;
    int frame;
    float expected;
};

class Loops : public testing::TestWithParam<LoopCase> {};

} // namespace

TEST_P(Loops, PlayTheirLoopsInTheirWay)
{
    const LoopCase& c = GetParam();
    EngineHarness h;
    // Starts outside the range the cases expect, so a tween that never writes can't pass by
    // chance.
    float value = -1;
    int completions = 0;
    Tweens::Value(0, 1, 0.1f, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { ++completions; });
    h.Step(c.frame);
    EXPECT_NEAR(value, c.expected, 1e-3f);
    h.Step(200);
    // Completion comes once after the last loop, not once per loop, and never for an endless
    // tween.
    EXPECT_EQ(completions, c.loops < 0 ? 0 : 1);
}

// One loop is 6 frames. Frame 8 is 2 frames into the second loop: yoyo is on its way back at 1 -
// 2/6 = 2/3, while incremental carries on from 1 to 1 + 2/6 = 4/3. At frame 18 restart must stay
// at 1 rather than wrap to 0. Frame 63 is ten full loops and a half.
INSTANTIATE_TEST_SUITE_P(Tween, Loops,
    testing::Values(LoopCase{"restart_mid", LoopType::Restart, 3, 9, 0.5f},
        LoopCase{"restart_end", LoopType::Restart, 3, 18, 1.0f},
        LoopCase{"yoyo_back", LoopType::Yoyo, 3, 8, 2.0f / 3},
        LoopCase{"yoyo_even_ends_at_start", LoopType::Yoyo, 2, 12, 0.0f},
        LoopCase{"incremental_mid", LoopType::Incremental, 3, 8, 4.0f / 3},
        LoopCase{"incremental_end", LoopType::Incremental, 3, 18, 3.0f},
        LoopCase{"endless", LoopType::Restart, -1, 63, 0.5f}),
    [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST(Tween, DelayTakesTheStartValueWhenItEndsAndDefaultEaseIsOutQuad)
{
    EngineHarness h;
    Object& o = h.Create("o");
    std::uint64_t doneAt = 0;
    Tweens::LocalMoveX(o.GetTransform(), 1, 0.2f).SetDelay(0.1f).OnComplete([&] { doneAt = Time::FrameCount(); });
    h.Step(3);
    // Moved in the middle of the 6-frame delay. Had the start been taken at creation, the tween
    // would run from 0 and give 0.75 instead of 0.5 at its half.
    o.GetTransform().SetLocalPosition({-1, 0, 0});
    h.Step(3);
    EXPECT_EQ(o.GetTransform().LocalPosition().x, -1);
    h.Step(6);
    // Half way from -1 to 1 with out-quad: 0.75 of the way.
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, 0.5f, 1e-4f);
    h.Step(20);
    // 6 frames of delay and 12 of movement.
    EXPECT_EQ(doneAt, 18u);
    EXPECT_EQ(o.GetTransform().LocalPosition().x, 1);
}

TEST(Tween, SequenceInsertAndJoinPlaceTweensOnOneTimeline)
{
    EngineHarness h;
    std::map<std::string, std::uint64_t> doneAt;
    // The name is copied into the callback, since the argument is gone when the callback runs. The
    // map is shared by reference.
    auto track = [&](const std::string& name) { return [&doneAt, name] { doneAt[name] = Time::FrameCount(); }; };
    float a = 0, b = 0, c = 0, d = 0;
    auto value = [](float& out) { return [&out](float v) { out = v; }; };
    Sequence& seq = Tweens::NewSequence();
    // In seconds: a runs 0 to 0.2, and b joins at a's start and ends at 0.1. The next append comes
    // after the longer of the two, so c runs 0.2 to 0.3. Inserting d at 0.05 doesn't move the end,
    // so the interval spans 0.3 to 0.4, where the callback and the sequence's completion both
    // fall.
    seq.Append(Tweens::Value(0, 1, 0.2f, value(a)).SetEase(Ease::Linear).OnComplete(track("a")))
        .Join(Tweens::Value(0, 1, 0.1f, value(b)).SetEase(Ease::Linear).OnComplete(track("b")))
        .Append(Tweens::Value(0, 1, 0.1f, value(c)).SetEase(Ease::Linear).OnComplete(track("c")))
        .Insert(0.05f, Tweens::Value(0, 1, 0.1f, value(d)).SetEase(Ease::Linear).OnComplete(track("d")))
        .AppendInterval(0.1f)
        .AppendCallback(track("callback"))
        .OnComplete(track("sequence"));
    // The four tweens belong to the sequence now and no longer count on their own.
    EXPECT_EQ(h.Engine().Tweens().Count(), 1u);
    h.Step(6);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_NEAR(b, 1.0f, 1e-3f);
    // After 0.1 s, d has run for 0.05 of its 0.1 s. C hasn't begun and must not have been written
    // to.
    EXPECT_NEAR(d, 0.5f, 1e-3f);
    EXPECT_EQ(c, 0);
    h.Step(60);
    std::map<std::string, std::uint64_t> expected{
        {"b", 6}, {"d", 9}, {"a", 12}, {"c", 18}, {"callback", 24}, {"sequence", 24}};
    EXPECT_EQ(doneAt, expected);
}

namespace {

// A sequence whose tweens end well before it does: 0.1 s of tween, then 0.2 s of empty time.
struct QuietEndCase {
    const char* name;
    std::function<void(Sequence& seq, float& value)> build;
    int frames;
    float expected;
};

class QuietEnd : public testing::TestWithParam<QuietEndCase> {};

// Keeps a reference to the value, so the value must outlive the tween. It climbs from 0 to 1 in 6
// frames.
Tween& Rise(float& value) { return Tweens::Value(0, 1, 0.1f, [&value](float v) { value = v; }).SetEase(Ease::Linear); }

} // namespace

// If a sequence stopped with its last tween, the value would stay at 1, which none of the cases
// expects.
TEST_P(QuietEnd, SequencesPlayOnAfterTheirTweensHaveEnded)
{
    const QuietEndCase& c = GetParam();
    EngineHarness h;
    float value = -1;
    Sequence& seq = Tweens::NewSequence();
    c.build(seq, value);
    h.Step(c.frames);
    EXPECT_NEAR(value, c.expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Tween, QuietEnd,
    testing::Values(
        // Frame 21 is half way through the second loop's tween.
        QuietEndCase{"restart_replays", [](Sequence& s, float& v) {
            s.Append(Rise(v)).AppendInterval(0.2f).SetLoops(2, LoopType::Restart);
        }, 21, 0.5f},
        // The second loop runs backward: the empty time first, then the tween back down.
        QuietEndCase{"yoyo_returns", [](Sequence& s, float& v) {
            // Both loops make 36 frames. Running backward, the second one is empty from 18 to 30
            // and lowers the value from 30 to 36, so frame 33 is half way down.
            s.Append(Rise(v)).AppendInterval(0.2f).SetLoops(2, LoopType::Yoyo);
        }, 33, 0.5f},
        // Placed from outside while the sequence plays, after its tween has ended.
        QuietEndCase{"appended_late", [](Sequence& s, float& v) {
            s.Append(Rise(v)).AppendInterval(0.2f);
            // Fires on frame 12, when the tween ended 6 frames ago but the sequence still has 6 to
            // go. The new tween is placed at the sequence's end, frames 18 to 24, so frame 21 is
            // half way from 1 to 3.
            Tweens::DelayedCall(0.2f, [&s, &v] {
                s.Append(Tweens::Value(1, 3, 0.1f, [&v](float x) { v = x; }).SetEase(Ease::Linear));
            });
        }, 21, 2.0f},
        // A sequence inside a looping one plays again when its parent starts over.
        QuietEndCase{"nested_replays", [](Sequence& s, float& v) {
            Sequence& inner = Tweens::NewSequence();
            // The inner sequence lasts 18 frames, and so does one loop of the outer. Frame 21 is
            // thus 3 frames into the replay, which has to rewind the inner tween although it had
            // ended.
            inner.Append(Rise(v)).AppendInterval(0.2f);
            s.Append(inner).SetLoops(2, LoopType::Restart);
        }, 21, 0.5f}),
    [](const testing::TestParamInfo<QuietEndCase>& info) { return std::string(info.param.name); });

TEST(Tween, SequenceChildOfADestroyedObjectStopsButTheSequenceStillCompletes)
{
    EngineHarness h;
    Object& gone = h.Create("gone");
    Object& stays = h.Create("stays");
    int childDone = 0, seqDone = 0;
    Sequence& seq = Tweens::NewSequence();
    // The joined tweens have different targets. Destroying one object after 3 of 12 frames ends
    // its tween without a completion, while the other tween and the sequence carry on.
    seq.Append(Tweens::LocalMoveX(gone.GetTransform(), 5, 0.2f).OnComplete([&] { ++childDone; }))
        .Join(Tweens::LocalMoveX(stays.GetTransform(), 5, 0.2f))
        .OnComplete([&] { ++seqDone; });
    h.Step(3);
    gone.Destroy();
    h.Step(30);
    EXPECT_EQ(childDone, 0);
    EXPECT_EQ(seqDone, 1);
    EXPECT_EQ(stays.GetTransform().LocalPosition().x, 5);
}

// Each tween adds its own change to the position instead of writing an absolute one; otherwise the
// last to run would override the others. At the end, x is 1 + 2 - 1 = 2 and y is 1 + 3 - 1 = 3,
// whatever eases and lengths were mixed.
TEST(Tween, AdditiveMovesOnOneTransformSum)
{
    EngineHarness h;
    Object& o = h.Create("o");
    o.GetTransform().SetPosition({1, 1, 0});
    Tweens::AdditiveMove(o.GetTransform(), {2, 0, 0}, 0.2f).SetEase(Ease::Linear);
    Tweens::AdditiveMove(o.GetTransform(), {0, 3, 0}, 0.1f).SetEase(Ease::OutBack);
    Tweens::AdditiveMove(o.GetTransform(), {-1, -1, 0}, 0.3f);
    h.Step(6);
    // Linear half of 2, all of 3, and out-quad at a third of -1 (5/9) each.
    ExpectNear(o.GetTransform().Position(), {1 + 1 - 5.0f / 9, 1 + 3 - 5.0f / 9, 0}, 2e-3f);
    h.Step(30);
    ExpectNear(o.GetTransform().Position(), {2, 3, 0});
}

TEST(Tween, RelativeMoveEndsAtAnOffsetFromItsStart)
{
    EngineHarness h;
    Object& o = h.Create("o");
    o.GetTransform().SetPosition({1, 1, 0});
    // With the relative setting the vector is an offset: (1, 1) plus (0, -2) gives (1, -1). Taken
    // as a target it would end at (0, -2).
    Tweens::Move(o.GetTransform(), {0, -2, 0}, 0.1f).SetRelative();
    h.Step(10);
    ExpectNear(o.GetTransform().Position(), {1, -1, 0});
}

TEST(Tween, RotationTakesTheShortWayOrTurnsFully)
{
    EngineHarness h;
    Object& a = h.Create("a");
    Object& b = h.Create("b");
    Object& spin = h.Create("spin");
    a.GetTransform().SetLocalEuler({0, 0, 10});
    b.GetTransform().SetLocalEuler({0, 0, 10});
    // From 10 to 350 degrees the short way is 20 degrees down through 0. The angle reads 0 at half
    // time and -10 at the end, which is the same direction as 350.
    Tweens::Rotate(a.GetTransform(), {0, 0, 350}, 0.1f).SetEase(Ease::Linear);
    // This mode takes the angle as written, so the object turns 370 degrees from 10 down to -360.
    Tweens::Rotate(b.GetTransform(), {0, 0, -360}, 0.1f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Tweens::Rotate(spin.GetTransform(), {0, 0, 360}, 1, RotateMode::FastBeyond360)
        .SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    h.Step(3);
    EXPECT_NEAR(a.GetTransform().LocalEuler().z, 0, 1e-3f);
    h.Step(3);
    EXPECT_NEAR(a.GetTransform().LocalEuler().z, -10, 1e-3f);
    EXPECT_NEAR(b.GetTransform().LocalEuler().z, -360, 1e-3f);
    h.Step(144);
    // 150 frames are 2.5 s, or two and a half turns of 360 degrees. Reading 900 requires the
    // incremental loops to add up without wrapping the angle.
    EXPECT_NEAR(spin.GetTransform().LocalEuler().z, 900, 0.05f);
}

TEST(Tween, JumpArcsAndLandsAndShakeReturnsHome)
{
    EngineHarness h;
    Object& j = h.Create("j");
    Object& s = h.Create("s");
    s.GetTransform().SetLocalPosition({3, 3, 0});
    // One jump of height 1.5 over 12 frames: frame 6 is the top of the arc, half way along x, and
    // frame 12 lands at the target's height.
    Tweens::Jump(j.GetTransform(), {2, 0, 0}, 1.5f, 1, 0.2f).SetEase(Ease::Linear);
    Tweens::ShakePosition(s.GetTransform(), 0.2f, {0.3f, 0.3f, 0});
    h.Step(6);
    ExpectNear(j.GetTransform().Position(), {1, 1.5f, 0});
    Vec3 shaken = s.GetTransform().LocalPosition();
    EXPECT_LE(std::fabs(shaken.x - 3), 0.3f);
    h.Step(6);
    ExpectNear(j.GetTransform().Position(), {2, 0, 0});
    // Compared exactly: the shake must put the start position back rather than leave a remainder
    // of its last offset.
    EXPECT_EQ(s.GetTransform().LocalPosition(), (Vec3{3, 3, 0}));
}

TEST(Tween, PathGoesThroughItsPointsAtEvenSpeed)
{
    EngineHarness h;
    Object& o = h.Create("o");
    // The path starts at the object's own position, the origin, so its legs are 1 and 3 units
    // long. Over 24 frames that makes 6 frames per unit: (1, 0) at frame 6 and (1, 1) at frame 12.
    // Splitting the time equally between the legs would only just reach (1, 0) at frame 12.
    Tweens::Path(o.GetTransform(), {{1, 0, 0}, {1, 3, 0}}, 0.4f).SetEase(Ease::Linear);
    h.Step(6);
    ExpectNear(o.GetTransform().Position(), {1, 0, 0});
    h.Step(6);
    ExpectNear(o.GetTransform().Position(), {1, 1, 0});
    h.Step(20);
    ExpectNear(o.GetTransform().Position(), {1, 3, 0});
}

// The tween is started on the component but found and killed through its object. The alpha tween
// that follows changes a alone, so r has to stay at the 0.5 where the kill left it.
TEST(Tween, ColourAndAlphaBelongToTheComponentsObject)
{
    EngineHarness h;
    Object& o = h.Create("o");
    Tint& tint = o.AddComponent<Tint>();
    Tweens::Color(tint, {0, 0, 0, 1}, 0.1f).SetEase(Ease::Linear);
    h.Step(3);
    EXPECT_NEAR(tint.color.r, 0.5f, 1e-3f);
    EXPECT_TRUE(Tweens::IsTweening(o));
    Tweens::Kill(o);
    Tweens::Alpha(tint, 0, 0.1f);
    h.Step(10);
    EXPECT_NEAR(tint.color.r, 0.5f, 1e-3f);
    EXPECT_EQ(tint.color.a, 0);
}

TEST(Tween, DelayedCallRunsOnceAfterItsTime)
{
    EngineHarness h;
    int calls = 0;
    std::uint64_t at = 0;
    Tweens::DelayedCall(0.3f, [&] { ++calls; at = Time::FrameCount(); });
    h.Step(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(at, 18u);
}

TEST(Tween, HandlesFindTheirTweensAcrossManyThatEndAndOnlyThose)
{
    // Ended tweens leave empty places that are dropped in bulk: a handle must still find its
    // own live tween (in a sequence too) and an ended one nothing.
    EngineHarness h;
    Object& o = h.Create("o");
    TweenManager& tweens = h.Engine().Tweens();
    // Created before the 300 short tweens, while the last one is created after them, so live
    // entries lie on both sides of the gap that opens when the short ones end on frame 3.
    Tween& first = Tweens::Move(o.GetTransform(), {1, 0, 0}, 10);
    std::vector<TweenHandle> ended;
    for (int i = 0; i < 300; ++i) ended.push_back(Tweens::Value(0, 1, 0.05f, [](float) {}).Handle());
    Tween& nested = Tweens::Value(0, 1, 10, [](float) {});
    Tweens::NewSequence().Append(nested);
    Tween& last = Tweens::Value(0, 1, 10, [](float) {});
    h.Step(10);
    for (TweenHandle e : ended) EXPECT_EQ(tweens.Find(e), nullptr);
    // Addresses are compared, so the tween objects must stay in place in memory while the ended
    // ones around them are dropped.
    EXPECT_EQ(tweens.Find(first.Handle()), &first);
    EXPECT_EQ(tweens.Find(nested.Handle()), &nested);
    EXPECT_EQ(tweens.Find(last.Handle()), &last);
    // A kill through an outdated handle must do nothing, in particular not hit a tween that came
    // after it.
    tweens.Kill(ended.back());
    EXPECT_TRUE(last.IsPlaying());
    tweens.Kill(last.Handle());
    EXPECT_FALSE(last.IsPlaying());
}

TEST(Tween, AnUpdateCallbackRunsEveryFrameAndMayReplaceItself)
{
    EngineHarness h;
    Tween& tween = Tweens::Value(0, 1, 1, [](float) {});
    int first = 0, second = 0;
    tween.OnUpdate([&] {
        // Replaces the callback while it is running. The new one takes over on the next frame: the
        // old runs on frames 1 to 3 and the new on 4 to 6, which gives 3 calls each. Were it also
        // called in the frame of the change, it would count 4.
        if (++first == 3) tween.OnUpdate([&] { ++second; });
    });
    h.Step(6);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 3);
}
