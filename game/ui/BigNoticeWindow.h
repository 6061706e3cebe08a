#pragma once

#include "game/ui/BackBaseWindow.h"

#include <functional>
#include <string>

namespace engine {
class UILabel;
class UISprite;
}

// A large message with a check mark for not showing it again.
class BigNoticeWindow : public BackBaseWindow {
public:
    engine::UILabel* notice_txt = nullptr;
    std::function<void()> button_action;
    engine::UISprite* check = nullptr;

    // The title "Notice", the mark cleared.
    void OnInit() override;
    // The message and what its button does after closing.
    void notice_setting(const std::string& notice, std::function<void()> action);
    // Closes, then runs the action.
    void ButtonClick();
    // Toggles the mark and stores when it was set (empty when cleared).
    void CheckBtn();

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;
};
