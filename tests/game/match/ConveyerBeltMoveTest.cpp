/*
 * Moves pieces along conveyer belts of several shapes and checks that each move carries them
 * exactly one cell. A BeltCase gives the path, from which BeltInfos derives the belt records and
 * BeltStage the stage. For each of two moves the test writes a fresh board with BoardWithBelt,
 * makes one match far from the belt, and steps until the match waits again. OnBelt reads the
 * belt's pieces before and after, so the two lists can be compared in path order.
 */
#include "tests/game/match/MoveTestSupport.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/panels/ConveyerBeltPanel.h"
#include "game/core/ConveyerBeltInfo.h"
#include "game/match/MatchManager.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cell = std::pair<int, int>;

// Cells are (column, row) pairs. Following cells of the path must be direct neighbours, and in a
// loop the last must also touch the first.
struct BeltCase {
    const char* name;
    std::vector<Cell> path;
    bool loop;
    // Cells made holes (beside the belt's open ends).
    std::vector<Cell> holes;
    // A warp whose entrance is the belt's last cell and whose exit lies below a hole.
    bool warpAtEnd;
};

// Tells on which side of one cell its neighbour lies. Rows count downwards, so (4, 4) is at the
// Bottom of (4, 3).
ConveyerBeltDir Side(Cell from, Cell to)
{
    if (to.first < from.first)
        return ConveyerBeltDir::Left;
    if (to.first > from.first)
        return ConveyerBeltDir::Right;
    return to.second < from.second ? ConveyerBeltDir::Top : ConveyerBeltDir::Bottom;
}

// The belt records the editor writes for a path; an open path's ends face straight out.
std::vector<ConveyerBeltInfo> BeltInfos(const BeltCase& c)
{
    std::vector<ConveyerBeltInfo> infos;
    const std::size_t n = c.path.size();
    for (std::size_t k = 0; k < n; ++k) {
        Cell here = c.path[k];
        Cell prev = k > 0 ? c.path[k - 1] : c.path[n - 1];
        Cell next = k + 1 < n ? c.path[k + 1] : c.path[0];
        // Mirrors the next cell through this one to get a cell straight outside. A belt starting
        // (1, 6), (2, 6) gets (0, 6), so Dir_In is Left; the last cell below is treated the same
        // way with its predecessor.
        if (!c.loop && k == 0)
            prev = {2 * here.first - next.first, 2 * here.second - next.second};
        if (!c.loop && k + 1 == n)
            next = {2 * here.first - prev.first, 2 * here.second - prev.second};
        ConveyerBeltInfo info;
        info.Type = k == 0 ? ConveyerBeltType::Start : k + 1 == n ? ConveyerBeltType::End : ConveyerBeltType::Mid;
        info.Dir_In = Side(here, prev);
        info.Dir_Out = Side(here, next);
        // The first cell's index serves the whole belt as its number: 1 + 9 * 6 = 55 for the path
        // starting at (1, 6).
        info.WaropIndex = c.path[0].first + 9 * c.path[0].second;
        infos.push_back(info);
    }
    return infos;
}

Stage BeltStage(const BeltCase& c)
{
    Stage stage = OpenGoalStage();
    std::vector<ConveyerBeltInfo> infos = BeltInfos(c);
    for (std::size_t k = 0; k < c.path.size(); ++k) {
        nlohmann::ordered_json j = infos[k];
        stage.panels[static_cast<std::size_t>(c.path[k].first + 9 * c.path[k].second)].listinfo.push_back(
            {PanelType::ConveyerBelt, 1, 0, j.dump()});
    }
    std::vector<Cell> holes = c.holes;
    if (c.warpAtEnd)
        holes.push_back({c.path.back().first, c.path.back().second + 1});
    for (Cell h : holes) {
        const std::size_t i = static_cast<std::size_t>(h.first + 9 * h.second);
        stage.panels[i].listinfo = {{PanelType::Default_Empty, 1, 0, std::nullopt}};
        // A hole must not hold a piece, so the item and its colour go together with the floor.
        stage.items[i] = ItemType::None;
        stage.colors[i] = ColorType::None;
    }
    // The entrance is on the belt's last cell and the exit two rows lower, with the hole between
    // them. For an end at (5, 5) the exit is (5, 7), so a belt may end no lower than row 6.
    if (c.warpAtEnd) {
        Cell end = c.path.back();
        stage.panels[static_cast<std::size_t>(end.first + 9 * end.second)].listinfo.push_back({PanelType::Warp_In, 1, 1, std::nullopt});
        stage.panels[static_cast<std::size_t>(end.first + 9 * (end.second + 2))].listinfo.push_back({PanelType::Warp_Out, 1, 1, std::nullopt});
    }
    return stage;
}

// A board with one match to make, far from the belt: the red at (3, 0) onto (2, 0). Elsewhere
// the five stage colours run diagonally, so nothing lines up; the belt carries orange line
// pieces between donuts and spirals, which never line up as they move.
std::string BoardWithBelt(const BeltCase& c, const std::vector<Cell>& holes, int shift)
{
    const char* colours = "rygbp";
    std::vector<std::string> cells(81);
    // The colour number grows by 1 along a row and by 2 down a column, modulo 5, so direct
    // neighbours differ.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            cells[static_cast<std::size_t>(x + 9 * y)] = std::string(1, colours[(x + 2 * y) % 5]);
    cells[0] = "r";
    cells[1] = "r";
    cells[2] = "g";
    cells[3] = "r";
    // The shift moves the pattern on by one, so the second move starts from a different
    // arrangement: "_D" comes first instead of "o-".
    const char* beltTokens[] = {"o-", "_D", "o|", "_S", "o*", "_D"};
    for (std::size_t k = 0; k < c.path.size(); ++k)
        cells[static_cast<std::size_t>(c.path[k].first + 9 * c.path[k].second)] = beltTokens[(k + shift) % 6];
    for (Cell h : holes)
        cells[static_cast<std::size_t>(h.first + 9 * h.second)] = "#";
    std::ostringstream text;
    for (int i = 0; i < 81; ++i)
        text << cells[static_cast<std::size_t>(i)] << (i % 9 == 8 ? "\n" : " ");
    return text.str();
}

// The pieces along the belt, as board tokens, in path order.
std::vector<std::string> OnBelt(MatchHarness& h, const BeltCase& c)
{
    // BoardText is split at white space, which gives one token per cell, row by row, so column + 9
    // * row finds a cell's piece.
    std::istringstream in(h.BoardText());
    std::vector<std::string> tokens;
    for (std::string t; in >> t;)
        tokens.push_back(t);
    std::vector<std::string> out;
    for (Cell p : c.path)
        out.push_back(tokens[static_cast<std::size_t>(p.first + 9 * p.second)]);
    return out;
}

class ConveyerBeltMove : public testing::TestWithParam<BeltCase> {};

} // namespace

// After every move each piece on the belt stands one cell further along it; the piece that left
// the last cell comes back in at the first, and the arrows run only while the belt moves.
TEST_P(ConveyerBeltMove, EveryMoveCarriesThePiecesOneCellAlong)
{
    const BeltCase& c = GetParam();
    MatchHarness h;
    h.StartStage(BeltStage(c));
    h.Play();
    ASSERT_GE(StepUntilWait(h), 0);
    // The list is shared by all boards, not held by one match, so panels left over from an earlier
    // case would show up as a wrong count.
    ASSERT_EQ(Board::ListConveyerBeltPanel.size(), c.path.size());
    std::vector<Cell> holes = c.holes;
    if (c.warpAtEnd)
        holes.push_back({c.path.back().first, c.path.back().second + 1});

    for (int move = 0; move < 2; ++move) {
        SCOPED_TRACE("move " + std::to_string(move + 1));
        h.SetBoardText(BoardWithBelt(c, holes, move));
        const std::vector<std::string> before = OnBelt(h, c);
        SwapByTouch(h, 3, 0, 2, 0);
        bool arrows = false;
        // A move is over only when the step is Wait and no swap is running. The limit of 1200
        // frames makes a stuck move fail at the assertion below instead of looping on.
        for (int f = 0; f < 1200 && !(h.match->m_StepType == StepType::Wait && !h.match->isSwitching); ++f) {
            h.Step();
            if (h.match->m_StepType == StepType::ConveyerBelt)
                for (ConveyerBeltPanel* belt : Board::ListConveyerBeltPanel)
                    arrows = arrows || (belt->m_moveAnimator && belt->m_moveAnimator->ActiveSelf());
        }
        ASSERT_EQ(h.match->m_StepType, StepType::Wait);
        EXPECT_TRUE(arrows);
        std::vector<std::string> expected(before.size());
        // Cell k expects the piece that stood at k - 1. With seven cells, k = 0 takes before[6];
        // adding the size first keeps the unsigned index from wrapping below zero.
        for (std::size_t k = 0; k < before.size(); ++k)
            expected[k] = before[(k + before.size() - 1) % before.size()];
        EXPECT_EQ(OnBelt(h, c), expected);
        for (ConveyerBeltPanel* belt : Board::ListConveyerBeltPanel) {
            EXPECT_FALSE(belt->m_moveAnimator && belt->m_moveAnimator->ActiveSelf());
            EXPECT_EQ(belt->m_Board->CoveyerItem, nullptr);
            ASSERT_NE(belt->m_Board->m_item, nullptr);
            // The link has to hold both ways: the cell knows its piece and the piece knows its new
            // cell.
            EXPECT_EQ(belt->m_Board->m_item->m_Board, belt->m_Board);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Belts, ConveyerBeltMove,
    testing::Values(
        BeltCase{"Straight", {{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}}, false, {}, false},
        BeltCase{"StraightBetweenHoles", {{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}}, false, {{0, 6}, {8, 6}}, false},
        BeltCase{"Turning", {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {4, 4}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}, false, {}, false},
        BeltCase{"Looping",
            {{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {6, 5}, {6, 6}, {5, 6}, {4, 6}, {3, 6}, {2, 6}, {2, 5}}, true, {}, false},
        BeltCase{"EndingOnAWarp", {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}, false, {}, true}),
    [](const testing::TestParamInfo<BeltCase>& info) { return std::string(info.param.name); });
