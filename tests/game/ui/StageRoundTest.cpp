#include "tests/game/ui/StageRoundFixture.h"

#include "game/core/BuyPrice.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/core/TableDataManager.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"
#include "game/ui/GameContinueWindow.h"
#include "game/ui/GameResultWindow.h"
#include "game/ui/UI_ThreeMatch.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

#include <gtest/gtest.h>

namespace {

// What the display shows against what the controller and the missions hold, once the count-ups,
// pulses and flying icons have settled.
void ExpectDisplayFollowsTheBoard(StageRound& r, int move)
{
    SCOPED_TRACE("after move " + std::to_string(move));
    for (int f = 0; f < 180 && !r.Display().m_loadedMissionItemTemps.empty(); ++f)
        r.h.Step();
    r.h.Advance(0.4f);
    const MatchManager& m = r.Match();
    EXPECT_EQ(r.DisplayText("Top/Offset/MovesPulse/Moves"), std::to_string(m.m_CSD->limit_Move));
    EXPECT_EQ(r.DisplayText("Top/Offset/Score"), PlayerAssetManager::FormatCount(m.GameScore));
    const MissionManager& missions = r.Missions();
    for (std::size_t i = 0; i < missions.List_MsInfo_UI.size(); ++i) {
        const int left = missions.List_MsInfo_UI[i].count;
        EXPECT_EQ(left, std::max(0, missions.List_MsInfo_PC[i].count)) << "goal " << i;
        const std::string slot = "Top/Offset/Goals/Goal" + std::to_string(i);
        if (left > 0)
            EXPECT_EQ(r.DisplayText(slot + "/Count"), std::to_string(left)) << "goal " << i;
        else
            EXPECT_TRUE(r.Display().GetObject().Find(slot + "/Check")->ActiveSelf()) << "goal " << i;
    }
}

int PriceAt(int position)
{
    const BuyPrice* row = TableDataManager::Instance().GetBuyPrice(position);
    return row ? row->buyprice : -1;
}

} // namespace

// Stage 1 from its goals window to the result: play starts when the window closes, the display
// follows every move, and the result pays the stars' coins once, stores the record and opens stage 2.
TEST(StageRound, AClearShowsTheResultPaysOnceAndOpensTheNextStage)
{
    StageRound r;
    ASSERT_NE(r.OpenWindow(WindowIds::mission_window), nullptr) << "the goals window opens with the stage";
    r.h.Advance(1.0f);
    EXPECT_EQ(r.Match().m_MatchState, MatchState::PrepareGame) << "no play while the goals show";
    r.h.Advance(2.2f);
    EXPECT_EQ(r.OpenWindow(WindowIds::mission_window), nullptr) << "it closes after 3 s";
    ASSERT_TRUE(r.Rest());
    ASSERT_EQ(r.Match().m_MatchState, MatchState::Playing);
    const int coinsBefore = PlayerAssetManager::Instance().GetCoin();

    int moves = 0;
    while (r.Match().m_MatchState == MatchState::Playing && moves < 40) {
        ASSERT_TRUE(r.PlayMove());
        ASSERT_TRUE(r.Rest());
        ++moves;
        if (r.Match().m_MatchState == MatchState::Playing)
            ExpectDisplayFollowsTheBoard(r, moves);
    }
    ASSERT_TRUE(r.WaitForWindow(WindowIds::game_result_window)) << "cleared in " << moves << " moves";
    auto* result = dynamic_cast<GameResultWindow*>(r.OpenWindow(WindowIds::game_result_window));
    ASSERT_NE(result, nullptr);

    const MatchManager& m = r.Match();
    const int stars = 1 + (m.GameScore >= m.m_CSD->scoreStar2) + (m.GameScore >= m.m_CSD->scoreStar3);
    int coins = 0;
    for (int i = 0; i < stars; ++i)
        coins += PriceAt(7 + i);
    EXPECT_EQ(result->m_starCnt, stars);
    EXPECT_EQ(result->m_totalRewardGold, coins);
    EXPECT_EQ(PlayerAssetManager::Instance().GetCoin(), coinsBefore + coins);
    GameData& data = GameManager::Instance()->m_GameData;
    const StageSaveData record = data.SSD_GetData(1);
    EXPECT_EQ(record.BestScore, m.GameScore);
    EXPECT_EQ(record.BestStartCnt, stars);
    EXPECT_EQ(data.GetBestStarCount(1), stars);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::CurrentStage, 0), 1) << "stage 2 is open";
    EXPECT_EQ(PlayerAssetManager::Instance().GetStar(), stars);

    // The stars show one by one and the figures are already stored while they do.
    r.h.Advance(3.0f);
    EXPECT_TRUE(result->m_aniEnd);
    EXPECT_EQ(result->nowgold, coins);

    // The same clear shown again pays nothing more.
    r.Windows().Close(WindowIds::game_result_window);
    r.Windows().Open(WindowIds::game_result_window);
    r.h.Advance(3.0f);
    EXPECT_EQ(PlayerAssetManager::Instance().GetCoin(), coinsBefore + coins);
    EXPECT_EQ(PlayerAssetManager::Instance().GetStar(), stars);
    EXPECT_EQ(result->m_totalRewardGold, coins);

    // The map: the screen switches and the stage list's newest stage is stage 2.
    ASSERT_TRUE(r.Click(WindowIds::game_result_window, "Map"));
    r.h.Step(2);
    EXPECT_EQ(GameManager::Instance()->GetGameState(), GAMESTATE::WorldMap);
    EXPECT_EQ(data.CurrentStage, 1);
}

// The same stage run out of moves: the continue window offers a free continue (stage 1 <= 20)
// that adds 5 moves; out of moves again, giving up shows the game-over window, whose exit is the map.
TEST(StageRound, OutOfMovesContinuesFreeThenGivesUpToTheMap)
{
    StageRound r;
    r.h.Advance(3.2f);
    ASSERT_TRUE(r.Rest());
    ASSERT_EQ(r.Match().m_MatchState, MatchState::Playing);
    // A short stage: two moves left.
    r.Match().m_CSD->limit_Move = 2;
    r.Missions().MoveLimitInit();
    const int coins = PlayerAssetManager::Instance().GetCoin();

    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(r.PlayMove(true));
        ASSERT_TRUE(r.Rest());
    }
    ASSERT_TRUE(r.WaitForWindow(WindowIds::game_continue_window));
    auto* offer = dynamic_cast<GameContinueWindow*>(r.OpenWindow(WindowIds::game_continue_window));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->m_failCnt, 1);
    EXPECT_EQ(offer->m_continueType, GameContinueType::MovePlus);
    EXPECT_EQ(r.OpenWindow(WindowIds::game_continue_window)->GetObject().Find("Continue/Price/Value")
                  ->GetComponent<engine::UILabel>()->Text(), BaseWindow::LocalText(16)) << "reads free, in the player's language";

    ASSERT_TRUE(r.Click(WindowIds::game_continue_window, "Continue"));
    EXPECT_EQ(r.OpenWindow(WindowIds::game_continue_window), nullptr);
    // The "+5" banner, then the moves one by one, then play.
    for (int f = 0; f < 300 && r.Match().m_MatchState != MatchState::Playing; ++f)
        r.h.Step();
    ASSERT_TRUE(r.Rest());
    EXPECT_EQ(r.Match().m_MatchState, MatchState::Playing);
    EXPECT_EQ(r.Match().m_CSD->limit_Move, 5);
    EXPECT_EQ(PlayerAssetManager::Instance().GetCoin(), coins) << "free up to stage 20";

    while (r.Match().m_MatchState == MatchState::Playing) {
        ASSERT_TRUE(r.PlayMove(true));
        ASSERT_TRUE(r.Rest());
    }
    ASSERT_TRUE(r.WaitForWindow(WindowIds::game_continue_window));
    EXPECT_EQ(offer->m_failCnt, 2);
    ASSERT_TRUE(r.Click(WindowIds::game_continue_window, "GiveUp"));
    ASSERT_TRUE(r.WaitForWindow(WindowIds::game_over_window, 1));
    EXPECT_EQ(GameManager::Instance()->m_GameData.SSD_GetData(1).FailCount, 2);
    ASSERT_TRUE(r.Click(WindowIds::game_over_window, "Map"));
    r.h.Step(2);
    EXPECT_EQ(GameManager::Instance()->GetGameState(), GAMESTATE::WorldMap);
    EXPECT_FALSE(r.Windows().IsActive(WindowIds::game_over_window));
}
