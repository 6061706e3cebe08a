#include "game/ui/BaseWindow.h"

#include "game/ui/WindowManager.h"

#include <utility>

void BaseWindow::Close()
{
    if (WindowManager* manager = WindowManager::Instance())
        manager->Close(this);
}

void BaseWindow::OnActivate()
{
    // Taken out first, so an action that reopens the window sets a fresh one.
    if (auto call = std::exchange(OpenCall, nullptr))
        call();
}

void BaseWindow::OnDeactivate()
{
    if (auto call = std::exchange(CloseCall, nullptr))
        call();
}
