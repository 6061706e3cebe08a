#pragma once

#include "engine/core/Component.h"
#include "game/ui/CoinCountUp.h"

#include <string>
#include <vector>

namespace engine {
class Object;
class UILabel;
class UISprite;
class UITweener;
}

// The world map's top bar: coins, stars against the exchange threshold, the coin reserve, and
// the buttons of the free reward, the shop, the star exchange, the reserve and the removal of
// advertisements. Coins arriving fly in and count up; the map's background follows the stage.
class WorldMapUI : public engine::Component {
public:
    enum class CoinSetting { NONE = 0, COOL = 1, READY = 2, NO_READY = 3 };

    // The bar of the world map, or none.
    static inline WorldMapUI* instance = nullptr;

    engine::UILabel* m_myCoin = nullptr;
    engine::UILabel* m_myStar = nullptr;
    engine::UILabel* m_reservesCoin = nullptr;
    engine::UITweener* m_reserveGoinTween = nullptr;
    engine::UISprite* m_adCoinSprite = nullptr;
    engine::UILabel* m_adCoinCoolTime = nullptr;
    engine::Object* m_coinAniSprite = nullptr;
    engine::UITweener* m_statGiftTween = nullptr;
    engine::UITweener* m_shopIconTween = nullptr;
    engine::Object* m_shopEventIcon = nullptr;
    engine::UISprite* m_background = nullptr;
    std::vector<std::string> m_backSpriteName;
    engine::Object* m_adRemoveBtn = nullptr;
    int m_exchangesItme0 = -1;
    int m_exchangesItme1 = -1;
    CoinSetting m_coinCoolSetting = CoinSetting::NONE;
    // Coins still to count (m_addedCoin), coins shown (m_nowCoin) and the step.
    CoinCountUp m_countUp;
    int m_addedCoin = 0;

    // Coins, stars, reserve and the two pulses.
    void UpdateAssets();
    // Shows the free-reward button's state.
    void AdCoinSetting();
    // The state the free-reward button should show now.
    CoinSetting CurrentCoinSetting() const;
    // Coins arrive with a coin flight on the map (added to the wallet here).
    void GoldSetting(int rewardmoney);
    // Coins already in the wallet fly in and count up on the map.
    void CoinFlight(int added);
    // The end of the coin flight: the coin label counts up.
    void AddMyCoin();
    // The background of the map for the newest stage: it changes every 10 stages.
    void SetBackground(int stageIndex);
    // The background name of a stage among the names (empty without names).
    static std::string BackgroundName(const std::vector<std::string>& names, int stageIndex);
    // Hands the pending star display of the last result to the stage list.
    void WorldmapStart();
    // Shows the shop's hot-time icon with its pulse, or hides it.
    void ShopEvent(bool bCheck);
    // The removal button is shown while advertisements were not removed.
    void UpdateAdRemoveBtn();

    // Buttons.
    void freecoinclick();
    void OnClickCoinPlus();
    void OnClickExchangesStar();
    void OnClickReservesCoin();
    void OnClickAdRmove();
    // Grants the free reward's row.
    void AdRewardResult();
    // Whether a coin flight or count-up holds the input.
    bool Counting() const { return m_countUp.Running() || m_flying; }

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnRelease() override;

private:
    static bool Touchable();
    static void SetTouch(bool on);
    void Paint(const engine::Object* object, bool grey);
    bool m_flying = false;
};
