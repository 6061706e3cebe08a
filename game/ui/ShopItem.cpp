/*
 * Fills one shop row from a table record and starts the purchase of its product. Init keeps its
 * own record and asks the clock whether hot time is on, then ItemSettting writes the labels and
 * picks a badge through the two static text helpers. A click, wired up in Load, buys the product
 * kind of the kept record, so Init has to run before a purchase can start.
 */
#include "game/ui/ShopItem.h"

#include "game/core/PlayerAssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TableDataManager.h"
#include "game/core/TimeManager.h"
#include "game/services/InAppPurchaser.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

#include <array>
#include <utility>

std::string ShopItem::ValueText(int normal, int sale, bool isSale)
{
    // A sale value of 0 means this item has no sale, so it shows its normal value even in hot
    // time.
    if (isSale && sale != 0)
        return "x[s]" + PlayerAssetManager::FormatCount(normal) + "[/s] -> " + PlayerAssetManager::FormatCount(sale);
    if (normal != 0)
        return "x" + PlayerAssetManager::FormatCount(normal);
    // Empty text tells ItemSettting to leave the label alone.
    return {};
}

std::string ShopItem::PriceText(int productkind, const std::string& fallback)
{
    if (productkind == 0)
        return fallback;
    InAppPurchaser* store = InAppPurchaser::Instance();
    // Without a store the text is the word "null"; the fallback serves only kind 0.
    return store ? store->LocalePrice(static_cast<ProductKind>(productkind)) : "null";
}

void ShopItem::Init(ShopList list)
{
    shopList = std::move(list);
    TimeManager* clock = TimeManager::Instance();
    // Without a clock the row shows its normal values.
    ItemSettting(clock && clock->IsHotTime());
}

void ShopItem::ItemSettting(bool isSale)
{
    // Price-only rows stop here, before the values and badges are touched.
    if (isNoShopItem) {
        BaseWindow::SetText(payLabel, shopList.price);
        return;
    }
    bool saleShown = false;
    const std::array<std::tuple<engine::UILabel*, int, int>, 4> values = {{
        {coinLabel, shopList.gold, shopList.salegold},
        {itemLabel1, shopList.item1, shopList.saleitem1},
        {itemLabel2, shopList.item2, shopList.saleitem2},
        {itemLabel3, shopList.item3, shopList.saleitem3},
    }};
    for (const auto& [label, normal, sale] : values) {
        // A row without this label also does not count towards the sale badge.
        if (!label)
            continue;
        // Labels of zero values keep what the template shows.
        if (std::string text = ValueText(normal, sale, isSale); !text.empty())
            BaseWindow::SetText(label, text);
        // One item on sale is enough to show the sale badge for the whole row.
        saleShown = saleShown || (isSale && sale != 0);
    }
    WindowManager::SetActive(shopsale, saleShown);
    BaseWindow::SetText(payLabel, PriceText(shopList.productkind, shopList.price));
    // A sale hides both other badges. Otherwise display 2 shows best value, 1 shows most popular,
    // and other values show neither.
    WindowManager::SetActive(bestvalue, !saleShown && shopList.display == 2);
    WindowManager::SetActive(mostpopular, !saleShown && shopList.display == 1);
}

void ShopItem::BuyCoinClick()
{
    SoundManager::Instance().PlayEffect("button_click");
    const std::size_t rows = TableDataManager::Instance().m_ShopList.size();
    // itemindex only has to lie within the table; the product comes from the kept record. Kind 0
    // has no product to buy.
    if (itemindex < 0 || static_cast<std::size_t>(itemindex) >= rows || shopList.productkind == 0)
        return;
    if (InAppPurchaser* store = InAppPurchaser::Instance())
        store->BuyProduct(static_cast<ProductKind>(shopList.productkind));
}

void ShopItem::Load(const engine::TemplateFields& fields)
{
    payLabel = fields.ComponentAt<engine::UILabel>("payLabel");
    // Parts the template does not name stay null, and ItemSettting skips null labels.
    coinLabel = fields.Has("coinLabel") ? fields.ComponentAt<engine::UILabel>("coinLabel") : nullptr;
    itemLabel1 = fields.Has("itemLabel1") ? fields.ComponentAt<engine::UILabel>("itemLabel1") : nullptr;
    itemLabel2 = fields.Has("itemLabel2") ? fields.ComponentAt<engine::UILabel>("itemLabel2") : nullptr;
    itemLabel3 = fields.Has("itemLabel3") ? fields.ComponentAt<engine::UILabel>("itemLabel3") : nullptr;
    shopsale = fields.Has("shopsale") ? fields.ObjectAt("shopsale") : nullptr;
    mostpopular = fields.Has("mostpopular") ? fields.ObjectAt("mostpopular") : nullptr;
    bestvalue = fields.Has("bestvalue") ? fields.ObjectAt("bestvalue") : nullptr;
    itemindex = fields.Int("itemindex", itemindex);
    isNoShopItem = fields.Bool("isNoShopItem", isNoShopItem);
    // The handler holds a raw this, so the row must live as long as its button can fire.
    if (fields.Has("button"))
        if (auto* button = fields.ComponentAt<engine::UIButton>("button"))
            button->AddOnClick([this](engine::Object&) { BuyCoinClick(); });
}
