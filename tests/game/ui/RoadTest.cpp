#include "tests/support/GameSceneHarness.h"
#include "tests/support/RecordingPlatformServices.h"
#include "tests/support/ScratchFolder.h"

#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/match/MatchManager.h"
#include "game/ui/StageItem.h"
#include "game/ui/StageItemManager.h"
#include "game/ui/UI_Main.h"
#include "game/ui/UI_WorldMap.h"
#include "game/ui/WindowManager.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/device/Device.h"
#include "engine/io/Resources.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A returning player's store: cleared stages with their best stars (one digit per stage).
void Returning(const std::string& bestStars)
{
    SecurityPlayerPrefs::SetInt(StoreKeys::GamePalyFirst, 0);
    SecurityPlayerPrefs::SetInt(StoreKeys::CurrenLanguage, 1);
    SecurityPlayerPrefs::SetInt(StoreKeys::CurrentStage, static_cast<int>(bestStars.size()));
    SecurityPlayerPrefs::SetString(StoreKeys::BestStartData, bestStars);
    SecurityPlayerPrefs::Save();
}

int StarsShown(const StageItem& item)
{
    return static_cast<int>(std::count_if(item.m_Stars.begin(), item.m_Stars.end(),
        [](const engine::UISprite* s) { return s->GetObject().ActiveSelf(); }));
}

// Runs frames until the controller has a stage and play begins (at most 2 s).
// Play begins when the goals window closes, 3 s after the stage starts.
bool Playing(GameSceneHarness& h)
{
    for (int f = 0; f < 300; ++f) {
        if (h.match->m_CSD && h.match->m_MatchState == MatchState::Playing)
            return true;
        h.engine.Step();
    }
    return false;
}

std::size_t Count(const std::vector<std::string>& list, const std::string& what)
{
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), what));
}

} // namespace

// A new player: the title loads in its fixed order (the bar stops at 0.4) and the game goes
// straight into stage 1; the first run is recorded on disk at once.
TEST(Road, FirstRunLoadsTheTitleAndStartsStageOneDirectly)
{
    GameSceneHarness h(testing_support::ScratchFolder());
    h.Build();
    h.engine.Step();
    EXPECT_EQ(h.game->GetGameState(), GAMESTATE::Main);
    ASSERT_TRUE(h.Start());
    EXPECT_EQ(UI_Main::Instance()->m_Process, 4);
    EXPECT_EQ(h.game->GetGameState(), GAMESTATE::ThreeMatch);
    ASSERT_TRUE(Playing(h));
    EXPECT_EQ(h.match->m_StageIndex, 1);
    EXPECT_EQ(h.list->nowplaystage, 0);
    EXPECT_EQ((std::vector<std::string>{"RequestNotificationPermission", "TimeInit", "AdInit", "Log_Retention",
                  "Log_Daily_First_Open"}),
        h.services->calls);
    // Already on disk: a second binding of the same file reads it.
    GameSceneHarness::OpenStore(testing_support::TestOutputFolder());
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::GamePalyFirst, 1), 0);
}

// A returning player lands on the map: stage 1 with its stars, stage 2 open and highlighted
// under the marker, stage 3 covered. A tap on the cover does nothing; a tap on stage 2 starts it.
TEST(Road, LaterRunShowsTheMapAndATapStartsTheNextStage)
{
    GameSceneHarness h(testing_support::ScratchFolder());
    Returning("2");
    ASSERT_TRUE(h.Start());
    EXPECT_EQ(h.game->GetGameState(), GAMESTATE::WorldMap);
    h.FinishScroll();
    StageItem* one = h.Button(1);
    StageItem* two = h.Button(2);
    StageItem* three = h.Button(3);
    ASSERT_TRUE(one && two && three);
    EXPECT_EQ(StarsShown(*one), 2);
    EXPECT_FALSE(one->m_Cover->ActiveSelf());
    EXPECT_FALSE(one->m_Select->ActiveSelf());
    EXPECT_FALSE(two->m_Cover->ActiveSelf());
    EXPECT_TRUE(two->m_Select->ActiveSelf());
    EXPECT_EQ(StarsShown(*two), 0);
    EXPECT_TRUE(three->m_Cover->ActiveSelf());
    EXPECT_FALSE(three->m_StarObj->ActiveSelf());
    ASSERT_NE(h.list->m_MyCharacter, nullptr);
    EXPECT_TRUE(h.list->m_MyCharacter->ActiveSelf());
    EXPECT_EQ(h.list->m_MyCharacter->GetTransform().Parent(), &two->GetObject().GetTransform());

    h.Tap(three->GetObject());
    h.engine.Step(3);
    EXPECT_EQ(h.game->GetGameState(), GAMESTATE::WorldMap) << "a covered stage started";
    EXPECT_FALSE(h.match->m_CSD.has_value());

    h.Tap(two->GetObject());
    EXPECT_EQ(h.game->GetGameState(), GAMESTATE::ThreeMatch);
    ASSERT_TRUE(Playing(h));
    EXPECT_EQ(h.match->m_StageIndex, 2);
    EXPECT_EQ(h.list->nowplaystage, 1);
}

// A stage that is open on the map but not packed in this build gives the controller's notice
// and leaves the player on the map.
TEST(Road, AStageNotPackedYetLeavesThePlayerOnTheMap)
{
    GameSceneHarness h(testing_support::ScratchFolder());
    int missing = 1;
    while (missing <= 300 && engine::Resources::Exists("Data/Stage/" + std::to_string(missing)))
        ++missing;
    if (missing > 300)
        GTEST_SKIP() << "every stage is packed";
    Returning(std::string(static_cast<std::size_t>(missing - 1), '3'));
    ASSERT_TRUE(h.Start());
    h.FinishScroll();
    StageItem* next = h.Button(missing);
    ASSERT_NE(next, nullptr);
    h.Tap(next->GetObject());
    h.engine.Step(5);
    EXPECT_EQ(h.game->GetGameState(), GAMESTATE::WorldMap);
    EXPECT_FALSE(h.match->m_CSD.has_value());
}

// After the newest stage is cleared (as the result window leaves it: best stars stored,
// "CurrentStage" one on, the clear flag and the stars to show), the map reveals the stars one
// by one with input held, walks the marker on, opens the next stage and stores the progress.
TEST(Road, ANewClearRevealsItsStarsAndWalksTheMarkerOn)
{
    GameSceneHarness h(testing_support::ScratchFolder());
    Returning(std::string(12, '3'));
    ASSERT_TRUE(h.Start());
    h.FinishScroll();
    ASSERT_NE(h.Button(13), nullptr);
    // Stage 13 was played (whether it is packed or not does not matter here).
    h.game->SetGameState(GAMESTATE::ThreeMatch);
    h.list->nowplaystage = 12;

    h.game->m_GameData.SetBestStarCount(13, 2, false);
    SecurityPlayerPrefs::SetInt(StoreKeys::CurrentStage, 13);
    SecurityPlayerPrefs::Save();
    h.list->IsNewStageClear = true;
    h.list->rewardstar = 2;
    StageItem::isNextPlayButtonClick = false;
    h.audio->ClearCalls();
    h.game->SetGameState(GAMESTATE::WorldMap);
    h.FinishScroll();
    StageItem* cleared = h.Button(13);
    ASSERT_NE(cleared, nullptr);
    EXPECT_FALSE(h.game->IsTouch) << "input is held while the stars appear";
    h.Settle(1.2f);
    EXPECT_TRUE(h.game->IsTouch);
    EXPECT_EQ(StarsShown(*cleared), 2);
    EXPECT_EQ(Count(h.audio->PlayedClips(), "star_c"), 3u);
    EXPECT_EQ(Count(h.audio->PlayedClips(), "5m"), 1u);
    EXPECT_EQ(h.list->TotalnowStage, 13);
    EXPECT_EQ(h.list->CurrentStage, 13);
    EXPECT_FALSE(h.list->IsNewStageClear);
    StageItem* next = h.Button(14);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->m_Cover->ActiveSelf());
    EXPECT_TRUE(next->m_Select->ActiveSelf());
    EXPECT_EQ(h.list->m_MyCharacter->GetTransform().Parent(), &next->GetObject().GetTransform());
    // Replaying stage 5 for more stars moves nothing.
    h.list->nowplaystage = 4;
    h.game->m_GameData.SetBestStarCount(5, 3, false);
    h.list->StageSartSetting(3);
    EXPECT_EQ(h.list->TotalnowStage, 13);
    GameSceneHarness::OpenStore(testing_support::TestOutputFolder());
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::CurrentStage, 0), 13);
}

// Stage 300 cleared: no marker move, no stage after it, and the list knows it is at its end.
TEST(Road, TheLastStageEndsTheList)
{
    GameSceneHarness h(testing_support::ScratchFolder());
    Returning(std::string(299, '1'));
    ASSERT_TRUE(h.Start());
    h.FinishScroll();
    ASSERT_NE(h.Button(300), nullptr);
    h.list->nowplaystage = 299;
    h.list->IsNewStageClear = true;
    h.list->CharactermoveStart();
    EXPECT_EQ(h.list->TotalnowStage, 299);
    EXPECT_FALSE(h.list->isLastStage());
    h.game->m_GameData.CurrentStage = 300;
    h.list->Init(false);
    EXPECT_TRUE(h.list->isLastStage());
    h.engine.Step(3);
    EXPECT_FALSE(h.list->m_MyCharacter->ActiveSelf());
}

// Start-up waits for the notification answer, whatever it is, and goes on after it.
TEST(Road, StartUpWaitsForTheNotificationAnswer)
{
    GameSceneHarness h(testing_support::ScratchFolder());
    h.services->permission = PlatformServices::Permission::Pending;
    h.Build();
    h.engine.Step(30);
    EXPECT_FALSE(h.game->StartProcessDone());
    EXPECT_EQ(h.game->GetGameState(), GAMESTATE::Main);
    h.services->permission = PlatformServices::Permission::Denied;
    h.engine.Step(10);
    EXPECT_TRUE(h.game->StartProcessDone());
    EXPECT_FALSE(h.game->IsRequestNotificationPermission);
}

// The world map's entry offers at most one thing, and none after the next-level button.
TEST(Road, MapEntryOffersHotTimeBeforeTheDailyReward)
{
    GameSceneHarness h(testing_support::ScratchFolder());
    Returning("3");
    h.services->hotTime = true;
    h.services->dailyReward = true;
    ASSERT_TRUE(h.Start());
    EXPECT_EQ(Count(h.services->calls, "HotTimeReward"), 1u);
    EXPECT_EQ(Count(h.services->calls, "LogScreen WorldMap Screen -1"), 1u);
    const std::size_t adInits = Count(h.services->calls, "AdInit");
    h.game->SetGameState(GAMESTATE::ThreeMatch);
    UI_WorldMap::Instance()->isNextLevel = true;
    h.game->SetGameState(GAMESTATE::WorldMap);
    EXPECT_EQ(Count(h.services->calls, "HotTimeReward"), 1u);
    EXPECT_EQ(Count(h.services->calls, "AdInit"), adInits);
}

// Going to the background flushes progress to disk.
TEST(Road, PauseWritesProgressToDisk)
{
    GameSceneHarness h(testing_support::ScratchFolder());
    Returning("21");
    ASSERT_TRUE(h.Start());
    SecurityPlayerPrefs::SetInt(StoreKeys::MyGold, 777);
    h.engine.AppPause(true);
    GameSceneHarness::OpenStore(testing_support::TestOutputFolder());
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::MyGold, 0), 777);
}

// The back key on the map with no window open asks before quitting; it never quits by itself.
TEST(Road, TheBackKeyOnTheMapAsksForTheQuitWindow)
{
    GameSceneHarness h(testing_support::ScratchFolder());
    Returning("3");
    ASSERT_TRUE(h.Start());
    ASSERT_NE(WindowManager::Instance(), nullptr);
    h.engine.BackKey();
    h.Settle(0.5f);
    EXPECT_TRUE(WindowManager::Instance()->IsActive(WindowIds::game_quit_window));
    EXPECT_FALSE(engine::Device::IsQuitRequested());
    EXPECT_EQ(h.game->GetGameState(), GAMESTATE::WorldMap);
}
