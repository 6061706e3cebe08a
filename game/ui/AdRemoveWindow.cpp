/*
 * Shows the price of removing advertisements and passes the player's consent to buy on to the
 * store.
 */
#include "game/ui/AdRemoveWindow.h"

#include "game/services/InAppPurchaser.h"
#include "game/ui/ShopItem.h"

#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

void AdRemoveWindow::OnInit()
{
    SetText(m_title, LocalText(2));
    SetText(m_adFreeInfo, LocalText(3));
    SetText(m_btnLabel, ShopItem::PriceText(static_cast<int>(ProductKind::free_ads), "null"));
}

void AdRemoveWindow::okbtnclick()
{
    // The window closes without waiting for the purchase's outcome, and also when there is no
    // store.
    if (InAppPurchaser* store = InAppPurchaser::Instance())
        store->BuyProduct(ProductKind::free_ads);
    Close();
}

bool AdRemoveWindow::OnButton(const std::string& method)
{
    if (method == "okbtnclick") {
        okbtnclick();
        return true;
    }
    if (method == "EXitClick") {
        Close();
        return true;
    }
    // Names not handled above go to the base window, whose result tells whether the click was
    // used.
    return BackBaseWindow::OnButton(method);
}

void AdRemoveWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_title = fields.ComponentAt<engine::UILabel>("m_title");
    m_adFreeInfo = fields.ComponentAt<engine::UILabel>("m_adFreeInfo");
    m_btnLabel = fields.ComponentAt<engine::UILabel>("m_btnLabel");
}
