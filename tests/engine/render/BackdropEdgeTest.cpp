#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A one-unit square at sorting order 1 that shows the frame as it stood below order 0.
Object& AddMask(EngineHarness& harness, Vec3 position)
{
    Object& o = harness.Create("mask");
    o.GetTransform().SetPosition(position);
    auto& mr = o.AddComponent<MeshRenderer>();
    Mesh m;
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    m.triangles = {0, 3, 1, 2, 3, 0};
    mr.SetOwnedMesh(std::make_unique<Mesh>(m));
    mr.SetMask(0);
    mr.SetSortingOrder(1);
    return o;
}

} // namespace

// A mask that runs off the screen still covers what lies behind its part on the screen,
// and does not take the other masks drawn with it down along.
TEST(BackdropEdge, MaskPartlyOffScreenStillCovers)
{
    EngineHarness harness(200, 400);
    FrameCapture capture(harness);
    capture.Renderer().SetClearColor({0, 0, 0, 1});
    Camera& camera = harness.AddCamera("camera", 0, 5.0f);
    capture.AddAtlas("edge_green", {{"green", FrameCapture::SolidSvg("#00ff00")}});
    capture.AddAtlas("edge_red", {{"red", FrameCapture::SolidSvg("#ff0000")}});
    auto sprite = [&](const char* atlas, const char* name, float scale, int order) {
        auto& sr = harness.Create(name).AddComponent<SpriteRenderer>();
        sr.SetSprite(atlas, name);
        sr.SetSortingOrder(order);
        sr.GetTransform().SetLocalScale({scale, scale, 1});
    };
    sprite("edge_green", "green", 6, -1); // beneath
    sprite("edge_red", "red", 6, 0);      // behind the masks
    // The screen is 5 units wide: one mask hangs over its left edge, one lies inside.
    for (float x : {-3.0f, 0.5f})
        AddMask(harness, {x, -0.5f, -1});
    harness.Step();
    const FrameCapture::Rgba green{0, 255, 0, 255}, red{255, 0, 0, 255};
    EXPECT_EQ(capture.Pixel(camera.WorldToScreen({-2.3f, 0, 0})), green) << "the on-screen part of the edge mask";
    EXPECT_EQ(capture.Pixel(camera.WorldToScreen({1.0f, 0, 0})), green) << "the mask inside";
    EXPECT_EQ(capture.Pixel(camera.WorldToScreen({0, 0, 0})), red) << "between them";
}

// A mask shows what lies beneath it wherever it goes, and the copy it needs goes once no mask
// has shown it for a while.
TEST(BackdropEdge, MovingMaskShowsWhatIsBeneathItAndItsCopyGoesWithIt)
{
    EngineHarness harness(200, 400);
    FrameCapture capture(harness);
    capture.Renderer().SetClearColor({0, 0, 0, 1});
    Camera& camera = harness.AddCamera("camera", 0, 5.0f);
    capture.AddAtlas("move_split", {{"split", FrameCapture::SplitSvg("#00ff00", "#0000ff")}});
    capture.AddAtlas("move_red", {{"red", FrameCapture::SolidSvg("#ff0000")}});
    auto sprite = [&](const char* atlas, const char* name, int order) {
        auto& sr = harness.Create(name).AddComponent<SpriteRenderer>();
        sr.SetSprite(atlas, name);
        sr.SetSortingOrder(order);
        sr.GetTransform().SetLocalScale({6, 6, 1});
    };
    sprite("move_split", "split", -1); // beneath: green on the left, blue on the right
    sprite("move_red", "red", 0);      // behind the mask
    Object& mask = AddMask(harness, {0, 0, -1});

    const FrameCapture::Rgba green{0, 255, 0, 255}, blue{0, 0, 255, 255}, red{255, 0, 0, 255};
    struct Step {
        float x, y;          // where the mask's corner goes
        FrameCapture::Rgba seen; // what its middle shows
    };
    const Step steps[] = {{-1.5f, -1.0f, green}, {0.5f, 0.5f, blue}, {-2.0f, 1.0f, green}, {0.8f, -1.5f, blue}};
    for (const Step& step : steps) {
        mask.GetTransform().SetPosition({step.x, step.y, -1});
        harness.Step();
        EXPECT_EQ(capture.Pixel(camera.WorldToScreen({step.x + 0.5f, step.y + 0.5f, 0})), step.seen)
            << "the mask at " << step.x << ", " << step.y;
        EXPECT_EQ(capture.Pixel(camera.WorldToScreen({step.x + 1.5f, step.y + 0.5f, 0})), red) << "beside it";
    }
    EXPECT_EQ(capture.Renderer().BackdropCount(), 1u);

    mask.SetActive(false);
    harness.Step(130);
    EXPECT_EQ(capture.Renderer().BackdropCount(), 0u) << "a copy no mask shows is let go";
}
