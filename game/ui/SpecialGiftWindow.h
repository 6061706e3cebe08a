#pragma once

#include "game/ui/BackBaseWindow.h"

namespace engine {
class UILabel;
}

// A gift of coins (template setting) handed to the map's top bar to count up.
class SpecialGiftWindow : public BackBaseWindow {
public:
    int Gold = 0;
    engine::UILabel* m_goldLabel = nullptr;
    engine::UILabel* m_title = nullptr;
    engine::UILabel* m_info = nullptr;
    engine::UILabel* m_btnTxt = nullptr;

    // Title, information and button texts.
    void OnInit() override;
    // Grants the gift; the top bar counts it up when the window closes.
    void GiftGodeSetting();

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;
};
