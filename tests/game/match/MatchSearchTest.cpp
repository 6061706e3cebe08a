/*
 * Checks which cells a search from one cell reports as partners, and in which order. Each case
 * supplies the top three rows and a filler the other six; the test may then mark one piece as
 * falling or the searched piece as unmatchable before it calls FindMatchesAround. Results are
 * compared as a list, so a changed order or a cell reported twice fails.
 */
#include "tests/support/MatchHarness.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/match/MatchManager.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Cells = std::vector<std::pair<int, int>>;

struct SearchCase {
    const char* name;
    // Rows 0 to 2 of the board; the rest is laid out without matches.
    const char* rows;
    int x, y;
    Cells expected;
    // A cell whose piece is still falling in, or (-1, -1).
    std::pair<int, int> falling{-1, -1};
    bool blocker = false;
};

// Each row is the one above moved two places to the left, and a colour returns only after five
// cells, so no two neighbours are alike. The case's rows must end with a line break, as this is
// joined straight onto them.
const char* const kQuietRest =
    "y g b p r y g b p\n"
    "b p r y g b p r y\n"
    "r y g b p r y g b\n"
    "g b p r y g b p r\n"
    "p r y g b p r y g\n"
    "y g b p r y g b p\n";

class MatchSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(MatchSearch, FindsThePartnersAroundACell)
{
    const SearchCase& c = GetParam();
    MatchHarness h;
    h.StartStage(MatchHarness::PlainStage());
    h.SetBoardText(std::string(c.rows) + kQuietRest);
    h.Step(10);
    // Set after the ten frames, so that no frame runs between the mark and the search.
    if (c.falling.first >= 0)
        h.Cell(c.falling.first, c.falling.second)->IsDropAnim = true;
    if (c.blocker)
        h.Cell(c.x, c.y)->m_item->Match = false;

    Cells found;
    for (const Board* cell : h.Cell(c.x, c.y)->FindMatchesAround())
        found.emplace_back(cell->X, cell->Y);
    EXPECT_EQ(found, c.expected);
}

// In LineAndSquareListEachOnce, (1, 0) belongs to both the line and the square, yet is listed
// once.
INSTANTIATE_TEST_SUITE_P(Table, MatchSearch,
    testing::Values(
        SearchCase{"TwoOnOneSideNearestFirst",
            "r r r b p y g b p\n"
            "g b p r y g b p r\n"
            "p r y g b p r y g\n",
            2, 0, {{1, 0}, {0, 0}}},
        SearchCase{"RowThenColumn",
            "g b r b p y g b p\n"
            "r r r g y g b p r\n"
            "p y r g b p r y g\n",
            2, 1, {{1, 1}, {0, 1}, {2, 0}, {2, 2}}},
        SearchCase{"OnePartnerIsNoMatch",
            "r r y b p y g b p\n"
            "g b p r y g b p r\n"
            "p r y g b p r y g\n",
            1, 0, {}},
        SearchCase{"FallingPieceStopsTheRun",
            "r r r r b y g b p\n"
            "g b p y y g b p r\n"
            "p r y g b p r y g\n",
            1, 0, {{0, 0}, {2, 0}}, {3, 0}},
        SearchCase{"LineAndSquareListEachOnce",
            "g r r r p y g b p\n"
            "g r r b y g b p r\n"
            "p b y g b p r y g\n",
            2, 0, {{1, 0}, {3, 0}, {2, 1}, {1, 1}}},
        SearchCase{"RightEdgeTriesSquaresToItsLeft",
            "g b p r y g b r r\n"
            "b p r y g b p r r\n"
            "p r y g b p r y g\n",
            8, 0, {{8, 1}, {7, 0}, {7, 1}}},
        SearchCase{"BlockerMakesNoMatch",
            "r r r b p y g b p\n"
            "g b p r y g b p r\n"
            "p r y g b p r y g\n",
            2, 0, {}, {-1, -1}, true}),
    [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

} // namespace
