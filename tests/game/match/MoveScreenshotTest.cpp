/*
 * Plays one dragged move with drawing switched on and saves six pictures from before the swap to
 * the final rest. The capture, the atlases and the effect and ability components are set up before
 * the stage starts. Along the way it checks that the drag used one move and left a Line_Y piece
 * behind.
 */
#include "tests/game/match/MoveTestSupport.h"

#include "tests/support/FrameCapture.h"

#include "game/ability/AbilityManager.h"
#include "game/ability/EffectManager.h"
#include "game/ability/EffectTemplateTypes.h"
#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/match/MatchManager.h"

#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const fs::path kBoardArt =
    (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "atlases" / "board").lexically_normal();

// One move drawn off screen from the swap to rest: the swap, the merge into a line piece,
// the burst, the fall and the refill.
TEST(MoveScreenshots, OneMoveFromSwapToRest)
{
    MatchHarness h(77);
    FrameCapture capture{h.engine};
    capture.Renderer().SetClearColor({0.16f, 0.12f, 0.24f, 1});
    // Atlases are registered by name for the whole program, so both are taken out again at the end
    // of the test.
    engine::Atlas::Register(engine::Atlas::LoadFolder(capture.Renderer().Handle(), "board", kBoardArt.string(), 1.0f));
    engine::Atlas::Register(engine::Atlas::LoadFolder(
        capture.Renderer().Handle(), "effect", (kBoardArt / ".." / "effect").lexically_normal().string(), 1.0f));
    RegisterEffectTemplateTypes();
    h.engine.Create("Effects").AddComponent<EffectManager>();
    h.engine.Create("Abilities").AddComponent<AbilityManager>();
    h.StartStage(OpenGoalStage());
    h.Play();
    ASSERT_GE(StepUntilWait(h), 0);
    h.SetBoardText(RedOnCheckerboard({{0, 5}, {1, 5}, {3, 5}, {2, 4}}));
    h.Cell(2, 5)->GenItem(ItemType::Normal, ColorType::YELLOW, false, false);
    h.Advance(0.2f);
    // Draws the settled board before the first picture is saved.
    capture.Draw();
    capture.Save("move_0_before.png");

    // A finger presses the yellow piece and drags it up onto the red one.
    h.Drag(2, 5, 2, 4);
    // Read before any frame runs after the drag; the limit is expected to be one lower once
    // Matching begins.
    int moves = h.match->m_CSD->limit_Move;
    h.Step(4);
    capture.Save("move_1_swapping.png");
    // The swap gets up to 60 frames to reach Matching; a drag that makes no move fails the
    // assertion below.
    for (int f = 0; f < 60 && h.match->m_StepType != StepType::Matching; ++f)
        h.Step();
    ASSERT_EQ(h.match->m_StepType, StepType::Matching) << "the drag did not make a move";
    EXPECT_EQ(h.match->m_CSD->limit_Move, moves - 1);
    h.Step(3);
    capture.Save("move_2_merging.png");
    h.Advance(0.25f);
    capture.Save("move_3_burst.png");
    h.Advance(0.4f);
    capture.Save("move_4_falling.png");
    ASSERT_GE(StepUntilWait(h), 0);
    h.Advance(0.3f);
    capture.Save("move_5_rest.png");
    ASSERT_NE(h.Cell(2, 5)->m_item, nullptr);
    EXPECT_EQ(h.Cell(2, 5)->m_item->m_ItemType, ItemType::Line_Y) << "the swapped piece's cell makes the line piece";
    engine::Atlas::Unregister("board");
    engine::Atlas::Unregister("effect");
}

} // namespace
