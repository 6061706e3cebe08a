/*
 * Checks when the match points out a possible move, which move it picks, and when the pulsing of
 * hint and focus pieces ends; a last test covers the gravity arrows. The Hint fixture reduces the
 * board to row 4 with two known moves and puts the match into its waiting step. The tests then let
 * frames pass through Idle and read the offer, the listed pieces and their scale and position.
 */
#include "tests/support/MatchHarness.h"

#include "game/board/Board.h"
#include "game/board/GravityDisplayer.h"
#include "game/board/Item.h"
#include "game/match/MatchManager.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Row 4 only. Two moves: the red at (3,4) to the left, the green at (4,4) to the right.
const char* const kRowWithTwoMoves =
    "# # # # # # # # #\n"
    "# # # # # # # # #\n"
    "# # # # # # # # #\n"
    "# # # # # # # # #\n"
    "r r y r g b g g p\n"
    "# # # # # # # # #\n"
    "# # # # # # # # #\n"
    "# # # # # # # # #\n"
    "# # # # # # # # #\n";

Stage RowStage()
{
    Stage stage = MatchHarness::PlainStage(5);
    for (int i = 0; i < 81; ++i)
        if (i / 9 != 4)
            stage.panels[static_cast<std::size_t>(i)].listinfo = {{PanelType::Default_Empty, 0, 0, std::nullopt}};
    return stage;
}

using Cells = std::vector<std::pair<int, int>>;

Cells Coordinates(const std::vector<Board*>& cells)
{
    Cells out;
    for (const Board* cell : cells)
        out.emplace_back(cell->X, cell->Y);
    return out;
}

class Hint : public testing::Test {
protected:
    // The board text goes in once the match is playing and waiting. Ten frames then pass before
    // the idle timer is reset, so those frames do not count towards the hint.
    void SetUp() override
    {
        h.StartStage(RowStage());
        h.match->m_MatchState = MatchState::Playing;
        h.match->SetStep(StepType::Wait);
        h.SetBoardText(kRowWithTwoMoves);
        h.Step(10);
        // The waiting step counts idle time from here.
        h.match->HintTimeInit();
    }

    // Idles for the given time; the waiting step offers a hint every frame.
    void Idle(float seconds)
    {
        // Rounded to the nearest frame, as a product just under a whole number would otherwise
        // lose one: 2.9 seconds gives 174 frames.
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        h.Step(frames);
    }

    MatchHarness h;
};

} // namespace

TEST_F(Hint, TheScanStartsBelowTheLastSwapAndWrapsRound)
{
    struct Case {
        int hintBoard;
        Cells cells;
        SQR_DIR dir;
    };
    // The results follow from a scan that runs down the cell indexes from one below m_HintBoard
    // and goes on from 80 after 0. From 40 it meets the red in cell 39 first, so the answer is
    // LEFT. From 39 it passes 38 to 0, wraps, and comes down to the green in cell 40, hence RIGHT.
    // The piece to move is listed last.
    for (const Case& c : {Case{0, {{6, 4}, {7, 4}, {4, 4}}, SQR_DIR::RIGHT}, Case{40, {{1, 4}, {0, 4}, {3, 4}}, SQR_DIR::LEFT},
             Case{39, {{6, 4}, {7, 4}, {4, 4}}, SQR_DIR::RIGHT}, Case{41, {{6, 4}, {7, 4}, {4, 4}}, SQR_DIR::RIGHT}}) {
        SCOPED_TRACE(c.hintBoard);
        h.match->m_HintBoard = c.hintBoard;
        SQR_DIR dir = SQR_DIR::NONE;
        EXPECT_EQ(Coordinates(h.match->GetHintBoard(dir)), c.cells);
        EXPECT_EQ(dir, c.dir);
    }
}

TEST_F(Hint, ShowsAfterThreeIdleSecondsAndEndsWithTheWait)
{
    h.match->m_HintBoard = 40;
    Idle(2.9f);
    EXPECT_FALSE(h.match->m_HintOffer);
    Idle(0.2f);
    ASSERT_TRUE(h.match->m_HintOffer);
    ASSERT_EQ(h.match->List_HintItem.size(), 3u);
    Item* moving = h.match->List_HintItem.back();
    EXPECT_EQ(moving, h.Cell(3, 4)->m_item);
    Idle(0.35f);
    // The pieces pulse and the one to move leans to the left.
    EXPECT_GT(moving->GetTransform().LocalScale().x, 1.01f);
    EXPECT_LT(moving->GetTransform().Position().x, h.Cell(3, 4)->GetBoardPos().x);

    // Leaving the waiting step has to withdraw the hint and also put the piece back to its normal
    // size and place.
    h.match->SetStep(StepType::Matching);
    h.Step(2);
    EXPECT_FALSE(h.match->m_HintOffer);
    EXPECT_TRUE(h.match->List_HintItem.empty());
    EXPECT_FLOAT_EQ(moving->GetTransform().LocalScale().x, 1);
    EXPECT_NEAR(moving->GetTransform().Position().x, h.Cell(3, 4)->GetBoardPos().x, 1e-4f);
}

TEST_F(Hint, NoHintWhileFocusPiecesPulse)
{
    // Cells 38 and 40 are columns 2 and 4 of row 4. Five idle seconds are well past the three that
    // would bring up a hint.
    h.match->m_CSD->focus = {38, 40};
    h.match->FocusShow();
    ASSERT_TRUE(h.match->m_IsFocus);
    ASSERT_EQ(h.match->List_FocusItem.size(), 2u);
    Idle(5.0f);
    EXPECT_FALSE(h.match->m_HintOffer);
    EXPECT_GT(h.Cell(2, 4)->m_item->GetTransform().LocalScale().x, 1.01f);

    // The first move ends the pulse.
    h.match->SetStep(StepType::Matching);
    h.Step(2);
    EXPECT_FALSE(h.match->m_IsFocus);
    EXPECT_TRUE(h.match->List_FocusItem.empty());
    EXPECT_FLOAT_EQ(h.Cell(2, 4)->m_item->GetTransform().LocalScale().x, 1);
}

// Equal colours stand five cells apart, so no single swap can bring three together.
TEST_F(Hint, NothingToPointOutShowsNothing)
{
    h.SetBoardText(
        "# # # # # # # # #\n"
        "# # # # # # # # #\n"
        "# # # # # # # # #\n"
        "# # # # # # # # #\n"
        "r y g b p r y g b\n"
        "# # # # # # # # #\n"
        "# # # # # # # # #\n"
        "# # # # # # # # #\n"
        "# # # # # # # # #\n");
    h.Step(10);
    Idle(3.5f);
    EXPECT_FALSE(h.match->m_HintOffer);
    EXPECT_TRUE(h.match->List_HintItem.empty());
}

namespace {

// Replaces the arrow's playing with a counter, which shows how often each head was asked to play.
class CountingArrow : public GravityDisplayer {
public:
    void Play() override { ++plays; }
    int plays = 0;
};

} // namespace

TEST(Gravity, ShowGravityPlaysTheArrowsOfTheShownDropHeads)
{
    MatchHarness h;
    h.StartStage(MatchHarness::PlainStage());
    std::vector<CountingArrow*> arrows;
    for (Board* head : h.match->m_ListDropHead) {
        CountingArrow& arrow = head->GetObject().AddComponent<CountingArrow>();
        head->m_GravityDisplayer = &arrow;
        arrows.push_back(&arrow);
    }
    ASSERT_EQ(arrows.size(), 9u);
    // One of the nine heads is hidden, so its arrow must stay at 0 plays while the others each
    // reach 1.
    h.match->m_ListDropHead[4]->GetObject().SetActive(false);
    h.match->ShowGravity();
    for (std::size_t i = 0; i < arrows.size(); ++i)
        EXPECT_EQ(arrows[i]->plays, i == 4 ? 0 : 1) << i;
    h.match->m_ListDropHead[4]->GetObject().SetActive(true);
}
