/*
 * Drives the advertisement manager against a local network whose failures can be switched on, and
 * checks what callers, the event log and the banner strips see. Each scenario builds a fresh
 * harness, sets the wanted failures, and only then brings the network up, because that is when the
 * first loads run. Time and frames are moved by hand, so a result that arrives through a callback
 * needs a step before it can be checked. The end-of-show and banner events belong to the AdManager
 * class, not to one harness, so handlers are removed by id after use.
 */
#include "tests/support/RecordingEventLog.h"
#include "tests/support/ServicesHarness.h"

#include "game/core/GameManager.h"
#include "game/core/TimeManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdOverlay.h"
#include "game/services/ConsentForm.h"
#include "game/services/LocalAdNetwork.h"

#include "engine/core/Object.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

// Brings the network up: the consent form answered, the service initialised, the loads done.
void Up(ServicesHarness& s, bool personalised = true)
{
    s.clock->Init();
    s.ads->Init();
    s.Step();
    ASSERT_NE(s.network->Consent(), nullptr) << "the consent form is asked first";
    EXPECT_TRUE(s.network->Consent()->GetObject().ActiveSelf());
    // Nothing is initialised until the form is answered; the three steps after it give the service
    // time to start and the loads time to finish.
    s.network->Consent()->Answer(personalised);
    s.Step(3);
    ASSERT_TRUE(s.network->IsInit);
}

} // namespace

// Runs once per answer and reads the choice back from two places: the fields of each logged load
// and the state file on disk.
TEST(AdManager, ThePlayersConsentGoesWithEveryRequest)
{
    for (bool personalised : {true, false}) {
        ServicesHarness s;
        Up(s, personalised);
        int loads = 0;
        for (const auto& e : s.events->entries) {
            if (e.service == "ads" && e.event == "load") {
                ++loads;
                EXPECT_EQ(e.fields["personalised"].get<bool>(), personalised) << e.fields.dump();
            }
        }
        EXPECT_EQ(loads, 4) << "both banners, an interstitial and a rewarded video";
        auto stored = engine::Files::ReadText(engine::Device::DataFolder() / LocalAdNetwork::StateFileName());
        ASSERT_TRUE(stored.has_value());
        // The opening quote matters: the word personalised also occurs inside non_personalised, so
        // a search without quotes would succeed for either answer.
        EXPECT_NE(stored->find(personalised ? "\"personalised\"" : "non_personalised"), std::string::npos);
        // Asked once: the next start goes straight on with the stored choice.
        s.network->IsInit = false;
        s.network->Init([] {});
        s.Step(2);
        EXPECT_FALSE(s.network->Consent()->GetObject().ActiveSelf());
        EXPECT_TRUE(s.network->IsInit);
    }
    // No network at all: nothing starts (a later Init tries again).
    ServicesHarness s;
    engine::AppInfo::SetNetworkReachableOverride(false);
    s.ads->Init();
    s.Step(3);
    EXPECT_FALSE(s.network->IsInit);
    // With the network unreachable, Init stops before the form is even created, so the player is
    // not asked.
    EXPECT_EQ(s.network->Consent(), nullptr);
}

// Walks a caller's whole path: ask the gate, show or go on, close the overlay, and find the next
// step run exactly once whichever way it went.
TEST(AdManager, InterstitialGateAndItsEnd)
{
    // The gate says only that an advertisement is due, not that one is loaded, so gate and
    // overlayShown differ in the last row. The interval has to be exceeded: 120 seconds keeps the
    // gate shut, 121 opens it.
    struct Case {
        const char* what;
        bool adsFree;
        int secondsSinceStart;
        bool loadFails;
        bool gate;
        bool overlayShown;
    };
    const Case cases[] = {
        {"due and ready", false, 121, false, true, true},
        {"ad removal bought", true, 121, false, false, false},
        {"inside the interval", false, 60, false, false, false},
        {"at the interval's end", false, 120, false, false, false},
        {"due, none loaded", false, 121, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServicesHarness s;
        // Has to be set before Up, which performs the loads this flag makes fail.
        s.network->behaviour.failLoad[LocalAdNetwork::Interstitial] = c.loadFails;
        Up(s);
        s.game->m_GameData.AdsFreeChk = c.adsFree;
        s.Pass(seconds(c.secondsSinceStart));
        EXPECT_EQ(s.ads->IsInterstitial(), c.gate);
        // Callers: show when the gate is open, else go on at once.
        int next = 0;
        int ends = 0;
        auto id = AdManager::ShowInterstitialEndCall.Add([&] { ++ends; });
        if (s.ads->IsInterstitial())
            s.ads->ShowInterstitial([&] { ++next; });
        else
            ++next;
        s.Step();
        const bool shown = s.network->Overlay() && s.network->Overlay()->IsPlaying();
        EXPECT_EQ(shown, c.overlayShown);
        if (shown) {
            EXPECT_TRUE(s.ads->IsShowAd);
            EXPECT_EQ(next, 0) << "the next step waits for the advertisement";
            EXPECT_FALSE(s.network->Overlay()->CanClose()) << "not before its countdown ends";
            s.h->Advance(1.1f);
            ASSERT_TRUE(s.network->Overlay()->CanClose());
            s.network->Overlay()->PressClose();
            s.Step();
        }
        // Holds for every row: the callback runs after the close, or when there is nothing to
        // show, or the caller goes on by itself behind a shut gate.
        EXPECT_EQ(next, 1);
        EXPECT_FALSE(s.ads->IsShowAd);
        if (c.gate) {
            EXPECT_EQ(ends, 1);
            EXPECT_FALSE(s.clock->IsAdTime()) << "the interval restarts, shown or not";
        }
        // The handler holds a reference to this round's ends; left registered, it would write to a
        // dead variable when a later round fires the event.
        AdManager::ShowInterstitialEndCall.Remove(id);
    }
}

// Separates the reward from the end of the show: each way a video can go must end exactly once and
// clear IsShowAd, but only the two completed ones may pay out.
TEST(AdManager, RewardIsGrantedOnceOnlyForAVideoWatchedToTheEnd)
{
    enum class Play { Completed, ClosedEarly, Refused, FailsWhileShowing, NotLoaded, CompletedInBackground };
    struct Case {
        const char* what;
        Play play;
        int granted;
    };
    const Case cases[] = {
        {"completed", Play::Completed, 1},
        {"closed early", Play::ClosedEarly, 0},
        {"service refuses to show", Play::Refused, 0},
        {"fails while showing", Play::FailsWhileShowing, 0},
        {"none loaded", Play::NotLoaded, 0},
        {"completed while the game is in the background", Play::CompletedInBackground, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServicesHarness s;
        s.network->behaviour.refuseShow = c.play == Play::Refused;
        s.network->behaviour.failWhileShowing = c.play == Play::FailsWhileShowing;
        s.network->behaviour.failLoad[LocalAdNetwork::Rewarded] = c.play == Play::NotLoaded;
        Up(s);
        EXPECT_EQ(s.ads->IsAdRewardedReady(), c.play != Play::NotLoaded);
        int granted = 0;
        int ends = 0;
        auto id = AdManager::ShowRewardEndCall.Add([&] { ++ends; });
        s.ads->ShowRewardedVideo("Shop", [&] { ++granted; });
        s.Step();
        AdOverlay* overlay = s.network->Overlay();
        switch (c.play) {
        case Play::Completed:
            // 2.1 seconds is enough for the video to count as watched, where the 0.5 of the early
            // close is not. The reward still waits for the close.
            s.h->Advance(2.1f);
            EXPECT_EQ(granted, 0) << "not while the video is on screen";
            overlay->PressClose();
            break;
        case Play::ClosedEarly: {
            s.h->Advance(0.5f);
            // The player taps the close button.
            engine::Object* close = overlay->m_close;
            ASSERT_TRUE(close->ActiveInHierarchy());
            // A real tap through the UI camera, so the button's position and its input handling
            // are tested too, which PressClose would bypass.
            s.h->TapScreen(s.h->ToScreen(close->GetTransform().Position(), s.uiCamera));
            EXPECT_FALSE(overlay->IsPlaying());
            break;
        }
        case Play::CompletedInBackground:
            s.h->Advance(1.0f);
            // The pause falls in mid-video: 1.0 second before it and 1.5 during it make 2.5, which
            // still counts as watched to the end. The close pressed in the background is held
            // back, with IsShowAd still set, until the game resumes.
            s.h->AppPause(true);
            s.h->Advance(1.5f);
            overlay->PressClose();
            s.Step(5);
            EXPECT_EQ(granted, 0) << "nothing while in the background";
            EXPECT_TRUE(s.ads->IsShowAd);
            s.h->AppPause(false);
            break;
        // Refused, failing and unloaded videos need no input; the steps below are enough for them
        // to end.
        default:
            break;
        }
        s.Step(3);
        EXPECT_EQ(granted, c.granted);
        EXPECT_FALSE(s.ads->IsShowAd) << "always ends as closed";
        EXPECT_EQ(ends, 1);
        // Extra frames after the end, to catch a reward that is delivered a second time.
        s.Step(10);
        EXPECT_EQ(granted, c.granted) << "once";
        // The placement went to analytics and attribution before the show was tried.
        EXPECT_EQ(s.events->Count("analytics", "Ad_Location"), 1);
        EXPECT_EQ(s.events->Count("attribution", "Ad_Reward"), 1);
        EXPECT_EQ(s.events->entries[0].service, "push");
        AdManager::ShowRewardEndCall.Remove(id);
        // A new video is loaded after each close.
        EXPECT_EQ(s.network->RewardedState() == AdBase::AdState::Ready, c.play != Play::NotLoaded);
    }
}

// Two screen shapes prove the height conversion, then the same banners go through hide, destroy
// and reload, and last comes a banner that never loaded.
TEST(AdManager, BannersShowAndHideAndGiveTheDisplayTheirHeights)
{
    for (auto [width, height] : {std::pair{720, 1280}, std::pair{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ServicesHarness s(width, height);
        Up(s);
        // Pixel height from the screen width, then scaled to a display 1136 units high. At 720 x
        // 1280 the top banner is 112.5 pixels or about 99.8 units, and the bottom one 500 pixels
        // or 443.75 units.
        const float top = width * 50.0f / 320.0f * 1136.0f / height;
        const float bottom = width * 250.0f / 360.0f * 1136.0f / height;
        int changes = 0;
        auto id = AdManager::BannerChanged.Add([&] { ++changes; });
        EXPECT_TRUE(s.ads->Banner_Top_Show());
        EXPECT_TRUE(s.ads->Banner_Bottom_Show());
        EXPECT_NEAR(s.ads->Banner_Height(), top, 0.01f);
        EXPECT_NEAR(s.ads->Banner_Medium_Height(), bottom, 0.01f);
        EXPECT_TRUE(s.network->BannerStrip(LocalAdNetwork::TopBanner)->ActiveSelf());
        EXPECT_EQ(changes, 2);
        s.ads->Banner_Top_Hide();
        EXPECT_FALSE(s.network->BannerStrip(LocalAdNetwork::TopBanner)->ActiveSelf());
        // Hiding keeps the loaded banner, so it can be shown again without a new request.
        EXPECT_EQ(s.network->TopBannerState(), AdBase::AdState::Ready);
        // Ad removal: both destroyed, no height; a later hide of the shown bottom one loads a
        // new banner, hidden, that only a caller's show would bring back.
        s.ads->BannerDestory();
        EXPECT_EQ(s.ads->Banner_Height(), 0.0f);
        EXPECT_EQ(s.ads->Banner_Medium_Height(), 0.0f);
        s.ads->Banner_Bottom_Hide();
        EXPECT_EQ(s.network->BottomBannerState(), AdBase::AdState::Loading);
        s.Step(2);
        ASSERT_NE(s.network->BannerStrip(LocalAdNetwork::BottomBanner), nullptr);
        EXPECT_FALSE(s.network->BannerStrip(LocalAdNetwork::BottomBanner)->ActiveSelf());
        AdManager::BannerChanged.Remove(id);
    }
    // A banner that failed to load is not shown, and hiding it starts a new load.
    ServicesHarness s;
    s.network->behaviour.failLoad[LocalAdNetwork::TopBanner] = true;
    Up(s);
    EXPECT_FALSE(s.ads->Banner_Top_Show());
    EXPECT_EQ(s.ads->Banner_Height(), 0.0f);
    const int loads = s.events->Count("ads", "load");
    s.ads->Banner_Top_Hide();
    // The request is logged inside the hide call itself; no step is needed before counting.
    EXPECT_EQ(s.events->Count("ads", "load"), loads + 1);
    s.ads->LoadBanner();
    EXPECT_EQ(s.events->Count("ads", "load"), loads + 1) << "one load at a time";
}

// With the only network removed, the manager must neither block a caller nor pay a reward, and its
// answers differ from those for a failed load.
TEST(AdManager, WithoutNetworksNothingIsShownAndCallersGoOn)
{
    ServicesHarness s;
    s.clock->Init();
    s.ads->RemoveNetwork(s.network);
    int granted = 0;
    s.ads->ShowRewardedVideo("InGame", [&] { ++granted; });
    s.Step(3);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(s.events->Count("analytics", "Ad_Location"), 0);
    int next = 0;
    // 200 seconds is past the 120-second interval, so the IsAdTime check below can only be false
    // because the empty show restarted it.
    s.Pass(seconds(200));
    s.ads->ShowInterstitial([&] { ++next; });
    // No step comes before this check: the callback runs within the call.
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(s.clock->IsAdTime());
    // True even though no strip exists, unlike the false a network with a failed banner gives;
    // only the zero heights below tell the display that nothing takes up room.
    EXPECT_TRUE(s.ads->Banner_Top_Show());
    EXPECT_TRUE(s.ads->Banner_Bottom_Show());
    EXPECT_EQ(s.ads->Banner_Height(), 0.0f);
    EXPECT_EQ(s.ads->Banner_Medium_Height(), 0.0f);
}
