#pragma once

#include "game/ui/BackBaseWindow.h"

namespace engine {
class UIButton;
class UILabel;
}

// Sells the full coin reserve.
class ReservesCoinWindow : public BackBaseWindow {
public:
    engine::UILabel* m_btnLabel = nullptr;
    engine::UILabel* m_noticLabel = nullptr;
    engine::UILabel* m_CoinLabel = nullptr;
    engine::UIButton* m_button = nullptr;

    // The price, the reserve against its cap and the notice; buying only when full.
    void OnInit() override;
    // Closes; when the reserve is full, buys it.
    void ButtonClick();

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;
};
