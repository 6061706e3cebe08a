#include "tests/support/ServicesHarness.h"

#include "tests/support/FrameCapture.h"
#include "tests/support/RecordingEventLog.h"
#include "tests/support/RecordingWindowManager.h"
#include "tests/support/ScratchFolder.h"

#include "game/core/GameManager.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/TableDataManager.h"
#include "game/core/TimeManager.h"
#include "game/services/AdManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GPGS_Manager.h"
#include "game/services/LocalAdNetwork.h"
#include "game/services/ServiceOverlay.h"
#include "game/services/ServicesTemplateTypes.h"
#include "game/ui/LabelTextSetter.h"
#include "game/ui/UITemplateTypes.h"

#include "engine/device/AppInfo.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/GamesService.h"
#include "engine/device/NotificationCenter.h"
#include "engine/device/PushMessages.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

const SecurityPlayerPrefs::Secrets kSecrets{"serviceskeyphrase0123456789abc", "ServicesValuePhrase0123456789abcdefgh", "s3rvSalt"};

// The ".." parts are folded by text alone: /repo/tests/data gives /repo/assets.
fs::path Assets() { return (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets").lexically_normal(); }

} // namespace

ServicesHarness::ServicesHarness(int screenWidth, int screenHeight)
{
    // A fixed start, 5 March 2026 at 09:00 UTC, keeps results independent of the machine's date.
    now = time_point_cast<system_clock::duration>(sys_days{2026y / 3 / 5} + 9h);
    // The function reads now at each call, so changing the member is enough to move the device
    // clock. It holds this, so it must be removed before the harness dies.
    engine::DeviceClock::SetNowOverride([this] { return now; });
    engine::DeviceClock::SetLocalOffsetOverride(localOffset);
    engine::AppInfo::SetNetworkReachableOverride(true);
    // A fresh state folder per harness; screenshots beside it stay.
    static int made = 0;
    // The counter separates harnesses made in one process: the first gets services_state_0, the
    // next services_state_1. An earlier run may have left the same name behind, hence the wipe
    // below.
    const fs::path scratch = testing_support::TestOutputFolder() / ("services_state_" + std::to_string(made++));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    engine::Device::SetDataFolder(scratch / "data");
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    SecurityPlayerPrefs::Init(kSecrets, scratch / "preferences.json");
    auto recorder = std::make_unique<RecordingEventLog>();
    events = recorder.get();
    engine::EventLog::Set(std::move(recorder));
    auto service = std::make_unique<engine::LocalGamesService>(scratch / "data" / "games_service.json");
    gamesService = service.get();
    engine::GamesService::Set(std::move(service));
    auto centre = std::make_unique<engine::FileNotificationCenter>(scratch / "data" / "notifications.json");
    notifications = centre.get();
    engine::NotificationCenter::Set(std::move(centre));
    engine::PushMessages::Get().Reset();

    h = std::make_unique<EngineHarness>(screenWidth, screenHeight);
    RegisterServicesTemplateTypes();
    // The screens' fixed labels are localised labels, which take their texts as the game's do.
    RegisterUITemplateTypes();
    LabelTextSetter::Install();
    TableDataManager& tables = TableDataManager::Instance();
    // Keeps what follows the last slash, so "Table/2_goldbox" reads tables/2_goldbox.txt. With no
    // slash, npos + 1 wraps to 0 and the whole path is the name. The source must be set before the
    // loads below.
    tables.SetTextSource([](const std::string& path) -> std::optional<std::string> {
        const std::string name = path.substr(path.rfind('/') + 1);
        return engine::Files::ReadText(Assets() / "tables" / (name + ".txt"));
    });
    tables.Load_LocalizingTable();
    tables.Load_FreeCoinReward();
    tables.SetCurrentLanguage(Language::EN);

    uiCamera = &h->AddCamera("UICamera", 1, 1.0f);
    // Only bit 5 is set (mask 32), so this camera draws layer 5 alone.
    uiCamera->SetCullingMask(1u << 5);
    game = &h->Create("GameManager").AddComponent<GameManager>();
    // The services are tested on their own: no start-up task rewrites what a test stored.
    game->m_StartUp = false;
    game->m_uICamera = uiCamera;
    PlayerAssetManager::Instance().SetGameDataSource([this] { return &game->m_GameData; });
    windows = &h->Create("Windows").AddComponent<RecordingWindowManager>();
    windows->log = &log;
    overlay = &h->Create("ServiceOverlay").AddComponent<ServiceOverlay>();
    clock = &h->Create("TimeManager").AddComponent<TimeManager>();
    analytics = &h->Create("FirebaseManager").AddComponent<FirebaseManager>();
    engine::Object& adObject = h->Create("AdManager");
    network = &adObject.AddComponent<LocalAdNetwork>();
    ads = &adObject.AddComponent<AdManager>();
    games = &h->Create("GPGS_Manager").AddComponent<GPGS_Manager>();
    network->App_Id = "test-app";
    network->m_bannerAd_Top_Id = "test-top";
    network->m_bannerAd_Bottom_Id = "test-bottom";
    network->m_interstitialAd_Id = "test-interstitial";
    network->m_rewardedVideoAd_Id = "test-rewarded";
    network->behaviour.interstitialSeconds = 1;
    network->behaviour.rewardedSeconds = 2;
    // The first frame runs once the ad ids and timings are set, so tests begin with a scene that
    // has already stepped.
    h->Step();
}

ServicesHarness::~ServicesHarness()
{
    // The source reads through game, which goes with the engine, so it is taken out first.
    PlayerAssetManager::Instance().SetGameDataSource(nullptr);
    h.reset();
    engine::Atlas::UnloadAll();
    engine::UILabel::SetTextHook(nullptr);
    TableDataManager::RightToLeftChanged = nullptr;
    LabelTextSetter::isArabic = false;
    engine::EventLog::Set(nullptr);
    engine::GamesService::Set(nullptr);
    engine::NotificationCenter::Set(nullptr);
    engine::PushMessages::Get().Reset();
    engine::DeviceClock::SetNowOverride({});
    engine::DeviceClock::SetLocalOffsetOverride(std::nullopt);
    // False, not merely cleared: the test program starts with the network off, and the next test
    // expects that.
    engine::AppInfo::SetNetworkReachableOverride(false);
    engine::Device::ResetDataFolder();
    SecurityPlayerPrefs::Shutdown();
    TimeManager::SetTimeServer("", 123);
}

void ServicesHarness::SetLocal(int year, unsigned month, unsigned day, int hour, int minute, int second)
{
    // Builds the time as if it were UTC, and the next line takes the offset away: 09:00 with an
    // offset of two hours is stored as 07:00 UTC. The month must be 1 to 12.
    const sys_seconds local = sys_days{std::chrono::year{year} / month / day} + hours(hour) + minutes(minute) + seconds(second);
    now = time_point_cast<system_clock::duration>(local - localOffset);
    // Passed again because a test may have changed localOffset since construction.
    engine::DeviceClock::SetLocalOffsetOverride(localOffset);
}

void ServicesHarness::LoadInterfaceAtlas(FrameCapture& capture)
{
    // Without a UIRoot on the overlay the atlas is loaded at scale 1. The capture supplies the
    // renderer that the images are loaded for.
    engine::UIRoot* root = engine::UIRoot::Find(overlay->Root());
    const float scale = root ? root->PixelsPerUnit() : 1.0f;
    engine::Atlas::Register(engine::Atlas::LoadFolder(capture.Renderer().Handle(), "ui", (Assets() / "atlases" / "ui").string(), scale));
}
