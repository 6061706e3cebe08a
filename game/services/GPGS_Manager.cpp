/*
 * Handles sign-in, the games service screens and the cloud save. OpenSavedGame starts both
 * directions: saving goes through OnSavedGameOpenedToSave, SaveGameData and OnSavedGameWritten,
 * loading through OnSavedGameOpenedToRead, LoadGameData and OnSavedGameDataRead. If nobody is
 * signed in, the request can wait in m_SaveGameChk until LoginCallBackGPGS resumes it. Service
 * callbacks check m_alive before they touch the manager, and each end of a save or load has to
 * hide the waiting circle. The stored cloudsync time links the runs: it decides whether a cloud
 * copy counts as newer.
 */
#include "game/services/GPGS_Manager.h"

#include "game/core/Debug.h"
#include "game/core/GameManager.h"
#include "game/core/Loading.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/core/TableDataManager.h"
#include "game/core/TimeManager.h"
#include "game/services/AdManager.h"
#include "game/services/GamesServiceScreen.h"
#include "game/services/ServiceOverlay.h"
#include "game/ui/NoticeWindow.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/GamesService.h"
#include "engine/io/Files.h"

using engine::GamesService;

GPGS_Manager* GPGS_Manager::Instance() { return s_Instance; }

void GPGS_Manager::OnCreate()
{
    s_Instance = this;
    bLogin = false;
    GameData::SignedInState = [] { return GamesService::Get().IsAuthenticated(); };
    GamesService::Get().ScreenRequested.Add([this](GamesService::Screen screen) { OpenServiceScreen(screen); }, this);
}

void GPGS_Manager::OpenServiceScreen(GamesService::Screen screen)
{
    ServiceOverlay* overlay = ServiceOverlay::Instance();
    // The screen is spawned on the first request and reused afterwards. With neither a screen nor
    // an overlay to hold one, the request is dropped.
    if (!m_screen && overlay) {
        if (engine::Object* made = overlay->Spawn("ui/svc_games_screen"))
            m_screen = made->GetComponent<GamesServiceScreen>();
    }
    if (!m_screen)
        return;
    const TableDataManager& texts = TableDataManager::Instance();
    std::vector<std::pair<std::string, std::string>> rows;
    if (screen == GamesService::Screen::Achievements) {
        for (const auto& [id, progress] : GamesService::Get().Achievements())
            rows.emplace_back(id, std::to_string(static_cast<int>(progress)) + "%");
        m_screen->ShowList(texts.GetLocalizeText(1), rows);
    } else {
        for (const auto& [id, score] : GamesService::Get().Leaderboards())
            rows.emplace_back(id, std::to_string(score));
        m_screen->ShowList(texts.GetLocalizeText(0), rows);
    }
}

void GPGS_Manager::OnRelease()
{
    GamesService::Get().ScreenRequested.RemoveOwner(this);
    if (s_Instance == this) {
        s_Instance = nullptr;
        GameData::SignedInState = nullptr;
    }
}

bool GPGS_Manager::IsAuthenticated() const { return GamesService::Get().IsAuthenticated(); }

void GPGS_Manager::LoginGPGS(std::function<void(bool success)> done)
{
    // When already signed in, done runs before this function returns and LoginCallBackGPGS is
    // skipped, so the waiting flags stay untouched.
    if (IsAuthenticated()) {
        if (done)
            done(true);
        return;
    }
    // The answer may come after the manager is gone. The weak pointer then reads as expired and
    // the member call is skipped, while done still runs because it does not depend on this object.
    std::weak_ptr<int> alive = m_alive;
    GamesService::Get().Authenticate([this, alive, done = std::move(done)](bool success) {
        if (!alive.expired())
            LoginCallBackGPGS(success);
        if (done)
            done(success);
    });
}

void GPGS_Manager::LoginCallBackGPGS(bool success)
{
    bLogin = success;
    if (success) {
        SignedIn(IsAchivementOpen, IsLeadBoardOpen);
        // Resumes the save or load that OpenSavedGame put aside for want of a sign-in, with the
        // notice switch it stored then.
        if (m_SaveGameChk != SaveGameType::None)
            OpenSavedGame(SaveName, m_SaveGameChk, IsNoitc, true, LoadingType::Circle);
    }
    // Reset on failure as well, so a refused sign-in also drops the waiting save or load and the
    // requested screen.
    IsLeadBoardOpen = false;
    IsAchivementOpen = false;
    m_SaveGameChk = SaveGameType::None;
}

// Uses no instance state, which lets GCIC_Manager share it. It records the login in the running
// game and in the store, then opens a screen if one was asked for; with both flags set,
// achievements win.
void GPGS_Manager::SignedIn(bool openAchievements, bool openLeaderboard)
{
    if (GameManager* game = GameManager::Instance())
        game->m_GameData.LoginChk = true;
    SecurityPlayerPrefs::SetInt(StoreKeys::Login, 1);
    SecurityPlayerPrefs::Save();
    if (!openAchievements && !openLeaderboard)
        return;
    if (WindowManager* windows = WindowManager::Instance())
        windows->Open(WindowIds::game_center_window);
    GamesService::Get().ShowScreen(openAchievements ? GamesService::Screen::Achievements : GamesService::Screen::Leaderboards);
}

void GPGS_Manager::LogoutGPGS()
{
    if (!IsAuthenticated())
        return;
    Util::Debug::Log("LogoutGPGS");
    bLogin = false;
}

void GPGS_Manager::ShowAchievementsUI() { GamesService::Get().ShowScreen(GamesService::Screen::Achievements); }
void GPGS_Manager::ShowLeaderboardUI() { GamesService::Get().ShowScreen(GamesService::Screen::Leaderboards); }

void GPGS_Manager::ReportScore(const std::string& id, long long value)
{
    GamesService::Get().ReportScore(id, value, [id](bool ok) {
        Util::Debug::Log((ok ? "ReportScore Success : " : "ReportScore Fail : ") + id);
    });
}

void GPGS_Manager::ReportProgress(const std::string& id, float value)
{
    GamesService::Get().ReportProgress(id, value, [](bool ok) {
        Util::Debug::Log(ok ? "AchieveProgress Success" : "AchieveProgress Fail");
    });
}

// Signed in, it opens the file at once; signed out, it signs in first if login is true and
// otherwise does nothing beyond storing the notice switch. Any type other than Save is treated as
// a load.
void GPGS_Manager::OpenSavedGame(const std::string& filename, SaveGameType type, bool isNoitc, bool login,
                                 LoadingType loading)
{
    IsNoitc = isNoitc;
    if (IsAuthenticated()) {
        // Kept because HideOverlay, called much later from a callback, must pass the same loading
        // kind that was shown here.
        m_loading = loading;
        if (Loading* overlay = Loading::Instance())
            overlay->SetShow(true, loading);
        std::weak_ptr<int> alive = m_alive;
        GamesService::Get().OpenSavedGame(filename, [this, alive, filename, type](bool ok, GamesService::SavedGameInfo info) {
            if (alive.expired())
                return;
            if (type == SaveGameType::Save) {
                // A copy written after this device last saw the cloud came from elsewhere.
                const auto seen = TimeManager::FromIsoText(SecurityPlayerPrefs::GetString(StoreKeys::cloudsync, ""));
                // Without a readable sync time, any existing cloud copy counts as newer. With a
                // sync at 10:00, a copy modified at 10:05 is newer and one from 09:55 is not.
                const bool newer = info.exists && (!seen || info.modified > *seen);
                OnSavedGameOpenedToSave(ok, filename, newer);
            } else {
                OnSavedGameOpenedToRead(ok, filename);
            }
        });
    } else if (login) {
        m_SaveGameChk = type;
        LoginGPGS();
    }
}

void GPGS_Manager::HideOverlay()
{
    if (Loading* overlay = Loading::Instance())
        overlay->SetShow(false, m_loading);
}

// With onlyWhenShown the message yields to the caller's notice switch and to an open shop or
// ad-free window; without it, the message is shown regardless. The code is appended to the
// localized text, and if no notice window opens the whole message goes to the log.
void GPGS_Manager::Notice(int textId, const std::string& code, bool onlyWhenShown)
{
    WindowManager* windows = WindowManager::Instance();
    if (onlyWhenShown) {
        if (!IsNoitc)
            return;
        if (windows && (windows->IsActive(WindowIds::shop_window) || windows->IsActive(WindowIds::ad_free_window)))
            return;
    }
    const std::string text = TableDataManager::Instance().GetLocalizeText(textId) + code;
    NoticeWindow* window = windows ? windows->Open<NoticeWindow>(WindowIds::notice_window) : nullptr;
    if (window)
        window->notice_setting(text, nullptr);
    else
        Util::Debug::Log("cloud notice: " + text);
}

void GPGS_Manager::MarkSynced()
{
    SecurityPlayerPrefs::SetString(StoreKeys::cloudsync, TimeManager::ToIsoText(engine::DeviceClock::UtcNow()));
    SecurityPlayerPrefs::Save();
}

void GPGS_Manager::OnSavedGameOpenedToSave(bool success, const std::string& name, bool newerInCloud)
{
    if (!success) {
        HideOverlay();
        // The code tells where a run ended: 1011 opening to save, 1012 writing, 1013 a newer copy
        // kept, 1021 opening to load, 1022 reading or accepting the data.
        Notice(193, "1011", false);
        return;
    }
    // The stored game data is read when this runs, not when it is created, so a late answer to the
    // overwrite question uploads what is stored at that moment.
    auto write = [this, name] {
        GameData data;
        data.LoadData_PlayerPrefs(true);
        const std::string json = data.ToCloudJson();
        SaveGameData(name, std::vector<std::uint8_t>(json.begin(), json.end()));
    };
    if (!newerInCloud) {
        write();
        return;
    }
    if (!AskOverwriteNewer) {
        // Nobody to ask: the newer cloud copy stays.
        Util::Debug::LogWarning("cloud save: the cloud holds a newer copy; it is kept");
        HideOverlay();
        Notice(193, "1013", true);
        return;
    }
    // The question comes clear of the waiting circle; the write brings its own end.
    HideOverlay();
    std::weak_ptr<int> alive = m_alive;
    AskOverwriteNewer([this, alive, write](bool overwrite) {
        // write holds a raw this, so the check has to come before either branch.
        if (alive.expired())
            return;
        if (overwrite) {
            write();
        } else {
            HideOverlay();
        }
    });
}

void GPGS_Manager::SaveGameData(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    // The save instant as played time: the service keeps the copy with the longest, so the
    // latest save wins a conflict.
    const auto now = engine::DeviceClock::UtcNow();
    // Milliseconds since the epoch grow with each save: one made a second later carries a value
    // 1000 higher.
    const auto playedMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::string description = "Saved game at " + TimeManager::ToIsoText(now);
    std::weak_ptr<int> alive = m_alive;
    GamesService::Get().CommitUpdate(name, bytes, playedMs, description, [this, alive](bool ok) {
        if (!alive.expired())
            OnSavedGameWritten(ok);
    });
}

void GPGS_Manager::OnSavedGameWritten(bool success)
{
    HideOverlay();
    if (success) {
        // Only a successful write moves the sync time. Moving it after a failure would make a copy
        // from another device look already seen, and the next save would overwrite it without
        // asking.
        MarkSynced();
        Notice(192, "", true);
    } else {
        Notice(193, "1012", true);
    }
}

void GPGS_Manager::OnSavedGameOpenedToRead(bool success, const std::string& name)
{
    if (!success) {
        HideOverlay();
        Notice(196, "1021", false);
        return;
    }
    LoadGameData(name);
}

void GPGS_Manager::LoadGameData(const std::string& name)
{
    std::weak_ptr<int> alive = m_alive;
    GamesService::Get().ReadBinaryData(name, [this, alive](bool ok, std::vector<std::uint8_t> bytes) {
        if (!alive.expired())
            OnSavedGameDataRead(ok, bytes);
    });
}

void GPGS_Manager::OnSavedGameDataRead(bool success, const std::vector<std::uint8_t>& bytes)
{
    HideOverlay();
    // An empty file counts as a failed load, so a slot that was never written cannot replace the
    // player's data.
    if (!success || bytes.empty()) {
        Notice(196, "1022", false);
        return;
    }
    // Parsed and checked whole before anything on the device changes.
    std::string fault;
    std::optional<GameData> loaded;
    const std::string text(bytes.begin(), bytes.end());
    // The cheap tests run first, and each failure leaves loaded empty with its reason in fault;
    // only text that passes both is parsed.
    if (bytes.size() > MaxCloudBytes)
        fault = "too large (" + std::to_string(bytes.size()) + " bytes)";
    else if (!engine::Files::IsValidUtf8(text))
        fault = "not UTF-8 text";
    else
        loaded = GameData::FromCloudJson(text, fault);
    GameManager* game = GameManager::Instance();
    if (!loaded || !game) {
        // Data that parsed well can still end here when there is no GameManager to receive it, and
        // fault is empty in that case.
        Util::Debug::LogWarning("cloud load refused: " + (loaded ? std::string("no game") : fault));
        Notice(196, "1022", false);
        return;
    }
    game->m_GameData = std::move(*loaded);
    // A failed write is reported by the save itself and tried again by the next one.
    static_cast<void>(game->m_GameData.SaveData_PlayerPrefs());
    // The loaded copy now counts as seen, so the next save from this device does not take it for a
    // foreign one.
    MarkSynced();
    // The loaded data may bring an ad-free state this device did not have, so a banner already on
    // screen is removed now.
    if (game->m_GameData.AdsFreeChk) {
        if (AdManager* ads = AdManager::Instance())
            ads->BannerDestory();
    }
    // Called after the new data is in place and stored, so a listener that reads GameManager sees
    // the loaded state.
    if (CloudLoaded)
        CloudLoaded();
    Notice(195, "", false);
}
