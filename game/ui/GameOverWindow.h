#pragma once

#include "game/ui/BackBaseWindow.h"

namespace engine {
class UILabel;
}

// The end of a failed stage: back to the world map, or the same stage again.
class GameOverWindow : public BackBaseWindow {
public:
    engine::UILabel* m_title = nullptr;
    engine::UILabel* m_infoTxt = nullptr;

    void OnInit() override;
    // Back to the world map.
    void GameOverExit();
    // The same stage again.
    void ReplayClick();
    void BackButtonClick() override { GameOverExit(); }

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;
};
