/*
 * Bursts special pieces on their own and checks the ability started, the moment of completion, the
 * score and the mission credit. The fixture gives each test a fresh field, whose recorders for
 * abilities and missions are emptied between cases. Most tests call the piece directly; the last
 * one goes through the cell's CombineBrust, so that cells, pieces and mission credit are seen
 * working together.
 */
#include "tests/game/ability/AbilityTestField.h"

#include "game/board/items/BonusBombItem.h"
#include "game/board/items/BonusCrossItem.h"
#include "game/board/items/NormalItem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using T = ItemType;
using Credits = std::vector<std::pair<MissionType, MissionKind>>;

class SpecialPieceTest : public testing::Test {
protected:
    AbilityTestField f;
};

// Shortens the expected rows below, where the special pieces all credit under OrderS.
std::pair<MissionType, MissionKind> S(MissionKind k) { return {MissionType::OrderS, k}; }

} // namespace

// A lone special piece starts its own ability on its cell, completes once, and leaves
// nothing held; the rainbow keeps its cell closed to falls until it has completed.
TEST_F(SpecialPieceTest, EachBurstStartsItsAbilityAndCompletesOnce)
{
    struct Case {
        T kind;
        const char* ability;
        // Seconds until the completion is due. Zero means the case makes no claim about a delay,
        // only that one completion has come by the end.
        float completesBy;
    };
    const Case cases[] = {
        {T::Line_X, "Ability_LineX", 0},
        {T::Line_Y, "Ability_LineY", 0},
        {T::Line_C, "Ability_Cross", 0},
        {T::Butterfly, "Ability_Butterfly", 0},
        {T::Bomb, "Ability_Bomb", 0.6f},
        {T::Rainbow, "Ability_Rainbow", 1.7f},
        {T::Ghost, "Ability_Ghost", 1.4f},
        {T::BonusCross, "Ability_BonusCross", 0},
        {T::BonusBomb, "Ability_BonusBomb", 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumToString(c.kind));
        f.FillQuiet();
        // Without this the front entry would still be the ability of the previous case.
        f.ability->Forget();
        Board* cell = f.Cell(4, 4);
        Item* piece = f.Put(4, 4, c.kind, c.kind == T::Rainbow || c.kind == T::Ghost ? ColorType::None : ColorType::RED);
        int completes = 0;
        piece->Brust([&] { ++completes; });
        ASSERT_FALSE(f.ability->started.empty());
        EXPECT_EQ(f.ability->started.front(), (std::pair<std::string, int>{c.ability, cell->Index()}));
        // The cell has to be marked as soon as the burst begins, and the check after the wait
        // expects the mark to be gone.
        if (c.kind == T::Rainbow) {
            EXPECT_TRUE(cell->IsDropAnim);
        }
        if (c.completesBy > 0) {
            EXPECT_EQ(completes, 0);
            // Stops 0.05 s short of the due time and expects silence. For the Bomb that is 0.55 s,
            // and the longer wait below then carries it well past 0.6 s.
            f.harness.Advance(c.completesBy - 0.05f);
            EXPECT_EQ(completes, 0);
        }
        f.harness.Advance(2.5f);
        // The wait runs far beyond the due time, so a second completion would show up here as
        // well.
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(cell->IsDropAnim);
        EXPECT_EQ(f.match->SpecialEffect, 0);
    }
}

// A normal piece's burst completes at once; the rainbow's flag lasts one burst only.
TEST_F(SpecialPieceTest, NormalBurstAndRainbowFlag)
{
    auto* normal = dynamic_cast<NormalItem*>(f.Put(2, 2, T::Normal, ColorType::BLUE));
    ASSERT_NE(normal, nullptr);
    // The flag is set before the burst and must be down again after it. The second burst shows
    // that an unflagged one completes too and does not raise the flag.
    normal->isRainbowBurst(true);
    int completes = 0;
    normal->Brust([&] { ++completes; });
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(normal->isRainbowBurst());
    normal->Brust([&] { ++completes; });
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(normal->isRainbowBurst());
    // As a partner it only completes.
    normal->CombineBrust(T::None, [&] { ++completes; });
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(normal->CheckCombine(T::Rainbow));
}

TEST_F(SpecialPieceTest, BurstScores)
{
    Item* normal = f.Put(1, 1, T::Normal, ColorType::RED);
    normal->DestoryScore = 20;
    // The argument decides whether the combo multiplies the score: false gives the plain 20, true
    // gives 20 * 3 = 60.
    f.match->ComboCnt = 3;
    EXPECT_EQ(normal->GetDestoryScore(false), 20);
    EXPECT_EQ(normal->GetDestoryScore(true), 60);
    // A piece flying into a new special piece scores nothing, even in a combo.
    normal->SetDestroyTime(0.5f, false);
    // With the same combo of 3 and the same base of 20, setting a destroy time this way brings the
    // score from 60 to 0.
    EXPECT_EQ(normal->GetDestoryScore(true), 0);

    // Successive bonus pieces score 1, 2, 3 ... times their score.
    for (T kind : {T::BonusCross, T::BonusBomb}) {
        SCOPED_TRACE(engine::EnumToString(kind));
        Item* bonus = f.Put(2, 2, kind, ColorType::RED);
        bonus->DestoryScore = 100;
        // Reading the score advances the counter, so GetDestoryScore must be called once per
        // piece. Here 100 * 3 = 300 moves the counter to 4, and the next call gives 400. The
        // argument makes no difference to a bonus piece.
        f.match->BonusComboCnt = 3;
        EXPECT_EQ(bonus->GetDestoryScore(false), 300);
        EXPECT_EQ(f.match->BonusComboCnt, 4);
        EXPECT_EQ(bonus->GetDestoryScore(true), 400);
    }
    // Others score their plain value.
    Item* bomb = f.Put(3, 3, T::Bomb, ColorType::RED);
    bomb->DestoryScore = 50;
    // ComboCnt is still 3 from above, so 50 rather than 150 shows that the Bomb ignores the combo.
    EXPECT_EQ(bomb->GetDestoryScore(true), 50);
}

// Credit by kind and by the partner of the piece's own combination; a partner credits
// only what its kind always credits, and every piece credits once per life.
TEST_F(SpecialPieceTest, MissionCredit)
{
    struct Case {
        T kind;
        // The partner's kind is written straight into m_Conbinetype, so no combination has to run.
        // None stands for a piece bursting alone.
        T partner;
        Credits expected;
    };
    // A listed combination adds a second credit after the piece's own, in that order. A Butterfly
    // partner adds nothing: Line_X with Butterfly stays at Line alone. The empty rows are kinds
    // that give no credit of their own.
    const Case cases[] = {
        {T::Line_X, T::None, {S(MissionKind::Line)}},
        {T::Line_Y, T::Line_X, {S(MissionKind::Line), S(MissionKind::Line_Line)}},
        {T::Line_X, T::Butterfly, {S(MissionKind::Line)}},
        {T::Line_C, T::None, {S(MissionKind::Cross)}},
        {T::Line_C, T::Line_Y, {S(MissionKind::Cross), S(MissionKind::Cross_Line)}},
        {T::Line_C, T::Line_C, {S(MissionKind::Cross), S(MissionKind::Cross_Cross)}},
        {T::Bomb, T::None, {S(MissionKind::Bomb)}},
        {T::Bomb, T::Line_X, {S(MissionKind::Bomb), S(MissionKind::Bomb_Line)}},
        {T::Bomb, T::Line_C, {S(MissionKind::Bomb), S(MissionKind::Bomb_Cross)}},
        {T::Bomb, T::Bomb, {S(MissionKind::Bomb), S(MissionKind::Bomb_Bomb)}},
        {T::Bomb, T::Butterfly, {S(MissionKind::Bomb)}},
        {T::Rainbow, T::None, {S(MissionKind::Rainbow)}},
        {T::Rainbow, T::Line_Y, {S(MissionKind::Rainbow), S(MissionKind::Rainbow_Line)}},
        {T::Rainbow, T::Line_C, {S(MissionKind::Rainbow), S(MissionKind::Rainbow_Cross)}},
        {T::Rainbow, T::Bomb, {S(MissionKind::Rainbow), S(MissionKind::Rainbow_Bomb)}},
        {T::Rainbow, T::Rainbow, {S(MissionKind::Rainbow), S(MissionKind::Rainbow_Rainbow)}},
        {T::Rainbow, T::Normal, {S(MissionKind::Rainbow)}},
        {T::Butterfly, T::Butterfly, {}},
        {T::Ghost, T::Bomb, {}},
        {T::BonusCross, T::None, {}},
        {T::BonusBomb, T::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumToString(c.kind) + " with " + engine::EnumToString(c.partner));
        // A new piece is put down for every row, because the credit of a piece is spent after its
        // first MissionApply.
        Item* piece = f.Put(4, 4, c.kind, ColorType::GREEN);
        piece->m_Conbinetype = c.partner;
        f.missions->credits.clear();
        piece->MissionApply();
        // The second call must leave the list unchanged, which the exact comparison below would
        // reveal.
        piece->MissionApply();
        EXPECT_EQ(f.missions->credits, c.expected);
        EXPECT_TRUE(piece->m_MissionApplied);
    }

    // A normal piece is credited by its colour under OrderN, and one without a colour credits
    // nothing.
    const std::pair<ColorType, Credits> colours[] = {
        {ColorType::RED, {{MissionType::OrderN, MissionKind::Red}}},
        {ColorType::YELLOW, {{MissionType::OrderN, MissionKind::Yellow}}},
        {ColorType::ORANGE, {{MissionType::OrderN, MissionKind::Orange}}},
        {ColorType::None, {}},
    };
    for (const auto& [colour, expected] : colours) {
        SCOPED_TRACE(engine::EnumToString(colour));
        Item* normal = f.Put(5, 5, T::Normal, colour);
        f.missions->credits.clear();
        normal->MissionApply();
        normal->MissionApply();
        EXPECT_EQ(f.missions->credits, expected);
    }
}

// Line + line through the cells' own combination: once both are used up, the piece that
// ran it has credited both kinds, its partner only its own.
TEST_F(SpecialPieceTest, LineLineCreditsTheRunnerAndThePartnerApart)
{
    f.FillQuiet();
    Item* a = f.Put(3, 4, T::Line_X, ColorType::RED);
    Item* b = f.Put(4, 4, T::Line_Y, ColorType::RED);
    Item::Swap_A = a;
    Item::Swap_B = b;
    ASSERT_TRUE(a->CheckCombine(T::Line_Y));
    // The objects serve as keys for looking up credits later, so they are taken while both pieces
    // are still on the board.
    engine::Object* runner = &a->GetObject();
    engine::Object* partner = &b->GetObject();
    f.missions->credits.clear();
    f.missions->targets.clear();
    // Going through the cell leaves the bursting flags to the cells. The test never raises them,
    // and expects both to be down at the end.
    a->m_Board->CombineBrust(T::Line_Y);
    f.harness.Advance(1.0f);
    // The runner holds Line and Line_Line, the partner just Line, so the pair is counted once and
    // the two lines separately.
    EXPECT_EQ(f.missions->CreditsOf(runner), (Credits{S(MissionKind::Line), S(MissionKind::Line_Line)}));
    EXPECT_EQ(f.missions->CreditsOf(partner), (Credits{S(MissionKind::Line)}));
    EXPECT_FALSE(f.Cell(3, 4)->IsItemBrusting);
    EXPECT_FALSE(f.Cell(4, 4)->IsItemBrusting);
}
