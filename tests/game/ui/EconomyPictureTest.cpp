/*
 * Draws the economy windows over the map and saves a picture of each, without comparing the
 * pictures to anything. One scene serves the whole run: the wallet and the clock are filled first,
 * then windows are opened, saved and closed in turn, so a window left open would show up in the
 * next picture. The run is repeated for two screen sizes and two languages.
 */
#include "tests/game/ui/EconomyScene.h"

#include "tests/support/FrameCapture.h"

#include "game/core/DailyReward.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/TimeManager.h"
#include "game/ui/DailyRewardWindow.h"
#include "game/ui/ItemBuyWindow.h"
#include "game/ui/WorldMapUI.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Shot {
    int width, height;
    Language language;
    const char* code;
};

// GoogleTest finds this by the type's namespace and uses it to describe a failing case; without it
// the struct would be printed as raw bytes.
void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.code << " " << shot.width << "x" << shot.height; }

class EconomyPicture : public testing::TestWithParam<Shot> {};

// The top bar over the map, then each economy window over it in turn.
TEST_P(EconomyPicture, TopBarShopReserveDailyRewardAndBoosterPurchase)
{
    const Shot shot = GetParam();
    EconomyScene e(shot.width, shot.height, true);
    e.s.SetLanguage(shot.language);
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    wallet.UpdateCoin(12500, false);
    wallet.UpdateStar(14, false);
    wallet.UpdateReservesCoin(3900, false);
    // Items 0, 1 and 2 get the different numbers 1, 2 and 3, so counts shown on the wrong item can
    // be told apart.
    for (int i = 0; i < 3; ++i)
        wallet.UpdateItem(i, i + 1);
    // Hot time, with the free reward cooling down.
    e.SetLocalTime(20, 15);
    e.clock->SetAdCoinCoolTime();
    e.Pass(std::chrono::seconds(40));
    TopBarOnMap bar(e);
    ASSERT_TRUE(bar.ui);
    bar.ui->SetBackground(14);
    bar.ui->UpdateAssets();
    const std::string suffix = std::string(shot.code) + "_" + std::to_string(shot.width) + "x" + std::to_string(shot.height);
    // Runs 0.3 s before drawing so that the picture shows the window after its first frames. Names
    // look like economy_reserve_ja_720x1280.png; size and language are both needed to keep the
    // four runs from overwriting each other.
    auto save = [&](const std::string& name) {
        e.s.harness.Advance(0.3f);
        e.s.capture->Draw();
        e.s.capture->Save("economy_" + name + "_" + suffix + ".png");
    };
    save("top_bar");

    e.s.windows->Open(WindowIds::shop_window);
    save("shop_hot_time");
    e.s.windows->CloseAll();
    e.s.Settle();

    e.s.windows->Open(WindowIds::reserves_coin_window);
    save("reserve");
    e.s.windows->CloseAll();
    e.s.Settle();

    e.s.game->m_GameData.CurrentStage = 40;
    // If the window does not open, the reward is skipped and the picture is still saved.
    if (auto* daily = e.s.windows->Open<DailyRewardWindow>(WindowIds::daily_reward_window))
        daily->Grant(DailyReward{5, 1, 1, 200}, 40);
    save("daily_reward");
    e.s.windows->CloseAll();
    e.s.Settle();

    if (auto* buy = e.s.windows->Open<ItemBuyWindow>(WindowIds::item_buy_window))
        buy->SetItem(1);
    save("booster_purchase");
    e.s.windows->CloseAll();
    e.s.Settle();

    // The store's sheet over the shop after a tap on a row.
    e.s.windows->Open(WindowIds::shop_window);
    e.s.Settle();
    ASSERT_TRUE(e.s.Click(WindowIds::shop_window, "Grid/Row6/Price"));
    // Frames delivers queued service answers before each step, so the sheet requested by the tap
    // has had its chance to appear.
    e.Frames(2);
    save("store_sheet");
}

INSTANTIATE_TEST_SUITE_P(Shots, EconomyPicture,
    testing::Values(Shot{720, 1280, Language::EN, "en"}, Shot{720, 1280, Language::JA, "ja"},
        Shot{1080, 2340, Language::EN, "en"}, Shot{1080, 2340, Language::JA, "ja"}),
    [](const testing::TestParamInfo<EconomyPicture::ParamType>& info) {
        return std::string(info.param.code) + "_" + std::to_string(info.param.width) + "x" +
               std::to_string(info.param.height);
    });

} // namespace
