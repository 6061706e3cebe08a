/*
 * Pays out a cleared stage once and then plays the result back star by star. OnInit resets the
 * display and calls Settle, which stores the record and credits the wallet at once; the animation
 * only lets the labels catch up. Co_Stars drives the playback through shared counters: m_nowCnt is
 * the number of stars shown, addgold the coins of the current star and nowgold their running sum.
 * When the last star lands, starEffect sets m_aniEnd, which the next-level, exit and reward
 * buttons wait for.
 */
#include "game/ui/GameResultWindow.h"

#include "game/core/BuyPrice.h"
#include "game/core/Debug.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/SoundManager.h"
#include "game/core/Stage.h"
#include "game/core/StoreKeys.h"
#include "game/core/TableDataManager.h"
#include "game/match/MatchManager.h"
#include "game/ui/NoticeWindow.h"
#include "game/ui/ResultStarAni.h"
#include "game/ui/StageAds.h"
#include "game/ui/StageExits.h"
#include "game/ui/TemplateLists.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweenScale.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// Used for the label and the flying coins only. Whether the bank itself is full is asked of the
// wallet through IsMaxReservesCoin.
constexpr int kReserveMax = 4000;
constexpr int kReservePerStar = 100;

// Points into the manager's own data, so writes through it change the live game state. Null when
// there is no manager.
GameData* Data()
{
    GameManager* game = GameManager::Instance();
    return game ? &game->m_GameData : nullptr;
}

int PriceAt(int position)
{
    const BuyPrice* row = TableDataManager::Instance().GetBuyPrice(position);
    return row ? row->buyprice : 0;
}

} // namespace

// A cleared stage is worth at least one star, and reaching a limit exactly counts. With limits
// 1000 and 2000, a score of 999 gives 1, 1000 gives 2 and 2000 gives 3.
int GameResultWindow::StarsFor(int score, int scoreStar2, int scoreStar3)
{
    return 1 + (score >= scoreStar2 ? 1 : 0) + (score >= scoreStar3 ? 1 : 0);
}

// Stars one to three are priced by rows 7 to 9, and stars already held pay 0. With one star held
// before, the list is 0, row 8, row 9.
std::array<int, 3> GameResultWindow::RewardStarList(int beforeStars)
{
    std::array<int, 3> list{};
    for (int i = 0; i < 3; ++i)
        list[static_cast<std::size_t>(i)] = i >= beforeStars ? PriceAt(7 + i) : 0;
    return list;
}

// A hook that is set takes the report and nothing else runs. Otherwise the text in what picks the
// target: "leaderboard" goes to the leaderboards, anything else is treated as an achievement with
// type as its number.
void GameResultWindow::Report(const std::function<void(int, long long)>& hook, const char* what, int type, long long value)
{
    if (hook) {
        hook(type, value);
        return;
    }
    // The game manager keeps the bookkeeping and talks to the games service.
    GameManager* game = GameManager::Instance();
    if (!game) {
        Util::Debug::Log(std::string(what) + " " + std::to_string(type) + ": " + std::to_string(value));
        return;
    }
    // The manager takes an int, so a larger value is capped at the int maximum and does not wrap
    // to a negative one.
    const int clamped = static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max()));
    if (std::string_view(what) == "leaderboard")
        game->GPGS_LeaderBoardUpdate(type, clamped);
    else
        game->GPGS_AchivenmentCompare(static_cast<Achivenment>(type), clamped);
}

void GameResultWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_back = fields.ComponentAt<engine::UISprite>("m_back");
    m_resultStar = TemplateLists::Objects(fields, "m_resultStar");
    m_effectStar = TemplateLists::Components<engine::ParticleSystem>(fields, "m_effectStar");
    m_moveCoin = TemplateLists::Objects(fields, "m_moveCoin");
    m_rewardGold = fields.ComponentAt<engine::UILabel>("m_rewardGold");
    m_myScore = fields.ComponentAt<engine::UILabel>("m_myScore");
    m_titleTxt = fields.ComponentAt<engine::UILabel>("m_titleTxt");
    m_restart = fields.ComponentAt<engine::UISprite>("m_restart");
    m_nextLevel = fields.ComponentAt<engine::UISprite>("m_nextLevel");
    m_nextLabel = fields.ComponentAt<engine::UILabel>("m_nextLabel");
    m_ad = fields.ObjectAt("m_ad");
    m_adGoldBtn = fields.ComponentAt<engine::UIButton>("m_adGoldBtn");
    m_adItemBtn = fields.ComponentAt<engine::UIButton>("m_adItemBtn");
    m_ReservesCoinBtn = fields.ObjectAt("m_ReservesCoinBtn");
    m_reservesCoinLabel = fields.ComponentAt<engine::UILabel>("m_reservesCoinLabel");
    m_reservesCoinTween = fields.ComponentAt<engine::UITweenScale>("m_reservesCoinTween");
    m_starLabel = fields.ComponentAt<engine::UILabel>("m_starLabel");
    m_statGiftTween = fields.ComponentAt<engine::UITweenScale>("m_statGiftTween");
    m_adItemCoolLabel = fields.ComponentAt<engine::UILabel>("m_adItemCoolLabel");
    m_adChk = fields.Bool("m_adChk", m_adChk);
}

bool GameResultWindow::OnButton(const std::string& method)
{
    return CallButton(*this, method,
               {{"restartclick", &GameResultWindow::restartclick},
                {"nextlevelclick", &GameResultWindow::nextlevelclick},
                {"PlayExit", &GameResultWindow::PlayExit},
                {"OnClickExchangesStar", &GameResultWindow::OnClickExchangesStar},
                {"OnClickAdGold", &GameResultWindow::OnClickAdGold},
                {"OnClickAdItem", &GameResultWindow::OnClickAdItem},
                {"OnClickReservesCoin", &GameResultWindow::OnClickReservesCoin}}) ||
           BackBaseWindow::OnButton(method);
}

void GameResultWindow::OnCreate()
{
    // The resting places are recorded once, before any flight moves the coins, and OnInit puts the
    // coins back there. A null coin still gets an entry so that both lists share their indices.
    for (engine::Object* coin : m_moveCoin)
        m_moveCoinPos.push_back(coin ? coin->GetTransform().LocalPosition() : engine::Vec3{});
    // The wallet calls this to have the bank label redrawn. A hidden window ignores it, because
    // OnInit writes the label anew at the next opening.
    PlayerAssetManager::Instance().ResultReservesRefresh = [this] {
        if (GetObject().ActiveInHierarchy())
            UpdateReservesCoin();
    };
}

// Clears the playback state, settles the stage unless this result was already paid, and sets up
// labels and buttons. The reset has to come before Settle, which fills in m_beforeReservesCoin.
void GameResultWindow::OnInit()
{
    m_aniEnd = false;
    addgold = 0;
    m_nowCnt = 0;
    nowgold = 0;
    m_nextLevelClick = false;
    m_beforeReservesCoin = 0;
    MatchManager* match = MatchManager::Instance();
    const int stage = match ? match->m_StageIndex : 0;
    if (m_adItemCoolLabel)
        m_adItemCoolLabel->GetObject().SetActive(false);
    SetText(m_titleTxt, LocalText(39) + " " + std::to_string(stage));
    SetText(m_rewardGold, "+0");
    for (engine::Object* star : m_resultStar)
        if (star)
            star->SetActive(false);
    for (std::size_t i = 0; i < m_moveCoin.size() && i < m_moveCoinPos.size(); ++i)
        if (m_moveCoin[i]) {
            // A flight left over from an earlier showing has to end before the coin is put back,
            // or it would go on moving it.
            engine::Tweens::Kill(*m_moveCoin[i]);
            m_moveCoin[i]->GetTransform().SetLocalPosition(m_moveCoinPos[i]);
            m_moveCoin[i]->SetActive(false);
        }
    for (engine::ParticleSystem* effect : m_effectStar)
        if (effect) {
            effect->Stop();
            effect->GetObject().SetActive(false);
        }

    // Stage number and match start time together identify a result. Playing the same stage again
    // gives a new start time and is settled normally; merely reopening the window is not.
    const bool again = match && stage == m_settledStage && match->GameStartTime == m_settledStart;
    m_again = again;
    if (!again) {
        // Settle adds to this total, so it has to start from 0. A repeated showing keeps the total
        // and the star list from the first one.
        m_totalRewardGold = 0;
        Settle(stage);
        if (match) {
            m_settledStage = stage;
            m_settledStart = match->GameStartTime;
        }
    } else {
        Util::Debug::Log("result of stage " + std::to_string(stage) + " shown again; nothing paid twice");
    }
    SetText(m_myScore, PlayerAssetManager::FormatCount(m_nowScore));
    // When the bank held something before this payment, the label starts at that old amount and
    // the flying coins count it up. With 300 before and two new stars, the wallet already holds
    // 500 while the label goes 300, 400, 500. In the other cases it shows the wallet's present
    // amount.
    ReserveLabel(again || m_beforeReservesCoin == 0 ? PlayerAssetManager::Instance().GetReservesCoin() : m_beforeReservesCoin);

    const bool adReady = StageAds::IsRewardedReady();
    // The cool time comes from an optional hook; when it is not set, the gift is never cooling.
    const bool cooling = GiftCoolTimeLeft && GiftCoolTimeLeft() > 0;
    if (m_adGoldBtn) {
        m_adGoldBtn->GetObject().SetActive(adReady && m_totalRewardGold > 0);
        m_adGoldBtn->SetEnabledButton(m_totalRewardGold > 0);
    }
    if (m_adItemBtn) {
        m_adItemBtn->GetObject().SetActive(adReady && m_totalRewardGold > 0);
        m_adItemBtn->SetEnabledButton(m_totalRewardGold > 0 && !cooling);
    }
    if (m_ad)
        m_ad->SetActive(false);
    if (m_back)
        m_back->SetHeight(450);
    UpdateAssets();
    // Opened again while it was shown: no activation follows, so the stars start over here.
    if (!std::exchange(m_activated, false)) {
        // The earlier tasks have to stop first, or two star sequences would advance the same
        // counters.
        StopAllTasks();
        StartTask(Co_Stars());
        StartTask(Co_CoolTime());
    }
}

// Works out stars and coins against the old record, stores the new record and credits the wallet.
// It must run once per result, since it adds coins, stars and bank money. The previous bests are
// copied out before the record is raised, because the rewards depend on the difference.
void GameResultWindow::Settle(int stage)
{
    GameData* data = Data();
    MatchManager* match = MatchManager::Instance();
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    StageSaveData record = data ? data->SSD_GetData(stage) : StageSaveData{};
    m_bestScore = record.BestScore;
    m_beforeStarCnt = record.BestStartCnt;
    m_nowScore = match ? match->GameScore : 0;
    const Stage* played = match && match->m_CSD ? &*match->m_CSD : nullptr;
    // Without stage data there are no score limits to compare with, and the result counts as one
    // star.
    m_starCnt = played ? StarsFor(m_nowScore, played->scoreStar2, played->scoreStar3) : 1;

    // The record goes to the store before anything shows it.
    record.BestScore = std::max(record.BestScore, m_nowScore);
    // Score and stars are raised separately, so a weaker replay lowers neither.
    record.BestStartCnt = std::max(record.BestStartCnt, m_starCnt);
    if (data) {
        data->SSD_Save(stage, record);
        data->SetBestStarCount(stage, record.BestStartCnt, false);
    }
    SecurityPlayerPrefs::Save();
    m_bestStarCnt = record.BestStartCnt;

    if (data && m_nowScore > data->MyBestScore) {
        data->MyBestScore = m_nowScore;
        SecurityPlayerPrefs::SetInt(StoreKeys::GPGSmybestscore, m_nowScore);
        Report(ReportLeaderboard, "leaderboard", 0, m_nowScore);
    }

    // Only stars beyond the old record carry a price. Going from one star to three pays rows 8 and
    // 9; earning two stars when three were held pays nothing.
    m_rewardStarList = RewardStarList(m_beforeStarCnt);
    for (int i = 0; i < m_starCnt && i < 3; ++i)
        m_totalRewardGold += m_rewardStarList[static_cast<std::size_t>(i)];
    if (m_totalRewardGold > 0)
        wallet.AddCoin(m_totalRewardGold, true);
    // Zero or negative when the record was not beaten; then neither stars nor bank money are
    // added.
    const int newStars = m_starCnt - m_beforeStarCnt;
    if (newStars > 0) {
        wallet.AddStar(newStars, true);
        // Read before the bank is credited, because the label and the coin flights count up from
        // the old amount.
        m_beforeReservesCoin = wallet.GetReservesCoin();
        if (m_reservesCoinTween) {
            m_reservesCoinTween->ResetToBeginning();
            // The pulse reflects the bank before this payment. If the new coins fill it,
            // CoinArrived switches the pulse on when the label gets there.
            m_reservesCoinTween->SetEnabled(wallet.IsMaxReservesCoin());
        }
        wallet.AddReservesCoin(kReservePerStar * newStars, true);
        Report(ReportAchievement, "achievement", static_cast<int>(Achivenment::StartCollector), wallet.GetStar());
        Report(ReportLeaderboard, "leaderboard", 3, wallet.GetStar());
    }

    // The next stage opens when the newest open one was cleared.
    if (data && stage - 1 == data->CurrentStage) {
        Report(ReportLeaderboard, "leaderboard", 2, stage);
        Report(ReportAchievement, "achievement", static_cast<int>(Achivenment::StageClear), data->CurrentStage + 1);
        // CurrentStage is the newest cleared stage: at 11, clearing stage 12 moves it to 12, while
        // replaying stage 5 does not get here. At the last stage the reports still go out but the
        // counter stays.
        if (data->CurrentStage != GameData::LastStage) {
            data->CurrentStage += 1;
            SecurityPlayerPrefs::SetInt(StoreKeys::CurrentStage, data->CurrentStage);
        }
    }
    // The first save in this method came before the best score and the stage counter were set, so
    // a second one writes those.
    SecurityPlayerPrefs::Save();
}

// From the limit upwards only the amount is shown; below it the amount is grey with the limit on a
// second line.
void GameResultWindow::ReserveLabel(int value)
{
    if (!m_reservesCoinLabel)
        return;
    if (value >= kReserveMax)
        m_reservesCoinLabel->SetText(PlayerAssetManager::FormatCount(value));
    else
        m_reservesCoinLabel->SetText(PlayerAssetManager::Grey(PlayerAssetManager::FormatCount(value)) + "\n/"
            + PlayerAssetManager::FormatCount(kReserveMax));
}

void GameResultWindow::OnRelease()
{
    // The wallet outlives the scene; it must not call a released window.
    PlayerAssetManager::Instance().ResultReservesRefresh = nullptr;
    BackBaseWindow::OnRelease();
}

void GameResultWindow::OnActivate()
{
    BackBaseWindow::OnActivate();
    // OnInit reads and clears this flag. If it is set, the tasks started here are already running;
    // if not, the window was open already and OnInit restarts them itself.
    m_activated = true;
    StartTask(Co_Stars());
    StartTask(Co_CoolTime());
}

void GameResultWindow::OnDeactivate()
{
    BackBaseWindow::OnDeactivate();
    if (nowgold > 0)
        Util::Debug::Log("ad location: stage " + std::to_string(m_settledStage) + " AdditionalCoin_Validate");
}

// Each star takes 0.35 s to land and another 0.25 s to hand over. After the opening wait, stars
// appear at 0.8, 1.4 and 2.0 s, and a three-star result finishes at about 2.35 s.
engine::Task GameResultWindow::Co_Stars()
{
    // OnActivate may start this task before OnInit has reset the counters, so nothing is read
    // until the wait is over.
    co_await engine::WaitSeconds{0.8f};
    ShowStar(m_nowCnt);
    addgold = m_rewardStarList[static_cast<std::size_t>(std::min(m_nowCnt, 2))];
    ++m_nowCnt;
    // When a ResultStarAni is found among the children, the steps go through it; otherwise the
    // window calls its own methods directly.
    ResultStarAni* relay = GetObject().GetComponentInChildren<ResultStarAni>(true);
    // The star clip: each star lands, counts its coins, then hands over to the next.
    while (true) {
        co_await engine::WaitSeconds{0.35f};
        if (relay)
            relay->starEffect();
        else
            starEffect();
        if (relay)
            relay->GoldPlusAni();
        else
            RewardGoldSetting(false);
        // Tested after the gold step, so the coins of the last star are still counted before the
        // task ends.
        if (m_aniEnd)
            co_return;
        co_await engine::WaitSeconds{0.25f};
        if (relay)
            relay->NextSartAni();
        else
            ResultStarNext();
    }
}

void GameResultWindow::ShowStar(int index)
{
    if (index < 0 || index >= static_cast<int>(m_resultStar.size()) || !m_resultStar[static_cast<std::size_t>(index)])
        return;
    engine::Object& star = *m_resultStar[static_cast<std::size_t>(index)];
    star.SetActive(true);
    engine::Transform& t = star.GetTransform();
    // The star shrinks from 2.2 to normal size in 0.3 s, just before the landing effect at 0.35 s.
    t.SetLocalScale({2.2f, 2.2f, 1});
    engine::Tweens::Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
}

// m_nowCnt is both the number of stars shown and the index of the next one. The star's coins are
// put in addgold here for the following RewardGoldSetting, and the index is capped at 2 to stay
// inside the three-entry list.
void GameResultWindow::ResultStarNext()
{
    if (m_nowCnt >= m_starCnt)
        return;
    ShowStar(m_nowCnt);
    addgold = m_rewardStarList[static_cast<std::size_t>(std::min(m_nowCnt, 2))];
    ++m_nowCnt;
}

// The sum rises at once, but the label follows 0.2 s later. The sum is captured by value, so the
// label shows the amount of this step even if nowgold changes in between. The label grows only
// when coins were added and returns to normal size from 0.5 s.
void GameResultWindow::RewardGoldSetting(bool bSound)
{
    nowgold += addgold;
    const int shown = nowgold;
    const bool grow = addgold > 0;
    Invoke([this, shown, grow, bSound] {
        if (m_rewardGold) {
            if (grow)
                engine::Tweens::Scale(m_rewardGold->GetTransform(), 1.4f, 0.1f);
            m_rewardGold->SetText("+" + std::to_string(shown));
        }
        if (bSound)
            SoundManager::Instance().PlayEffect("coin");
    }, 0.2f);
    Invoke([this] {
        if (m_rewardGold)
            engine::Tweens::Scale(m_rewardGold->GetTransform(), 1.0f, 0.1f);
    }, 0.5f);
}

void GameResultWindow::starEffect()
{
    const int shown = m_nowCnt;
    // m_nowCnt already includes the star that just landed, so its index is one lower: the second
    // star uses effect 1 and the sound "star2".
    const std::size_t i = static_cast<std::size_t>(std::max(0, shown - 1));
    if (i < m_effectStar.size() && m_effectStar[i]) {
        m_effectStar[i]->GetObject().SetActive(true);
        m_effectStar[i]->Play();
    }
    SoundManager::Instance().PlayEffect("star" + std::to_string(shown));
    engine::Tweens::ShakePosition(GetTransform(), 0.3f, {10, 10, 0}, 100, true);
    // The last earned star ends the sequence and unlocks the buttons that wait for m_aniEnd.
    if (shown == m_starCnt) {
        m_aniEnd = true;
        Report(ReportAchievement, "achievement", static_cast<int>(Achivenment::Score), m_nowScore);
    }
    // A coin flies only for a star that added money to the bank. With one star held before and
    // three now, the second and third send one; a repeated showing sends none.
    if (!m_again && shown > m_beforeStarCnt && i < m_moveCoin.size() && m_moveCoin[i] && m_ReservesCoinBtn)
        FlyCoin(static_cast<int>(i));
}

// Sends a coin along a curve to the bank button in one second. Two moves are added together: one
// covers the whole way plus a sideways offset, the other takes that offset back. Their easing
// differs, so the path bends in between, yet the offsets cancel and the coin ends on the target.
void GameResultWindow::FlyCoin(int index)
{
    engine::Object& coin = *m_moveCoin[static_cast<std::size_t>(index)];
    engine::Transform& t = coin.GetTransform();
    const engine::Vec3 start = t.Position();
    const engine::Vec3 target = m_ReservesCoinBtn->GetTransform().Position();
    engine::Vec3 d = target - start;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A coin that already sits on the button has no direction; the zero vector avoids a division
    // by zero and gives no sideways bend.
    d = length < 1e-5f ? engine::Vec3{} : engine::Vec3{d.x / length, d.y / length, 0};
    const engine::Vec3 side{-d.y * 0.6f, d.x * 0.6f, 0};
    t.SetLocalScale({0, 0, 1});
    coin.SetActive(true);
    engine::Sequence& s = engine::Tweens::NewSequence();
    s.Insert(0, engine::Tweens::Scale(t, 1.0f, 0.2f));
    s.Insert(0.8f, engine::Tweens::Scale(t, 0.3f, 0.2f));
    s.Insert(0, engine::Tweens::AdditiveMove(t, target - start + side * 0.36f, 1.0f).SetEase(engine::Ease::InBack));
    s.Insert(0, engine::Tweens::AdditiveMove(t, side * -0.36f, 1.0f));
    // Ties the sequence to the coin, which is the object OnInit passes to Kill when it resets the
    // window.
    s.SetTarget(&coin);
    s.OnComplete([this, index] { CoinArrived(index); });
}

// Counts the shown bank amount up by 100 for each arriving coin, capped at 4000; the wallet was
// credited in Settle and is not touched. At 3950 a coin brings the label to 4000 and starts the
// pulse. The next coin finds the bank full and is thrown off.
void GameResultWindow::CoinArrived(int index)
{
    engine::Object& coin = *m_moveCoin[static_cast<std::size_t>(index)];
    const int before = m_beforeReservesCoin;
    m_beforeReservesCoin = std::min(kReserveMax, m_beforeReservesCoin + kReservePerStar);
    if (before < kReserveMax) {
        ReserveLabel(m_beforeReservesCoin);
        if (m_reservesCoinTween) {
            const bool full = m_beforeReservesCoin >= kReserveMax;
            // Restarts the pulse only on the coin that fills the bank; below the limit the tween
            // is switched off.
            if (full)
                m_reservesCoinTween->ResetToBeginning();
            m_reservesCoinTween->SetEnabled(full);
        }
        SoundManager::Instance().PlayEffect("coin");
        coin.SetActive(false);
        if (m_ReservesCoinBtn) {
            engine::Transform& b = m_ReservesCoinBtn->GetTransform();
            engine::Sequence& pulse = engine::Tweens::NewSequence();
            pulse.Append(engine::Tweens::Scale(b, 1.2f, 0.1f));
            pulse.Append(engine::Tweens::Scale(b, 1.0f, 0.1f));
            pulse.SetTarget(m_ReservesCoinBtn);
        }
        return;
    }
    ReserveLabel(kReserveMax);
    if (m_reservesCoinTween)
        m_reservesCoinTween->SetEnabled(true);
    SoundManager::Instance().PlayEffect("coin_full");
    // A full bank throws the coin off: it drops below the button and goes.
    engine::Transform& t = coin.GetTransform();
    engine::Sequence& s = engine::Tweens::NewSequence();
    s.Insert(0, engine::Tweens::Scale(t, 0.6f, 0.3f));
    s.Insert(0, engine::Tweens::AdditiveMove(t, {0, -1, 0}, 0.3f).SetEase(engine::Ease::InBack));
    s.SetTarget(&coin);
    s.OnComplete([&coin] { coin.SetActive(false); });
}

// Refreshes the remaining gift time every frame until the task is stopped. The label shows only
// while time is left and the gift button is itself visible.
engine::Task GameResultWindow::Co_CoolTime()
{
    while (true) {
        const float left = GiftCoolTimeLeft ? GiftCoolTimeLeft() : 0.0f;
        if (m_adItemCoolLabel) {
            const bool show = left > 0 && m_adItemBtn && m_adItemBtn->GetObject().ActiveSelf();
            m_adItemCoolLabel->GetObject().SetActive(show);
            if (show) {
                // Fractions of a second are dropped: 125.9 s left reads "02:05".
                const int seconds = static_cast<int>(left);
                char text[16];
                std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
                m_adItemCoolLabel->SetText(text);
            }
        }
        co_await engine::WaitFrame{};
    }
}

// Does not wait for the star sequence. Coins and stars were credited in Settle, so leaving early
// loses nothing.
void GameResultWindow::restartclick()
{
    SoundManager::Instance().PlayEffect("play_click");
    StageExits::CloseThen(*this, StageExits::Restart);
}

void GameResultWindow::nextlevelclick()
{
    // The second flag stops a repeated press from starting the next stage twice while the window
    // closes.
    if (!m_aniEnd || m_nextLevelClick)
        return;
    m_nextLevelClick = true;
    SoundManager::Instance().PlayEffect("play_click");
    // Copied so that the step after closing does not read the window. If stage 12 was just cleared
    // as the newest, CurrentStage is 12 as well, so stage 13 starts.
    const int played = m_settledStage;
    StageExits::CloseThen(*this, [played] {
        StageExits::EndMatch();
        GameData* data = Data();
        GameManager* game = GameManager::Instance();
        MatchManager* match = MatchManager::Instance();
        // Only the newest stage's clear goes straight on; an older one stays on the map.
        if (data && game && match && data->CurrentStage == played && played < GameData::LastStage) {
            game->SetGameState(GAMESTATE::ThreeMatch);
            match->StartGame(data->CurrentStage + 1);
        }
    });
}

void GameResultWindow::PlayExit()
{
    if (!m_aniEnd)
        return;
    StageExits::CloseThen(*this, StageExits::EndMatch);
}

void GameResultWindow::OnClickExchangesStar()
{
    if (!m_aniEnd || !PlayerAssetManager::Instance().IsExchangesStar())
        return;
    // A negative value means not drawn yet, so later clicks keep the first draw.
    if (m_exchangesItme0 < 0)
        m_exchangesItme0 = engine::Random::Range(0, 3);
    // Draws until the two picks differ. It also replaces a second pick that OnClickAdItem drew
    // alone and that now equals the first.
    while (m_exchangesItme1 < 0 || m_exchangesItme1 == m_exchangesItme0)
        m_exchangesItme1 = engine::Random::Range(0, 3);
    if (m_ad)
        m_ad->SetActive(false);
    // The exchange is taken in the reward window, which comes with the boosters' issue.
    if (WindowManager* windows = WindowManager::Instance())
        windows->Open(WindowIds::ad_reward_window);
}

// Shared path of both advertisement buttons. With no advertisement ready a notice opens and the
// reward is dropped; otherwise it runs only when the advertisement reports success.
void GameResultWindow::WatchForReward(std::function<void()> reward)
{
    if (!StageAds::IsRewardedReady()) {
        if (WindowManager* windows = WindowManager::Instance())
            if (auto* notice = windows->Open<NoticeWindow>(WindowIds::notice_window))
                notice->notice_setting(LocalText(199), nullptr);
        return;
    }
    StageAds::Rewarded("AdditionalCoin", [reward = std::move(reward)](bool rewarded) {
        if (rewarded && reward)
            reward();
    });
}

void GameResultWindow::OnClickAdGold()
{
    if (!m_aniEnd)
        return;
    WatchForReward([this] {
        // Disabled as soon as the reward arrives, so another press cannot claim the bonus again
        // during this showing.
        if (m_adGoldBtn)
            m_adGoldBtn->SetEnabledButton(false);
        // The full sum goes straight into nowgold, and addgold is 0 so that RewardGoldSetting adds
        // nothing more. After 300 coins from stars the label reads "+450", while the wallet
        // receives only the extra 150.
        addgold = 0;
        nowgold = m_totalRewardGold + 150;
        RewardGoldSetting(true);
        m_totalRewardGold += 150;
        PlayerAssetManager::Instance().AddCoin(150, true);
    });
}

void GameResultWindow::OnClickAdItem()
{
    // The cool time is asked again on the click, because the button state was set when the window
    // opened.
    if (!m_aniEnd || (GiftCoolTimeLeft && GiftCoolTimeLeft() > 0))
        return;
    WatchForReward([this] {
        if (m_adItemBtn)
            m_adItemBtn->SetEnabledButton(false);
        if (m_exchangesItme1 < 0)
            m_exchangesItme1 = engine::Random::Range(0, 3);
        if (m_ad)
            m_ad->SetActive(false);
        if (WindowManager* windows = WindowManager::Instance())
            windows->Open(WindowIds::ad_reward_window);
    });
}

void GameResultWindow::OnClickReservesCoin()
{
    if (!m_aniEnd)
        return;
    if (m_ad)
        m_ad->SetActive(false);
    WindowManager* windows = WindowManager::Instance();
    // The advertisement panel is hidden while the bank window is open and comes back when that
    // closes, provided m_adChk allows it. If the window cannot be opened, no callback is set.
    if (BaseWindow* reserve = windows ? windows->Open(WindowIds::reserves_coin_window) : nullptr)
        reserve->CloseCall = [this] {
            if (m_ad && m_adChk)
                m_ad->SetActive(true);
        };
}

// Takes the amount straight from the wallet, without the step-by-step count of the flying coins.
// The pulse restarts and runs only while the bank is full.
void GameResultWindow::UpdateReservesCoin()
{
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    ReserveLabel(wallet.GetReservesCoin());
    if (m_reservesCoinTween) {
        if (wallet.IsMaxReservesCoin())
            m_reservesCoinTween->ResetToBeginning();
        m_reservesCoinTween->SetEnabled(wallet.IsMaxReservesCoin());
    }
}

// Shows the stars held against the number an exchange needs, and lets the gift pulse only while an
// exchange is possible.
void GameResultWindow::UpdateAssets()
{
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    SetText(m_starLabel, wallet.GetStarSting() + "/" + std::to_string(wallet.GetMaxExchangesStar()));
    if (m_statGiftTween) {
        if (wallet.IsExchangesStar())
            m_statGiftTween->ResetToBeginning();
        m_statGiftTween->SetEnabled(wallet.IsExchangesStar());
    }
}
