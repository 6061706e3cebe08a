/*
 * Lays red pieces on a checkerboard, marks some cells for judging, and checks which special piece
 * the matching step promises, where it goes and how much bursts. The table feeds one parameterised
 * test that sets blocks, jam and flags, runs CheckMatchCondition once and then scans the whole
 * board, so a stray piece or a wrong burst count fails the case. Two plain tests cover a match
 * that recolours pieces for a later cell, and the choice of the target cell by SpecialTarget.
 */
#include "tests/game/match/MoveTestSupport.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/match/MatchManager.h"
#include "game/match/steps/MatchingStep.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<int, int>>;

struct NewPiece {
    int x, y;
    ItemType type;
};

// Rows are filled by position, so a new field belongs at the end with a default; rows that stop
// after the burst count then stay valid.
struct DetectionCase {
    const char* name;
    Cells red;
    // Only these cells start a search; the rest of a red shape is found from them.
    Cells flagged;
    // The full list of new pieces: a cell missing here must end with no next piece.
    std::vector<NewPiece> made;
    // Cells whose piece bursts.
    int bursting;
    // Cells whose piece may not burst.
    Cells unbreakable = {};
    // Cells that carry jam before the detection.
    Cells jam = {};
    // Cells that must carry jam after it.
    Cells jamAfter = {};
};

class MatchDetection : public ::testing::TestWithParam<DetectionCase> {};

TEST_P(MatchDetection, ShapesMakeTheirPieces)
{
    const DetectionCase& c = GetParam();
    MatchHarness h;
    h.StartStage(OpenGoalStage());
    h.SetBoardText(RedOnCheckerboard(c.red));
    // Clears whatever the setup left on the cells, so the case's own list decides what is judged.
    // Run after the flags are set below, it would wipe them.
    for (Board* b : h.match->m_ListBoard) {
        b->IsMatchingCheck = false;
        b->m_NextItemType = ItemType::None;
    }
    // m_Brust belongs to the piece, not the cell, so it is set after the board text has laid the
    // pieces.
    for (auto [x, y] : c.unbreakable)
        h.Cell(x, y)->m_item->m_Brust = false;
    for (auto [x, y] : c.jam)
        h.Cell(x, y)->GenPanel(PanelType::Jam, -1, 0, "");
    for (auto [x, y] : c.flagged)
        h.Cell(x, y)->IsMatchingCheck = true;

    // The cast gives null if another kind of step is stored here, and the assert then ends the
    // test before the call.
    auto* step = dynamic_cast<MatchingStep*>(h.match->m_DicStep[StepType::Matching].get());
    ASSERT_NE(step, nullptr);
    step->CheckMatchCondition(h.match->m_ListBoard);

    std::set<std::pair<int, int>> expected;
    for (const NewPiece& p : c.made) {
        EXPECT_EQ(h.Cell(p.x, p.y)->m_NextItemType, p.type) << "at " << p.x << "," << p.y;
        expected.insert({p.x, p.y});
    }
    // The count takes in the cell that gets the new piece: five in a row expects 5, not 4, though
    // (4, 4) is promised a Rainbow.
    int bursting = 0;
    for (Board* b : h.match->m_ListBoard) {
        bursting += b->IsItemBrusting ? 1 : 0;
        EXPECT_FALSE(b->IsMatchingCheck) << "flags are dropped after detection";
        if (!expected.contains({b->X, b->Y})) {
            EXPECT_EQ(b->m_NextItemType, ItemType::None) << "no piece at " << b->X << "," << b->Y;
        }
    }
    EXPECT_EQ(bursting, c.bursting);
    for (auto [x, y] : c.jamAfter)
        EXPECT_TRUE(h.Cell(x, y)->IsJamBoard) << "jam at " << x << "," << y;
}

// The flagged cell decides which shape is seen: the same T gives Line_C and 5 bursts from (3, 2),
// where bar and stem meet, but only a column of three and 3 bursts from (3, 4). A blocked piece
// still counts towards the shape: with (3, 3) unable to burst, the row of four makes its Line_Y at
// (2, 3) and 3 cells burst.
INSTANTIATE_TEST_SUITE_P(Shapes, MatchDetection,
    ::testing::Values(
        DetectionCase{"five_in_a_row", {{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}, {{4, 4}}, {{4, 4, ItemType::Rainbow}}, 5},
        DetectionCase{"five_with_a_column_crossing", {{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {4, 3}, {4, 5}}, {{4, 4}},
            {{4, 4, ItemType::Rainbow}}, 7},
        DetectionCase{"l_at_its_corner", {{2, 2}, {3, 2}, {4, 2}, {2, 3}, {2, 4}}, {{2, 2}}, {{2, 2, ItemType::Bomb}}, 5},
        DetectionCase{"t_at_the_middle_of_its_bar", {{2, 2}, {3, 2}, {4, 2}, {3, 3}, {3, 4}}, {{3, 2}},
            {{3, 2, ItemType::Line_C}}, 5},
        DetectionCase{"cross", {{2, 3}, {3, 3}, {4, 3}, {3, 2}, {3, 4}}, {{3, 3}}, {{3, 3, ItemType::Line_C}}, 5},
        DetectionCase{"four_in_a_column", {{3, 2}, {3, 3}, {3, 4}, {3, 5}}, {{3, 3}}, {{3, 3, ItemType::Line_X}}, 4},
        DetectionCase{"four_in_a_row", {{2, 3}, {3, 3}, {4, 3}, {5, 3}}, {{3, 3}}, {{3, 3, ItemType::Line_Y}}, 4},
        DetectionCase{"square", {{3, 3}, {4, 3}, {3, 4}, {4, 4}}, {{3, 3}}, {{3, 3, ItemType::Butterfly}}, 4},
        DetectionCase{"square_with_a_row_touching", {{3, 3}, {4, 3}, {5, 3}, {3, 4}, {4, 4}}, {{3, 3}},
            {{3, 3, ItemType::Butterfly}}, 5},
        DetectionCase{"three_makes_nothing", {{2, 3}, {3, 3}, {4, 3}}, {{3, 3}}, {}, 3},
        DetectionCase{"t_judged_from_the_end_of_its_stem", {{2, 2}, {3, 2}, {4, 2}, {3, 3}, {3, 4}}, {{3, 4}}, {}, 3},
        DetectionCase{"two_separate_fours", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {5, 6}, {6, 6}, {7, 6}, {8, 6}},
            {{1, 1}, {6, 6}}, {{1, 1, ItemType::Line_Y}, {6, 6, ItemType::Line_Y}}, 8},
        DetectionCase{"unflagged_cells_form_nothing", {{2, 3}, {3, 3}, {4, 3}, {5, 3}}, {}, {}, 0},
        DetectionCase{"piece_that_cannot_burst_hands_on", {{2, 3}, {3, 3}, {4, 3}, {5, 3}}, {{3, 3}},
            {{2, 3, ItemType::Line_Y}}, 3, {{3, 3}}},
        DetectionCase{"no_piece_of_the_set_can_burst", {{2, 3}, {3, 3}, {4, 3}, {5, 3}}, {{3, 3}}, {}, 0,
            {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        DetectionCase{"jam_spreads_over_its_match", {{2, 3}, {3, 3}, {4, 3}}, {{3, 3}}, {}, 3, {}, {{3, 3}},
            {{2, 3}, {4, 3}}}),
    [](const ::testing::TestParamInfo<DetectionCase>& info) { return std::string(info.param.name); });

// A match can change pieces other flagged cells line up with (three monsters take new colours),
// so what such a cell made before it no longer holds: it is judged on the board as it is now.
TEST(MatchDetectionChain, AMatchThatRecoloursPiecesLetsALaterCellMatchThem)
{
    MatchHarness h;
    h.StartStage(OpenGoalStage());
    h.SetBoardText(RedOnCheckerboard({}));
    // With red and yellow as the only colours, a red monster that changes can only become yellow,
    // so the result does not hang on chance.
    h.match->m_AppearColor = {ColorType::RED, ColorType::YELLOW};
    h.match->m_CrazyColorProb = 0;
    for (Board* b : h.match->m_ListBoard) {
        b->IsMatchingCheck = false;
        b->m_NextItemType = ItemType::None;
    }
    for (int x = 0; x < 3; ++x)
        ASSERT_NE(h.Cell(x, 0)->GenItem(ItemType::JellyMon, ColorType::RED, false, false), nullptr);
    // Below the first monster: yellow, yellow, then the checkerboard.
    h.Cell(0, 1)->GenItem(ItemType::Normal, ColorType::YELLOW, false, false);
    h.Cell(0, 2)->GenItem(ItemType::Normal, ColorType::YELLOW, false, false);
    h.Cell(1, 0)->IsMatchingCheck = true;
    // At first (0, 1) stands in a line of just two yellows; once the monster at (0, 0) turns
    // yellow, the column holds three.
    h.Cell(0, 1)->IsMatchingCheck = true;

    auto* step = dynamic_cast<MatchingStep*>(h.match->m_DicStep[StepType::Matching].get());
    ASSERT_NE(step, nullptr);
    step->CheckMatchCondition(h.match->m_ListBoard);

    EXPECT_EQ(h.Cell(0, 0)->m_item->m_Color, ColorType::YELLOW);
    EXPECT_TRUE(h.Cell(0, 1)->IsItemBrusting);
    EXPECT_TRUE(h.Cell(0, 2)->IsItemBrusting);
}

// A cell already promised a special piece by a stronger shape is passed over by the next one.
TEST(MatchDetectionTarget, SkipsCellsThatAlreadyCarryANextPiece)
{
    MatchHarness h;
    h.StartStage(OpenGoalStage());
    h.SetBoardText(RedOnCheckerboard({{2, 3}, {3, 3}, {4, 3}, {5, 3}}));
    auto* step = dynamic_cast<MatchingStep*>(h.match->m_DicStep[StepType::Matching].get());
    ASSERT_NE(step, nullptr);
    // Of the row's four cells, (3, 3) cannot burst and (2, 3) already has a next piece, which
    // leaves (4, 3) and (5, 3).
    h.Cell(3, 3)->m_item->m_Brust = false;
    h.Cell(2, 3)->m_NextItemType = ItemType::Bomb;
    h.Cell(3, 3)->FindMatchesHorizontal(step->list_x);
    step->list_y.clear();
    // Inserting at begin() + 1 needs at least one partner in list_x, which the row of four
    // provides.
    step->list_x.insert(step->list_x.begin() + 1, h.Cell(3, 3));
    EXPECT_EQ(step->SpecialTarget(h.Cell(3, 3)), h.Cell(4, 3));
}

} // namespace
