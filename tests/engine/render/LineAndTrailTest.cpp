#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr FrameCapture::Rgba kBlack{0, 0, 0, 255};
constexpr FrameCapture::Rgba kRed{255, 0, 0, 255};
constexpr FrameCapture::Rgba kGreen{0, 255, 0, 255};

// 200 x 400 screen, 40 pixels per world unit.
class Strips : public ::testing::Test {
protected:
    Strips() : harness(200, 400), capture(harness)
    {
        camera = &harness.AddCamera("Camera", 0, 5.0f);
        capture.AddAtlas("strip", {{"sheet", FrameCapture::SplitSvg("#ff0000", "#00ff00")},
                                   {"white", FrameCapture::SolidSvg("#ffffff")}});
    }
    FrameCapture::Rgba At(Vec3 world) { return capture.Pixel(camera->WorldToScreen(world)); }

    EngineHarness harness;
    FrameCapture capture;
    Camera* camera = nullptr;
};

} // namespace

TEST_F(Strips, LineRunsThroughItsPointsWithItsWidthAndPicksASheetFrame)
{
    auto& line = harness.Create("Line").AddComponent<LineRenderer>();
    line.SetSprite("strip", "sheet");
    line.startWidth = line.endWidth = 0.5f;
    line.SetPoints({{-2, 0, 0}, {0, 1, 0}, {2, 0, 0}});
    // Show only the right frame of a two-frame sheet.
    line.textureScale = {0.5f, 1};
    line.textureOffset = {0.5f, 0};
    harness.Step();
    EXPECT_EQ(At({0, 1, 0}), kGreen);
    EXPECT_EQ(At({-1, 0.5f, 0}), kGreen);
    EXPECT_EQ(At({0, 1.5f, 0}), kBlack); // beyond half the width
    EXPECT_EQ(At({0, 0, 0}), kBlack);    // the bend leaves the middle empty

    line.textureOffset = {0, 0};
    harness.Step();
    EXPECT_EQ(At({0, 1, 0}), kRed);

    // In the object's space the line follows the object.
    line.useWorldSpace = false;
    line.GetTransform().SetPosition({0, -2, 0});
    harness.Step();
    EXPECT_EQ(At({0, -1, 0}), kRed);
    EXPECT_EQ(At({0, 1, 0}), kBlack);

    line.ClearPoints();
    harness.Step();
    EXPECT_EQ(capture.Count([](FrameCapture::Rgba p) { return p != kBlack; }), 0);
}

TEST_F(Strips, TrailFollowsItsObjectAndFadesAfterItsTime)
{
    Object& mover = harness.Create("Mover");
    mover.GetTransform().SetPosition({-2, 0, 0});
    auto& trail = mover.AddComponent<TrailRenderer>();
    trail.SetSprite("strip", "white");
    trail.time = 0.2f;
    trail.startWidth = trail.endWidth = 0.4f;
    trail.startColor = trail.endColor = {1, 1, 1, 1};
    for (int i = 0; i <= 20; ++i) {
        mover.GetTransform().SetPosition({-2 + i * 0.1f, 0, 0});
        harness.Step();
    }
    // A fifth of a second of movement (1.2 units) lies behind the object.
    EXPECT_NE(At({-0.5f, 0, 0}), kBlack);
    EXPECT_NE(At({-1.0f, 0, 0}), kBlack);
    EXPECT_EQ(At({-1.9f, 0, 0}), kBlack); // older than the trail's time
    EXPECT_EQ(At({0, 1, 0}), kBlack);

    trail.SetEmitting(false);
    harness.Advance(0.3f);
    EXPECT_EQ(trail.PointCount(), 0);
    EXPECT_EQ(capture.Count([](FrameCapture::Rgba p) { return p != kBlack; }), 0);

    // Cleared and emitting again, it starts afresh from where the object is.
    trail.SetEmitting(true);
    trail.Clear();
    mover.GetTransform().SetPosition({2, 2, 0});
    harness.Step();
    mover.GetTransform().SetPosition({2, 3, 0});
    harness.Step();
    EXPECT_NE(At({2, 2.5f, 0}), kBlack);
    EXPECT_EQ(At({0, 2.5f, 0}), kBlack);
}
