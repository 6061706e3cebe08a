/*
 * Checks mesh drawing at two levels: the splitting of a repeating mesh is tested on plain
 * geometry, and the rest by stepping an engine harness and reading single pixels back from the
 * frame. The fixture supplies a screen, a camera and solid or split sprites, so a pixel's colour
 * tells which object was drawn there. Flat quads built by one helper serve as strips, masks,
 * broken meshes and tap targets.
 */
#include "engine/input/BoxCollider.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr FrameCapture::Rgba kBlack{0, 0, 0, 255};
constexpr FrameCapture::Rgba kRed{255, 0, 0, 255};
constexpr FrameCapture::Rgba kBlue{0, 0, 255, 255};
constexpr FrameCapture::Rgba kGreen{0, 255, 0, 255};

// A quad from (x0, y0) to (x1, y1) with texture coordinates from (0, 0) to (u, v).
Mesh Quad(float x0, float y0, float x1, float y1, float u = 1, float v = 1, float z = 0)
{
    Mesh m;
    // Lower left, lower right, upper left, upper right. The triangles below share the diagonal
    // from 0 to 3: the first is the lower right half, the second the upper left.
    m.vertices = {{x0, y0, z}, {x1, y0, z}, {x0, y1, z}, {x1, y1, z}};
    m.uv = {{0, 0}, {u, 0}, {0, v}, {u, v}};
    m.triangles = {0, 3, 1, 2, 3, 0};
    // The collider test sizes its boxes from these bounds.
    m.RecalculateBounds();
    return m;
}

// Sums half the cross product of two edges of each triangle, in x and y only. The absolute value
// makes the winding irrelevant, so pieces cannot cancel each other out.
float Area(const Mesh& m)
{
    float area = 0;
    for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        Vec3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]], c = m.vertices[m.triangles[t + 2]];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

} // namespace

TEST(RepeatSplit, EveryPieceLiesInOneWholeRepeatAndTheAreaIsKept)
{
    struct Case {
        const char* name;
        float u, v;
        // Two triangles for each repeat touched: 2.5 along u touches three repeats, so 6. It is a
        // lower bound, since cutting a triangle can yield more pieces.
        size_t minPieces;
    };
    const Case cases[] = {
        {"one repeat stays whole", 1, 1, 2},
        {"three repeats along u", 3, 1, 6},
        {"two by two", 2, 2, 8},
        {"a fraction past the end", 2.5f, 1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh in = Quad(0, 0, 6, 2, c.u, c.v), out;
        MeshRenderer::SplitIntoRepeats(in, out);
        EXPECT_GE(out.triangles.size() / 3, c.minPieces);
        // The area is 12 in every case. A lost piece would lower the sum and a doubled one would
        // raise it.
        EXPECT_NEAR(Area(out), Area(in), 1e-3f);
        for (size_t t = 0; t + 2 < out.triangles.size(); t += 3) {
            // The corners of one piece come from one repeat: no piece straddles a seam.
            float umin = 1, umax = 0;
            for (int k = 0; k < 3; ++k) {
                Vec2 uv = out.uv[out.triangles[t + k]];
                EXPECT_GE(uv.x, 0.0f);
                EXPECT_LE(uv.x, 1.0f);
                EXPECT_GE(uv.y, 0.0f);
                EXPECT_LE(uv.y, 1.0f);
                umin = std::min(umin, uv.x);
                umax = std::max(umax, uv.x);
            }
            EXPECT_LE(umax - umin, 1.0f);
        }
    }
}

namespace {

// 200 x 400 screen, 40 pixels per world unit.
class MeshDrawing : public ::testing::Test {
protected:
    MeshDrawing() : harness(200, 400), capture(harness)
    {
        // Half the height is 5 units, so 400 pixels span 10 units and the 200 pixel width spans 5,
        // from x -2.5 to 2.5.
        camera = &harness.AddCamera("Camera", 0, 5.0f);
        capture.AddAtlas("mesh", {{"split", FrameCapture::SplitSvg("#ff0000", "#0000ff")},
                                  {"red", FrameCapture::SolidSvg("#ff0000")},
                                  {"blue", FrameCapture::SolidSvg("#0000ff")},
                                  {"green", FrameCapture::SolidSvg("#00ff00")}});
    }

    MeshRenderer& AddMesh(const std::string& name, Mesh mesh, Vec3 position = {})
    {
        Object& o = harness.Create(name);
        o.GetTransform().SetPosition(position);
        auto& mr = o.AddComponent<MeshRenderer>();
        // The mesh is moved in and the renderer owns it from here on.
        mr.SetOwnedMesh(std::make_unique<Mesh>(std::move(mesh)));
        return mr;
    }

    SpriteRenderer& AddSprite(const std::string& sprite, Vec3 position, float scale, int sortingOrder = 0)
    {
        Object& o = harness.Create(sprite);
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetLocalScale({scale, scale, 1});
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.SetSprite("mesh", sprite);
        sr.SetSortingOrder(sortingOrder);
        return sr;
    }

    // Must stay ahead of capture, which is constructed from it; members are initialised in the
    // order they are declared.
    EngineHarness harness;
    FrameCapture capture;
    Camera* camera = nullptr;
};

} // namespace

TEST_F(MeshDrawing, RepeatingTextureShowsWholeCopiesAlongTheStrip)
{
    // Four world units wide, the half-red half-blue picture twice along it.
    MeshRenderer& strip = AddMesh("strip", Quad(-2, -0.5f, 2, 0.5f, 2, 1));
    strip.SetSprite("mesh", "split");
    strip.SetRepeat(true);
    harness.Step();
    // One copy of the picture is 2 units long, so each colour takes 1 unit: red from -2 to -1,
    // blue from -1 to 0, and so on. The samples sit in the middle of each.
    const float xs[] = {-1.5f, -0.5f, 0.5f, 1.5f};
    const FrameCapture::Rgba expected[] = {kRed, kBlue, kRed, kBlue};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(capture.Pixel(camera->WorldToScreen({xs[i], 0, 0})), expected[i]) << "at x " << xs[i];
}

TEST_F(MeshDrawing, MaskCoversWhatLiesBehindWithWhatLiesBeneath)
{
    // Beneath the field: a green backdrop drawn by an earlier camera.
    Camera& back = harness.AddCamera("Back", -1, 5.0f);
    // The masks keep the cameras apart: this one draws layer 2 only, the main one layer 0 only.
    // The green therefore belongs to the earlier camera's picture and not to the field that the
    // mask hides.
    back.SetCullingMask(1u << 2);
    AddSprite("green", {0, 0, 0}, 20).GetObject().SetLayer(2);
    camera->SetCullingMask(1u << 0);

    // A larger z is farther from the camera. At scale 4 the red reaches from -2 to 2, past the
    // mask on both sides.
    AddSprite("red", {0, 0, 1}, 4);                 // behind the mask
    AddSprite("blue", {1.5f, 0, -1}, 1);            // in front of it
    // The quad's origin is its lower left corner, so this position centres it: it covers -1 to 1
    // each way.
    MeshRenderer& mask = AddMesh("mask", Quad(0, 0, 2, 2), {-1, -1, 0});
    mask.SetMask();
    harness.Step();

    EXPECT_EQ(capture.Pixel(camera->WorldToScreen({0, 0, 0})), kGreen);        // covered
    EXPECT_EQ(capture.Pixel(camera->WorldToScreen({-1.6f, 0, 0})), kRed);      // outside the mask
    EXPECT_EQ(capture.Pixel(camera->WorldToScreen({1.5f, 0, 0})), kBlue);      // nearer than the mask
    EXPECT_EQ(capture.Pixel(camera->WorldToScreen({0, 3, 0})), kGreen);        // nothing drawn there
    capture.Save("mask.png");

    // A mask can also show the frame as it stood before a sorting order of its own camera.
    MeshRenderer& second = AddMesh("mask2", Quad(0, 0, 0.5f, 0.5f), {-1.75f, -0.25f, 0});
    // Order 6 puts this mask above the blue sprite of order 5, and the argument 5 picks the frame
    // from before that sprite. At x -1.6 the red of order 0 is already in that frame, so red is
    // expected; without the mask the pixel would be blue.
    second.SetMask(5);
    second.SetSortingOrder(6);
    AddSprite("blue", {-1.6f, 0, 0}, 1, 5);
    harness.Step();
    EXPECT_EQ(capture.Pixel(camera->WorldToScreen({-1.6f, 0, 0})), kRed);
}

TEST_F(MeshDrawing, PlainMeshUsesItsColourAndVertexTints)
{
    Mesh m = Quad(-1, -1, 1, 1);
    // One tint for each vertex. White as the mesh's own colour leaves them unchanged, so the red
    // seen must come from the vertices.
    m.colors = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
    MeshRenderer& plain = AddMesh("plain", std::move(m));
    plain.SetColor({1, 1, 1, 1});
    harness.Step();
    EXPECT_EQ(capture.Pixel(camera->WorldToScreen({0, 0, 0})), kRed);
    // Zero alpha makes the mesh invisible, and the black background shows.
    plain.SetColor({0, 0, 0, 0});
    harness.Step();
    EXPECT_EQ(capture.Pixel(camera->WorldToScreen({0, 0, 0})), kBlack);
}

TEST_F(MeshDrawing, BadTrianglesAreDroppedAndTheRestIsDrawn)
{
    Mesh m = Quad(-1, -1, 1, 1);
    // The quad has vertices 0 to 3, so 99 points past the end. The last two indices do not fill a
    // triple.
    m.triangles = {0, 3, 1, 2, 3, 99, 2, 3}; // one good triangle, one with a bad corner, a stray pair
    MeshRenderer& broken = AddMesh("broken", std::move(m));
    broken.SetColor({1, 0, 0, 1});
    harness.Step();
    // The good triangle covers the lower right half of the quad.
    EXPECT_EQ(capture.Pixel(camera->WorldToScreen({0.5f, -0.5f, 0})), kRed);
    // The dropped triangle would have covered this half.
    EXPECT_EQ(capture.Pixel(camera->WorldToScreen({-0.5f, 0.5f, 0})), kBlack);
}

namespace {

// Counts the clicks that reach its object, so a test can tell which of two overlapping objects
// took a tap.
class Taps : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    int clicks = 0;
};

} // namespace

TEST_F(MeshDrawing, ColliderFittedToAMeshTakesTapsInDrawOrder)
{
    // Two overlapping mesh quads; the one drawn in front (higher sorting order) takes the tap.
    auto fit = [&](MeshRenderer& mr) {
        const Mesh& mesh = *mr.GetMesh();
        auto& box = mr.GetObject().AddComponent<BoxCollider>();
        // Bounds are in the mesh's own space: the 2 by 2 quad has its centre at (1, 1), and the
        // object's position of (-1, -1) brings the box to the world's origin.
        box.SetCenter(mesh.BoundsCenter());
        // Extents are half sizes: 1 each way for the 2 by 2 quad, so the box is 2 wide.
        box.SetSize(mesh.BoundsExtents() * 2.0f);
        return &mr.GetObject().AddComponent<Taps>();
    };
    MeshRenderer& low = AddMesh("low", Quad(0, 0, 2, 2), {-1, -1, 0});
    MeshRenderer& high = AddMesh("high", Quad(0, 0, 1, 1), {0, 0, 0});
    high.SetSortingOrder(1);
    Taps* lowTaps = fit(low);
    Taps* highTaps = fit(high);

    // The low quad covers -1 to 1 and the high one 0 to 1. The first tap hits both and must count
    // for the high one alone, the second hits only the low one, and the third misses both, which
    // leaves one click each.
    harness.Tap({0.5f, 0.5f, 0});
    harness.Tap({-0.5f, -0.5f, 0});
    harness.Tap({3, 3, 0});
    EXPECT_EQ(highTaps->clicks, 1);
    EXPECT_EQ(lowTaps->clicks, 1);
}
