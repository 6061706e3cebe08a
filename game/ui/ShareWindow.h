#pragma once

#include "game/ui/BackBaseWindow.h"

namespace engine {
class UILabel;
}

// Invites the player to share the game.
class ShareWindow : public BackBaseWindow {
public:
    engine::UILabel* m_noticeTxt = nullptr;
    engine::UILabel* m_titleTxt = nullptr;

    void OnInit() override;
    // Closes and stores that the player shared.
    void ButtonClick();

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;
};
