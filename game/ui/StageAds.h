#pragma once

#include <functional>
#include <string>

// What the stage windows ask of the advertisement service: the advertisement manager of the
// scene, or the hooks a test sets. Without either, every question gets the neutral answer:
// nothing is ready, nothing is showing, and a requested show ends at once without a reward.
class StageAds {
public:
    static inline std::function<bool()> RewardedReady;
    static inline std::function<void(const std::string& placement, std::function<void(bool rewarded)>)> ShowRewarded;
    static inline std::function<bool()> Showing;
    static inline std::function<bool()> InterstitialDue;
    static inline std::function<void(std::function<void()> closed)> ShowInterstitial;

    // A rewarded advertisement can be shown now.
    static bool IsRewardedReady();
    // An advertisement covers the game now.
    static bool IsShowing();
    // Shows a rewarded advertisement; done is told whether the reward was earned (the manager
    // of the scene tells only an earned one).
    static void Rewarded(const std::string& placement, std::function<void(bool)> done);
    // Shows an interstitial when one is due, then runs next; runs next at once otherwise.
    static void AfterInterstitial(std::function<void()> next);
};
