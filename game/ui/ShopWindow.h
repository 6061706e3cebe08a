#pragma once

#include "game/core/ShopList.h"
#include "game/ui/BackBaseWindow.h"
#include "game/ui/CoinCountUp.h"

#include <vector>

namespace engine {
class Object;
class UIGrid;
class UILabel;
class UIScrollView;
}

// The coin shop: the shop table's rows (the advertisement-removal row first, then the
// special row, then the normal ones) with hot-time sale values, the free reward for a watched
// advertisement with its cool-down, and the coin label counting up when coins arrive.
class ShopWindow : public BackBaseWindow {
public:
    engine::UIScrollView* m_scrollView = nullptr;
    engine::UIGrid* m_grid = nullptr;
    engine::UILabel* m_titleTxt = nullptr;
    engine::UILabel* m_nowGold = nullptr;
    engine::UILabel* m_freeCoinTime = nullptr;
    engine::Object* m_Restore = nullptr;
    engine::UILabel* m_itemCountLabel1 = nullptr;
    engine::UILabel* m_itemCountLabel2 = nullptr;
    engine::UILabel* m_itemCountLabel3 = nullptr;
    bool m_onceInit = false;
    int m_defultFontSize = 0;
    int m_itemCount1 = 0;
    int m_itemCount2 = 0;
    int m_itemCount3 = 0;
    // The coin label's count-up (coins before, amount left, step).
    CoinCountUp m_countUp;

    // Analytics, rows, title, coins and booster counts.
    void OnInit() override;
    // Binds the grid's row objects to the shop table's rows.
    void GridSetting();
    void ShopPopSetting() { GridSetting(); }
    // The shop table's rows of a sale type, in table order.
    static std::vector<ShopList> GetShopList(int saletype);
    // Hides the advertisement-removal row once advertisements were removed.
    void RestoreSetting();
    // Re-reads the booster counts; a changed one pops.
    void UpdateItemCount();
    // Coins arrive: added to the wallet, then the coin label counts up.
    void GoldSetting(int rewardmoney);
    // The free reward for a watched advertisement.
    void freecoinclick();
    // Grants the free reward's row.
    void AdRewardResult();
    // Does nothing.
    void RestoreAction() {}

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

private:
    void AddMyGold();
    void Relayout();
};
