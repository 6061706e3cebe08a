#pragma once

#include "game/ui/BackBaseWindow.h"

#include <vector>

namespace engine {
class Object;
class UILabel;
}

// Sells four of one booster for coins, opened from an empty booster slot; with too few coins
// the shop opens instead.
class ItemBuyWindow : public BackBaseWindow {
public:
    engine::UILabel* m_titleTxt = nullptr;
    engine::UILabel* m_buyLabel = nullptr;
    engine::UILabel* m_itemPriceLabel = nullptr;
    // One picture object per booster.
    std::vector<engine::Object*> itemeffectlist;
    int m_itemPrice = 0;
    int m_itemkind = 0;

    // The booster on sale: its picture, texts and price.
    void SetItem(int itemkind);
    // Buys with enough coins, else opens the shop; closes either way.
    void itembuy();

    // The coin price of a booster from the price table; 0 when the table lacks it.
    static int PriceOf(int itemkind);

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
