/*
 * Spreads each advertisement request over a list of networks, trying the preferred one first and
 * then the others in list order. Full-window advertisements end in coroutines that wait until the
 * game is back in the foreground, then run the caller's action, load the next advertisement and
 * raise an end event. IsShowAd links the two rewarded-video coroutines: the close path clears it,
 * and the reward path waits for that. Banner calls work at once and raise BannerChanged so that
 * layouts can follow.
 */
#include "game/services/AdManager.h"

#include "game/core/GameManager.h"
#include "game/core/TimeManager.h"
#include "game/match/MatchManager.h"
#include "game/services/AdBase.h"
#include "game/services/FirebaseManager.h"

#include "engine/core/Object.h"

#include <algorithm>

AdManager* AdManager::Instance() { return s_Instance; }

// Reaches the manager through Instance, so a network released after the manager has cleared that
// pointer does nothing.
void AdBase::OnRelease()
{
    if (AdManager* ads = AdManager::Instance())
        ads->RemoveNetwork(this);
}

void AdManager::OnCreate()
{
    // The first manager created keeps the role; OnRelease gives it up only if this object holds
    // it.
    if (!s_Instance)
        s_Instance = this;
    for (AdBase* network : GetObject().GetComponentsInChildren<AdBase>(true))
        AddNetwork(network);
}

void AdManager::OnRelease()
{
    if (s_Instance == this)
        s_Instance = nullptr;
    AdManagers.clear();
}

void AdManager::OnAppPause(bool paused) { isPaused = paused; }

void AdManager::AddNetwork(AdBase* network)
{
    // A network added twice would be asked twice for each request, so duplicates and null are
    // dropped.
    if (network && std::find(AdManagers.begin(), AdManagers.end(), network) == AdManagers.end())
        AdManagers.push_back(network);
}

void AdManager::RemoveNetwork(AdBase* network) { std::erase(AdManagers, network); }

AdBase* AdManager::Network(int index) const
{
    // An index outside the list gives none; the banner and height lookups then walk the list
    // without a preference.
    if (index < 0 || index >= static_cast<int>(AdManagers.size()))
        return nullptr;
    return AdManagers[static_cast<std::size_t>(index)];
}

void AdManager::Init()
{
    auto loads = [this] {
        LoadBanner();
        LoadInterstitial();
        LoadRewardedVideo();
    };
    // The loads run at once for a network that is already initialised, otherwise when its Init
    // reports back.
    for (AdBase* network : AdManagers) {
        if (network->IsInit)
            loads();
        else
            network->Init(loads);
    }
}

bool AdManager::IsAdRewardedReady() const
{
    return std::any_of(AdManagers.begin(), AdManagers.end(), [](AdBase* n) { return n->IsAdRewardedReady(); });
}

bool AdManager::IsAskingConsent() const
{
    return std::any_of(AdManagers.begin(), AdManagers.end(), [](const AdBase* n) { return n->IsAskingConsent(); });
}

bool AdManager::IsAdInterstitialReady() const
{
    return std::any_of(AdManagers.begin(), AdManagers.end(), [](AdBase* n) { return n->IsAdInterstitialReady(); });
}

bool AdManager::IsBannerTopReady() const
{
    return std::any_of(AdManagers.begin(), AdManagers.end(), [](AdBase* n) { return n->IsBannerTopReady(); });
}

bool AdManager::IsBannerBottomReady() const
{
    return std::any_of(AdManagers.begin(), AdManagers.end(), [](AdBase* n) { return n->IsBannerBottomReady(); });
}

bool AdManager::IsInterstitial() const
{
    // A missing game or time manager does not hold the interstitial back; only a manager that is
    // present can refuse.
    if (GameManager* game = GameManager::Instance(); game && game->m_GameData.AdsFreeChk)
        return false;
    if (TimeManager* clock = TimeManager::Instance(); clock && !clock->IsAdTime())
        return false;
    return true;
}

void AdManager::ShowRewardedVideoLog(const std::string& log)
{
    // Stage 0 is logged for a video started outside a ThreeMatch game.
    int stage = 0;
    MatchManager* match = MatchManager::Instance();
    GameManager* game = GameManager::Instance();
    if (match && game && game->GetGameState() == GAMESTATE::ThreeMatch)
        stage = match->m_StageIndex;
    if (FirebaseManager* analytics = FirebaseManager::Instance()) {
        analytics->LogAttribution("Ad_Reward", "type", log);
        analytics->LogEvent_AdLocation(stage, log);
    }
}

void AdManager::ShowRewardedVideo(const std::string& log, std::function<void()> rewardSucceedCall)
{
    // The earned action only marks the reward; the grant waits for the close path, so a
    // video closed early, refused or never shown grants nothing.
    auto earned = std::make_shared<bool>(false);
    // Copies of this action share the earned flag through the pointer, so a network that reports
    // the reward twice still starts only one grant.
    auto succeed = [this, earned, rewardSucceedCall]() mutable {
        if (*earned)
            return;
        *earned = true;
        StartTask(Co_RewardSucceedCall(std::move(rewardSucceedCall)));
    };
    auto close = [this] { StartTask(Co_RewardCloseCall()); };

    if (!AdManagers.empty() && m_rewardedVideo_Type < static_cast<int>(AdManagers.size())) {
        ShowRewardedVideoLog(log);
        // Set before a network is asked, because the reward coroutine takes a cleared flag as the
        // sign that the video has closed.
        IsShowAd = true;
        AdBase* preferred = Network(m_rewardedVideo_Type);
        if (preferred && preferred->ShowRewardedVideo(succeed, close))
            return;
        for (AdBase* network : AdManagers) {
            if (network != preferred && network->ShowRewardedVideo(succeed, close))
                return;
        }
    }
    // With no network showing a video, the close path still runs: it clears the flag, loads again
    // and raises the end event, while the reward action is never started.
    close();
}

engine::Task AdManager::Co_RewardSucceedCall(std::function<void()> rewardSucceedCall)
{
    // Waits for both conditions, since the reward may be reported while the video is still on
    // screen.
    while (isPaused || IsShowAd)
        co_await engine::WaitFrame{};
    if (rewardSucceedCall)
        rewardSucceedCall();
}

engine::Task AdManager::Co_RewardCloseCall()
{
    while (isPaused)
        co_await engine::WaitFrame{};
    // Clearing the flag releases a waiting Co_RewardSucceedCall, which sees it when it next
    // resumes.
    IsShowAd = false;
    LoadRewardedVideo();
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->Log_Retention_reward_ad();
    ShowRewardEndCall.Raise();
}

void AdManager::ShowInterstitial(std::function<void()> interstitialCall)
{
    auto done = std::make_shared<bool>(false);
    // Serves both as the network's end callback and as the direct call when none accepts, so the
    // caller's action runs either way; the shared flag lets it through once.
    auto call = [this, done, interstitialCall]() mutable {
        if (*done)
            return;
        *done = true;
        StartTask(Co_InterstitialCall(std::move(interstitialCall)));
    };
    IsShowAd = true;
    if (!AdManagers.empty() && m_interstitial_Type < static_cast<int>(AdManagers.size())) {
        AdBase* preferred = Network(m_interstitial_Type);
        if (preferred && preferred->ShowInterstitial(call))
            return;
        for (AdBase* network : AdManagers) {
            if (network != preferred && network->ShowInterstitial(call))
                return;
        }
    }
    call();
}

engine::Task AdManager::Co_InterstitialCall(std::function<void()> interstitialCall)
{
    while (isPaused)
        co_await engine::WaitFrame{};
    if (interstitialCall)
        interstitialCall();
    // Cleared only after the caller's action, so code run by that action still sees an
    // advertisement as showing.
    IsShowAd = false;
    LoadInterstitial();
    // Restarts the interval that IsInterstitial checks.
    if (TimeManager* clock = TimeManager::Instance())
        clock->SetAdTime();
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->Log_Retention_inter_ad();
    ShowInterstitialEndCall.Raise();
}

void AdManager::LoadBanner()
{
    for (AdBase* network : AdManagers)
        network->LoadBanner();
}

void AdManager::LoadInterstitial()
{
    // Networks that already hold a ready interstitial are skipped; the rewarded loads follow the
    // same rule.
    for (AdBase* network : AdManagers)
        if (!network->IsAdInterstitialReady())
            network->LoadInterstitial();
}

void AdManager::LoadRewardedVideo()
{
    for (AdBase* network : AdManagers)
        if (!network->IsAdRewardedReady())
            network->LoadRewardedVideo();
}

void AdManager::BannerDestory()
{
    for (AdBase* network : AdManagers)
        network->BannerDestory();
    BannerChanged.Raise();
}

// Takes the ready test and the show call as member pointers, so the top and bottom banners share
// one search.
bool AdManager::ShowBanner(int preferredIndex, bool (AdBase::*ready)(), bool (AdBase::*show)(), bool trustPreferredShow)
{
    // Without networks it reports success but raises no event, as no banner has changed.
    if (AdManagers.empty())
        return true;
    bool shown = false;
    AdBase* preferred = Network(preferredIndex);
    if (preferred && (preferred->*ready)()) {
        const bool accepted = (preferred->*show)();
        // For the top banner a ready preferred network counts as shown whatever its show call
        // returns. For the bottom one a false return leaves shown unset, and the loop below tries
        // the others.
        shown = !trustPreferredShow || accepted;
    }
    if (!shown) {
        for (AdBase* network : AdManagers) {
            // The preferred network is left out here because it has already had its turn.
            if (network != preferred && (network->*ready)()) {
                (network->*show)();
                shown = true;
                break;
            }
        }
    }
    if (shown)
        BannerChanged.Raise();
    return shown;
}

bool AdManager::Banner_Top_Show()
{
    return ShowBanner(m_bannerTop_Type, &AdBase::IsBannerTopReady, &AdBase::Banner_Top_Show, false);
}

bool AdManager::Banner_Bottom_Show()
{
    return ShowBanner(m_bannerBottom_Type, &AdBase::IsBannerBottomReady, &AdBase::Banner_Bottom_Show, true);
}

void AdManager::Banner_Top_Hide()
{
    for (AdBase* network : AdManagers)
        network->Banner_Top_Hide();
    BannerChanged.Raise();
}

void AdManager::Banner_Bottom_Hide()
{
    for (AdBase* network : AdManagers)
        network->Banner_Bottom_Hide();
    BannerChanged.Raise();
}

namespace {

// The first banner in state Show (preferred network first), else the first Ready one.
float BannerHeightOf(const std::vector<AdBase*>& networks, AdBase* preferred, AdBase::AdState (AdBase::*state)(),
                     float (AdBase::*height)())
{
    // State outranks preference: if the preferred network is Ready and another is in Show, the
    // first pass returns the other's height. Only when none is in Show does the second pass accept
    // a Ready banner, again preferred first.
    for (AdBase::AdState wanted : {AdBase::AdState::Show, AdBase::AdState::Ready}) {
        if (preferred && (preferred->*state)() == wanted)
            return (preferred->*height)();
        for (AdBase* network : networks)
            if (network != preferred && (network->*state)() == wanted)
                return (network->*height)();
    }
    return 0;
}

} // namespace

float AdManager::Banner_Height() const
{
    return BannerHeightOf(AdManagers, Network(m_bannerTop_Type), &AdBase::TopBannerState, &AdBase::Banner_Height);
}

float AdManager::Banner_Medium_Height() const
{
    return BannerHeightOf(AdManagers, Network(m_bannerBottom_Type), &AdBase::BottomBannerState,
                          &AdBase::Banner_Medium_Height);
}
