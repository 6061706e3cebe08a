/*
 * Sells a pack of four of one booster for coins. SetItem chooses the booster and caches its price,
 * and itembuy then checks the wallet against that cached price, pays, hands over the pack and logs
 * the sale. While the window is active the stage's touch state is NotTouch, and closing it sets
 * Switching.
 */
#include "game/ui/ItemBuyWindow.h"

#include "game/core/Debug.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TableDataManager.h"
#include "game/match/MatchManager.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/StageTouch.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

namespace {

// The stage played now, 0 away from a stage.
int StageNumber()
{
    // The match manager may exist away from the stage screen, so its index counts only while that
    // screen is shown.
    MatchManager* match = MatchManager::Instance();
    return match && StageTouch::OnStageScreen() ? match->m_StageIndex : 0;
}

} // namespace

int ItemBuyWindow::PriceOf(int itemkind)
{
    const std::vector<BuyPrice>& prices = TableDataManager::Instance().m_buyprice;
    // Boosters 0 to 2 have their prices in rows 4 to 6 of the table; booster 2 needs at least
    // seven rows.
    const int at = itemkind + 4;
    if (itemkind < 0 || itemkind > 2 || static_cast<std::size_t>(at) >= prices.size()) {
        Util::Debug::LogError("booster purchase: no price for booster " + std::to_string(itemkind));
        return 0;
    }
    return prices[static_cast<std::size_t>(at)].buyprice;
}

// Must run before itembuy: until then the price is 0, and a purchase just closes the window.
void ItemBuyWindow::SetItem(int itemkind)
{
    m_itemkind = itemkind;
    for (std::size_t i = 0; i < itemeffectlist.size(); ++i)
        WindowManager::SetActive(itemeffectlist[i], static_cast<int>(i) == itemkind);
    SetText(m_titleTxt, LocalText(185));
    SetText(m_buyLabel, LocalText(186));
    m_itemPrice = PriceOf(itemkind);
    SetText(m_itemPriceLabel, std::to_string(m_itemPrice));
}

void ItemBuyWindow::itembuy()
{
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    // A missing price sells nothing rather than giving boosters away.
    if (m_itemPrice > 0 && wallet.IsCoin(m_itemPrice)) {
        SoundManager::Instance().PlayEffect("buy");
        wallet.SubCoin(m_itemPrice, true);
        wallet.AddItem(m_itemkind, 4);
        // The booster's name comes from texts 48 to 50, so booster 1 is logged under text 49.
        if (FirebaseManager* analytics = FirebaseManager::Instance())
            analytics->LogEvent_UseGold(StageNumber(), LocalText(48 + m_itemkind), m_itemPrice);
        Close();
        return;
    }
    // This window closes before the shop opens. With a price of 0 the shop stays shut, since more
    // coins would not make the booster available.
    Close();
    if (m_itemPrice > 0)
        if (WindowManager* windows = WindowManager::Instance())
            windows->Open(WindowIds::shop_window);
}

void ItemBuyWindow::OnActivate()
{
    BackBaseWindow::OnActivate();
    StageTouch::Set(TouchState::NotTouch);
}

void ItemBuyWindow::OnDeactivate()
{
    BackBaseWindow::OnDeactivate();
    StageTouch::Set(TouchState::Switching);
}

bool ItemBuyWindow::OnButton(const std::string& method)
{
    if (method == "itembuy") {
        itembuy();
        return true;
    }
    return BackBaseWindow::OnButton(method);
}

void ItemBuyWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_titleTxt = fields.ComponentAt<engine::UILabel>("m_titleTxt");
    m_buyLabel = fields.ComponentAt<engine::UILabel>("m_buyLabel");
    m_itemPriceLabel = fields.ComponentAt<engine::UILabel>("m_itemPriceLabel");
    // The order of the paths matters: SetItem shows the entry whose position equals the booster
    // number.
    for (const auto& path : fields.Json().value("itemeffectlist", nlohmann::json::array()))
        if (path.is_string())
            itemeffectlist.push_back(fields.Root().Find(path.get<std::string>()));
}
