#include "game/ui/NoticeWindow.h"

#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

#include <utility>

void NoticeWindow::notice_setting(const std::string& notice, std::function<void()> action)
{
    SetText(m_noticeTxt, notice);
    m_clickAction = std::move(action);
}

void NoticeWindow::ButtonClick()
{
    // The action runs once this window is gone, so a notice it opens is not closed with this one.
    if (auto action = std::exchange(m_clickAction, nullptr)) {
        CloseCall = [before = std::move(CloseCall), action = std::move(action)] {
            if (before)
                before();
            action();
        };
    }
    Close();
}

bool NoticeWindow::OnButton(const std::string& method)
{
    return CallButton(*this, method,
               {{"ButtonClick", &NoticeWindow::ButtonClick}}) ||
           BackBaseWindow::OnButton(method);
}

void NoticeWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_noticeTxt = fields.ComponentAt<engine::UILabel>("m_noticeTxt");
}
