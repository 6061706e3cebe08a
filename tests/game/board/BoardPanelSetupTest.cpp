/*
 * Builds small stages and checks what board setup leaves behind: panel stacks, cell flags, warp
 * links, edge masks, the static lists in Board and the panel registry. A test fills the fixture's
 * stage with Put, hands it to Build and then looks at the cells. Cells are numbered x + 9 * y, so
 * 20 is (2, 2) and 80 is the last one. The lists in Board are static and outlive a stage, which is
 * why two tests build a second, plain stage to see old panels given back or lists emptied.
 */
#include "tests/game/board/BoardTestField.h"

#include "game/board/Panel.h"
#include "game/board/PanelTable.h"
#include "game/board/panels/BottleCagePanel.h"
#include "game/board/panels/ConveyerBeltPanel.h"
#include "game/board/panels/CrackerPanel.h"
#include "game/board/panels/RingPanel.h"
#include "game/board/panels/StelePanel.h"

#include "engine/core/Object.h"
#include "engine/io/Template.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace {

// A null cell becomes -1 and keeps its place, so a comparison shows where the gap is.
std::vector<int> Indices(const std::vector<Board*>& cells)
{
    std::vector<int> out;
    for (Board* b : cells)
        out.push_back(b ? b->Index() : -1);
    return out;
}

// Appends to what the cell already lists, so repeated calls for one cell stack in call order. What
// def and val mean depends on the kind: def can be a layer count, a colour or a stele's shape, and
// val can be a stele's anchor cell or a warp's pair number.
void Put(Stage& stage, int cell, PanelType type, int def = 1, int val = 0)
{
    stage.panels[static_cast<std::size_t>(cell)].listinfo.push_back({type, def, val, std::nullopt});
}

class BoardPanelSetup : public testing::Test {
protected:
    BoardTestField f;
    // Nothing is built from this stage until a test calls Build, which leaves room to add panels
    // or change the registry first.
    Stage stage = BoardTestField::FloorStage();
};

// Counts how often a panel object leaves the field.
class CountingPanel : public Panel {
public:
    // Static because the panel is created from a template and the test has no object to ask
    // beforehand. The count also carries over between builds, so it has to be reset before the
    // part that is measured.
    static inline int deactivations = 0;

protected:
    void OnDeactivate() override { ++deactivations; }
};

} // namespace

TEST_F(BoardPanelSetup, MultiCellPanelsShareTheAnchorsObject)
{
    // A jewel tree on (2, 2) .. (3, 3) and a 3 x 2 stele anchored on (5, 5).
    Put(stage, 20, PanelType::JewelTree_A);
    Put(stage, 21, PanelType::JewelTree_B);
    Put(stage, 29, PanelType::JewelTree_C);
    Put(stage, 30, PanelType::JewelTree_D);
    // The anchor carries the shape in def and its own index in val. The five parts carry shape 0
    // and the same index 50, which is how they find the anchor.
    Put(stage, 50, PanelType::Stele, static_cast<int>(SteleType::Stele_3X2), 50);
    for (int part : {51, 52, 59, 60, 61})
        Put(stage, part, PanelType::Stele, 0, 50);
    f.Build(stage);

    Panel* tree = f.Cell(20)->GetPanel(PanelType::JewelTree_A);
    ASSERT_NE(tree, nullptr);
    for (int cell : {21, 29, 30}) {
        // One entry that is the same pointer as the anchor's: a part cell holds the tree itself
        // and no panel of its own.
        ASSERT_EQ(f.Cell(cell)->m_listPanel.size(), 1u);
        EXPECT_EQ(f.Cell(cell)->m_listPanel[0], tree);
        EXPECT_TRUE(f.Cell(cell)->IsPanelFixed());
    }
    auto* stele = dynamic_cast<StelePanel*>(f.Cell(50)->GetPanel(PanelType::Stele));
    ASSERT_NE(stele, nullptr);
    // The stele lists its cells with the anchor first and the parts in index order, row 5 before
    // row 6.
    EXPECT_EQ(Indices(stele->m_ListSteleBoard), (std::vector<int>{50, 51, 52, 59, 60, 61}));
    for (int cell : {51, 52, 59, 60, 61})
        EXPECT_EQ(f.Cell(cell)->GetPanel(PanelType::Stele), stele);

    // Only the anchor gives the shared object back; the parts just let go of it.
    f.Cell(51)->PanelDestroy(PanelType::Stele);
    EXPECT_TRUE(stele->GetObject().ActiveSelf());
    f.Cell(50)->PanelDestroy(PanelType::Stele);
    EXPECT_FALSE(stele->GetObject().ActiveSelf());
}

TEST_F(BoardPanelSetup, ASharedTreeLeavesTheFieldOnceWhenTheNextStageIsBuilt)
{
    engine::Template::Register<CountingPanel>("CountingPanel");
    // The registry entry below keeps a pointer to the template, so the template sits in a list,
    // whose elements do not move when others are added.
    std::list<engine::Template> own;
    own.push_back(*engine::Template::Parse(
        R"({"name": "tree", "components": [{"type": "CountingPanel"}], "children": [{"name": "sprite"}]})", "test"));
    // Goes to the front so that it is found before another entry for the same kind. The cast after
    // the build confirms that the counting panel was the one used.
    f.panels->List_Panel.insert(f.panels->List_Panel.begin(), PanelObj{PanelType::JewelTree_A, &own.back()});
    Put(stage, 20, PanelType::JewelTree_A);
    Put(stage, 21, PanelType::JewelTree_B);
    Put(stage, 29, PanelType::JewelTree_C);
    Put(stage, 30, PanelType::JewelTree_D);
    f.Build(stage);
    Panel* tree = f.Cell(30)->GetPanel(PanelType::JewelTree_A);
    ASSERT_NE(dynamic_cast<CountingPanel*>(tree), nullptr);
    // Reset after the first build, so that only the change to the next stage is counted.
    CountingPanel::deactivations = 0;
    f.Build(BoardTestField::FloorStage());
    EXPECT_FALSE(tree->GetObject().ActiveSelf());
    // Four cells hold this one tree, yet it may leave just once. If the parts gave it back as
    // well, the count would be 4.
    EXPECT_EQ(CountingPanel::deactivations, 1);
    for (int cell : {20, 21, 29, 30})
        EXPECT_TRUE(f.Cell(cell)->m_listPanel.empty());
}

TEST_F(BoardPanelSetup, APartWithoutItsAnchorAddsNothing)
{
    // Parts whose anchor is missing, out of range or built after them.
    Put(stage, 10, PanelType::Stele, 0, 11);
    // This anchor is valid, but cell 10 asks for it before it has been built, so cell 10 stays
    // empty.
    Put(stage, 11, PanelType::Stele, 1, 11);
    // Anchor 200 lies past the last cell, 80, and -4 lies before the first. Cell 14 names a cell
    // on the board that holds no stele.
    Put(stage, 12, PanelType::Stele, 0, 200);
    Put(stage, 13, PanelType::Stele, 0, -4);
    Put(stage, 14, PanelType::Stele, 0, 40);
    // Tree parts name no anchor; their place follows from their letter. B needs the tree on its
    // left, C above it and D diagonally up and left, which for cell 0 is off the board.
    Put(stage, 40, PanelType::JewelTree_B);
    Put(stage, 0, PanelType::JewelTree_D);
    Put(stage, 80, PanelType::JewelTree_C);
    f.Build(stage);
    for (int cell : {10, 12, 13, 14, 40, 0, 80}) {
        SCOPED_TRACE(cell);
        EXPECT_TRUE(f.Cell(cell)->m_listPanel.empty());
        // A part that found no anchor must not mark its cell as fixed either, or the cell would be
        // blocked by a panel that is not there.
        EXPECT_FALSE(f.Cell(cell)->IsPanelFixed());
    }
    // The anchor itself is built all the same.
    EXPECT_NE(f.Cell(11)->GetPanel(PanelType::Stele), nullptr);
}

TEST_F(BoardPanelSetup, KindsSetTheirCellFlagsAndStageLists)
{
    // Pairs a kind with a pointer to the Board member it should set, so one loop can check
    // different flags.
    struct FlagCase {
        PanelType type;
        bool Board::*flag;
    };
    const FlagCase cases[] = {
        {PanelType::Jam, &Board::IsJamBoard},
        {PanelType::Creator_Empty, &Board::IsCreatorEmpty},
        {PanelType::Cake_A, &Board::IsCakeBoard},
        {PanelType::Cake_D, &Board::IsCakeBoard},
        {PanelType::Ring, &Board::IsRingBoard},
        {PanelType::Creator_Food, &Board::IsCreatorFood},
        {PanelType::Creator_Sprial, &Board::IsCreatorSprial},
        {PanelType::Creator_TimeBomb, &Board::IsCreatorTimeBomb},
        {PanelType::Creator_Food_Sprial, &Board::IsCreatorFoodSprial},
        {PanelType::Creator_Food_TimeBomb, &Board::IsCreatorFoodTimeBomb},
        {PanelType::Creator_Sprial_TimeBomb, &Board::IsCreatorSprialTimeBomb},
        {PanelType::Creator_Key, &Board::IsCreatorKey},
        {PanelType::Creator_Key_Food, &Board::IsCreatorKeyFood},
        {PanelType::Creator_Key_TimeBomb, &Board::IsCreatorKeyTimeBomb},
    };
    int cell = 0;
    // The kinds fill cells 0 to 13 in table order, so Ring, the fifth entry, lands on cell 4. The
    // checks further down rely on that; a new entry placed before Ring would shift it.
    for (const FlagCase& c : cases)
        Put(stage, cell++, c.type, 2);
    Put(stage, 30, PanelType::MagicColor);
    Put(stage, 31, PanelType::Bottle_Cage, 2);
    Put(stage, 32, PanelType::Cracker, 4);
    f.Build(stage);
    cell = 0;
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(engine::EnumToString(c.type));
        EXPECT_TRUE(f.Cell(cell)->*(c.flag));
        // Cell 40 is plain floor, which shows that the flag is set for the one cell and not for
        // the whole board.
        EXPECT_FALSE(f.Cell(40)->*(c.flag));
        ++cell;
    }
    EXPECT_EQ(Board::ListMagicColorBoard, std::vector<Board*>{f.Cell(30)});
    ASSERT_EQ(Board::ListBottlePanel.size(), 1u);
    EXPECT_EQ(Board::ListBottlePanel[0]->m_Board, f.Cell(31));
    ASSERT_EQ(Board::ListRingPanel.size(), 1u);
    EXPECT_EQ(Board::ListRingPanel[0]->m_Board, f.Cell(4));
    auto* cracker = f.Cell(32)->GetPanel<CrackerPanel>();
    ASSERT_NE(cracker, nullptr);
    // The cracker was given 4 as its layer number, and that is read as the colour BLUE.
    EXPECT_EQ(cracker->m_Color, ColorType::BLUE);

    // The next stage starts with empty lists and plain cells.
    f.Build(BoardTestField::FloorStage());
    EXPECT_TRUE(Board::ListMagicColorBoard.empty());
    EXPECT_TRUE(Board::ListBottlePanel.empty());
    EXPECT_TRUE(Board::ListRingPanel.empty());
    EXPECT_FALSE(f.Cell(0)->IsJamBoard);
    EXPECT_FALSE(f.Cell(4)->IsRingBoard);
}

TEST_F(BoardPanelSetup, SpecialPanelsSitOnTheirEdgesOutsideTheStack)
{
    stage.isUseGravity = true;
    // U names the side that pieces come from, so they fall downwards. Cell 11 alone gets L, so
    // that its marker has to move to another edge and turn.
    stage.DropDirs = std::vector<std::vector<DROP_DIR>>(81, std::vector<DROP_DIR>{DROP_DIR::U});
    (*stage.DropDirs)[11] = {DROP_DIR::L};
    Put(stage, 10, PanelType::Warp_In, 1, 1);
    Put(stage, 11, PanelType::FoodArrive);
    Put(stage, 12, PanelType::JellyBearStart);
    // Written out by hand because a belt needs its settings as a JSON string, and Put has no
    // argument for that.
    stage.panels[13].listinfo.push_back({PanelType::ConveyerBelt, 1, 0, std::string(R"({"Type": "Start"})")});
    Put(stage, 70, PanelType::Warp_Out, 1, 1);
    f.Build(stage);

    EXPECT_EQ(Board::ListWarpPanel.size(), 2u);
    EXPECT_EQ(Board::ListFoodArvPanel.size(), 1u);
    EXPECT_EQ(Board::ListBearStartPanel.size(), 1u);
    EXPECT_EQ(Board::ListConveyerBeltPanel.size(), 1u);
    // Markers are reached through the static lists and the cell's own members. The normal stack
    // stays empty, so they do not count among the cell's panels.
    for (int cell : {10, 11, 12, 13, 70})
        EXPECT_TRUE(f.Cell(cell)->m_listPanel.empty()) << cell;

    // Entrance on the exit edge (below for U), exit on the entry edge (above).
    engine::Vec3 in = f.Cell(10)->m_warpInPanel->GetTransform().LocalPosition();
    // 0.36 is half of the 0.72 cell step, which puts the marker exactly on the cell's edge. Each
    // kind of marker also has its own depth.
    EXPECT_NEAR(in.y, -0.36f, 1e-6);
    EXPECT_FLOAT_EQ(in.z, -0.8f);
    engine::Vec3 out = f.Cell(70)->m_warpOutPanel->GetTransform().LocalPosition();
    EXPECT_NEAR(out.y, 0.36f, 1e-6);
    EXPECT_FLOAT_EQ(out.z, -0.81f);
    // The food arrival of a cell falling from the left lies on its right edge, turned.
    Panel* arrive = Board::ListFoodArvPanel[0];
    EXPECT_NEAR(arrive->GetTransform().LocalPosition().x, 0.36f, 1e-6);
    EXPECT_FLOAT_EQ(arrive->GetTransform().LocalEuler().z, 90);
    engine::Vec3 bear = Board::ListBearStartPanel[0]->GetTransform().LocalPosition();
    EXPECT_NEAR(bear.y, -0.36f, 1e-6);
    EXPECT_FLOAT_EQ(bear.z, -0.83f);
    EXPECT_FLOAT_EQ(Board::ListConveyerBeltPanel[0]->GetTransform().LocalPosition().z, 0.23f);
    EXPECT_TRUE(f.Cell(13)->IsConveyerBeltBoard);
    EXPECT_EQ(f.Cell(13)->GetConveyerBeltPanel(), Board::ListConveyerBeltPanel[0]);
    EXPECT_EQ(f.Cell(14)->GetConveyerBeltPanel(), nullptr);

    // Copied before the call, because SpecialPanelDestory empties the lists and the objects could
    // no longer be reached through them.
    std::vector<Panel*> special = Board::ListWarpPanel;
    special.push_back(Board::ListConveyerBeltPanel[0]);
    Board::SpecialPanelDestory();
    EXPECT_EQ(Board::WarpCount, 0);
    EXPECT_TRUE(Board::ListWarpPanel.empty());
    EXPECT_TRUE(Board::ListConveyerBeltPanel.empty());
    for (Panel* p : special)
        EXPECT_FALSE(p->GetObject().ActiveSelf());
}

TEST_F(BoardPanelSetup, WarpsPairByValueWhicheverIsBuiltFirst)
{
    // Pair 1: exit (1, 6) built before its entrance (1, 1); pair 2: entrance (7, 0) before exit (7, 8).
    Put(stage, 55, PanelType::Warp_Out, 1, 1);
    Put(stage, 10, PanelType::Warp_In, 1, 1);
    Put(stage, 7, PanelType::Warp_In, 2, 2);
    Put(stage, 79, PanelType::Warp_Out, 2, 2);
    // An entrance with no exit counts too and stays unlinked.
    Put(stage, 40, PanelType::Warp_In, 3, 3);
    f.Build(stage);
    // Only entrances are counted: five warp panels with three entrances give 3, whether or not an
    // exit answers.
    EXPECT_EQ(Board::WarpCount, 3);
    EXPECT_EQ(f.Cell(55)->m_warpInBoard, f.Cell(10));
    EXPECT_EQ(f.Cell(10)->m_warpOutBoard, f.Cell(55));
    EXPECT_EQ(f.Cell(79)->m_warpInBoard, f.Cell(7));
    EXPECT_EQ(f.Cell(7)->m_warpOutBoard, f.Cell(79));
    EXPECT_EQ(f.Cell(40)->m_warpOutBoard, nullptr);
    EXPECT_TRUE(f.Cell(55)->IsWarpOutBoard);
    EXPECT_TRUE(f.Cell(7)->IsWarpInBoard);
    // RealDrop gives the cell that feeds this one. For an exit that is the paired entrance, here
    // 10 for 55; for an ordinary cell it is the one above, here 1 for 10.
    EXPECT_EQ(f.Cell(55)->RealDrop(), f.Cell(10));
    EXPECT_EQ(f.Cell(10)->RealDrop(), f.Cell(1));
}

TEST_F(BoardPanelSetup, BorderFloorsGetEdgeMasksOnce)
{
    f.Build(stage);
    // x and y say which masks a cell should have, dx and dy how far the mask lies from the cell's
    // centre.
    struct MaskCase {
        int cell;
        bool x, y;
        float dx, dy;
    };
    // Middles of the top, bottom, left and right edges, then a corner with both masks and the
    // centre with none. Cell 4 is (4, 0), so its mask lies one cell step, 0.72, above it.
    for (MaskCase c : {MaskCase{4, true, false, 0, 0.72f}, MaskCase{76, true, false, 0, -0.72f},
             MaskCase{36, false, true, -0.72f, 0}, MaskCase{44, false, true, 0.72f, 0}, MaskCase{0, true, true, 0, 0},
             MaskCase{40, false, false, 0, 0}}) {
        SCOPED_TRACE(c.cell);
        Board* b = f.Cell(c.cell);
        EXPECT_EQ(b->m_maskX != nullptr, c.x);
        EXPECT_EQ(b->m_maskY != nullptr, c.y);
        engine::Vec3 p = b->GetBoardPos();
        // Positions are compared only where a cell has a single mask; for the corner it is enough
        // that both exist.
        if (c.x && !c.y) {
            engine::Vec3 m = b->m_maskX->GetTransform().Position();
            EXPECT_NEAR(m.x, p.x, 1e-5);
            EXPECT_NEAR(m.y, p.y + c.dy, 1e-5);
            EXPECT_NEAR(m.z, p.z + 1.01f, 1e-5);
        }
        if (c.y && !c.x) {
            engine::Vec3 m = b->m_maskY->GetTransform().Position();
            EXPECT_NEAR(m.x, p.x + c.dx, 1e-5);
            EXPECT_NEAR(m.y, p.y, 1e-5);
        }
    }
    // Asking for a mask that is already there must keep the first object. A second one would
    // replace the pointer and leave the first without an owner in the cell.
    engine::Object* mask = f.Cell(4)->m_maskX;
    f.Cell(4)->MaskPanelX(0.72f);
    EXPECT_EQ(f.Cell(4)->m_maskX, mask);
}

TEST_F(BoardPanelSetup, ReinitialisingKeepsTheMatchFlagsAndClearsTheRest)
{
    Put(stage, 40, PanelType::Jam);
    Put(stage, 40, PanelType::Ice_Cage, 2);
    f.Build(stage);
    Board* b = f.Cell(4, 4);
    b->GenItem(ItemType::Normal, ColorType::GREEN, false, false);
    // These fields are set by hand to values that differ from a fresh cell, so that Init has
    // something to keep or to clear.
    b->IsMatchingCheck = true;
    b->m_NextItemType = ItemType::Bomb;
    b->IsItemBrusting = true;
    b->PanelBrustingCount = 2;
    b->IsDropAnim = true;
    // Both pointers are taken before Init, because the cell forgets its piece and panels there.
    // The objects are only switched off, so they can still be asked afterwards.
    Item* piece = b->m_item;
    Panel* cage = b->GetPanel(PanelType::Ice_Cage);
    b->Init(4, 4, *f.match->m_CSD);
    EXPECT_TRUE(b->IsMatchingCheck);
    // A special piece promised in the last stage is not made in the next one.
    EXPECT_EQ(b->m_NextItemType, ItemType::None);
    EXPECT_FALSE(b->IsItemBrusting);
    EXPECT_EQ(b->PanelBrustingCount, 0);
    EXPECT_FALSE(b->IsDropAnim);
    EXPECT_FALSE(b->IsJamBoard);
    EXPECT_EQ(b->m_item, nullptr);
    EXPECT_TRUE(b->m_listPanel.empty());
    // Init empties the cell completely, the floor included; the panels have to be generated again
    // before the cell can be used.
    EXPECT_EQ(b->m_defaultPanel, nullptr);
    EXPECT_FALSE(piece->GetObject().ActiveSelf());
    EXPECT_FALSE(cage->GetObject().ActiveSelf());
}

TEST_F(BoardPanelSetup, TheRegistryKnowsEveryKindsTemplateFlags)
{
    // The stage painter reads flags through the registry without a panel on the board.
    ASSERT_EQ(f.panels->Dic_PanelInfo.size(), PanelTable::All().size());
    for (const PanelInfo& info : PanelTable::All()) {
        SCOPED_TRACE(engine::EnumToString(info.type));
        Panel* p = f.panels->GetPanelInfo(info.type);
        ASSERT_NE(p, nullptr);
        // The lookup hands out the stored template panel itself and not a copy, so changing it
        // would change what every later reader sees.
        EXPECT_EQ(p, f.panels->Dic_PanelInfo.at(info.type));
        EXPECT_EQ(p->m_PanelType, info.type);
        EXPECT_EQ(p->ItemExist, info.ItemExist);
        EXPECT_EQ(p->PanelBrust, info.PanelBrust);
        EXPECT_EQ(p->TogetherMission, info.TogetherMission);
        EXPECT_EQ(p->List_Sprite, info.sprites);
        // Template panels must stay inactive, or they would take part in the scene beside the real
        // ones.
        EXPECT_FALSE(p->GetObject().ActiveInHierarchy());
    }
    // What the board relies on of the kinds whose hits never report.
    EXPECT_FALSE(f.panels->GetPanelInfo(PanelType::Bottle_Cage)->PanelBrust);
    EXPECT_FALSE(f.panels->GetPanelInfo(PanelType::Stele)->PanelBrust);
    EXPECT_FALSE(f.panels->GetPanelInfo(PanelType::Fixed_Block)->ItemExist);
    EXPECT_FALSE(f.panels->GetPanelInfo(PanelType::Fixed_Block)->PanelDestroy);
    // A kind nobody registered gives none.
    f.panels->Dic_PanelInfo.erase(PanelType::Jam);
    EXPECT_EQ(f.panels->GetPanelInfo(PanelType::Jam), nullptr);
}

TEST_F(BoardPanelSetup, AnUnregisteredKindIsSkipped)
{
    // Removed from the source list before the build, whereas the test above takes a kind out of
    // the finished dictionary.
    std::erase_if(f.panels->List_Panel, [](const PanelObj& e) { return e.m_PanelType == PanelType::Bread_Block; });
    Put(stage, 40, PanelType::Bread_Block, 3);
    Put(stage, 40, PanelType::Jam);
    f.Build(stage);
    // The skipped kind must not stop the rest of the cell's list: the jam queued after the bread
    // is still built.
    ASSERT_EQ(f.Cell(40)->m_listPanel.size(), 1u);
    EXPECT_EQ(f.Cell(40)->m_listPanel[0]->m_PanelType, PanelType::Jam);
    // A direct call reports an unknown kind with null, so callers have to check the result.
    EXPECT_EQ(f.panels->CreatePanel(PanelType::Bread_Block, &f.Cell(40)->GetObject()), nullptr);
}
