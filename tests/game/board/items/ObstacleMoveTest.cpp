/*
 * Plays obstacle pieces through a started stage and checks what the finished turn left behind.
 * StartQuiet brings the stage to the player's wait; a test then puts pieces on chosen cells, sets
 * off a burst, a swap or taps, and steps the match until it waits again or fails. Results are read
 * from the pieces, the missions and static counters and lists, which outlive a single test.
 */
#include "tests/game/match/MoveTestSupport.h"

#include "game/ability/AbilityManager.h"
#include "game/board/Board.h"
#include "game/board/Panel.h"
#include "game/board/panels/BottleCagePanel.h"
#include "game/board/ItemManager.h"
#include "game/board/items/ChameleonItem.h"
#include "game/board/items/DonutItem.h"
#include "game/board/items/JellyBearItem.h"
#include "game/board/items/JellyMon.h"
#include "game/board/items/KeyItem.h"
#include "game/board/items/MysteryItem.h"
#include "game/board/items/SpiralItem.h"
#include "game/board/items/TimeBombItem.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Row 5 becomes four red in a row when the yellow at (2, 5) and the red above it swap.
const std::vector<std::pair<int, int>> kFourAfterSwap = {{0, 5}, {1, 5}, {3, 5}, {2, 4}};

void StartQuiet(MatchHarness& h)
{
    h.StartStage(OpenGoalStage());
    h.Play();
    ASSERT_GE(StepUntilWait(h), 0);
}

// count is a plain function pointer, so each case passes a lambda without captures that reads the
// kind's static counter afresh on each call. sideHit says whether a burst next to the piece is
// expected to take it.
struct SideCase {
    const char* name;
    ItemType type;
    int (*count)();
    bool sideHit;
};

void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

class SideHits : public testing::TestWithParam<SideCase> {};

} // namespace

TEST_P(SideHits, ANeighboursBurstTakesOnlyTheKindsItReaches)
{
    const SideCase& c = GetParam();
    MatchHarness h;
    StartQuiet(h);
    // The obstacle sits beside the burst, on the same row, so no fall brings it into the gap.
    h.SetBoardText(RedOnCheckerboard({}));
    h.Cell(3, 4)->GenItem(c.type, ColorType::RED, false, false);
    h.Cell(5, 4)->GenItem(c.type, ColorType::RED, false, false);
    h.Step();
    int before = c.count();
    // The counters are static, so asking for exactly 2 also catches a count left over from an
    // earlier case.
    ASSERT_EQ(before, 2);

    h.Cell(4, 4)->Brust(false, 0, true, false);
    h.Advance(1.0f);
    ASSERT_GE(StepUntilWait(h), 0);
    // One burst at (4, 4) has both pieces as neighbours, at x 3 and x 5, so a kind hit from the
    // side drops from 2 to 0 and the others keep 2.
    EXPECT_EQ(c.count(), c.sideHit ? 0 : 2);

    // A direct hit always takes the piece.
    int left = c.count();
    // Kinds already taken from the side have none left and skip this; the others go from 2 to 1,
    // as only the piece at (3, 4) is hit.
    if (left > 0) {
        h.Cell(3, 4)->Brust(false, 0, true, false);
        h.Advance(1.0f);
        ASSERT_GE(StepUntilWait(h), 0);
        EXPECT_EQ(c.count(), left - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SideHits,
    testing::Values(SideCase{"Donut", ItemType::Donut, [] { return DonutItem::m_Count; }, true},
        SideCase{"Spiral", ItemType::Spiral, [] { return SpiralItem::m_Count; }, true},
        SideCase{"JellyBear", ItemType::JellyBear, [] { return JellyBearItem::m_Count; }, true},
        SideCase{"TimeBomb", ItemType::TimeBomb, [] { return TimeBombItem::m_Count; }, false},
        SideCase{"Mystery", ItemType::Mystery, [] { return MysteryItem::m_Count; }, false},
        SideCase{"Chameleon", ItemType::Chameleon, [] { return ChameleonItem::m_Count; }, false},
        SideCase{"Key", ItemType::Key, [] { return KeyItem::m_Count; }, false}),
    [](const testing::TestParamInfo<SideCase>& info) { return std::string(info.param.name); });

TEST(ObstacleMove, ATimeBombThatRunsOutLosesTheStage)
{
    MatchHarness h;
    StartQuiet(h);
    h.SetBoardText(RedOnCheckerboard(kFourAfterSwap));
    h.Cell(2, 5)->GenItem(ItemType::Normal, ColorType::YELLOW, false, false);
    // Column 8 is clear of the match in columns 0 to 3, so the bomb stays put while its count runs
    // out.
    auto* bomb = dynamic_cast<TimeBombItem*>(h.Cell(8, 0)->GenItem(ItemType::TimeBomb, ColorType::RED, false, false));
    ASSERT_NE(bomb, nullptr);
    bomb->m_TimeBombCnt(1);
    h.Step();

    SwapByTouch(h, 2, 5, 2, 4);
    // This turn ends in Fail and not in the player's wait, so StepUntilWait does not fit. The cap
    // of 600 steps turns a stage that never fails into failed checks instead of an endless loop.
    for (int i = 0; i < 600 && h.match->m_StepType != StepType::Fail; ++i)
        h.Step();
    EXPECT_EQ(bomb->m_Value, 0);
    EXPECT_TRUE(h.missions->IsTimeBombOver);
    EXPECT_EQ(h.missions->TimeBombOver, bomb);
    EXPECT_EQ(h.missions->m_FailType, FailType::TimeBombOver);
}

TEST(ObstacleMove, ABombWithMovesLeftOnlyCountsDown)
{
    MatchHarness h;
    StartQuiet(h);
    h.SetBoardText(RedOnCheckerboard(kFourAfterSwap));
    h.Cell(2, 5)->GenItem(ItemType::Normal, ColorType::YELLOW, false, false);
    auto* bomb = dynamic_cast<TimeBombItem*>(h.Cell(8, 0)->GenItem(ItemType::TimeBomb, ColorType::RED, false, false));
    ASSERT_NE(bomb, nullptr);
    bomb->m_TimeBombCnt(2);
    h.Step();
    SwapByTouch(h, 2, 5, 2, 4);
    ASSERT_GE(StepUntilWait(h), 0);
    EXPECT_EQ(bomb->m_Value, 1);
    EXPECT_FALSE(h.missions->IsTimeBombOver);
}

TEST(ObstacleMove, AHungryMonsterEatsItsMatchAndFillsUp)
{
    MatchHarness h;
    StartQuiet(h);
    h.SetBoardText(RedOnCheckerboard(kFourAfterSwap));
    h.Cell(2, 5)->GenItem(ItemType::Normal, ColorType::YELLOW, false, false);
    // Takes the place of the red at (0, 5), so the monster is itself one of the four in the row.
    auto* monster = dynamic_cast<JellyMon*>(h.Cell(0, 5)->GenItem(ItemType::JellyMon, ColorType::RED, false, false));
    ASSERT_NE(monster, nullptr);
    for (int i = 0; i < 8; ++i)
        monster->EatCount();
    h.Step();

    SwapByTouch(h, 2, 5, 2, 4);
    ASSERT_GE(StepUntilWait(h), 0);
    // The three other pieces of the row went into it; it stays in its cell, full.
    EXPECT_EQ(h.Cell(0, 5)->m_item, monster);
    // 8 fed beforehand plus the pieces at (1, 5), (2, 5) and (3, 5) make 11.
    EXPECT_EQ(monster->m_EatCnt, 11);
    EXPECT_TRUE(monster->m_IsFull());
    h.Advance(0.5f);
    ASSERT_NE(monster->TouchEffect, nullptr);
    EXPECT_TRUE(monster->TouchEffect->GetObject().ActiveSelf());
}

TEST(ObstacleMove, MysteryOutcomesFollowTheirWeights)
{
    MatchHarness h;
    StartQuiet(h);
    ItemManager* items = ItemManager::Instance();
    ASSERT_NE(items, nullptr);
    int row = static_cast<int>(h.match->m_CSD->Mystery_SettingType);
    // A reference into the manager's own table, at the row the stage's setting selects, so the
    // edits below change the weights in place.
    std::vector<int>& weights = items->m_MysteryData.List_Prob[static_cast<std::size_t>(row)];
    weights.assign(21, 0);
    weights[0] = 1;   // a normal piece
    weights[2] = 3;   // a bomb
    weights[10] = 4;  // a bread block, never on a belt
    items->m_MysteryData.InitTotal();

    engine::Random::Seed(2024);
    std::map<ItemType, int> outcomes;
    int bread = 0;
    Board* cell = h.Cell(4, 0);
    for (int i = 0; i < 400; ++i) {
        cell->GenItem(ItemType::Mystery, ColorType::BLUE, false, false);
        cell->MysteryChange(ColorType::BLUE);
        if (cell->m_item) {
            ++outcomes[cell->m_item->m_ItemType];
            EXPECT_EQ(cell->m_item->m_Color, ColorType::BLUE);
        } else if (cell->GetPanel(PanelType::Bread_Block)) {
            // This outcome leaves a panel and no item, so the panel is removed before the next
            // round puts a mystery piece in the same cell.
            ++bread;
            cell->PanelDestroy(PanelType::Bread_Block);
        }
    }
    // The weights add up to 8, so 400 rounds give about 400 * 1/8 = 50, 400 * 3/8 = 150 and 400 *
    // 4/8 = 200. The margins are about four standard deviations, which are roughly 6.6, 9.7 and
    // 10.
    EXPECT_NEAR(outcomes[ItemType::Normal], 50, 25);
    EXPECT_NEAR(outcomes[ItemType::Bomb], 150, 35);
    EXPECT_NEAR(bread, 200, 40);
    // Nothing may fall outside the three weighted outcomes, which the margins alone would not
    // show.
    EXPECT_EQ(outcomes[ItemType::Normal] + outcomes[ItemType::Bomb] + bread, 400);

    // All weights 0: a plain piece of the mystery's colour.
    weights.assign(21, 0);
    items->m_MysteryData.InitTotal();
    cell->GenItem(ItemType::Mystery, ColorType::GREEN, false, false);
    cell->MysteryChange(ColorType::GREEN);
    ASSERT_NE(cell->m_item, nullptr);
    EXPECT_EQ(cell->m_item->m_ItemType, ItemType::Normal);
    EXPECT_EQ(cell->m_item->m_Color, ColorType::GREEN);
}

TEST(ObstacleMove, OneKeyFillsALayerOfEveryBottleCage)
{
    MatchHarness h;
    Stage stage = OpenGoalStage();
    // Cells are numbered row by row, nine to a row: 7 is (7, 0) and 80 is 8 * 9 + 8, so (8, 8).
    // The 2 and the 1 are the layers.
    stage.panels[7].listinfo.push_back({PanelType::Bottle_Cage, 2, 0, std::nullopt});
    stage.panels[80].listinfo.push_back({PanelType::Bottle_Cage, 1, 0, std::nullopt});
    h.StartStage(stage);
    h.Play();
    ASSERT_GE(StepUntilWait(h), 0);
    ASSERT_EQ(Board::ListBottlePanel.size(), 2u);
    Panel* two = h.Cell(7, 0)->GetPanel(PanelType::Bottle_Cage);
    ASSERT_NE(two, nullptr);

    h.Cell(4, 4)->GenItem(ItemType::Key, ColorType::YELLOW, false, false);
    h.Step();
    h.Cell(4, 4)->Brust(false, 0, true, false);
    h.Advance(2.0f);
    ASSERT_GE(StepUntilWait(h), 0);
    // The two-layer cage lost one layer; the one-layer cage is gone.
    EXPECT_EQ(two->Defence, 1);
    EXPECT_EQ(h.Cell(8, 8)->GetPanel(PanelType::Bottle_Cage), nullptr);
    ASSERT_EQ(Board::ListBottlePanel.size(), 1u);
    EXPECT_EQ(static_cast<Panel*>(Board::ListBottlePanel[0]), two);
}

TEST(ObstacleMove, ADroppedMonsterSmashesWhereItLandsAndStartsAgainThere)
{
    MatchHarness h;
    StartQuiet(h);
    h.engine.Create("Abilities").AddComponent<AbilityManager>();
    h.Step();
    auto* monster = dynamic_cast<JellyMon*>(h.Cell(2, 2)->GenItem(ItemType::JellyMon, ColorType::RED, false, false));
    ASSERT_NE(monster, nullptr);
    for (int i = 0; i < JellyMon::MaxEatCnt; ++i)
        monster->EatCount();
    h.Step();
    Item* target = h.Cell(6, 6)->m_item;
    ASSERT_NE(target, nullptr);

    // The first tap picks the full monster; the second, on another piece, names the landing cell
    // and starts the flight.
    monster->OnTouchDown();
    monster->OnTouchUp();
    ASSERT_EQ(JellyMon::m_BrustJellyMon, monster);
    target->OnTouchDown();
    target->OnTouchUp();
    ASSERT_TRUE(JellyMon::JellyMon_Fly);

    h.Advance(3.0f);
    ASSERT_GE(StepUntilWait(h), 0);
    // The flight flag is static and would carry over into later tests, so it has to be down again,
    // with no special effect pending and touches back to swapping.
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(h.match->SpecialEffect, 0);
    EXPECT_EQ(h.match->m_TouchState, TouchState::Switching);
    // The new monster may have fallen into the smashed cells below its landing.
    std::vector<JellyMon*> monsters;
    // The whole board is searched, so a second monster left behind would show too.
    for (Board* b : h.match->m_ListBoard)
        if (auto* m = dynamic_cast<JellyMon*>(b->m_item))
            monsters.push_back(m);
    ASSERT_EQ(monsters.size(), 1u);
    EXPECT_EQ(monsters[0]->m_EatCnt, 0);
    EXPECT_EQ(monsters[0]->m_Board->X, 6);
    EXPECT_GE(monsters[0]->m_Board->Y, 6);
    EXPECT_NE(h.Cell(2, 2)->m_item, static_cast<Item*>(monster));
}
