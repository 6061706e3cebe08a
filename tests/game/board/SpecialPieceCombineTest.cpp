/*
 * Drags pieces of 18 kinds onto one another in both orders and checks which piece runs the
 * combination, which ability starts, and that both cells end up released. Accepts and AbilityFor
 * hold the expected rules, while the pieces under test answer through CheckCombine and
 * CombineBrust. The static Item::Swap_A and Item::Swap_B name the pair and must be set before
 * CombineBrust. Two further tests cover a pair that is changed after the start and a pair that is
 * absent.
 */
#include "tests/game/ability/AbilityTestField.h"

#include "game/board/items/NormalItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using T = ItemType;

const std::vector<T> kKinds = {T::Normal, T::Butterfly, T::Line_X, T::Line_Y, T::Line_C, T::Bomb, T::Rainbow,
    T::Ghost, T::BonusCross, T::BonusBomb, T::Donut, T::Spiral, T::JellyBear, T::TimeBomb, T::Mystery,
    T::Chameleon, T::JellyMon, T::Key};

// Who takes which partner, written out from the rules rather than from the classes.
bool Accepts(T self, T partner)
{
    // The table is one-sided on purpose: Line_C takes Line_X, but Line_X does not take Line_C. A
    // mixed pair of that sort therefore has the same runner in both drag orders.
    static const std::map<T, std::set<T>> table = {
        {T::Butterfly, {T::Butterfly}},
        {T::Line_X, {T::Butterfly, T::Line_X, T::Line_Y}},
        {T::Line_Y, {T::Butterfly, T::Line_X, T::Line_Y}},
        {T::Line_C, {T::Butterfly, T::Line_X, T::Line_Y, T::Line_C}},
        {T::Bomb, {T::Butterfly, T::Line_X, T::Line_Y, T::Line_C, T::Bomb}},
        {T::Rainbow, {T::Normal, T::Butterfly, T::Line_X, T::Line_Y, T::Line_C, T::Bomb, T::Rainbow, T::JellyBear,
                         T::TimeBomb, T::Mystery, T::Chameleon, T::JellyMon, T::Key}},
    };
    // Ghost takes any partner, so it needs no row in the table.
    if (self == T::Ghost)
        return true;
    auto it = table.find(self);
    // A kind without a row accepts nothing.
    return it != table.end() && it->second.count(partner);
}

// Gives the name of the first ability expected for a pair. It is meant for pairs that Accepts
// allows: a Line_X with a Bomb partner would still yield "Ability_LineLine", although the test
// never asks for it.
std::string AbilityFor(T self, T partner)
{
    bool line = partner == T::Line_X || partner == T::Line_Y;
    switch (self) {
    case T::Butterfly: return "Ability_ButterflyButterfly";
    case T::Line_X: return partner == T::Butterfly ? "Ability_LineXButterfly" : "Ability_LineLine";
    case T::Line_Y: return partner == T::Butterfly ? "Ability_LineYButterfly" : "Ability_LineLine";
    case T::Line_C: return partner == T::Butterfly ? "Ability_CrossButterfly" : "Ability_CrossLine";
    case T::Bomb:
        if (partner == T::Butterfly)
            return "Ability_BombButterfly";
        if (line)
            return "Ability_BombLine";
        return partner == T::Line_C ? "Ability_BombCross" : "Ability_BombBomb";
    case T::Rainbow:
        if (partner == T::Butterfly)
            return "Ability_RainbowButterfly";
        if (line)
            return "Ability_RainbowLine";
        if (partner == T::Line_C)
            return "Ability_RainbowCross";
        if (partner == T::Bomb)
            return "Ability_RainbowBomb";
        return partner == T::Rainbow ? "Ability_RainbowRainbow" : "Ability_RainbowNormal";
    case T::Ghost: return "Ability_Ghost";
    default: return "";
    }
}

// The four kinds listed here are placed without a colour, and the others are all red.
ColorType ColorFor(T kind)
{
    return kind == T::Rainbow || kind == T::Ghost || kind == T::Spiral || kind == T::Donut ? ColorType::None
                                                                                            : ColorType::RED;
}

} // namespace

// Every ordered pair of kinds, dragged piece first: which piece accepts, which ability it
// starts, around which cell, one completion, both pieces used up and the board let go.
TEST(SpecialPieceCombine, EveryPairInBothDragOrders)
{
    AbilityTestField f;
    int combined = 0;
    for (T kindA : kKinds)
        for (T kindB : kKinds) {
            SCOPED_TRACE(engine::EnumToString(kindA) + " dragged onto " + engine::EnumToString(kindB));
            // The field is shared by the whole double loop, so the board is refilled and the
            // ability record emptied before a new pair is placed.
            f.FillQuiet();
            f.ability->Forget();
            Item* a = f.Put(3, 4, kindA, ColorFor(kindA));
            Item* b = f.Put(4, 4, kindB, ColorFor(kindB));
            ASSERT_NE(a, nullptr);
            ASSERT_NE(b, nullptr);
            Item::Swap_A = a;
            Item::Swap_B = b;

            // The swap asks the dragged piece first.
            Item* accepting = a->CheckCombine(kindB) ? a : (b->CheckCombine(kindA) ? b : nullptr);
            // The dragged piece has precedence when both would accept. Butterfly dragged onto
            // Bomb: Butterfly refuses Bomb, Bomb takes Butterfly, so b runs it and
            // "Ability_BombButterfly" is expected.
            Item* expected = Accepts(kindA, kindB) ? a : (Accepts(kindB, kindA) ? b : nullptr);
            ASSERT_EQ(accepting, expected);
            if (!accepting)
                continue;
            ++combined;
            Item* partner = accepting == a ? b : a;
            // The kinds and cells are noted before the burst, since the pieces may have left their
            // cells by the time the results are checked.
            T self = accepting->m_ItemType;
            T other = partner->m_ItemType;
            Board* acceptingCell = accepting->m_Board;
            Board* partnerCell = partner->m_Board;

            int completes = 0;
            // CombineBrust is called on the piece and not through its cell, so the test raises the
            // cell's flag itself and lowers it in the completion. The partner cell's flag is left
            // alone here.
            acceptingCell->IsItemBrusting = true;
            accepting->CombineBrust(other, [&] {
                ++completes;
                acceptingCell->IsItemBrusting = false;
            });
            // The partner's kind is stored on the runner straight away, before any time passes.
            EXPECT_EQ(accepting->m_Conbinetype, other);
            f.harness.Advance(3.2f);

            ASSERT_FALSE(f.ability->started.empty());
            EXPECT_EQ(f.ability->started.front().first, AbilityFor(self, other));
            // The centre is the cell of Swap_B, index 4 * 9 + 4 = 40, even when the dragged piece
            // at index 39 is the runner.
            EXPECT_EQ(f.ability->started.front().second, f.Cell(4, 4)->Index()) << "acts around the moved-onto cell";
            EXPECT_EQ(completes, 1);
            // The partner must not record a combination of its own, or it could credit the pair a
            // second time.
            EXPECT_EQ(partner->m_Conbinetype, T::None);
            const auto& consumed = f.ability->consumed;
            // A partner counts as used when its cell was consumed or was hit at least once,
            // because abilities differ in which of the two they do.
            bool partnerUsed = std::count(consumed.begin(), consumed.end(), partnerCell->Index()) > 0
                || f.ability->HitsOn(partnerCell->Index()) > 0;
            // The colour clear leaves a jelly monster standing.
            if (!(self == T::Rainbow && other == T::JellyMon)) {
                EXPECT_TRUE(partnerUsed);
            }
            EXPECT_FALSE(partnerCell->IsItemBrusting) << "the partner's own part reported";
            EXPECT_EQ(f.match->SpecialEffect, 0);
            EXPECT_EQ(f.ability->HoldCount(), 0);
        }
    // Guards against a loop that skips nearly everything. By the table 85 of the 324 ordered pairs
    // combine, 35 of them involving a Ghost.
    EXPECT_GT(combined, 60);
}

// Which cell the combination acts around, and which colour a line takes, come from the
// pair as it stood when the combination began.
TEST(SpecialPieceCombine, ThePairIsTakenWhenTheCombinationStarts)
{
    AbilityTestField f;
    f.FillQuiet();
    Item* a = f.Put(3, 4, T::Line_X, ColorType::RED);
    Item* b = f.Put(4, 4, T::Line_Y, ColorType::YELLOW);
    Item::Swap_A = a;
    Item::Swap_B = b;
    int completes = 0;
    a->m_Board->IsItemBrusting = true;
    a->CombineBrust(T::Line_Y, [&] { ++completes; });
    // A later gesture must not move the combination elsewhere.
    f.harness.Step();
    Item::Swap_A = f.Cell(0, 0)->m_item;
    Item::Swap_B = nullptr;
    f.harness.Advance(1.0f);
    EXPECT_EQ(completes, 1);
    // The first entry belongs to the combination itself, and the two lines follow it. Both start
    // at 40, the cell of the original Swap_B, although the swap pair was replaced after one step.
    ASSERT_EQ(f.ability->started.size(), 3u);
    EXPECT_EQ(f.ability->started[1], (std::pair<std::string, int>{"Ability_LineX", 40}));
    EXPECT_EQ(f.ability->started[2], (std::pair<std::string, int>{"Ability_LineY", 40}));
    // The dragged piece's cell is 4 * 9 + 3 = 39 and the other is 40.
    EXPECT_EQ(f.ability->consumed, (std::vector<int>{39, 40}));
    // Row and column from the centre, not the centre itself.
    EXPECT_EQ(f.ability->HitsOn(40), 0);
    // Index 36 is the left end of row 4 and index 4 is the top of column 4, so one hit on each
    // shows that both lines ran.
    EXPECT_EQ(f.ability->HitsOn(36), 1);
    EXPECT_EQ(f.ability->HitsOn(4), 1);
}

// Without a pair a combination cannot be placed; it completes so the board goes on.
TEST(SpecialPieceCombine, NoPairOnlyCompletes)
{
    AbilityTestField f;
    Item* bomb = f.Put(4, 4, T::Bomb);
    Item::Swap_A = nullptr;
    Item::Swap_B = nullptr;
    int completes = 0;
    bomb->CombineBrust(T::Line_X, [&] { ++completes; });
    // The completion is expected inside the call, before the clock moves. The second that follows
    // shows that no hit arrives late.
    EXPECT_EQ(completes, 1);
    f.harness.Advance(1.0f);
    EXPECT_TRUE(f.ability->hits.empty());
    EXPECT_EQ(f.match->SpecialEffect, 0);
}
