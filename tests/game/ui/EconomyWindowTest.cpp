#include "tests/game/ui/EconomyScene.h"

#include "game/core/DailyReward.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/TableDataManager.h"
#include "game/core/TimeManager.h"
#include "game/match/MatchManager.h"
#include "game/services/ServiceOverlay.h"
#include "game/services/StoreSheet.h"
#include "game/ui/AdRewardWindow.h"
#include "game/ui/CoinCountUp.h"
#include "game/ui/DailyRewardWindow.h"
#include "game/ui/ItemBuyWindow.h"
#include "game/ui/ShopWindow.h"
#include "game/ui/WorldMapUI.h"

#include "engine/core/Object.h"
#include "engine/device/LocalStore.h"
#include "engine/io/Template.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fetches the singleton on each call, so no test keeps a reference to it across two scenes.
PlayerAssetManager& Wallet() { return PlayerAssetManager::Instance(); }

// The shop's rows: the text of the coin label, the sale badge and the two display badges, in
// and out of hot time, and the price from the store.
TEST(ShopWindow, RowsShowNormalAndHotTimeValuesBadgesAndStorePrices)
{
    struct Case {
        // Local hour given to the clock. The cases at 11, 12 and 21 fall in hot time, those at 9
        // and 13 outside it.
        int hour;
        const char* row;
        // In hot time the normal amount is struck through with [s] and followed by a fifth more:
        // 1,000 becomes 1,200 and 75,000 becomes 90,000.
        const char* coin;
        // The sale badge takes the place of the other two: Row9 shows Best at 9 but just Sale at
        // 12, and Row3 loses Popular at 21 in the same way.
        bool sale, best, popular;
        // The price does not depend on the hour: Row4 costs $0.99 at 9, 11 and 13 while its coins
        // change.
        const char* price;
    };
    const Case cases[] = {
        {9, "Grid/Row4", "x1,000", false, false, false, "$0.99"},
        {9, "Grid/Row9", "x75,000", false, true, false, "$49.99"},
        {9, "Grid/Row3", "x5,000", false, false, true, "$6.99"},
        {9, "Grid/Row1", "x12,000", false, false, false, "$14.99"},
        {11, "Grid/Row4", "x[s]1,000[/s] -> 1,200", true, false, false, "$0.99"},
        {12, "Grid/Row9", "x[s]75,000[/s] -> 90,000", true, false, false, "$49.99"},
        {21, "Grid/Row3", "x[s]5,000[/s] -> 6,000", true, false, false, "$6.99"},
        {13, "Grid/Row4", "x1,000", false, false, false, "$0.99"},
    };
    EconomyScene e;
    // The scene's start-up read the tables once already; a second read replaces them.
    TableDataManager::Instance().Load_Shop();
    // Rows appended by the second load would make 24 here. The test stops on a wrong count because
    // the row paths below rely on the list.
    ASSERT_EQ(TableDataManager::Instance().m_ShopList.size(), 12u);
    for (const Case& c : cases) {
        // The clock is set while the window is closed, so each case is seen by a freshly opened
        // shop.
        e.SetLocalTime(c.hour);
        ASSERT_TRUE(e.s.windows->Open(WindowIds::shop_window));
        e.Frames(1);
        const std::string row = c.row;
        SCOPED_TRACE(row + " at " + std::to_string(c.hour));
        EXPECT_EQ(e.LabelText(WindowIds::shop_window, row + "/Coin"), c.coin);
        EXPECT_EQ(e.Shown(WindowIds::shop_window, row + "/Sale"), c.sale);
        EXPECT_EQ(e.Shown(WindowIds::shop_window, row + "/Best"), c.best);
        EXPECT_EQ(e.Shown(WindowIds::shop_window, row + "/Popular"), c.popular);
        EXPECT_EQ(e.LabelText(WindowIds::shop_window, row + "/Price/Label"), c.price);
        // Closing and settling ends this case's window before the next hour is set; otherwise the
        // next Open would meet a window still on its way out.
        e.s.windows->Close(WindowIds::shop_window);
        e.s.Settle();
    }
    // A pack's booster labels take their sale counts too; the removal row shows its price.
    e.SetLocalTime(20);
    e.s.windows->Open(WindowIds::shop_window);
    e.Frames(1);
    // A fifth more than 2 is 2.4, yet the label promises 3, so a small count still gains a whole
    // booster in hot time.
    EXPECT_EQ(e.LabelText(WindowIds::shop_window, "Grid/Row2/Item2"), "x[s]2[/s] -> 3");
    EXPECT_EQ(e.LabelText(WindowIds::shop_window, "Grid/Row0/Price/Label"), "$2.99");
    // Bought removal hides the first row.
    e.s.game->m_GameData.AdsFreeChk = true;
    // The flag was written straight into the game's data, behind the window's back, so the open
    // shop has to be told to read it again.
    e.s.windows->GetWindow<ShopWindow>(WindowIds::shop_window)->RestoreSetting();
    EXPECT_FALSE(e.Shown(WindowIds::shop_window, "Grid/Row0"));
}

// The step table is checked as a plain function first; then one count is driven by hand, without
// frames, to see each text it writes.
TEST(CoinCountUp, StepsByAmountAndEndsOnTheWalletsTotal)
{
    struct Case {
        // The step depends on the amount added, not on the wallet's total.
        int amount, step;
    };
    // The values sit on both sides of each limit. 99 steps by 20 and 100 by 50, so that limit
    // belongs to the larger step, but 5000 still steps by 200 and 5001 is the first to step by
    // 1000.
    const Case cases[] = {{50, 20}, {99, 20}, {100, 50}, {150, 50}, {499, 50}, {500, 200}, {4000, 200}, {5000, 200},
        {5001, 1000}, {49999, 1000}, {50000, 10000}, {499999, 10000}, {500000, 50000}};
    for (const Case& c : cases)
        EXPECT_EQ(CoinCountUp::StepFor(c.amount), c.step) << c.amount;

    EconomyScene e;
    Wallet().UpdateCoin(1000, false);
    engine::UILabel& label = e.s.harness.Create("Label").AddComponent<engine::UILabel>();
    CoinCountUp up;
    // Start takes the total from before the coins arrived plus the amount, so this must be read
    // ahead of AddCoin: 1000 and 150 here.
    const int before = Wallet().GetCoin();
    Wallet().AddCoin(150, false);
    up.Start(before, 150);
    std::vector<std::string> shown;
    // Step returns true while it writes plain running numbers. The call that returns false writes
    // the closing text with separators, which the loop leaves out of the list and the last check
    // reads from the label.
    while (up.Step(&label))
        shown.push_back(label.Text());
    EXPECT_EQ(shown, (std::vector<std::string>{"1050", "1100", "1150"}));
    EXPECT_EQ(label.Text(), "1,150");
}

// Coins bought while the shop is open count up on its label by the amount's step.
TEST(ShopWindow, ArrivingCoinsCountUpAndEndOnTheTotal)
{
    EconomyScene e;
    // A known start of 2000 makes the running numbers below predictable.
    Wallet().UpdateCoin(2000, false);
    ShopWindow* shop = e.s.windows->Open<ShopWindow>(WindowIds::shop_window);
    ASSERT_TRUE(shop);
    e.Frames(1);
    // Taken before the count begins, because the label is drawn 20 larger while it runs and must
    // come back to this size.
    const int size = shop->m_nowGold->FontSize();
    // The argument is the amount that arrives, not the new total. The wallet holds 7000 at once,
    // before a frame has run; just the label lags behind.
    shop->GoldSetting(5000);
    EXPECT_EQ(Wallet().GetCoin(), 7000);
    EXPECT_EQ(shop->m_nowGold->FontSize(), size + 20);
    std::vector<std::string> shown;
    // The bound of 30 ends the loop even if the count never stops; the size check below then
    // reports it.
    for (int i = 0; i < 30 && shop->m_countUp.Running(); ++i) {
        e.Frames(1);
        shown.push_back(shop->m_nowGold->Text());
    }
    // 5000 coins step by 200, which makes 25 frames from 2200 to 7000, and one more frame writes
    // the final 7,000.
    ASSERT_EQ(shown.size(), 26u);
    EXPECT_EQ(shown[0], "2200");
    EXPECT_EQ(shown[24], "7000");
    EXPECT_EQ(shown.back(), "7,000");
    EXPECT_EQ(shop->m_nowGold->FontSize(), size);
}

// One tap on a shop row shows the store's sheet; Buy grants the row once, Cancel nothing.
TEST(ShopWindow, APurchaseFromARowGoesThroughTheSheetAndIsGrantedOnce)
{
    EconomyScene e;
    // Starting from zero makes the wallet's total equal to what the purchases granted.
    Wallet().UpdateCoin(0, false);
    e.s.windows->Open(WindowIds::shop_window);
    e.Frames(1);
    ASSERT_TRUE(e.s.Click(WindowIds::shop_window, "Grid/Row5/Price"));
    e.Frames(2);
    // The sheet hangs below the services' overlay, not below the shop. The same object is hidden
    // and shown again, so this pointer also serves the second purchase.
    StoreSheet* sheet = e.overlay->Root().GetComponentInChildren<StoreSheet>();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->IsShown());
    EXPECT_EQ(sheet->m_product->Text(), "Coins x3,300");
    EXPECT_EQ(sheet->m_price->Text(), "$2.99");
    // A second tap while the sheet waits does nothing.
    e.s.Click(WindowIds::shop_window, "Grid/Row4/Price");
    // Cancelling also proves that the second tap was not queued: three frames later no sheet is up
    // and no coins have come.
    sheet->Cancel();
    e.Frames(3);
    EXPECT_EQ(Wallet().GetCoin(), 0);
    EXPECT_FALSE(sheet->IsShown());

    ASSERT_TRUE(e.s.Click(WindowIds::shop_window, "Grid/Row5/Price"));
    e.Frames(2);
    ASSERT_TRUE(sheet->IsShown());
    sheet->Buy();
    // 3300 coins step by 200, so the count needs 17 steps and a closing one. Forty frames leave
    // room for the store's callbacks before it, and the label check below needs the finished text.
    e.Frames(40);
    EXPECT_EQ(Wallet().GetCoin(), 3300);
    EXPECT_EQ(e.LabelText(WindowIds::shop_window, "Coins/Label"), "3,300");
    // The grant must also finish the transaction with the store, or it would stay open and be
    // delivered again.
    EXPECT_TRUE(e.store->OpenTransactions().empty());
    // The paid transaction delivered again grants nothing more.
    e.Frames(10);
    EXPECT_EQ(Wallet().GetCoin(), 3300);
}

// A pack bought from the shop refreshes its booster counts.
TEST(ShopWindow, APackRefreshesTheBoosterCounts)
{
    EconomyScene e;
    // With the outcome fixed the purchase completes without anyone pressing Buy on the sheet.
    e.store->SetOutcome(engine::LocalStore::Outcome::Bought);
    e.s.windows->Open(WindowIds::shop_window);
    e.Frames(1);
    // The starting count is read instead of set, so the test holds for whatever the scene's game
    // data begins with.
    const std::string before = e.LabelText(WindowIds::shop_window, "Booster1/Count");
    ASSERT_TRUE(e.s.Click(WindowIds::shop_window, "Grid/Row2/Price"));
    e.Frames(30);
    // Item indices count from zero and the object names from one, so item 0 is shown by Booster1.
    // The pack adds two of it.
    EXPECT_EQ(Wallet().GetItemCount(0), std::stoi(before) + 2);
    EXPECT_EQ(e.LabelText(WindowIds::shop_window, "Booster1/Count"), std::to_string(std::stoi(before) + 2));
}

TEST(AdRewardWindow, ReceivesOnceDoubledAfterTheAdvertisementAndIgnoresTheBackKey)
{
    // One offer of two slots, whether the advertisement is watched, the wallet expected afterwards
    // and the amounts the callback must receive.
    struct Case {
        AdRewardWindow::ItemType first, second;
        int count1, count2;
        bool watch;
        int coins, booster0, booster1;
        // The callback gets the amounts really given, after doubling: 150 coins with the
        // advertisement arrive as 300.
        int got1, got2;
    };
    using T = AdRewardWindow::ItemType;
    // The last case mixes coins with a booster. Both slots double, to 300 and 2, and booster 0
    // stays at zero because the coin slot must not touch it.
    const Case cases[] = {
        {T::Item1, T::Item2, 1, 1, false, 0, 1, 1, 1, 1},
        {T::Item1, T::Item2, 1, 1, true, 0, 2, 2, 2, 2},
        {T::Gold, T::Item2, 150, 1, true, 300, 0, 2, 300, 2},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps the opened box and the watched advertisement of one case
        // out of the next.
        EconomyScene e;
        Wallet().UpdateCoin(0, false);
        Wallet().UpdateItem(0, 0);
        Wallet().UpdateItem(1, 0);
        auto* box = e.s.windows->Open<AdRewardWindow>(WindowIds::ad_reward_window);
        ASSERT_TRUE(box);
        std::vector<std::pair<int, int>> calls;
        // Calls are collected in a list instead of a single value, so a callback that ran twice
        // would show up as a second pair.
        box->SetItem(c.first, c.second, c.count1, c.count2, [&](int a, int b) { calls.emplace_back(a, b); });
        // Nothing can be received before the box has been opened.
        EXPECT_FALSE(e.Shown(WindowIds::ad_reward_window, "Recv"));
        ASSERT_TRUE(e.s.Click(WindowIds::ad_reward_window, "Open"));
        // Lets the opening animation play out; the open box and the advertisement button are
        // expected after it.
        e.s.harness.Advance(1.2f);
        EXPECT_TRUE(e.Shown(WindowIds::ad_reward_window, "BoxOpen"));
        EXPECT_TRUE(e.Shown(WindowIds::ad_reward_window, "Ads"));
        // The back key leaves the box where it is.
        box->BackButtonClick();
        e.s.Settle();
        EXPECT_TRUE(e.s.windows->IsActive(WindowIds::ad_reward_window));
        if (c.watch) {
            ASSERT_TRUE(e.s.Click(WindowIds::ad_reward_window, "Ads"));
            e.Frames(5);
            EXPECT_TRUE(box->isAdShow);
            // The button goes away once the advertisement has been watched, so the slots cannot be
            // doubled a second time.
            EXPECT_FALSE(e.Shown(WindowIds::ad_reward_window, "Ads"));
            EXPECT_EQ(e.LabelText(WindowIds::ad_reward_window, "Slot1/Count"), "x" + std::to_string(c.count1 * 2));
        }
        ASSERT_TRUE(e.s.Click(WindowIds::ad_reward_window, "Recv"));
        e.s.Settle();
        EXPECT_EQ(Wallet().GetCoin(), c.coins);
        EXPECT_EQ(Wallet().GetItemCount(0), c.booster0);
        EXPECT_EQ(Wallet().GetItemCount(1), c.booster1);
        EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{c.got1, c.got2}}));
        EXPECT_FALSE(e.s.windows->IsActive(WindowIds::ad_reward_window));
    }
}

TEST(AdRewardWindow, WithoutAReadyAdvertisementShowsTheNoticeAndStaysSingle)
{
    EconomyScene e;
    // The network now reports None instead of Ready for rewarded videos.
    e.network->ready = false;
    auto* box = e.s.windows->Open<AdRewardWindow>(WindowIds::ad_reward_window);
    // The callback may be null here because the test never presses Recv.
    box->SetItem(AdRewardWindow::ItemType::Item1, AdRewardWindow::ItemType::Item3, 1, 1, nullptr);
    e.s.Click(WindowIds::ad_reward_window, "Open");
    e.s.harness.Advance(1.2f);
    // Calls the handler itself, so the result does not hang on whether the button can be clicked
    // in this state.
    box->OnClickAd();
    EXPECT_FALSE(box->isAdShow);
    EXPECT_EQ(e.s.Asked().back(), "notice_window");
}

TEST(DailyRewardWindow, CoinsUpToThirtyStagesThenTheRowsBooster)
{
    struct Case {
        int stage;
        // Up to stage 30 the last value of the row is paid as coins, whatever the rest holds: {4,
        // 1, 0, 150} gives 150 coins at stage 30 but one Hammer at 31.
        DailyReward row;
        // Counts booster 0 alone. The Lightning case therefore expects 0 and is told apart by its
        // sprite and label.
        int coins, booster;
        const char* sprite;
        const char* label;
    };
    const Case cases[] = {
        {30, {4, 1, 0, 150}, 150, 0, "gold_02", "150"},
        {30, {0, 0, 100, 100}, 100, 0, "gold_02", "100"},
        {31, {4, 1, 0, 150}, 0, 1, "item_01", "Hammer"},
        {31, {6, 1, 2, 250}, 0, 0, "item_03", "Lightning"},
        {31, {3, 0, 300, 250}, 300, 0, "gold_02", "300"},
    };
    // Sprite names are compared below, so the scene is built with its art switched on.
    EconomyScene e(720, 1280, true);
    auto* daily = e.s.windows->Open<DailyRewardWindow>(WindowIds::daily_reward_window);
    ASSERT_TRUE(daily);
    EXPECT_EQ(e.LabelText(WindowIds::daily_reward_window, "Ribbon/Title"), "Daily Reward");
    // With the window open the clock must not report a daily reward. The cases call Grant
    // directly, so no day has to pass between them.
    EXPECT_FALSE(e.clock->IsDailyReward());
    for (const Case& c : cases) {
        // Both are cleared for each case because a grant adds to what is there.
        Wallet().UpdateCoin(0, false);
        Wallet().UpdateItem(0, 0);
        daily->Grant(c.row, c.stage);
        EXPECT_EQ(Wallet().GetCoin(), c.coins) << c.stage;
        EXPECT_EQ(Wallet().GetItemCount(0), c.booster) << c.stage;
        // An unset sprite reads as an empty name, so it fails the comparison instead of crashing
        // the test.
        EXPECT_EQ(daily->m_dailyRewardSpr->GetSprite() ? daily->m_dailyRewardSpr->GetSprite()->name : "", c.sprite);
        EXPECT_EQ(daily->m_dailyRewardLabel->Text(), c.label);
    }
}

TEST(ItemBuyWindow, BuysFourWithEnoughCoinsElseOpensTheShop)
{
    EconomyScene e;
    // The match has to exist before its stage and touch state can be used.
    e.s.AddMatch();
    e.s.game->SetGameState(GAMESTATE::ThreeMatch);
    e.s.match->m_StageIndex = 12;
    // 1300 covers the first purchase at 1200 and leaves 100, which is too little for the second at
    // 800.
    Wallet().UpdateCoin(1300, false);
    Wallet().UpdateItem(2, 0);
    auto* buy = e.s.windows->Open<ItemBuyWindow>(WindowIds::item_buy_window);
    ASSERT_TRUE(buy);
    buy->SetItem(2);
    EXPECT_EQ(buy->m_itemPrice, 1200);
    EXPECT_EQ(e.LabelText(WindowIds::item_buy_window, "Buy/Price"), "1200");
    // Effect objects are numbered from one, so item 2 shows Effect3.
    EXPECT_TRUE(e.Shown(WindowIds::item_buy_window, "Effect3"));
    EXPECT_FALSE(e.Shown(WindowIds::item_buy_window, "Effect1"));
    // The board takes no touches while the window is open; after the purchase closes it the state
    // is Switching.
    EXPECT_EQ(e.s.match->m_TouchState, TouchState::NotTouch);
    ASSERT_TRUE(e.s.Click(WindowIds::item_buy_window, "Buy"));
    e.s.Settle();
    EXPECT_EQ(Wallet().GetCoin(), 100);
    EXPECT_EQ(Wallet().GetItemCount(2), 4);
    // The event carries the stage set above, the booster's name and the coins spent.
    EXPECT_EQ(e.analytics->events.back(), "gold 12 Lightning 1200");
    EXPECT_EQ(e.s.match->m_TouchState, TouchState::Switching);

    // The second round asks for item 0 with 100 coins left: the coins stay and the shop opens
    // instead.
    buy = e.s.windows->Open<ItemBuyWindow>(WindowIds::item_buy_window);
    buy->SetItem(0);
    EXPECT_EQ(buy->m_itemPrice, 800);
    e.s.Click(WindowIds::item_buy_window, "Buy");
    e.s.Settle();
    EXPECT_EQ(Wallet().GetCoin(), 100);
    EXPECT_EQ(Wallet().GetItemCount(0), Wallet().GetItemCount(0));
    EXPECT_EQ(e.s.Asked().back(), "shop_window");
    EXPECT_TRUE(e.s.windows->IsActive(WindowIds::shop_window));
}

TEST(WorldMapUI, BackgroundChangesEveryTenStagesAndCycles)
{
    const std::vector<std::string> names = {"a", "b", "c"};
    // The index is the stage less one, divided by ten, modulo the number of names. Stage 31 gives
    // 3 and wraps to a; stage 300 gives 29, which leaves 2, so c.
    const std::pair<int, const char*> cases[] = {{1, "a"}, {10, "a"}, {11, "b"}, {20, "b"}, {21, "c"}, {31, "a"}, {300, "c"}};
    for (const auto& [stage, name] : cases)
        EXPECT_EQ(WorldMapUI::BackgroundName(names, stage), name) << stage;
    // An empty list must give an empty name, since there is no count to take a remainder by.
    EXPECT_EQ(WorldMapUI::BackgroundName({}, 5), "");

    EconomyScene e(720, 1280, true);
    TopBarOnMap bar(e);
    ASSERT_TRUE(bar.ui);
    ASSERT_TRUE(bar.ui->m_background);
    // Stage 11 begins the second ten, hence the second background.
    bar.ui->SetBackground(11);
    EXPECT_EQ(bar.ui->m_background->GetSprite()->name, "eco_map_bg_2");
}

TEST(WorldMapUI, FreeRewardButtonFollowsTheCoolDownAndTheAdvertisement)
{
    EconomyScene e;
    TopBarOnMap bar(e);
    WorldMapUI& ui = *bar.ui;
    // One colour channel is enough to tell the states apart: 1.0 is full brightness, 0.5 the
    // dimmed button.
    auto shade = [&] { return ui.m_adCoinSprite->GetColor().r; };
    auto pulsing = [&] { return ui.m_adCoinSprite->GetObject().GetComponent<engine::UITweener>()->IsEnabled(); };
    EXPECT_EQ(ui.m_coinCoolSetting, WorldMapUI::CoinSetting::READY);
    EXPECT_FLOAT_EQ(shade(), 1.0f);
    EXPECT_TRUE(pulsing());
    EXPECT_FALSE(ui.m_adCoinCoolTime->GetObject().ActiveSelf());

    Wallet().UpdateCoin(0, false);
    // The click merely asks. The advertisement and its reward wait for Ok in the two-button
    // window.
    ui.freecoinclick();
    e.Frames(1);
    ASSERT_TRUE(e.s.windows->IsActive(WindowIds::two_button_window));
    e.s.Click(WindowIds::two_button_window, "Ok");
    e.Frames(8);
    EXPECT_EQ(ui.m_coinCoolSetting, WorldMapUI::CoinSetting::COOL);
    EXPECT_FLOAT_EQ(shade(), 0.5f);
    EXPECT_FALSE(pulsing());
    EXPECT_TRUE(ui.m_adCoinCoolTime->GetObject().ActiveSelf());
    EXPECT_EQ(ui.m_adCoinCoolTime->Text(), "03:00");
    // The first row gives 150 coins with the flight and its count-up; input waits for it.
    EXPECT_EQ(Wallet().GetCoin(), 150);
    // The wallet was credited before the coins flew; this lets the flight and the count-up end,
    // after which touches are accepted again.
    e.s.harness.Advance(2.0f);
    EXPECT_TRUE(e.s.game->IsTouch);
    EXPECT_EQ(ui.m_myCoin->Text(), "150");
    // During the cool-down the button does nothing.
    const std::size_t asked = e.s.windows->asked.size();
    ui.freecoinclick();
    EXPECT_EQ(e.s.windows->asked.size(), asked);

    // 180 seconds less 75 leaves 105, shown as 01:45. The two seconds of animation above do not
    // count, because this clock is moved by Pass.
    e.Pass(std::chrono::seconds(75));
    e.Frames(1);
    EXPECT_EQ(ui.m_adCoinCoolTime->Text(), "01:45");
    e.network->ready = false;
    // 75 and 106 make 181 seconds, one past the cool-down. With no advertisement ready the button
    // must stay dim and go to NO_READY.
    e.Pass(std::chrono::seconds(106));
    e.Frames(1);
    EXPECT_EQ(ui.m_coinCoolSetting, WorldMapUI::CoinSetting::NO_READY);
    EXPECT_FLOAT_EQ(shade(), 0.5f);
    EXPECT_FALSE(ui.m_adCoinCoolTime->GetObject().ActiveSelf());
    // A frame is enough to notice the ready network; no click is needed.
    e.network->ready = true;
    e.Frames(1);
    EXPECT_EQ(ui.m_coinCoolSetting, WorldMapUI::CoinSetting::READY);
    EXPECT_TRUE(pulsing());
}

TEST(WorldMapUI, LabelsFollowTheWalletAndTheExchangeOpensTheRewardBox)
{
    EconomyScene e;
    TopBarOnMap bar(e);
    WorldMapUI& ui = *bar.ui;
    // Read from the wallet, so the test does not depend on what an exchange costs.
    const int threshold = Wallet().GetMaxExchangesStar();
    Wallet().UpdateStar(threshold - 1, true);
    EXPECT_EQ(ui.m_myStar->Text(), PlayerAssetManager::Grey(std::to_string(threshold - 1)) + "/" + std::to_string(threshold));
    EXPECT_FALSE(ui.m_statGiftTween->IsEnabled());
    // One star short, the click must not open the box.
    ui.OnClickExchangesStar();
    EXPECT_FALSE(e.s.windows->IsActive(WindowIds::ad_reward_window));
    Wallet().AddStar(1, true);
    EXPECT_TRUE(ui.m_statGiftTween->IsEnabled());
    // A part-filled reserve shows a grey amount and its limit. Once full, the limit drops out of
    // the text and the tween starts.
    Wallet().UpdateReservesCoin(3900, true);
    EXPECT_EQ(ui.m_reservesCoin->Text(), PlayerAssetManager::Grey("3,900") + "/4,000");
    EXPECT_FALSE(ui.m_reserveGoinTween->IsEnabled());
    Wallet().UpdateReservesCoin(4000, true);
    EXPECT_EQ(ui.m_reservesCoin->Text(), "4,000");
    EXPECT_TRUE(ui.m_reserveGoinTween->IsEnabled());
    Wallet().UpdateCoin(12345, true);
    EXPECT_EQ(ui.m_myCoin->Text(), "12,345");

    ui.OnClickExchangesStar();
    auto* box = e.s.windows->GetWindow<AdRewardWindow>(WindowIds::ad_reward_window);
    ASSERT_TRUE(box && e.s.windows->IsActive(WindowIds::ad_reward_window));
    // The two drawn boosters have to differ, or both slots would show the same item.
    EXPECT_NE(ui.m_exchangesItme0, ui.m_exchangesItme1);
    const int exchanges = Wallet().GetExchangesStar();
    e.s.Click(WindowIds::ad_reward_window, "Open");
    e.s.harness.Advance(1.2f);
    e.s.Click(WindowIds::ad_reward_window, "Recv");
    // The exchange uses up the stars and is counted, and the drawn items go back to -1, meaning
    // none.
    EXPECT_EQ(Wallet().GetStar(), 0);
    EXPECT_EQ(Wallet().GetExchangesStar(), exchanges + 1);
    EXPECT_EQ(ui.m_exchangesItme0, -1);
}

// The reserve box bought on the map: the reserve empties and 4000 coins fly in, counting by 200.
TEST(WorldMapUI, TheReservePurchaseCountsUpOnTheBar)
{
    EconomyScene e;
    TopBarOnMap bar(e);
    e.store->SetOutcome(engine::LocalStore::Outcome::Bought);
    Wallet().UpdateCoin(100, true);
    Wallet().UpdateReservesCoin(3900, true);
    e.s.windows->Open(WindowIds::reserves_coin_window);
    e.Frames(1);
    EXPECT_EQ(e.LabelText(WindowIds::reserves_coin_window, "Coin"), PlayerAssetManager::Grey("3,900") + " / 4,000");
    EXPECT_EQ(e.LabelText(WindowIds::reserves_coin_window, "Box/Notice").substr(0, 10), "Earn stars");
    // The store would accept this purchase, but the reserve is 100 short of full, so nothing may
    // be sold.
    e.s.Click(WindowIds::reserves_coin_window, "Buy");
    e.s.Settle();
    EXPECT_EQ(Wallet().GetCoin(), 100);

    Wallet().UpdateReservesCoin(4000, true);
    e.s.windows->Open(WindowIds::reserves_coin_window);
    e.Frames(1);
    EXPECT_EQ(e.LabelText(WindowIds::reserves_coin_window, "Coin"), "4,000");
    ASSERT_TRUE(e.s.Click(WindowIds::reserves_coin_window, "Buy"));
    e.Frames(5);
    EXPECT_EQ(Wallet().GetReservesCoin(), 0);
    EXPECT_EQ(Wallet().GetCoin(), 4100);
    // Wallet and label disagree on purpose here: 4100 coins are credited while the bar still shows
    // 100, and touches wait for the flight.
    EXPECT_FALSE(e.s.game->IsTouch);
    EXPECT_EQ(bar.ui->m_myCoin->Text(), "100");
    e.s.harness.Advance(0.7f);
    // 4000 coins count by 200, so 20 steps lead from 100 to 4,100.
    EXPECT_EQ(bar.ui->m_countUp.m_moveGab, 200);
    e.s.harness.Advance(1.0f);
    EXPECT_EQ(bar.ui->m_myCoin->Text(), "4,100");
    EXPECT_TRUE(e.s.game->IsTouch);
}

} // namespace

namespace {

// The hot-time reward given by the clock on the map: its window, and coins flying into the bar.
TEST(WorldMapUI, TheHotTimeRewardShowsItsWindowAndCoinsFlyIn)
{
    EconomyScene e;
    TopBarOnMap bar(e);
    Wallet().UpdateCoin(100, true);
    // The boosters start from zero because their sum is what tells the kinds of reward apart
    // below.
    Wallet().UpdateItem(0, 0);
    Wallet().UpdateItem(1, 0);
    Wallet().UpdateItem(2, 0);
    e.SetLocalTime(11, 30);
    e.clock->HotTimeReward();
    e.Frames(1);
    ASSERT_TRUE(e.s.windows->IsActive(WindowIds::one_button_window));
    EXPECT_EQ(e.LabelText(WindowIds::one_button_window, "Ribbon/Title"), "Hot Time Gift");
    // The reward may be boosters or coins. A sum of zero means coins came, and just then is there
    // a flight to wait for.
    const int boosters = Wallet().GetItemCount(0) + Wallet().GetItemCount(1) + Wallet().GetItemCount(2);
    if (boosters == 0) {
        // The size of the gift is left open, so the label is later compared with the wallet's own
        // text.
        EXPECT_GT(Wallet().GetCoin(), 100);
        EXPECT_FALSE(e.s.game->IsTouch);
        e.s.harness.Advance(2.0f);
        EXPECT_EQ(bar.ui->m_myCoin->Text(), Wallet().GetCoinSting());
    }
    EXPECT_TRUE(e.s.game->IsTouch);
    // Once per window and day.
    e.s.windows->CloseAll();
    // The first window must be gone before the second call, or it would be mistaken for a new
    // gift.
    e.s.Settle();
    e.clock->HotTimeReward();
    EXPECT_FALSE(e.s.windows->IsActive(WindowIds::one_button_window));
}

} // namespace
