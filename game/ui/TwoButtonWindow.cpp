/*
 * Adds a close action to the one-button window; the OK side stays with the base class.
 */
#include "game/ui/TwoButtonWindow.h"

#include <utility>

void TwoButtonWindow::SetUI(int titleIndex, int noticeIndex, int count, const std::string& imageName,
    std::function<void()> oKAction, std::function<void()> closeAction)
{
    m_closeButtonAction = std::move(closeAction);
    OneButtonWindow::SetUI(titleIndex, noticeIndex, count, imageName, std::move(oKAction));
}

void TwoButtonWindow::OnCloseClickButton()
{
    // The action is moved out before it runs, so a second press during it finds nothing to call.
    auto action = std::exchange(m_closeButtonAction, nullptr);
    m_oKButtonAction = nullptr;
    if (action)
        action();
    Close();
}

void TwoButtonWindow::BackButtonClick() { OnCloseClickButton(); }

bool TwoButtonWindow::OnButton(const std::string& method)
{
    // Names not matched here fall through to the base window's buttons.
    return CallButton(*this, method,
               {{"OnCloseClickButton", &TwoButtonWindow::OnCloseClickButton}}) ||
           OneButtonWindow::OnButton(method);
}
