/*
 * Checks panels that wear down layer by layer: what a hit reports, which sprite stays, which goal
 * is credited and when the panel leaves its cell. Most tests go through PanelTestField::HitPanel,
 * which calls Brust and does the follow-up in the same call, so no time has to pass. The two tests
 * at the end use Board::PanelBrust, where credit and removal arrive only once the harness clock
 * has moved on; the bottle cage tests wait too, for keys to land. Loops inside a test share one
 * field and one credit log, so each round takes a fresh cell.
 */
#include "tests/game/board/panels/PanelTestField.h"

#include "game/board/Item.h"
#include "game/board/items/KeyItem.h"
#include "game/board/panels/BottleCagePanel.h"
#include "game/board/panels/CrackerPanel.h"
#include "game/board/panels/CreatorPanel.h"
#include "game/board/panels/IceCreamPanel.h"
#include "game/board/panels/S_TreePanel.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class LayeredPanels : public testing::Test {
protected:
    PanelTestField t;
};

// One row of the table that drives the layer-by-layer test; a new layered kind is covered by
// adding a row.
struct LayeredKind {
    PanelType type;
    // Name without its layer suffix. Layer() appends that, so bread with 5 layers is expected to
    // show panel_bread_05.
    std::string sprite;
    int maxLayers;
    // The goal one layer counts toward; none for kinds that credit nothing.
    std::optional<std::pair<MissionType, MissionKind>> goal;
};

// The maxLayers values add up to 23, and the first test uses one cell per layer count, so it fills
// cells 0 to 22. More rows have to keep that total within the board's cells.
const LayeredKind LayeredKinds[] = {
    {PanelType::Lolly_Cage, "panel_lolly_cage", 3, {{MissionType::OrderN, MissionKind::LollyCage}}},
    {PanelType::Ice_Cage, "panel_ice_cage", 3, {{MissionType::OrderN, MissionKind::IceCage}}},
    {PanelType::Bread_Block, "panel_bread", 5, {{MissionType::OrderN, MissionKind::Bread}}},
    {PanelType::IceCream_Block, "panel_icecream", 3, {{MissionType::IceCream, MissionKind::IceCream}}},
    {PanelType::Wafer_floor, "panel_wafer", 3, {{MissionType::Wafer, MissionKind::Wafer}}},
    {PanelType::S_Tree, "panel_s_tree", 3, {{MissionType::OrderN, MissionKind::S_Tree}}},
    {PanelType::Stele_Hide, "panel_stele_hide", 3, std::nullopt},
};

// The zero is literal, so names come out with two digits only for n from 1 to 9.
std::string Layer(const std::string& prefix, int n) { return prefix + "_0" + std::to_string(n); }

} // namespace

TEST_F(LayeredPanels, EachHitTakesOneLayerCreditsOnceAndTheLastRemovesThePanel)
{
    int cell = 0;
    for (const LayeredKind& kind : LayeredKinds) {
        // The cell moves on with every layer count and is not reset between kinds, so no panel is
        // stacked on a cell used before.
        for (int layers = 1; layers <= kind.maxLayers; ++layers, ++cell) {
            SCOPED_TRACE(engine::EnumToString(kind.type) + " with " + std::to_string(layers));
            // The size of the whole log is compared with the hits of this round, so credits of the
            // round before must go first.
            t.missions->credits.clear();
            Board* b = t.f.Cell(cell);
            Panel* panel = t.Add(cell, kind.type, layers);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(PanelTestField::Shown(panel), Layer(kind.sprite, layers));
            // Bread with 5 layers, for example, goes through Defence 4, 3, 2, 1, 0 while showing
            // _04, _03, _02, _01 and again _01; only the fifth hit removes it.
            for (int hit = 1; hit <= layers; ++hit) {
                PanelTestField::Hit h = t.HitPanel(b, panel, nullptr);
                EXPECT_EQ(h.reports, 1);
                EXPECT_TRUE(h.hit);
                EXPECT_EQ(panel->Defence, layers - hit);
                // The last layer keeps its look; the board hides and removes the panel.
                EXPECT_EQ(PanelTestField::Shown(panel), Layer(kind.sprite, std::max(1, layers - hit)));
                EXPECT_EQ(h.removed, hit == layers);
                int credited = kind.goal ? t.missions->Count(kind.goal->first, kind.goal->second) : 0;
                EXPECT_EQ(credited, kind.goal ? hit : 0);
                // Count looks at the expected goal alone. The total size also catches a credit
                // that went to some other goal, and any credit at all from a kind without one.
                EXPECT_EQ(static_cast<int>(t.missions->credits.size()), kind.goal ? hit : 0);
            }
            EXPECT_EQ(b->GetPanel(kind.type), nullptr);
        }
    }
}

// The hit is handed to the block itself, not to the board, so the refusal has to come from the
// block's own Brust while a cage shares its cell.
TEST_F(LayeredPanels, BlocksUnderABottleCageRefuseEveryHitUntilTheCageIsGone)
{
    int cell = 10;
    for (PanelType type : {PanelType::Bread_Block, PanelType::IceCream_Block, PanelType::Cracker}) {
        SCOPED_TRACE(engine::EnumToString(type));
        t.missions->credits.clear();
        // The flag is static and outlives both panel and test, so it is reset before the check
        // that a refused hit leaves it alone.
        IceCreamPanel::m_IceCreamBrust = false;
        // Raised before use: the three blocks stand on cells 11, 12 and 13.
        ++cell;
        Board* b = t.f.Cell(cell);
        // For a cracker this 2 is a colour, not a number of layers; either way Defence must still
        // read 2 after a refusal.
        Panel* block = t.Add(cell, type, 2);
        Panel* cage = t.Add(cell, PanelType::Bottle_Cage, 1);
        // Tried twice, so that a refusal which wore the cage down would show on the second hit.
        for (int i = 0; i < 2; ++i) {
            PanelTestField::Hit h = t.HitPanel(b, block, nullptr);
            EXPECT_EQ(h.reports, 1);
            EXPECT_FALSE(h.hit);
            EXPECT_EQ(block->Defence, 2);
        }
        EXPECT_FALSE(IceCreamPanel::m_IceCreamBrust);
        EXPECT_TRUE(t.missions->credits.empty());
        b->PanelDestroy(cage);
        PanelTestField::Hit h = t.HitPanel(b, block, nullptr);
        EXPECT_TRUE(h.hit);
        // Of the three kinds only the ice cream block raises the flag, and only with a hit that
        // lands.
        EXPECT_EQ(IceCreamPanel::m_IceCreamBrust, type == PanelType::IceCream_Block);
    }
}

TEST_F(LayeredPanels, ACrackerGoesInOneHitFromItsOwnColourOnly)
{
    struct Case {
        const char* what;
        // For a side hit, the colour of the piece placed on the neighbour.
        std::optional<ColorType> sideColour; // none: a direct hit
        bool broken;
    };
    const Case cases[] = {
        {"direct hit", std::nullopt, true},
        {"side hit from a red piece", ColorType::RED, true},
        {"side hit from a blue piece", ColorType::BLUE, false},
    };
    int cell = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.missions->credits.clear();
        Board* b = t.f.Cell(cell);
        // A cracker's def carries its colour, so it has no layers to count and one accepted hit
        // brings Defence to 0.
        auto* cracker = dynamic_cast<CrackerPanel*>(t.Add(cell, PanelType::Cracker, static_cast<int>(ColorType::RED)));
        ASSERT_NE(cracker, nullptr);
        EXPECT_EQ(PanelTestField::Shown(cracker), "panel_cracker_01");
        // A null root marks a direct hit. A side hit passes the neighbouring board, whose piece
        // supplies the colour that must match.
        Board* root = nullptr;
        if (c.sideColour) {
            root = b->Left();
            root->GenItem(ItemType::Normal, *c.sideColour, false, false);
        }
        PanelTestField::Hit h = t.HitPanel(b, cracker, root);
        EXPECT_EQ(h.reports, 1);
        EXPECT_EQ(h.hit, c.broken);
        EXPECT_EQ(h.removed, c.broken);
        EXPECT_EQ(t.missions->Count(MissionType::OrderN, MissionKind::Cracker), c.broken ? 1 : 0);
        // Steps of two keep the left neighbour, which holds the root piece, off the cell of the
        // previous cracker: 30, 32, 34 with roots on 29, 31, 33.
        cell += 2;
    }
}

TEST_F(LayeredPanels, KindsThatAreNeverHitRefuseOnceAndStay)
{
    const PanelType kinds[] = {PanelType::Default_Empty, PanelType::Creator_Empty, PanelType::Creator_Food,
        PanelType::Creator_Key_TimeBomb, PanelType::Fixed_Block, PanelType::MagicColor, PanelType::IceCream_Creator,
        PanelType::Jam, PanelType::Bottle_Cage};
    int cell = 40;
    for (PanelType type : kinds) {
        SCOPED_TRACE(engine::EnumToString(type));
        Board* b = t.f.Cell(cell++);
        // The counter has already moved on in the line above, so the index is read from the board.
        Panel* panel = t.Add(b->Index(), type, 2);
        ASSERT_NE(panel, nullptr);
        PanelTestField::Hit h = t.HitPanel(b, panel, nullptr);
        EXPECT_EQ(h.reports, 1);
        EXPECT_FALSE(h.hit);
        EXPECT_EQ(panel->Defence, 2);
        EXPECT_EQ(b->m_listPanel.back(), panel);
    }
    // The floor panel sits in m_defaultPanel and is hit on a cell to which the loop added nothing.
    Board* floor = t.f.Cell(60);
    ASSERT_NE(floor->m_defaultPanel, nullptr);
    EXPECT_FALSE(t.HitPanel(floor, floor->m_defaultPanel, nullptr).hit);
    // The log is not cleared in the loop, so a credit from any of the kinds above would show here.
    EXPECT_TRUE(t.missions->credits.empty());
}

TEST_F(LayeredPanels, JamCreditsItsGoalWhenItSpreads)
{
    Panel* jam = t.Add(5, PanelType::Jam, -1);
    ASSERT_NE(jam, nullptr);
    EXPECT_TRUE(t.missions->credits.empty());
    // Placing jam credits nothing; the credit comes from Create, which is called by hand here.
    jam->Create();
    EXPECT_EQ(t.missions->Count(MissionType::Jam, MissionKind::Jam), 1);
}

TEST_F(LayeredPanels, TreeOutcomeFollowsTheRunningSumOfItsWeights)
{
    // The running sum is 3 after index 2, 4 after index 5 and 6 after index 14. The outcome is the
    // first whose sum exceeds the draw, so 2 still gives Line_Y, 3 gives Rainbow, 4 and 5 give
    // Key, and 6 lies past the total and gives None.
    std::vector<int> weights(15, 0);
    // With all weights zero the sum never exceeds a draw, so even 0 gives None.
    EXPECT_EQ(S_TreePanel::PickOutcome(weights, 0), ItemType::None);
    weights[2] = 3; // Line_Y
    weights[5] = 1; // Rainbow
    weights[14] = 2; // Key
    const std::pair<int, ItemType> draws[] = {{0, ItemType::Line_Y}, {2, ItemType::Line_Y}, {3, ItemType::Rainbow},
        {4, ItemType::Key}, {5, ItemType::Key}, {6, ItemType::None}};
    for (auto [r, expected] : draws)
        EXPECT_EQ(S_TreePanel::PickOutcome(weights, r), expected) << r;
}

TEST_F(LayeredPanels, ATreeWithoutWeightsLeavesANormalPieceOfAStageColour)
{
    // All-zero rows make the draw end in None, which is the case where the tree falls back to a
    // normal piece.
    t.f.items->m_S_TreeData.List_Prob.assign(5, std::vector<int>(15, 0));
    Board* b = t.f.Cell(22);
    Panel* tree = t.Add(22, PanelType::S_Tree, 1);
    EXPECT_TRUE(t.HitPanel(b, tree, nullptr).removed);
    ASSERT_NE(b->m_item, nullptr);
    EXPECT_EQ(b->m_item->m_ItemType, ItemType::Normal);
    // The colour is not fixed by the test, so only its range, 1 to 6, is checked.
    EXPECT_GE(static_cast<int>(b->m_item->m_Color), 1);
    EXPECT_LE(static_cast<int>(b->m_item->m_Color), 6);
}

TEST_F(LayeredPanels, CreatorHandleMakesOneFullTurn)
{
    auto* creator = dynamic_cast<CreatorPanel*>(t.Add(4, PanelType::Creator_Sprial, 1));
    ASSERT_NE(creator, nullptr);
    ASSERT_NE(creator->sr_handle, nullptr);
    creator->AddAction();
    // The handle turns from 0 towards -360 degrees: after 0.25 s it is past the half turn, and
    // after 0.65 s in all it rests at the end. The final angle is expected as -360, not wrapped
    // round to 0.
    t.f.harness.Advance(0.25f);
    float mid = creator->sr_handle->GetTransform().LocalEuler().z;
    EXPECT_LT(mid, -180.0f);
    t.f.harness.Advance(0.4f);
    EXPECT_FLOAT_EQ(creator->sr_handle->GetTransform().LocalEuler().z, -360.0f);
}

namespace {

// Bottle cages with keys on the field.
class BottleCages : public LayeredPanels {
protected:
    // Null if the cell's top panel is not a bottle cage; tests that use the result as a cage
    // assert on it first.
    BottleCagePanel* Cage(int cell, int layers)
    {
        return dynamic_cast<BottleCagePanel*>(t.Add(cell, PanelType::Bottle_Cage, layers));
    }
    Item* Key(int cell, ColorType colour) { return t.f.Cell(cell)->GenItem(ItemType::Key, colour, false, false); }
};

} // namespace

TEST_F(BottleCages, EveryKeyArrivalTakesALayerAndTheLastRemovesTheCage)
{
    BottleCagePanel* two = Cage(20, 2);
    BottleCagePanel* one = Cage(24, 1);
    ASSERT_TRUE(two && one);
    Item* k1 = Key(60, ColorType::RED);
    Item* k2 = Key(61, ColorType::BLUE);
    // A key left on the field once the cages are gone.
    Item* spare = Key(70, ColorType::GREEN);
    ASSERT_TRUE(k1 && k2 && spare);
    // Four arrivals for three layers: the cage with two layers takes both keys, the other is gone
    // after the first, and the second key to reach it credits nothing. That gives the 3 credits
    // expected below.
    for (Item* key : {k1, k2})
        for (BottleCagePanel* cage : {two, one})
            cage->BottleBrust(key);
    // Each key under way holds the count of its target cell up by one, even where the cage has
    // fewer layers left than keys coming.
    EXPECT_EQ(t.f.Cell(20)->PanelBrustingCount, 2);
    EXPECT_EQ(t.f.Cell(24)->PanelBrustingCount, 2);

    t.f.harness.Advance(1.2f);
    EXPECT_EQ(t.missions->Count(MissionType::OrderN, MissionKind::Bottle), 3);
    EXPECT_EQ(t.f.Cell(20)->GetPanel(PanelType::Bottle_Cage), nullptr);
    EXPECT_EQ(t.f.Cell(24)->GetPanel(PanelType::Bottle_Cage), nullptr);
    EXPECT_EQ(t.f.Cell(20)->PanelBrustingCount, 0);
    EXPECT_EQ(t.f.Cell(24)->PanelBrustingCount, 0);
    EXPECT_TRUE(Board::ListBottlePanel.empty());
    EXPECT_TRUE(t.f.Cell(20)->IsMatchingCheck);
    // With no cage left the keys on the board turn into plain pieces of their colour; the
    // flying keys went back to the pool.
    for (int cell : {60, 61, 70}) {
        // BottleBrust leaves the key piece on its cell and sends a separate flying one, so 60 and
        // 61 still hold pieces.
        ASSERT_NE(t.f.Cell(cell)->m_item, nullptr);
        EXPECT_EQ(t.f.Cell(cell)->m_item->m_ItemType, ItemType::Normal);
    }
    EXPECT_EQ(t.f.Cell(70)->m_item->m_Color, ColorType::GREEN);
    EXPECT_EQ(KeyItem::m_Count, 0);
}

TEST_F(BottleCages, KeysStayKeysWhileACageRemains)
{
    BottleCagePanel* first = Cage(20, 1);
    // This cage gets no key. Keys turn into plain pieces only when the list of cages is empty, and
    // it keeps one entry there.
    Cage(30, 3);
    Item* key = Key(60, ColorType::RED);
    first->BottleBrust(key);
    t.f.harness.Advance(1.2f);
    EXPECT_EQ(t.f.Cell(20)->GetPanel(PanelType::Bottle_Cage), nullptr);
    EXPECT_EQ(Board::ListBottlePanel.size(), 1u);
    EXPECT_EQ(t.f.Cell(60)->m_item->m_ItemType, ItemType::Key);
}

TEST_F(LayeredPanels, TheBoardsHitReachesTheLayerThatDirectAndSideHitsCanTouch)
{
    struct Case {
        const char* what;
        std::vector<std::pair<PanelType, int>> stack; // lowest first
        bool side;
        // Index into the stack of the panel that loses a layer; -1 for none.
        int hit;
    };
    const Case cases[] = {
        {"a floor cover takes direct hits", {{PanelType::Wafer_floor, 2}}, false, 0},
        {"a floor cover ignores side hits", {{PanelType::Wafer_floor, 2}}, true, -1},
        {"a block breaks from beside", {{PanelType::Bread_Block, 2}}, true, 0},
        {"a cage over a cover takes the direct hit", {{PanelType::Wafer_floor, 2}, {PanelType::Lolly_Cage, 2}}, false, 1},
        {"neither a cage nor a cover is hit from beside", {{PanelType::Wafer_floor, 2}, {PanelType::Ice_Cage, 2}}, true, -1},
        {"jam is passed over", {{PanelType::Bread_Block, 2}, {PanelType::Jam, 1}}, false, 0},
        {"jam is passed over by side hits too", {{PanelType::IceCream_Block, 2}, {PanelType::Jam, 1}}, true, 0},
        {"a bottle cage stops the hit", {{PanelType::Bread_Block, 2}, {PanelType::Bottle_Cage, 2}}, false, -1},
    };
    // Cells 0, 3, 6 and so on up to 21, so the right neighbour used as the side root is bare floor
    // in each case.
    int cell = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board* b = t.f.Cell(cell);
        std::vector<Panel*> stack;
        for (auto [type, def] : c.stack)
            stack.push_back(t.Add(cell, type, def));
        // Read back from the panels, so the check is about the change one hit makes and not about
        // the starting value.
        std::vector<int> before;
        for (Panel* p : stack)
            before.push_back(p->Defence);
        b->PanelBrust(c.side ? b->Right() : nullptr);
        // The credit and the release of PanelBrustingCount come with a delay; checked at once,
        // both would fail.
        t.f.harness.Advance(0.4f);
        for (std::size_t i = 0; i < stack.size(); ++i)
            EXPECT_EQ(stack[i]->Defence, before[i] - (static_cast<int>(i) == c.hit ? 1 : 0)) << i;
        EXPECT_EQ(b->PanelBrustingCount, 0);
        EXPECT_EQ(t.missions->credits.size(), c.hit >= 0 ? 1u : 0u);
        t.missions->credits.clear();
        cell += 3;
    }
}

TEST_F(LayeredPanels, TheBoardHidesTheLastLayerAtOnceAndRemovesItAfterTheCredit)
{
    Board* b = t.f.Cell(40);
    Panel* wafer = t.Add(40, PanelType::Wafer_floor, 1);
    b->PanelBrust(nullptr);
    // The hit works in two steps. Defence and the sprite change at once, while the panel stays on
    // top of the cell's list, uncredited, until the clock has run.
    EXPECT_EQ(wafer->Defence, 0);
    EXPECT_FALSE(wafer->m_SpriteRender->GetObject().ActiveSelf());
    EXPECT_EQ(b->m_listPanel.back(), wafer);
    EXPECT_TRUE(t.missions->credits.empty());
    t.f.harness.Advance(0.3f);
    EXPECT_EQ(b->GetPanel(PanelType::Wafer_floor), nullptr);
    EXPECT_EQ(t.missions->Count(MissionType::Wafer, MissionKind::Wafer), 1);
}
