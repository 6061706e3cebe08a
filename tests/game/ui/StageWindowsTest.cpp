#include "tests/game/ui/StageRoundFixture.h"

#include "game/core/BuyPrice.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/SoundManager.h"
#include "game/core/StoreKeys.h"
#include "game/core/TableDataManager.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"
#include "game/ui/GameContinueWindow.h"
#include "game/ui/GameResultWindow.h"
#include "game/ui/MissionWindow.h"
#include "game/ui/PauseWindow.h"
#include "game/ui/StageAds.h"
#include "game/ui/LabelTextSetter.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

#include <gtest/gtest.h>

namespace {

int PriceAt(int position)
{
    const BuyPrice* row = TableDataManager::Instance().GetBuyPrice(position);
    return row ? row->buyprice : -1;
}

// The advertisement service as a test sets it: ready or not, and whether a show earns the reward.
struct FakeAds {
    bool ready = false;
    bool showing = false;
    bool earns = true;
    int shows = 0;
    FakeAds()
    {
        StageAds::RewardedReady = [this] { return ready; };
        StageAds::Showing = [this] { return showing; };
        StageAds::ShowRewarded = [this](const std::string&, std::function<void(bool)> done) {
            ++shows;
            done(earns);
        };
    }
    ~FakeAds()
    {
        StageAds::RewardedReady = nullptr;
        StageAds::Showing = nullptr;
        StageAds::ShowRewarded = nullptr;
    }
};

// Plays the stage started in r until play begins.
void StartPlay(StageRound& r)
{
    r.h.Advance(3.2f);
    ASSERT_TRUE(r.Rest());
    ASSERT_EQ(r.Match().m_MatchState, MatchState::Playing);
}

} // namespace

// Stars against the score marks and the coins of stars earned the first time, with the best
// stars stored before; the result reads its figures after they are stored.
TEST(StageResult, StarsAndCoinsFollowTheScoreMarksAndTheBestBefore)
{
    struct Row {
        int score, star2, star3, before, reserve;
        int stars, coins, newStars, reserveAfter;
    };
    StageRound r;
    const int e7 = PriceAt(7), e8 = PriceAt(8), e9 = PriceAt(9);
    ASSERT_GT(e7, 0);
    const Row rows[] = {
        {500, 2000, 3000, 0, 0, 1, e7, 1, 100},            // below every mark: still one star
        {999, 2000, 1000, 0, 0, 1, e7, 1, 100},            // one short of the third mark
        {1000, 2000, 1000, 0, 0, 2, e7 + e8, 2, 200},      // the third mark without the second: two
        {3500, 2000, 3000, 0, 0, 3, e7 + e8 + e9, 3, 300},
        {3500, 2000, 3000, 2, 0, 3, e9, 1, 100},           // only the third star is new
        {3500, 2000, 3000, 3, 0, 3, 0, 0, 0},              // nothing new: nothing paid
        {2500, 2000, 3000, 3, 0, 2, 0, 0, 0},              // a worse replay keeps the best
        {3500, 2000, 3000, 1, 3950, 3, e8 + e9, 2, 4000},  // the reserve stops at its cap
    };
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    GameData& data = GameManager::Instance()->m_GameData;
    for (const Row& row : rows) {
        SCOPED_TRACE("score " + std::to_string(row.score) + ", best stars before " + std::to_string(row.before));
        r.Windows().CloseAll();
        r.Match().StartGame(1);
        r.h.Step(2);
        StageSaveData record;
        record.BestStartCnt = row.before;
        record.BestScore = 3000;
        data.SSD_Save(1, record);
        wallet.UpdateCoin(0);
        wallet.UpdateStar(row.before);
        wallet.UpdateReservesCoin(row.reserve);
        r.Match().m_CSD->scoreStar2 = row.star2;
        r.Match().m_CSD->scoreStar3 = row.star3;
        r.Match().GameScore = row.score;
        auto* result = r.Windows().Open<GameResultWindow>(WindowIds::game_result_window);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->m_starCnt, row.stars);
        EXPECT_EQ(result->m_totalRewardGold, row.coins);
        EXPECT_EQ(wallet.GetCoin(), row.coins);
        EXPECT_EQ(wallet.GetStar(), row.before + row.newStars);
        EXPECT_EQ(wallet.GetReservesCoin(), row.reserveAfter);
        const StageSaveData stored = data.SSD_GetData(1);
        EXPECT_EQ(stored.BestStartCnt, std::max(row.before, row.stars));
        EXPECT_EQ(stored.BestScore, std::max(3000, row.score));
        EXPECT_EQ(result->m_adGoldBtn->IsEnabledButton(), row.coins > 0);
        r.h.Advance(3.0f);
        EXPECT_TRUE(result->m_aniEnd);
        EXPECT_EQ(result->nowgold, row.coins) << "the count-up ends at the coins paid";
    }
}

// The continue's offer by stage and failure, against the price table.
TEST(StageContinue, OfferByStageAndFailure)
{
    StageRound r;
    struct Row {
        int stage, failCnt;
        bool adReady;
        GameContinueWindow::Payment payment;
        int pricePosition;
        bool readsFree, freeMark, coinHolder;
    };
    using P = GameContinueWindow::Payment;
    const Row rows[] = {
        {1, 1, false, P::Free, 1, true, false, false},
        {20, 3, true, P::Free, 3, true, false, false},
        {21, 1, true, P::Advertisement, 1, false, true, false},
        {21, 1, false, P::Free, 1, false, true, false},
        {21, 2, true, P::Coins, 2, false, false, true},
        {21, 3, false, P::Coins, 3, false, false, true},
        {150, 9, false, P::Coins, 3, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("stage " + std::to_string(row.stage) + " fail " + std::to_string(row.failCnt));
        const GameContinueWindow::Offer o = GameContinueWindow::OfferFor(row.stage, row.failCnt, row.adReady);
        EXPECT_EQ(o.payment, row.payment);
        EXPECT_EQ(o.price, PriceAt(row.pricePosition));
        EXPECT_EQ(o.readsFree, row.readsFree);
        EXPECT_EQ(o.freeMarkShown, row.freeMark);
        EXPECT_EQ(o.coinHolderShown, row.coinHolder);
    }
    // A time bomb's continue shows its panel and its own text.
    auto* window = r.Windows().Open<GameContinueWindow>(WindowIds::game_continue_window);
    ASSERT_NE(window, nullptr);
    window->SetUI(GameContinueType::Bomb_MovePlus_Item2, 3);
    EXPECT_EQ(window->m_infoTxt->Text(), LabelTextSetter::Convert(BaseWindow::LocalText(47), window->m_infoTxt->Width(),
                                             window->m_infoTxt->FontSize()));
    EXPECT_NE(window->m_infoTxt->Text().find('\n'), std::string::npos) << "the written break is a line break";
    EXPECT_TRUE(window->m_continueList[5]->ActiveSelf());
    EXPECT_FALSE(window->m_continueList[0]->ActiveSelf());
}

// A continue bought with coins takes them and gives the moves together; when it cannot be
// given the coins come back; too few coins keep the window open and take nothing.
TEST(StageContinue, CoinsAndMovesGoTogether)
{
    StageRound r;
    StartPlay(r);
    r.Match().m_StageIndex = 21;
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    const int price = PriceAt(2);
    auto* window = r.Windows().Open<GameContinueWindow>(WindowIds::game_continue_window);
    ASSERT_NE(window, nullptr);
    window->SetUI(GameContinueType::MovePlus, 2);

    // Not failed (nothing to continue): the coins stay.
    wallet.UpdateCoin(price + 10);
    window->Click_Continue();
    EXPECT_EQ(wallet.GetCoin(), price + 10);
    EXPECT_TRUE(r.Windows().IsActive(WindowIds::game_continue_window));

    // Too few coins: the shop is asked for and nothing is taken.
    wallet.UpdateCoin(price - 1);
    window->Click_Continue();
    EXPECT_EQ(wallet.GetCoin(), price - 1);
    EXPECT_TRUE(r.Windows().IsActive(WindowIds::game_continue_window));

    // Failed: the price goes and 5 moves come.
    wallet.UpdateCoin(price + 10);
    r.Match().m_CSD->limit_Move = 0;
    r.Match().m_MatchState = MatchState::GameFail;
    window->Click_Continue();
    EXPECT_EQ(wallet.GetCoin(), 10);
    EXPECT_FALSE(r.Windows().IsActive(WindowIds::game_continue_window));
    r.h.Advance(2.0f);
    EXPECT_EQ(r.Match().m_CSD->limit_Move, 5);
    EXPECT_EQ(r.Match().m_MatchState, MatchState::Playing);
}

// The pause window's two switches show and flip the stored settings and the sound manager.
TEST(StagePause, SwitchesFollowTheStoreAndTheSoundManager)
{
    StageRound r;
    StartPlay(r);
    SoundManager& sound = SoundManager::Instance();
    struct Row {
        int storedEffect, storedMusic;
    };
    for (Row row : {Row{1, 1}, Row{0, 1}, Row{1, 0}, Row{0, 0}}) {
        SCOPED_TRACE("stored " + std::to_string(row.storedEffect) + std::to_string(row.storedMusic));
        SecurityPlayerPrefs::SetInt(StoreKeys::isEffect, row.storedEffect);
        SecurityPlayerPrefs::SetInt(StoreKeys::isBGM, row.storedMusic);
        auto* pause = r.Windows().Open<PauseWindow>(WindowIds::pause_window);
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(pause->m_effectOn->ActiveSelf(), row.storedEffect == 1);
        EXPECT_EQ(pause->m_effectOff->ActiveSelf(), row.storedEffect == 0);
        EXPECT_EQ(pause->m_bgSoundOn->ActiveSelf(), row.storedMusic == 1);
        EXPECT_EQ(pause->m_bgSoundOff->ActiveSelf(), row.storedMusic == 0);
        ASSERT_TRUE(r.Click(WindowIds::pause_window, "Effect"));
        ASSERT_TRUE(r.Click(WindowIds::pause_window, "Music"));
        EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::isEffect, -1), 1 - row.storedEffect);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::isBGM, -1), 1 - row.storedMusic);
        EXPECT_EQ(sound.isEffect(), row.storedEffect == 0);
        EXPECT_EQ(sound.isBGM(), row.storedMusic == 0);
        EXPECT_EQ(sound.isBGMPlaying(), row.storedMusic == 0);
        EXPECT_EQ(pause->m_effectOn->ActiveSelf(), row.storedEffect == 0);
        EXPECT_EQ(pause->m_bgSoundOn->ActiveSelf(), row.storedMusic == 0);
        ASSERT_TRUE(r.Click(WindowIds::pause_window, "Resume"));
        EXPECT_FALSE(r.Windows().IsActive(WindowIds::pause_window));
    }
}

// Replaying from the pause window counts a failure only with 5 or fewer moves left.
TEST(StagePause, ReplayCountsAFailureOnlyNearTheEnd)
{
    for (auto [left, fails] : {std::pair{6, 0}, std::pair{5, 1}}) {
        SCOPED_TRACE(std::to_string(left) + " moves left");
        StageRound r;
        StartPlay(r);
        r.Match().m_CSD->limit_Move = left;
        ASSERT_NE(r.Windows().Open(WindowIds::pause_window), nullptr);
        ASSERT_TRUE(r.Click(WindowIds::pause_window, "Replay"));
        EXPECT_EQ(GameManager::Instance()->m_GameData.SSD_GetData(1).FailCount, fails);
        EXPECT_EQ(r.Match().m_MatchState, MatchState::PrepareGame) << "the stage starts again";
        EXPECT_TRUE(r.Windows().IsActive(WindowIds::mission_window));
    }
}

// The goals window: closed by a tap, play begins with the stage's moves; closed by the watched
// advertisement, 3 moves are added first; an advertisement on screen holds the auto-close.
TEST(StageMissionWindow, CloseWithAndWithoutTheExtraMoves)
{
    struct Row {
        bool ready, earns;
        const char* press;
        int added;
    };
    for (Row row : {Row{false, false, "Dim", 0}, Row{true, true, "AdView", 3}, Row{true, false, "Dim", 0}}) {
        SCOPED_TRACE(std::string(row.press) + (row.ready ? " with an advertisement" : ""));
        FakeAds ads;
        ads.ready = row.ready;
        ads.earns = row.earns;
        StageRound r;
        r.Windows().Open(WindowIds::mission_window);
        static_cast<MissionWindow*>(r.Windows().GetWindow(WindowIds::mission_window))->MissioninfoSetting(*r.Match().m_CSD);
        EXPECT_EQ(r.Windows().GetWindow(WindowIds::mission_window)->GetObject().Find("AdView")->ActiveSelf(), row.ready);
        const int moves = r.Match().m_CSD->limit_Move;
        ASSERT_TRUE(r.Click(WindowIds::mission_window, row.press));
        EXPECT_FALSE(r.Windows().IsActive(WindowIds::mission_window));
        // The added moves land with their banner, which may end just after play begins.
        for (int f = 0; f < 300 && (r.Match().m_MatchState != MatchState::Playing ||
                                       r.Match().m_CSD->limit_Move != moves + row.added); ++f)
            r.h.Step();
        EXPECT_EQ(r.Match().m_MatchState, MatchState::Playing);
        EXPECT_EQ(r.Match().m_CSD->limit_Move, moves + row.added);
    }

    FakeAds ads;
    StageRound r;
    ads.showing = true;
    r.h.Advance(4.0f);
    EXPECT_TRUE(r.Windows().IsActive(WindowIds::mission_window)) << "held while an advertisement shows";
    ads.showing = false;
    r.h.Advance(2.5f);
    EXPECT_TRUE(r.Windows().IsActive(WindowIds::mission_window));
    r.h.Advance(0.7f);
    EXPECT_FALSE(r.Windows().IsActive(WindowIds::mission_window)) << "3 s after it ended";
}
