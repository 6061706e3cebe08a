/*
 * Starts a plain stage, prints its board and recorded log, then expects the match to stand in
 * PrepareGame.
 */
#include "tests/support/MatchHarness.h"

#include "game/match/MatchManager.h"

#include <gtest/gtest.h>

TEST(MatchSmoke, StartsAPlainStage)
{
    MatchHarness h;
    h.StartStage(MatchHarness::PlainStage());
    std::cout << h.BoardText() << "\n";
    for (auto& e : h.log.entries) std::cout << e << "\n";
    EXPECT_EQ(h.match->m_MatchState, MatchState::PrepareGame);
}
