#include "tests/game/match/MoveTestSupport.h"
#include "tests/support/MatchHarness.h"

#include "game/ability/AbilityManager.h"
#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/panels/CakePanel.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using T = ItemType;

// The game scene with the real ability runner, on a board where nothing matches.
class AbilityPlay : public testing::Test {
protected:
    void SetUp() override
    {
        ability = &h.engine.Create("Ability").AddComponent<AbilityManager>();
        Start();
    }

    void Start()
    {
        h.StartStage(OpenGoalStage(5, 30));
        h.match->m_CSD->limit_Move = 1000;
        for (MissionInfo& m : h.missions->List_MsInfo_PC)
            m.count = 100000;
        h.Play();
        ASSERT_GE(StepUntilWait(h, 3600), 0);
        h.SetBoardText(RedOnCheckerboard({}));
        h.Step(2);
    }

    void Put(int x, int y, T type, ColorType color)
    {
        h.Cell(x, y)->GenItem(type, color, false, false);
    }

    // Nothing busy, nothing held, every burst reported once.
    void ExpectAtRest(const std::string& what)
    {
        for (Board* b : h.match->m_ListBoard)
            EXPECT_FALSE(b->IsItemBrusting || b->IsDropAnim || b->IsPanelBrusting || b->PanelBrustingCount != 0)
                << what << ": cell " << b->Index() << " busy";
        EXPECT_EQ(h.match->SpecialEffect, 0) << what;
        EXPECT_EQ(ability->HoldCount(), 0) << what;
        EXPECT_EQ(CakePanel::CakePanelAbility, 0) << what;
        EXPECT_EQ(Board::BurstsStarted - started, Board::BurstsCompleted - completed) << what;
        EXPECT_EQ(Board::BurstsCompletedTwice, twice) << what;
        // Every piece is drawn on its own cell, where a touch finds it.
        for (Board* b : h.match->m_ListBoard) {
            if (!b->m_item)
                continue;
            const engine::Vec3 at = b->m_item->GetTransform().Position();
            const engine::Vec3 home = b->GetBoardPos();
            EXPECT_TRUE(std::abs(at.x - home.x) < 1e-3f && std::abs(at.y - home.y) < 1e-3f)
                << what << ": the piece of cell " << b->X << "," << b->Y << " is drawn at " << at.x << "," << at.y;
        }
    }

    MatchHarness h;
    AbilityManager* ability = nullptr;
    long started = Board::BurstsStarted;
    long completed = Board::BurstsCompleted;
    long twice = Board::BurstsCompletedTwice;
};

} // namespace

// Every kind of combination played by touch: the board comes back to rest, nothing is left
// held or busy, and the field was hit.
TEST_F(AbilityPlay, EveryCombinationEndsAtRest)
{
    struct Case {
        T a;
        ColorType colorA;
        T b;
        ColorType colorB;
    };
    const Case cases[] = {
        {T::Line_X, ColorType::RED, T::Line_Y, ColorType::RED},
        {T::Line_X, ColorType::RED, T::Bomb, ColorType::RED},
        {T::Bomb, ColorType::RED, T::Line_C, ColorType::RED},
        {T::Bomb, ColorType::RED, T::Bomb, ColorType::RED},
        {T::Line_C, ColorType::RED, T::Line_X, ColorType::RED},
        {T::Butterfly, ColorType::RED, T::Butterfly, ColorType::RED},
        {T::Butterfly, ColorType::RED, T::Bomb, ColorType::RED},
        {T::Line_Y, ColorType::RED, T::Butterfly, ColorType::RED},
        {T::Rainbow, ColorType::None, T::Normal, ColorType::GREEN},
        {T::Normal, ColorType::RED, T::Rainbow, ColorType::None},
        {T::Rainbow, ColorType::None, T::Line_Y, ColorType::BLUE},
        {T::Bomb, ColorType::GREEN, T::Rainbow, ColorType::None},
        {T::Rainbow, ColorType::None, T::Rainbow, ColorType::None},
        {T::Ghost, ColorType::None, T::Line_X, ColorType::RED},
        {T::Rainbow, ColorType::None, T::Ghost, ColorType::None},
    };
    for (const Case& c : cases) {
        std::string what = engine::EnumToString(c.a) + " onto " + engine::EnumToString(c.b);
        SCOPED_TRACE(what);
        h.SetBoardText(RedOnCheckerboard({}));
        h.Step(2);
        Put(4, 3, c.a, c.colorA);
        Put(4, 4, c.b, c.colorB);
        std::string before = h.BoardText();
        int moves = h.match->m_CSD->limit_Move;
        SwapByTouch(h, 4, 3, 4, 4);
        ASSERT_GE(StepUntilWait(h, 3600), 0) << what << " never came to rest:\n" << h.BoardText();
        EXPECT_EQ(h.match->m_CSD->limit_Move, moves - 1);
        EXPECT_NE(h.BoardText(), before);
        ExpectAtRest(what);
    }
}

// Random moves with the abilities in play: specials made by matches go off, chain and come
// to rest after every move.
TEST_F(AbilityPlay, RandomMovesWithAbilitiesComeToRest)
{
    std::mt19937 pick(77);
    int moves = 0;
    for (int attempt = 0; moves < 60 && attempt < 200; ++attempt) {
        if (h.match->m_StepType != StepType::Wait || h.match->m_MatchState != MatchState::Playing) {
            ASSERT_GE(StepUntilWait(h, 3600), 0);
            continue;
        }
        std::vector<std::pair<int, int>> swaps;
        for (int i = 0; i < 81; ++i) {
            Board* a = h.match->m_ListBoard[static_cast<std::size_t>(i)];
            for (Board* b : {a->Right(), a->Bottom()}) {
                if (!b || !a->IsNowItemSwitch() || !b->IsNowItemSwitch())
                    continue;
                bool combine = a->m_item->CheckCombine(b->m_item->m_ItemType) ||
                    b->m_item->CheckCombine(a->m_item->m_ItemType);
                std::swap(a->m_item, b->m_item);
                bool match = !a->FindMatchesAround().empty() || !b->FindMatchesAround().empty();
                std::swap(a->m_item, b->m_item);
                if (combine || match)
                    swaps.emplace_back(i, b->Index());
            }
        }
        if (swaps.empty()) {
            h.Step();
            continue;
        }
        auto [from, to] = swaps[std::uniform_int_distribution<std::size_t>(0, swaps.size() - 1)(pick)];
        SwapByTouch(h, from % 9, from / 9, to % 9, to / 9);
        ASSERT_GE(StepUntilWait(h, 3600), 0) << "move " << moves << " never came to rest:\n" << h.BoardText();
        ++moves;
        ExpectAtRest("move " + std::to_string(moves));
    }
    EXPECT_EQ(moves, 60);
}

// A stage started again while abilities run: the new board is left as it was set up.
TEST_F(AbilityPlay, ARestartDuringAnAbilityLeavesTheNewBoardAlone)
{
    Put(4, 3, T::Line_X, ColorType::RED);
    Put(4, 4, T::Bomb, ColorType::RED);
    Put(0, 0, T::Bomb, ColorType::RED);
    Put(1, 0, T::Bomb, ColorType::RED);
    SwapByTouch(h, 4, 3, 4, 4);
    h.Advance(0.3f);
    ASSERT_GT(h.match->SpecialEffect, 0);

    Start();
    ASSERT_EQ(h.match->SpecialEffect, 0);
    std::string fresh = h.BoardText();
    h.Advance(3.0f);
    EXPECT_EQ(h.BoardText(), fresh);
    EXPECT_EQ(h.match->SpecialEffect, 0);
    EXPECT_EQ(ability->HoldCount(), 0);
}

// A normal piece swapped onto a rainbow that has another rainbow beside it, with or without a
// second finger landing on another piece while the two move: the rainbow takes the moved
// piece's colour, the other rainbow stays, and once the board is at rest every piece is drawn
// on its own cell (a wrong colour left the moved piece standing over the rainbow's cell).
TEST_F(AbilityPlay, ANormalPieceOntoARainbowBesideAnotherRainbowEndsOnItsCells)
{
    struct Case {
        int rx, ry;
        // The cell a second finger presses during the swap, if any.
        int tx = -1, ty = -1;
    };
    // The moved piece comes in from the side, so nothing falls onto the cell it leaves.
    const Case cases[] = {{5, 4}, {4, 3}, {4, 5}, {5, 4, 5, 4}, {4, 3, 5, 5}, {4, 5, 2, 2}};
    for (const Case& c : cases) {
        std::string what = "other rainbow at " + std::to_string(c.rx) + "," + std::to_string(c.ry);
        if (c.tx >= 0)
            what += ", " + std::to_string(c.tx) + "," + std::to_string(c.ty) + " pressed during the swap";
        SCOPED_TRACE(what);
        h.SetBoardText(RedOnCheckerboard({}));
        h.Step(2);
        Put(3, 4, T::Normal, ColorType::RED);
        Put(4, 4, T::Rainbow, ColorType::None);
        Put(c.rx, c.ry, T::Rainbow, ColorType::None);
        const int moves = h.match->m_CSD->limit_Move;
        SwapByTouch(h, 3, 4, 4, 4);
        if (c.tx >= 0) {
            h.Step();
            h.Cell(c.tx, c.ty)->m_item->OnTouchDown();
        }
        ASSERT_GE(StepUntilWait(h, 3600), 0) << what << " never came to rest:\n" << h.BoardText();
        EXPECT_EQ(h.match->m_CSD->limit_Move, moves - 1);
        // Only the cells of the moved colour emptied: the other rainbow stands where it stood,
        // or one lower when it stood over the rainbow that went.
        const Item* other = h.Cell(c.rx, c.ry == 3 ? 4 : c.ry)->m_item;
        EXPECT_TRUE(other && other->m_ItemType == T::Rainbow) << h.BoardText();
        ExpectAtRest(what);
    }
}
