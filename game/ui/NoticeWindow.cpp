#include "game/ui/NoticeWindow.h"

#include <utility>

void NoticeWindow::notice_setting(const std::string& notice, std::function<void()> action)
{
    m_noticeTxt = notice;
    m_clickAction = std::move(action);
}
