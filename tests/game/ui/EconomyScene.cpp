/*
 * Builds the scene that the economy tests share, with a clock the test controls, an advertisement
 * network that answers at once, analytics that only write events down, and a local store. The
 * constructor sets global overrides first, then loads the tables, then creates the service
 * components that depend on both. Several overrides are lambdas that point into the scene, so the
 * destructor has to remove them. Tests move time on through Frames, which pairs service answers
 * with engine steps.
 */
#include "tests/game/ui/EconomyScene.h"

#include "tests/support/ScratchFolder.h"

#include "game/core/GameManager.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/TableDataManager.h"
#include "game/core/TimeManager.h"
#include "game/services/AdManager.h"
#include "game/services/InAppPurchaser.h"
#include "game/services/ServiceOverlay.h"
#include "game/services/ServicesTemplateTypes.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/WorldMapUI.h"

#include "engine/core/Object.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/LocalStore.h"
#include "engine/device/ServiceQueue.h"
#include "engine/io/Files.h"
#include "engine/io/Template.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <filesystem>

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

// Used for both the local store and the purchaser, so the two always work with the same key.
const std::string kKey = "economy-receipt-key";

// Climbs two folders from the test data, as from root/tests/data to root/assets/tables. The dots
// are resolved in the text alone, without touching the disk.
fs::path Tables() { return (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "tables").lexically_normal(); }

} // namespace

// Both callbacks run inside the call, the reward before the closing, so a caller sees the whole
// video finished when it gets true. When not ready it returns false, runs neither and counts
// nothing. Empty callbacks are skipped.
bool InstantAdNetwork::ShowRewardedVideo(std::function<void()> succeed, std::function<void()> close)
{
    if (!ready)
        return false;
    ++shown;
    if (succeed)
        succeed();
    if (close)
        close();
    return true;
}

// Keeps the event as one line of text for easy comparison: stage 40, type "item" and 900 gold
// become "gold 40 item 900".
void SpyAnalytics::LogEvent_UseGold(int stage, const std::string& type, int gold)
{
    events.push_back("gold " + std::to_string(stage) + " " + type + " " + std::to_string(gold));
}

void SpyAnalytics::LogEvent_AdLocation(int stage, const std::string& location)
{
    events.push_back("ad " + std::to_string(stage) + " " + location);
}

EconomyScene::EconomyScene(int width, int height, bool art) : s(width, height, art)
{
    SetLocalTime(9);
    // Reads the scene's time on every call, so a later SetLocalTime takes effect at once.
    engine::DeviceClock::SetNowOverride([this] { return now; });
    // With no offset, local time equals the overridden clock, and hour 9 really is nine o'clock on
    // any machine.
    engine::DeviceClock::SetLocalOffsetOverride(seconds(0));
    engine::Device::SetDataFolder(testing_support::ScratchFolder() / "economy_data");
    RegisterServicesTemplateTypes();
    TableDataManager& tables = TableDataManager::Instance();
    // Keeps only the part after the last slash, so "x/y/Shop" reads Shop.txt. Without a slash
    // rfind gives npos, and adding 1 wraps to 0, which keeps the whole name. The source must be in
    // place before the loads below.
    tables.SetTextSource([](const std::string& path) -> std::optional<std::string> {
        return engine::Files::ReadText(Tables() / (path.substr(path.rfind('/') + 1) + ".txt"));
    });
    tables.Load_LocalizingTable();
    tables.Load_Shop();
    tables.Load_DailyReward();
    tables.Load_BuyGold();
    tables.Load_FreeCoinReward();
    tables.SetCurrentLanguage(Language::EN);
    s.game->m_uICamera = s.camera;
    PlayerAssetManager::Instance().SetGameDataSource([this] { return &s.game->m_GameData; });
    EngineHarness& h = s.harness;
    overlay = &h.Create("ServiceOverlay").AddComponent<ServiceOverlay>();
    clock = &h.Create("TimeManager").AddComponent<TimeManager>();
    analytics = &h.Create("FirebaseManager").AddComponent<SpyAnalytics>();
    engine::Object& adObject = h.Create("AdManager");
    // Added to the object ahead of the manager, so the network is already there when the manager
    // starts.
    network = &adObject.AddComponent<InstantAdNetwork>();
    ads = &adObject.AddComponent<AdManager>();
    auto local = std::make_unique<engine::LocalStore>(testing_support::ScratchFolder() / "economy_store.json", kKey);
    // A plain pointer kept for the tests; ownership moves to the store service on the next line,
    // and the pointer is valid only until the destructor replaces the store.
    store = local.get();
    engine::StoreService::Set(std::move(local));
    InAppPurchaser::SetReceiptKey(kKey);
    purchaser = &h.Create("InAppPurchaser").AddComponent<InAppPurchaser>();
    Frames(3);
}

EconomyScene::~EconomyScene()
{
    // The purchaser goes first, with a frame to finish its destruction while the store still
    // exists. Then queued answers are dropped, so that none arrives in a later scene.
    purchaser->GetObject().Destroy();
    s.harness.Step();
    engine::ServiceQueue::Clear();
    engine::StoreService::Set(nullptr);
    InAppPurchaser::SetReceiptKey(std::nullopt);
    PlayerAssetManager::Instance().SetGameDataSource(nullptr);
    PlayerAssetManager::Instance().TopBarRefresh = nullptr;
    engine::DeviceClock::SetNowOverride({});
    engine::DeviceClock::SetLocalOffsetOverride(std::nullopt);
    engine::Device::ResetDataFolder();
}

// Puts the clock on one fixed day at the given time, so it can also move backwards between calls.
void EconomyScene::SetLocalTime(int hour, int minute)
{
    now = time_point_cast<system_clock::duration>(sys_days{2026y / 3 / 5} + hours(hour) + minutes(minute));
}

void EconomyScene::Frames(int n)
{
    for (int i = 0; i < n; ++i) {
        // Answers come before the step, so components can react to them in the same frame.
        engine::ServiceQueue::Deliver();
        s.harness.Step();
    }
}

// A missing window, object or label gives an empty text, the same as a label that is empty.
std::string EconomyScene::LabelText(WindowIds id, const std::string& path) const
{
    BaseWindow* window = s.windows->GetWindow(id);
    engine::Object* object = window ? window->GetObject().Find(path) : nullptr;
    engine::UILabel* label = object ? object->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->Text() : std::string();
}

// Asks for the whole chain of parents: an active object under a hidden one does not count as
// shown.
bool EconomyScene::Shown(WindowIds id, const std::string& path) const
{
    BaseWindow* window = s.windows->GetWindow(id);
    engine::Object* object = window ? window->GetObject().Find(path) : nullptr;
    return object && object->ActiveInHierarchy();
}

TopBarOnMap::TopBarOnMap(EconomyScene& e)
{
    // The state is set before the bar is spawned, so the bar starts up already on the world map.
    e.s.game->SetGameState(GAMESTATE::WorldMap);
    map = &e.s.harness.Create("Map");
    map->SetParent(e.s.uiRoot, false);
    engine::Object& background = e.s.harness.Create("Background");
    background.SetParent(map, false);
    auto& sprite = background.AddComponent<engine::UISprite>();
    sprite.SetSprite("ui", "eco_map_bg_1");
    sprite.SetSize(640, 1136);
    sprite.SetDepth(-5);
    engine::Object* made = engine::Template::Spawn("ui/WorldMapUI", map);
    if (made)
        made->SetLayer(map->Layer(), true);
    // Stays null if the template could not be spawned, so users check it before touching the bar.
    ui = made ? made->GetComponent<WorldMapUI>() : nullptr;
    e.Frames(1);
}
