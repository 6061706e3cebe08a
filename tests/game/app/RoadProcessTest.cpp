#include "tests/support/GameSceneHarness.h"
#include "tests/support/ScratchFolder.h"

#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/match/StageScene.h"
#include "game/ui/StageItem.h"
#include "game/ui/StageItemManager.h"

#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/io/SettingsFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

// Runs a command; its exit status and what it wrote (both streams).
int RunCommand(const std::string& command, std::string* output = nullptr)
{
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        if (output)
            *output += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// The splash shows the logo for 0.9 s and then loads the game scene.
TEST(Splash, LoadsTheGameSceneAfterNineTenthsOfASecond)
{
    GameSceneHarness h(testing_support::ScratchFolder());
    StageScene::RegisterScenes(h.engine.Engine());
    h.engine.Engine().LoadScene("Splash");
    h.engine.Step();
    ASSERT_EQ(h.engine.Scene().Name(), "Splash");
    ASSERT_NE(h.engine.Scene().FindPath("Splash/UIRoot/Logo"), nullptr);
    h.engine.Advance(0.8f);
    EXPECT_EQ(h.engine.Scene().Name(), "Splash");
    h.engine.Advance(0.15f);
    EXPECT_EQ(h.engine.Scene().Name(), "Threematch");
    h.engine.Step();
    EXPECT_NE(GameManager::Instance(), nullptr);
}

// Flags take only whole numbers in range; anything else prints the usage line and exits 2.
TEST(CommandLine, RefusesBadValuesAndUnknownFlags)
{
    if (!std::filesystem::exists("threematch"))
        GTEST_SKIP() << "the game binary is built with the whole build";
    const char* refused[] = {"--stage 99999999999", "--stage abc", "--stage 0", "--stage 301", "--stage 3x",
        "--frames -1", "--frames 0", "--size 10x10", "--size 720", "--size 720x1280x3", "--bogus", "--stage"};
    for (const char* args : refused) {
        std::string output;
        EXPECT_EQ(RunCommand(std::string("./threematch ") + args, &output), 2) << args;
        EXPECT_NE(output.find("usage: threematch"), std::string::npos) << args;
    }
    std::string help;
    EXPECT_EQ(RunCommand("./threematch --help", &help), 0);
    for (const char* flag : {"--stage", "--screenshot", "--frames", "--size", "--data-dir", "--help"})
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
}

// Two runs of the game on one data folder: the first run goes into stage 1 and records it,
// the second is a returning player's, and what was stored between them is still there.
TEST(CommandLine, ProgressSurvivesARestartOfTheGame)
{
    if (!std::filesystem::exists("threematch"))
        GTEST_SKIP() << "the game binary is built with the whole build";
    auto settings = engine::SettingsFile::FromEnvironment();
    if (!settings)
        GTEST_SKIP() << "the game reads its secrets through THREEMATCH_SECRETS";
    const std::filesystem::path folder = testing_support::ScratchFolder();
    const std::string game = "./threematch --data-dir '" + folder.string() + "' --frames 90 --size 180x320 --screenshot '";
    ASSERT_EQ(RunCommand(game + (folder / "first.png").string() + "'"), 0);
    ASSERT_TRUE(SecurityPlayerPrefs::Init(*settings, folder / "preferences.json"));
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::GamePalyFirst, 1), 0);
    SecurityPlayerPrefs::SetInt(StoreKeys::CurrentStage, 3);
    SecurityPlayerPrefs::SetString(StoreKeys::BestStartData, "321");
    ASSERT_TRUE(SecurityPlayerPrefs::Save());
    SecurityPlayerPrefs::Shutdown();

    ASSERT_EQ(RunCommand(game + (folder / "second.png").string() + "'"), 0);
    ASSERT_TRUE(SecurityPlayerPrefs::Init(*settings, folder / "preferences.json"));
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::CurrentStage, 0), 3);
    EXPECT_EQ(SecurityPlayerPrefs::GetString(StoreKeys::BestStartData), "321");
    SecurityPlayerPrefs::Shutdown();
}

// The process killed right after the map has taken in a clear: everything written up to then
// is on disk.
TEST(RoadKill, NothingWrittenBeforeAKillIsLost)
{
    const std::filesystem::path folder = testing_support::ScratchFolder();
    EXPECT_EXIT(
        {
            GameSceneHarness h(folder);
            SecurityPlayerPrefs::SetInt(StoreKeys::GamePalyFirst, 0);
            SecurityPlayerPrefs::SetInt(StoreKeys::CurrentStage, 4);
            SecurityPlayerPrefs::SetString(StoreKeys::BestStartData, "3333");
            SecurityPlayerPrefs::Save();
            if (!h.Start())
                std::exit(1);
            h.game->SetGameState(GAMESTATE::ThreeMatch);
            h.list->nowplaystage = 4;
            // The result window's part of the clear.
            h.game->m_GameData.SetBestStarCount(5, 2, false);
            SecurityPlayerPrefs::SetInt(StoreKeys::CurrentStage, 5);
            SecurityPlayerPrefs::Save();
            h.list->IsNewStageClear = true;
            h.list->rewardstar = 2;
            StageItem::isNextPlayButtonClick = true;
            h.game->SetGameState(GAMESTATE::WorldMap);
            if (h.list->TotalnowStage != 5)
                std::exit(1);
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    GameSceneHarness::OpenStore(folder);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::CurrentStage, 0), 5);
    EXPECT_EQ(SecurityPlayerPrefs::GetString(StoreKeys::BestStartData), "33332");
    SecurityPlayerPrefs::Shutdown();
}
