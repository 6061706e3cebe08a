#pragma once

#include "game/ui/BackBaseWindow.h"

namespace engine {
class UILabel;
}

// Offers the removal of advertisements.
class AdRemoveWindow : public BackBaseWindow {
public:
    engine::UILabel* m_title = nullptr;
    engine::UILabel* m_adFreeInfo = nullptr;
    engine::UILabel* m_btnLabel = nullptr;

    // Title, information and the price.
    void OnInit() override;
    // Buys the removal and closes.
    void okbtnclick();

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;
};
