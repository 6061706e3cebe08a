/*
 * Builds stages by hand, lets a match set up its board from them and checks the result: drop heads
 * and starts, belt links, the outline, edge masks and the field's position. Each test takes a
 * fresh MatchHarness and alters its plain stage, then starts it or calls the match's set-up steps
 * itself, board before panels. The values found on the match, cells, border and field are compared
 * with ones worked out by hand. Cells are numbered column + 9 * row, with row 0 at the top.
 */
#include "tests/support/MatchHarness.h"
#include "tests/support/RecordingInGameDisplay.h"

#include "game/board/Board.h"
#include "game/board/Border.h"
#include "game/board/panels/ConveyerBeltPanel.h"
#include "game/core/ConveyerBeltInfo.h"
#include "game/match/MatchManager.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<int> Indices(const std::vector<Board*>& cells)
{
    std::vector<int> out;
    for (const Board* cell : cells)
        out.push_back(cell->Index());
    return out;
}

std::vector<int> Range(int from, int to)
{
    std::vector<int> out;
    for (int i = from; i <= to; ++i)
        out.push_back(i);
    return out;
}

// Gives all 81 cells a direction, U, so that a test can overwrite single cells by index
// afterwards.
Stage GravityStage()
{
    Stage stage = MatchHarness::PlainStage();
    stage.isUseGravity = true;
    stage.DropDirs = std::vector<std::vector<DROP_DIR>>(81, {DROP_DIR::U});
    return stage;
}

// Pieces enter on the left and leave on the right, so neighbouring records in a row join up.
// waropIndex names the belt a cell belongs to; the whole record travels as text inside the panel.
PanelData Belt(ConveyerBeltType type, int waropIndex)
{
    ConveyerBeltInfo info;
    info.Type = type;
    info.Dir_In = ConveyerBeltDir::Left;
    info.Dir_Out = ConveyerBeltDir::Right;
    info.WaropIndex = waropIndex;
    return {PanelType::ConveyerBelt, 0, 0, info.ToText()};
}

} // namespace

// The creator stands in cell 22, column 4 of row 2. Cell 31 below it becomes a head too, listed
// after the nine of row 0.
TEST(BoardSetup, DropHeadsAreRowZeroAndCellsUnderCreators)
{
    MatchHarness h;
    Stage stage = MatchHarness::PlainStage();
    stage.panels[4 + 9 * 2].listinfo.push_back({PanelType::Creator_Empty, 0, 0, std::nullopt});
    h.StartStage(stage);
    std::vector<int> expected = Range(0, 8);
    expected.push_back(4 + 9 * 3);
    EXPECT_EQ(Indices(h.match->m_ListDropHead), expected);
}

TEST(BoardSetup, MarkedCellsAreTheDropStartsInIndexOrder)
{
    MatchHarness h;
    Stage stage = GravityStage();
    // List beside U marks a cell as a drop start. The mark is stored per cell, so the order of
    // this loop leaves no trace in the result.
    for (int i : {40, 3, 77})
        (*stage.DropDirs)[static_cast<std::size_t>(i)] = {DROP_DIR::U, DROP_DIR::List};
    h.StartStage(stage);
    EXPECT_EQ(Indices(h.match->m_ListDropStart), (std::vector<int>{3, 40, 77}));
}

TEST(BoardSetup, UnmarkedStagesStartTheRefillAtTheEndOfEachDropPath)
{
    MatchHarness h;
    h.StartStage(MatchHarness::PlainStage());
    EXPECT_EQ(Indices(h.match->m_ListDropStart), Range(72, 80));

    // A block in the middle of column 4 ends one path above it and begins another below.
    Stage blocked = MatchHarness::PlainStage();
    blocked.panels[4 + 9 * 4].listinfo = {{PanelType::Fixed_Block, 1, 0, std::nullopt}};
    h.StartStage(blocked);
    // The order follows the drop heads. Column 4's path from row 0 stops at cell 31, above the
    // block in cell 40, and keeps fifth place; the path that begins below the block ends at 76 and
    // comes last.
    EXPECT_EQ(Indices(h.match->m_ListDropStart), (std::vector<int>{72, 73, 74, 75, 31, 77, 78, 79, 80, 76}));
}

TEST(BoardSetup, CyclicDropDataEndsTheWalk)
{
    MatchHarness h;
    // (0,0) is fed from its right, (1,0) from below, (1,1) from its left and (0,1) from above:
    // each of the four feeds the next, round and round.
    Stage stage = GravityStage();
    (*stage.DropDirs)[0] = {DROP_DIR::R};
    (*stage.DropDirs)[1] = {DROP_DIR::D};
    (*stage.DropDirs)[10] = {DROP_DIR::L};
    (*stage.DropDirs)[9] = {DROP_DIR::U};
    // Validate returns a value when it objects to the stage, so true means refused.
    ASSERT_TRUE(stage.Validate().has_value()) << "the loader refuses such data; the walk must cope regardless";
    h.match->BoardSetting(stage);
    h.match->PanelSetting(stage);
    // Each cell of the ring is tried as the starting point. The walk has to stop with at least one
    // end and no more ends than the ring has cells.
    for (int i : {0, 1, 9, 10}) {
        std::vector<Board*> ends = h.match->FindListDropBoards(h.match->m_ListBoard[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(ends.empty());
        EXPECT_LE(ends.size(), 4u);
    }
    EXPECT_FALSE(h.match->m_ListDropStart.empty());
}

// Cells 10 and 11 both carry belt number 10, so both starts point to the end in cell 13, while 46
// links to 47. Only a start holds such a link: the middle cell 12 keeps a null m_EndBoard.
TEST(BoardSetup, BeltStartsLinkToTheEndOfTheirBelt)
{
    MatchHarness h;
    Stage stage = MatchHarness::PlainStage();
    // Two starts of belt 10 share its one end; belt 46 is a belt of its own.
    stage.panels[10].listinfo.push_back(Belt(ConveyerBeltType::Start, 10));
    stage.panels[11].listinfo.push_back(Belt(ConveyerBeltType::Start, 10));
    stage.panels[12].listinfo.push_back(Belt(ConveyerBeltType::Mid, 10));
    stage.panels[13].listinfo.push_back(Belt(ConveyerBeltType::End, 10));
    stage.panels[46].listinfo.push_back(Belt(ConveyerBeltType::Start, 46));
    stage.panels[47].listinfo.push_back(Belt(ConveyerBeltType::End, 46));
    h.StartStage(stage);

    auto beltOf = [&h](int index) { return h.match->m_ListBoard[static_cast<std::size_t>(index)]->GetConveyerBeltPanel(); };
    ASSERT_NE(beltOf(10), nullptr);
    EXPECT_EQ(beltOf(10)->m_EndBoard, h.match->m_ListBoard[13]);
    EXPECT_EQ(beltOf(11)->m_EndBoard, h.match->m_ListBoard[13]);
    EXPECT_EQ(beltOf(12)->m_EndBoard, nullptr);
    EXPECT_EQ(beltOf(46)->m_EndBoard, h.match->m_ListBoard[47]);
    EXPECT_TRUE(h.match->m_ListBoard[10]->IsConveyerBeltBoard);

    // Each belt cell hands on to the belt cell on its outgoing side; an end hands on to none.
    EXPECT_EQ(h.match->GetNextCoveyerBelt(beltOf(11)), beltOf(12));
    EXPECT_EQ(h.match->GetNextCoveyerBelt(beltOf(12)), beltOf(13));
    EXPECT_EQ(h.match->GetNextCoveyerBelt(beltOf(13)), nullptr);
    EXPECT_EQ(h.match->GetNextCoveyerBelt(beltOf(46)), beltOf(47));
}

TEST(BoardSetup, TheOutlineGoesRoundTheFloorCells)
{
    MatchHarness h;
    Stage stage = MatchHarness::PlainStage();
    for (int i : {0, 1, 40, 80})
        stage.panels[static_cast<std::size_t>(i)].listinfo = {{PanelType::Default_Empty, 0, 0, std::nullopt}};
    h.StartStage(stage);
    // Four holes leave 81 - 4 = 77 points. The list begins at (2, 0) because cells 0 and 1 are
    // holes, and ends at (7, 8) because cell 80 is one.
    ASSERT_EQ(h.border->m_Points.size(), 77u);
    EXPECT_EQ(h.border->m_Points.front(), (Point{2, 0}));
    EXPECT_EQ(h.border->m_Points.back(), (Point{7, 8}));
    EXPECT_EQ(std::count(h.border->m_Points.begin(), h.border->m_Points.end(), Point{4, 4}), 0);
}

struct MaskCase {
    const char* name;
    int x, y;
    bool floor;
    // Offset of the row-edge mask in y and of the column-edge mask in x; 0 for no mask.
    float maskX, maskY;
};

class EdgeMasks : public testing::TestWithParam<MaskCase> {};

TEST_P(EdgeMasks, CoverTheFieldEdges)
{
    const MaskCase& c = GetParam();
    MatchHarness h;
    Stage stage = MatchHarness::PlainStage();
    if (!c.floor)
        stage.panels[static_cast<std::size_t>(c.x + 9 * c.y)].listinfo = {{PanelType::Default_Empty, 0, 0, std::nullopt}};
    h.StartStage(stage);
    Board* cell = h.Cell(c.x, c.y);
    const engine::Vec3 at = cell->GetBoardPos();
    if (c.maskX == 0) {
        EXPECT_EQ(cell->m_maskX, nullptr);
    } else {
        ASSERT_NE(cell->m_maskX, nullptr);
        EXPECT_NEAR(cell->m_maskX->GetTransform().Position().y - at.y, c.maskX, 1e-4f);
    }
    if (c.maskY == 0) {
        EXPECT_EQ(cell->m_maskY, nullptr);
    } else {
        ASSERT_NE(cell->m_maskY, nullptr);
        EXPECT_NEAR(cell->m_maskY->GetTransform().Position().x - at.x, c.maskY, 1e-4f);
    }
}

// The sign gives the side: the top row's mask lies 0.72 above its cell, the left column's 0.72 to
// the left. A corner gets both masks; an inner cell or a hole gets none.
INSTANTIATE_TEST_SUITE_P(Table, EdgeMasks,
    testing::Values(MaskCase{"TopRow", 4, 0, true, 0.72f, 0},
        MaskCase{"BottomRow", 4, 8, true, -0.72f, 0},
        MaskCase{"LeftColumn", 0, 4, true, 0, -0.72f},
        MaskCase{"RightColumn", 8, 4, true, 0, 0.72f},
        MaskCase{"TopLeftCorner", 0, 0, true, 0.72f, -0.72f},
        MaskCase{"BottomRightCorner", 8, 8, true, -0.72f, 0.72f},
        MaskCase{"Inside", 4, 4, true, 0, 0},
        MaskCase{"EdgeHole", 4, 0, false, 0, 0}),
    [](const testing::TestParamInfo<MaskCase>& info) { return info.param.name; });

struct PlaceCase {
    const char* name;
    // The used cells: columns x0..x1, rows y0..y1; an empty range makes a field of holes.
    int x0, x1, y0, y1;
    float x;
    // The field's height over the middle of the two bars.
    float y;
    int topEmpty, bottomEmpty;
};

class FieldPlacement : public testing::TestWithParam<PlaceCase> {};

TEST_P(FieldPlacement, CentresTheUsedCellsBetweenTheBars)
{
    const PlaceCase& c = GetParam();
    MatchHarness h;
    Stage stage = MatchHarness::PlainStage();
    for (int i = 0; i < 81; ++i) {
        const int x = i % 9, y = i / 9;
        if (x < c.x0 || x > c.x1 || y < c.y0 || y > c.y1)
            stage.panels[static_cast<std::size_t>(i)].listinfo = {{PanelType::Default_Empty, 0, 0, std::nullopt}};
    }
    h.match->StartGame(stage);

    // The bars belong to the UI camera and the field to the match camera. Going through screen
    // coordinates turns a bar's position into a height that can be compared with the field's.
    auto barHeight = [&h](engine::Object* point) {
        return h.matchCamera->ScreenToWorld(h.uiCamera->WorldToScreen(point->GetTransform().Position())).y;
    };
    const float middle = (barHeight(h.display->m_topPoint) + barHeight(h.display->m_bottomPoint)) / 2;
    const engine::Vec3 at = h.field->GetTransform().Position();
    EXPECT_NEAR(at.x, c.x, 1e-4f);
    EXPECT_NEAR(at.y, middle + c.y, 1e-4f);
    EXPECT_NEAR(at.z, 0, 1e-6f);
    EXPECT_EQ(h.match->TopEmptyCnt, c.topEmpty);
    EXPECT_EQ(h.match->BottomEmptyCnt, c.bottomEmpty);
}

// Each cell counts 0.72, and the middle of the used block has to land on the target.
// LowerRightBlock has its middle at column 6.5 and row 7, hence x = -6.5 * 0.72 = -4.68 and y = 7
// * 0.72 = 5.04, with the six rows above it counted as empty.
INSTANTIATE_TEST_SUITE_P(Table, FieldPlacement,
    testing::Values(PlaceCase{"FullField", 0, 8, 0, 8, -2.88f, 2.88f, 0, 0},
        PlaceCase{"SymmetricInner", 2, 6, 1, 7, -2.88f, 2.88f, 1, 1},
        PlaceCase{"LeftSevenColumns", 0, 6, 0, 8, -2.16f, 2.88f, 0, 0},
        PlaceCase{"TopSevenRows", 0, 8, 0, 6, -2.88f, 2.16f, 0, 2},
        PlaceCase{"LowerRightBlock", 5, 8, 6, 8, -4.68f, 5.04f, 6, 0}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

// Without a used cell there is no block to take the middle of. The x of a full field is expected
// instead, and no row counts as empty.
TEST(BoardSetup, AFieldOfHolesIsPlacedLikeAFullOne)
{
    MatchHarness h;
    Stage stage = MatchHarness::PlainStage();
    for (Pannels& cell : stage.panels)
        cell.listinfo = {{PanelType::Default_Empty, 0, 0, std::nullopt}};
    h.match->BoardSetting(stage);
    h.match->PanelSetting(stage);
    h.match->BoardPosionSetting();
    EXPECT_NEAR(h.field->GetTransform().Position().x, -2.88f, 1e-4f);
    EXPECT_EQ(h.match->TopEmptyCnt, 0);
    EXPECT_EQ(h.match->BottomEmptyCnt, 0);
}
