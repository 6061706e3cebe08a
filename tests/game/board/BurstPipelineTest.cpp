/*
 * Hits single cells with Board::Brust on a started stage and checks what the burst leaves behind:
 * the piece, the floor under it, the score shown and the cell's flags. Time is moved by hand
 * through the harness, so a test can look at a cell before, during and after a delayed hit. Scores
 * are read from the harness's call log, which records what reached the display.
 */
#include "tests/game/match/MoveTestSupport.h"

#include "tests/support/CallLog.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/Panel.h"
#include "game/match/MatchManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A started stage whose board nothing else touches.
class BurstPipeline : public ::testing::Test {
protected:
    void SetUp() override
    {
        Stage stage = OpenGoalStage();
        // Index 40 is cell (4, 4), as 4 + 9 * 4 = 40. The wafer has one layer, so a single burst
        // uses it up.
        stage.panels[40].listinfo.push_back({PanelType::Wafer_floor, 1, 0, std::nullopt});
        h.StartStage(stage);
        // Bursts send the engine back to matching; here that step does nothing, so no refill
        // or detection touches the cells under test.
        h.match->m_DicStep[StepType::Matching] = std::make_unique<BaseStep>();
        // Cleared after the start, so the counts in the tests hold nothing logged while the stage
        // was set up.
        h.log.Clear();
    }

    int ScoreTexts() const { return h.log.Count("display:ScoreText"); }

    MatchHarness h;
};

TEST_F(BurstPipeline, ARangeHitWaitsFreeWhileADirectDelayedHitHoldsTheCell)
{
    Board* range = h.Cell(1, 1);
    Board* direct = h.Cell(6, 6);
    range->Brust(true, 0.3f, false, false);
    direct->Brust(false, 0.3f, false, false);
    // One frame is well short of the 0.3 s delay, so the flags still show how each hit waits.
    h.Step();
    EXPECT_FALSE(range->IsItemBrusting);
    EXPECT_TRUE(direct->IsItemBrusting);
    h.Advance(0.3f);
    EXPECT_TRUE(range->IsItemBrusting);
    h.Advance(0.6f);
    EXPECT_FALSE(range->IsItemBrusting);
    EXPECT_FALSE(direct->IsItemBrusting);
    EXPECT_EQ(range->m_item, nullptr);
    EXPECT_EQ(direct->m_item, nullptr);
}

TEST_F(BurstPipeline, APieceAndTheFloorUnderItShowOneSummedScore)
{
    Board* cell = h.Cell(4, 4);
    Panel* wafer = cell->GetPanel(PanelType::Wafer_floor);
    ASSERT_NE(wafer, nullptr);
    // Read before the burst, since both the piece and the wafer are gone once it is over.
    const int expected = cell->m_item->GetDestoryScore(false) + wafer->DestoryScore;
    cell->Brust(false, 0, false, false);
    h.Advance(0.6f);
    EXPECT_EQ(ScoreTexts(), 1);
    EXPECT_EQ(h.log.Count("display:ScoreText " + std::to_string(expected)), 1);
    EXPECT_EQ(cell->GetPanel(PanelType::Wafer_floor), nullptr) << "a floor without layers leaves the stack";
    EXPECT_TRUE(cell->IsMatchingCheck);
    EXPECT_EQ(cell->PanelBrustingCount, 0);
}

TEST_F(BurstPipeline, ABurstWorthNothingStillEndsItsScoreDisplay)
{
    Board* cell = h.Cell(2, 2);
    const int score = cell->m_item->DestoryScore;
    cell->m_item->DestoryScore = 0;
    cell->Brust(false, 0, false, false);
    // The flag goes up even for a worth of 0, so it has to come down without a score text.
    EXPECT_TRUE(cell->m_ScoreShowing);
    h.Advance(0.5f);
    EXPECT_FALSE(cell->m_ScoreShowing);
    EXPECT_EQ(ScoreTexts(), 0);
    // The next burst of the cell shows its score again.
    cell->GenItem(ItemType::Normal, ColorType::RED, false, false);
    // The pool may hand back the same object; it gets its score back.
    cell->m_item->DestoryScore = score;
    cell->Brust(false, 0, false, false);
    h.Advance(0.5f);
    EXPECT_EQ(ScoreTexts(), 1);
}

TEST_F(BurstPipeline, APromisedPieceIsMadeInTheBurstPiecesColour)
{
    Board* cell = h.Cell(3, 3);
    cell->GenItem(ItemType::Normal, ColorType::RED, false, false);
    cell->m_NextItemType = ItemType::Line_X;
    // Lowered by hand so that finding it raised at the end proves the burst raised it.
    cell->IsMatchingCheck = false;
    cell->Brust(false, 0, false, false);
    h.Advance(0.5f);
    ASSERT_NE(cell->m_item, nullptr);
    EXPECT_EQ(cell->m_item->m_ItemType, ItemType::Line_X);
    EXPECT_EQ(cell->m_item->m_Color, ColorType::RED);
    EXPECT_EQ(cell->m_NextItemType, ItemType::None);
    EXPECT_TRUE(cell->IsMatchingCheck);
    EXPECT_EQ(h.log.Count("display:ScoreText " + std::to_string(cell->m_item->CreateScore)), 1)
        << "the new piece shows its creation score";
}

TEST_F(BurstPipeline, InitDropsADelayedHitAndTheScoreStateOfTheLastStage)
{
    Board* cell = h.Cell(5, 5);
    // The hit is left pending and the score fields are filled by hand, so each check below would
    // fail if Init kept the old value.
    cell->Brust(true, 0.3f, false, false);
    cell->m_ScoreShowing = true;
    cell->m_BrustScore = 70;
    cell->m_ItemScoreDelay = true;
    cell->m_NextItemType = ItemType::Bomb;
    cell->Init(5, 5, *h.match->m_CSD);
    cell->GenItem(ItemType::Normal, ColorType::BLUE, false, false);
    // Comparing the pointer after 0.5 s, past the 0.3 s delay, shows that this very piece survived
    // and was not burst and replaced.
    Item* piece = cell->m_item;
    h.Advance(0.5f);
    EXPECT_EQ(cell->m_item, piece) << "the delayed hit of the last stage must not land";
    EXPECT_FALSE(cell->IsItemBrusting);
    EXPECT_FALSE(cell->m_ScoreShowing);
    EXPECT_EQ(cell->m_BrustScore, 0);
    EXPECT_FALSE(cell->m_ItemScoreDelay);
    EXPECT_EQ(cell->m_NextItemType, ItemType::None);
}

} // namespace
