#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace engine;

namespace {

const fs::path kBoardAtlas =
    (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "atlases" / "board").lexically_normal();

constexpr float kPitch = 0.72f;

// A 4 x 3 cell screen at 100 pixels per world unit (72 pixels per cell); the board fills the
// left three columns, the fourth stays clear.
class BoardAtlasDraw : public ::testing::Test {
protected:
    BoardAtlasDraw() : harness(288, 216), capture(harness)
    {
        harness.AddCamera("Camera", 0, 1.08f, {1.5f * kPitch, -kPitch, -10});
        std::vector<std::pair<std::string, std::string>> sprites;
        for (const auto& entry : fs::directory_iterator(kBoardAtlas)) {
            if (entry.path().extension() != ".svg")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            sprites.emplace_back(entry.path().stem().string(), text.str());
        }
        files = sprites.size();
        atlas = capture.AddAtlas("board", sprites);
    }

    // Cell (x, y) of the board, rows growing downward; larger z lies farther back.
    void Put(const std::string& name, int x, int y, float z)
    {
        Object& o = harness.Create(name);
        o.GetTransform().SetLocalPosition({x * kPitch, -y * kPitch, z});
        o.AddComponent<SpriteRenderer>().SetSprite("board", name);
    }

    EngineHarness harness;
    FrameCapture capture;
    Atlas* atlas = nullptr;
    size_t files = 0;
};

} // namespace

// The engine's own loader takes every sprite, at one cell per 72 design pixels.
TEST_F(BoardAtlasDraw, EverySpriteLoadsAtCellSize)
{
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->SpriteNames().size(), files);
    struct Case {
        const char* name;
        float cellsWide, cellsHigh;
    };
    const Case cases[] = {
        {"item_01", 1, 1}, {"panel_floor_01", 1, 1}, {"panel_Stele_04", 3, 2},
        {"panel_Stele_05", 2, 3}, {"panel_jewel_tree", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Sprite* sprite = atlas->Find(c.name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_NEAR(sprite->WorldSize().x, c.cellsWide * kPitch, 1e-4);
        EXPECT_NEAR(sprite->WorldSize().y, c.cellsHigh * kPitch, 1e-4);
    }
    // the jewel tree hangs from its top-left cell
    const Sprite* tree = atlas->Find("panel_jewel_tree");
    ASSERT_NE(tree, nullptr);
    EXPECT_FLOAT_EQ(tree->pivot.x, 0.25f);
    EXPECT_FLOAT_EQ(tree->pivot.y, 0.75f);
}

// Floors must tile without seams, and what stands on them must show over them.
TEST_F(BoardAtlasDraw, FloorsTileAndPiecesShowOnThem)
{
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            Put((x - y) & 1 ? "panel_floor_02" : "panel_floor_01", x, y, 1.0f);
    Put("item_04", 1, 1, 0.0f);
    Put("panel_ice_cage_02", 2, 1, -0.61f);
    Put("item_01", 2, 1, 0.0f);
    Put("panel_wafer_02", 0, 2, 0.8f);
    Put("item_05", 0, 2, 0.0f);
    capture.Draw();
    capture.Save("board_atlas_cells.png");

    FrameCapture::Rgba clear = capture.Pixel(252, 108);
    for (int x : {71, 72, 143, 144}) {
        for (int y = 4; y < 212; y += 8) {
            SCOPED_TRACE("seam at x " + std::to_string(x) + ", y " + std::to_string(y));
            EXPECT_NE(capture.Pixel(x, y), clear);
        }
    }
    for (int y : {71, 72, 143, 144}) {
        SCOPED_TRACE("seam at y " + std::to_string(y));
        EXPECT_NE(capture.Pixel(36, y), clear);
    }
    FrameCapture::Rgba floor = capture.Pixel(36 + 144, 36);
    EXPECT_NE(capture.Pixel(36 + 72, 36 + 72), capture.Pixel(36, 36 + 72)) << "piece hidden by its floor";
    EXPECT_NE(capture.Pixel(36 + 144, 36 + 72), floor) << "caged piece not drawn";
}
