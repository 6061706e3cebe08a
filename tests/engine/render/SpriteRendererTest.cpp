/*
 * Checks sprite drawing by reading back the pixels of rendered frames. The fixture holds an engine
 * harness, a frame capture built on it, one camera and an atlas of flat-coloured pictures. A test
 * adds renderers, changes their state, calls harness.Step() and then samples the capture, mostly
 * at points the camera maps from world to screen. Each change to a renderer, transform or layer is
 * followed by a step before the next sample. Sample points are chosen well inside or just outside
 * a sprite, so that exact colours can be compared.
 */
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Black doubles as the background: a sample that no sprite covers is expected to read as this.
constexpr FrameCapture::Rgba kBlack{0, 0, 0, 255};
constexpr FrameCapture::Rgba kRed{255, 0, 0, 255};
constexpr FrameCapture::Rgba kBlue{0, 0, 255, 255};
constexpr FrameCapture::Rgba kGreen{0, 255, 0, 255};

// A 200 x 400 screen with a camera of half height 5: 40 pixels per world unit; sprites of
// 100 design pixels are one world unit wide.
class SpriteDrawing : public ::testing::Test {
protected:
    SpriteDrawing() : harness(200, 400), capture(harness)
    {
        camera = &harness.AddCamera("Camera", 0, 5.0f);
        // Solid pictures tell whether and where a sprite shows. The split one is red on the left
        // and blue on the right, which makes mirroring visible.
        capture.AddAtlas("test", {{"red", FrameCapture::SolidSvg("#ff0000")},
                                  {"blue", FrameCapture::SolidSvg("#0000ff")},
                                  {"white", FrameCapture::SolidSvg("#ffffff")},
                                  {"split", FrameCapture::SplitSvg("#ff0000", "#0000ff")}});
    }

    // Each call leaves a new object in the scene, so tests that go through several states change
    // one returned renderer instead of adding more. The position is local, that is, relative to
    // the parent when one is given.
    SpriteRenderer& AddSprite(const std::string& name, Vec3 position, Object* parent = nullptr)
    {
        Object& o = harness.Create(name + "_sprite", parent);
        o.GetTransform().SetLocalPosition(position);
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.SetSprite("test", name);
        return sr;
    }

    // The capture is built from the harness, so the harness has to be declared first: members are
    // constructed in this order and destroyed in reverse.
    EngineHarness harness;
    FrameCapture capture;
    Camera* camera = nullptr;
};

} // namespace

TEST_F(SpriteDrawing, SpriteLandsWhereTheCameraMapsItAndScreenPointsMapBack)
{
    struct Case {
        Vec3 cameraPosition;
        float orthoSize;
        Vec3 spritePosition;
    };
    // The last case moves and zooms the camera together. At half height 2.5 a unit is 400 / 5 = 80
    // pixels, and the sprite lies 0.5 units from the camera on both axes, so its centre is 40
    // pixels off the screen's centre each way.
    const Case cases[] = {
        {{0, 0, -10}, 5.0f, {0, 0, 0}},
        {{0, 0, -10}, 5.0f, {1.5f, 2.0f, 0}},
        {{0, 0, -10}, 5.0f, {-1.5f, -3.0f, 0}},
        {{1, -1, -10}, 2.5f, {1.5f, -0.5f, 0}},
    };
    SpriteRenderer& sprite = AddSprite("red", {});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sprite at " << c.spritePosition.x << "," << c.spritePosition.y);
        camera->GetTransform().SetPosition(c.cameraPosition);
        camera->SetOrthographicSize(c.orthoSize);
        sprite.GetTransform().SetPosition(c.spritePosition);
        harness.Step();

        Vec2 centre = camera->WorldToScreen(c.spritePosition);
        // Half the sprite's width in pixels: 20 at half height 5, 40 at 2.5. The samples below
        // keep 2 pixels away from the edge, so rounding or blending on the border can't change the
        // result.
        float half = 0.5f * camera->PixelsPerUnit();
        EXPECT_EQ(capture.Pixel(centre), kRed);
        EXPECT_EQ(capture.Pixel(centre + Vec2{half - 2, half - 2}), kRed);
        EXPECT_EQ(capture.Pixel(centre + Vec2{half + 2, 0}), kBlack);
        EXPECT_EQ(capture.Pixel(centre - Vec2{0, half + 2}), kBlack);

        Vec3 back = camera->ScreenToWorld(centre);
        EXPECT_NEAR(back.x, c.spritePosition.x, 1e-4f);
        EXPECT_NEAR(back.y, c.spritePosition.y, 1e-4f);
    }
}

// Each half of the picture is 20 pixels wide, so samples 10 pixels either side of the centre hit
// the middle of a half. A sprite turned by 180 degrees about y shows its back, which must still be
// drawn. Flip and half turn together are two mirrorings and cancel out, so red is on the left
// again.
TEST_F(SpriteDrawing, FlipsAndHalfTurnsMirrorThePicture)
{
    struct Case {
        const char* name;
        bool flipX;
        Vec3 euler;
        Vec3 scale;
        FrameCapture::Rgba left;
    };
    const Case cases[] = {
        {"plain", false, {0, 0, 0}, {1, 1, 1}, kRed},
        {"flipX", true, {0, 0, 0}, {1, 1, 1}, kBlue},
        {"half turn about y", false, {0, 180, 0}, {1, 1, 1}, kBlue},
        {"negative scale", false, {0, 0, 0}, {-1, 1, 1}, kBlue},
        {"flip and half turn", true, {0, 180, 0}, {1, 1, 1}, kRed},
    };
    SpriteRenderer& sprite = AddSprite("split", {});
    Vec2 centre = camera->WorldToScreen({0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite.SetFlipX(c.flipX);
        sprite.GetTransform().SetLocalEuler(c.euler);
        sprite.GetTransform().SetLocalScale(c.scale);
        harness.Step();
        EXPECT_EQ(capture.Pixel(centre - Vec2{10, 0}), c.left);
        EXPECT_EQ(capture.Pixel(centre + Vec2{10, 0}), c.left == kRed ? kBlue : kRed);
    }
}

// The sorting order outranks z: in the first two cases the sprite with the smaller z loses because
// its order is lower. Z decides where the orders are equal, and the smaller one is in front. The
// same two renderers are reused, so a changed order or z has to take effect on the next frame.
TEST_F(SpriteDrawing, OverlapsFollowSortingOrderThenZ)
{
    struct Case {
        const char* name;
        int redOrder;
        float redZ;
        int blueOrder;
        float blueZ;
        FrameCapture::Rgba seen;
    };
    const Case cases[] = {
        {"higher sorting order in front", 2, 0.0f, 1, -5.0f, kRed},
        {"lower sorting order behind", 0, -5.0f, 1, 5.0f, kBlue},
        {"same order, smaller z nearer", 0, -1.0f, 0, 1.0f, kRed},
        {"same order, larger z farther", 0, 0.5f, 0, 0.25f, kBlue},
    };
    SpriteRenderer& red = AddSprite("red", {});
    SpriteRenderer& blue = AddSprite("blue", {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        red.SetSortingOrder(c.redOrder);
        red.GetTransform().SetLocalPosition({0, 0, c.redZ});
        blue.SetSortingOrder(c.blueOrder);
        // Red spans x -0.5 to 0.5 and blue, shifted by 0.25, spans -0.25 to 0.75. So 0.1 lies in
        // both, -0.4 in red alone and 0.65 in blue alone.
        blue.GetTransform().SetLocalPosition({0.25f, 0, c.blueZ});
        harness.Step();
        EXPECT_EQ(capture.Pixel(camera->WorldToScreen({0.1f, 0, 0})), c.seen);
        // Where only one of them lies, that one shows whatever the order.
        EXPECT_EQ(capture.Pixel(camera->WorldToScreen({-0.4f, 0, 0})), kRed);
        EXPECT_EQ(capture.Pixel(camera->WorldToScreen({0.65f, 0, 0})), kBlue);
    }
}

TEST_F(SpriteDrawing, LaterCameraDrawsOverEarlierAndMasksPickLayers)
{
    Camera& front = harness.AddCamera("Front", 1, 5.0f);
    // Bit n of a mask selects layer n: this camera draws layer 0, where red stays, and the front
    // one draws layer 3.
    camera->SetCullingMask(1u << 0);
    front.SetCullingMask(1u << 3);
    // Red gets the smaller z and a far higher sorting order, which would win within one camera.
    // Blue must still cover it, because sorting doesn't reach across cameras.
    SpriteRenderer& red = AddSprite("red", {0, 0, -9});
    red.SetSortingOrder(100);
    SpriteRenderer& blue = AddSprite("blue", {0, 0, 5});
    blue.GetObject().SetLayer(3);
    harness.Step();
    EXPECT_EQ(capture.Pixel(camera->WorldToScreen({0, 0, 0})), kBlue);

    // A layer no camera sees is not drawn at all.
    blue.GetObject().SetLayer(5);
    // The front camera has nothing to draw now. Red still showing means that a later camera
    // doesn't wipe out what an earlier one drew.
    harness.Step();
    EXPECT_EQ(capture.Pixel(camera->WorldToScreen({0, 0, 0})), kRed);
    red.GetObject().SetLayer(5);
    harness.Step();
    EXPECT_EQ(capture.Pixel(camera->WorldToScreen({0, 0, 0})), kBlack);
}

TEST_F(SpriteDrawing, CameraViewportBoundsWhatItDraws)
{
    // The camera shows only the left half of the screen; a wide sprite stops at its edge.
    camera->SetViewport({0, 0, 100, 400});
    SpriteRenderer& red = AddSprite("red", {});
    // Ten units are 400 pixels, twice the screen's width. Without clipping the sprite would reach
    // past x = 150, so black there and at 102 comes from the viewport's edge at 100.
    red.GetTransform().SetLocalScale({10, 1, 1});
    harness.Step();
    Vec2 centre = camera->WorldToScreen({0, 0, 0});
    EXPECT_EQ(capture.Pixel(int(centre.x), int(centre.y)), kRed);
    EXPECT_EQ(capture.Pixel(98, int(centre.y)), kRed);
    EXPECT_EQ(capture.Pixel(102, int(centre.y)), kBlack);
    EXPECT_EQ(capture.Pixel(150, int(centre.y)), kBlack);
}

TEST_F(SpriteDrawing, ColourTintsAndAlphaBlends)
{
    SpriteRenderer& white = AddSprite("white", {});
    Vec2 centre = camera->WorldToScreen({0, 0, 0});

    white.SetColor({0, 1, 0, 1});
    harness.Step();
    EXPECT_EQ(capture.Pixel(centre), kGreen);

    // Half-transparent white over black gives 0.5 * 255 = 127.5, hence 128 with a small tolerance
    // for rounding. Equal red and green show that the blend adds no tint.
    white.SetColor({1, 1, 1, 0.5f});
    harness.Step();
    FrameCapture::Rgba half = capture.Pixel(centre);
    EXPECT_NEAR(half.r, 128, 3);
    EXPECT_EQ(half.r, half.g);

    white.SetAlpha(0);
    harness.Step();
    EXPECT_EQ(capture.Pixel(centre), kBlack);

    // Inactive objects are not drawn.
    white.SetAlpha(1);
    // Alpha went back to 1 first, so black can now come only from the object being inactive.
    white.GetObject().SetActive(false);
    harness.Step();
    EXPECT_EQ(capture.Pixel(centre), kBlack);
}

TEST_F(SpriteDrawing, MissingSpriteDrawsNothingAndIsLoggedOnce)
{
    std::vector<std::string> lines;
    // The sink writes into a local vector, and the fixture outlives this body. It is therefore
    // reset before the assertions, where an early return could otherwise leave it in place.
    Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
    SpriteRenderer& a = AddSprite("absent", {});
    SpriteRenderer& b = AddSprite("absent", {1, 0, 0});
    // AddSprite has already asked for test/absent, and this call then points the renderer at an
    // atlas that doesn't exist. The two wrong atlas requests name different sprites yet share one
    // log line: a missing atlas is reported once, not once per sprite.
    AddSprite("absent", {0, 1, 0}).SetSprite("no_such_atlas", "red");
    AddSprite("absent", {0, 2, 0}).SetSprite("no_such_atlas", "blue");
    harness.Step();
    Log::SetSink({});

    EXPECT_EQ(a.GetSprite(), nullptr);
    EXPECT_EQ(b.GetSprite(), nullptr);
    EXPECT_EQ(capture.Count([](FrameCapture::Rgba p) { return p != kBlack; }), 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("test/absent"), std::string::npos);
    EXPECT_NE(lines[1].find("no_such_atlas"), std::string::npos);
}

TEST_F(SpriteDrawing, ScreenshotFileHoldsTheFrame)
{
    AddSprite("split", {});
    harness.Step();
    auto path = capture.Save("sprite.png");
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 gives the bytes in the order r, g, b, a on any platform, so p[0] to p[3] can be read
    // directly whatever format the image loader chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 200);
    EXPECT_EQ(rgba->h, 400);
    Vec2 left = camera->WorldToScreen({-0.25f, 0, 0});
    // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes. The point
    // -0.25 is 10 pixels left of the centre, inside the red half.
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<int>(left.y) * rgba->pitch +
                    static_cast<int>(left.x) * 4;
    EXPECT_EQ((FrameCapture::Rgba{p[0], p[1], p[2], p[3]}), kRed);
    SDL_FreeSurface(rgba);
}
