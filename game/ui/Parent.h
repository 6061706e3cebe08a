#pragma once

#include "game/ui/IAniWindow.h"

// The close animation of a window that returns to a screen: the clip's bool "TO_BOTTOM",
// ended by Popup_pop_WorldMap; Popup_pop_Game ends the clip back into a stage ("COMEBACK_GAME").
class Parent : public IAniWindow {
public:
    // Starts the close clip when the window has an animator.
    void CloseAni() override;
    bool OnAnimationEvent(const std::string& method, const std::string& argument) override;
};
