/*
 * Checks what a rainbow piece does when it is combined with a line piece or a normal piece. The
 * fixture fills a quiet board with an effect manager present; a test then puts the two pieces
 * down, sets the static swap pair, marks the rainbow's cell as bursting and calls CombineBrust.
 * After eight seconds of game time it compares the hits recorded in f.ability with the cells of
 * that colour noted beforehand. Cells are numbered column + 9 * row, so the rainbow is 31 and the
 * partner 40.
 */
#include "tests/game/ability/AbilityTestField.h"

#include "game/ability/EffectManager.h"
#include "game/board/items/NormalItem.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using T = ItemType;

class RainbowAbility : public testing::Test {
protected:
    void SetUp() override
    {
        effects = &f.harness.Create("Effects").AddComponent<EffectManager>();
        f.harness.Step();
        f.FillQuiet();
    }

    // A rainbow at (4,3) moved onto the partner at (4,4).
    int Combine(T partner, ColorType color)
    {
        Item* rainbow = f.Put(4, 3, T::Rainbow, ColorType::None);
        Item* other = f.Put(4, 4, partner, color);
        // The swap pair is static, shared by all items, so it must name these two before
        // CombineBrust runs.
        Item::Swap_A = rainbow;
        Item::Swap_B = other;
        rainbow->m_Board->IsItemBrusting = true;
        int completes = 0;
        rainbow->CombineBrust(partner, [&completes] { ++completes; });
        // The callback writes to a local, so the sequence has to finish within this advance.
        f.harness.Advance(8.0f);
        return completes;
    }

    AbilityTestField f;
    EffectManager* effects = nullptr;
};

} // namespace

// Rainbow + line: every piece of the partner's colour becomes a line piece, then the
// partner and all of them burst 0.05 s apart, partner first; the board is held meanwhile.
TEST_F(RainbowAbility, ConversionTurnsTheColourIntoLinesAndBurstsThem)
{
    // Noted before the two pieces are put down, and as cell numbers, so the later check reads
    // whatever piece then stands in each cell.
    std::set<int> blue;
    for (Board* cell : f.match->m_ListBoard)
        if (cell->m_item->m_Color == ColorType::BLUE && cell->Index() != 4 + 9 * 3 && cell->Index() != 4 + 9 * 4)
            blue.insert(cell->Index());
    Item* rainbow = f.Put(4, 3, T::Rainbow, ColorType::None);
    Item* line = f.Put(4, 4, T::Line_Y, ColorType::BLUE);
    Item::Swap_A = rainbow;
    Item::Swap_B = line;
    rainbow->m_Board->IsItemBrusting = true;
    int completes = 0;
    rainbow->CombineBrust(T::Line_Y, [&] { ++completes; });
    // No step has run yet: the hold must begin inside the call itself.
    EXPECT_EQ(f.match->SpecialEffect, 1);
    f.harness.Advance(8.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(f.match->SpecialEffect, 0);

    std::set<ItemType> kinds;
    for (int c : blue) {
        Item* piece = f.Cell(c)->m_item;
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->m_Color, ColorType::BLUE);
        kinds.insert(piece->m_ItemType);
    }
    // Both directions have to turn up among the converted pieces, and no other kind.
    EXPECT_EQ(kinds, (std::set<ItemType>{T::Line_X, T::Line_Y}));
    ASSERT_EQ(f.ability->hits.size(), blue.size() + 1);
    EXPECT_EQ(f.ability->hits[0].cell, 4 + 9 * 4) << "the partner first";
    for (std::size_t i = 0; i < f.ability->hits.size(); ++i) {
        EXPECT_FALSE(f.ability->hits[i].rangebrust);
        EXPECT_NEAR(f.ability->hits[i].delay, 0.05f * static_cast<float>(i), 1e-5f);
    }
}

// Rainbow + normal piece: every piece of its colour bursts at once, with the rainbow look.
TEST_F(RainbowAbility, ColourClearBurstsTheColourTogether)
{
    std::set<int> green;
    for (Board* cell : f.match->m_ListBoard)
        if (cell->m_item->m_Color == ColorType::GREEN && cell->Index() != 4 + 9 * 3)
            green.insert(cell->Index());
    // The partner's cell counts whatever colour stood there before; the set ignores a repeat.
    green.insert(4 + 9 * 4);
    EXPECT_EQ(Combine(T::Normal, ColorType::GREEN), 1);
    std::set<int> hit;
    float first = f.ability->hits.empty() ? 0 : f.ability->hits.front().time;
    for (const AbilityHit& h : f.ability->hits) {
        hit.insert(h.cell);
        EXPECT_EQ(h.time, first);
    }
    EXPECT_EQ(hit, green);
    EXPECT_TRUE(dynamic_cast<NormalItem*>(f.Cell(0, 1)->m_item)->isRainbowBurst()) << "flagged for its burst";
    // The rainbow's own cell is left out because Combine marked it by hand.
    for (Board* cell : f.match->m_ListBoard)
        EXPECT_FALSE(cell->IsItemBrusting && cell->Index() != 4 + 9 * 3) << cell->Index();
}
