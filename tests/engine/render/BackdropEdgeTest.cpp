#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Green beneath (sorting order -1) and a red cover (0) over the middle of the screen, scale
// units across: a mask over the cover shows green where it draws the frame below.
void GreenBeneathRedCover(EngineHarness& harness, FrameCapture& capture, const std::string& prefix, float scale)
{
    capture.Renderer().SetClearColor({0, 0, 0, 1});
    capture.AddAtlas(prefix + "_green", {{"green", FrameCapture::SolidSvg("#00ff00")}});
    capture.AddAtlas(prefix + "_red", {{"red", FrameCapture::SolidSvg("#ff0000")}});
    int order = -1;
    for (const char* name : {"green", "red"}) {
        auto& sr = harness.Create(name).AddComponent<SpriteRenderer>();
        sr.SetSprite(prefix + "_" + name, name);
        sr.SetSortingOrder(order++);
        sr.GetTransform().SetLocalScale({scale, scale, 1});
    }
}

// A square mask side units across with its lower-left corner at (x, y), cut the way the
// interface's masks are (along the lower-left to upper-right diagonal), over the cover.
Object& AddMask(EngineHarness& harness, float x, float y, float side)
{
    Object& o = harness.Create("mask");
    o.GetTransform().SetPosition({x, y, -1});
    auto& mr = o.AddComponent<MeshRenderer>();
    Mesh m;
    m.vertices = {{0, 0, 0}, {side, 0, 0}, {0, side, 0}, {side, side, 0}};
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
    Camera& camera = harness.AddCamera("camera", 0, 5.0f);
    GreenBeneathRedCover(harness, capture, "edge", 6);
    // The screen is 5 units wide: one mask hangs over its left edge, one lies inside.
    for (float x : {-3.0f, 0.5f})
        AddMask(harness, x, -0.5f, 1);
    harness.Step();
    const FrameCapture::Rgba green{0, 255, 0, 255}, red{255, 0, 0, 255};
    EXPECT_EQ(capture.Pixel(camera.WorldToScreen({-2.3f, 0, 0})), green) << "the on-screen part of the edge mask";
    EXPECT_EQ(capture.Pixel(camera.WorldToScreen({1.0f, 0, 0})), green) << "the mask inside";
    EXPECT_EQ(capture.Pixel(camera.WorldToScreen({0, 0, 0})), red) << "between them";
}

// A mask whose corners fall between pixels and whose rectangle crosses the software renderer's
// cutting lines: every piece shows the frame below, with no line of the cover between pieces.
TEST(BackdropEdge, MaskCutAcrossGridLinesShowsNoSeam)
{
    EngineHarness harness(600, 600);
    FrameCapture capture(harness);
    // 100 pixels to the unit; the screen's centre is at 300 px, world 0.
    Camera& camera = harness.AddCamera("camera", 0, 3.0f);
    GreenBeneathRedCover(harness, capture, "seam", 7);
    struct Corner {
        float x, y; // lower-left, in units
    };
    for (const Corner& at : {Corner{-0.853f, -0.617f}, Corner{-0.5f, -0.5f}, Corner{-0.6012f, -0.2093f}, Corner{-1.0137f, -0.3311f}, Corner{-0.777f, -0.9f}}) {
        SCOPED_TRACE(at.x);
        Object& o = AddMask(harness, at.x, at.y, 1.163f);
        harness.Step();
        const Vec2 lo = camera.WorldToScreen({at.x, at.y + 1.163f, 0});
        const Vec2 hi = camera.WorldToScreen({at.x + 1.163f, at.y, 0});
        ASSERT_LT(lo.x, 256.0f);
        ASSERT_GT(hi.x, 256.0f);
        // Every pixel wholly inside the mask shows the green below.
        const FrameCapture::Rgba green{0, 255, 0, 255};
        int covered = 0;
        for (int y = static_cast<int>(lo.y) + 1; y + 1 < static_cast<int>(hi.y); ++y)
            for (int x = static_cast<int>(lo.x) + 1; x + 1 < static_cast<int>(hi.x); ++x)
                covered += capture.Pixel(x, y) != green;
        EXPECT_EQ(covered, 0) << "pixels of the cover inside the mask";
        o.Destroy();
        harness.Step();
    }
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
    int order = -1; // beneath: green on the left, blue on the right; then the red cover
    for (const char* name : {"split", "red"}) {
        auto& sr = harness.Create(name).AddComponent<SpriteRenderer>();
        sr.SetSprite(std::string("move_") + name, name);
        sr.SetSortingOrder(order++);
        sr.GetTransform().SetLocalScale({6, 6, 1});
    }
    Object& mask = AddMask(harness, 0, 0, 1);

    const FrameCapture::Rgba green{0, 255, 0, 255}, blue{0, 0, 255, 255}, red{255, 0, 0, 255};
    struct Step {
        float x, y;              // where the mask's corner goes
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

namespace {

// Stripes three pixels wide each way, each of its own colour, so a copy one pixel off shows
// at every stripe edge it crosses.
std::string StripesSvg(int size)
{
    std::string s = std::to_string(size);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\" viewBox=\"0 0 " +
                      s + " " + s + "\">";
    char fill[8];
    for (int at = 0; at < size; at += 3) {
        std::snprintf(fill, sizeof fill, "#%02x00%02x", (at * 7) % 256, (at * 3) % 256);
        svg += "<rect x=\"" + std::to_string(at) + "\" y=\"0\" width=\"3\" height=\"" + s + "\" fill=\"" + fill + "\"/>";
    }
    for (int at = 0; at < size; at += 3) {
        std::snprintf(fill, sizeof fill, "#00%02x00", (at * 11) % 256);
        svg += "<rect x=\"0\" y=\"" + std::to_string(at) + "\" width=\"" + s + "\" height=\"3\" fill=\"" + fill +
               "\" fill-opacity=\"0.5\"/>";
    }
    return svg + "</svg>";
}

} // namespace

// A mask whose corners fall between pixels shows every pixel where it was, whatever its size:
// no row or column slips, whether the frame is read back for it (a turned picture lies
// beneath) or drawn again inside it.
TEST(BackdropEdge, MaskShowsEachPixelWhereItWas)
{
    for (bool readBack : {true, false}) {
        SCOPED_TRACE(readBack ? "read back" : "drawn again");
        EngineHarness harness(600, 600);
        FrameCapture capture(harness);
        capture.Renderer().SetClearColor({0, 0, 0, 1});
        Camera& camera = harness.AddCamera("camera", 0, 3.0f);
        capture.AddAtlas("slip_stripes", {{"stripes", StripesSvg(600)}});
        capture.AddAtlas("slip_red", {{"red", FrameCapture::SolidSvg("#ff0000")}});
        capture.AddAtlas("slip_blue", {{"blue", FrameCapture::SolidSvg("#0000ff")}});
        // Beneath, drawn texel for pixel; the turned blue can only be read back.
        auto& stripes = harness.Create("stripes").AddComponent<SpriteRenderer>();
        stripes.SetSprite("slip_stripes", "stripes");
        stripes.SetSortingOrder(-1);
        auto& blue = harness.Create("blue").AddComponent<SpriteRenderer>();
        blue.SetSprite("slip_blue", "blue");
        blue.SetSortingOrder(-1);
        blue.SetColor({1, 1, 1, 0.3f});
        blue.GetTransform().SetLocalScale({3.3f, 3.3f, 1});
        blue.GetTransform().SetLocalEuler({0, 0, 10});
        blue.GetObject().SetActive(readBack);
        auto& cover = harness.Create("red").AddComponent<SpriteRenderer>();
        cover.SetSprite("slip_red", "red");
        cover.GetTransform().SetLocalScale({7, 7, 1});

        // The frame without the cover is what every mask must show.
        cover.GetObject().SetActive(false);
        harness.Step();
        std::vector<FrameCapture::Rgba> below(600 * 600);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 600; ++x)
                below[static_cast<size_t>(y * 600 + x)] = capture.Pixel(x, y);
        cover.GetObject().SetActive(true);

        struct Case {
            float x, y, side; // lower-left corner and side, in units
        };
        const Case cases[] = {{-0.853f, -0.617f, 0.781f}, {-0.5f, -0.5f, 1.163f}, {0.1234f, 0.3321f, 0.697f},
                              {-1.0137f, -0.3311f, 1.377f}, {-0.777f, -0.9f, 0.333f}, {0.25f, -1.1f, 0.9137f}};
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " side " << c.side);
            Object& o = AddMask(harness, c.x, c.y, c.side);
            harness.Step();
            const Vec2 lo = camera.WorldToScreen({c.x, c.y + c.side, 0});
            const Vec2 hi = camera.WorldToScreen({c.x + c.side, c.y, 0});
            int slipped = 0, inside = 0;
            for (int y = static_cast<int>(lo.y) + 1; y + 1 < static_cast<int>(hi.y); ++y)
                for (int x = static_cast<int>(lo.x) + 1; x + 1 < static_cast<int>(hi.x); ++x) {
                    ++inside;
                    slipped += capture.Pixel(x, y) != below[static_cast<size_t>(y * 600 + x)];
                }
            EXPECT_GT(inside, 500);
            EXPECT_EQ(slipped, 0) << "pixels of the mask not showing what lay there, of " << inside;
            o.Destroy();
            harness.Step();
        }
    }
}
