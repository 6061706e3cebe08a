#pragma once

#include "game/ui/BackBaseWindow.h"

#include <functional>
#include <string>

namespace engine {
class UILabel;
}

// A message with a title and one button.
class NoticeWindow : public BackBaseWindow {
public:
    engine::UILabel* m_noticeTxt = nullptr;
    std::function<void()> m_clickAction;

    // The message and what its button does after closing.
    virtual void notice_setting(const std::string& notice, std::function<void()> action);
    // Closes, then runs the action.
    void ButtonClick();

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;
};
