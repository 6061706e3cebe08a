#include "tests/support/FrameCapture.h"
#include "tests/support/ServicesHarness.h"

#include "game/core/TimeManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdOverlay.h"
#include "game/services/ConsentForm.h"
#include "game/services/GPGS_Manager.h"
#include "game/services/LocalAdNetwork.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

namespace {

// Pixels that differ clearly from the dimmed backdrop: something is drawn there.
bool Bright(FrameCapture::Rgba c) { return c.r + c.g + c.b > 450; }

} // namespace

TEST(ServiceScreens, WhatThePlayerSeesOfTheStandIns)
{
    // The software renderer of these tests draws a sliced sprite's centre from the wrong part
    // of the atlas at the 1080 x 2340 scale, so only the phone size it draws right is kept.
    for (auto [width, height] : {std::pair{720, 1280}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        ServicesHarness s(width, height);
        FrameCapture capture(*s.h);
        s.LoadInterfaceAtlas(capture);
        // Short advertisements: every frame is drawn.
        s.network->behaviour.interstitialSeconds = 0.4f;
        s.network->behaviour.rewardedSeconds = 0.6f;
        s.clock->Init();
        s.ads->Init();
        s.Step(2);
        capture.Save("services_consent_" + size + ".png");
        EXPECT_GT(capture.Count(Bright), width * height / 10) << "the consent card";
        s.network->Consent()->Answer(true);
        s.Step(3);

        s.ads->Banner_Top_Show();
        s.ads->Banner_Bottom_Show();
        s.Step(2);
        capture.Save("services_banners_" + size + ".png");
        // The top strip reaches the top edge.
        EXPECT_TRUE(Bright(capture.Pixel(width / 2, 3)));
        EXPECT_TRUE(Bright(capture.Pixel(width / 2, height - 3)));
        s.ads->Banner_Top_Hide();
        s.ads->Banner_Bottom_Hide();

        s.Pass(std::chrono::seconds(200));
        s.ads->ShowInterstitial(nullptr);
        s.h->Advance(0.1f);
        capture.Save("services_interstitial_" + size + ".png");
        s.h->Advance(0.4f);
        capture.Save("services_interstitial_closable_" + size + ".png");
        s.network->Overlay()->PressClose();
        s.Step(3);

        s.ads->ShowRewardedVideo("Shop", [] {});
        s.h->Advance(0.1f);
        capture.Save("services_rewarded_" + size + ".png");
        s.h->Advance(0.6f);
        capture.Save("services_rewarded_earned_" + size + ".png");
        s.network->Overlay()->PressClose();
        s.Step(3);

        s.games->LoginGPGS();
        s.Step();
        s.games->ReportProgress("stage_clear_10", 100);
        s.games->ReportProgress("star_collector_30", 100);
        s.games->ReportScore("best_score", 48210);
        s.games->ShowAchievementsUI();
        s.Step(3);
        capture.Save("services_games_screen_" + size + ".png");
    }
}
