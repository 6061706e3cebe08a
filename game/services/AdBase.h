#pragma once

#include "engine/core/Component.h"

#include <functional>

// One advertisement network behind the advertisement manager. Each keeps one state for each
// of its four kinds: top banner, bottom banner, interstitial, rewarded video.
class AdBase : public engine::Component {
public:
    enum class AdState { None = 0, Loading = 1, Ready = 2, Show = 3 };

    // The network's service is initialised.
    bool IsInit = false;

    // Heights of the top banner and the bottom (medium) banner in interface units; 0 without one.
    virtual float Banner_Height() = 0;
    virtual float Banner_Medium_Height() = 0;
    virtual AdState RewardedState() = 0;
    virtual AdState InterstitialState() = 0;
    virtual AdState TopBannerState() = 0;
    virtual AdState BottomBannerState() = 0;
    // Initialises the service (consent first); initCall runs once it is ready.
    virtual void Init(std::function<void()> initCall) = 0;
    virtual void LoadInterstitial() = 0;
    // Shows a ready interstitial; false when refused. interstitialCall runs once when it ends.
    virtual bool ShowInterstitial(std::function<void()> interstitialCall) = 0;
    virtual void LoadRewardedVideo() = 0;
    // Shows a ready rewarded video; false when refused. rewardSucceedCall runs once when the
    // reward is earned, rewardCloseCall once when the video is gone.
    virtual bool ShowRewardedVideo(std::function<void()> rewardSucceedCall, std::function<void()> rewardCloseCall) = 0;
    // Loads both banners (hidden).
    virtual void LoadBanner() = 0;
    // Destroys both banners; their states stay as they are.
    virtual void BannerDestory() = 0;
    virtual bool Banner_Top_Show() = 0;
    virtual bool Banner_Bottom_Show() = 0;
    virtual void Banner_Top_Hide() = 0;
    virtual void Banner_Bottom_Hide() = 0;

    bool IsAdRewardedReady() { return RewardedState() == AdState::Ready; }
    bool IsAdInterstitialReady() { return InterstitialState() == AdState::Ready; }
    bool IsBannerTopReady() { return TopBannerState() == AdState::Ready; }
    bool IsBannerBottomReady() { return BottomBannerState() == AdState::Ready; }
    // The network waits for the player's answer to its consent form.
    virtual bool IsAskingConsent() const { return false; }

protected:
    // Leaves the advertisement manager's list.
    void OnRelease() override;
};
