#pragma once

#include "game/ui/BackBaseWindow.h"

#include <functional>
#include <string>

// A message with one button.
class NoticeWindow : public BackBaseWindow {
public:
    // The message and what its button does after closing.
    virtual void notice_setting(const std::string& notice, std::function<void()> action);

    std::string m_noticeTxt;
    std::function<void()> m_clickAction;
};
