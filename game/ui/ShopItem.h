#pragma once

#include "game/core/ShopList.h"

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Object;
class UILabel;
}

// One coin or booster row of the shop, bound to a row of the shop table.
class ShopItem : public engine::Component {
public:
    engine::UILabel* payLabel = nullptr;
    engine::UILabel* coinLabel = nullptr;
    engine::UILabel* itemLabel1 = nullptr;
    engine::UILabel* itemLabel2 = nullptr;
    engine::UILabel* itemLabel3 = nullptr;
    engine::Object* shopsale = nullptr;
    engine::Object* mostpopular = nullptr;
    engine::Object* bestvalue = nullptr;
    // The row's position in the shop table (template setting).
    int itemindex = 0;
    // A row that shows only a price text (template setting).
    bool isNoShopItem = false;
    ShopList shopList;

    // Binds the row and shows it for the current hot-time state.
    void Init(ShopList list);
    // Shows the values, with the sale values struck through to the new ones in hot time, the
    // price and the badges.
    void ItemSettting(bool isSale);
    // The row's button: buys the row's product.
    void BuyCoinClick();

    // "x1,000", or "x[s]1,000[/s] -> 1,200" while a sale value applies.
    static std::string ValueText(int normal, int sale, bool isSale);
    // The store's price of a product kind, else the given text.
    static std::string PriceText(int productkind, const std::string& fallback);

    void Load(const engine::TemplateFields& fields) override;
};
