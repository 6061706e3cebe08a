#include "tests/support/GameSceneHarness.h"
#include "tests/support/RecordingPlatformServices.h"
#include "tests/support/ScratchFolder.h"

#include "game/board/Board.h"
#include "game/core/GameManager.h"
#include "game/core/MatchDefine.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/core/TableDataManager.h"
#include "game/match/MatchManager.h"
#include "game/ui/UI_Base.h"

#include "engine/device/AppInfo.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A screen root that writes its starts and ends into a list.
class RecordingRoot : public UI_Base {
public:
    std::vector<std::string>* log = nullptr;
    void StartUI() override { log->push_back("start " + GetObject().Name()); }
    void EndUI() override
    {
        if (log)
            log->push_back("end " + GetObject().Name());
    }
};

} // namespace

// The cameras' sizes for the screens the fitting rules name, and ratios between and beyond.
TEST(GameManagerCameras, FitTheScreenTable)
{
    struct Case {
        int width, height;
        float match, ui;
    };
    const Case cases[] = {
        {1080, 1920, 5.9f, 1.0f},  // 1.78: the base sizes
        {1080, 2340, 7.2f, 1.22f}, // 2.17: 2.17 x 3.31875 = 7.2017
        {1536, 2048, 5.9f, 1.0f},  // 1.33: the base sizes
        {1000, 1600, 5.9f, 1.0f},  // 1.6: the lower bounds
        {1080, 2160, 6.64f, 1.13f},
        {720, 1280, 5.9f, 1.0f},
        {0, 1280, 5.9f, 1.0f},
    };
    for (const Case& c : cases) {
        const GameManager::CameraSizes sizes = GameManager::FitSizes(c.width, c.height);
        EXPECT_FLOAT_EQ(sizes.match, c.match) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(sizes.ui, c.ui) << c.width << "x" << c.height;
    }
}

// Stage 1 started in the game scene shows all nine columns and rows at every ratio from 4:3
// to 19.5:9, and a window resized while it runs fits again and tells the listeners.
TEST(GameManagerCameras, TheWholeFieldIsOnScreenAtEveryRatio)
{
    const std::pair<int, int> screens[] = {{1536, 2048}, {1200, 1800}, {1080, 1920}, {1080, 2160}, {1080, 2340},
        {900, 1950}, {720, 1280}};
    for (auto [w, h] : screens) {
        GameSceneHarness game(testing_support::ScratchFolder(), w, h);
        ASSERT_TRUE(game.Start());
        for (int f = 0; f < 60 && !game.match->m_CSD; ++f)
            game.engine.Step();
        ASSERT_TRUE(game.match->m_CSD.has_value());
        const engine::Rect view = game.game->m_matchCamera->WorldView();
        const float half = MatchDefine::BoardWidth / 2;
        for (const Board* cell : game.match->m_ListBoard) {
            const engine::Vec3 p = cell->GetBoardPos();
            EXPECT_GE(p.x - half, view.x) << w << "x" << h;
            EXPECT_LE(p.x + half, view.x + view.w) << w << "x" << h;
            EXPECT_GE(p.y - half, view.y) << w << "x" << h;
            EXPECT_LE(p.y + half, view.y + view.h) << w << "x" << h;
        }
    }
    GameSceneHarness game(testing_support::ScratchFolder(), 1080, 1920);
    ASSERT_TRUE(game.Start());
    int raised = 0;
    GameManager::ResolutionChange.Add([&raised] { ++raised; }, &raised);
    game.engine.Step();
    EXPECT_EQ(raised, 0);
    game.engine.Engine().SetScreenSize(1080, 2340);
    game.engine.Step();
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(game.game->m_matchCamera->OrthographicSize(), 7.2f);
    game.engine.Step();
    EXPECT_EQ(raised, 1);
    GameManager::ResolutionChange.RemoveOwner(&raised);
}

// Only the state switch starts and ends roots: the state shown again changes nothing; a state
// with no root hides every root and starts the previous one again.
TEST(GameManagerStates, SwitchTheRootsAndIgnoreTheStateShown)
{
    EngineHarness h;
    std::vector<std::string> log;
    GameManager& game = h.Create("GameManager").AddComponent<GameManager>();
    game.m_StartUp = false;
    RecordingRoot* roots[2] = {};
    const GAMESTATE states[2] = {GAMESTATE::Main, GAMESTATE::WorldMap};
    for (int i = 0; i < 2; ++i) {
        roots[i] = &h.Create(i == 0 ? "title" : "map").AddComponent<RecordingRoot>();
        roots[i]->log = &log;
        roots[i]->m_GameState = states[i];
        game.m_uiRootInfo.push_back(roots[i]);
    }
    game.m_uiRootInfo.push_back(nullptr);
    game.SetGameState(GAMESTATE::Main);
    game.SetGameState(GAMESTATE::WorldMap);
    game.SetGameState(GAMESTATE::WorldMap);
    EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::WorldMap));
    EXPECT_FALSE(roots[0]->GetObject().ActiveSelf());
    game.SetGameState(GAMESTATE::ThreeMatch);
    EXPECT_EQ(log, (std::vector<std::string>{"start title", "end title", "start map", "end map", "start map"}));
    EXPECT_FALSE(roots[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(roots[1]->GetObject().ActiveSelf());
    EXPECT_EQ(game.GetGameState(), GAMESTATE::WorldMap);
    for (RecordingRoot* root : roots)
        root->log = nullptr;
}

// The first run takes the device's language; later runs the stored one, Korean when none is.
TEST(GameManagerLanguage, FirstRunTakesTheDeviceLanguage)
{
    using L = engine::SystemLanguage;
    const std::pair<L, const char*> table[] = {{L::Italian, "it"}, {L::ChineseTraditional, "zh_tw"},
        {L::ChineseSimplified, "zh_cn"}, {L::Arabic, "en"}, {L::Korean, "ko"}, {L::Unknown, "en"}};
    for (auto [language, code] : table)
        EXPECT_EQ(GameManager::LanguageCode(language), code);

    {
        GameSceneHarness h(testing_support::ScratchFolder(), 720, 1280, "it_IT.UTF-8");
        ASSERT_TRUE(h.Start());
        EXPECT_EQ(TableDataManager::Instance().CurrentLanguage(), Language::IT);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::CurrenLanguage, -1), static_cast<int>(Language::IT));
    }
    GameSceneHarness h(testing_support::ScratchFolder(), 720, 1280, "fr_FR.UTF-8");
    SecurityPlayerPrefs::SetInt(StoreKeys::GamePalyFirst, 0);
    ASSERT_TRUE(h.Start());
    EXPECT_EQ(TableDataManager::Instance().CurrentLanguage(), Language::KO);
}

// Achievements unlock in order while the value reaches their thresholds, only when signed in;
// the best score is stored and reported.
TEST(GameManagerGamesService, AchievementsAndLeaderboards)
{
    GameSceneHarness h(testing_support::ScratchFolder());
    ASSERT_TRUE(h.Start());
    TableDataManager& tables = TableDataManager::Instance();
    const auto saved = tables.m_achivement;
    tables.m_achivement[static_cast<int>(Achivenment::Combo)] = {{0, 2, 5, 0}, {1, 2, 7, 0}, {2, 2, 9, 0}, {3, 2, 12, 0}, {4, 2, 15, 0}};
    GameData& data = h.game->m_GameData;
    data.NowComboIndex = 1;
    h.services->calls.clear();
    data.LoginChk = false;
    h.game->GPGS_AchivenmentCompare(Achivenment::Combo, 10);
    h.game->GPGS_LeaderBoardUpdate(0, 5000);
    EXPECT_TRUE(h.services->calls.empty());
    data.LoginChk = true;
    h.game->GPGS_AchivenmentCompare(Achivenment::Combo, 10);
    EXPECT_EQ(data.NowComboIndex, 3);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::GPGScomboindex, 0), 3);
    h.game->GPGS_LeaderBoardUpdate(0, 5000);
    h.game->GPGS_LeaderBoardUpdate(2, 14);
    h.game->GPGS_LeaderBoardUpdate(1, 99);
    EXPECT_EQ(h.services->calls, (std::vector<std::string>{"ReportProgress achievement_7_combo 100",
                                     "ReportProgress achievement_9_combo 100", "ReportScore leaderboard_high_score 5000",
                                     "ReportScore leaderboard_best_stage 14"}));
    EXPECT_EQ(data.MyBestScore, 5000);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::GPGSmybestscore, 0), 5000);
    tables.m_achivement = saved;
}

// The marker-folder test modes are off in a player's build, marker or not, and never look
// outside the data folder.
TEST(GameManagerTestModes, AnswerOnlyInDeveloperBuilds)
{
    GameSceneHarness h(testing_support::ScratchFolder());
    ASSERT_TRUE(h.Start());
    for (const char* marker : {"vaxo_sandbox", "vaxo_stage", "vaxo_adtest"})
        std::filesystem::create_directories(engine::Device::DataFolder() / marker);
#ifdef THREEMATCH_DEVELOPER_MODES
    EXPECT_TRUE(GameManager::SandBoxMode());
    EXPECT_TRUE(GameManager::AdTest());
    EXPECT_TRUE(h.game->ModeCheck());
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::CurrentStage, 0), 299);
#else
    EXPECT_FALSE(GameManager::SandBoxMode());
    EXPECT_FALSE(GameManager::AdTest());
    EXPECT_FALSE(h.game->ModeCheck());
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::CurrentStage, 0), 0);
#endif
}
