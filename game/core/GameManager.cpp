/*
 * Runs the game from start-up on: it fits the cameras to the window, switches between screen
 * roots, starts stages and passes scores and achievements to the games service. Load takes cameras
 * and roots from the template, OnCreate registers the shared instance and sizes the cameras, and
 * OnBegin starts StartProcess, a coroutine that loads progress, language and tables, waits for the
 * player's consents and ends on a screen. SetGameState ends the old screen before it starts the
 * new one. Achievement progress is an index per family in m_GameData, stored each time it moves
 * on. Developer test modes are compiled in by THREEMATCH_DEVELOPER_MODES.
 */
#include "game/core/GameManager.h"

#include "game/core/Debug.h"
#include "game/core/PlatformServices.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/core/TableDataManager.h"
#include "game/match/MatchManager.h"
#include "game/ui/StageItemManager.h"
#include "game/ui/UI_Base.h"
#include "game/ui/TextLocalization.h"
#include "game/ui/UI_Main.h"
#include "game/ui/WindowManager.h"
#include "game/ui/BaseWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Device.h"
#include "engine/io/TemplateFields.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

#include <array>
#include <cmath>
#include <filesystem>

namespace {

// Games-service ids by family, in unlock order.
const std::array<std::vector<std::string>, 4> kAchivements = {{
    {"achievement_stage_20_clear", "achievement_stage_50_clear", "achievement_stage_100_clear",
        "achievement_stage_150_clear", "achievement_stage_200_clear", "achievement_stage_250_clear",
        "achievement_stage_300_clear"},
    {"achievement_collect_30_stars", "achievement_collect_50_stars", "achievement_collect_100_stars",
        "achievement_collect_150_stars", "achievement_collect_200_stars", "achievement_collect_300_stars",
        "achievement_collect_400_stars", "achievement_collect_500_stars", "achievement_collect_600_stars"},
    {"achievement_5_combo", "achievement_7_combo", "achievement_9_combo", "achievement_12_combo",
        "achievement_15_combo"},
    {"achievement_clear_score_5000", "achievement_clear_score_10000", "achievement_clear_score_15000",
        "achievement_clear_score_20000", "achievement_clear_score_25000", "achievement_clear_score_30000",
        "achievement_clear_score_40000", "achievement_clear_score_50000"},
}};
// Same family order as kAchivements, since GPGS_AchivementUpdate uses one number to index both.
// Holding addresses instead of copies means this table does not need the StoreKeys strings to be
// constructed before it.
const std::array<const std::string*, 4> kAchivementKeys = {&StoreKeys::GPGSclearstageindex,
    &StoreKeys::GPGSmystarindex, &StoreKeys::GPGScomboindex, &StoreKeys::GPGSclearpoint};

// Two decimals, halves away from zero.
float Round2(double value)
{
    // For example 1920 / 1080 = 1.7777 becomes 177.77, rounds to 178 and gives 1.78.
    return static_cast<float>(std::round(value * 100.0) / 100.0);
}

} // namespace

// Null before the first OnCreate and after the registered manager's OnRelease, so callers have to
// check it.
GameManager* GameManager::Instance() { return s_Instance; }

void GameManager::Load(const engine::TemplateFields& fields)
{
    m_uICamera = fields.ComponentAt<engine::Camera>("m_uICamera");
    m_matchCamera = fields.ComponentAt<engine::Camera>("m_matchCamera");
    m_uiRootInfo.clear();
    if (auto it = fields.Json().find("m_uiRootInfo"); it != fields.Json().end() && it->is_array())
        for (const auto& path : *it)
            if (path.is_string()) {
                engine::Object* o = fields.Root().Find(path.get<std::string>());
                UI_Base* root = o ? o->GetComponent<UI_Base>() : nullptr;
                if (!root)
                    Util::Debug::LogWarning("GameManager: no screen root at '" + path.get<std::string>() + "'");
                // A path that leads to no screen root still adds a null entry, which is why
                // SetGameState skips nulls.
                m_uiRootInfo.push_back(root);
            }
    isPlayFromEditor = fields.Bool("isPlayFromEditor", isPlayFromEditor);
    m_Agreement = fields.Bool("m_Agreement", m_Agreement);
    m_zipCode = fields.String("m_zipCode", m_zipCode);
    m_StartUp = fields.Bool("m_StartUp", m_StartUp);
}

GameManager::CameraSizes GameManager::FitSizes(int width, int height)
{
    CameraSizes sizes;
    if (width <= 0 || height <= 0)
        return sizes;
    // Rounding folds window sizes of nearly the same shape together: 1080x1920 gives 1.78 and
    // 768x1024 gives 1.33, and both keep the default sizes. The exact comparison works because
    // both sides are the same two-decimal number rounded to float.
    const float ratio = Round2(static_cast<double>(height) / width);
    if (ratio == 1.78f || ratio == 1.33f)
        return sizes;
    // Taller windows need a larger view: 1080x2400 has ratio 2.22, so match becomes 7.37 and ui
    // 1.25. A wide window such as 1920x1080 has ratio 0.56 and lands on the lower bounds 5.9 and
    // 1.0.
    sizes.match = std::max(5.9f, Round2(ratio * 3.31875));
    sizes.ui = std::max(1.0f, Round2(ratio * 0.5625));
    return sizes;
}

// A language without a case of its own falls back to English. StartProcess passes the code to
// LocalTextSetting on a player's first run.
std::string GameManager::LanguageCode(engine::SystemLanguage language)
{
    using L = engine::SystemLanguage;
    switch (language) {
    case L::French: return "fr";
    case L::German: return "de";
    case L::Italian: return "it";
    case L::Japanese: return "ja";
    case L::Korean: return "ko";
    case L::Russian: return "ru";
    case L::Spanish: return "es";
    case L::ChineseSimplified: return "zh_cn";
    case L::ChineseTraditional: return "zh_tw";
    default: return "en";
    }
}

std::string GameManager::LanguageCode() { return LanguageCode(engine::AppInfo::Language()); }

void GameManager::OnCreate()
{
    // The first manager created stays the shared one; a later one does not replace it.
    if (!s_Instance)
        s_Instance = this;
    // The wallet reads the data of whichever game manager is current, never one released since.
    PlayerAssetManager::Instance().SetGameDataSource([] {
        GameManager* game = GameManager::Instance();
        return game ? &game->m_GameData : nullptr;
    });
    // Full screen, a screen that never sleeps, vertical sync off and 60 frames a second are the
    // desktop window's own settings (a resizable window stepped at the fixed 1/60 s).
    Init();
}

void GameManager::Init()
{
    IsTouch = true;
    if (engine::Engine* engine = engine::Engine::Current()) {
        m_currentScreenWidth = engine->ScreenWidth();
        m_currentScreenHeight = engine->ScreenHeight();
    }
    // Recorded here so that ResolutionCheck finds nothing changed on the first late frame and does
    // not raise ResolutionChange for the starting size.
    m_currentResolution = {m_currentScreenWidth, m_currentScreenHeight, 60};
    CameraSetting();
}

void GameManager::CameraSetting()
{
    const CameraSizes sizes = FitSizes(m_currentScreenWidth, m_currentScreenHeight);
    if (m_matchCamera)
        m_matchCamera->SetOrthographicSize(sizes.match);
    if (m_uICamera)
        m_uICamera->SetOrthographicSize(sizes.ui);
}

void GameManager::OnBegin()
{
    if (!m_StartUp)
        return;
    // The main screen comes up before the start-up task, which reports its progress on the title
    // it finds there.
    SetGameState(GAMESTATE::Main);
    StartTask(StartProcess());
}

void GameManager::OnLateFrame() { ResolutionCheck(); }

void GameManager::OnRelease()
{
    // Releasing a manager that was not the registered one leaves the shared instance alone.
    if (s_Instance == this)
        s_Instance = nullptr;
}

// Progress is on disk before the game goes to the background or ends.
void GameManager::OnAppPause(bool paused)
{
    if (paused)
        SecurityPlayerPrefs::Save();
}

void GameManager::OnAppQuit() { SecurityPlayerPrefs::Save(); }

void GameManager::ResolutionCheck()
{
    engine::Engine* engine = engine::Engine::Current();
    if (!engine)
        return;
    const int w = engine->ScreenWidth(), h = engine->ScreenHeight();
    // The refresh rate is copied from the old value, so only a change of width or height can make
    // the two differ.
    const Resolution now{w, h, m_currentResolution.refreshRate};
    if (now == m_currentResolution && w == m_currentScreenWidth && h == m_currentScreenHeight)
        return;
    m_currentResolution = now;
    m_currentScreenWidth = w;
    m_currentScreenHeight = h;
    // The stored size and the cameras are updated before the event goes out, so listeners already
    // see the new layout.
    CameraSetting();
    ResolutionChange.Raise();
}

void GameManager::SetGameState(GAMESTATE state)
{
    // Recorded even when the screen for this state is already up and the method returns early; in
    // that case the screen is neither ended nor started again.
    m_GameState = state;
    if (m_CrruntUI && m_CrruntUI->m_GameState == state)
        return;
    // Kept to tell afterwards whether the screen really changed. EndUI runs while the old root has
    // not yet been hidden by the loop below.
    UI_Base* previous = m_CrruntUI;
    if (m_CrruntUI)
        m_CrruntUI->EndUI();
    for (UI_Base* root : m_uiRootInfo) {
        if (!root)
            continue;
        // Should two roots carry the same state, both are shown and the later one in the list
        // becomes the current screen.
        if (root->m_GameState == state) {
            root->GetObject().SetActive(true);
            m_CrruntUI = root;
        } else {
            root->GetObject().SetActive(false);
        }
    }
    // No root for the state: every root is hidden and the previous one starts again.
    if (m_CrruntUI == previous && previous && previous->m_GameState != state)
        Util::Debug::LogWarning("GameManager: no screen root for " + std::string(engine::EnumName(state).value_or("?")));
    if (m_CrruntUI)
        m_CrruntUI->StartUI();
    // Asked for only when another root took over, not when the previous one merely started again.
    if (engine::Engine* running = engine::Engine::Current(); running && m_CrruntUI != previous)
        running->ReleaseAfterChange();
}

GAMESTATE GameManager::GetGameState() const
{
    // The screen on show decides; m_GameState answers only while there is none. After a request
    // for a state without a root this therefore still gives the previous screen's state.
    return m_CrruntUI ? m_CrruntUI->m_GameState : m_GameState;
}

bool GameManager::EqualCurrentGameState(GAMESTATE state)
{
    // Without a manager the answer is false for every state, so a false result does not prove that
    // another screen is up.
    if (!s_Instance) {
        Util::Debug::LogError("GameManager Instance isn't created. Can't found GameState");
        return false;
    }
    return s_Instance->GetGameState() == state;
}

// The background changes at once, while the stage itself starts a frame later in Co_GameStart.
void GameManager::GameStart(int stage)
{
    if (MatchManager* match = MatchManager::Instance())
        match->SetBackground(stage);
    StartTask(Co_GameStart(stage));
}

engine::Task GameManager::Co_GameStart(int stage)
{
    co_await engine::WaitFrame{};
    Util::Debug::Log("VAXO- Co_GameStart: " + std::to_string(stage));
    // The list's value is one below the stage number: starting stage 12 sets 11. It is set before
    // StartGame runs.
    if (StageItemManager* list = StageItemManager::Instance())
        list->nowplaystage = stage - 1;
    if (MatchManager* match = MatchManager::Instance())
        match->StartGame(stage);
}

void GameManager::MyDataload()
{
    m_GameData.LoadData_PlayerPrefs(false);
    const bool online = engine::AppInfo::IsNetworkReachable();
    // Only the stored flag is cleared; the field in memory stays true, and StartProcess relies on
    // that to pick the device's language on this first run.
    if (m_GameData.GamePlayFirst) {
        if (online)
            PlatformServices::Get().SignIn();
        SecurityPlayerPrefs::SetInt(StoreKeys::GamePalyFirst, 0);
        // Saved at once: if the flag were lost, the next start would count as a first run again
        // and LoadData_PlayerPrefs would set the boosters back to 2 each.
        SecurityPlayerPrefs::Save();
    } else if (!m_GameData.LoginChk && online) {
        // Later starts sign in only when the player is not signed in yet and a network is there;
        // this also catches up on a first run made offline.
        PlatformServices::Get().SignIn();
    }
}

engine::Task GameManager::RequestNotificationPermission()
{
    PlatformServices& services = PlatformServices::Get();
    services.RequestNotificationPermission();
    // Looks at the answer once a frame, so the game keeps running while the question is open.
    while (services.NotificationPermission() == PlatformServices::Permission::Pending)
        co_await engine::WaitFrame{};
    // Any answer other than Allowed counts as no permission.
    IsRequestNotificationPermission = services.NotificationPermission() == PlatformServices::Permission::Allowed;
}

// The order of steps matters: progress comes first because the language choice depends on
// GamePlayFirst, the language is chosen before the tables are loaded, and the labels are refreshed
// after that. The frame waits between steps let the title draw its progress. The title may be
// null, so each use of it is guarded.
engine::Task GameManager::StartProcess()
{
    UI_Main* title = UI_Main::Instance();
    Util::Debug::Log("VAXO-Process 1");
    MyDataload();
    if (!isPlayFromEditor) {
        if (title) {
            title->ProgressLoading();
            title->ProgressState();
        }
        co_await engine::WaitFrame{};
    }

    Util::Debug::Log("VAXO-Process 2");
    TableDataManager& tables = TableDataManager::Instance();
    // A first run takes the device's language, later runs the stored index. The clamp keeps a
    // damaged index inside the language list: -5 becomes the first language and 99 the last.
    if (m_GameData.GamePlayFirst)
        tables.LocalTextSetting(LanguageCode());
    else
        tables.SetCurrentLanguage(static_cast<Language>(
            std::clamp(SecurityPlayerPrefs::GetInt(StoreKeys::CurrenLanguage, 0), 0,
                static_cast<int>(TableDataManager::LanguageCodes.size()) - 1)));
    LoadTables();
    // The words arrive with the text table: every label shown so far takes them now.
    TextLocalization::ChangeCall.Raise();
    if (title)
        title->ProgressState();
    co_await engine::WaitFrame{};

    Util::Debug::Log("VAXO-Process 3");
    if (m_Agreement) {
        // Any stored value other than 1 opens the window, including the 0 read when the key is
        // absent.
        if (SecurityPlayerPrefs::GetInt(StoreKeys::GamePlayAgreement, 0) != 1) {
            bool given = false;
            BaseWindow* window = WindowManager::Instance() ? WindowManager::Instance()->Open(WindowIds::agreement_window)
                                                           : nullptr;
            if (window) {
                // The variable given lives in this coroutine's frame, which stays alive while the
                // task waits, so the reference holds until the window closes. The handler looks at
                // no answer: closing is enough to go on.
                window->CloseCall = [&given] { given = true; };
                co_await engine::WaitUntil{[&given] { return given; }};
            } else {
                // Asked again at the next start; the start-up does not wait on a window that is not there.
                Util::Debug::LogWarning("GameManager: the agreement window could not open; asking again next start");
            }
        }
        co_await engine::WaitFrame{};
    }
    Util::Debug::Log("VAXO-Process 4");
    co_await RequestNotificationPermission();
    co_await engine::WaitFrame{};

    PlatformServices::Get().TimeInit();
    // Comes before the loop below, which waits for as long as the ad consent question is open.
    PlatformServices::Get().AdInit();
    // The consent form is answered on the title, before any stage comes up under it.
    while (PlatformServices::Get().IsAskingAdConsent())
        co_await engine::WaitFrame{};
    if (title && !isPlayFromEditor)
        title->ProgressState();
    co_await engine::WaitFrame{};

    Util::Debug::Log("VAXO-Process 5");
    // Play from the editor goes straight to the match screen and ends here, without the title's
    // closing step and the two usage log calls below.
    if (isPlayFromEditor) {
        SetGameState(GAMESTATE::ThreeMatch);
        m_startProcessDone = true;
        co_return;
    }
    // OnBegin already asked for Main, so when that screen is still up this returns early and does
    // not start it a second time.
    SetGameState(GAMESTATE::Main);
    if (title)
        title->ProgressState();
    co_await engine::WaitFrame{};

    if (title)
        title->ProgressLoadingEnd();
    else
        Util::Debug::LogError("GameManager: the scene has no title screen; start-up ends on it");
    m_startProcessDone = true;
    PlatformServices::Get().Log_Retention();
    PlatformServices::Get().Log_Daily_First_Open();
}

// Called after the language is chosen and before TextLocalization's change call, because the
// labels take their words from the text table loaded here.
void GameManager::LoadTables()
{
    TableDataManager& tables = TableDataManager::Instance();
    tables.Load_LocalizingTable();
    tables.Load_GoldBox();
    tables.Load_Shop();
    tables.Load_DailyReward();
    tables.Load_BuyGold();
    tables.Load_Achivement();
    tables.Load_FreeCoinReward();
    tables.Load_FreeBoxReward();
}

void GameManager::GPGS_LeaderBoardUpdate(int type, int value)
{
    // Without sign-in nothing happens, not even the storing of the best score. Types other than 0,
    // 2 and 3 are ignored.
    if (!m_GameData.LoginChk)
        return;
    switch (type) {
    case 0:
        // The value is stored without comparing it to the old best, so the caller has to pass a
        // score that is a new best.
        m_GameData.MyBestScore = value;
        SecurityPlayerPrefs::SetInt(StoreKeys::GPGSmybestscore, value);
        SecurityPlayerPrefs::Save();
        PlatformServices::Get().ReportScore("leaderboard_high_score", value);
        break;
    case 2:
        PlatformServices::Get().ReportScore("leaderboard_best_stage", value);
        break;
    case 3:
        PlatformServices::Get().ReportScore("leaderboard_star_collector", value);
        break;
    default:
        break;
    }
}

// Gives a reference into m_GameData, so raising it moves the player's real progress. Any type
// without a case of its own shares the clear-score index.
int& GameManager::AchivementIndex(Achivenment type)
{
    switch (type) {
    case Achivenment::StageClear: return m_GameData.NowClearStageIndex;
    case Achivenment::StartCollector: return m_GameData.NowMyStarIndex;
    case Achivenment::Combo: return m_GameData.NowComboIndex;
    default: return m_GameData.NowClearPointIndex;
    }
}

void GameManager::GPGS_AchivenmentCompare(Achivenment type, int value)
{
    if (!m_GameData.LoginChk)
        return;
    const std::vector<GPGSAchivement>* rows = TableDataManager::Instance().GetAchivements(static_cast<int>(type));
    if (!rows || rows->empty())
        return;
    // One value can pass several thresholds: with rows 20, 50 and 100, index 0 and value 60, two
    // updates run and the index ends at 2. The loop stops at the first threshold not reached, so
    // rows must be in ascending order. The counter i and the stored index each move by one per
    // pass and stay equal.
    for (int i = AchivementIndex(type); i >= 0 && i < static_cast<int>(rows->size()) && value >= (*rows)[i].value; ++i)
        GPGS_AchivementUpdate(type);
}

void GameManager::GPGS_AchivementUpdate(Achivenment type)
{
    int& index = AchivementIndex(type);
    // The old index names the achievement just reached and the new one the next to reach: at index
    // 1 the stage family reports achievement_stage_50_clear and stores 2.
    const int n = index;
    index = n + 1;
    const int family = static_cast<int>(type);
    if (family < 0 || family >= static_cast<int>(kAchivements.size()))
        return;
    // Stored before the report goes out, so a restart goes on with the next achievement.
    SecurityPlayerPrefs::SetInt(*kAchivementKeys[family], index);
    SecurityPlayerPrefs::Save();
    // The table may hold more thresholds than there are ids; past the last id the index still
    // moves on but nothing is reported.
    if (n >= 0 && n < static_cast<int>(kAchivements[family].size()))
        PlatformServices::Get().ReportProgress(kAchivements[family][n], 100.0f);
}

#ifdef THREEMATCH_DEVELOPER_MODES
namespace {

// Where the developer test modes look for their marker folders: inside the data folder only.
bool MarkerFolder(const char* name)
{
    std::error_code error;
    // The overload with an error code gives false for a missing or unreadable folder instead of
    // throwing.
    return std::filesystem::is_directory(engine::Device::DataFolder() / name, error);
}

} // namespace

bool GameManager::SandBoxMode()
{
    const bool on = MarkerFolder("vaxo_sandbox");
    if (on)
        engine::Log::EngineInfo("VAXO-SANDBOX");
    return on;
}

bool GameManager::AdTest()
{
    // Needs both marker folders; the sandbox one is looked for first.
    const bool on = SandBoxMode() && MarkerFolder("vaxo_adtest");
    if (on)
        engine::Log::EngineInfo("AdTest");
    return on;
}

bool GameManager::ModeCheck()
{
    // From here on the player's real progress is overwritten, and each further call adds the stars
    // and coins again.
    if (!SandBoxMode() || !MarkerFolder("vaxo_stage"))
        return false;
    engine::Log::EngineInfo("ModeCheck");
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    wallet.AddStar(100);
    wallet.AddReservesCoin(5000);
    const int last = StageItemManager::Instance() ? StageItemManager::Instance()->LastStage : GameData::LastStage;
    // Covers all stages but the last: with 300 stages, 1 to 299 get three stars and 300 stays open
    // as the next to play.
    for (int stage = 1; stage <= last - 1; ++stage) {
        // Reads the existing record first, so its play, clear and fail counters survive.
        StageSaveData record = m_GameData.SSD_GetData(stage);
        record.BestScore = 9999;
        record.BestStartCnt = 3;
        m_GameData.SetBestStarCount(stage, 3, false);
        m_GameData.SSD_Save(stage, record);
    }
    SecurityPlayerPrefs::SetInt(StoreKeys::CurrenPart, 0);
    SecurityPlayerPrefs::SetInt(StoreKeys::CurrentStage, last - 1);
    for (int i = 0; i < GameData::BoosterCount; ++i) {
        m_GameData.CashItemCover[i] = false;
        SecurityPlayerPrefs::SetBool(StoreKeys::ItemCovers + std::to_string(i), false);
    }
    m_GameData.CurrentStage = SecurityPlayerPrefs::GetInt(StoreKeys::CurrentStage, 0);
    SecurityPlayerPrefs::Save();
    // The stage list is set up again last, after the new progress is in place.
    if (StageItemManager* list = StageItemManager::Instance())
        list->Init(false);
    return true;
}
#else
// Without the developer build flag the three modes give a plain false, so callers need no
// conditional code of their own.
bool GameManager::SandBoxMode() { return false; }
bool GameManager::AdTest() { return false; }
bool GameManager::ModeCheck() { return false; }
#endif
