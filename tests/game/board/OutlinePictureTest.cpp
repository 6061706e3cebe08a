#include "tests/game/match/MoveTestSupport.h"
#include "tests/support/FrameCapture.h"
#include "tests/support/MatchHarness.h"

#include "game/board/Board.h"
#include "game/board/Border.h"
#include "game/board/GravityDisplayer.h"
#include "game/match/MatchManager.h"

#include "engine/core/Object.h"
#include "engine/io/Template.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const fs::path kBoardArt =
    (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "atlases" / "board").lexically_normal();

constexpr FrameCapture::Rgba kTeal{0x1f, 0x6f, 0x7f, 255};
constexpr FrameCapture::Rgba kRed{255, 0, 0, 255};

bool Lavender(FrameCapture::Rgba p)
{
    return p.r > 150 && p.b > 190 && p.g < 235 && p.g > 100;
}

// A plain square from the test atlas, w x h world units, lower-left corner at corner.
engine::SpriteRenderer& Square(
    MatchHarness& h, const char* atlas, const char* sprite, engine::Vec3 corner, float w, float hgt, int order)
{
    engine::Object& o = h.engine.Create(sprite);
    auto& sr = o.AddComponent<engine::SpriteRenderer>();
    sr.SetSprite(atlas, sprite);
    sr.SetSortingOrder(order);
    const engine::Vec2 size = sr.GetSprite()->WorldSize();
    o.GetTransform().SetPosition({corner.x + w / 2, corner.y + hgt / 2, corner.z});
    o.GetTransform().SetLocalScale({w / size.x, hgt / size.y, 1});
    return sr;
}

} // namespace

// An irregular field drawn with its outline, its edge masks and the arrows half way down:
// the outline lines the field and its hole, and the masks hide exactly the cells beyond the edge.
TEST(OutlinePicture, OutlineLinesTheFieldAndMasksHideOnlyTheCellsBeyondItsEdge)
{
    MatchHarness h;
    FrameCapture capture{h.engine};
    capture.Renderer().SetClearColor({0, 0, 0, 1});
    engine::Atlas::Register(engine::Atlas::LoadFolder(capture.Renderer().Handle(), "board", kBoardArt.string(), 1.0f));
    capture.AddAtlas("outline_teal", {{"teal", FrameCapture::SolidSvg("#1f6f7f")}});
    capture.AddAtlas("outline_red", {{"red", FrameCapture::SolidSvg("#ff0000")}});
    // What lies beneath the field, drawn before it; the screen is 6.65 x 11.8 units.
    Square(h, "outline_teal", "teal", {-3.5f, -6, 5}, 7, 12, -10);
    engine::Object* outline = engine::Template::Spawn("board/border", h.field);
    ASSERT_NE(outline, nullptr);
    h.match->m_border = outline->GetComponent<Border>();

    Stage stage = OpenGoalStage(5, 30);
    for (int hole : {0, 8, 72, 80, 40, 76})
        stage.panels[static_cast<std::size_t>(hole)].listinfo = {{PanelType::Default_Empty, 0, 0, std::nullopt}};
    h.StartStage(stage);
    h.Play();
    for (int i = 0; i < 600 && h.match->m_StepType != StepType::Wait; ++i)
        h.Step();
    ASSERT_EQ(h.match->m_StepType, StepType::Wait);
    h.Step(25);

    // A stray red sheet over the two cells beyond the top edge above (0, 0), a hole, and (1, 0), a floor.
    const engine::Vec3 c1 = h.Cell(1, 0)->GetBoardPos();
    const float edge = c1.y + 0.36f;
    Square(h, "outline_red", "red", {c1.x - 1.08f, edge, 0}, 1.44f, 1.44f, 0);
    capture.Draw();
    capture.Save("outline_masks_arrows.png");
    auto at = [&](float x, float y) { return capture.Pixel(h.matchCamera->WorldToScreen({x, y, 0})); };
    EXPECT_EQ(at(c1.x, edge + 0.36f), kTeal) << "the cell beyond a floor edge is covered";
    EXPECT_EQ(at(c1.x, edge + 1.08f), kRed) << "two cells beyond it is not";
    EXPECT_EQ(at(c1.x - 0.72f, edge + 0.36f), kRed) << "nor is anything beyond a hole";
    EXPECT_EQ(at(c1.x - 0.36f + 0.04f, edge + 0.36f), kTeal);
    EXPECT_EQ(at(c1.x - 0.36f - 0.04f, edge + 0.36f), kRed);
    EXPECT_EQ(at(c1.x, edge + 0.72f - 0.04f), kTeal);
    EXPECT_EQ(at(c1.x, edge + 0.72f + 0.04f), kRed);

    // The outline shows just outside the field and just inside its hole, over what lies beneath.
    const engine::Vec3 top = h.Cell(4, 0)->GetBoardPos();
    EXPECT_TRUE(Lavender(at(top.x, edge + 0.03f)));
    EXPECT_EQ(at(top.x, edge + 0.12f), kTeal);
    const engine::Vec3 hole = h.Cell(4, 4)->GetBoardPos();
    EXPECT_EQ(at(hole.x, hole.y), kTeal);
    EXPECT_TRUE(Lavender(at(hole.x, hole.y + 0.36f - 0.03f)));
    const engine::Vec3 notch = h.Cell(4, 8)->GetBoardPos();
    EXPECT_TRUE(Lavender(at(notch.x, notch.y + 0.36f - 0.03f))) << "the outline bends into the notch";

    // The wave is on its way down: the heads are done or fading, the middle rows lit.
    int lit = 0;
    for (Board* b : h.match->m_ListBoard)
        lit += b->m_GravityDisplayer->m_target->GetColor().a > 0.5f;
    EXPECT_GE(lit, 7);
    EXPECT_EQ(h.Cell(4, 2)->m_GravityDisplayer->m_target->GetSprite(), engine::Atlas::FindSprite("board", "gravity_u"));
    engine::Atlas::Unregister("board");
}
