#pragma once

#include "game/ui/BackBaseWindow.h"

// Invites the player to share the game.
class ShareWindow : public BackBaseWindow {
public:

    // Closes and stores that the player shared.
    void ButtonClick();

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;
};
