#pragma once

#include "tests/game/ui/WindowTestScene.h"

#include "game/services/AdBase.h"
#include "game/services/FirebaseManager.h"

#include <chrono>
#include <string>
#include <vector>

namespace engine {
class LocalStore;
}
class InAppPurchaser;
class ServiceOverlay;
class TimeManager;
class AdManager;
class WorldMapUI;

// A rewarded network that is ready when told and plays a video to its end at once.
class InstantAdNetwork : public AdBase {
public:
    bool ready = true;
    int shown = 0;

    float Banner_Height() override { return 0; }
    float Banner_Medium_Height() override { return 0; }
    AdState RewardedState() override { return ready ? AdState::Ready : AdState::None; }
    AdState InterstitialState() override { return AdState::None; }
    AdState TopBannerState() override { return AdState::None; }
    AdState BottomBannerState() override { return AdState::None; }
    void Init(std::function<void()> initCall) override { if (initCall) initCall(); }
    void LoadInterstitial() override {}
    bool ShowInterstitial(std::function<void()>) override { return false; }
    void LoadRewardedVideo() override {}
    bool ShowRewardedVideo(std::function<void()> succeed, std::function<void()> close) override;
    void LoadBanner() override {}
    void BannerDestory() override {}
    bool Banner_Top_Show() override { return false; }
    bool Banner_Bottom_Show() override { return false; }
    void Banner_Top_Hide() override {}
    void Banner_Bottom_Hide() override {}
};

// Notes the coin-use and advertisement-location events.
class SpyAnalytics : public FirebaseManager {
public:
    std::vector<std::string> events;
    void LogEvent_UseGold(int stage, const std::string& type, int gold) override;
    void LogEvent_AdLocation(int stage, const std::string& location) override;
};

// The window scene with the economy's services: a settable clock, every shipped table, the
// wallet on the game's data, an instant advertisement network, the store stand-in with its
// sheet on the services' layer, and the purchaser.
class EconomyScene {
public:
    explicit EconomyScene(int width = 720, int height = 1280, bool art = false);
    ~EconomyScene();

    // Sets the device clock to a local time of day on a fixed date.
    void SetLocalTime(int hour, int minute = 0);
    // Moves the clock on.
    void Pass(std::chrono::seconds span) { now += span; }
    // Runs frames, delivering the stand-ins' callbacks before each.
    void Frames(int n);
    // Text of a label below a window's root; "" when missing.
    std::string LabelText(WindowIds id, const std::string& path) const;
    // Whether an object below a window's root is shown.
    bool Shown(WindowIds id, const std::string& path) const;

    std::chrono::system_clock::time_point now;
    WindowTestScene s;
    TimeManager* clock = nullptr;
    SpyAnalytics* analytics = nullptr;
    AdManager* ads = nullptr;
    InstantAdNetwork* network = nullptr;
    ServiceOverlay* overlay = nullptr;
    engine::LocalStore* store = nullptr;
    InAppPurchaser* purchaser = nullptr;
};

// The top bar on its own under a map-like parent that holds the background, as the world map
// holds it.
struct TopBarOnMap {
    explicit TopBarOnMap(EconomyScene& e);
    engine::Object* map = nullptr;
    WorldMapUI* ui = nullptr;
};
