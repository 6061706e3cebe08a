/*
 * Shows a message whose button closes the window and runs an action once, and keeps a check mark
 * in step with a stored time. notice_setting supplies the message and action, while CheckBtn
 * writes the time or an empty text under notice_skip.
 */
#include "game/ui/BigNoticeWindow.h"

#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace {

// Now in local time as invariant ISO-8601 text.
std::string LocalNowText()
{
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // The text takes 19 characters and its terminator, well within the 32 reserved.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

} // namespace

void BigNoticeWindow::OnInit()
{
    // Only the mark is hidden; the stored text stays until CheckBtn writes it.
    if (check)
        WindowManager::SetActive(&check->GetObject(), false);
}

void BigNoticeWindow::notice_setting(const std::string& notice, std::function<void()> action)
{
    SetText(notice_txt, notice);
    button_action = std::move(action);
}

void BigNoticeWindow::ButtonClick()
{
    Close();
    // Taken out before it runs, so a second press does nothing more and the action may set a new
    // one through notice_setting.
    if (auto action = std::exchange(button_action, nullptr))
        action();
}

void BigNoticeWindow::CheckBtn()
{
    if (!check)
        return;
    // The mark's own active flag serves as the state, so no separate field has to agree with it.
    const bool shown = !check->GetObject().ActiveSelf();
    WindowManager::SetActive(&check->GetObject(), shown);
    SecurityPlayerPrefs::SetString(StoreKeys::notice_skip, shown ? LocalNowText() : std::string());
}

bool BigNoticeWindow::OnButton(const std::string& method)
{
    return CallButton(*this, method,
               {{"ButtonClick", &BigNoticeWindow::ButtonClick},
                {"CheckBtn", &BigNoticeWindow::CheckBtn}}) ||
           BackBaseWindow::OnButton(method);
}

void BigNoticeWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    notice_txt = fields.ComponentAt<engine::UILabel>("notice_txt");
    check = fields.ComponentAt<engine::UISprite>("check");
}
