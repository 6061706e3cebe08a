/*
 * Places objects in small parent chains and compares world and local positions with values worked
 * out by hand. Local position, turn and scale go in, and the world position comes out through all
 * the objects above. The tests also go the other way, from a world position back to a local one,
 * and change parents with and without keeping the world position.
 */
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// Turns go through sines and cosines in floating point, so positions are compared with a small
// tolerance on each axis.
void ExpectNear(const Vec3& a, const Vec3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

} // namespace

TEST(Transform, WorldPositionFollowsParentMoveScaleAndTurn)
{
    EngineHarness h;
    Object& parent = h.Create("parent");
    Object& child = h.Create("child", &parent);
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    parent.GetTransform().SetLocalEuler({0, 0, 90});
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // Scale comes first, then turn, then move: (1,0,0) becomes (2,0,0), a quarter turn gives
    // (0,2,0), and adding (10,0,0) gives (10,2,0).
    ExpectNear(child.GetTransform().Position(), {10, 2, 0});

    child.GetTransform().SetPosition({4, 4, 3});
    ExpectNear(child.GetTransform().Position(), {4, 4, 3});
    // The same steps undone: (4,4,3) less (10,0,0) is (-6,4,3), turned back it is (4,6,3), and
    // divided by the scale (2,2,1) it is (2,3,3).
    ExpectNear(child.GetTransform().LocalPosition(), {2, 3, 3});
}

TEST(Transform, PlacingInTheWorldFollowsEveryChangeAbove)
{
    EngineHarness h;
    Object& top = h.Create("top");
    Object& parent = h.Create("parent", &top);
    Object& child = h.Create("child", &parent);
    Object& other = h.Create("other");
    other.GetTransform().SetLocalPosition({0, 5, 0});
    Transform& t = child.GetTransform();
    t.SetPosition({1, 1, 0});
    // Each change above the child moves what a world position means for it.
    const std::function<void()> changes[] = {
        [&] { parent.GetTransform().SetLocalPosition({3, 0, 0}); },
        [&] { top.GetTransform().SetLocalEuler({0, 0, 90}); },
        [&] { top.GetTransform().SetLocalScale({2, 2, 1}); },
        [&] { parent.SetParent(&other, false); },
    };
    // The changes add up, so order matters: top is already turned when it is scaled, and the last
    // change takes parent out from under it.
    for (const auto& change : changes) {
        change();
        t.SetPosition({1, 1, 0});
        ExpectNear(t.Position(), {1, 1, 0});
        ExpectNear(parent.GetTransform().InverseTransformPoint(t.Position()), t.LocalPosition());
    }
}

TEST(Transform, HalfTurnsAboutXOrYMirror)
{
    EngineHarness h;
    Object& o = h.Create("o");
    o.GetTransform().SetLocalEuler({0, 180, 0});
    ExpectNear(o.GetTransform().TransformPoint({1, 2, 0}), {-1, 2, 0});
    o.GetTransform().SetLocalEuler({180, 0, 0});
    ExpectNear(o.GetTransform().TransformPoint({1, 2, 0}), {1, -2, 0});
}

TEST(Transform, ReparentingCanKeepTheWorldPosition)
{
    EngineHarness h;
    Object& a = h.Create("a");
    Object& b = h.Create("b");
    Object& c = h.Create("c", &a);
    a.GetTransform().SetLocalPosition({1, 1, 0});
    b.GetTransform().SetLocalPosition({-3, 0, 0});
    c.GetTransform().SetLocalPosition({1, 0, 0});
    // Keeping the world position (2,1,0) under b at (-3,0,0) rewrites the local position to
    // (5,1,0).
    c.SetParent(&b, true);
    ExpectNear(c.GetTransform().Position(), {2, 1, 0});
    c.SetParent(&a, false);
    // Without keeping it, the local (5,1,0) stays and is now added to a's (1,1,0), giving (6,2,0).
    ExpectNear(c.GetTransform().Position(), {6, 2, 0});
    // No cycles.
    a.SetParent(&c, false);
    // Since c is a's child, the request is refused and a stays a root.
    EXPECT_EQ(a.Parent(), nullptr);
}
