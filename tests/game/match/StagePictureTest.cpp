/*
 * Checks the look of a stage in two ways: by scanning a captured frame for the box of lit pixels,
 * and by reading the sprite and scale the background was given. The capture is built on the
 * harness's own engine, so it draws the objects the match created. Art goes into the shared atlas
 * registry before the stage or the background asks for it, and comes out again by name at the end.
 */
#include "tests/support/FrameCapture.h"
#include "tests/support/MatchHarness.h"
#include "tests/support/RecordingInGameDisplay.h"

#include "game/match/MatchManager.h"

#include "engine/core/Object.h"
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

struct Span {
    // -1 stands for "no pixel found yet"; a frame with nothing lit leaves it in all four sides.
    int left = -1, right = -1, top = -1, bottom = -1;
};

// The box of every pixel that is not the clear colour.
Span Drawn(FrameCapture& capture, int width, int height)
{
    Span s;
    // Sampling every second pixel both ways reads a quarter of the frame; a side can be off by one
    // pixel, well inside the tolerance of 8.
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2) {
            FrameCapture::Rgba p = capture.Pixel(x, y);
            // One channel at 40 or more is enough to count as drawn, so very dark art is treated
            // as background.
            if (p.r < 40 && p.g < 40 && p.b < 40)
                continue;
            if (s.left < 0 || x < s.left)
                s.left = x;
            s.right = std::max(s.right, x);
            if (s.top < 0 || y < s.top)
                s.top = y;
            s.bottom = std::max(s.bottom, y);
        }
    return s;
}

} // namespace

TEST(StagePicture, TheUsedCellsSitInTheMiddleOfTheScreen)
{
    for (int lastColumn : {8, 6}) {
        SCOPED_TRACE("columns 0.." + std::to_string(lastColumn));
        MatchHarness h;
        FrameCapture capture{h.engine};
        capture.Renderer().SetClearColor({0, 0, 0, 1});
        engine::Atlas::Register(engine::Atlas::LoadFolder(capture.Renderer().Handle(), "board", kBoardArt.string(), 1.0f));
        Stage stage = MatchHarness::PlainStage(5);
        // Cells run row by row, nine to a row: i % 9 is the column and i / 9 the row. Row 8 is
        // emptied both times; with lastColumn 6, columns 7 and 8 go too, leaving 7 x 8 cells.
        for (int i = 0; i < 81; ++i)
            if (i % 9 > lastColumn || i / 9 == 8)
                stage.panels[static_cast<std::size_t>(i)].listinfo = {{PanelType::Default_Empty, 0, 0, std::nullopt}};
        h.StartStage(stage);
        h.Advance(0.3f);
        capture.Draw();
        capture.Save("stage_columns_0_" + std::to_string(lastColumn) + ".png");
        engine::Atlas::Unregister("board");

        const Span s = Drawn(capture, 640, 1136);
        ASSERT_GE(s.left, 0);
        // The field is as far from the left edge as from the right one.
        EXPECT_NEAR(s.left, 639 - s.right, 8);
        // And centred on the middle of the two bars (screen y of that middle).
        const float middle = (h.uiCamera->WorldToScreen(h.display->m_topPoint->GetTransform().Position()).y
                                 + h.uiCamera->WorldToScreen(h.display->m_bottomPoint->GetTransform().Position()).y)
            / 2;
        EXPECT_NEAR((s.top + s.bottom) / 2.0f, middle, 8);
    }
}

TEST(StagePicture, BackgroundFollowsTheGroupOfTenAndFillsTheBoardCamera)
{
    MatchHarness h;
    FrameCapture capture{h.engine};
    const fs::path art = (kBoardArt / ".." / "background").lexically_normal();
    engine::Atlas::Register(engine::Atlas::LoadFolder(capture.Renderer().Handle(), "background", art.string(), 0.25f));
    engine::Object& back = h.engine.Create("Background");
    h.match->m_Background = &back.AddComponent<engine::SpriteRenderer>();

    struct Case {
        int stage;
        const char* sprite;
    };
    // The expected names follow (stage - 1) / 10, wrapping after four pictures: stage 10 gives 0
    // and bg_01, 11 gives 1 and bg_02, 45 gives 4, which wraps to bg_01.
    for (Case c : {Case{1, "bg_01"}, Case{10, "bg_01"}, Case{11, "bg_02"}, Case{40, "bg_04"}, Case{45, "bg_01"}}) {
        SCOPED_TRACE(c.stage);
        h.log.Clear();
        h.match->SetBackground(c.stage);
        ASSERT_NE(h.match->m_Background->GetSprite(), nullptr);
        EXPECT_EQ(h.match->m_Background->GetSprite(), engine::Atlas::FindSprite("background", c.sprite));
        EXPECT_EQ(h.log.entries, std::vector<std::string>{"display:SetBackground " + std::to_string(c.stage)});
    }
    // Drawn at the board camera's full height and the screen's width.
    const engine::Vec2 size = h.match->m_Background->GetSprite()->WorldSize();
    const engine::Vec3 scale = back.GetTransform().LocalScale();
    // That is 11.8 units high and 11.8 / 1136 * 640, about 6.65, wide.
    EXPECT_NEAR(size.y * scale.y, 2 * 5.9f, 1e-3f);
    EXPECT_NEAR(size.x * scale.x, 2 * 5.9f / 1136 * 640, 1e-3f);
    engine::Atlas::Unregister("background");
}
