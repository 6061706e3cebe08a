/*
 * Checks which cells an ability hits, in what order and at what time, on a quiet 9 by 9 field. A
 * test places its pieces, starts an ability, advances the harness clock and then reads the hits,
 * jam offers, sounds and consumed cells that the test field's ability object recorded. That record
 * builds up until it is forgotten, so tests with several rounds clear it between them. Swap state,
 * hold counts and the cake counter live outside the record and are set or checked separately. The
 * list helpers at the end are tested without a board.
 */
#include "tests/game/ability/AbilityTestField.h"

#include "game/board/panels/CakePanel.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using T = ItemType;

// Row-major cell index: (4, 4) is 40 and (8, 8) is 80. Nothing is range checked, so x = 9 would
// silently name the first cell of the next row.
int I(int x, int y) { return x + 9 * y; }

// Makes a comparison ignore order but still count repeats, so a cell hit twice does not pass for
// one hit once.
std::multiset<int> Sorted(const std::vector<int>& v) { return {v.begin(), v.end()}; }

class AbilityShapeTest : public testing::Test {
protected:
    void SetUp() override { f.FillQuiet(); }

    // Hit times relative to t0, by cell.
    std::map<int, float> HitTimes(float t0) const
    {
        // Emplace does not overwrite, so a cell hit more than once keeps the time of its first
        // recorded hit.
        std::map<int, float> out;
        for (const AbilityHit& h : f.ability->hits)
            out.emplace(h.cell, h.time - t0);
        return out;
    }

    AbilityTestField f;
};

} // namespace

// A line on the left edge: nothing leftwards, the row rightwards one cell per 0.05 s.
TEST_F(AbilityShapeTest, LineOnTheEdgeRunsOneWayAtItsPace)
{
    float t0 = engine::Time::Now();
    f.ability->Ability_LineX(f.Cell(0, 4), ColorType::RED);
    f.harness.Advance(1.0f);
    std::map<int, float> times = HitTimes(t0);
    // Eight hits, not nine: the line's own cell is not among them.
    ASSERT_EQ(f.ability->hits.size(), 8u);
    for (int x = 1; x <= 8; ++x) {
        ASSERT_TRUE(times.count(I(x, 4))) << x;
        // A timed wait ends on the first frame at or after its time.
        EXPECT_GE(times[I(x, 4)], 0.05f * (x - 1) - 1e-4f) << x;
        // Waits follow one another, so each may add up to a frame of lateness. The cell at x = 8
        // is due at 0.35 s after seven waits and may come as late as about 0.47 s.
        EXPECT_LT(times[I(x, 4)], 0.05f * (x - 1) + 1.0f / 60 * (x - 1) + 1e-3f) << x;
    }
    for (const AbilityHit& h : f.ability->hits) {
        EXPECT_TRUE(h.rangebrust);
        EXPECT_EQ(h.delay, 0);
        EXPECT_FALSE(h.combo);
    }
    EXPECT_EQ(f.ability->sounds, (std::vector<std::string>{"line"}));
}

// Shots of the line pieces, stopped by a spiral or a tree after hitting it.
TEST_F(AbilityShapeTest, ShotsStopAtSpiralsAndTrees)
{
    struct Case {
        const char* name;
        int kind; // 0 row, 1 column, 2 diagonals
        int x, y;
        std::vector<int> spirals;
        std::vector<int> trees;
        std::vector<int> expected;
    };
    // The blocking cell itself belongs to the expected hits, the cells behind it do not. Shots are
    // independent: with a spiral at (5, 4) the right shot ends at once while the left one still
    // reaches the edge.
    const std::vector<Case> cases = {
        {"spiral third on the right", 0, 0, 4, {I(3, 4)}, {}, {I(1, 4), I(2, 4), I(3, 4)}},
        {"tree second on the left", 0, 8, 4, {}, {I(6, 4)}, {I(7, 4), I(6, 4)}},
        {"spiral next to the piece", 0, 4, 4, {I(5, 4)}, {}, {I(3, 4), I(2, 4), I(1, 4), I(0, 4), I(5, 4)}},
        {"column from the top", 1, 4, 0, {}, {}, {I(4, 1), I(4, 2), I(4, 3), I(4, 4), I(4, 5), I(4, 6), I(4, 7), I(4, 8)}},
        {"diagonals from the middle with a tree", 2, 4, 4, {}, {I(2, 2)},
            {I(3, 3), I(2, 2), I(5, 3), I(6, 2), I(7, 1), I(8, 0), I(3, 5), I(2, 6), I(1, 7), I(0, 8), I(5, 5),
                I(6, 6), I(7, 7), I(8, 8)}},
        {"diagonals from a corner", 2, 0, 0, {}, {}, {I(1, 1), I(2, 2), I(3, 3), I(4, 4), I(5, 5), I(6, 6), I(7, 7), I(8, 8)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh field per case, or the spirals and trees of the previous case would stop this
        // one's shots as well.
        f.Build(BoardTestField::FloorStage());
        f.FillQuiet();
        for (int s : c.spirals)
            f.Cell(s)->GenItem(T::Spiral, ColorType::None, false, false);
        for (int t : c.trees)
            f.Cell(t)->GenPanel(PanelType::S_Tree, 1, 0, "");
        f.ability->Forget();
        Board* cell = f.Cell(c.x, c.y);
        if (c.kind == 0)
            f.ability->Ability_LineX(cell, ColorType::RED);
        else if (c.kind == 1)
            f.ability->Ability_LineY(cell, ColorType::RED);
        else
            f.ability->Ability_Cross(cell, ColorType::RED);
        f.harness.Advance(1.0f);
        // Expected cells are listed shot by shot, while hits are recorded in the order they
        // happen, so only the contents are compared.
        EXPECT_EQ(Sorted(f.ability->HitCells()), Sorted(c.expected));
    }
}

// Jam from the piece's cell goes along a shot until a cell that takes none yet counts
// for missions; nothing past it is offered jam.
TEST_F(AbilityShapeTest, JamIsCarriedUntilACellStopsIt)
{
    f.Cell(1, 4)->IsJamBoard = true;
    // Cell (4, 4) is still offered jam but ends the offers to its right, so (5, 4) to (8, 4) must
    // not appear below.
    f.ability->jamStops = {I(4, 4)};
    f.ability->Ability_LineX(f.Cell(1, 4), ColorType::RED);
    f.harness.Advance(1.0f);
    std::set<int> offered;
    for (auto& [cell, delay] : f.ability->jams)
        offered.insert(cell);
    EXPECT_EQ(offered, (std::set<int>{I(0, 4), I(2, 4), I(3, 4), I(4, 4)}));
    EXPECT_EQ(f.ability->hits.size(), 8u) << "the shot itself runs on";

    // Without jam on the piece's cell nothing is offered.
    f.ability->Forget();
    f.Cell(1, 4)->IsJamBoard = false;
    f.ability->Ability_LineY(f.Cell(1, 4), ColorType::RED);
    f.harness.Advance(1.0f);
    EXPECT_TRUE(f.ability->jams.empty());
}

// The bomb's rings and tips at a corner, an edge and inside; rings at 0.6 s, tips 0.1 s later.
TEST_F(AbilityShapeTest, BombRingsAndTips)
{
    struct Case {
        const char* name;
        int x, y;
        std::vector<int> ring;
        std::vector<int> tips;
    };
    // Cells outside the field are left out. In the corner only the tips below and to the right
    // remain, in that order.
    const std::vector<Case> cases = {
        {"corner", 0, 0, {I(1, 0), I(0, 1), I(1, 1)}, {I(0, 2), I(2, 0)}},
        {"left edge", 0, 4, {I(0, 3), I(1, 3), I(1, 4), I(0, 5), I(1, 5)}, {I(0, 2), I(0, 6), I(2, 4)}},
        {"one from the edge", 1, 4, {I(0, 3), I(1, 3), I(2, 3), I(0, 4), I(2, 4), I(0, 5), I(1, 5), I(2, 5)},
            {I(1, 2), I(1, 6), I(3, 4)}},
        {"two from the edge", 2, 4, {I(1, 3), I(2, 3), I(3, 3), I(1, 4), I(3, 4), I(1, 5), I(2, 5), I(3, 5)},
            {I(2, 2), I(2, 6), I(0, 4), I(4, 4)}},
        {"middle", 4, 4, {I(3, 3), I(4, 3), I(5, 3), I(3, 4), I(5, 4), I(3, 5), I(4, 5), I(5, 5)},
            {I(4, 2), I(4, 6), I(2, 4), I(6, 4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.ability->Forget();
        Item* bomb = f.Put(c.x, c.y, T::Bomb, ColorType::RED);
        float t0 = engine::Time::Now();
        int completes = 0;
        f.ability->Ability_Bomb(f.Cell(c.x, c.y), bomb, 1, [&] { ++completes; });
        // The clock is read at 0.55 s, before the rings, at 0.65 s, between rings and tips, and at
        // 1.15 s, after both. Completion comes with the rings, does not wait for the tips and must
        // not be reported again.
        f.harness.Advance(0.55f);
        EXPECT_TRUE(f.ability->hits.empty());
        EXPECT_EQ(completes, 0);
        f.harness.Advance(0.1f);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(Sorted(f.ability->HitCells()), Sorted(c.ring));
        f.harness.Advance(0.5f);
        EXPECT_EQ(completes, 1);
        std::vector<int> all = f.ability->HitCells();
        // Guards the iterator arithmetic below, which would run past the end if fewer hits than
        // the ring were recorded.
        ASSERT_GE(all.size(), c.ring.size());
        // Ring hits are recorded first, so whatever follows them is the tips. These are compared
        // unsorted, which makes their order part of the test.
        std::vector<int> tips(all.begin() + static_cast<long>(c.ring.size()), all.end());
        EXPECT_EQ(tips, c.tips) << "up, down, left, right";
        EXPECT_GE(f.ability->hits.back().time - t0, 0.7f - 1e-4f);
        EXPECT_EQ(f.ability->HitsOn(I(c.x, c.y)), 0);
        EXPECT_EQ(f.ability->sounds, (std::vector<std::string>{"bomb"}));
    }
}

// Two bombs: the 7 x 7 square without its centre, in three waves 0.1 s apart from 0.9 s.
TEST_F(AbilityShapeTest, BombBombWaves)
{
    Item* a = f.Put(4, 3, T::Bomb, ColorType::RED);
    Item* b = f.Put(4, 4, T::Bomb, ColorType::BLUE);
    Item::Swap_A = a;
    Item::Swap_B = b;
    // The combination is started on the item directly, without a swap, so the test marks the cell
    // as bursting itself.
    a->m_Board->IsItemBrusting = true;
    float t0 = engine::Time::Now();
    a->CombineBrust(T::Bomb, [] {});
    f.harness.Advance(0.85f);
    EXPECT_TRUE(f.ability->hits.empty());
    f.harness.Advance(0.5f);
    // 7 x 7 less the centre is 48, which the waves share as 8, 16 and 24.
    ASSERT_EQ(f.ability->hits.size(), 48u);
    std::map<int, int> perWave;
    // Turns a hit time into a wave number. Rounding absorbs frame lateness: a hit at 1.01 s gives
    // 1.1 and counts as wave 1.
    for (const AbilityHit& h : f.ability->hits)
        ++perWave[static_cast<int>(std::lround((h.time - t0 - 0.9f) / 0.1f))];
    EXPECT_EQ(perWave, (std::map<int, int>{{0, 8}, {1, 16}, {2, 24}}));
    // The centre is the cell of Swap_B, although the combination was started on the other bomb. It
    // is consumed once and not hit.
    EXPECT_EQ(f.ability->HitsOn(I(4, 4)), 0);
    EXPECT_EQ(f.ability->consumed, (std::vector<int>{I(4, 4)}));
}

// Bomb + line and bomb + cross: staggered bands; neighbours of the centre are hit once
// per shot that crosses them.
TEST_F(AbilityShapeTest, BombBands)
{
    struct Case {
        T line;
        int orthogonal;
        int diagonal;
        size_t total;
    };
    // Line: 12 shots over three rows and three columns. Cross: 12 over three diagonal bands.
    for (const Case& c : {Case{T::Line_X, 3, 2, 0}, Case{T::Line_C, 2, 1, 0}}) {
        SCOPED_TRACE(engine::EnumToString(c.line));
        f.Build(BoardTestField::FloorStage());
        f.FillQuiet();
        f.ability->Forget();
        Item* line = f.Put(4, 3, c.line, ColorType::RED);
        Item* bomb = f.Put(4, 4, T::Bomb, ColorType::BLUE);
        Item::Swap_A = line;
        Item::Swap_B = bomb;
        // Settles which side has to run the combination: the line does not accept the bomb, so the
        // call below goes through the bomb.
        ASSERT_FALSE(line->CheckCombine(T::Bomb));
        bomb->m_Board->IsItemBrusting = true;
        bomb->CombineBrust(c.line, [] {});
        // The whole combination takes a single hold, however many shots it fires.
        EXPECT_EQ(f.match->SpecialEffect, 1);
        f.harness.Advance(1.5f);
        EXPECT_EQ(f.match->SpecialEffect, 0);
        for (int n : {I(4, 3), I(4, 5), I(3, 4), I(5, 4)})
            EXPECT_EQ(f.ability->HitsOn(n), c.orthogonal) << n;
        for (int n : {I(3, 3), I(5, 3), I(3, 5), I(5, 5)})
            EXPECT_EQ(f.ability->HitsOn(n), c.diagonal) << n;
        EXPECT_EQ(f.ability->HitsOn(I(4, 4)), 0);
        EXPECT_EQ(f.ability->sounds.front(), "crossbomb");
    }
}

// The cake blast: widening 2 x 2 rings from the block, 0.15 s apart, passing other cakes.
TEST_F(AbilityShapeTest, CakeRingsFromACorner)
{
    // The first four cells are the blast's own block and (5, 5) is a foreign cake. None of the
    // five is hit, which leaves 81 - 5 = 76.
    for (int c : {I(0, 0), I(1, 0), I(0, 1), I(1, 1), I(5, 5)})
        f.Cell(c)->IsCakeBoard = true;
    float t0 = engine::Time::Now();
    int completes = 0;
    f.ability->Ability_CakePanel(f.Cell(0, 0), [&] { ++completes; });
    EXPECT_EQ(f.match->SpecialEffect, 1);
    // Just past the first ring at 0.3 s: five cells are hit and completion is already reported,
    // while the cake counter stays up for the rings to come.
    f.harness.Advance(0.32f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(CakePanel::CakePanelAbility, 1);
    EXPECT_EQ(Sorted(f.ability->HitCells()), Sorted({I(2, 0), I(2, 1), I(0, 2), I(1, 2), I(2, 2)}));
    f.harness.Advance(1.2f);
    EXPECT_EQ(f.ability->hits.size(), 76u);
    EXPECT_EQ(f.ability->HitsOn(I(5, 5)), 0);
    // The block covers columns 0 and 1, so the first ring reaches column 2 and the seventh column
    // 8. That is six intervals after 0.3 s, or 1.2 s.
    EXPECT_NEAR(f.ability->hits.back().time - t0, 0.3f + 0.15f * 6, 0.02f);
    EXPECT_EQ(CakePanel::CakePanelAbility, 0);
    EXPECT_EQ(f.match->SpecialEffect, 0);
}

// Bonus pieces in a corner hit only the neighbours inside the field.
TEST_F(AbilityShapeTest, BonusPiecesInACorner)
{
    f.ability->Ability_BonusCross(f.Cell(0, 0), [] {});
    f.harness.Step();
    // An assertion that stops the test, because the next lines index the first hit.
    ASSERT_EQ(f.ability->HitCells(), (std::vector<int>{I(1, 1)}));
    EXPECT_TRUE(f.ability->hits[0].rangebrust);
    EXPECT_FLOAT_EQ(f.ability->hits[0].delay, 0.05f);

    f.ability->Forget();
    f.ability->Ability_BonusBomb(f.Cell(8, 8), 1, [] {});
    f.harness.Advance(0.4f);
    // Only the cells above and to the left lie inside, and the unsorted comparison also fixes that
    // order.
    EXPECT_EQ(f.ability->HitCells(), (std::vector<int>{I(8, 7), I(7, 8)}));
}

// All pieces jitter together within the power for six frames, then sit back on their cells.
TEST_F(AbilityShapeTest, ShakeMovesEverySpriteTogetherAndPutsThemBack)
{
    std::vector<engine::Transform*> sprites;
    for (Board* cell : f.match->m_ListBoard)
        sprites.push_back(&cell->m_item->m_SpriteRender->GetTransform());
    // Depth is noted before the shake, to show at the end that it came back unchanged.
    float z = sprites[0]->LocalPosition().z;
    f.ability->Shake(0.05f);
    for (int frame = 0; frame < 6; ++frame) {
        engine::Vec3 p = sprites[0]->LocalPosition();
        // The offset has a lower bound too, so a sprite is visibly displaced on both axes in all
        // six frames. The first pass runs before any step, so the shake must take effect at once.
        EXPECT_GE(std::fabs(p.x), 0.02f - 1e-5f);
        EXPECT_LE(std::fabs(p.x), 0.05f + 1e-5f);
        EXPECT_GE(std::fabs(p.y), 0.02f - 1e-5f);
        EXPECT_LE(std::fabs(p.y), 0.05f + 1e-5f);
        for (engine::Transform* t : sprites) {
            // Compared exactly, since the sprites must share one offset and not each draw their
            // own.
            EXPECT_EQ(t->LocalPosition().x, p.x);
            EXPECT_EQ(t->LocalPosition().y, p.y);
        }
        f.harness.Step();
    }
    for (engine::Transform* t : sprites) {
        EXPECT_EQ(t->LocalPosition().x, 0);
        EXPECT_EQ(t->LocalPosition().y, 0);
        EXPECT_EQ(t->LocalPosition().z, z);
    }
}

TEST(AbilityLists, ShuffleKeepsTheElements)
{
    std::vector<int> none;
    AbilityManager::ShuffleList(none);
    EXPECT_TRUE(none.empty());
    std::vector<int> one{7};
    AbilityManager::ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    AbilityManager::ShuffleList(many);
    // The shuffled order is random, so only the contents can be checked. The empty and
    // single-element lists above cover the sizes with nothing to swap.
    EXPECT_EQ(Sorted(many), Sorted({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Group counts round half to even; the last group takes the rest.
TEST(AbilityLists, GroupsOfTargets)
{
    struct Case {
        int count, divisor, maximum, groups;
    };
    // The count is divided, rounded and kept between 1 and the maximum. 15 / 10 and 25 / 10 both
    // give 2, 35 / 10 and 45 / 10 both give 4, 0 is raised to 1, and 100 / 3 is cut to 3.
    const Case cases[] = {{0, 3, 3, 1}, {4, 3, 3, 1}, {5, 3, 3, 2}, {7, 3, 3, 2}, {8, 3, 3, 3}, {100, 3, 3, 3},
        {14, 10, 5, 1}, {15, 10, 5, 2}, {25, 10, 5, 2}, {26, 10, 5, 3}, {34, 10, 5, 3}, {35, 10, 5, 4},
        {45, 10, 5, 4}, {46, 10, 5, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(AbilityManager::GroupCount(c.count, c.divisor, c.maximum), c.groups) << c.count << "/" << c.divisor;

    auto sizes = [](int count, int n) {
        std::vector<int> list(static_cast<size_t>(count));
        std::vector<size_t> out;
        for (const auto& g : AbilityManager::SplitGroups(list, n))
            out.push_back(g.size());
        return out;
    };
    // Group size is the whole quotient: 11 in 3 groups gives 3 each, and the 2 left over make the
    // last one 5.
    EXPECT_EQ(sizes(11, 3), (std::vector<size_t>{3, 3, 5}));
    EXPECT_EQ(sizes(34, 3), (std::vector<size_t>{11, 11, 12}));
    EXPECT_EQ(sizes(7, 2), (std::vector<size_t>{3, 4}));
    // No targets still give one group, an empty one.
    EXPECT_EQ(sizes(0, 1), (std::vector<size_t>{0}));
}

// Boosters act on the tapped cell at once: the hammer hits it, the bomb booster adds its row
// and column, the lightning strikes the colour with bursts a second later; each adds a combo.
TEST_F(AbilityShapeTest, BoostersOnATappedCell)
{
    int combo = f.match->ComboCnt;
    f.StartTaskOn(f.ability->Hammer(f.Cell(2, 2), [] {}));
    EXPECT_EQ(f.ability->HitCells(), (std::vector<int>{I(2, 2)}));
    EXPECT_FALSE(f.ability->hits[0].rangebrust);
    EXPECT_EQ(f.match->ComboCnt, combo + 1);

    f.ability->Forget();
    f.StartTaskOn(f.ability->CrossBomb(f.Cell(0, 0), [] {}));
    f.harness.Advance(1.0f);
    // From the corner the shots run only right and down, so 1 + 8 + 8 = 17 cells are hit, with the
    // tapped cell counted once.
    std::vector<int> expected{I(0, 0)};
    for (int d = 1; d < 9; ++d) {
        expected.push_back(I(d, 0));
        expected.push_back(I(0, d));
    }
    EXPECT_EQ(Sorted(f.ability->HitCells()), Sorted(expected));
    EXPECT_EQ(f.ability->sounds, (std::vector<std::string>{"bomb", "line", "line"}));

    f.ability->Forget();
    f.Put(4, 4, T::Line_X, ColorType::BLUE);
    f.Put(5, 5, T::JellyMon, ColorType::BLUE);
    f.Cell(4, 4)->IsJamBoard = true;
    // Gathered before the booster starts. The jelly piece at (5, 5) has the struck colour but is
    // left out, since the lightning must pass it by.
    std::multiset<int> blue;
    for (Board* cell : f.match->m_ListBoard)
        if (cell->m_item->m_Color == ColorType::BLUE && cell->Index() != I(5, 5))
            blue.insert(cell->Index());
    f.StartTaskOn(f.ability->ColorThunder(f.Cell(4, 4), [] {}));
    EXPECT_EQ(Sorted(f.ability->HitCells()), blue);
    for (const AbilityHit& h : f.ability->hits) {
        EXPECT_FALSE(h.rangebrust);
        // The strikes are recorded at once and carry the second as a delay, so the clock need not
        // be advanced to see them.
        EXPECT_FLOAT_EQ(h.delay, 1.0f);
    }
    // The tapped cell holds jam, so there is one offer for each struck cell.
    EXPECT_EQ(f.ability->jams.size(), blue.size());
    EXPECT_EQ(f.ability->sounds, (std::vector<std::string>{"bomb", "lightning"}));
}
