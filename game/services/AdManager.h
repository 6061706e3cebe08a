#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <vector>

class AdBase;

// Indexes the network list; the one network sits at 0.
enum class Ads { Local = 0 };

// The game's whole access to advertisements: banners, interstitials between screens and
// rewarded videos. It asks its networks in order of preference, decides when an interstitial
// may show, and holds a reward back until the video is gone and the game is in the foreground.
class AdManager : public engine::Component {
public:
    // The advertisement manager of the game scene, or none.
    static AdManager* Instance();

    // The networks in order of fallback: the AdBase components on this object and below it.
    std::vector<AdBase*> AdManagers;
    // The preferred network of each kind (scene settings).
    int m_bannerTop_Type = 0;
    int m_bannerBottom_Type = 0;
    int m_interstitial_Type = 0;
    int m_rewardedVideo_Type = 0;
    // A full-window advertisement is being shown.
    bool IsShowAd = false;
    // The game is in the background.
    bool isPaused = false;

    // Raised after a rewarded video's close was handled, and after every interstitial ends.
    static inline engine::Event<> ShowRewardEndCall;
    static inline engine::Event<> ShowInterstitialEndCall;

    // Adds a network at the end of the list (scenes built in code, tests).
    void AddNetwork(AdBase* network);
    // Drops a network that is going away.
    void RemoveNetwork(AdBase* network);

    // Initialises every network and loads banners, an interstitial and a rewarded video.
    void Init();
    // True when any network has that kind ready.
    bool IsAdRewardedReady() const;
    bool IsAdInterstitialReady() const;
    bool IsBannerTopReady() const;
    bool IsBannerBottomReady() const;
    // True while any network waits for the player's answer to its consent form.
    bool IsAskingConsent() const;
    // The interstitial gate: no ad removal bought and the 120-s interval passed.
    bool IsInterstitial() const;
    // Shows an interstitial if any network can; interstitialCall always runs once at the end.
    void ShowInterstitial(std::function<void()> interstitialCall);
    // Shows a rewarded video for a placement; rewardSucceedCall runs once, only for a video
    // watched to the end, after it closed and while the game is in the foreground.
    void ShowRewardedVideo(const std::string& log, std::function<void()> rewardSucceedCall);
    void LoadBanner();
    void LoadInterstitial();
    void LoadRewardedVideo();
    // Destroys every banner (after ad removal).
    void BannerDestory();
    // Shows a ready banner; true when one is shown (also with no network at all).
    bool Banner_Top_Show();
    bool Banner_Bottom_Show();
    void Banner_Top_Hide();
    void Banner_Bottom_Hide();
    // Heights of the top and the bottom banner in interface units (0 when none).
    float Banner_Height() const;
    float Banner_Medium_Height() const;

    // Raised when a banner is shown or hidden, so the screens move their offsets.
    static inline engine::Event<> BannerChanged;

protected:
    void OnCreate() override;
    void OnRelease() override;
    void OnAppPause(bool paused) override;

private:
    AdBase* Network(int index) const;
    // The preferred network's ready banner, else the first other ready one; the bottom banner
    // also falls through when the preferred network refuses to show it.
    bool ShowBanner(int preferredIndex, bool (AdBase::*ready)(), bool (AdBase::*show)(), bool trustPreferredShow);
    void ShowRewardedVideoLog(const std::string& log);
    engine::Task Co_RewardSucceedCall(std::function<void()> rewardSucceedCall);
    engine::Task Co_RewardCloseCall();
    engine::Task Co_InterstitialCall(std::function<void()> interstitialCall);

    static inline AdManager* s_Instance = nullptr;
};
