#pragma once

#include "game/ui/BackBaseWindow.h"

#include <string>

namespace engine {
class Object;
class UISprite;
}

// Asks before the game quits; the back key keeps playing.
class GameQuitWindow : public BackBaseWindow {
public:
    // The frame, 350 high on every opening.
    engine::UISprite* m_back = nullptr;
    // The advertisement panel, hidden on opening.
    engine::Object* m_ad = nullptr;
    // The maker's page in the store (template setting).
    std::string m_developerPage;

    // Texts, frame height and the bottom banner.
    void OnInit() override;
    // Writes the store to disk and quits.
    void GameQuit();
    // Closes and puts the banners back as the screen had them.
    void KeepPlay();
    // Opens the maker's page in the store.
    void OnMoreGameClick();
    void BackButtonClick() override { KeepPlay(); }

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnDeactivate() override;
};
