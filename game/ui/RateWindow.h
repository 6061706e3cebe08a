#pragma once

#include "game/ui/BackBaseWindow.h"

#include <string>

// Asks the player to rate the game in the store.
class RateWindow : public BackBaseWindow {
public:
    // The store page address before the application's identifier (template setting).
    std::string m_storePage = "market://details?id=";

    // Stores that the player rated, opens the game's store page and closes.
    void moveToRate();
    // Closes; the prompt stays away until the next start.
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;
};
