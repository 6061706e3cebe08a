/*
 * Tests how a board cell finds its neighbours, the cells it falls from and feeds, and the panels
 * stacked on it. Each test takes a plain floor stage from BoardTestField, changes its per-cell
 * data if needed, and calls Build before asking cells anything. Cells are mostly compared by
 * index, x + 9 * y on the 9 x 9 field with y growing downward, so (4, 4) is 40. The same index
 * addresses the stage's DropDirs and panels.
 */
#include "tests/game/board/BoardTestField.h"

#include "game/board/Panel.h"
#include "game/board/PanelTable.h"
#include "game/board/panels/EmptyPanel.h"
#include "game/board/panels/StelePanel.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Turns cells into indices so that a failed comparison prints readable numbers. A null cell
// becomes -1 rather than a crash.
std::vector<int> Indices(const std::vector<Board*>& cells)
{
    std::vector<int> out;
    for (Board* b : cells)
        out.push_back(b ? b->Index() : -1);
    return out;
}

// GoogleTest makes a new fixture for each test, so panels and directions changed in one never
// reach another.
class BoardCellTest : public testing::Test {
protected:
    BoardTestField f;
};

} // namespace

TEST_F(BoardCellTest, EveryCellKnowsItsPlaceAndItsEightNeighbours)
{
    f.Build(BoardTestField::FloorStage());
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            Board* b = f.Cell(x, y);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->X, x);
            EXPECT_EQ(b->Y, y);
            // For example, (3, 2) has index 3 + 9 * 2 = 21 and lies at x 2.16, y -1.44: rows grow
            // downward while world y grows upward.
            EXPECT_EQ(b->Index(), x + 9 * y);
            engine::Vec3 p = b->GetTransform().LocalPosition();
            EXPECT_FLOAT_EQ(p.x, 0.72f * x);
            EXPECT_FLOAT_EQ(p.y, -0.72f * y);
            struct Step {
                SQR_DIR dir;
                int dx, dy;
            };
            for (Step s : {Step{SQR_DIR::TOP, 0, -1}, Step{SQR_DIR::BOTTOM, 0, 1}, Step{SQR_DIR::LEFT, -1, 0},
                     Step{SQR_DIR::RIGHT, 1, 0}, Step{SQR_DIR::TOPLEFT, -1, -1}, Step{SQR_DIR::TOPRIGHT, 1, -1},
                     Step{SQR_DIR::BOTTOMLEFT, -1, 1}, Step{SQR_DIR::BOTTOMRIGHT, 1, 1}}) {
                Board* n = (*b)[s.dir];
                // A neighbour must be null exactly when its step leaves the field, so edge and
                // corner cells are covered by the same loop.
                bool onField = x + s.dx >= 0 && x + s.dx < 9 && y + s.dy >= 0 && y + s.dy < 9;
                ASSERT_EQ(n != nullptr, onField) << x << "," << y << " dir " << engine::EnumToString(s.dir);
                if (n) {
                    EXPECT_EQ(n, f.Cell(x + s.dx, y + s.dy));
                }
            }
            EXPECT_EQ((*b)[SQR_DIR::NONE], nullptr);
            EXPECT_EQ((*b)[DROP_DIR::U], b->Top());
            EXPECT_EQ((*b)[DROP_DIR::D], b->Bottom());
            EXPECT_EQ((*b)[DROP_DIR::L], b->Left());
            EXPECT_EQ((*b)[DROP_DIR::R], b->Right());
            EXPECT_EQ((*b)[DROP_DIR::List], nullptr);
            // The integer order is top, bottom, right, left, with right before left. Code that
            // loops over 0 to 3 depends on it, and 4 is already out of range.
            EXPECT_EQ((*b)[0], b->Top());
            EXPECT_EQ((*b)[1], b->Bottom());
            EXPECT_EQ((*b)[2], b->Right());
            EXPECT_EQ((*b)[3], b->Left());
            EXPECT_EQ((*b)[4], nullptr);
        }
    // Coordinates off the field give null on the low and the high side, not a cell of the next
    // row: (9, 0) would otherwise compute to index 9, which is (0, 1).
    EXPECT_EQ(f.match->GetBoard(-1, 0), nullptr);
    EXPECT_EQ(f.match->GetBoard(9, 0), nullptr);
    EXPECT_EQ(f.match->GetBoard(0, 9), nullptr);
    EXPECT_EQ(f.match->GetBoard(8, 8)->Index(), 80);
}

TEST_F(BoardCellTest, ACellPlacedAgainAnswersForItsNewPlace)
{
    f.Build(BoardTestField::FloorStage());
    Board* b = f.Cell(0, 0);
    // Asking for a neighbour before the move matters: one remembered from (0, 0) would then show
    // up in the checks after Init.
    ASSERT_EQ(b->Right(), f.Cell(1, 0));
    b->Init(8, 8, *f.match->m_CSD);
    EXPECT_EQ(b->Top(), f.Cell(8, 7));
    EXPECT_EQ(b->Left(), f.Cell(7, 8));
    EXPECT_EQ(b->Right(), nullptr);
    EXPECT_EQ(b->Bottom(), nullptr);
    // The index operators are checked as well as the named getters, since every way of asking has
    // to follow the move.
    EXPECT_EQ((*b)[DROP_DIR::U], f.Cell(8, 7));
    EXPECT_EQ((*b)[3], f.Cell(7, 8));
    EXPECT_EQ((*b)[SQR_DIR::TOPLEFT], f.Cell(7, 7));
}

TEST_F(BoardCellTest, AreaAndLineWalksListCellsRowByRow)
{
    f.Build(BoardTestField::FloorStage());
    Board* corner = f.Cell(0, 0);
    // The first argument is the reach in cells, and true leaves out the cell itself. At a corner
    // the area is cut at the edges, not wrapped.
    EXPECT_EQ(Indices(corner->GetBoardAround(1, true)), (std::vector<int>{1, 9, 10}));
    EXPECT_EQ(Indices(corner->GetBoardAround(1, false)), (std::vector<int>{0, 1, 9, 10}));
    EXPECT_EQ(Indices(f.Cell(4, 4)->GetBoardAround(1, true)), (std::vector<int>{30, 31, 32, 39, 41, 48, 49, 50}));
    // The 2 x 2 block has this cell as its top left: 40, 41 and the two below them, 49 and 50.
    EXPECT_EQ(Indices(f.Cell(4, 4)->GetBoardAround2X2(0, false)), (std::vector<int>{40, 41, 49, 50}));
    // The ring around a 2 x 2 block leaves the block out.
    std::vector<int> ring = Indices(f.Cell(4, 4)->GetBoardAround2X2(1, true));
    // A reach of 1 around the block spans 4 x 4 = 16 cells, less the 4 of the block.
    EXPECT_EQ(ring.size(), 12u);
    EXPECT_EQ(std::count(ring.begin(), ring.end(), 40), 0);
    // A line walk starts with the cell itself. A count of 0 means as far as the edge, so from the
    // top row going up only cell 3 is left.
    EXPECT_EQ(Indices(f.Cell(3, 0)->GetBoardDir(SQR_DIR::TOP, 0)), (std::vector<int>{3}));
    // A count of 3 includes the start: 75, then 9 less for each row up, 66 and 57.
    EXPECT_EQ(Indices(f.Cell(3, 8)->GetBoardDir(SQR_DIR::TOP, 3)), (std::vector<int>{75, 66, 57}));
    EXPECT_EQ(f.Cell(3, 8)->GetBoardDir(SQR_DIR::TOP, 0).size(), 9u);
    // Each diagonal step adds 10: (6, 2), (7, 3), (8, 4), where the right edge ends the walk.
    EXPECT_EQ(Indices(f.Cell(6, 2)->GetBoardDir(SQR_DIR::BOTTOMRIGHT, 0)), (std::vector<int>{24, 34, 44}));
}

// The directions a stage gives one cell, and what the cell must make of them.
struct DropCase {
    const char* name;
    std::vector<DROP_DIR> stageDirs;
    // Expected after Build, in stage order. It is never empty here, as the test reads its front.
    std::vector<DROP_DIR> dirs;
    // True when the stage list held List, even though that entry is then removed.
    bool listDrop;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class DropDirections : public testing::TestWithParam<DropCase> {
protected:
    BoardTestField f;
};

TEST_P(DropDirections, ComeFromTheStageWithListTakenOut)
{
    Stage stage = BoardTestField::FloorStage();
    stage.isUseGravity = true;
    // All 81 cells get a direction first, so that only cell 40, which is (4, 4), differs between
    // cases.
    stage.DropDirs = std::vector<std::vector<DROP_DIR>>(81, std::vector<DROP_DIR>{DROP_DIR::U});
    (*stage.DropDirs)[40] = GetParam().stageDirs;
    f.Build(stage);
    Board* b = f.Cell(4, 4);
    EXPECT_EQ(b->m_PossibleDropDirs, GetParam().dirs);
    EXPECT_EQ(b->IsListDrop, GetParam().listDrop);
    EXPECT_EQ(b->DropDir(), GetParam().dirs.front());
    // The first direction that remains is the current one at the start.
    EXPECT_EQ(b->SeleteDropIndex, 0);
}

// In list_first, {List, R} loses List and sets the flag, so R moves to the front and becomes
// current. Only the first List is taken out: {U, List, List} keeps {U, List}.
INSTANTIATE_TEST_SUITE_P(Cells, DropDirections,
    testing::Values(DropCase{"single", {DROP_DIR::L}, {DROP_DIR::L}, false},
        DropCase{"several", {DROP_DIR::D, DROP_DIR::R}, {DROP_DIR::D, DROP_DIR::R}, false},
        DropCase{"list_first", {DROP_DIR::List, DROP_DIR::R}, {DROP_DIR::R}, true},
        DropCase{"only_one_list_removed", {DROP_DIR::U, DROP_DIR::List, DROP_DIR::List}, {DROP_DIR::U, DROP_DIR::List},
            true},
        // Nothing left to fall from would leave the cell without a current direction.
        DropCase{"list_alone", {DROP_DIR::List}, {DROP_DIR::U}, true}, DropCase{"empty", {}, {DROP_DIR::U}, false}),
    [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// What cell (4, 4) must answer while one direction is current.
struct FallCase {
    DROP_DIR dir;
    int feed;       // index of the feeding cell of (4, 4)
    // Left and right are as seen from the cell looking towards its feeder. For D the view is
    // downward, so left is 50, at the larger x.
    int left, right; // cells beside the feeding cell along the fall
    // Unit vector from the cell towards its feeder, with world y upward.
    engine::Vec3 dropVector;
    // One cell pitch of 0.72 away from the feeder, plus a small step in z.
    engine::Vec3 warpVector;
    // Lies on the side away from the feeder, half a cell plus the given 0.1: 0.36 + 0.1 = 0.46.
    engine::Vec3 exitEdge; // GetDropPanelPostion(Jam, 0.1)
    // Degrees about z, where falling from above needs no turn.
    float turn;
};

TEST_F(BoardCellTest, TheCurrentDirectionNamesTheFeedingCellAndItsSides)
{
    Stage stage = BoardTestField::FloorStage();
    stage.isUseGravity = true;
    stage.DropDirs = std::vector<std::vector<DROP_DIR>>(81, std::vector<DROP_DIR>{DROP_DIR::U});
    (*stage.DropDirs)[40] = {DROP_DIR::U, DROP_DIR::D, DROP_DIR::L, DROP_DIR::R};
    f.Build(stage);
    Board* b = f.Cell(4, 4);
    float z = Board::GetPanelDepth(PanelType::Jam);
    const FallCase cases[] = {
        {DROP_DIR::U, 31, 30, 32, {0, 1, 0}, {0, -0.72f, 0.02f}, {0, -0.46f, z}, 0},
        {DROP_DIR::D, 49, 50, 48, {0, -1, 0}, {0, 0.72f, 0.02f}, {0, 0.46f, z}, 180},
        {DROP_DIR::L, 39, 48, 30, {-1, 0, 0}, {0.72f, 0, 0.02f}, {0.46f, 0, z}, 90},
        {DROP_DIR::R, 41, 32, 50, {1, 0, 0}, {-0.72f, 0, 0.02f}, {-0.46f, 0, z}, -90},
    };
    // Lists the feeders of all possible directions in the order the stage gave them, whichever is
    // current.
    EXPECT_EQ(Indices(b->Drops()), (std::vector<int>{31, 49, 39, 41}));
    for (const FallCase& c : cases) {
        SCOPED_TRACE(engine::EnumToString(c.dir));
        b->SetDropDir(c.dir);
        EXPECT_EQ(b->DropDir(), c.dir);
        EXPECT_EQ(b->Drop()->Index(), c.feed);
        EXPECT_EQ(b->DropLeft()->Index(), c.left);
        EXPECT_EQ(b->DropRight()->Index(), c.right);
        engine::Vec3 v = b->GetDropVector(), w = b->GetWarpDropVector(), e = b->GetDropPanelPostion(PanelType::Jam, 0.1f);
        EXPECT_FLOAT_EQ(v.x, c.dropVector.x);
        EXPECT_FLOAT_EQ(v.y, c.dropVector.y);
        EXPECT_FLOAT_EQ(w.x, c.warpVector.x);
        EXPECT_FLOAT_EQ(w.y, c.warpVector.y);
        EXPECT_FLOAT_EQ(w.z, c.warpVector.z);
        EXPECT_NEAR(e.x, c.exitEdge.x, 1e-6);
        EXPECT_NEAR(e.y, c.exitEdge.y, 1e-6);
        EXPECT_FLOAT_EQ(e.z, c.exitEdge.z);
        // A new marker for each case starts unturned, so the angle read is the work of this call
        // alone.
        engine::Object& marker = f.harness.Create("marker");
        b->SetDropRotation(marker.GetTransform());
        EXPECT_FLOAT_EQ(marker.GetTransform().LocalEuler().z, c.turn);
    }
    // A direction the cell does not have changes nothing.
    b->m_PossibleDropDirs = {DROP_DIR::U, DROP_DIR::L};
    // The loop ended on R, the fourth entry of the old list, while the new list has two. Choosing
    // L first makes the current index valid again before R is tried.
    b->SetDropDir(DROP_DIR::L);
    b->SetDropDir(DROP_DIR::R);
    EXPECT_EQ(b->DropDir(), DROP_DIR::L);
    EXPECT_EQ(b->SeleteDropIndex, 1);
    // The top row has no feeding cell, so no sides either.
    EXPECT_EQ(f.Cell(4, 0)->Drop(), nullptr);
    EXPECT_EQ(f.Cell(4, 0)->DropLeft(), nullptr);
}

// Looks at the fall from the giving side: a neighbour is listed when this cell is among its
// possible sources, not only its current one.
TEST_F(BoardCellTest, DropReferenceListsTheCellsThisOneFeeds)
{
    Stage stage = BoardTestField::FloorStage();
    stage.isUseGravity = true;
    stage.DropDirs = std::vector<std::vector<DROP_DIR>>(81, std::vector<DROP_DIR>{DROP_DIR::U});
    // (5, 4) takes from its left or from above; (3, 4) from the right.
    (*stage.DropDirs)[41] = {DROP_DIR::U, DROP_DIR::L};
    (*stage.DropDirs)[39] = {DROP_DIR::R};
    f.Build(stage);
    Board* b = f.Cell(4, 4);
    // top is not fed by it; bottom (4, 5) is; right (5, 4) lists it among its sources; left (3, 4) is fed by it.
    EXPECT_EQ(Indices(b->DropReference()), (std::vector<int>{49, 41, 39}));
    EXPECT_EQ(Indices(b->GravityReference()), (std::vector<int>{49, 41, 39}));
    // A fixed neighbour leaves the fall only; a creator-empty one leaves the gravity walk too.
    f.Cell(4, 5)->GenPanel(PanelType::Fixed_Block, 1, 0, "");
    EXPECT_EQ(Indices(b->DropReference()), (std::vector<int>{41, 39}));
    EXPECT_EQ(Indices(b->GravityReference()), (std::vector<int>{49, 41, 39}));
    // The fixed block goes first, so that the next change in GravityReference can only come from
    // the creator-empty panel.
    f.Cell(4, 5)->PanelDestroy(PanelType::Fixed_Block);
    f.Cell(4, 5)->GenPanel(PanelType::Creator_Empty, 1, 0, "");
    EXPECT_TRUE(f.Cell(4, 5)->IsCreatorEmpty);
    EXPECT_EQ(Indices(b->GravityReference()), (std::vector<int>{41, 39}));
    // A fixed cell feeds nobody.
    b->GenPanel(PanelType::Fixed_Block, 1, 0, "");
    // Cells 41 and 39 still name this cell as a source, so the empty list comes from its own
    // panel.
    EXPECT_TRUE(b->DropReference().empty());
}

TEST_F(BoardCellTest, PanelsLieAtTheirKindsDepthInStackOrder)
{
    struct DepthCase {
        PanelType type;
        float depth;
    };
    // Smaller depths lie nearer the viewer, so the cage kinds with negative values come in front
    // of floors and jam.
    for (DepthCase c : {DepthCase{PanelType::Default_Full, 1.0f}, DepthCase{PanelType::Bread_Block, 0.2f},
             DepthCase{PanelType::Jam, 0.79f}, DepthCase{PanelType::Lolly_Cage, -0.6f},
             DepthCase{PanelType::Creator_Food, -0.7f}, DepthCase{PanelType::JellyBearStart, -0.83f}})
        EXPECT_FLOAT_EQ(Board::GetPanelDepth(c.type), c.depth) << engine::EnumToString(c.type);

    Stage stage = BoardTestField::FloorStage();
    // Entry 10 is cell (1, 1). The wafer is pushed before the cage, and the stack must keep that
    // order.
    stage.panels[10].listinfo.push_back({PanelType::Wafer_floor, 2, 0, std::nullopt});
    stage.panels[10].listinfo.push_back({PanelType::Ice_Cage, 3, 0, std::nullopt});
    f.Build(stage);
    Board* b = f.Cell(1, 1);
    ASSERT_EQ(b->m_listPanel.size(), 2u);
    EXPECT_EQ(b->m_listPanel[0]->m_PanelType, PanelType::Wafer_floor);
    EXPECT_EQ(b->m_listPanel[1]->m_PanelType, PanelType::Ice_Cage);
    // The second value of the stage entry becomes the panel's Defence.
    EXPECT_EQ(b->m_listPanel[1]->Defence, 3);
    // Panels are children of their cell, so the local z values below are depths relative to the
    // cell.
    EXPECT_EQ(&b->m_listPanel[0]->GetObject().Parent()->GetTransform(), &b->GetTransform());
    EXPECT_FLOAT_EQ(b->m_listPanel[0]->GetTransform().LocalPosition().z, 0.8f);
    EXPECT_FLOAT_EQ(b->m_listPanel[1]->GetTransform().LocalPosition().z, -0.61f);
    // The floor stays outside the stack.
    ASSERT_NE(b->m_defaultPanel, nullptr);
    EXPECT_FLOAT_EQ(b->m_defaultPanel->GetTransform().LocalPosition().z, 1.0f);
    // Lookup by kind returns the very panel in the stack, and null for a kind the cell does not
    // hold.
    EXPECT_EQ(b->GetPanel(PanelType::Ice_Cage), b->m_listPanel[1]);
    EXPECT_EQ(b->GetPanel(PanelType::Bread_Block), nullptr);

    // Destroying a panel takes it out of the list at once and closes the gap, so the cage moves
    // from place 1 to place 0.
    b->PanelDestroy(PanelType::Wafer_floor);
    ASSERT_EQ(b->m_listPanel.size(), 1u);
    EXPECT_EQ(b->m_listPanel[0]->m_PanelType, PanelType::Ice_Cage);
}
