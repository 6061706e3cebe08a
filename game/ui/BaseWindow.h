#pragma once

#include "engine/core/Component.h"

#include <functional>

// The component at the root of every window. A window is made on its first opening and kept;
// closing only deactivates it, and the one-shot actions chain what follows.
class BaseWindow : public engine::Component {
public:
    // The depth the window manager gave the window.
    int Depth = 0;
    // Runs once on the window's next activation.
    std::function<void()> OpenCall;
    // Runs once on the window's next deactivation.
    std::function<void()> CloseCall;

    // Set-up run by the window manager on every opening.
    virtual void OnInit() {}
    // Closes this window through the window manager.
    void Close();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
