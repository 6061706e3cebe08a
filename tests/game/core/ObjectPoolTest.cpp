/*
 * Checks how the object pool hands out template instances, takes them back and reuses them, with
 * time moved on by the harness's Step and Advance. An instance handed out is active under the
 * field; one taken back by Restore is inactive under the pool's own object. The fixture builds a
 * piece, an effect and a cell template, and the tests tell reuse from creation by comparing
 * pointers and the length of the pool's instance list. Timed returns are covered for a delay set
 * by hand, an effect's own time and the length of an animation state.
 */
#include "game/core/AnimatorRestore.h"
#include "game/core/BaseRestore.h"
#include "game/core/CoreTemplateTypes.h"
#include "game/core/EffectRestore.h"
#include "game/core/IBoardCell.h"
#include "game/core/ObjectPool.h"

#include "engine/core/Object.h"
#include "engine/io/Template.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/task/Task.h"
#include "engine/tween/Tweens.h"

#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <list>
#include <optional>

namespace {

// Adds nothing of its own; it lets a template carry an IBoardCell, which Restore_All is expected
// to leave in play.
class TestCell : public engine::Component, public IBoardCell {};

// Counts frames in a task while it runs.
class FrameCounter : public engine::Component {
public:
    int frames = 0;
    void Begin() { StartTask(Count()); }

private:
    // The loop has no exit, so the count stops when something outside ends the task. The wait
    // comes first, so the moment of Begin itself is not counted.
    engine::Task Count()
    {
        for (;;) {
            co_await engine::WaitFrame{};
            ++frames;
        }
    }
};

class ObjectPoolTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The types are registered before the Make calls because the template texts below refer to
        // them by name.
        RegisterCoreTemplateTypes();
        engine::Template::Register<TestCell>("TestCell");
        engine::Template::Register<FrameCounter>("FrameCounter");
        pool = &harness.Create("Pool").AddComponent<ObjectPool>();
        field = &harness.Create("Field");
        // A scale other than 1 on the parent makes a change of parent visible: a piece with local
        // scale 4 has a world scale of 8 here, so keeping the world scale on the way to the pool
        // would alter the local one.
        field->GetTransform().SetLocalScale({2, 2, 2});
        piece = Make(R"({"name": "piece", "transform": {"position": [5, 5, 0]}, "components": [{"type": "BaseRestore"}, {"type": "FrameCounter"}]})");
        effect = Make(R"({"name": "effect", "components": [{"type": "EffectRestore", "RestoreTime": 1}]})");
        cell = Make(R"({"name": "cell", "components": [{"type": "TestCell"}]})");
    }

    // The text must be a valid template, since the parse result is dereferenced unchecked. The
    // pointer returned stays good for the whole test and is what the pool is asked with.
    const engine::Template* Make(const char* text)
    {
        templates.push_back(*engine::Template::Parse(text, "test"));
        return &templates.back();
    }

    EngineHarness harness;
    ObjectPool* pool = nullptr;
    engine::Object* field = nullptr;
    // A list keeps its elements in place as it grows. In a vector the second Make could move the
    // first template and leave piece dangling.
    std::list<engine::Template> templates;
    const engine::Template* piece = nullptr;
    const engine::Template* effect = nullptr;
    const engine::Template* cell = nullptr;
};

} // namespace

TEST_F(ObjectPoolTest, ANewTemplateMakesOneInstanceAndHandsItOut)
{
    EXPECT_EQ(ObjectPool::Instance(), pool);
    engine::Object* first = pool->GetObject(piece, field);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool->Instances(piece), std::vector<engine::Object*>{first});
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(first->Parent(), field);
    // New instances start at the origin, whatever the template says.
    EXPECT_FLOAT_EQ(first->GetTransform().LocalPosition().x, 0);

    // The template already has a pool, so the call is refused and the count stays at 1 instead of
    // rising to 3.
    EXPECT_FALSE(pool->CreatePool(piece, 3));
    EXPECT_EQ(pool->Instances(piece).size(), 1u);
    // The cast gives the null argument the template pointer type, so the call for a missing
    // template is the one tested.
    EXPECT_FALSE(pool->CreatePool(static_cast<const engine::Template*>(nullptr), 3));
    EXPECT_EQ(pool->GetObject("no/such/template", field), nullptr);
    EXPECT_TRUE(pool->CreatePool(effect, 3));
    EXPECT_EQ(pool->Instances(effect).size(), 3u);
    for (engine::Object* o : pool->Instances(effect)) {
        EXPECT_FALSE(o->ActiveSelf());
        // Without arguments GetObject gives the object the pool component sits on, not a pooled
        // instance. Free instances wait as its children.
        EXPECT_EQ(o->Parent(), &pool->GetObject());
    }
}

TEST_F(ObjectPoolTest, FreeInstancesAreReusedAndBusyOnesAreNot)
{
    engine::Object* a = pool->GetObject(piece, field);
    engine::Object* b = pool->GetObject(piece, field);
    engine::Object* c = pool->GetObject(piece, field);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    engine::Object* d = pool->GetObject(piece, field);
    // Four requests with nothing returned between them need four instances.
    EXPECT_EQ(pool->Instances(piece).size(), 4u);

    // Set to 3 so that the check for 1 after Restore shows a real reset.
    b->GetTransform().SetLocalScale({3, 3, 3});
    pool->Restore(*b);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(b->Parent(), &pool->GetObject());
    EXPECT_FLOAT_EQ(b->GetTransform().LocalScale().x, 1);
    // The other three are still active, so b is the one free instance and the list does not grow.
    EXPECT_EQ(pool->GetObject(piece, field), b);
    EXPECT_EQ(pool->Instances(piece).size(), 4u);

    // A destroyed instance leaves the list instead of being handed out.
    d->Destroy();
    // A frame passes before the next request. By then d is gone and a is free, so a is reused and
    // the list shrinks from 4 to 3.
    harness.Step();
    pool->Restore(*a);
    EXPECT_EQ(pool->GetObject(piece, field), a);
    EXPECT_EQ(pool->Instances(piece).size(), 3u);
}

TEST_F(ObjectPoolTest, ReservedInstancesAreMadeAFewAFrameAndHandedOutLater)
{
    pool->GetObject(piece, field);
    // The number is a total, not an addition: one piece exists already, so asking for 5 makes 4
    // more. With the 3 effects that leaves 7 to make, and the unknown name adds none.
    pool->Reserve(piece, 5);
    pool->Reserve(effect, 3);
    pool->Reserve("no/such/template", 4);
    // Nothing is made in the asking frame, and no frame makes many.
    EXPECT_EQ(pool->Instances(piece).size(), 1u);
    std::size_t made = 1;
    // The limit of 20 frames keeps a reservation that never finishes from hanging the test; at two
    // a frame, 7 instances need 4.
    for (int frame = 0; frame < 20 && pool->Reserving(); ++frame) {
        harness.Step();
        const std::size_t now = pool->Instances(piece).size() + pool->Instances(effect).size();
        // The two counts are summed, so the limit of 2 a frame holds for both templates together.
        // The subtraction is unsigned, so a falling total would wrap to a huge number and fail as
        // well.
        EXPECT_LE(now - made, 2u);
        made = now;
    }
    EXPECT_FALSE(pool->Reserving());
    ASSERT_EQ(pool->Instances(piece).size(), 5u);
    EXPECT_EQ(pool->Instances(effect).size(), 3u);
    for (engine::Object* o : pool->Instances(effect)) {
        EXPECT_FALSE(o->ActiveSelf());
        EXPECT_EQ(o->Parent(), &pool->GetObject());
    }
    // The four free pieces are handed out before any new one is made.
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(pool->GetObject(piece, field), nullptr);
    EXPECT_EQ(pool->Instances(piece).size(), 5u);
}

TEST_F(ObjectPoolTest, RestoreEndsTweensAndTasks)
{
    engine::Object* a = pool->GetObject(piece, field);
    FrameCounter* counter = a->GetComponent<FrameCounter>();
    counter->Begin();
    bool completed = false;
    // The tween takes 0.5 seconds and the later Advance runs 1.0, so a tween that survived Restore
    // would finish and set completed.
    engine::Tweens::LocalMove(a->GetTransform(), {9, 0, 0}, 0.5f).OnComplete([&] { completed = true; });
    harness.Step(3);
    const int counted = counter->frames;
    EXPECT_GT(counted, 0);

    pool->Restore(*a);
    // Read after Restore and not assumed, since the tween was part of the way along when it was
    // cut off.
    const float x = a->GetTransform().LocalPosition().x;
    harness.Advance(1.0f);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(a->GetTransform().LocalPosition().x, x);
    ASSERT_EQ(pool->GetObject(piece, field), a);
    // Handing the object out again must not wake the old task, so the count stays where it was
    // before Restore.
    harness.Step(3);
    EXPECT_EQ(counter->frames, counted);
}

TEST_F(ObjectPoolTest, RestoreAllTakesPiecesBackButLeavesTheCells)
{
    engine::Object* p1 = pool->GetObject(piece, field);
    engine::Object* p2 = pool->GetObject(piece, field);
    engine::Object* e1 = pool->GetObject(effect, field);
    engine::Object* c1 = pool->GetObject(cell, field);
    engine::Object* c2 = pool->GetObject(cell, field);

    pool->Restore_All();
    for (engine::Object* o : {p1, p2, e1}) {
        EXPECT_FALSE(o->ActiveSelf());
        // Restore_All switches the instances off but leaves them under the field, unlike Restore
        // and Restore_Obj, which move them to the pool.
        EXPECT_EQ(o->Parent(), field);
    }
    EXPECT_TRUE(c1->ActiveSelf());
    EXPECT_TRUE(c2->ActiveSelf());
    // An inactive instance counts as free even while it still hangs under the field.
    EXPECT_EQ(pool->GetObject(piece, field), p1);

    p2->GetTransform().SetLocalScale({4, 4, 4});
    // Acts on both pieces, p1 active again and p2 already switched off, and moves them under the
    // pool. It leaves the local scale alone, so p2 keeps its 4 where Restore would set 1.
    pool->Restore_Obj(piece);
    for (engine::Object* o : {p1, p2}) {
        EXPECT_FALSE(o->ActiveSelf());
        EXPECT_EQ(o->Parent(), &pool->GetObject());
    }
    EXPECT_FLOAT_EQ(p2->GetTransform().LocalScale().x, 4);
}

TEST_F(ObjectPoolTest, AnEffectGoesBackAfterItsTimeAndIsReadyAtOnce)
{
    engine::Object* e = pool->GetObject(effect, field);
    // The template's RestoreTime is 1: after 0.9 seconds the effect is still out, and at 1.05 it
    // has gone back.
    harness.Advance(0.9f);
    EXPECT_TRUE(e->ActiveSelf());
    harness.Advance(0.15f);
    EXPECT_FALSE(e->ActiveSelf());
    EXPECT_EQ(e->Parent(), &pool->GetObject());
    EXPECT_EQ(pool->GetObject(effect, field), e);
    EXPECT_TRUE(e->ActiveSelf());
    // The new hand-out has its own full second.
    harness.Advance(0.9f);
    EXPECT_TRUE(e->ActiveSelf());
    harness.Advance(0.15f);
    EXPECT_FALSE(e->ActiveSelf());
}

TEST_F(ObjectPoolTest, AStaleDelayedReturnLeavesTheReusedObjectAlone)
{
    engine::Object* a = pool->GetObject(piece, field);
    // A handle stands for one hand-out, not for the object. The same object gets a different
    // handle when it goes out again, and Restore with the old one returns false and changes
    // nothing.
    const PoolHandle firstUse = pool->HandleOf(*a);
    a->GetComponent<BaseRestore>()->SetRestoreTime(1.0f);
    harness.Advance(0.5f);

    // Taken back early and handed to someone else before the return is due.
    pool->Restore(*a);
    engine::Object* again = pool->GetObject(piece, field);
    ASSERT_EQ(again, a);
    EXPECT_NE(pool->HandleOf(*a), firstUse);
    // The clock reaches 1.5 seconds, past the return that was due at 1.0 for the first hand-out.
    harness.Advance(1.0f);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), field);
    EXPECT_FALSE(pool->Restore(firstUse));
    EXPECT_TRUE(a->ActiveSelf());

    // A return set during the current hand-out still works, and a later one replaces it.
    BaseRestore* restore = a->GetComponent<BaseRestore>();
    restore->SetRestoreTime(0.2f);
    restore->SetRestoreTime(0.6f);
    // At 0.4 seconds the replaced delay of 0.2 would have fired; at 0.7 the later one of 0.6 has.
    harness.Advance(0.4f);
    EXPECT_TRUE(a->ActiveSelf());
    harness.Advance(0.3f);
    EXPECT_FALSE(a->ActiveSelf());
}

namespace {

// A pooled effect whose animator plays one state of the given length.
engine::Object& AnimatedEffect(EngineHarness& harness, float length)
{
    engine::Object& object = harness.Create("sparkle");
    // Kept inactive while the components go on, so the activation in the test finds the animator,
    // its controller and the AnimatorRestore in place.
    object.SetActive(false);
    auto controller = engine::AnimatorController::FromJson(
        nlohmann::json::parse(R"({"defaultState": "Pop", "states": [{"name": "Pop", "clip": {"length": )" +
                              std::to_string(length) + R"(, "curves": []}}]})"),
        "test");
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    // The controller is a local here, so it is moved into the animator, which owns it from then
    // on.
    animator.SetOwnedController(std::make_unique<engine::AnimatorController>(std::move(*controller)));
    object.AddComponent<AnimatorRestore>();
    return object;
}

} // namespace

TEST_F(ObjectPoolTest, AnAnimatedEffectGoesBackWhenItsStateHasPlayed)
{
    // This object was made by the harness and not by the pool's GetObject, yet it too ends up
    // under the pool. The state lasts 0.5 seconds: still out at 0.4, back at 0.55.
    engine::Object& sparkle = AnimatedEffect(harness, 0.5f);
    sparkle.SetParent(field, false);
    sparkle.SetActive(true);
    harness.Advance(0.4f);
    EXPECT_TRUE(sparkle.ActiveSelf());
    harness.Advance(0.15f);
    EXPECT_FALSE(sparkle.ActiveSelf());
    EXPECT_EQ(sparkle.Parent(), &pool->GetObject());
    EXPECT_FLOAT_EQ(sparkle.GetComponent<AnimatorRestore>()->m_AnimStateInfo.length, 0.5f);

    // Without an animator it still goes back instead of staying out for ever.
    engine::Object& bare = harness.Create("bare", field);
    bare.AddComponent<AnimatorRestore>();
    harness.Step(2);
    EXPECT_FALSE(bare.ActiveSelf());
}
