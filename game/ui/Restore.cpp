/*
 * Shows the price of one shop row and buys its product on a click. The link to the shop table is
 * itemindex: ProductKindOfRow turns it into a product kind each time it is needed, so rebinding
 * takes effect at the next price or purchase. Load hooks the button to BuyCoinClick.
 */
#include "game/ui/Restore.h"

#include "game/core/SoundManager.h"
#include "game/core/TableDataManager.h"
#include "game/services/InAppPurchaser.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/ShopItem.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

int Restore::ProductKindOfRow() const
{
    const std::vector<ShopList>& rows = TableDataManager::Instance().m_ShopList;
    if (itemindex < 0 || static_cast<std::size_t>(itemindex) >= rows.size())
        return 0;
    return rows[static_cast<std::size_t>(itemindex)].productkind;
}

void Restore::PaySetting(const std::string& pay)
{
    BaseWindow::SetText(pricetxt, ShopItem::PriceText(ProductKindOfRow(), pay));
}

void Restore::BuyCoinClick()
{
    SoundManager::Instance().PlayEffect("button_click");
    const int kind = ProductKindOfRow();
    // Zero stands for no product, so a row outside the table plays the click but buys nothing.
    if (kind == 0)
        return;
    if (InAppPurchaser* store = InAppPurchaser::Instance())
        store->BuyProduct(static_cast<ProductKind>(kind));
}

void Restore::Load(const engine::TemplateFields& fields)
{
    m_restorebg = fields.Has("m_restorebg") ? fields.ComponentAt<engine::UISprite>("m_restorebg") : nullptr;
    pricetxt = fields.ComponentAt<engine::UILabel>("pricetxt");
    itemindex = fields.Int("itemindex", itemindex);
    // The handler keeps a pointer to this component, which must therefore outlive the button's
    // clicks.
    if (fields.Has("button"))
        if (auto* button = fields.ComponentAt<engine::UIButton>("button"))
            button->AddOnClick([this](engine::Object&) { BuyCoinClick(); });
}
