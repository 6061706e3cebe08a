#pragma once

#include "game/ui/BackBaseWindow.h"

namespace engine {
class Object;
class UIGrid;
}

// The games-service menu: leaderboards, achievements and sign-out.
class GameCenterWindow : public BackBaseWindow {
public:
    engine::Object* m_logout = nullptr;
    engine::UIGrid* m_btnGrid = nullptr;

    void OnInit() override { PopUpSetting(); }
    // Texts, the sign-out entry hidden, the entries laid out again.
    void PopUpSetting();
    // The service's leaderboards, signing in first when needed.
    void GoToLeaderBoard();
    // The service's achievements, signing in first when needed.
    void GotoAhievement();
    // Forgets the sign-in and refreshes the window.
    void logout();

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;
};
