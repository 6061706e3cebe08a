/*
 * Exercises sign-in, cloud saving and cloud loading against a local games service whose failures,
 * conflicts and stored copies the tests set by hand. A request is made through OpenSavedGame and
 * its outcome is read some frames later, from the stored copy, the game data, the preferences and
 * the notices in the log. Play builds a known progress, Save sends it to the cloud and Load brings
 * a copy back. Preferences and the GPGS_Manager callbacks are shared by the whole process, so
 * harnesses follow one another and each callback is cleared after use.
 */
#include "tests/support/RecordingEventLog.h"
#include "tests/support/ServicesHarness.h"

#include "game/core/GameManager.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/core/TimeManager.h"
#include "game/services/AdManager.h"
#include "game/services/ConsentForm.h"
#include "game/services/ServiceOverlay.h"
#include "game/services/GPGS_Manager.h"
#include "game/services/GamesServiceScreen.h"
#include "game/services/LocalAdNetwork.h"

#include "engine/core/Object.h"
#include "engine/device/GamesService.h"
#include "engine/io/Files.h"

#include <gtest/gtest.h>

using engine::LocalGamesService;
using namespace std::chrono;

namespace {

// Requests and direct looks into the service must name the same slot, or the tests would inspect a
// copy the game never touches.
const std::string kName = GPGS_Manager::SaveName;

// Six frames are enough for the whole chain, including a sign-in first when the player is signed
// out. With notices off it behaves like the save after a purchase: success stays silent, failure
// does not.
void Save(ServicesHarness& s, bool notices = true)
{
    s.games->OpenSavedGame(kName, SaveGameType::Save, notices, true, LoadingType::Circle);
    s.Step(6);
}

void Load(ServicesHarness& s)
{
    s.games->OpenSavedGame(kName, SaveGameType::Load, true, true, LoadingType::Circle);
    s.Step(6);
}

// A played progress: coins, stars, boosters and three stages with their best stars.
void Play(ServicesHarness& s)
{
    // Past the first stage: the starting boosters are no longer handed out.
    SecurityPlayerPrefs::SetInt(StoreKeys::GamePalyFirst, 0);
    GameData& data = s.game->m_GameData;
    // Reading the preferences first gives the wallet calls a known base: 0 coins plus 1234 is the
    // figure the damaged-copy cases later search for in the saved text.
    data.LoadData_PlayerPrefs(false);
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    wallet.AddCoin(1234, false);
    wallet.AddStar(7, false);
    wallet.AddItem(0, 2);
    wallet.AddItem(2, 5);
    // Best stars are kept twice, in the stage's own record and in a string with one digit per
    // stage. Stages 1 to 3 give 3, 1 and 2, and the unplayed current stage 4 adds a 0, hence
    // "3120" in the round-trip test.
    for (auto [stage, stars] : {std::pair{1, 3}, std::pair{2, 1}, std::pair{3, 2}}) {
        StageSaveData record = data.SSD_GetData(stage);
        record.BestStartCnt = stars;
        data.SSD_Save(stage, record);
        data.SetBestStarCount(stage, stars, false);
    }
    // The current stage goes into both the live data and the preferences, so a later reload agrees
    // with what is in memory.
    data.CurrentStage = 4;
    SecurityPlayerPrefs::SetInt(StoreKeys::CurrentStage, 4);
    SecurityPlayerPrefs::SetString(StoreKeys::CurrenLanguage, "1");
    SecurityPlayerPrefs::Save();
}

} // namespace

TEST(GPGS_Manager, SignInAtFirstRunAndFromTheGamesServiceWindow)
{
    ServicesHarness s;
    EXPECT_FALSE(s.games->IsAuthenticated());
    s.games->LoginGPGS();
    EXPECT_FALSE(s.games->bLogin) << "the result comes on a later frame";
    s.Step();
    EXPECT_TRUE(s.games->bLogin);
    EXPECT_TRUE(s.game->m_GameData.LoginChk);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::Login, 0), 1);
    // The sign-in is also written to the service's own file, not just held in memory.
    EXPECT_NE(engine::Files::ReadText(s.gamesService->File()).value_or("").find("\"signed_in\": true"), std::string::npos);

    // Signed out, the window's achievement button signs in and then opens the screen.
    s.gamesService->SignOut();
    s.games->ReportProgress("CgkI_stage_10", 100);
    // With this flag up, a completed sign-in goes on to open game_center_window; the flag is down
    // again by the end of the test.
    s.games->IsAchivementOpen = true;
    s.games->LoginGPGS();
    s.Step(3);
    EXPECT_GE(s.log.IndexOf("windows:open game_center_window"), 0);
    // Reported again now that the player is signed in, so the list checked below does not depend
    // on the report made while signed out.
    s.games->ReportProgress("CgkI_stage_10", 100);
    s.games->ReportScore("CgkI_best_score", 4200);
    s.games->ShowAchievementsUI();
    s.Step(2);
    // The screen is looked up once and reused: switching from achievements to the leaderboard
    // changes the text of the same component.
    GamesServiceScreen* screen = s.overlay->Root().GetComponentInChildren<GamesServiceScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->ListText().find("CgkI_stage_10   100%"), std::string::npos);
    s.games->ShowLeaderboardUI();
    s.Step(2);
    EXPECT_NE(screen->ListText().find("CgkI_best_score   4200"), std::string::npos);
    EXPECT_FALSE(s.games->IsAchivementOpen);
}

// The save is asked for while signed out, so it waits on a sign-in that then fails. The waiting
// request must return to None, or a later sign-in could carry out a save the player had given up
// on.
TEST(GPGS_Manager, ACancelledSignInIsSilentAndDropsTheWaitingRequest)
{
    ServicesHarness t;
    t.gamesService->failSignIn = true;
    t.games->IsLeadBoardOpen = true;
    Save(t);
    EXPECT_FALSE(t.games->bLogin);
    EXPECT_EQ(t.games->m_SaveGameChk, SaveGameType::None);
    EXPECT_FALSE(t.gamesService->Stored(kName).has_value());
    EXPECT_EQ(t.log.Count("notice window:"), 0);
    EXPECT_EQ(t.log.Count("windows:open game_center_window"), 0);
}

TEST(GPGS_Manager, ACloudRoundTripRestoresPlayedProgressOnAFreshDevice)
{
    std::optional<LocalGamesService::Copy> cloud;
    GameData played;
    {
        ServicesHarness s;
        Play(s);
        played = s.game->m_GameData;
        // Asked while signed out: the save runs after the sign-in.
        Save(s);
        EXPECT_TRUE(s.games->bLogin);
        cloud = s.gamesService->Stored(kName);
        ASSERT_TRUE(cloud.has_value());
        EXPECT_EQ(s.log.Count("notice window:Your progress has been saved."), 1);
        EXPECT_EQ(cloud->description.rfind("Saved game at 2026-03-05T09:00:00Z", 0), 0u);
    }
    ServicesHarness fresh;
    fresh.gamesService->Store(kName, *cloud);
    // Signing in beforehand means the load below runs at once instead of waiting for a login.
    fresh.games->LoginGPGS();
    fresh.Step();
    fresh.game->m_GameData.LoadData_PlayerPrefs(false);
    // The uploaded progress was made with language "1"; a different value here shows whether
    // loading overwrites the device's own setting.
    SecurityPlayerPrefs::SetString(StoreKeys::CurrenLanguage, "2");
    SecurityPlayerPrefs::Save();
    int refreshed = 0;
    // The callback captures a local by reference, so it is cleared right after the load; left in
    // place it would outlive the counter.
    GPGS_Manager::CloudLoaded = [&] { ++refreshed; };
    Load(fresh);
    GPGS_Manager::CloudLoaded = nullptr;
    EXPECT_EQ(fresh.log.Count("notice window:Your progress has been loaded."), 1);
    EXPECT_EQ(refreshed, 1);
    const GameData& got = fresh.game->m_GameData;
    EXPECT_EQ(got.MyGold, played.MyGold);
    EXPECT_EQ(got.MyStar, played.MyStar);
    EXPECT_EQ(got.MyItemCnt, played.MyItemCnt);
    EXPECT_EQ(got.CurrentStage, 4);
    EXPECT_EQ(got.BestStartData, "3120") << "one digit per stage up to the current one";
    // The store holds it too, as the next start will read it.
    GameData reread;
    reread.LoadData_PlayerPrefs(false);
    EXPECT_EQ(reread.MyGold, played.MyGold);
    EXPECT_EQ(reread.MyItemCnt, played.MyItemCnt);
    EXPECT_EQ(reread.SSD_GetData(1).BestStartCnt, 3);
    EXPECT_EQ(reread.SSD_GetData(3).BestStartCnt, 2);
    EXPECT_EQ(SecurityPlayerPrefs::GetString(StoreKeys::CurrenLanguage, ""), "2") << "this device's language stays";
}

TEST(GPGS_Manager, ADamagedOrHostileCloudCopyIsRefusedWithNothingChanged)
{
    ServicesHarness s;
    Play(s);
    Save(s);
    auto good = s.gamesService->Stored(kName);
    ASSERT_TRUE(good.has_value());
    const std::string text(good->data.begin(), good->data.end());
    // Edits one member of a good copy and leaves the rest valid, so a refusal can only come from
    // that member. The check that the text was found keeps a case from quietly testing an unedited
    // copy.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        const auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The cases go from unparsable text, through valid JSON with a wrong type or range, to sheer
    // size: the padding alone is 307,200 bytes.
    const Case cases[] = {
        {"not JSON", "{\"MyGold\": 99999"},
        {"cut short", text.substr(0, text.size() / 2)},
        {"a member of the wrong type", with("\"MyGold\":1234", "\"MyGold\":\"lots\"")},
        {"negative coins", with("\"MyGold\":1234", "\"MyGold\":-5")},
        {"a stage past the last", with("\"CurrentStage\":4", "\"CurrentStage\":99999")},
        {"a best-star digit of 9", with("\"BestStartData\":\"3120\"", "\"BestStartData\":\"3920\"")},
        {"not UTF-8", std::string("{\"MyGold\":\xff\xfe}")},
        {"far too large", "{\"pad\":\"" + std::string(300 * 1024, 'x') + "\"}"},
        {"empty", ""},
    };
    // Both the file's text and the live data are captured, since a refused copy must leave no
    // trace in either, not even from members read before the bad one.
    const std::string storeBefore = engine::Files::ReadText(SecurityPlayerPrefs::Store()->Path()).value_or("");
    const GameData before = s.game->m_GameData;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the count of 1 below belongs to this copy and not to an
        // earlier one.
        s.log.Clear();
        LocalGamesService::Copy copy = *good;
        // Only the bytes change; the description and times stay those of the good copy, so the
        // content itself is what gets refused.
        copy.data.assign(c.bytes.begin(), c.bytes.end());
        s.gamesService->Store(kName, copy);
        Load(s);
        EXPECT_EQ(s.log.Count("notice window:Loading failed. Please try again later.\\nError code: 1022"), 1);
        EXPECT_TRUE(s.game->m_GameData == before);
        EXPECT_EQ(engine::Files::ReadText(SecurityPlayerPrefs::Store()->Path()).value_or(""), storeBefore);
    }
    // The good copy still loads after all that.
    s.gamesService->Store(kName, *good);
    s.log.Clear();
    Load(s);
    EXPECT_EQ(s.log.Count("notice window:Your progress has been loaded."), 1);
}

TEST(GPGS_Manager, ANewerCloudCopyIsNotOverwrittenWithoutThePlayersChoice)
{
    ServicesHarness s;
    Play(s);
    Save(s);
    // Another device saves later.
    auto other = *s.gamesService->Stored(kName);
    // The own save was at 09:00, the other device's copy is dated 11:00 and the next attempt comes
    // at 11:05. The cloud copy is newer than this device's last save, although older than the
    // present moment.
    s.Pass(hours(2));
    other.modified = s.now;
    other.description = "from the tablet";
    s.gamesService->Store(kName, other);
    s.Pass(minutes(5));
    s.log.Clear();
    Save(s);
    EXPECT_EQ(s.gamesService->Stored(kName)->description, "from the tablet") << "nobody asked: the cloud copy stays";
    EXPECT_EQ(s.log.Count("notice window:Saving failed. Please try again later.\\nError code: 1013"), 1);

    // Refusal has to come before consent: the first answer leaves the tablet's copy in place for
    // the second to replace, and the checks after the loop need the cloud to hold our own save.
    for (bool overwrite : {false, true}) {
        int asked = 0;
        GPGS_Manager::AskOverwriteNewer = [&](std::function<void(bool)> answer) {
            ++asked;
            answer(overwrite);
        };
        Save(s);
        GPGS_Manager::AskOverwriteNewer = nullptr;
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(s.gamesService->Stored(kName)->description == "from the tablet", !overwrite);
    }
    // Our own last save is not "newer": the next save goes straight through.
    int asked = 0;
    // The handler would refuse, so a needless question would show up in the counter.
    GPGS_Manager::AskOverwriteNewer = [&](std::function<void(bool)> answer) {
        ++asked;
        answer(false);
    };
    s.Pass(minutes(5));
    Save(s);
    GPGS_Manager::AskOverwriteNewer = nullptr;
    EXPECT_EQ(asked, 0);

    // Two copies in conflict: the service keeps the one saved last, whatever its time of day.
    auto mine = *s.gamesService->Stored(kName);
    auto late = mine;
    // One day less one hour is 82,800,000 ms, or 23 hours later. The later copy thus has the
    // earlier time of day, and comparing clock times alone would pick the wrong one.
    late.playedTimeMs = mine.playedTimeMs + 86400000LL - 3600000LL;
    late.description = "saved the next morning";
    s.gamesService->conflict = late;
    Load(s);
    EXPECT_EQ(s.gamesService->Stored(kName)->description, "saved the next morning");
}

TEST(GPGS_Manager, ServiceFailuresEndWithTheirNoticesAndTheProgressKept)
{
    struct Case {
        const char* what;
        SaveGameType type;
        bool notices;
        const char* notice;
    };
    const Case cases[] = {
        {"save, opening fails", SaveGameType::Save, true, "notice window:Saving failed. Please try again later.\\nError code: 1011"},
        {"purchase save, opening fails", SaveGameType::Save, false, "notice window:Saving failed. Please try again later.\\nError code: 1011"},
        {"load, opening fails", SaveGameType::Load, true, "notice window:Loading failed. Please try again later.\\nError code: 1021"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServicesHarness s;
        Play(s);
        // Signing in before the network goes makes opening the saved game the step that fails, not
        // the login.
        s.games->LoginGPGS();
        s.Step();
        const GameData before = s.game->m_GameData;
        s.gamesService->networkLost = true;
        // A purchase save is silent only on success: its failure must give the same 1011 notice as
        // an ordinary save.
        s.games->OpenSavedGame(kName, c.type, c.notices, true, LoadingType::Circle);
        s.Step(4);
        EXPECT_EQ(s.log.Count(c.notice), 1);
        EXPECT_TRUE(s.game->m_GameData == before);
    }
    // A purchase's save (notices off) that succeeds shows nothing; a cloud copy with ad removal
    // removes the banners at once.
    ServicesHarness s;
    Play(s);
    Save(s, false);
    EXPECT_EQ(s.log.Count("notice window:"), 0);
    s.clock->Init();
    s.ads->Init();
    s.Step();
    // A banner can show once consent has been answered, even with a no, so the strip is really
    // there before the load has to remove it.
    s.network->Consent()->Answer(false);
    s.Step(3);
    ASSERT_TRUE(s.ads->Banner_Top_Show());
    auto copy = *s.gamesService->Stored(kName);
    std::string text(copy.data.begin(), copy.data.end());
    const auto at = text.find("\"AdsFreeChk\":false");
    ASSERT_NE(at, std::string::npos);
    // The 18 characters replaced are the whole member, quotes, colon and value included, which
    // leaves the JSON valid.
    text.replace(at, 18, "\"AdsFreeChk\":true");
    copy.data.assign(text.begin(), text.end());
    s.gamesService->Store(kName, copy);
    Load(s);
    EXPECT_TRUE(s.game->m_GameData.AdsFreeChk);
    EXPECT_EQ(s.network->BannerStrip(LocalAdNetwork::TopBanner), nullptr);
    EXPECT_EQ(s.ads->Banner_Height(), 0.0f);
}
