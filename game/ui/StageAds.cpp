/*
 * Answers advertisement questions and runs shows for the stage windows. A set hook takes
 * precedence over the scene's manager, and where neither can show anything the callback runs at
 * once, so the caller's flow goes on.
 */
#include "game/ui/StageAds.h"

#include "game/services/AdManager.h"

#include <utility>

bool StageAds::IsRewardedReady()
{
    if (RewardedReady)
        return RewardedReady();
    AdManager* ads = AdManager::Instance();
    return ads && ads->IsAdRewardedReady();
}

bool StageAds::IsShowing()
{
    if (Showing)
        return Showing();
    AdManager* ads = AdManager::Instance();
    return ads && ads->IsShowAd;
}

void StageAds::Rewarded(const std::string& placement, std::function<void(bool)> done)
{
    if (ShowRewarded) {
        // With the show hook set, the manager is not asked to show, even if nothing is ready.
        if (IsRewardedReady())
            ShowRewarded(placement, std::move(done));
        else if (done)
            done(false);
        return;
    }
    AdManager* ads = AdManager::Instance();
    if (ads && ads->IsAdRewardedReady()) {
        ads->ShowRewardedVideo(placement, [done = std::move(done)] {
            if (done)
                done(true);
        });
        return;
    }
    if (done)
        done(false);
}

void StageAds::AfterInterstitial(std::function<void()> next)
{
    // Both hooks are needed; with only one set, the manager decides.
    if (InterstitialDue && ShowInterstitial) {
        if (InterstitialDue())
            ShowInterstitial(std::move(next));
        else if (next)
            next();
        return;
    }
    AdManager* ads = AdManager::Instance();
    if (ads && ads->IsInterstitial()) {
        ads->ShowInterstitial(std::move(next));
        return;
    }
    // Nothing is due, so next runs before this call returns.
    if (next)
        next();
}
