/*
 * Decides on what terms a failed stage may be continued, shows those terms and collects the
 * payment. SetUI has to run before a click counts, because it stores the kind, the failure count
 * and the coin price that the click handlers use. OfferFor is worked out once for display and
 * again on the click, so the advertisement state at the click decides. The free, advertisement and
 * coin paths all end in GrantContinue, the one place that checks the match state and hands out the
 * bonus.
 */
#include "game/ui/GameContinueWindow.h"

#include "game/core/BuyPrice.h"
#include "game/core/Debug.h"
#include "game/core/MatchDefine.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TableDataManager.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"
#include "game/ui/StageAds.h"
#include "game/ui/TemplateLists.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

// Failures 1 and 2 use price rows 1 and 2; every other count, such as 0 or 7, uses row 3. A
// missing row gives 0.
int GameContinueWindow::ContinuePrice(int failCnt)
{
    const int position = failCnt == 1 ? 1 : failCnt == 2 ? 2 : 3;
    const BuyPrice* row = TableDataManager::Instance().GetBuyPrice(position);
    return row ? row->buyprice : 0;
}

// The stage limit is tested before the failure count, so an early stage stays free even on a fifth
// failure. Past the limit, a first failure costs an advertisement, or nothing when none is ready.
// The price is filled in for every kind of payment, even when it is not charged.
GameContinueWindow::Offer GameContinueWindow::OfferFor(int stage, int failCnt, bool adReady)
{
    Offer offer;
    offer.price = ContinuePrice(failCnt);
    if (stage <= MatchDefine::GameContinueFreeStageMax) {
        offer.payment = Payment::Free;
        offer.readsFree = true;
        offer.priceShown = true;
        offer.freeMarkShown = false;
        offer.coinHolderShown = false;
    } else if (failCnt == 1) {
        // Only the payment is set here; the defaults already show the free mark and hide price and
        // coin holder. Both outcomes look the same on screen, so a change in advertisement
        // readiness before the click needs no redraw.
        offer.payment = adReady ? Payment::Advertisement : Payment::Free;
    } else {
        offer.payment = Payment::Coins;
        offer.priceShown = true;
        offer.freeMarkShown = false;
        offer.coinHolderShown = true;
    }
    return offer;
}

void GameContinueWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_nowgold = fields.ComponentAt<engine::UILabel>("m_nowgold");
    m_infoTxt = fields.ComponentAt<engine::UILabel>("m_infoTxt");
    m_Endgame = fields.ComponentAt<engine::UILabel>("m_Endgame");
    m_keepPlay = fields.ComponentAt<engine::UILabel>("m_keepPlay");
    m_continueList = TemplateLists::Objects(fields, "m_continueList");
    m_continueGoldLabel = fields.ComponentAt<engine::UILabel>("m_continueGoldLabel");
    m_continuGold = fields.ObjectAt("m_continuGold");
    m_freeContinue = fields.ObjectAt("m_freeContinue");
    m_title = fields.ComponentAt<engine::UILabel>("m_title");
}

bool GameContinueWindow::OnButton(const std::string& method)
{
    return CallButton(*this, method,
               {{"Click_Continue", &GameContinueWindow::Click_Continue},
                {"Click_EndGame", &GameContinueWindow::Click_EndGame},
                {"SpecialiconClick", &GameContinueWindow::SpecialiconClick}}) ||
           BackBaseWindow::OnButton(method);
}

int GameContinueWindow::StageNumber() const
{
    MatchManager* match = MatchManager::Instance();
    return match ? match->m_StageIndex : 0;
}

// Stores the terms for the later click, then fills the window from them. The price label is
// written first and overwritten with the free text when the offer asks for it, so the order of the
// two matters.
void GameContinueWindow::SetUI(GameContinueType continueType, int failCnt)
{
    m_continueType = continueType;
    m_failCnt = failCnt;
    m_continueGold = ContinuePrice(failCnt);
    const int stage = StageNumber();
    SetText(m_title, LocalText(39) + " " + std::to_string(stage));
    SetText(m_continueGoldLabel, PlayerAssetManager::FormatCount(m_continueGold));
    nowGoldSetting();
    const int type = static_cast<int>(continueType);
    SetText(m_infoTxt, LocalText(type <= 2 ? 44 : 47));
    // The list is indexed by the numeric value of the continue type. Only the matching picture is
    // switched on; a type beyond the end of the list hides them all.
    for (std::size_t i = 0; i < m_continueList.size(); ++i)
        if (m_continueList[i])
            m_continueList[i]->SetActive(static_cast<int>(i) == type);

    const Offer offer = OfferFor(stage, failCnt, StageAds::IsRewardedReady());
    if (offer.readsFree)
        SetText(m_continueGoldLabel, LocalText(16));
    if (m_continuGold)
        m_continuGold->SetActive(offer.priceShown);
    if (m_freeContinue)
        m_freeContinue->SetActive(offer.freeMarkShown);
    // The label's parent is toggled, not the label, so everything in the coin holder appears or
    // disappears together.
    if (m_nowgold && m_nowgold->GetTransform().Parent())
        m_nowgold->GetTransform().Parent()->GetObject().SetActive(offer.coinHolderShown);
}

void GameContinueWindow::nowGoldSetting()
{
    SetText(m_nowgold, PlayerAssetManager::FormatCount(PlayerAssetManager::Instance().GetCoin()));
}

// The match must still be in the failed state. This is tested before Close, so a refusal leaves
// the window open and changes nothing. On success the window closes first and the bonus for the
// stored type follows.
bool GameContinueWindow::GrantContinue()
{
    MatchManager* match = MatchManager::Instance();
    MissionManager* missions = MissionManager::Instance();
    if (!match || !missions || match->m_MatchState != MatchState::GameFail) {
        Util::Debug::LogError("continue refused: no failed stage to continue");
        return false;
    }
    Close();
    missions->ContinueBonus(m_continueType);
    return true;
}

void GameContinueWindow::Click_Continue()
{
    SoundManager::Instance().PlayEffect("play_click");
    SoundManager::Instance().PlayEffect("buy");
    const Offer offer = OfferFor(StageNumber(), m_failCnt, StageAds::IsRewardedReady());
    switch (offer.payment) {
    case Payment::Free:
        GrantContinue();
        break;
    case Payment::Advertisement:
        // Without a reward nothing happens here and the offer stays open. With one, GrantContinue
        // checks the match state again, since it may have changed while the advertisement ran.
        StageAds::Rewarded("Continue", [this](bool rewarded) {
            if (rewarded)
                GrantContinue();
        });
        break;
    case Payment::Coins:
        ContinuCoinChk();
        break;
    }
}

void GameContinueWindow::ContinuCoinChk()
{
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    // Too few coins opens the shop and leaves this offer as it is, so the player can press
    // continue again afterwards.
    if (!wallet.IsCoin(m_continueGold)) {
        if (WindowManager* windows = WindowManager::Instance())
            windows->Open(WindowIds::shop_window);
        return;
    }
    // The coins and the moves go together: a continue that cannot be granted gives them back.
    const int price = m_continueGold;
    // The price is taken before the grant and paid back in full on a refusal, after which the coin
    // label is refreshed. With 500 coins and a price of 90, a refused continue goes 500, 410, 500.
    wallet.SubCoin(price, true);
    if (!GrantContinue()) {
        wallet.AddCoin(price, true);
        nowGoldSetting();
        return;
    }
    Util::Debug::Log("coin use: stage " + std::to_string(StageNumber()) + " Continu " + std::to_string(price));
}

void GameContinueWindow::Click_EndGame()
{
    SoundManager::Instance().PlayEffect("play_click");
    SoundManager::Instance().PlayEffect("buy");
    Close();
    if (WindowManager* windows = WindowManager::Instance())
        windows->Open(WindowIds::game_over_window);
}
