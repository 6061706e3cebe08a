/*
 * Shows the wallet's coins, stars and reserve on the world map and animates coins that arrive. A
 * gain is in the wallet before anything moves: CoinFlight locks touch and starts the flight,
 * AddMyCoin starts the count-up at its end, and OnFrame steps the count and unlocks touch. Until
 * then UpdateAssets leaves the coin label alone. The wallet and the clock reach the bar through
 * callbacks that go by the static instance, so they follow whichever bar is current.
 */
#include "game/ui/WorldMapUI.h"

#include "game/core/GameManager.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeManager.h"
#include "game/services/InAppPurchaser.h"
#include "game/ui/AdRewardWindow.h"
#include "game/ui/BaseWindow.h"
#include "game/core/FreeReward.h"
#include "game/ui/FreeRewardOffer.h"
#include "game/ui/OneButtonWindow.h"
#include "game/ui/StageItemManager.h"
#include "game/ui/ButtonBindings.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"


namespace {

// A pulse runs, restarted, or stops with its object back at scale 1.
void Pulse(engine::UITweener* tween, bool on)
{
    if (!tween)
        return;
    // Rewound in both cases, so a started pulse begins from its first frame. When stopping, the
    // scale is set afterwards because the rewind may leave the tween's own starting scale.
    tween->ResetToBeginning();
    tween->SetEnabled(on);
    if (on)
        tween->PlayForward();
    else
        tween->GetObject().GetTransform().SetLocalScale({1, 1, 1});
}

// Without a game manager the answer is no, and CoinFlight then skips its animation.
bool OnMap()
{
    GameManager* game = GameManager::Instance();
    return game && game->GetGameState() == GAMESTATE::WorldMap;
}

} // namespace

bool WorldMapUI::Touchable()
{
    GameManager* game = GameManager::Instance();
    // Without a game manager nothing can hold the input, so touch counts as allowed.
    return !game || game->IsTouch;
}

void WorldMapUI::SetTouch(bool on)
{
    if (GameManager* game = GameManager::Instance())
        game->IsTouch = on;
}

void WorldMapUI::OnCreate()
{
    // The newest bar takes over, even from one not yet released.
    instance = this;
    // Held by the map's screen: its background is the map's own.
    if (!m_background)
        if (engine::Object* parent = GetObject().Parent())
            if (engine::Object* back = parent->FindChild("Background"))
                m_background = back->GetComponent<engine::UISprite>();
    // Captures nothing and tests instance on each call, so a refresh with no bar present does
    // nothing.
    PlayerAssetManager::Instance().TopBarRefresh = [] {
        if (instance)
            instance->UpdateAssets();
    };
}

void WorldMapUI::OnRelease()
{
    // A bar released after its replacement was created must not cut off the new one's refresh.
    if (instance == this) {
        instance = nullptr;
        PlayerAssetManager::Instance().TopBarRefresh = nullptr;
    }
}

void WorldMapUI::OnActivate()
{
    // CurrentCoinSetting never returns NONE, so the next OnFrame sees a change and sets the
    // button's look.
    m_coinCoolSetting = CoinSetting::NONE;
    // The clock has granted the hot-time reward already; the bar shows it.
    if (TimeManager* clock = TimeManager::Instance())
        clock->HotTimeRewardShow = [](const FreeReward& row) {
            WindowManager* windows = WindowManager::Instance();
            OneButtonWindow* shown = windows ? windows->Open<OneButtonWindow>(WindowIds::one_button_window) : nullptr;
            // Type 0 is paid in coins. They are in the wallet already, so only CoinFlight runs;
            // GoldSetting would add them a second time.
            if (row.type == 0) {
                if (shown)
                    shown->SetUI(152, 153, row.reward, "gold_02", nullptr);
                if (instance)
                    instance->CoinFlight(row.reward);
            } else if (shown) {
                // The row's kind is passed one lower: kind 1 becomes 0 and kind 3 becomes 2.
                shown->SetUI(152, 153, row.reward, row.kind - 1, nullptr);
            }
        };
    UpdateAssets();
    UpdateAdRemoveBtn();
    if (TimeManager* clock = TimeManager::Instance())
        ShopEvent(clock->IsHotTime());
}

void WorldMapUI::UpdateAssets()
{
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    // The wallet already holds the new total while coins fly or count, so writing it here would
    // make the label jump ahead of the animation.
    if (!m_countUp.Running() && !m_flying)
        BaseWindow::SetText(m_myCoin, wallet.GetCoinSting());
    BaseWindow::SetText(m_myStar, wallet.GetStarSting() + "/" + std::to_string(wallet.GetMaxExchangesStar()));
    // A full reserve shows its count alone; otherwise the maximum follows after a slash.
    const bool full = wallet.IsMaxReservesCoin();
    if (full)
        BaseWindow::SetText(m_reservesCoin, PlayerAssetManager::FormatCount(wallet.GetReservesCoin()));
    else
        BaseWindow::SetText(m_reservesCoin,
            wallet.GetReservesCoinSting() + "/" + PlayerAssetManager::FormatCount(wallet.RESERVES_COIN_MAX));
    // Each refresh restarts a pulse that should run from its beginning.
    Pulse(m_reserveGoinTween, full);
    Pulse(m_statGiftTween, wallet.IsExchangesStar());
}

WorldMapUI::CoinSetting WorldMapUI::CurrentCoinSetting() const
{
    TimeManager* clock = TimeManager::Instance();
    // The cool-down comes first: while it lasts, an advertisement that is ready makes no
    // difference.
    if (clock && clock->IsAdCoinCoolTime())
        return CoinSetting::COOL;
    return FreeRewardOffer::AdReady() ? CoinSetting::READY : CoinSetting::NO_READY;
}

void WorldMapUI::AdCoinSetting()
{
    // Stored so that OnFrame calls this again only after the state changes. READY is drawn in full
    // colour with a pulse, COOL and NO_READY at half brightness and still, and COOL alone shows
    // the time label.
    m_coinCoolSetting = CurrentCoinSetting();
    const bool ready = m_coinCoolSetting == CoinSetting::READY;
    if (m_adCoinSprite) {
        const float shade = ready ? 1.0f : 0.5f;
        m_adCoinSprite->SetColor({shade, shade, shade, 1.0f});
        Pulse(m_adCoinSprite->GetObject().GetComponent<engine::UITweener>(), ready);
    }
    if (m_adCoinCoolTime)
        m_adCoinCoolTime->GetObject().SetActive(m_coinCoolSetting == CoinSetting::COOL);
}

void WorldMapUI::OnFrame()
{
    // Worked out every frame: the remaining time is rewritten throughout the cool-down, while the
    // button's look is touched only on a change.
    const CoinSetting now = CurrentCoinSetting();
    if (now == CoinSetting::COOL)
        if (std::optional<std::string> left = FreeRewardOffer::CoolText())
            BaseWindow::SetText(m_adCoinCoolTime, *left);
    if (now != m_coinCoolSetting)
        AdCoinSetting();
    // Step is called only while the count runs, and its false result marks the end. The font
    // returns from 40 to 30 and the touch lock taken in CoinFlight is released.
    if (m_countUp.Running() && !m_countUp.Step(m_myCoin)) {
        if (m_myCoin)
            m_myCoin->SetFontSize(30);
        SetTouch(true);
    }
}

void WorldMapUI::GoldSetting(int rewardmoney)
{
    // The wallet is credited before the flight because AddMyCoin works its starting number back
    // from the new total.
    PlayerAssetManager::Instance().AddCoin(rewardmoney, false);
    CoinFlight(rewardmoney);
}

void WorldMapUI::CoinFlight(int added)
{
    m_addedCoin = added;
    // Tested before touch is locked, since the lock is released by the count-up in OnFrame, which
    // this path never starts.
    if (!OnMap() || !IsActive())
        return;
    SetTouch(false);
    // With no flight object the count-up starts at once.
    if (!m_coinAniSprite) {
        AddMyCoin();
        return;
    }
    m_flying = true;
    m_coinAniSprite->SetActive(true);
    if (auto* flight = m_coinAniSprite->GetComponent<engine::UITweener>()) {
        flight->ResetToBeginning();
        flight->SetEnabled(true);
        flight->PlayForward();
    }
}

void WorldMapUI::AddMyCoin()
{
    m_flying = false;
    WindowManager::SetActive(m_coinAniSprite, false);
    if (m_myCoin)
        m_myCoin->SetFontSize(40);
    SoundManager::Instance().PlayEffect("coin");
    // The total already includes the gain, so the count starts below it: with 150 in the wallet
    // and 50 added it runs from 100 up to 150.
    m_countUp.Start(PlayerAssetManager::Instance().GetCoin() - m_addedCoin, m_addedCoin);
    m_addedCoin = 0;
}

std::string WorldMapUI::BackgroundName(const std::vector<std::string>& names, int stageIndex)
{
    // Also keeps the remainder below from dividing by zero.
    if (names.empty())
        return {};
    // Stages 1 to 10 give block 0 and 11 to 20 block 1. With three names, stage 31 is block 3 and
    // wraps round to the first name. The lower bound of 0 keeps a negative stage from turning into
    // a huge index.
    const int block = std::max(0, (stageIndex - 1) / 10);
    return names[static_cast<std::size_t>(block) % names.size()];
}

void WorldMapUI::SetBackground(int stageIndex)
{
    if (m_background && !m_backSpriteName.empty())
        m_background->SetSpriteName(BackgroundName(m_backSpriteName, stageIndex));
}

void WorldMapUI::WorldmapStart()
{
    if (StageItemManager* list = StageItemManager::Instance())
        list->StageSartSetting(list->rewardstar);
}

void WorldMapUI::ShopEvent(bool bCheck)
{
    // Returning when nothing changes also keeps repeated calls from restarting the pulse.
    if (!m_shopEventIcon || m_shopEventIcon->ActiveSelf() == bCheck)
        return;
    m_shopEventIcon->SetActive(bCheck);
    Pulse(m_shopIconTween, bCheck);
}

void WorldMapUI::UpdateAdRemoveBtn()
{
    GameManager* game = GameManager::Instance();
    // Without a game manager the button is shown.
    WindowManager::SetActive(m_adRemoveBtn, !(game && game->m_GameData.AdsFreeChk));
}

void WorldMapUI::freecoinclick()
{
    if (!Touchable())
        return;
    // The first callback redraws the button's state; the second sends won coins through
    // GoldSetting, which credits and animates them.
    FreeRewardOffer::Offer(*this, "WorldMap", [this] { AdCoinSetting(); }, [this](int coins) { GoldSetting(coins); });
}

void WorldMapUI::AdRewardResult()
{
    if (const FreeReward* row = FreeRewardOffer::Row())
        FreeRewardOffer::Grant(*row, [this](int coins) { GoldSetting(coins); });
}

void WorldMapUI::OnClickCoinPlus()
{
    if (!Touchable())
        return;
    SoundManager::Instance().PlayEffect("button_click");
    if (WindowManager* windows = WindowManager::Instance())
        windows->Open(WindowIds::shop_window);
}

void WorldMapUI::OnClickExchangesStar()
{
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    if (!wallet.IsExchangesStar())
        return;
    // The pair is drawn once and kept in members, so closing the box and clicking again offers the
    // same two items.
    if (m_exchangesItme0 < 0)
        m_exchangesItme0 = engine::Random::Range(0, 3);
    // Repeats until the second item differs from the first: after a first draw of 2, another 2 is
    // thrown away.
    while (m_exchangesItme1 < 0 || m_exchangesItme1 == m_exchangesItme0)
        m_exchangesItme1 = engine::Random::Range(0, 3);
    WindowManager* windows = WindowManager::Instance();
    AdRewardWindow* box = windows ? windows->Open<AdRewardWindow>(WindowIds::ad_reward_window) : nullptr;
    if (!box)
        return;
    box->SetItem(static_cast<AdRewardWindow::ItemType>(m_exchangesItme0),
        static_cast<AdRewardWindow::ItemType>(m_exchangesItme1), 1, 1, [this](int, int) {
            // Stars are taken only when the box calls back. The threshold is read before the
            // exchange is counted, so the price is the one in force for this exchange. Setting
            // both items to -1 makes the next click draw a new pair.
            PlayerAssetManager& assets = PlayerAssetManager::Instance();
            assets.SubStar(assets.GetMaxExchangesStar(), false);
            assets.AddExchangesStar(1, true);
            m_exchangesItme0 = m_exchangesItme1 = -1;
        });
}

void WorldMapUI::OnClickReservesCoin()
{
    if (WindowManager* windows = WindowManager::Instance())
        windows->Open(WindowIds::reserves_coin_window);
}

void WorldMapUI::OnClickAdRmove()
{
    if (InAppPurchaser* store = InAppPurchaser::Instance())
        store->BuyProduct(ProductKind::free_ads);
}

void WorldMapUI::Load(const engine::TemplateFields& fields)
{
    // An absent key gives null without asking for the component, so a template may leave parts
    // out.
    auto label = [&](const char* key) { return fields.Has(key) ? fields.ComponentAt<engine::UILabel>(key) : nullptr; };
    auto tween = [&](const char* key) { return fields.Has(key) ? fields.ComponentAt<engine::UITweener>(key) : nullptr; };
    auto object = [&](const char* key) { return fields.Has(key) ? fields.ObjectAt(key) : nullptr; };
    m_myCoin = label("m_myCoin");
    m_myStar = label("m_myStar");
    m_reservesCoin = label("m_reservesCoin");
    m_adCoinCoolTime = label("m_adCoinCoolTime");
    m_reserveGoinTween = tween("m_reserveGoinTween");
    m_statGiftTween = tween("m_statGiftTween");
    m_shopIconTween = tween("m_shopIconTween");
    m_adCoinSprite = fields.Has("m_adCoinSprite") ? fields.ComponentAt<engine::UISprite>("m_adCoinSprite") : nullptr;
    m_background = fields.Has("m_background") ? fields.ComponentAt<engine::UISprite>("m_background") : nullptr;
    m_coinAniSprite = object("m_coinAniSprite");
    m_shopEventIcon = object("m_shopEventIcon");
    m_adRemoveBtn = object("m_adRemoveBtn");
    // A missing list counts as empty and entries that are not strings are skipped. The order
    // matters: each name in turn covers ten stages.
    for (const auto& name : fields.Json().value("m_backSpriteName", nlohmann::json::array()))
        if (name.is_string())
            m_backSpriteName.push_back(name.get<std::string>());
    // The coin's flight ends on its animation's last event (dailyrewardgoldani), which counts the coins in.
    ButtonBindings::Bind(fields, [this](const std::string& name) {
        // Returning false tells Bind that the name is not one of this bar's handlers.
        if (name == "freecoinclick") freecoinclick();
        else if (name == "OnClickCoinPlus") OnClickCoinPlus();
        else if (name == "OnClickExchangesStar") OnClickExchangesStar();
        else if (name == "OnClickReservesCoin") OnClickReservesCoin();
        else if (name == "OnClickAdRmove") OnClickAdRmove();
        else return false;
        return true;
    });
}
