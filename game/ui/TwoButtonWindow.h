#pragma once

#include "game/ui/OneButtonWindow.h"

// A confirmation with OK and a close button, each with its own action.
class TwoButtonWindow : public OneButtonWindow {
public:
    std::function<void()> m_closeButtonAction;

    // As OneButtonWindow's text-id form, plus what the close button does.
    void SetUI(int titleIndex, int noticeIndex, int count, const std::string& imageName, std::function<void()> oKAction,
        std::function<void()> closeAction);
    using OneButtonWindow::SetUI;

    // Close: runs the close action once, forgets both actions and closes.
    void OnCloseClickButton();
    // The back key presses close.
    void BackButtonClick() override;

    bool OnButton(const std::string& method) override;
};
