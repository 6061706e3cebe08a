/*
 * Checks panels whose cells act together: the cake of four quarters, the jewel tree, the tablet
 * buried under covers, and the ring that pulls a piece in from a neighbour. Parts are added one
 * cell at a time and lean on one anchor, such as the cake's A quarter or the cell a tablet's parts
 * name. Effects that take time are stepped with harness.Advance, so the amounts passed belong to
 * what is checked after them. Tree and tablet tests open a mission first, because the goals still
 * open decide how those panels react.
 */
#include "tests/game/board/panels/PanelTestField.h"

#include "game/ability/AbilityManager.h"
#include "game/board/Item.h"
#include "game/board/panels/CakePanel.h"
#include "game/board/panels/JewelTreePanel.h"
#include "game/board/panels/RingPanel.h"
#include "game/board/panels/StelePanel.h"
#include "game/core/MissionInfo.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MultiCell : public testing::Test {
protected:
    // Every other cell gets a plain piece, colours in turn so nothing lines up by itself.
    void Pieces(const std::vector<int>& cells)
    {
        // Taken in turn, so consecutive cells in the list never get the same colour.
        const ColorType colours[] = {ColorType::RED, ColorType::YELLOW, ColorType::GREEN, ColorType::BLUE};
        int i = 0;
        for (int c : cells)
            t.f.Cell(c)->GenItem(ItemType::Normal, colours[i++ % 4], false, false);
    }
    // Replaces both mission lists with this one goal. A count of 0 stands for a goal already
    // reached.
    void OpenMission(MissionType type, MissionKind kind, int count)
    {
        MissionInfo info;
        info.type = type;
        info.kind = kind;
        info.count = count;
        t.missions->List_MsInfo_PC = {info};
        t.missions->List_MsInfo_UI = {info};
    }
    // Scans the whole board and skips empty cells, so pieces are found wherever they have ended
    // up.
    int Count(ItemType type) const
    {
        int n = 0;
        for (Board* b : t.f.match->m_ListBoard)
            if (b->m_item && b->m_item->m_ItemType == type)
                ++n;
        return n;
    }

    PanelTestField t;
};

// A cake on 20, 21, 29, 30 with parts of the given layers.
std::vector<CakePanel*> BuildCake(PanelTestField& t, int layers)
{
    std::vector<CakePanel*> parts;
    // A 2 x 2 square on a board nine cells wide, hence 29 = 20 + 9. Quarter A comes first, so
    // parts[0] is the one that holds the shared count.
    const std::pair<int, PanelType> cake[] = {
        {20, PanelType::Cake_A}, {21, PanelType::Cake_B}, {29, PanelType::Cake_C}, {30, PanelType::Cake_D}};
    for (auto [cell, type] : cake)
        parts.push_back(dynamic_cast<CakePanel*>(t.Add(cell, type, layers)));
    return parts;
}

} // namespace

TEST_F(MultiCell, CakeQuartersShareOneCountAndTheEighthHitStartsTheBlast)
{
    // With an ability runner present the blast takes time, which lets the test see the cake
    // between the eighth hit and its removal. Without one the cake goes at once.
    t.f.harness.Create("Abilities").AddComponent<AbilityManager>();
    std::vector<CakePanel*> parts = BuildCake(t, 3);
    for (CakePanel* p : parts) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->CakePanel_A, parts[0]);
    }
    int hits = 0;
    // Two rounds over four quarters make the eight hits. Each quarter starts with 3 layers and
    // gives up two, which leaves the plate.
    for (int round = 0; round < 2; ++round)
        for (CakePanel* p : parts) {
            PanelTestField::Hit h = t.HitPanel(p->m_Board, p, nullptr);
            ++hits;
            EXPECT_TRUE(h.hit);
            EXPECT_FALSE(h.removed);
            // The count is read from quarter A whichever quarter was hit.
            EXPECT_EQ(parts[0]->CakeBrustCnt, hits);
        }
    // The plate is all that is left: it takes no hit and waits for the blast.
    const char* names[] = {"a", "b", "c", "d"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The plate reads -1 and not 0, and HitPanel removes a panel at 0, so no quarter goes
        // early.
        EXPECT_EQ(parts[i]->Defence, -1);
        EXPECT_EQ(PanelTestField::Shown(parts[i]), std::string("panel_cake_") + names[i] + "_01");
    }
    // The parts go only when the blast reports.
    for (int cell : {20, 21, 29, 30})
        EXPECT_TRUE(t.f.Cell(cell)->IsCakeBoard);
    t.f.harness.Advance(0.4f);
    for (int cell : {20, 21, 29, 30}) {
        EXPECT_FALSE(t.f.Cell(cell)->IsCakeBoard) << cell;
        EXPECT_TRUE(t.f.Cell(cell)->m_listPanel.empty()) << cell;
    }
    // The cake itself scores through the board only; it credits nothing.
    EXPECT_TRUE(t.missions->credits.empty());
}

TEST_F(MultiCell, CakeRefusesSideHitsDuringABlastButNotDirectOnes)
{
    std::vector<CakePanel*> parts = BuildCake(t, 4);
    // Static, so it applies to all cakes. It is set by hand to act as a running blast and put back
    // to 0 below, for the last check and for the tests that follow.
    CakePanel::CakePanelAbility = 1;
    Board* b = parts[1]->m_Board;
    EXPECT_FALSE(t.HitPanel(b, parts[1], b->Right()).hit);
    EXPECT_EQ(parts[1]->Defence, 4);
    EXPECT_TRUE(t.HitPanel(b, parts[1], nullptr).hit);
    EXPECT_EQ(parts[1]->Defence, 3);
    CakePanel::CakePanelAbility = 0;
    EXPECT_TRUE(t.HitPanel(b, parts[1], b->Right()).hit);
}

TEST_F(MultiCell, ACakeWithLayersToSpareBlastsOnce)
{
    std::vector<CakePanel*> parts = BuildCake(t, 5);
    // Without an ability runner the blast takes the cake off at once; count the hits that land.
    int landed = 0;
    // Twelve tries on quarters with 5 layers. The cake goes at the eighth, and the ActiveSelf
    // test, which comes first, keeps the last four tries from reaching quarters already taken off.
    for (int round = 0; round < 3; ++round)
        for (CakePanel* p : parts)
            if (p->GetObject().ActiveSelf() && t.HitPanel(p->m_Board, p, nullptr).hit)
                ++landed;
    EXPECT_EQ(landed, CakePanel::BlastHits);
    for (int cell : {20, 21, 29, 30})
        EXPECT_TRUE(t.f.Cell(cell)->m_listPanel.empty()) << cell;
}

TEST_F(MultiCell, JewelTreeHangsFourJewelsThenHandsOutTheStagesPieces)
{
    // The tree only takes jewels while a goal is open; the next test shows the refusal at 0.
    OpenMission(MissionType::OrderN, MissionKind::Bread, 5);
    Panel* tree = t.Add(20, PanelType::JewelTree_A, 1);
    t.Add(21, PanelType::JewelTree_B, 1);
    t.Add(29, PanelType::JewelTree_C, 1);
    t.Add(30, PanelType::JewelTree_D, 1);
    auto* jewel = dynamic_cast<JewelTreePanel*>(tree);
    ASSERT_NE(jewel, nullptr);
    ASSERT_EQ(jewel->m_ListJewel.size(), 4u);
    // Six plain pieces for four line pieces, so two must be left over at the end.
    Pieces({60, 61, 62, 70, 71, 72});
    const int parts[] = {20, 21, 29, 30};
    for (int i = 0; i < 4; ++i) {
        Board* b = t.f.Cell(parts[i]);
        // All four cells list the same A panel on top, so a hit on any part reaches the one jewel
        // count.
        ASSERT_EQ(b->m_listPanel.back(), tree);
        int reports = 0;
        bool hit = true;
        // This callback is held back until the jewel hangs, whereas the second Brust below reports
        // before it returns.
        tree->Brust(nullptr, [&](bool h, Panel*) {
            ++reports;
            hit = h;
        });
        // A hit on any part while the jewel is being hung is refused at once.
        int refused = 0;
        tree->Brust(nullptr, [&](bool h, Panel*) { refused += h ? 0 : 1; });
        EXPECT_EQ(refused, 1);
        EXPECT_EQ(reports, 0);
        // The fourth jewel also sets off the handing out of pieces, so it gets more time than the
        // first three.
        t.f.harness.Advance(i < 3 ? 0.35f : 2.0f);
        EXPECT_EQ(reports, 1) << i;
        EXPECT_FALSE(hit);
        // Goes 1, 2, 3 and then back to 0, since the full tree empties itself and can be filled
        // again.
        EXPECT_EQ(jewel->JewelCnt, i < 3 ? i + 1 : 0);
    }
    // The stage's four line pieces went to four of the six plain pieces; the tree stays.
    EXPECT_EQ(Count(ItemType::Line_X), 4);
    EXPECT_EQ(Count(ItemType::Normal), 2);
    EXPECT_EQ(t.f.Cell(20)->GetPanel(PanelType::JewelTree_A), tree);
    for (const auto* slot : jewel->m_ListJewel)
        EXPECT_FALSE(slot->GetObject().ActiveSelf());
    // A flag left set on any cell would mean the hand-out did not finish there.
    for (Board* b : t.f.match->m_ListBoard) {
        EXPECT_FALSE(b->IsItemBrusting);
        EXPECT_FALSE(b->IsDropAnim);
    }
}

TEST_F(MultiCell, JewelTreeWithFewerPlainPiecesChangesOnlyThoseAndRefusesOnceAllIsDone)
{
    OpenMission(MissionType::OrderN, MissionKind::Bread, 5);
    auto* jewel = dynamic_cast<JewelTreePanel*>(t.Add(20, PanelType::JewelTree_A, 1));
    ASSERT_NE(jewel, nullptr);
    Pieces({60, 70});
    for (int i = 0; i < 4; ++i) {
        jewel->Brust(nullptr, [](bool, Panel*) {});
        t.f.harness.Advance(i < 3 ? 0.35f : 2.0f);
    }
    EXPECT_EQ(Count(ItemType::Line_X), 2);
    // Two of the four line pieces find no plain piece to change, and the tree must still come to
    // the end of its process.
    EXPECT_FALSE(jewel->IsProcess);

    // No goal is left, so the hit is refused inside the call, with no Advance, and hangs no jewel.
    OpenMission(MissionType::OrderN, MissionKind::Bread, 0);
    bool reported = false, hit = true;
    jewel->Brust(nullptr, [&](bool h, Panel*) {
        reported = true;
        hit = h;
    });
    EXPECT_TRUE(reported);
    EXPECT_FALSE(hit);
    EXPECT_EQ(jewel->JewelCnt, 0);
}

namespace {

// A 3 x 2 tablet anchored on 50 (cells 50, 51, 52, 59, 60, 61), each under one cover.
StelePanel* BuryTablet(PanelTestField& t, int cover = 1)
{
    // The anchor's def holds the tablet's size. Every part, the anchor included, passes 50 as val,
    // which ties the parts to the anchor's cell.
    Panel* stele = t.Add(50, PanelType::Stele, static_cast<int>(SteleType::Stele_3X2), 50);
    for (int part : {51, 52, 59, 60, 61})
        t.Add(part, PanelType::Stele, 0, 50);
    // Added after all the tablet's parts, so that each cover lies on top of its part.
    for (int cell : {50, 51, 52, 59, 60, 61})
        t.Add(cell, PanelType::Stele_Hide, cover);
    return dynamic_cast<StelePanel*>(stele);
}

} // namespace

TEST_F(MultiCell, ATabletShowsWhenTheLastCoverOverItGoes)
{
    // Two tablets are wanted and one is buried, so a goal is still open after the find and the
    // loose cover has to stay.
    OpenMission(MissionType::Stele, MissionKind::Stele, 2);
    StelePanel* stele = BuryTablet(t);
    ASSERT_NE(stele, nullptr);
    // A cover elsewhere, over nothing.
    Panel* loose = t.Add(10, PanelType::Stele_Hide, 2);
    // The anchor is bared second, which shows that uncovering it is not enough by itself.
    const int cells[] = {61, 50, 51, 52, 59, 60};
    for (int i = 0; i < 6; ++i) {
        Board* b = t.f.Cell(cells[i]);
        PanelTestField::Hit h = t.HitPanel(b, b->GetPanel(PanelType::Stele_Hide), nullptr);
        EXPECT_TRUE(h.hit);
        bool last = i == 5;
        EXPECT_EQ(t.f.Cell(50)->GetPanel(PanelType::Stele) != nullptr, !last) << i;
        EXPECT_EQ(t.missions->GetMissionLeftCnt(MissionType::Stele, MissionKind::Stele), last ? 1 : 2) << i;
    }
    for (int cell : {50, 51, 52, 59, 60, 61})
        EXPECT_EQ(t.f.Cell(cell)->GetPanel(PanelType::Stele), nullptr) << cell;
    EXPECT_FALSE(stele->GetObject().ActiveSelf());
    // Another tablet is still to find: sand elsewhere stays.
    EXPECT_EQ(t.f.Cell(10)->GetPanel(PanelType::Stele_Hide), loose);
}

TEST_F(MultiCell, TheLastTabletFoundClearsEveryCoverLeft)
{
    OpenMission(MissionType::Stele, MissionKind::Stele, 1);
    BuryTablet(t, 2);
    t.Add(10, PanelType::Stele_Hide, 3);
    t.Add(11, PanelType::Stele_Hide, 1);
    // This round takes the covers from 2 layers to 1, so nothing is bare yet.
    for (int cell : {50, 51, 52, 59, 60, 61}) {
        Board* b = t.f.Cell(cell);
        t.HitPanel(b, b->GetPanel(PanelType::Stele_Hide), nullptr);
    }
    EXPECT_NE(t.f.Cell(50)->GetPanel(PanelType::Stele), nullptr);
    // The second layer of the last cell but one leaves one cover with a layer.
    for (int cell : {50, 51, 52, 59, 60}) {
        Board* b = t.f.Cell(cell);
        t.HitPanel(b, b->GetPanel(PanelType::Stele_Hide), nullptr);
    }
    EXPECT_NE(t.f.Cell(50)->GetPanel(PanelType::Stele), nullptr);
    Board* lastCell = t.f.Cell(61);
    // The sixth cell goes bare, the count drops from 1 to 0, and that clears the covers on 10 and
    // 11 whatever layers they have.
    t.HitPanel(lastCell, lastCell->GetPanel(PanelType::Stele_Hide), nullptr);
    EXPECT_EQ(t.f.Cell(50)->GetPanel(PanelType::Stele), nullptr);
    EXPECT_EQ(t.missions->GetMissionLeftCnt(MissionType::Stele, MissionKind::Stele), 0);
    EXPECT_EQ(t.f.Cell(10)->GetPanel(PanelType::Stele_Hide), nullptr);
    EXPECT_EQ(t.f.Cell(11)->GetPanel(PanelType::Stele_Hide), nullptr);
}

TEST_F(MultiCell, ARingTakesTheFirstSourceOfItsColourAndMakesItALinePiece)
{
    // Cell 40 falls from above first, then from the left (both hold red).
    Stage stage = BoardTestField::FloorStage();
    // One entry for each of the 81 cells, all falling from above; cell 40 then gets a second
    // source to its left.
    stage.DropDirs.emplace(81, std::vector<DROP_DIR>{DROP_DIR::U});
    (*stage.DropDirs)[40] = {DROP_DIR::U, DROP_DIR::L};
    stage.isUseGravity = true;
    stage.panels[40].listinfo.push_back({PanelType::Ring, static_cast<int>(ColorType::RED), 0, std::nullopt});
    // The fixture has already built a plain floor. This builds the field again from the changed
    // stage, so cells are looked up only afterwards.
    t.f.Build(stage);
    auto* ring = dynamic_cast<RingPanel*>(t.f.Cell(40)->GetPanel(PanelType::Ring));
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(t.f.Cell(40)->IsRingBoard);
    EXPECT_FALSE(t.f.Cell(40)->IsPanelItemExist());
    Item* above = t.f.Cell(31)->GenItem(ItemType::Normal, ColorType::RED, false, false);
    Item* left = t.f.Cell(39)->GenItem(ItemType::Normal, ColorType::RED, false, false);
    // Red as well, but the right side is not among the cell's drop directions, so it is no source
    // for the ring.
    t.f.Cell(41)->GenItem(ItemType::Normal, ColorType::RED, false, false);
    t.f.harness.Advance(0.2f);

    // The ring gives up its cell flag and its place in the list at once; the piece arrives later,
    // and IsItemBrusting stays set until then.
    RingPanel::CheckRings();
    EXPECT_FALSE(t.f.Cell(40)->IsRingBoard);
    EXPECT_TRUE(Board::ListRingPanel.empty());
    // Index 0 in the cell's directions is the one from above, which wins over the equally red
    // piece on the left.
    EXPECT_EQ(t.f.Cell(40)->SeleteDropIndex, 0);
    EXPECT_TRUE(t.f.Cell(40)->IsItemBrusting);
    t.f.harness.Advance(1.0f);
    Board* cell = t.f.Cell(40);
    ASSERT_NE(cell->m_item, nullptr);
    // The test accepts either direction for the line piece.
    EXPECT_TRUE(cell->m_item->m_ItemType == ItemType::Line_X || cell->m_item->m_ItemType == ItemType::Line_Y);
    EXPECT_EQ(cell->m_item->m_Color, ColorType::RED);
    EXPECT_EQ(t.f.Cell(31)->m_item, nullptr);
    EXPECT_FALSE(above->GetObject().ActiveSelf());
    EXPECT_EQ(t.f.Cell(39)->m_item, left);
    EXPECT_EQ(cell->GetPanel(PanelType::Ring), nullptr);
    EXPECT_FALSE(cell->IsItemBrusting);
    EXPECT_TRUE(cell->IsMatchingCheck);
}
