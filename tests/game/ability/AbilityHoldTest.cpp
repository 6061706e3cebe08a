#include "tests/game/ability/AbilityTestField.h"

#include "game/board/panels/CakePanel.h"

#include <gtest/gtest.h>

namespace {

using T = ItemType;

class AbilityHoldTest : public testing::Test {
protected:
    void SetUp() override { f.FillQuiet(); }

    // Bomb + line around (4,4): holds the board for 0.9 s.
    void StartBombLine()
    {
        Item* line = f.Put(4, 3, T::Line_X, ColorType::RED);
        Item* bomb = f.Put(4, 4, T::Bomb, ColorType::BLUE);
        Item::Swap_A = line;
        Item::Swap_B = bomb;
        bomb->m_Board->IsItemBrusting = true;
        bomb->CombineBrust(T::Line_X, [] {});
    }

    AbilityTestField f;
};

} // namespace

// Two abilities that hold the board: it stays held until the later one ends, not the first.
TEST_F(AbilityHoldTest, OverlappingHoldsLastUntilTheLastEnds)
{
    f.ability->Ability_CakePanel(f.Cell(0, 0), [] {}); // held until about 1.35 s
    f.harness.Advance(0.1f);
    StartBombLine(); // held from 0.1 s to about 1.0 s
    EXPECT_EQ(f.match->SpecialEffect, 2);
    f.harness.Advance(1.0f);
    EXPECT_EQ(f.match->SpecialEffect, 1) << "the shorter one ended, the cake still holds";
    f.harness.Advance(0.5f);
    EXPECT_EQ(f.match->SpecialEffect, 0);
    EXPECT_EQ(f.ability->HoldCount(), 0);
}

TEST_F(AbilityHoldTest, OverlappingCakeBlastsKeepCakesShielded)
{
    f.ability->Ability_CakePanel(f.Cell(0, 0), [] {});
    f.harness.Advance(0.5f);
    f.ability->Ability_CakePanel(f.Cell(6, 6), [] {});
    f.harness.Advance(0.9f); // the first ended its waves
    EXPECT_EQ(CakePanel::CakePanelAbility, 1);
    EXPECT_EQ(f.match->SpecialEffect, 1);
    f.harness.Advance(0.6f);
    EXPECT_EQ(CakePanel::CakePanelAbility, 0);
    EXPECT_EQ(f.match->SpecialEffect, 0);
}

// A restart stops every running ability and gives back its holds; nothing of the old
// attempt touches the new board, and a hold taken after the restart stays taken.
TEST_F(AbilityHoldTest, ARestartLeavesTheNewBoardUntouched)
{
    StartBombLine();
    Item* a = f.Put(1, 1, T::Bomb, ColorType::RED);
    Item* b = f.Put(1, 2, T::Bomb, ColorType::RED);
    f.ability->Ability_LineX(f.Cell(0, 7), ColorType::RED);
    Item::Swap_A = a;
    Item::Swap_B = b;
    a->m_Board->IsItemBrusting = true;
    int completes = 0;
    a->CombineBrust(T::Bomb, [&] { ++completes; });
    f.ability->Ability_CakePanel(f.Cell(6, 6), [] {});
    f.harness.Advance(0.35f);
    ASSERT_GT(f.match->SpecialEffect, 0);
    ASSERT_GT(CakePanel::CakePanelAbility, 0);

    // What a stage start does.
    f.ability->StopAll();
    EXPECT_EQ(f.match->SpecialEffect, 0);
    EXPECT_EQ(CakePanel::CakePanelAbility, 0);
    Item::ResetSwapState();
    f.Build(BoardTestField::FloorStage());
    f.FillQuiet();
    f.ability->Forget();

    f.ability->Ability_CakePanel(f.Cell(0, 0), [] {});
    f.harness.Advance(0.8f);
    EXPECT_EQ(f.match->SpecialEffect, 1) << "the old abilities cannot let go of the new hold";
    // Only the new cake's waves hit, each cell once; the old abilities never resume.
    f.harness.Advance(1.0f);
    EXPECT_EQ(f.ability->hits.size(), 77u);
    for (int cell = 0; cell < 81; ++cell)
        EXPECT_LE(f.ability->HitsOn(cell), 1) << cell;
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(f.ability->consumed.empty());
    EXPECT_EQ(f.match->SpecialEffect, 0);
}
