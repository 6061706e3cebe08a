/*
 * Plays 200 random accepted swaps on the open stage and on stages 1 to 5. Each round waits for
 * rest, picks a swap from those the board accepts, plays it by touch and waits for rest again.
 * After that no cell may be busy, and as many bursts must have completed as started.
 */
#include "tests/game/match/MoveTestSupport.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

// Keeps the stage going for as long as the test plays it.
void Endless(MatchHarness& h)
{
    // Far above the 200 moves played, so neither the move limit nor a finished goal ends the stage
    // early.
    h.match->m_CSD->limit_Move = 100000;
    for (MissionInfo& m : h.missions->List_MsInfo_PC)
        m.count = 100000;
}

class RandomMoves : public ::testing::TestWithParam<int> {};

TEST_P(RandomMoves, EveryBurstReportsOnceAndTheBoardComesToRest)
{
    const int stageNumber = GetParam();
    // Fixed for each stage, 1003 for stage 3, and shared by the harness and the swap picker, so a
    // run can be repeated.
    const std::uint32_t seed = 1000u + static_cast<std::uint32_t>(stageNumber);
    MatchHarness h(seed);
    if (stageNumber == 0)
        h.StartStage(OpenGoalStage(5, 30));
    else
        h.StartStage(stageNumber);
    ASSERT_EQ(h.match->m_MatchState, MatchState::PrepareGame) << "stage " << stageNumber << " did not start";
    Endless(h);
    h.Play();
    ASSERT_GE(StepUntilWait(h), 0);

    std::mt19937 pick(seed);
    // These totals belong to the class, not to one board, so only their growth since here counts.
    long startedBefore = Board::BurstsStarted, completedBefore = Board::BurstsCompleted;
    long twiceBefore = Board::BurstsCompletedTwice;
    int moves = 0;
    // Attempts that find no swap play no move; the limit of 400 stops a board that stays stuck.
    for (int attempt = 0; moves < 200 && attempt < 400; ++attempt) {
        if (h.match->m_MatchState != MatchState::Playing || h.match->m_StepType != StepType::Wait) {
            // A shuffle runs; it ends back in Playing.
            for (int f = 0; f < 1200 && !(h.match->m_MatchState == MatchState::Playing &&
                                           h.match->m_StepType == StepType::Wait);
                 ++f)
                h.Step();
            ASSERT_EQ(h.match->m_MatchState, MatchState::Playing) << "after move " << moves;
            ASSERT_EQ(h.match->m_StepType, StepType::Wait) << "after move " << moves;
        }
        std::vector<Swap> swaps = AcceptedSwaps(h.match->m_ListBoard);
        if (swaps.empty()) {
            h.Step();
            continue;
        }
        Swap s = swaps[std::uniform_int_distribution<std::size_t>(0, swaps.size() - 1)(pick)];
        // Read before the swap, since a refused swap would come to rest as well but leave the
        // limit unchanged.
        int left = h.match->m_CSD->limit_Move;
        SwapByTouch(h, s.ax, s.ay, s.bx, s.by);
        int frames = StepUntilWait(h, 3600);
        ASSERT_GE(frames, 0) << "move " << moves << " never came to rest:\n" << h.BoardText();
        EXPECT_EQ(h.match->m_CSD->limit_Move, left - 1) << "move " << moves << " was not accepted";
        ++moves;
        for (Board* b : h.match->m_ListBoard) {
            ASSERT_FALSE(b->IsItemBrusting || b->IsDropAnim || b->PanelBrustingCount != 0 || b->IsPanelBrusting)
                << "cell " << b->Index() << " busy at rest after move " << moves;
        }
        ASSERT_EQ(Board::BurstsStarted - startedBefore, Board::BurstsCompleted - completedBefore)
            << "a burst never reported, move " << moves;
    }
    EXPECT_EQ(moves, 200);
    EXPECT_EQ(Board::BurstsCompletedTwice, twiceBefore);
    // A match bursts at least three pieces, so 200 moves must start more than 600.
    EXPECT_GT(Board::BurstsStarted - startedBefore, 200 * 3);
}

INSTANTIATE_TEST_SUITE_P(Stages, RandomMoves, ::testing::Values(0, 1, 2, 3, 4, 5),
    [](const ::testing::TestParamInfo<int>& info) { return "stage_" + std::to_string(info.param); });

} // namespace
