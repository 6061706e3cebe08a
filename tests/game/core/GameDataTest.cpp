/*
 * Covers the player's progress: first-run defaults, saving and loading through the encrypted
 * store, best-star text, per-stage records and the cloud copy. Tests change a GameData or the
 * store's keys, often reopen the store from its file with Restart, and compare what a fresh object
 * reads. Stage records live in the store and are shared by all GameData objects, while the other
 * members belong to one object until they are saved. The static hooks stand in for the rest of the
 * game and are cleared after each test.
 */
#include "game/core/GameData.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

using Prefs = SecurityPlayerPrefs;

namespace {

// Fixed for the whole file, because Restart can read back only what was written with the same
// secrets.
const SecurityPlayerPrefs::Secrets testSecrets{"progresskeyphrase0123456789abc", "ProgressValuePhrase0123456789abcdefghi", "pr0gSalt"};

class GameDataTest : public ::testing::Test {
protected:
    // Opens the store on a file in a scratch folder, so no real preferences are touched.
    void SetUp() override
    {
        file = testing_support::ScratchFolder() / "preferences.json";
        Prefs::Init(testSecrets, file);
    }
    void TearDown() override
    {
        // The store and the hooks are static and would otherwise carry over into the next test.
        Prefs::Shutdown();
        GameData::StageListCurrentStage = nullptr;
        GameData::BoosterCoverCount = nullptr;
        GameData::SignedInState = nullptr;
    }
    // A new run: the store is read back from its file.
    void Restart() { Prefs::Init(testSecrets, file); }

    // Writes a stage record through a temporary object. The record reaches the store, but no other
    // object's star cache or digit text changes.
    void StoreStars(int stage, int stars)
    {
        StageSaveData record;
        record.BestStartCnt = stars;
        GameData().SSD_Save(stage, record);
    }

    // A player well into the game, set through the store's own keys.
    static GameData Veteran()
    {
        GameData data;
        // One digit per stage, first stage first: stage 1 has 3 stars, stage 2 has 2, stage 3 has
        // 1 and stage 4 has 2.
        data.BestStartData = "3212";
        data.MyGold = 12345;
        data.MyStar = 17;
        data.MyReservesGold = 900;
        data.ExchangesStar = 2;
        data.GamePlayFirst = false;
        data.MyItemCnt = {4, 0, 9};
        data.LoginChk = true;
        data.AdsFreeChk = true;
        data.RateRecodeChk = true;
        data.sharechk = false;
        data.NowClearStageIndex = 1;
        data.NowMyStarIndex = 2;
        data.NowComboIndex = 3;
        data.NowClearPointIndex = 4;
        data.MyBestScore = 48000;
        data.Bg_Snd = false;
        data.Effect_Snd = true;
        data.Notification = 0;
        data.CurrentStage = 4;
        data.FreeRewardnowindex = 6;
        data.CashItemCover = {false, true, false};
        return data;
    }

    // Kept for the whole test so that Restart reopens the same file.
    std::filesystem::path file;
};

} // namespace

// Loads from an empty store. Nothing was saved before, so the values seen are the fallbacks of the
// load itself.
TEST_F(GameDataTest, FirstRunDefaults)
{
    GameData data;
    data.LoadData_PlayerPrefs(false);
    EXPECT_TRUE(data.GamePlayFirst);
    EXPECT_EQ(data.MyItemCnt, (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(data.CashItemCover, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(data.BestStartData, "");
    EXPECT_TRUE(data.Bg_Snd);
    EXPECT_TRUE(data.Effect_Snd);
    EXPECT_EQ(data.Notification, 1);
    EXPECT_EQ(data.MyGold, 0);
    EXPECT_EQ(data.CurrentStage, 0);
    EXPECT_FALSE(data.LoginChk);
    // The starting boosters are in the store, not only in memory.
    EXPECT_EQ(Prefs::GetInt("MyItem1", 0), 2);
}

TEST_F(GameDataTest, ProgressSurvivesARestart)
{
    GameData written = Veteran();
    ASSERT_TRUE(written.SaveData_PlayerPrefs()); // writes every key and saves
    StageSaveData record{5000, 2, 1, 7, 5, 2};
    written.SSD_Save(9, record);
    // The stage record was written after the full save, so it needs a save of its own to be in the
    // file before the restart.
    ASSERT_TRUE(Prefs::Save());

    Restart();
    GameData::SignedInState = [] { return true; };
    GameData read;
    read.LoadData_PlayerPrefs(false);
    GameData expected = Veteran();
    // Veteran leaves the star cache empty, and the load fills it from the digits "3212". Stage 9
    // has a record with 2 stars but no digit, so it does not appear.
    expected.BestStars = {{1, 3}, {2, 2}, {3, 1}, {4, 2}};
    EXPECT_EQ(read, expected);
    EXPECT_EQ(read.SSD_GetData(9), record);
}

// Follows the digit text as stars are set, the store is reopened and the text is rebuilt from the
// records.
TEST_F(GameDataTest, BestStarDigitText)
{
    for (auto [stage, stars] : {std::pair{1, 3}, {2, 1}, {3, 0}, {4, 2}})
        StoreStars(stage, stars);
    GameData data;
    // The text runs one stage past the current one: a current stage of 3 gives four digits, and 5
    // gives six.
    GameData::StageListCurrentStage = [] { return 3; };
    data.SetBestStarCount(1, 3, false);
    EXPECT_EQ(data.BestStartData, "3102");
    EXPECT_EQ(Prefs::GetString(StoreKeys::BestStartData), "3102");

    // Stages 5 and 6 have no record and read 0.
    GameData::StageListCurrentStage = [] { return 5; };
    data.SetBestStarCount(2, 1, false);
    EXPECT_EQ(data.BestStartData, "310200");

    // Never lowered.
    StoreStars(7, 3);
    // Stage 7 lies beyond the six digits, so its 3 stars come from the record.
    EXPECT_EQ(data.GetBestStarCount(7), 3);
    data.SetBestStarCount(7, 1, false);
    EXPECT_EQ(data.GetBestStarCount(7), 3);
    data.SetBestStarCount(3, 2, false);
    // Stage 3 rises from 0 to 2, while the text stays six digits long.
    EXPECT_EQ(data.BestStartData, "312200");

    // A load fills the cache from the text without rewriting it.
    ASSERT_TRUE(Prefs::Save());
    Restart();
    GameData again;
    again.LoadData_PlayerPrefs(false);
    EXPECT_EQ(again.GetBestStarCount(3), 2);
    EXPECT_EQ(again.GetBestStarCount(6), 0);

    // Rebuilt from the records, the text stops at the last stage whatever the counter says.
    Prefs::SetInt(StoreKeys::CurrentStage, 1 << 30);
    // An absurd counter of 1 << 30 must not make the text grow without end.
    GameData rebuilt;
    rebuilt.LoadData_PlayerPrefs(true);
    ASSERT_EQ(rebuilt.BestStartData.size(), static_cast<std::size_t>(GameData::LastStage));
    // Stage 3 is back to 0 because its 2 stars were set only in the text, never in its record.
    // Stage 7 shows the 3 from its record.
    EXPECT_EQ(rebuilt.BestStartData.substr(0, 8), "31020030");
}

TEST_F(GameDataTest, StageRecords)
{
    GameData data;
    EXPECT_FALSE(data.SSD_Load(40));
    EXPECT_EQ(data.SSD_GetData(40), StageSaveData());
    // Each counter call creates the record if there is none, adds one, stores it and returns the
    // new count.
    EXPECT_EQ(data.SSD_TotalPlayCnt_Plus(40), 1);
    EXPECT_EQ(data.SSD_TotalPlayCnt_Plus(40), 2);
    EXPECT_EQ(data.SSD_TotalFailCnt_Plus(40), 1);
    EXPECT_EQ(data.SSD_TotalClearCnt_Plus(40), 1);
    // Two plays, one fail and one clear. The score, best stars and fail count in front stay 0.
    EXPECT_EQ(data.SSD_GetData(40), (StageSaveData{0, 0, 0, 2, 1, 1}));

    // Older records without the counters read them as 0.
    Prefs::SetString("SSD_41", R"({"BestScore":900,"BestStartCnt":3,"FailCount":2})");
    EXPECT_EQ(data.SSD_GetData(41), (StageSaveData{900, 3, 2, 0, 0, 0}));
    EXPECT_EQ(data.SSD_TotalPlayCnt_Plus(41), 1);

    // Unreadable records are absent.
    for (const char* bad : {"{\"BestScore\":", "[1,2]", R"({"BestScore":"900"})", R"({"FailCount":1.5})", "-1"}) {
        // Each text replaces the one before under the same key. They are cut-off JSON, an array, a
        // number as text, a fraction and a bare -1.
        Prefs::SetString("SSD_42", bad);
        EXPECT_FALSE(data.SSD_Load(42)) << bad;
        EXPECT_EQ(data.SSD_GetData(42), StageSaveData()) << bad;
    }
}

// A cloud load replaces progress but must leave settings that belong to the device, such as
// language and agreement. Both kinds of key are set first, so the difference shows after the
// restart.
TEST_F(GameDataTest, CloudCopyRoundTripsAndKeepsDeviceKeys)
{
    // This device's own state before the load.
    Prefs::SetInt(StoreKeys::CurrenLanguage, 3);
    Prefs::SetInt(StoreKeys::GamePlayAgreement, 1);
    Prefs::SetString(StoreKeys::dailyreward, "2026-12-25T10:00:00");
    Prefs::SetInt(StoreKeys::LogScreen, 1);
    Prefs::SetInt(StoreKeys::MyGold, 1);
    // Has a score and counters that the cloud copy knows nothing about, to show that they are
    // dropped.
    StageSaveData local{7000, 1, 3, 10, 1, 9};
    GameData().SSD_Save(2, local);

    const std::string cloud = Veteran().ToCloudJson();
    // The star cache stays out of the copy, since the digit text already holds the same stars.
    EXPECT_EQ(cloud.find("BestStars"), std::string::npos);
    EXPECT_EQ(cloud.find("sd_key"), std::string::npos);
    std::string fault;
    auto loaded = GameData::FromCloudJson(cloud, fault);
    ASSERT_TRUE(loaded) << fault;
    EXPECT_EQ(*loaded, Veteran());

    ASSERT_TRUE(loaded->SaveData_PlayerPrefs());
    Restart();
    EXPECT_EQ(Prefs::GetInt(StoreKeys::CurrenLanguage, -1), 3);
    EXPECT_EQ(Prefs::GetInt(StoreKeys::GamePlayAgreement, -1), 1);
    EXPECT_EQ(Prefs::GetString(StoreKeys::dailyreward), "2026-12-25T10:00:00");
    EXPECT_EQ(Prefs::GetInt(StoreKeys::LogScreen, -1), 1);
    EXPECT_EQ(Prefs::GetInt(StoreKeys::MyGold, -1), 12345);
    // Stage records hold only their best stars after a cloud load.
    GameData read;
    // The second digit of "3212" gives 2 stars. The local score of 7000 and the counters are gone.
    EXPECT_EQ(read.SSD_GetData(2), (StageSaveData{0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(read.SSD_GetData(4), (StageSaveData{0, 2, 0, 0, 0, 0}));
    GameData::SignedInState = [] { return true; };
    read.LoadData_PlayerPrefs(false);
    // The load filled the cache from the digits and Veteran has none, so it is emptied before
    // comparing.
    read.BestStars.clear();
    EXPECT_EQ(read, Veteran());
}

// A damaged or out-of-range copy must be refused as a whole, with a reason in fault.
TEST_F(GameDataTest, UnsoundCloudCopiesAreRefused)
{
    // Applies one change to a sound copy, so a refusal can only come from that change.
    auto with = [](auto change) {
        nlohmann::ordered_json j = Veteran();
        change(j);
        return j.dump();
    };
    const std::string good = Veteran().ToCloudJson();
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"not an object", "[1, 2, 3]"},
        {"empty", ""},
        {"member missing", with([](auto& j) { j.erase("MyGold"); })},
        {"two boosters", with([](auto& j) { j["MyItemCnt"] = {1, 2}; })},
        {"negative booster", with([](auto& j) { j["MyItemCnt"] = {1, -2, 3}; })},
        {"four covers", with([](auto& j) { j["CashItemCover"] = {true, true, true, true}; })},
        {"cover not bool", with([](auto& j) { j["CashItemCover"] = {true, 1, true}; })},
        {"negative coins", with([](auto& j) { j["MyGold"] = -5; })},
        {"coins as text", with([](auto& j) { j["MyGold"] = "5"; })},
        {"coins fractional", with([](auto& j) { j["MyGold"] = 2.5; })},
        {"coins past int", with([](auto& j) { j["MyGold"] = 3000000000LL; })},
        {"reserve past cap", with([](auto& j) { j["MyReservesGold"] = 4001; })},
        {"star digit 4", with([](auto& j) { j["BestStartData"] = "3142"; })},
        {"star not digit", with([](auto& j) { j["BestStartData"] = "31a2"; })},
        {"stage past last", with([](auto& j) { j["CurrentStage"] = 301; })},
        {"stage negative", with([](auto& j) { j["CurrentStage"] = -1; })},
        {"bool as number", with([](auto& j) { j["GamePlayFirst"] = 1; })},
        {"notification 2", with([](auto& j) { j["Notification"] = 2; })},
    };
    for (const auto& [name, text] : cases) {
        // Declared inside the loop so that text left from an earlier case cannot satisfy the
        // check.
        std::string fault;
        EXPECT_FALSE(GameData::FromCloudJson(text, fault)) << name;
        EXPECT_FALSE(fault.empty()) << name;
    }
    // Null best-star text is accepted as empty.
    std::string fault;
    // Null is the one odd value let through here, and only for the star text.
    auto nullStars = GameData::FromCloudJson(with([](auto& j) { j["BestStartData"] = nullptr; }), fault);
    ASSERT_TRUE(nullStars) << fault;
    EXPECT_EQ(nullStars->BestStartData, "");
}
