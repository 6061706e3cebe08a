#pragma once

#include "game/ui/BaseWindow.h"

// A window that the device's back key acts on while it is on top.
class BackBaseWindow : public BaseWindow {
public:
    // What the back key does while this window is on top; closing by default.
    virtual void BackButtonClick() { Close(); }
};
