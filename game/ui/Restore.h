#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class UILabel;
class UISprite;
}

// The shop's advertisement-removal row.
class Restore : public engine::Component {
public:
    engine::UISprite* m_restorebg = nullptr;
    // The bound row's position in the shop table.
    int itemindex = 0;
    engine::UILabel* pricetxt = nullptr;

    // Binds the row position.
    void Init(int index) { itemindex = index; }
    // The price: the store's price of the bound row's product, else the given text.
    void PaySetting(const std::string& pay);
    // The row's button: buys the bound row's product.
    void BuyCoinClick();

    void Load(const engine::TemplateFields& fields) override;

private:
    // The bound row's product kind; 0 for a position outside the table.
    int ProductKindOfRow() const;
};
