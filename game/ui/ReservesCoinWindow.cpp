/*
 * Offers the coin reserve for purchase once it has reached its cap. OnInit fills the labels and
 * enables the button from the wallet's state, and ButtonClick checks the wallet again before it
 * asks the store to buy. Other button names go to the base window.
 */
#include "game/ui/ReservesCoinWindow.h"

#include "game/core/PlayerAssetManager.h"
#include "game/services/InAppPurchaser.h"
#include "game/ui/ShopItem.h"

#include "engine/io/TemplateFields.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

void ReservesCoinWindow::OnInit()
{
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    SetText(m_btnLabel, ShopItem::PriceText(static_cast<int>(ProductKind::coin_box), "null"));
    const bool full = wallet.IsMaxReservesCoin();
    // A full reserve shows its amount alone; otherwise the amount stands before the cap, as in 300
    // / 900.
    SetText(m_CoinLabel, full ? PlayerAssetManager::FormatCount(wallet.GetReservesCoin())
                              : wallet.GetReservesCoinSting() + " / " + PlayerAssetManager::FormatCount(wallet.RESERVES_COIN_MAX));
    SetText(m_noticLabel, LocalText(full ? 271 : 272));
    if (m_button)
        m_button->SetEnabledButton(full);
}

void ReservesCoinWindow::ButtonClick()
{
    // The window closes in both cases; without a store instance nothing is bought.
    Close();
    if (!PlayerAssetManager::Instance().IsMaxReservesCoin())
        return;
    if (InAppPurchaser* store = InAppPurchaser::Instance())
        store->BuyProduct(ProductKind::coin_box);
}

bool ReservesCoinWindow::OnButton(const std::string& method)
{
    if (method == "ButtonClick") {
        ButtonClick();
        return true;
    }
    return BackBaseWindow::OnButton(method);
}

void ReservesCoinWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_btnLabel = fields.ComponentAt<engine::UILabel>("m_btnLabel");
    m_noticLabel = fields.ComponentAt<engine::UILabel>("m_noticLabel");
    m_CoinLabel = fields.ComponentAt<engine::UILabel>("m_CoinLabel");
    m_button = fields.ComponentAt<engine::UIButton>("m_button");
}
