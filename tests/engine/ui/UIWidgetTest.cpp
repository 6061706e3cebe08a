/*
 * Checks widgets at two levels: the triangles a sprite produces, and the state that grids,
 * progress bars and toggles keep. The sprite tests call Fill on a mesh directly and measure its
 * area, coverage and texture coordinates, so no frame has to be drawn. They share a fixture that
 * packs a small atlas and registers it under the name the sprites look up. The remaining tests set
 * values or send clicks and read the results from child objects and change events.
 */
#include "tests/support/EngineHarness.h"

#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// A renderer and a one-picture atlas "t" with a 100 x 100 sprite "box" (30-unit borders) and
// "plain" (no borders).
class SpriteFixture : public testing::Test {
protected:
    void SetUp() override
    {
        renderer = Renderer::CreateOffscreen(64, 64);
        ASSERT_TRUE(renderer);
        auto atlas = std::make_unique<Atlas>("t");
        // One white surface serves both pictures; they differ only in their borders.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, 0xffffffffu);
        Atlas::SvgInfo framed;
        framed.width = framed.height = 100;
        framed.border[0] = framed.border[1] = framed.border[2] = framed.border[3] = 30;
        Atlas::SvgInfo plain;
        plain.width = plain.height = 100;
        atlas->AddPicture("box", s, {100, 100}, framed);
        atlas->AddPicture("plain", s, {100, 100}, plain);
        SDL_FreeSurface(s);
        ASSERT_TRUE(atlas->Pack(renderer->Handle(), 512));
        Atlas::Register(std::move(atlas));
    }
    // Registered atlases outlive a single test, so they are cleared here. This runs before the
    // fixture's members are destroyed, while the renderer still exists.
    void TearDown() override { Atlas::UnloadAll(); }

    // Adds up the triangles' areas from cross products. The absolute value makes winding
    // irrelevant, and overlapping triangles count twice, so a total that matches the rectangle
    // also speaks against overlaps.
    static float Area(const UIMesh& m)
    {
        float a = 0;
        // Written as i + 2 < size because size - 2 would wrap round on an empty mesh.
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            Vec2 p = m.vertices[m.indices[i]].position, q = m.vertices[m.indices[i + 1]].position,
                 r = m.vertices[m.indices[i + 2]].position;
            a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
        }
        return a;
    }
    // A point is inside a triangle when the three cross products do not have mixed signs,
    // whichever way the triangle winds. Zero counts as inside, so points on an edge are covered,
    // and a triangle collapsed to a line covers points along that line.
    static bool Covers(const UIMesh& m, Vec2 pt)
    {
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            Vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                 c = m.vertices[m.indices[i + 2]].position;
            auto cross = [](Vec2 o, Vec2 u, Vec2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
            float d1 = cross(a, b, pt), d2 = cross(b, c, pt), d3 = cross(c, a, pt);
            bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
            if (!(neg && pos)) return true;
        }
        return false;
    }

    std::unique_ptr<Renderer> renderer;
};

struct FillCase {
    const char* name;
    UISprite::FillDirection direction;
    float amount;
    bool invert;
    float areaShare;
    Vec2 inside;
    Vec2 outside;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class SpriteFill : public SpriteFixture, public testing::WithParamInterface<FillCase> {};

TEST_P(SpriteFill, CoversTheFilledShare)
{
    const FillCase& c = GetParam();
    EngineHarness h;
    Object& o = h.Create("bar");
    UISprite& sprite = o.AddComponent<UISprite>();
    sprite.SetSprite("t", "plain");
    sprite.SetSize(200, 200);  // pivot in the middle: the rectangle is -100..100
    sprite.SetType(UISprite::Type::Filled);
    sprite.SetFillDirection(c.direction);
    sprite.SetInvert(c.invert);
    sprite.SetFillAmount(c.amount);
    UIMesh mesh;
    sprite.Fill(mesh);
    EXPECT_NEAR(Area(mesh), 200.0f * 200.0f * c.areaShare, 40.0f);
    // An empty fill has no inside point to test.
    if (c.areaShare > 0) {
        EXPECT_TRUE(Covers(mesh, c.inside));
    }
    EXPECT_FALSE(Covers(mesh, c.outside));
    // Texture coordinates follow positions, so the picture is cut, not squeezed.
    const Sprite* s = sprite.GetSprite();
    for (const UIVertex& v : mesh.vertices) {
        // Maps -100..100 to 0..1 across the picture, which PageUV turns into coordinates on the
        // atlas page.
        Vec2 uv = s->PageUV({(v.position.x + 100) / 200, (v.position.y + 100) / 200});
        EXPECT_NEAR(v.uv.x, uv.x, 1e-4f);
        EXPECT_NEAR(v.uv.y, uv.y, 1e-4f);
    }
}

using D = UISprite::FillDirection;
// A horizontal fill of 0.3 covers x from -100 to -40, so -50 is in and 0 is out; inverted, it
// covers 40 to 100. The clock fill starts at the top and runs clockwise, so a quarter is the upper
// right, and inverted the upper left. Half of the corner sweep is the triangle above the rising
// diagonal, which holds (-20, 60) but not (60, -20).
INSTANTIATE_TEST_SUITE_P(
    Fills, SpriteFill,
    testing::Values(FillCase{"horizontal", D::Horizontal, 0.3f, false, 0.3f, {-50, 0}, {0, 0}},
                    FillCase{"horizontalFromRight", D::Horizontal, 0.3f, true, 0.3f, {80, 0}, {0, 0}},
                    FillCase{"verticalFromTop", D::Vertical, 0.25f, true, 0.25f, {0, 80}, {0, 0}},
                    FillCase{"clockQuarter", D::Radial360, 0.25f, false, 0.25f, {40, 40}, {-40, 40}},
                    FillCase{"clockThreeQuarters", D::Radial360, 0.75f, false, 0.75f, {-40, -40}, {-40, 40}},
                    FillCase{"clockBackwards", D::Radial360, 0.25f, true, 0.25f, {-40, 40}, {40, 40}},
                    FillCase{"cornerSweepHalf", D::Radial90, 0.5f, false, 0.5f, {-20, 60}, {60, -20}},
                    FillCase{"empty", D::Radial360, 0.0f, false, 0.0f, {0, 0}, {0, 0}}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(SpriteFixture, SlicedKeepsCornersAndStretchesTheMiddle)
{
    EngineHarness h;
    Object& o = h.Create("panel");
    UISprite& sprite = o.AddComponent<UISprite>();
    sprite.SetSprite("t", "box");
    sprite.SetType(UISprite::Type::Sliced);
    sprite.SetPivot({0, 0});
    sprite.SetSize(400, 200);
    UIMesh mesh;
    sprite.Fill(mesh);
    // Nine pieces of two triangles, with three indices each.
    ASSERT_EQ(mesh.indices.size(), 9u * 6u);
    EXPECT_NEAR(Area(mesh), 400.0f * 200.0f, 1.0f);
    // The lower-left corner piece stays 30 x 30 and shows the picture's corner only.
    const Sprite* s = sprite.GetSprite();
    bool found = false;
    for (const UIVertex& v : mesh.vertices) {
        if (std::fabs(v.position.x - 30) < 1e-3f && std::fabs(v.position.y - 30) < 1e-3f) {
            // The border is 30 of the picture's 100 units, so the inner corner must sample at 0.3
            // however large the sprite is drawn.
            Vec2 uv = s->PageUV({0.3f, 0.3f});
            EXPECT_NEAR(v.uv.x, uv.x, 1e-4f);
            EXPECT_NEAR(v.uv.y, uv.y, 1e-4f);
            found = true;
        }
    }
    EXPECT_TRUE(found);
    // Narrower than both borders: the corners share the width instead of overlapping.
    sprite.SetSize(40, 200);
    mesh.Clear();
    sprite.Fill(mesh);
    for (const UIVertex& v : mesh.vertices) EXPECT_LE(v.position.x, 40.0f + 1e-3f);
    EXPECT_NEAR(Area(mesh), 40.0f * 200.0f, 1.0f);
    // Without the middle.
    sprite.SetSize(400, 200);
    sprite.SetFillCenter(false);
    mesh.Clear();
    sprite.Fill(mesh);
    EXPECT_EQ(mesh.indices.size(), 8u * 6u);
    // A missing sprite name draws nothing instead of failing.
    sprite.SetSpriteName("missing");
    mesh.Clear();
    sprite.Fill(mesh);
    EXPECT_TRUE(mesh.Empty());
    sprite.SetSpriteName("plain");
    // Takes the size back from 400 x 200 to the picture's own 100 x 100.
    sprite.MakePixelPerfect();
    EXPECT_EQ(sprite.Size(), (Vec2{100, 100}));
}

TEST(UIGrid, LaysChildrenOutInRowsSkippingHiddenOnes)
{
    EngineHarness h;
    Object& gridObject = h.Create("grid");
    UIGrid& grid = gridObject.AddComponent<UIGrid>();
    grid.SetCellSize(100, 50);
    grid.SetMaxPerLine(3);
    grid.SetPivot({0, 1});
    std::vector<Object*> cells;
    for (int i = 0; i < 6; ++i) cells.push_back(&h.Create("c" + std::to_string(i), &gridObject));
    // A hidden cell takes no slot: cells 0, 2 and 3 fill the first line, and 4 and 5 start the
    // second.
    cells[1]->SetActive(false);
    h.Step();
    auto at = [&](int i) { return cells[i]->GetTransform().LocalPosition(); };
    EXPECT_EQ(at(0), (Vec3{0, 0, 0}));
    EXPECT_EQ(at(2), (Vec3{100, 0, 0}));
    EXPECT_EQ(at(3), (Vec3{200, 0, 0}));
    EXPECT_EQ(at(4), (Vec3{0, -50, 0}));
    EXPECT_EQ(at(5), (Vec3{100, -50, 0}));
    // Centred: the block's middle sits on the grid object.
    grid.SetPivot({0.5f, 0.5f});
    // Lays out at once, so the positions can be read without a step. Three columns put the cell
    // positions at 0..200 and two rows at 0..-50; centring shifts them by -100 and +25, which
    // takes cell 5 from (100, -50) to (0, -25).
    grid.Reposition();
    EXPECT_EQ(at(0), (Vec3{-100, 25, 0}));
    EXPECT_EQ(at(5), (Vec3{0, -25, 0}));
}

TEST_F(SpriteFixture, ProgressBarDrivesFillOrWidth)
{
    EngineHarness h;
    Object& barObject = h.Create("bar");
    UIProgressBar& bar = barObject.AddComponent<UIProgressBar>();
    Object& fillObject = h.Create("fill", &barObject);
    UISprite& fill = fillObject.AddComponent<UISprite>();
    fill.SetSprite("t", "plain");
    fill.SetType(UISprite::Type::Filled);
    // The foreground's type decides how the value is shown: a filled sprite gets a fill amount, a
    // sliced one a width.
    bar.SetForeground(&fill);
    std::vector<float> seen;
    bar.Changed().Add([&](float v) { seen.push_back(v); });
    bar.SetValue(0.4f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.4f);
    bar.SetValue(7.0f);  // clamped
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);
    bar.SetValue(1.0f);  // no change, no event
    // NaN fails every ordered comparison, so a plain clamp could let it through; the bar has to
    // turn it into 0.
    bar.SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(bar.Value(), 0.0f);
    // Four calls but three events: 7 is reported as the clamped 1, and setting 1 again is silent.
    EXPECT_EQ(seen, (std::vector<float>{0.4f, 1.0f, 0.0f}));

    // A sliced foreground shows the value as its width.
    fill.SetType(UISprite::Type::Sliced);
    fill.SetSize(300, 40);
    // Handed over again once its size is set, so that 300 counts as the full width and 0.5 gives
    // 150.
    bar.SetForeground(&fill);
    bar.SetValue(0.5f);
    EXPECT_FLOAT_EQ(fill.Width(), 150.0f);
}

TEST(UIToggle, GroupKeepsOneOnAndClicksFollowTheRules)
{
    EngineHarness h;
    std::vector<UIToggle*> toggles;
    std::vector<Object*> marks;
    for (int i = 0; i < 3; ++i) {
        Object& o = h.Create("t" + std::to_string(i));
        Object& mark = h.Create("mark", &o);
        UIToggle& t = o.AddComponent<UIToggle>();
        t.SetGroup(7);
        t.SetCheckMark(&mark);
        toggles.push_back(&t);
        marks.push_back(&mark);
    }
    Object& loneObject = h.Create("lone");
    UIToggle& lone = loneObject.AddComponent<UIToggle>();
    h.Step();
    int changes = 0;
    // Counts both directions: the first toggle going on, and its going off when the third one
    // takes over the group.
    toggles[0]->Changed().Add([&](bool) { ++changes; });

    toggles[0]->SetValue(true);
    toggles[2]->SetValue(true);
    EXPECT_FALSE(toggles[0]->Value());
    EXPECT_TRUE(toggles[2]->Value());
    EXPECT_EQ(UIToggle::ActiveIn(7), toggles[2]);
    EXPECT_FALSE(marks[0]->ActiveSelf());
    EXPECT_TRUE(marks[2]->ActiveSelf());
    EXPECT_EQ(changes, 2);

    // Clicking the one that is on leaves it on; a toggle without a group flips.
    toggles[2]->OnPointerClick({});
    // If a click could switch it off, the group would be left with none on.
    EXPECT_TRUE(toggles[2]->Value());
    lone.OnPointerClick({});
    lone.OnPointerClick({});
    // Two flips bring it back to off, where it started.
    EXPECT_FALSE(lone.Value());
    lone.SetValue(true);
    EXPECT_TRUE(toggles[2]->Value());  // another group is not touched
}

}  // namespace
